// The lab's second window in the page, as the desktop's: the check in detail and the help on
// two tabs of a dialog that leaves the page usable. It shows what the core gives and follows
// every run and check while it is open.

import { DensityChart } from './density.js';
import { shown } from './texts.js';

const TABS = { details: 'tabDetails', help: 'tabHelp' };

function fillTable(table, { headings, rows, marked }) {
  table.replaceChildren();
  table.hidden = rows.length === 0;
  if (rows.length === 0) {
    return;
  }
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

function fillParagraphs(holder, texts) {
  holder.replaceChildren(...texts.map((text) => {
    const paragraph = document.createElement('p');
    paragraph.textContent = shown(text);
    return paragraph;
  }));
}

export class LabViews {
  constructor(document, core) {
    this.core = core;
    const byId = (id) => document.getElementById(id);
    this.dialog = byId('LabViews');
    this.title = byId('LabViews-title');
    this.tabs = { details: byId(TABS.details), help: byId(TABS.help) };
    this.panels = { details: byId('panelDetails'), help: byId('panelHelp') };
    this.status = byId('labDetailsStatus');
    this.classes = byId('tblCheckClasses');
    this.findings = byId('labDetailsFindings');
    this.merged = byId('tblMergedClasses');
    this.mergedFindings = byId('labMergedFindings');
    this.chartFigure = byId('chartDensity');
    this.chart = new DensityChart(this.chartFigure);
    this.help = byId('labHelp');
    byId('LabViews-close').addEventListener('click', () => this.close());
    for (const [name, tab] of Object.entries(this.tabs)) {
      tab.addEventListener('click', () => this.select(name));
    }
    // The arrows move between the tabs, as a tab bar's do.
    this.dialog.querySelector('[role="tablist"]').addEventListener('keydown', (event) => {
      if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
        event.preventDefault();
        this.select(this.current === 'details' ? 'help' : 'details');
        this.tabs[this.current].focus();
      }
    });
    this.dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        this.close();
      }
    });
    this.current = 'details';
  }

  get isOpen() {
    return this.dialog.open;
  }

  open(name) {
    if (!this.dialog.open) {
      this.returnFocusTo = document.activeElement;
      this.dialog.show();
      document.body.classList.add('views-shown');
    }
    this.select(name);
    this.refresh();
    this.tabs[name].focus();
    this.dialog.scrollIntoView({ block: 'nearest' });
  }

  close() {
    this.dialog.close();
    document.body.classList.remove('views-shown');
    this.returnFocusTo?.focus?.();
  }

  select(name) {
    this.current = name;
    for (const [tabName, tab] of Object.entries(this.tabs)) {
      const selected = tabName === name;
      tab.setAttribute('aria-selected', String(selected));
      tab.tabIndex = selected ? 0 : -1;
      this.panels[tabName].hidden = !selected;
    }
  }

  // After a run, a check or a change of language: the views show the session as it is now.
  follow() {
    if (this.dialog.open) {
      this.refresh();
    }
  }

  refresh() {
    const view = this.core.details();
    this.title.textContent = shown(view.title);
    this.tabs.details.textContent = shown(view.title);
    this.tabs.help.textContent = shown(view.help.title);
    fillParagraphs(this.help, view.help.paragraphs);
    const { details } = view;
    this.status.hidden = details !== null;
    this.status.textContent = shown(view.status);
    for (const part of [this.classes, this.findings, this.merged, this.mergedFindings, this.chartFigure]) {
      part.hidden = details === null;
    }
    if (details === null) {
      return;
    }
    fillTable(this.classes, details.classes);
    fillParagraphs(this.findings, details.findings);
    fillTable(this.merged, details.merged);
    fillParagraphs(this.mergedFindings, details.mergedFindings);
    this.chart.show(details.chart, shown(details.chart.title));
  }
}
