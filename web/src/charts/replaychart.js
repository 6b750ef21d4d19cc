// One draw on the staircase of F, as the core laid it out: F in red, the draw's way in blue from
// the height x across to the step it meets and down to its y, and a dot on that y. A draw in no
// interval runs across the whole chart and has no dot.

import { shown } from '../texts.js';
import { axesParts, element, FigureChart, place, pointsOf } from './svgchart.js';

const DOT_RADIUS = 5;

export class ReplayChart extends FigureChart {
  show(chart) {
    const { x, y } = chart;
    const { plot } = this;
    const parts = axesParts(x, y, plot);
    parts.push(element('polyline', { points: pointsOf(chart.staircase, x, y, plot), class: 'replay-staircase' }));
    if (chart.path.length > 0) {
      parts.push(element('polyline', { points: pointsOf(chart.path, x, y, plot), class: 'replay-path' }));
    }
    if (chart.value !== null) {
      parts.push(element('circle', {
        cx: place(chart.value, x, plot.left, plot.right), cy: place(0, y, plot.bottom, plot.top), r: DOT_RADIUS,
        class: 'replay-value', 'data-value': chart.value,
      }));
    }
    this.draw(shown(chart.title), parts);
  }
}
