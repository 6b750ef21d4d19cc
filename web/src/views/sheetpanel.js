// The tab of the lab sheet: the student's name and group for it, and its printing. The sheet
// itself is the core's; the page lays it out for the printer and fills it again before every
// print, whether from the tab's button, Ctrl+P or the browser's own menu.

import { LabSheet } from './labsheet.js';
import { shown } from '../texts.js';

// The page's own word for the button, listed for translation in web/bridge/PageTexts.h.
export const SHEET_CAPTIONS = {
  print: { source: 'Печать', arguments: [] },
};

// The browser's language with its likely region, which chooses the paper: "ru" is read as
// "ru-Cyrl-RU", "en" as "en-Latn-US".
function localeTag() {
  const locale = new Intl.NumberFormat().resolvedOptions().locale;
  try {
    return new Intl.Locale(locale).maximize().toString();
  } catch {
    return locale;
  }
}

export class SheetPanel {
  // `host` is the page's window: the name its address gave, the chart mode its radio buttons
  // choose and the colours of the chart's lines.
  constructor(document, core, host) {
    this.core = core;
    this.host = host;
    const byId = (id) => document.getElementById(id);
    this.nameLabel = byId('labStudentName');
    this.groupLabel = byId('labStudentGroup');
    this.name = byId('edStudentName');
    this.group = byId('edStudentGroup');
    this.printButton = byId('btnSheetPrint');
    this.status = byId('labSheetStatus');
    this.sheet = new LabSheet(byId('labSheet'), byId('labSheet-page'));
    this.name.value = host.studentName ?? '';
    this.captions = this.ask();
    this.printButton.addEventListener('click', () => this.print());
    // The browser's own printing (its menu, or Ctrl+P where the page does not take it) sees
    // the sheet as it is at that moment. The document is titled as the sheet while it prints:
    // the browser names the PDF it saves, and titles it, after the page's title.
    const view = document.defaultView;
    view.addEventListener('beforeprint', () => {
      const { sheet } = this.fill();
      if (sheet !== null && this.pageTitle === undefined) {
        this.pageTitle = document.title;
        document.title = shown(sheet.documentTitle);
      }
    });
    view.addEventListener('afterprint', () => {
      if (this.pageTitle !== undefined) {
        document.title = this.pageTitle;
        this.pageTitle = undefined;
      }
    });
  }

  ask() {
    return this.core.sheet({
      name: this.name.value.trim(),
      group: this.group.value.trim(),
      mode: this.host.chartMode(),
      date: new Date(),
      localeTag: localeTag(),
    });
  }

  // The sheet laid out for the printer from the session as it is now; whether there is one.
  fill() {
    const answer = this.ask();
    this.sheet.show(answer.sheet, answer.status, this.host.seriesColours());
    return answer;
  }

  refresh() {
    const answer = this.fill();
    this.nameLabel.textContent = shown(answer.nameCaption);
    this.groupLabel.textContent = shown(answer.groupCaption);
    this.printButton.textContent = shown(SHEET_CAPTIONS.print);
    this.printButton.disabled = answer.sheet === null;
    this.status.hidden = answer.sheet !== null;
    this.status.textContent = shown(answer.status);
  }

  // The browser's print dialog with the sheet alone on its paper; nothing before a run.
  print() {
    if (this.fill().sheet !== null) {
      this.printButton.ownerDocument.defaultView.print();
    }
  }
}
