// The chart: two coloured polylines through the core's points, in the order given, under a
// one-line title, with axes whose ranges and tick labels the core has chosen.

const SVG = 'http://www.w3.org/2000/svg';
const WIDTH = 251;
const HEIGHT = 266;
// The plot area inside the chart: room for the title above and the tick labels left and below.
const PLOT = { left: 30, top: 22, right: WIDTH - 8, bottom: HEIGHT - 18 };
const SERIES_COLOURS = ['#ff0000', '#0000ff'];

// What one drawn element is: its name, attributes and text. The chart is drawn from a list of
// these, so that a redraw touches only what differs from the chart on the page.
function element(name, attributes, text) {
  return { name, attributes, text };
}

function createNode({ name, attributes, text }) {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) {
    node.setAttribute(key, String(value));
  }
  if (text !== undefined) {
    node.textContent = text;
  }
  return node;
}

// Brings a node made by createNode from the same name and attribute names up to date.
function updateNode(node, { attributes, text }) {
  for (const [key, value] of Object.entries(attributes)) {
    const wanted = String(value);
    if (node.getAttribute(key) !== wanted) {
      node.setAttribute(key, wanted);
    }
  }
  if (text !== undefined && node.textContent !== text) {
    node.textContent = text;
  }
}

function sameShape(node, { name, attributes }) {
  return node.localName === name && node.attributes.length === Object.keys(attributes).length
    && Object.keys(attributes).every((key) => node.hasAttribute(key));
}

// The pixel at which a value of an axis stands, from one end of the plot to the other.
function place(value, axis, from, to) {
  return from + ((value - axis.low) / (axis.high - axis.low)) * (to - from);
}

export class Chart {
  constructor(figure) {
    this.svg = figure.querySelector('svg');
    this.title = figure.querySelector('.chart-title');
  }

  setTitle(text) {
    this.title.textContent = text;
  }

  get titleText() {
    return this.title.textContent;
  }

  // Redraws the whole chart from what the core gave for one mode.
  show(drawing) {
    const { x, y } = drawing;
    const px = (value) => place(value, x, PLOT.left, PLOT.right);
    const py = (value) => place(value, y, PLOT.bottom, PLOT.top);
    const parts = [];
    x.labels.forEach((label, i) => {
      const at = PLOT.left + (i * (PLOT.right - PLOT.left)) / Math.max(1, x.labels.length - 1);
      parts.push(element('line', { x1: at, y1: PLOT.top, x2: at, y2: PLOT.bottom, class: 'grid-line' }));
      parts.push(element('text', { x: at, y: PLOT.bottom + 11, 'text-anchor': 'middle', class: 'tick' }, label));
    });
    y.labels.forEach((label, i) => {
      const at = PLOT.bottom - (i * (PLOT.bottom - PLOT.top)) / Math.max(1, y.labels.length - 1);
      parts.push(element('line', { x1: PLOT.left, y1: at, x2: PLOT.right, y2: at, class: 'grid-line' }));
      parts.push(element('text', { x: PLOT.left - 3, y: at + 3, 'text-anchor': 'end', class: 'tick' }, label));
    });
    parts.push(element('rect', {
      x: PLOT.left, y: PLOT.top, width: PLOT.right - PLOT.left, height: PLOT.bottom - PLOT.top, class: 'plot-frame',
    }));
    [drawing.theoretical, drawing.empirical].forEach((points, index) => {
      if (points.length > 0) {
        parts.push(element('polyline', {
          points: points.map(([px0, py0]) => `${px(px0)},${py(py0)}`).join(' '),
          stroke: SERIES_COLOURS[index],
          class: 'series',
          'data-series': `Series${index + 1}`,
          'data-points': points.length,
        }));
      }
    });
    const nodes = this.svg.children;
    if (nodes.length === parts.length && parts.every((part, i) => sameShape(nodes[i], part))) {
      parts.forEach((part, i) => updateNode(nodes[i], part));
    } else {
      this.svg.replaceChildren(...parts.map(createNode));
    }
  }
}
