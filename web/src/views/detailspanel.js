// The check in detail, and the help that comes with it: the second window's first tab. The
// tests beside Pearson's (the exact and the Monte-Carlo P-value among them) take up to a second,
// so the details come at once without them and again with them from a worker, as the window's
// come from a thread of their own.

import { DensityChart } from '../charts/density.js';
import { shown } from '../texts.js';
import { startJob } from './background.js';
import { fillParagraphs, fillTable } from './viewparts.js';

function sameBytes(left, right) {
  return left !== null && right !== null && left.length === right.length &&
    left.every((byte, index) => byte === right[index]);
}

export class DetailsPanel {
  constructor(document, core) {
    this.document = document;
    this.core = core;
    const byId = (id) => document.getElementById(id);
    this.status = byId('labDetailsStatus');
    this.classes = byId('tblCheckClasses');
    this.findings = byId('labDetailsFindings');
    this.merged = byId('tblMergedClasses');
    this.mergedFindings = byId('labMergedFindings');
    this.causes = byId('labDetailsCauses');
    this.otherTests = byId('labOtherTests');
    this.chartFigure = byId('chartDensity');
    this.chart = new DensityChart(this.chartFigure);
    this.help = byId('labHelp');
    // The details with the other tests, and the report they were made from; the job making them.
    this.full = null;
    this.pending = null;
  }

  refresh() {
    const view = this.core.details();
    fillParagraphs(this.help, view.help.paragraphs);
    const { details } = view;
    this.status.hidden = details !== null;
    this.status.textContent = shown(view.status);
    for (const part of [this.classes, this.findings, this.merged, this.mergedFindings, this.chartFigure,
      this.causes, this.otherTests]) {
      part.hidden = details === null;
    }
    if (details === null) {
      this.cancel();
      return;
    }
    const report = this.core.report();
    if (this.full !== null && sameBytes(this.full.report, report)) {
      this.show(this.full.details);
      return;
    }
    this.show(details);
    if (this.pending === null || !sameBytes(this.pending.report, report)) {
      this.makeOtherTests(report);
    }
  }

  show(details) {
    fillTable(this.classes, details.classes);
    fillParagraphs(this.findings, details.findings);
    fillTable(this.merged, details.merged);
    fillParagraphs(this.mergedFindings, details.mergedFindings);
    this.chart.show(details.chart);
    // Why the tests disagree, and the tests beside Pearson's, where the core gives them.
    fillParagraphs(this.causes, details.causes);
    this.causes.hidden = details.causes.length === 0;
    fillParagraphs(this.otherTests, details.otherTests);
    this.otherTests.hidden = details.otherTests.length === 0;
  }

  async makeOtherTests(report) {
    this.cancel();
    const running = startJob(this.document, this.core.module, { kind: 'details', report }, () => {});
    const pending = { report, running };
    this.pending = pending;
    let result = null;
    try {
      result = await running.result;
    } catch {
      // The details without the other tests stay, as they are without a worker's answer.
    }
    if (this.pending !== pending) {
      return;
    }
    this.pending = null;
    const details = result?.view?.details ?? null;
    if (details === null) {
      return;
    }
    this.full = { report, details };
    // Shown only while the session still holds the run and check they were made of.
    if (!this.classes.hidden && sameBytes(this.core.report(), report)) {
      this.show(details);
    }
  }

  cancel() {
    this.pending?.running.cancel();
    this.pending = null;
  }
}
