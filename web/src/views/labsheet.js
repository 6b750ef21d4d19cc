// The lab sheet as the page prints it: the core's rows, columns and blocks laid out in the
// print style, its texts shown in the page's language, the chart drawn in SVG. Only the
// printer sees it; it is made again before every print.

import { axesParts, element, pointsOf } from '../charts/svgchart.js';
import { shown } from '../texts.js';

const SVG = 'http://www.w3.org/2000/svg';
const POINTS_PER_MM = 72 / 25.4;
const PIXELS_PER_MM = 96 / 25.4;
// The plot's height to its width, as the window's sheet draws it.
const CHART_ASPECT = 0.74;
// An average figure's width to the type's size, to leave room for the tick labels.
const FIGURE_WIDTH = 0.56;

function make(document, name, className, text) {
  const node = document.createElement(name);
  if (className) {
    node.className = className;
  }
  if (text !== undefined) {
    node.textContent = text;
  }
  return node;
}

function fields(document, list) {
  const holder = make(document, 'dl', 'sheet-fields');
  for (const { caption, value, colour } of list) {
    holder.append(make(document, 'dt', '', shown(caption)));
    const shownValue = make(document, 'dd', '', shown(value));
    if (colour) {
      shownValue.style.color = `rgb(${colour.join(', ')})`;
    }
    holder.append(shownValue);
  }
  return holder;
}

function table(document, { caption, cells, headingRows, headingColumns }) {
  const shownTable = make(document, 'table');
  shownTable.createCaption().textContent = shown(caption);
  const body = shownTable.createTBody();
  cells.forEach((row, r) => {
    const shownRow = body.insertRow();
    row.forEach((text, c) => {
      const heading = r < headingRows || c < headingColumns;
      const cell = make(document, heading ? 'th' : 'td', c < headingColumns ? 'sheet-row-heading' : '', text);
      if (heading) {
        cell.scope = r < headingRows ? 'col' : 'row';
      }
      shownRow.append(cell);
    });
  });
  return shownTable;
}

// The chart in points, one unit of the drawing a point of the paper, so that its tick labels
// print at the sheet's small type size whatever the column's width.
function chart(document, drawing, widthMm, type, colours) {
  const figure = make(document, 'figure');
  figure.append(make(document, 'figcaption', '', shown(drawing.title)));
  const width = widthMm * POINTS_PER_MM;
  const widest = Math.max(...drawing.y.labels.map((label) => label.length), 1);
  const last = drawing.x.labels.at(-1) ?? '';
  const plot = {
    left: widest * type.small * FIGURE_WIDTH + 4,
    top: type.small / 2,
    right: width - (last.length * type.small * FIGURE_WIDTH) / 2 - 1,
  };
  plot.bottom = plot.top + width * CHART_ASPECT;
  const height = plot.bottom + type.small * 1.8;
  const svg = document.createElementNS(SVG, 'svg');
  svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
  const parts = [...axesParts(drawing.x, drawing.y, plot)];
  [drawing.theoretical, drawing.empirical].forEach((points, index) => {
    if (points.length > 0) {
      parts.push(element('polyline', {
        points: pointsOf(points, drawing.x, drawing.y, plot), stroke: colours[index], class: 'series',
      }));
    }
  });
  for (const { name, attributes, text } of parts) {
    const node = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) {
      node.setAttribute(key, value);
    }
    if (text !== undefined) {
      node.textContent = text;
    }
    svg.append(node);
  }
  figure.append(svg);
  const legend = make(document, 'div', 'sheet-legend');
  drawing.legend.forEach((text, index) => {
    const swatch = make(document, 'span');
    swatch.style.borderTopColor = colours[index];
    legend.append(swatch, make(document, 'span', '', shown(text)));
  });
  figure.append(legend);
  return figure;
}

export class LabSheet {
  constructor(article, pageStyle) {
    this.article = article;
    this.pageStyle = pageStyle;
  }

  // The sheet as the core gave it, or the status where there is none yet. `colours` are the
  // theoretical and the empirical line's.
  show(sheet, status, colours) {
    const document = this.article.ownerDocument;
    this.article.replaceChildren();
    if (!sheet) {
      this.pageStyle.textContent = '@page { size: A4 portrait; margin: 14mm; }';
      this.article.append(make(document, 'p', '', shown(status)));
      return;
    }
    const { size, margin, type, gaps } = sheet;
    this.pageStyle.textContent = `@page { size: ${sheet.paper} portrait; margin: ${margin}mm; }`;
    const content = size.width - 2 * margin;
    const style = this.article.style;
    style.width = `${content}mm`;
    style.fontSize = `${type.text}pt`;
    for (const [name, value] of [['title', `${type.title}pt`], ['heading', `${type.heading}pt`],
      ['tick', `${type.small}px`], ['column-gap', `${gaps.column}mm`], ['row-gap', `${gaps.row}mm`],
      ['block-gap', `${gaps.block}mm`]]) {
      style.setProperty(`--sheet-${name}`, value);
    }
    this.article.append(make(document, 'h1', '', shown(sheet.title)));
    for (const row of sheet.rows) {
      const shownRow = make(document, 'div', 'sheet-row');
      const shared = content - gaps.column * (row.columns.length - 1);
      for (const column of row.columns) {
        const width = (shared * column.percent) / 100;
        const shownColumn = make(document, 'div', 'sheet-column');
        shownColumn.style.flex = `0 0 ${width}mm`;
        for (const block of column.blocks) {
          shownColumn.append(this.block(document, block, width, type, colours));
        }
        shownRow.append(shownColumn);
      }
      this.article.append(shownRow);
    }
    this.fit(size.height - 2 * margin);
  }

  // What would not fit in the height of one page is drawn smaller until it does, as the
  // window's sheet is, so that the sheet is always one page whole (Letter is shorter than A4).
  fit(heightMm) {
    const style = this.article.style;
    style.zoom = '';
    this.article.classList.add('sheet-measured');
    const height = this.article.offsetHeight;
    this.article.classList.remove('sheet-measured');
    const room = heightMm * PIXELS_PER_MM;
    if (height > room) {
      // A little to spare for the rounding of the printer's lines.
      style.zoom = String((0.99 * room) / height);
    }
  }

  block(document, { id, heading, items }, width, type, colours) {
    const shownBlock = make(document, 'section', 'sheet-block');
    shownBlock.dataset.block = id;
    if (heading !== null) {
      shownBlock.append(make(document, 'h2', '', shown(heading)));
    }
    for (const item of items) {
      if ('paragraph' in item) {
        shownBlock.append(make(document, 'p', '', shown(item.paragraph)));
      } else if ('fields' in item) {
        shownBlock.append(fields(document, item.fields));
      } else if ('table' in item) {
        shownBlock.append(table(document, item.table));
      } else if ('chart' in item) {
        shownBlock.append(chart(document, item.chart, width, type, colours));
      }
    }
    return shownBlock;
  }
}
