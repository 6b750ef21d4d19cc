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

// A field whose text the lab refused: the message shown by the host, then the field focused with
// its text selected, to be typed over.
export async function refuseField(host, field, message) {
  await host.showMessage(shown(message));
  field.focus();
  field.select();
}

// The controls of work made in the background (a repeat, the power): while it runs its progress
// line shows, its fields cannot change and only Cancel works, with the focus; after it, the
// focus that was on Cancel goes back to the start button. The page stays where it is scrolled:
// work that ends on its own must not pull the page from under a finger about to tap elsewhere.
export function showRunning({ fields, start, cancel, progressLine }, running) {
  const cancelFocused = cancel.ownerDocument.activeElement === cancel;
  progressLine.hidden = !running;
  start.disabled = running;
  for (const field of fields) {
    field.readOnly = running;
  }
  cancel.disabled = !running;
  if (running) {
    cancel.focus();
  } else if (cancelFocused) {
    start.focus({ preventScroll: true });
  }
}

// The work's progress on its bar and beside it; nothing yet before its first report.
export function showProgress({ progressBar, progressText }, progress) {
  const text = progress ? shown(progress.text) : '';
  progressBar.max = progress?.total ?? 1;
  progressBar.value = progress?.done ?? 0;
  progressBar.setAttribute('aria-valuetext', text);
  progressText.textContent = text;
}
