// A chart over n on a logarithmic axis, as the core drew it: its lines in their colours, the
// references dashed, and a legend below naming each line.

import { shown } from '../texts.js';
import { axesParts, colourOf, element, FigureChart, pointsOf } from './svgchart.js';

const SVG = 'http://www.w3.org/2000/svg';

// A short piece of the line as it is drawn, beside its name.
function legendItem(document, line) {
  const item = document.createElement('li');
  const sample = document.createElementNS(SVG, 'svg');
  sample.setAttribute('width', '24');
  sample.setAttribute('height', '8');
  sample.setAttribute('aria-hidden', 'true');
  const stroke = document.createElementNS(SVG, 'line');
  for (const [key, value] of Object.entries({ x1: 0, y1: 4, x2: 24, y2: 4, stroke: colourOf(line.colour) })) {
    stroke.setAttribute(key, String(value));
  }
  stroke.classList.add('log-line');
  stroke.classList.toggle('dashed', line.dashed);
  sample.append(stroke);
  const name = document.createElement('span');
  name.textContent = shown(line.name);
  item.append(sample, name);
  return item;
}

export class LogChart extends FigureChart {
  constructor(figure) {
    super(figure);
    this.legend = figure.querySelector('.chart-legend');
  }

  show(chart) {
    const { x, y } = chart;
    const parts = axesParts(x, y, this.plot);
    for (const line of chart.lines) {
      parts.push(element('polyline', {
        points: pointsOf(line.points, x, y, this.plot),
        stroke: colourOf(line.colour),
        class: line.dashed ? 'log-line dashed' : 'log-line',
      }));
    }
    this.draw(shown(chart.title), parts);
    this.legend.replaceChildren(...chart.lines.map((line) => legendItem(this.figure.ownerDocument, line)));
  }
}
