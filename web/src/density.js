// The density of chi-square with R0 marked on it and the area beyond R0 shaded, as the core
// computed them, in the window's colours.

import { axesParts, drawParts, element, pointsOf } from './svgchart.js';

const WIDTH = 560;
const HEIGHT = 240;
const PLOT = { left: 40, top: 8, right: WIDTH - 10, bottom: HEIGHT - 18 };

export class DensityChart {
  constructor(figure) {
    this.svg = figure.querySelector('svg');
    this.title = figure.querySelector('.chart-title');
  }

  show(chart, title) {
    this.title.textContent = title;
    const { x, y } = chart;
    const parts = axesParts(x, y, PLOT);
    if (chart.beyond.length > 0) {
      const [first] = chart.beyond;
      const last = chart.beyond[chart.beyond.length - 1];
      parts.push(element('polygon', {
        points: pointsOf([[first[0], 0], ...chart.beyond, [last[0], 0]], x, y, PLOT),
        class: 'density-beyond',
      }));
    }
    parts.push(element('polyline', { points: pointsOf(chart.curve, x, y, PLOT), class: 'density-curve' }));
    parts.push(element('polyline', {
      points: pointsOf([[chart.marked, y.low], [chart.marked, y.high]], x, y, PLOT), class: 'density-marker',
    }));
    drawParts(this.svg, parts);
  }
}
