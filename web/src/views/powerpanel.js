// The tab "the test's power": K runs whose draws come from a true M' while the check tests the
// page's M, made away from the page's session as a repeat is; how often each test rejected,
// with its interval, and the curves over M' and over N. The page's run and report stay as they
// were.

import { runForPanel } from './background.js';
import { LogChart } from '../charts/logchart.js';
import { shown } from '../texts.js';
import { fillParagraphs, showProgress, showRunning } from './viewparts.js';

export class PowerPanel {
  // `host` is the page's window: the M, N and a a power is asked for, and its messages.
  constructor(document, core, host) {
    this.document = document;
    this.core = core;
    this.host = host;
    const byId = (id) => document.getElementById(id);
    this.trueMLabel = byId('labTrueMCount');
    this.trueM = byId('edTrueMCount');
    this.countLabel = byId('labPowerCount');
    this.count = byId('edPowerCount');
    this.start = byId('btnPowerStart');
    this.cancelButton = byId('btnPowerCancel');
    this.progressLine = byId('powerProgress');
    this.progressBar = byId('pbPower');
    this.progressText = byId('labPowerProgress');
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
    this.progress = null;
    this.running = null;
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
    return this.running !== null;
  }

  // M' or K refused by the lab is answered with its message, and nothing else changes.
  async begin() {
    if (this.running) {
      return;
    }
    const trueM = this.core.powerTrueM(this.trueM.value);
    if (trueM === 0) {
      await this.refuse(this.trueM, this.captions.trueMRefused);
      return;
    }
    const runs = this.core.repeatCount(this.count.value);
    if (runs === 0) {
      await this.refuse(this.count, this.captions.countRefused);
      return;
    }
    const request = {
      ...this.host.requestOf(runs),
      kind: 'power',
      trueM,
      generator: this.core.powerStart(),
    };
    const result = await runForPanel(this, request);
    if (result === null) {
      return;
    }
    this.view = result.view;
    this.refresh();
  }

  async refuse(field, message) {
    await this.host.showMessage(shown(message));
    field.focus();
    field.select();
  }

  cancel() {
    if (this.running) {
      this.running.cancel();
      this.stop();
    }
  }

  stop() {
    this.running = null;
    this.progress = null;
    this.showRunning();
  }

  showRunning() {
    const running = this.running !== null;
    showRunning({
      fields: [this.trueM, this.count], start: this.start, cancel: this.cancelButton, progressLine: this.progressLine,
    }, running);
    if (running) {
      this.showProgress(this.progress);
    }
  }

  showProgress(progress) {
    this.progress = progress;
    showProgress(this, progress);
  }

  refresh() {
    const { captions } = this;
    if (!this.trueMTyped && !this.running) {
      this.trueM.value = String(this.core.powerView(this.host.requestOf(1).m).defaultTrueM);
    }
    this.trueMLabel.textContent = shown(captions.trueMLabel);
    this.countLabel.textContent = shown(captions.countLabel);
    this.start.textContent = shown(captions.start);
    this.cancelButton.textContent = shown(captions.cancel);
    this.progressBar.setAttribute('aria-label', shown(captions.title));
    if (this.running) {
      this.showProgress(this.progress);
    }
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
