// The page's window: like the desktop window's TMainForm it reads its controls, calls the core
// and writes the texts back; each user action is one handler that runs to its end.

import { Chart } from './charts/chart.js';
import { colourOf } from './charts/svgchart.js';
import { Controls } from './controls/controls.js';
import { OrvennaCore } from './core.js';
import { coreBytes, NO_CORE, packedBytes } from './corebytes.js';
import { MessageBox } from './controls/dialogs.js';
import { readChosenFile } from './controls/chosenfile.js';
import { REPORT_FILE_NAME, saveReport } from './controls/download.js';
import { copyExperimentLink } from './views/experimentlink.js';
import { LabViews } from './views/labviews.js';
import { fitInWindowLayout, prepareMeasure } from './controls/fit.js';
import { showSideScroll } from './controls/sidescroll.js';
import { DashCaption } from './controls/dashcaption.js';
import { chosenLanguage, PageLanguage } from './language.js';
import { shown, useLanguage } from './texts.js';


// The decimal separator of the browser's locale, as the window takes the system's.
export function localeDecimalSeparator() {
  const parts = new Intl.NumberFormat().formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal')?.value ?? '.';
}

class MainForm {
  // The core comes later (see start): the page is set up while the module compiles.
  constructor(document, language) {
    this.core = null;
    this.controls = new Controls(document);
    this.chart = new Chart(document.getElementById('chartGraphs'));
    this.messages = new MessageBox(document.getElementById('messageBox'));
    this.dashCaptions = [
      new DashCaption(document.getElementById('labExpCount'), language, document.getElementById('gbParametrs')),
      new DashCaption(document.getElementById('Label5'), language),
    ];
    this.separator = localeDecimalSeparator();
    this.running = null;
    // The core's texts on show, kept to be shown again in another language.
    this.captions = { title: null, legend: null, decision: null };
    language.onChange(() => this.showCaptions());
  }

  // The chart's title, the legend and the decision as the core gave them, in the page's
  // language, and every caption fitted to its place again.
  showCaptions() {
    // Before the core is there, the opening fits every caption once, in the chosen language.
    if (!this.core) {
      return;
    }
    const { title, legend, decision } = this.captions;
    if (title) {
      this.chart.setTitle(shown(title));
    }
    if (legend) {
      this.controls.setLegend(...legend.map((text) => shown(text)));
    }
    if (decision) {
      this.controls.showDecisionCaption(shown(decision));
    }
    this.controls.fitAllCaptions();
    this.views.follow();
  }

  // The narrow screen's layout fits no text; the window's fits them all again on its return.
  useLayout(narrow) {
    // The captions' whole texts are back before the window's layout measures them.
    this.dashCaptions.forEach((caption) => caption.useLayout(narrow));
    fitInWindowLayout(!narrow);
    if (!narrow && this.core) {
      this.controls.fitEverything();
    }
  }

  // The page as its address opened it: a teacher's link sets the variant in the controls,
  // nothing run, and offers the report under the student's name; a link to an experiment also
  // sets a, the chart's mode and auto-check, and shows the run it names.
  FormCreate({ setup, address, press, copyLink }) {
    if (address.mCount !== null || address.testCount !== null) {
      this.controls.showTestParameters(address.mCount ?? this.controls.mCount,
        address.testCount ?? this.controls.readTestCount());
    }
    this.reportName = address.name === null ? REPORT_FILE_NAME : `${address.name}.ORV`;
    this.name = address.name;
    if (address.autoCheck !== null) {
      this.controls.autoCheck = address.autoCheck;
    }
    this.views = new LabViews(document, this.core, {
      requestOf: (runs) => this.repeatRequest(runs),
      showMessage: (text) => this.messages.show(text),
      takeRepeat: (request, lastStart) => this.takeRepeat(request, lastStart),
      reportSize: () => this.reportSize,
      openReport: (name, bytes) => this.handle(() => this.openReportFile(new File([bytes], name)))(),
      copyLink: { caption: copyLink, copy: () => this.handle(this.copyLink)() },
      // The lab sheet: the student's name from a teacher's link, and the chart as shown.
      studentName: address.name,
      chartMode: () => this.chosenMode,
      seriesColours: () => this.chart.seriesColours,
    });
    // The colours the lab draws in: the style's rules read them, and the chart's lines.
    for (const [name, colour] of Object.entries(setup.colours)) {
      document.documentElement.style.setProperty(`--${name}`, colourOf(colour));
    }
    this.chart.seriesColours = [colourOf(setup.colours.theoretical), colourOf(setup.colours.empirical)];
    this.limits = setup.limits;
    this.controls.setLimits(setup.limits);
    this.controls.writeHeadings(setup.headings);
    // The layout's default a, with the separator the check itself reads numbers with.
    this.controls.rejectText = address.rejectText ?? setup.rejectText;
    if (address.mode === 1) {
      this.controls.rbtnFuncDistr.checked = true;
      this.rbtnFuncDistrClick();
    }
    if (press) {
      return this.handle(() => this.showRunAndCheck(press.run, press.check, press.chart))();
    }
    this.DrawGraphs(0);
    return null;
  }

  // What the page shows beside its session, for the link to it.
  async copyLink() {
    await copyExperimentLink(window, this.core, {
      m: this.controls.mCount,
      n: this.controls.readTestCount(),
      rejectText: this.controls.rejectText,
      autoCheck: this.controls.autoCheck,
      mode: this.chosenMode,
      language: document.documentElement.lang,
      name: this.name,
    }, this.messages);
  }

  // One handler at a time: a handler waiting on a message box keeps the others out, as the
  // window's modal box does. A fault is shown in a box and the page stays usable.
  handle(handler) {
    return () => {
      if (this.running || this.messages.isOpen) {
        return this.running;
      }
      this.running = (async () => {
        try {
          await handler.call(this);
        } catch (error) {
          await this.messages.show(String(error?.message ?? error));
        } finally {
          this.running = null;
        }
      })();
      return this.running;
    };
  }

  tbMCountChange() {
    this.controls.showMCount();
  }

  async spbtnExpRunClick() {
    this.views.cancelRepeat();
    const pressed = this.core.pressRun(this.runPress(), this.chosenMode);
    await this.showRunAndCheck(pressed.run, pressed.check, pressed.chart);
    this.views.follow();
  }

  // What a press of the run button reads from the controls.
  runPress() {
    return {
      m: this.controls.mCount,
      n: this.controls.readTestCount(),
      rejectText: this.controls.rejectText,
      autoCheck: this.controls.autoCheck,
    };
  }

  // The chart mode the radio buttons choose: 0 polygons, 1 distribution functions, -1 none.
  get chosenMode() {
    if (this.controls.polygonsChosen) {
      return 0;
    }
    return this.controls.functionsChosen ? 1 : -1;
  }

  // A run and, when there is one, its check, as a press of the run button shows them; the
  // chart as the press drew it, or drawn here when the run came another way.
  async showRunAndCheck(texts, check, drawing = undefined) {
    this.showRun(texts, check, drawing);
    if (check) {
      await this.showCheck(check);
    }
  }

  // The texts of a run in the grids and boxes and the chart of the chosen mode redrawn. The
  // check's texts are emptied, unless `check` is the run's own check and shows at once, with
  // no message before it: it then writes over them, and a text written twice is laid out twice.
  showRun(texts, check = null, drawing = undefined) {
    if (!check || check.message) {
      this.controls.clearCheckOutputs();
    }
    this.captions.decision = null;
    this.controls.showRunTexts(texts);
    if (drawing !== undefined) {
      this.showDrawing(drawing);
    } else {
      this.DrawGraphs(this.chosenMode);
    }
  }

  async spbtnChkDistrClick() {
    const outcome = this.core.check(this.controls.rejectText);
    if (outcome) {
      await this.showCheck(outcome);
    }
  }

  // What a repeat of `runs` runs is made of: the page's M, N, a and auto-check as a press of
  // the run button would read them, and the generator where the page's session has it.
  repeatRequest(runs) {
    return { runs, ...this.runPress(), separator: this.separator, generator: this.core.generator() };
  }

  // The last run of a finished repeat, shown as its press would show it, once the page is done
  // with what it is handling: the repeat ends at any moment, and a handler's message may be up.
  async takeRepeat(request, lastStart) {
    while (this.running || this.messages.isOpen) {
      await (this.running ?? this.messages.closed());
    }
    await this.handle(async function takeLastRun() {
      const taken = this.core.repeatTake(request, lastStart, this.chosenMode);
      // The controls show the M and N of the runs, should they have been moved meanwhile.
      this.controls.showTestParameters(request.m, request.n);
      await this.showRunAndCheck(taken.run, taken.check, taken.chart);
      this.views.follow();
    })();
  }

  async showCheck(outcome) {
    // R0 and P0 stand on the page while a message about a is up.
    this.controls.showCheckTexts(outcome);
    if (outcome.message) {
      await this.messages.show(shown(outcome.message));
    }
    this.controls.setGauge(outcome.gauge);
    this.captions.decision = outcome.decision;
    this.controls.showDecision(shown(outcome.decision), outcome.accepted);
    this.views.follow();
  }

  async spbtnSavDatClick() {
    if (!this.core.expDone) {
      return;
    }
    const bytes = this.core.report();
    if (bytes) {
      await saveReport(bytes, this.reportName);
    }
  }

  // As much of a file as a report can be, and one byte more, so that a larger file is refused
  // as too large.
  get reportSize() {
    return this.limits.reportBytes[1] + 1;
  }

  // A saved report chosen or dropped: shown as the window shows an opened report, or refused
  // with the reason and the page as it was.
  async openReportFile(file) {
    const read = await readChosenFile(file, this.reportSize);
    const opening = read.bytes
      ? this.core.openReport(read.name, read.bytes)
      : this.core.unreadableReport(read.name, read.reason);
    if (opening.opened) {
      this.views.cancelRepeat();
      this.controls.showTestParameters(opening.mCount, opening.testCount);
      const check = opening.rejectText !== null ? opening.check : null;
      if (check) {
        this.controls.rejectText = opening.rejectText;
      }
      await this.showRunAndCheck(opening.run, check);
      this.views.follow();
    }
    if (opening.messages.length > 0) {
      await this.messages.show(opening.messages.map((text) => shown(text)).join('\n\n'));
    }
  }

  // The first run lays out texts and chart parts the page has never drawn, with code run for
  // the first time: a spare run drawn and taken back within one task, never painted, pays that
  // before the user's first click, and its blanked texts keep the fonts it fitted them in.
  // Only while the page still shows no run and does nothing.
  readyViewsForRun({ run, check, chart: drawing }) {
    if (this.core.expDone || this.running || this.messages.isOpen) {
      return;
    }
    const title = this.chart.titleText;
    const drawn = this.chart.drawing;
    const decision = this.controls.decisionState();
    this.controls.showRunTexts(run);
    this.chart.show(drawing);
    this.controls.showCheckTexts(check);
    this.controls.setGauge(check.gauge);
    this.controls.showDecision(shown(check.decision), check.accepted);
    this.controls.blankRunTexts(run);
    this.chart.restore(drawn);
    this.chart.setTitle(title);
    this.controls.clearCheckOutputs();
    this.controls.restoreDecision(decision);
    document.getElementById('MainForm').getBoundingClientRect();
  }

  DrawGraphs(mode) {
    this.showDrawing(this.core.chart(mode));
  }

  showDrawing(drawing) {
    if (!drawing) {
      return;
    }
    this.captions.title = drawing.title;
    this.chart.setTitle(shown(drawing.title));
    this.chart.show(drawing);
  }

  rbtnPolyDistrClick() {
    this.switchGraphs(this.controls.rbtnPolyDistr, 0);
  }

  rbtnFuncDistrClick() {
    this.switchGraphs(this.controls.rbtnFuncDistr, 1);
  }

  switchGraphs(button, mode) {
    if (!button.checked) {
      return;
    }
    this.captions.legend = this.core.chart(mode).legend;
    const [theoretical, empirical] = this.captions.legend.map((text) => shown(text));
    this.controls.setLegend(theoretical, empirical);
    if (this.core.expDone) {
      this.DrawGraphs(mode);
    }
  }

  connect(document) {
    const on = (id, event, handler) =>
      document.getElementById(id).addEventListener(event, this.handle(handler));
    on('tbMCount', 'input', this.tbMCountChange);
    on('spbtnExpRun', 'click', this.spbtnExpRunClick);
    on('spbtnChkDistr', 'click', this.spbtnChkDistrClick);
    on('spbtnSavDat', 'click', this.spbtnSavDatClick);
    // change fires for the radio button being checked, never for the one being unchecked.
    on('rbtnPolyDistr', 'change', this.rbtnPolyDistrClick);
    on('rbtnFuncDistr', 'change', this.rbtnFuncDistrClick);
    document.getElementById('btnLabViews').addEventListener('click', () => this.views.open('details'));
    this.connectOpening(document);
    this.connectKeys(document);
  }

  // Ctrl+O chooses a saved report, as in the window; a report dropped anywhere on the page
  // opens too. Several chosen or dropped together are a class to check, shown in its table.
  connectOpening(document) {
    const chooser = document.getElementById('fileOpenReport');
    const open = (files) => this.handle(() => (files.length > 1
      ? this.views.checkClass(files) : this.openReportFile(files[0])))();
    chooser.addEventListener('change', () => {
      const files = [...chooser.files];
      chooser.value = '';
      if (files.length > 0) {
        open(files);
      }
    });
    document.addEventListener('dragover', (event) => {
      if (event.dataTransfer?.types.includes('Files')) {
        event.preventDefault();
        event.dataTransfer.dropEffect = 'copy';
      }
    });
    document.addEventListener('drop', (event) => {
      const files = [...(event.dataTransfer?.files ?? [])];
      if (files.length > 0) {
        event.preventDefault();
        open(files);
      }
    });
    // A phone has neither Ctrl+O nor a file to drop: a button of its layout chooses instead.
    document.getElementById('btnOpenReport').addEventListener('click', () => chooser.click());
    // The installed app is one of the programs the file manager opens reports with.
    document.defaultView.launchQueue?.setConsumer(async ({ files: handles = [] }) => {
      const files = await Promise.all(handles.map((handle) => handle.getFile()));
      if (files.length > 0) {
        open(files);
      }
    });
  }

  // The language buttons: the page's texts change at once, its experiment stays, and the
  // address keeps the language for the next opening.
  connectLanguageSwitch(window, language) {
    for (const button of window.document.querySelectorAll('#langSwitch button')) {
      button.addEventListener('click', () => {
        language.set(button.lang);
        const address = new URL(window.location.href);
        address.searchParams.set('lang', button.lang);
        window.history.replaceState(null, '', address);
      });
    }
  }

  // The window's keys where the browser lets a page have them: F5 runs, F6 checks, Ctrl+S
  // saves, Ctrl+O opens a saved report, Ctrl+Shift+O checks a class's reports, Ctrl+P prints
  // the lab sheet.
  connectKeys(document) {
    const keys = {
      F5: 'spbtnExpRun',
      F6: 'spbtnChkDistr',
    };
    // The second window's tabs, as in the desktop window.
    const views = { F7: 'details', F1: 'help' };
    document.addEventListener('keydown', (event) => {
      const command = (event.ctrlKey || event.metaKey) && !event.altKey;
      const view = !event.ctrlKey && !event.altKey && !event.metaKey
        ? views[event.key] : command && event.shiftKey && event.key.toLowerCase() === 'o' && 'class';
      if (view && !this.messages.isOpen) {
        event.preventDefault();
        this.views.open(view);
        return;
      }
      let button = null;
      if (!event.ctrlKey && !event.altKey && !event.metaKey && keys[event.key]) {
        button = keys[event.key];
      } else if (command && event.key.toLowerCase() === 's') {
        button = 'spbtnSavDat';
      } else if (command && !event.shiftKey && event.key.toLowerCase() === 'o') {
        button = 'fileOpenReport';
      } else if (command && !event.shiftKey && event.key.toLowerCase() === 'p') {
        // The browser would print the page as it is: the lab sheet is printed instead.
        event.preventDefault();
        if (!this.messages.isOpen) {
          this.views.printSheet();
        }
        return;
      }
      if (button === null) {
        return;
      }
      event.preventDefault();
      if (!this.messages.isOpen) {
        document.getElementById(button).click();
      }
    });
  }
}

const WINDOW_WIDTH = 792;
const WINDOW_HEIGHT = 546;
// Larger than this the window would be drawn bigger than a reader at a desk needs.
const LARGEST_SCALE = 2.5;

// The window's layout drawn as large as the screen allows, which the style centres; the style
// itself chooses the narrow screen's layout, in which nothing is scaled, and `onLayout` hears
// of each change between the two. The first fit reads no layout: the page is not laid out yet
// and has no scroll bar; later ones take the width beside a scroll bar the second window brings.
function fitToScreen(window, onLayout) {
  const root = window.document.documentElement;
  let narrow = null;
  const fit = (width) => {
    const nowNarrow = window.getComputedStyle(root).getPropertyValue('--layout').trim() === 'narrow';
    if (nowNarrow !== narrow) {
      narrow = nowNarrow;
      onLayout(narrow);
    }
    const scale = Math.max(1, Math.min(LARGEST_SCALE, width / WINDOW_WIDTH, window.innerHeight / WINDOW_HEIGHT));
    const wanted = String(scale);
    if (root.style.getPropertyValue('--scale') !== wanted) {
      root.style.setProperty('--scale', wanted);
    }
  };
  window.addEventListener('resize', () => fit(root.clientWidth));
  new window.ResizeObserver(([entry]) => fit(entry.contentRect.width)).observe(root);
  fit(window.innerWidth);
}

// The English of the page's texts, packed as the core is: a moment's unpacking.
async function builtInTranslations(document) {
  return JSON.parse(new TextDecoder().decode(await packedBytes(document, 'orvenna-translations')));
}

async function start(window) {
  const { document } = window;
  // Where the browser compiles the core in the background, the controls are set up meanwhile.
  const loading = coreBytes(document).then((bytes) => OrvennaCore.load(bytes));
  const translating = builtInTranslations(document);
  const language = new PageLanguage(document);
  useLanguage(language);
  const form = new MainForm(document, language);
  const chosen = chosenLanguage(window.location.search, window.navigator.languages ?? []);
  // A page in another language than its HTML's stays unseen until its texts are translated,
  // rather than show its Russian for a moment.
  const root = document.documentElement;
  if (chosen !== 'ru') {
    root.dataset.translating = 'true';
  }
  root.dataset.started = 'true';
  const main = document.getElementById('MainForm');
  fitToScreen(window, (narrow) => form.useLayout(narrow));
  // Without them (a browser that cannot unpack, which cannot run the core either) the texts
  // stay Russian and the core's failure is said below.
  language.useTranslations(await translating.catch(() => ({})));
  language.set(chosen);
  delete root.dataset.translating;
  form.connectLanguageSwitch(window, language);
  try {
    form.core = await loading;
  } catch (error) {
    // Without its core the page can do nothing: it says so rather than show dead controls.
    await form.messages.show(`${language.translate(NO_CORE, 'Page')} ${error?.message ?? error}`);
    return;
  }
  // ?seed=S replays the run of orvenna-report --seed S; a teacher's link sets M and N too, and
  // a link to an experiment shows its run.
  const shownRun = form.FormCreate(form.core.open(window.location.search, Date.now(), form.separator));
  form.connect(document);
  showSideScroll(window);
  main.setAttribute('aria-busy', 'false');
  // The measuring canvas is made right after, not before the page takes input, and the core's
  // code is readied for the first run.
  window.setTimeout(prepareMeasure, 0);
  const warmedUp = new Promise((resolve) => {
    window.setTimeout(() => resolve(form.core.warmUp(form.separator)), 0);
  }).then((spareRun) => form.readyViewsForRun(spareRun));
  // For tests and the benchmark: the page's window, the moment it took input, the end of the
  // warm-up, and the run a link showed (or null).
  window.orvenna = { form, readyAt: window.performance.now(), warmedUp, opened: shownRun };
  document.documentElement.dataset.ready = 'true';
  keepForOffline(window);
}

// Served as an app (its manifest beside it, from a web server the browser trusts), the page has
// its worker keep it for use without the network; the single file from a disk needs none.
function keepForOffline(window) {
  const { document, navigator } = window;
  if (document.querySelector('link[rel="manifest"]') && window.isSecureContext && navigator.serviceWorker) {
    // Without the worker the page works as before, only not offline: nothing to tell the user.
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}

start(window);
