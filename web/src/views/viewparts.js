// The parts the second window's tabs are made of: tables and paragraphs of the core's texts.

import { shown } from '../texts.js';

// A table with a heading row; rows the core marks are drawn marked. Hidden while it has no row.
export function fillTable(table, { headings, rows, marked }) {
  table.replaceChildren();
  table.hidden = rows.length === 0;
  if (rows.length === 0) {
    return;
  }
  const document = table.ownerDocument;
  const head = table.createTHead().insertRow();
  for (const heading of headings) {
    const cell = document.createElement('th');
    cell.scope = 'col';
    cell.textContent = shown(heading);
    head.append(cell);
  }
  const body = table.createTBody();
  rows.forEach((cells, index) => {
    const row = body.insertRow();
    row.classList.toggle('marked', marked[index]);
    for (const text of cells) {
      row.insertCell().textContent = text;
    }
  });
}

export function fillParagraphs(holder, texts) {
  holder.replaceChildren(...texts.map((text) => {
    const paragraph = holder.ownerDocument.createElement('p');
    paragraph.textContent = shown(text);
    return paragraph;
  }));
}
