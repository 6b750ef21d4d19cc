// The tab "the test's power": K runs whose draws come from a true M' while the check tests the
// page's M, made away from the page's session as a repeat is; how often each test rejected,
// with its interval, and the curves over M' and over N. The page's run and report stay as they
// were.

import { PanelWork } from './background.js';
import { LogChart } from '../charts/logchart.js';
import { shown } from '../texts.js';
import { fillParagraphs, refuseField } from './viewparts.js';

export class PowerPanel {
  // `host` is the page's window: the M, N and a a power is asked for, and its messages.
  constructor(document, core, host) {
    this.core = core;
    this.host = host;
    const byId = (id) => document.getElementById(id);
    this.trueMLabel = byId('labTrueMCount');
    this.trueM = byId('edTrueMCount');
    this.countLabel = byId('labPowerCount');
    this.count = byId('edPowerCount');
    this.start = byId('btnPowerStart');
    this.cancelButton = byId('btnPowerCancel');
    this.progressBar = byId('pbPower');
    this.status = byId('labPowerStatus');
    this.heading = byId('labPowerHeading');
    this.rates = byId('labPowerRates');
    this.findings = byId('labPowerFindings');
    this.overTrueMFigure = byId('chartPowerTrueM');
    this.overTestCountFigure = byId('chartPowerN');
    this.overTrueM = new LogChart(this.overTrueMFigure);
    this.overTestCount = new LogChart(this.overTestCountFigure);
    // The captions, and M' proposed for the page's M until the user types one.
    this.captions = core.powerView(host.requestOf(1).m);
    this.trueMTyped = false;
    this.view = null;
    this.work = new PanelWork(document, core, host, {
      fields: [this.trueM, this.count], start: this.start, cancel: this.cancelButton, progressLine: byId('powerProgress'),
      progressBar: this.progressBar, progressText: byId('labPowerProgress'),
    });
    this.start.addEventListener('click', () => this.begin());
    for (const field of [this.trueM, this.count]) {
      field.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
          event.preventDefault();
          this.begin();
        }
      });
    }
    this.trueM.addEventListener('input', () => {
      this.trueMTyped = true;
    });
    this.cancelButton.addEventListener('click', () => this.cancel());
  }

  get isRunning() {
    return this.work.isRunning;
  }

  // M' or K refused by the lab is answered with its message, and nothing else changes.
  async begin() {
    if (this.work.isRunning) {
      return;
    }
    const trueM = this.core.powerTrueM(this.trueM.value);
    if (trueM === 0) {
      await refuseField(this.host, this.trueM, this.captions.trueMRefused);
      return;
    }
    const runs = this.core.repeatCount(this.count.value);
    if (runs === 0) {
      await refuseField(this.host, this.count, this.captions.countRefused);
      return;
    }
    const request = {
      ...this.host.requestOf(runs),
      kind: 'power',
      trueM,
      generator: this.core.powerStart(),
    };
    const result = await this.work.run(request);
    if (result === null) {
      return;
    }
    this.view = result.view;
    this.refresh();
  }

  cancel() {
    this.work.cancel();
  }

  refresh() {
    const { captions } = this;
    if (!this.trueMTyped && !this.work.isRunning) {
      this.trueM.value = String(this.core.powerView(this.host.requestOf(1).m).defaultTrueM);
    }
    this.trueMLabel.textContent = shown(captions.trueMLabel);
    this.countLabel.textContent = shown(captions.countLabel);
    this.start.textContent = shown(captions.start);
    this.cancelButton.textContent = shown(captions.cancel);
    this.progressBar.setAttribute('aria-label', shown(captions.title));
    this.work.refresh();
    const power = this.view?.power ?? null;
    this.status.hidden = power !== null;
    this.status.textContent = shown(captions.status);
    for (const part of [this.heading, this.rates, this.findings, this.overTrueMFigure,
      this.overTestCountFigure]) {
      part.hidden = power === null;
    }
    if (power === null) {
      return;
    }
    this.heading.textContent = shown(power.heading);
    fillParagraphs(this.rates, power.rates);
    fillParagraphs(this.findings, power.findings);
    this.overTrueM.show(power.overTrueM);
    this.overTestCount.show(power.overTestCount);
  }
}
