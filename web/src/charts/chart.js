// The chart: two coloured polylines through the core's points, in the order given, under a
// one-line title, with axes whose ranges and tick labels the core has chosen.

import { axesParts, clearParts, colourOf, drawParts, element, pointsOf } from './svgchart.js';
import { writeText } from '../controls/writetext.js';

const WIDTH = 251;
const HEIGHT = 266;
// The plot area inside the chart: room for the title above and the tick labels left and below.
const PLOT = { left: 30, top: 22, right: WIDTH - 8, bottom: HEIGHT - 18 };

export class Chart {
  constructor(figure) {
    this.svg = figure.querySelector('svg');
    this.title = figure.querySelector('.chart-title');
    // What the chart shows now, as the core gave it.
    this.drawing = null;
    // The theoretical line's colour and the empirical one's, from the core's set-up.
    this.seriesColours = [];
    // The axes' parts, kept while the core gives the same axes: runs at one M and N mostly do,
    // and their lines are then all a redraw has to compare.
    this.axes = { key: null, parts: [] };
  }

  axesPartsOf(x, y) {
    const key = JSON.stringify([x, y]);
    if (key !== this.axes.key) {
      this.axes = { key, parts: axesParts(x, y, PLOT) };
    }
    return this.axes.parts;
  }

  setTitle(text) {
    writeText(this.title, text);
  }

  get titleText() {
    return this.title.textContent;
  }

  // Redraws the whole chart from what the core gave for one mode.
  show(drawing) {
    this.drawing = drawing;
    const { x, y } = drawing;
    const parts = [...this.axesPartsOf(x, y)];
    [drawing.theoretical, drawing.empirical].forEach((points, index) => {
      if (points.length > 0) {
        parts.push(element('polyline', {
          points: pointsOf(points, x, y, PLOT),
          stroke: this.seriesColours[index],
          class: 'series',
          'data-series': `Series${index + 1}`,
          'data-points': points.length,
        }));
      }
    });
    drawParts(this.svg, parts);
  }

  // The chart as drawn from `drawing`, or empty without one.
  restore(drawing) {
    if (drawing) {
      this.show(drawing);
    } else {
      clearParts(this.svg);
      this.drawing = null;
    }
  }
}
