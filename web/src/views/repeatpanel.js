// The tab "the experiment repeated": K runs at the page's M and N away from the page's session,
// their progress, and how often each test rejected the true hypothesis, with the histogram of
// R0 under the density it should follow. The page then shows the K-th run as its press would.

import { PanelWork } from './background.js';
import { DensityChart } from '../charts/density.js';
import { shown } from '../texts.js';
import { fillParagraphs, refuseField } from './viewparts.js';

export class RepeatPanel {
  // `host` is the page's window: what a repeat is asked for, its messages, and the last run
  // taken in.
  constructor(document, core, host) {
    this.core = core;
    this.host = host;
    const byId = (id) => document.getElementById(id);
    this.countLabel = byId('labRepeatCount');
    this.count = byId('edRepeatCount');
    this.start = byId('btnRepeatStart');
    this.cancelButton = byId('btnRepeatCancel');
    this.progressBar = byId('pbRepeat');
    this.status = byId('labRepeatStatus');
    this.heading = byId('labRepeatHeading');
    this.rates = byId('labRepeatRates');
    this.findings = byId('labRepeatFindings');
    this.reason = byId('btnRepeatReason');
    this.chartFigure = byId('chartRepeat');
    this.chart = new DensityChart(this.chartFigure);
    // The captions; the view of the last finished repeat, from the core that made it.
    this.captions = core.repeatView();
    this.view = null;
    this.work = new PanelWork(document, core, host, {
      fields: [this.count], start: this.start, cancel: this.cancelButton, progressLine: byId('repeatProgress'),
      progressBar: this.progressBar, progressText: byId('labRepeatProgress'),
    });
    this.start.addEventListener('click', () => this.begin());
    this.count.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        this.begin();
      }
    });
    this.cancelButton.addEventListener('click', () => this.cancel());
    this.reason.addEventListener('click', () => host.openDetails());
  }

  get isRunning() {
    return this.work.isRunning;
  }

  // A K the lab refuses is answered with its message, and nothing else changes.
  async begin() {
    if (this.work.isRunning) {
      return;
    }
    const runs = this.core.repeatCount(this.count.value);
    if (runs === 0) {
      await refuseField(this.host, this.count, this.captions.refused);
      return;
    }
    const request = this.host.requestOf(runs);
    const result = await this.work.run(request);
    if (result === null) {
      return;
    }
    this.view = result.view;
    this.refresh();
    await this.host.takeRepeat(request, result.lastStart);
  }

  // Ends a repeat under way; the page's session is as it was before it began.
  cancel() {
    this.work.cancel();
  }

  refresh() {
    const { captions } = this;
    this.countLabel.textContent = shown(captions.countLabel);
    this.start.textContent = shown(captions.start);
    this.cancelButton.textContent = shown(captions.cancel);
    this.reason.textContent = shown(captions.reasonLink);
    this.progressBar.setAttribute('aria-label', shown(captions.title));
    this.work.refresh();
    const repeat = this.view?.repeat ?? null;
    this.status.hidden = repeat !== null;
    this.status.textContent = shown(captions.status);
    for (const part of [this.heading, this.rates, this.findings, this.chartFigure]) {
      part.hidden = repeat === null;
    }
    this.reason.hidden = !repeat?.reasonShown;
    if (repeat === null) {
      return;
    }
    this.heading.textContent = shown(repeat.heading);
    fillParagraphs(this.rates, repeat.rates.map(({ text }) => text));
    repeat.rates.forEach(({ marked }, index) => this.rates.children[index].classList.toggle('marked', marked));
    fillParagraphs(this.findings, repeat.findings);
    this.findings.hidden = repeat.findings.length === 0;
    this.chart.show(repeat.chart, repeat.chart.bars);
  }
}
