// The page's controls, as the window's handlers see them: what they read from the controls
// and the texts they write into them. Nothing here computes a result.

import { fitAll, fitCaptions, fitContents, fitOpening, measureOnCanvas } from './fit.js';
import { Grid } from './grid.js';
import { writeText } from './writetext.js';

const SLIDER_PAGE_STEP = 2;


const CAPTIONS = '.label, .choice, .caption';

export class Controls {
  constructor(document) {
    const byId = (id) => document.getElementById(id);
    this.byId = byId;
    this.tbMCount = byId('tbMCount');
    this.edMCount = byId('edMCount');
    this.spedTestCount = byId('spedTestCount');
    this.edRejectProb = byId('edRejectProb');
    this.chbAutoCheckD = byId('chbAutoCheckD');
    this.rbtnPolyDistr = byId('rbtnPolyDistr');
    this.rbtnFuncDistr = byId('rbtnFuncDistr');
    this.labTheor = byId('labTheor');
    this.labExper = byId('labExper');
    this.labDecision = byId('labDecision');
    // The decision changes with many a run: its fit is measured without a layout of the page.
    measureOnCanvas(this.labDecision);
    this.cGaugeP0 = byId('cGaugeP0');
    this.gaugeBar = this.cGaugeP0.querySelector('.gauge-bar');
    this.strgExpRes = new Grid(byId('strgExpRes'));
    this.strgDistrRes = new Grid(byId('strgDistrRes'));
    this.strgStatVals = new Grid(byId('strgStatVals'));
    this.document = document;
    // The results' texts, fitted after every run.
    this.cellTexts = this.gridCells('.cell-text');
    for (const text of this.cellTexts) {
      measureOnCanvas(text);
    }
    this.boxes = {};
    for (const id of ['edMaxFreqDif', 'edMaxDistrDif', 'edExpR0', 'edProbRecv']) {
      this.boxes[id] = byId(id);
    }
    this.keepSliderSteps();
    this.keepTestCountInRange();
  }

  // The ranges the lab accepts, as the core states them.
  setLimits({ mCount, testCount }) {
    [this.tbMCount.min, this.tbMCount.max] = mCount.map(String);
    [this.spedTestCount.min, this.spedTestCount.max] = testCount.map(String);
  }

  gridCells(selector) {
    return [this.strgExpRes, this.strgDistrRes, this.strgStatVals].flatMap(
      (grid) => [...grid.table.querySelectorAll(selector)]);
  }

  // Page Up and Page Down move the track bar by 2, as the window's do.
  keepSliderSteps() {
    this.tbMCount.addEventListener('keydown', (event) => {
      const step = { PageUp: SLIDER_PAGE_STEP, PageDown: -SLIDER_PAGE_STEP }[event.key];
      if (step === undefined) {
        return;
      }
      event.preventDefault();
      const position = Math.min(Number(this.tbMCount.max),
        Math.max(Number(this.tbMCount.min), this.mCount + step));
      if (position !== this.mCount) {
        this.tbMCount.value = String(position);
        this.tbMCount.dispatchEvent(new Event('input', { bubbles: true }));
      }
    });
  }

  // Leaving the spin field shows the N it reads as, as in the window: a text the field cannot
  // read gives no change event, so its leaving is heard too.
  keepTestCountInRange() {
    for (const event of ['change', 'blur']) {
      this.spedTestCount.addEventListener(event, () => this.readTestCount());
    }
  }

  get mCount() {
    return Number.parseInt(this.tbMCount.value, 10);
  }

  showMCount() {
    this.edMCount.value = String(this.mCount);
  }

  // M and N as the lab last used them.
  showTestParameters(m, n) {
    this.tbMCount.value = String(m);
    this.showMCount();
    this.spedTestCount.value = String(n);
  }

  // N as the spin field gives it: a text that is no whole number counts as 0, a number outside
  // 0..100000 as the nearest end, and the field shows the N read in its plain form ("007",
  // "1e3" and "-0" as 7, 1000 and 0) even while it has the focus, as the window's spin box does.
  readTestCount() {
    const value = this.spedTestCount.valueAsNumber;
    const read = Number.isInteger(value) ? this.clampTestCount(value) : 0;
    if (this.spedTestCount.value !== String(read) || this.spedTestCount.validity.badInput) {
      this.spedTestCount.value = String(read);
    }
    return read;
  }

  get rejectText() {
    return this.edRejectProb.value;
  }

  set rejectText(text) {
    this.edRejectProb.value = text;
  }

  get autoCheck() {
    return this.chbAutoCheckD.checked;
  }

  set autoCheck(on) {
    this.chbAutoCheckD.checked = on;
  }

  get polygonsChosen() {
    return this.rbtnPolyDistr.checked;
  }

  get functionsChosen() {
    return this.rbtnFuncDistr.checked;
  }

  setLegend(theoretical, empirical) {
    writeText(this.labTheor, theoretical);
    writeText(this.labExper, empirical);
    fitCaptions([this.labTheor, this.labExper]);
  }

  // The grids' headings, with the whole opening fitted in one layout after them.
  writeHeadings({ expRes, distrRes, statVals }) {
    const write = (grid, headings) =>
      headings.forEach(([column, row, text]) => grid.setCell(column, row, text));
    write(this.strgExpRes, expRes);
    write(this.strgDistrRes, distrRes);
    write(this.strgStatVals, statVals);
    fitOpening(this.document.querySelectorAll(CAPTIONS), this.gridCells('th'),
      [...this.cellTexts, ...Object.values(this.boxes)]);
  }

  // Only the texts that changed are fitted again: a text's fit depends on nothing else while
  // the layout stays, and the theoretical half of the grids stays from run to run at one M.
  showRunTexts(texts) {
    fitContents(this.writeRunTexts(texts));
  }

  // Empties the cells and boxes a run filled, each left in the font its text was fitted in.
  // A blank draws nothing in any font, and the page's first run, whose texts are as long as
  // the spare run's, then sets no font at all: a box's new font lays out the whole window.
  blankRunTexts(texts) {
    const blank = (value) => (Array.isArray(value) ? value.map(blank) : '');
    this.writeRunTexts(Object.fromEntries(Object.entries(texts).map(([key, value]) => [key, blank(value)])));
  }

  // Writes a run's texts; says which of the elements changed.
  writeRunTexts(texts) {
    const changed = [];
    const write = (grid, column, row, text) => {
      if (grid.setCell(column, row, text)) {
        changed.push(grid.textHolder(column, row));
      }
    };
    texts.expRes.forEach((cells, row) =>
      cells.forEach((text, i) => write(this.strgExpRes, i + 1, row + 1, text)));
    texts.distrRes.forEach((cells, row) =>
      cells.forEach((text, k) => write(this.strgDistrRes, k + 1, row + 1, text)));
    texts.statVals.forEach((text, column) => write(this.strgStatVals, column, 1, text));
    for (const [box, text] of [[this.boxes.edMaxFreqDif, texts.maxFreqDif], [this.boxes.edMaxDistrDif, texts.maxDistrDif]]) {
      if (box.value !== text) {
        box.value = text;
        changed.push(box);
      }
    }
    return changed;
  }

  // What a run empties: R0, P0, the decision and the gauge; their colours stay.
  clearCheckOutputs() {
    this.boxes.edExpR0.value = '';
    this.boxes.edProbRecv.value = '';
    writeText(this.labDecision, '');
    this.setGauge(0);
  }

  showCheckTexts(outcome) {
    this.boxes.edExpR0.value = outcome.r0Text;
    this.boxes.edProbRecv.value = outcome.p0Text;
    fitContents([this.boxes.edExpR0, this.boxes.edProbRecv]);
  }

  showDecision(caption, accepted) {
    this.showDecisionCaption(caption);
    this.labDecision.style.color = accepted ? 'var(--accepted)' : 'var(--rejected)';
    this.gaugeBar.style.background = accepted ? 'var(--gauge)' : 'var(--rejected)';
  }

  // The decision's text and colours, to be put back as they were.
  decisionState() {
    return {
      caption: this.labDecision.textContent,
      colour: this.labDecision.style.color,
      bar: this.gaugeBar.style.background,
    };
  }

  restoreDecision({ caption, colour, bar }) {
    this.showDecisionCaption(caption);
    this.labDecision.style.color = colour;
    this.gaugeBar.style.background = bar;
  }

  showDecisionCaption(caption) {
    if (writeText(this.labDecision, caption)) {
      fitCaptions([this.labDecision]);
    }
  }

  // Every caption in the font that fits its place, after the page's language has changed.
  fitAllCaptions() {
    fitCaptions(this.document.querySelectorAll(CAPTIONS));
  }

  // Every text fitted again, after the narrow screen's layout has given way to the window's.
  fitEverything() {
    fitAll(this.document.querySelectorAll(CAPTIONS),
      [...this.gridCells('th'), ...this.cellTexts, ...Object.values(this.boxes)]);
  }

  setGauge(progress) {
    this.cGaugeP0.setAttribute('aria-valuenow', String(progress));
    this.gaugeBar.style.width = `${progress}%`;
    for (const text of this.cGaugeP0.querySelectorAll('.gauge-text')) {
      writeText(text, `${progress}%`);
    }
  }

  get gaugeProgress() {
    return Number.parseInt(this.cGaugeP0.getAttribute('aria-valuenow'), 10);
  }

  // The spin field's range: the values it clamps to as the window's does.
  clampTestCount(value) {
    const low = Number(this.spedTestCount.min);
    const high = Number(this.spedTestCount.max);
    return Math.min(high, Math.max(low, value));
  }
}
