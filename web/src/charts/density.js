// The density of chi-square with a value marked on it and the area beyond it shaded, as the core
// computed them, in the window's colours: R0 and P0 in the check in detail, and the critical
// value over the histogram of R0 when the experiment is repeated.

import { shown } from '../texts.js';
import { axesParts, element, FigureChart, place, pointsOf } from './svgchart.js';

export class DensityChart extends FigureChart {
  // `bars` are [low, high, height] on the chart's axes, drawn under the curve.
  show(chart, bars = []) {
    const { x, y } = chart;
    const { plot } = this;
    const parts = axesParts(x, y, plot);
    for (const [low, high, height] of bars) {
      const left = place(low, x, plot.left, plot.right);
      const top = place(height, y, plot.bottom, plot.top);
      parts.push(element('rect', {
        x: left, y: top, width: place(high, x, plot.left, plot.right) - left, height: plot.bottom - top,
        class: 'density-bar', 'data-low': low, 'data-high': high, 'data-height': height,
      }));
    }
    if (chart.beyond.length > 0) {
      const [first] = chart.beyond;
      const last = chart.beyond[chart.beyond.length - 1];
      parts.push(element('polygon', {
        points: pointsOf([[first[0], 0], ...chart.beyond, [last[0], 0]], x, y, plot),
        class: 'density-beyond',
      }));
    }
    parts.push(element('polyline', { points: pointsOf(chart.curve, x, y, plot), class: 'density-curve' }));
    parts.push(element('polyline', {
      points: pointsOf([[chart.marked, y.low], [chart.marked, y.high]], x, y, plot), class: 'density-marker',
    }));
    this.draw(shown(chart.title), parts);
  }
}
