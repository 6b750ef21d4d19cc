// What both of the page's charts draw alike: axes with the core's labels in a plot area, and
// a redraw that changes only what differs from the chart on the page.

const SVG = 'http://www.w3.org/2000/svg';

// What one drawn element is: its name, attributes and text. A chart is drawn from a list of
// these. The attributes' values are kept as the strings the node will hold, to be compared
// with the next drawing's as they are.
export function element(name, attributes, text) {
  const values = {};
  for (const [key, value] of Object.entries(attributes)) {
    values[key] = String(value);
  }
  return { name, attributes: values, text };
}

function createNode({ name, attributes, text }) {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) {
    node.setAttribute(key, value);
  }
  if (text !== undefined) {
    node.textContent = text;
  }
  return node;
}

// Brings a node drawn from `before` up to date with `after`, a part of the same shape.
function updateNode(node, before, after) {
  for (const [key, value] of Object.entries(after.attributes)) {
    if (before.attributes[key] !== value) {
      node.setAttribute(key, value);
    }
  }
  if (after.text !== before.text) {
    node.textContent = after.text;
  }
}

function sameShape(before, after) {
  if (before.name !== after.name) {
    return false;
  }
  const keys = Object.keys(after.attributes);
  return keys.length === Object.keys(before.attributes).length && keys.every((key) => key in before.attributes);
}

// What each chart on the page was drawn from, kept to compare the next drawing with: reading
// the nodes' attributes back costs more than the redraw saves.
const drawnParts = new WeakMap();

// The pixel at which a value of an axis stands, from one end of the plot to the other.
export function place(value, axis, from, to) {
  return from + ((value - axis.low) / (axis.high - axis.low)) * (to - from);
}

// The grid lines and tick labels of both axes and the plot's frame, the labels spread evenly
// from one end of each axis to the other.
export function axesParts(x, y, plot) {
  const parts = [];
  x.labels.forEach((label, i) => {
    const at = plot.left + (i * (plot.right - plot.left)) / Math.max(1, x.labels.length - 1);
    parts.push(element('line', { x1: at, y1: plot.top, x2: at, y2: plot.bottom, class: 'grid-line' }));
    parts.push(element('text', { x: at, y: plot.bottom + 11, 'text-anchor': 'middle', class: 'tick' }, label));
  });
  y.labels.forEach((label, i) => {
    const at = plot.bottom - (i * (plot.bottom - plot.top)) / Math.max(1, y.labels.length - 1);
    parts.push(element('line', { x1: plot.left, y1: at, x2: plot.right, y2: at, class: 'grid-line' }));
    parts.push(element('text', { x: plot.left - 3, y: at + 3, 'text-anchor': 'end', class: 'tick' }, label));
  });
  parts.push(element('rect', {
    x: plot.left, y: plot.top, width: plot.right - plot.left, height: plot.bottom - plot.top, class: 'plot-frame',
  }));
  return parts;
}

// The points' pixels as an SVG points list.
export function pointsOf(points, x, y, plot) {
  return points.map(([px, py]) => `${place(px, x, plot.left, plot.right)},${place(py, y, plot.bottom, plot.top)}`).join(' ');
}

// Draws the parts into the svg, changing only what differs: the very part drawn in its place
// before is passed over, a part of the same shape is brought up to date, another takes that
// place, and parts beyond the new drawing go. The axes then stay when a run adds its lines to
// the empty chart, and a chart that keeps its axes' parts from run to run redraws its lines
// alone.
export function drawParts(svg, parts) {
  const before = drawnParts.get(svg) ?? [];
  const nodes = [...svg.children];
  parts.forEach((part, i) => {
    if (i < before.length && i < nodes.length && before[i] === part) {
      return;
    }
    if (i < before.length && i < nodes.length && sameShape(before[i], part)) {
      updateNode(nodes[i], before[i], part);
    } else if (i < nodes.length) {
      nodes[i].replaceWith(createNode(part));
    } else {
      svg.append(createNode(part));
    }
  });
  for (const surplus of nodes.slice(parts.length)) {
    surplus.remove();
  }
  drawnParts.set(svg, [...parts]);
}

// Takes every part out of the svg.
export function clearParts(svg) {
  svg.replaceChildren();
  drawnParts.delete(svg);
}

// The size of the second window's charts and their plot area, in the page's pixels: drawn at
// that size, one unit of the drawing is one pixel of the screen, so lines stay sharp.
export const VIEW_CHART = { width: 560, height: 240 };
// Room on the right for half of the last tick's label, as wide as 100000.
export const VIEW_PLOT = { left: 40, top: 8, right: VIEW_CHART.width - 22, bottom: VIEW_CHART.height - 18 };

// A chart of the second window: a figure with the title above the drawing.
export class FigureChart {
  constructor(figure) {
    this.figure = figure;
    this.svg = figure.querySelector('svg');
    this.title = figure.querySelector('.chart-title');
  }

  draw(title, parts) {
    this.title.textContent = title;
    drawParts(this.svg, parts);
  }

  get plot() {
    return VIEW_PLOT;
  }
}

// A colour of the core's charts, [red, green, blue], as CSS writes it.
export function colourOf([red, green, blue]) {
  return `rgb(${red}, ${green}, ${blue})`;
}
