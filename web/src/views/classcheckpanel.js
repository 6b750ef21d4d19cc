// The tab "reports checked": a class's saved reports checked at once, as the window's table
// shows them. The core gives every verdict, text and the CSV; the page only chooses the files,
// orders the rows a heading asks for, and opens a report whose row is activated.

import { readChosenFile } from '../controls/chosenfile.js';
import { saveFile } from '../controls/download.js';
import { shown } from '../texts.js';

// The page's own words for the tab, listed for translation in web/bridge/PageTexts.h.
const page = (source) => ({ source, arguments: [] });
export const CLASS_CAPTIONS = {
  title: page('Проверка отчётов'),
  reports: page('Выбрать отчёты...'),
  list: page('Список заданий...'),
  exportCsv: page('Экспорт в CSV'),
};

// The columns, by the keys the core names them with, that hold whole numbers: they sort by
// value, an empty cell after every number.
const NUMBER_KEYS = new Set(['line', 'M', 'N']);
// The verdict and the remarks: sentences, wrapped in their cells.
const TEXT_KEYS = new Set(['verdict', 'remarks']);

export const CSV_FILE = {
  name: 'Orvenna.csv',
  description: 'CSV',
  accept: { 'text/csv': ['.csv'] },
};

function numberIn(text) {
  return text === '' ? Infinity : Number(text);
}

// A cell's texts as the table shows them, one after another.
function shownCell(texts) {
  return texts.map((text) => shown(text)).join(' ');
}

export class ClassCheckPanel {
  // `host` is the page's window: its message box, the most of a file a report can be, and the
  // opening of one report.
  constructor(document, core, host) {
    this.core = core;
    this.host = host;
    const byId = (id) => document.getElementById(id);
    this.reportsButton = byId('btnClassReports');
    this.listButton = byId('btnClassList');
    this.exportButton = byId('btnClassExport');
    this.table = byId('tblClass');
    this.summary = byId('labClassSummary');
    this.reportsChooser = byId('fileClassReports');
    this.listChooser = byId('fileClassList');
    this.captions = CLASS_CAPTIONS;
    this.reports = [];
    this.list = null;
    this.check = null;
    // Each shown row with the bytes of its report, when the class has them.
    this.rows = [];
    this.sorting = null;
    this.reportsButton.addEventListener('click', () => this.reportsChooser.click());
    this.listButton.addEventListener('click', () => this.listChooser.click());
    this.exportButton.addEventListener('click', () => this.exportCsv());
    this.reportsChooser.addEventListener('change', () => this.takeChosen(this.reportsChooser, (files) => this.checkFiles(files)));
    this.listChooser.addEventListener('change', () => this.takeChosen(this.listChooser, ([file]) => this.takeList(file)));
  }

  takeChosen(chooser, use) {
    const files = [...chooser.files];
    chooser.value = '';
    if (files.length > 0) {
      use(files);
    }
  }

  // The reports of a class, read as much as a report can be, checked with the list taken.
  async checkFiles(files) {
    const size = this.host.reportSize();
    this.reports = await Promise.all(files.map((file) => readChosenFile(file, size)));
    await this.checkClass(this.list);
  }

  async takeList(file) {
    const list = await readChosenFile(file);
    if (!list.bytes) {
      await this.host.showMessage(`${list.name}: ${list.reason}`);
      return;
    }
    await this.checkClass(list);
  }

  // A list the core refuses is answered with its message, and the class stays as it was.
  async checkClass(list) {
    const check = this.core.checkClass(this.reports, list);
    if (check.refused) {
      await this.host.showMessage(shown(check.message));
      return;
    }
    this.list = list;
    this.check = check;
    const unused = new Map();
    for (const report of this.reports) {
      unused.set(report.name, [...(unused.get(report.name) ?? []), report.bytes]);
    }
    this.rows = check.rows.map((row) => ({ ...row, bytes: unused.get(row.file)?.shift() ?? null }));
    this.sorting = null;
    this.refresh();
  }

  // A heading pressed: its column orders the rows, and pressed again, the other way round.
  sortBy(column) {
    const ascending = this.sorting?.column === column ? !this.sorting.ascending : true;
    this.sorting = { column, ascending };
    const numbers = NUMBER_KEYS.has(this.check.keys[column]);
    const key = numbers
      ? (row) => numberIn(shownCell(row.cells[column]))
      : (row) => shownCell(row.cells[column]);
    const compare = numbers
      ? (a, b) => a - b
      : (a, b) => a.localeCompare(b, undefined, { numeric: true });
    const direction = ascending ? 1 : -1;
    this.rows = this.rows
      .map((row, index) => ({ row, index, key: key(row) }))
      .sort((a, b) => direction * compare(a.key, b.key) || a.index - b.index)
      .map(({ row }) => row);
    this.refresh();
    this.table.tHead.rows[0].cells[column].querySelector('button').focus();
  }

  // The table as shown, the headings first, for the core's CSV; tabs and line breaks of a cell
  // read as the spaces the table shows them as.
  async exportCsv() {
    if (!this.check) {
      return;
    }
    const flat = (text) => text.replace(/[\t\r\n]+/g, ' ');
    const rows = [this.check.headings.map((heading) => flat(shown(heading))),
      ...this.rows.map((row) => row.cells.map((texts) => flat(shownCell(texts))))];
    await saveFile(this.core.classCsv(rows), CSV_FILE);
  }

  refresh() {
    const { captions } = this;
    this.reportsButton.textContent = shown(captions.reports);
    this.listButton.textContent = shown(captions.list);
    this.exportButton.textContent = shown(captions.exportCsv);
    this.table.setAttribute('aria-label', shown(captions.title));
    this.exportButton.disabled = this.check === null;
    this.table.hidden = this.check === null;
    this.summary.hidden = this.check === null;
    if (this.check === null) {
      return;
    }
    this.fillTable();
    this.summary.textContent = shown(this.check.summary);
  }

  fillTable() {
    const { table } = this;
    const document = table.ownerDocument;
    table.replaceChildren();
    const head = table.createTHead().insertRow();
    this.check.headings.forEach((heading, column) => {
      const cell = document.createElement('th');
      cell.scope = 'col';
      if (this.sorting?.column === column) {
        cell.setAttribute('aria-sort', this.sorting.ascending ? 'ascending' : 'descending');
      }
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = shown(heading);
      button.addEventListener('click', () => this.sortBy(column));
      cell.append(button);
      head.append(cell);
    });
    const body = table.createTBody();
    for (const row of this.rows) {
      const line = body.insertRow();
      line.dataset.kind = row.kind;
      row.cells.forEach((texts, column) => {
        const cell = line.insertCell();
        cell.textContent = shownCell(texts);
        cell.classList.toggle('class-wrap', TEXT_KEYS.has(this.check.keys[column]));
      });
      if (row.bytes) {
        line.tabIndex = 0;
        const open = () => this.host.openReport(row.file, row.bytes);
        // A mouse opens a row with a double click, as the window's table does; a finger or a
        // pen, which has no double click to spare, with one tap (and a double tap opens once).
        let pointer = 'mouse';
        line.addEventListener('pointerdown', (event) => {
          pointer = event.pointerType;
        });
        line.addEventListener('click', () => {
          if (pointer === 'touch' || pointer === 'pen') {
            open();
          }
        });
        line.addEventListener('dblclick', () => {
          if (pointer === 'mouse') {
            open();
          }
        });
        line.addEventListener('keydown', (event) => {
          if (event.key === 'Enter') {
            event.preventDefault();
            open();
          }
        });
      }
    }
  }
}
