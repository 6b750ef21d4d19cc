// The tab "convergence": the last run after its first n draws, P*(i) drawn against n with P(i)
// as levels, B against n with 1/√n, and the table of the checkpoints.

import { LogChart } from '../charts/logchart.js';
import { shown } from '../texts.js';
import { fillTable } from './viewparts.js';

export class ConvergencePanel {
  constructor(document, core) {
    this.core = core;
    const byId = (id) => document.getElementById(id);
    this.status = byId('labConvergenceStatus');
    this.heading = byId('labConvergenceHeading');
    this.frequenciesFigure = byId('chartFrequencies');
    this.deviationFigure = byId('chartDeviation');
    this.frequencies = new LogChart(this.frequenciesFigure);
    this.deviation = new LogChart(this.deviationFigure);
    this.table = byId('tblConvergence');
  }

  refresh() {
    const view = this.core.convergence();
    const { convergence } = view;
    this.status.hidden = convergence !== null;
    this.status.textContent = shown(view.status);
    for (const part of [this.heading, this.frequenciesFigure, this.deviationFigure, this.table]) {
      part.hidden = convergence === null;
    }
    this.table.setAttribute('aria-label', shown(view.title));
    if (convergence === null) {
      return;
    }
    this.heading.textContent = shown(convergence.heading);
    this.frequencies.show(convergence.frequencies);
    this.deviation.show(convergence.deviation);
    fillTable(this.table, convergence.table);
  }
}
