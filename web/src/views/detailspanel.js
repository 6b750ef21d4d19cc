// The check in detail, and the help that comes with it: the second window's first tab.

import { DensityChart } from '../charts/density.js';
import { shown } from '../texts.js';
import { fillParagraphs, fillTable } from './viewparts.js';

export class DetailsPanel {
  constructor(document, core) {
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
      return;
    }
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
}
