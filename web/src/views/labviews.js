// The lab's second window in the page, as the desktop's: the check in detail, the experiment
// repeated, the test's power, convergence, the draw replayed, a class's reports checked, the lab
// sheet and the help, on tabs of a dialog that leaves the page usable. It shows what the core
// gives and follows every run and check while it is open.

import { ClassCheckPanel } from './classcheckpanel.js';
import { ConvergencePanel } from './convergencepanel.js';
import { DetailsPanel } from './detailspanel.js';
import { PowerPanel } from './powerpanel.js';
import { RepeatPanel } from './repeatpanel.js';
import { ReplayPanel } from './replaypanel.js';
import { SheetPanel } from './sheetpanel.js';
import { shown } from '../texts.js';

// The tabs in the window's order, with their ids.
const TABS = {
  details: ['tabDetails', 'panelDetails'],
  repeat: ['tabRepeat', 'panelRepeat'],
  power: ['tabPower', 'panelPower'],
  convergence: ['tabConvergence', 'panelConvergence'],
  replay: ['tabReplay', 'panelReplay'],
  class: ['tabClass', 'panelClass'],
  sheet: ['tabSheet', 'panelSheet'],
  help: ['tabHelp', 'panelHelp'],
};
const ORDER = Object.keys(TABS);

export class LabViews {
  // `host` is the page's window, for the repeat: see RepeatPanel.
  constructor(document, core, host) {
    this.core = core;
    const byId = (id) => document.getElementById(id);
    this.dialog = byId('LabViews');
    this.title = byId('LabViews-title');
    this.tabs = {};
    this.panels = {};
    for (const [name, [tab, panel]] of Object.entries(TABS)) {
      this.tabs[name] = byId(tab);
      this.panels[name] = byId(panel);
      this.tabs[name].addEventListener('click', () => this.show(name));
    }
    const details = new DetailsPanel(document, core);
    this.repeat = new RepeatPanel(document, core, {
      ...host,
      openDetails: () => this.open('details'),
    });
    this.power = new PowerPanel(document, core, host);
    this.views = {
      details,
      repeat: this.repeat,
      power: this.power,
      convergence: new ConvergencePanel(document, core),
      replay: new ReplayPanel(document, core),
      class: new ClassCheckPanel(document, core, host),
      sheet: new SheetPanel(document, core, host),
      help: details,
    };
    // The tabs' titles, the same texts whatever the session holds.
    const detailsView = core.details();
    this.titles = {
      details: detailsView.title,
      repeat: this.repeat.captions.title,
      power: this.power.captions.title,
      convergence: core.convergence().title,
      replay: this.views.replay.captions.title,
      class: this.views.class.captions.title,
      sheet: this.views.sheet.captions.title,
      help: detailsView.help.title,
    };
    byId('LabViews-close').addEventListener('click', () => this.close());
    this.copyLink = byId('btnCopyLink');
    this.copyLinkCaption = host.copyLink.caption;
    this.copyLink.addEventListener('click', () => host.copyLink.copy());
    // The arrows move between the tabs, Home and End to the first and the last, as a tab bar's
    // keys do.
    this.dialog.querySelector('[role="tablist"]').addEventListener('keydown', (event) => {
      const index = ORDER.indexOf(this.current);
      const to = {
        ArrowLeft: (index + ORDER.length - 1) % ORDER.length,
        ArrowRight: (index + 1) % ORDER.length,
        Home: 0,
        End: ORDER.length - 1,
      }[event.key];
      if (to !== undefined) {
        event.preventDefault();
        this.show(ORDER[to]);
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
    this.show(name);
    this.tabs[name].focus();
    this.dialog.scrollIntoView({ block: 'nearest' });
  }

  close() {
    this.views.replay.pause();
    this.dialog.close();
    document.body.classList.remove('views-shown');
    this.returnFocusTo?.focus?.();
  }

  // A tab chosen: only the tab on show follows the session, so it is brought up to date here.
  show(name) {
    this.current = name;
    for (const [tabName, tab] of Object.entries(this.tabs)) {
      const selected = tabName === name;
      tab.setAttribute('aria-selected', String(selected));
      tab.tabIndex = selected ? 0 : -1;
      this.panels[tabName].hidden = !selected;
    }
    this.refresh();
    if (this.dialog.open) {
      bringIntoRow(this.tabs[name]);
    }
  }

  // After a run, a check or a change of language: the views show the session as it is now.
  follow() {
    if (this.dialog.open) {
      this.refresh();
    }
  }

  refresh() {
    for (const [name, tab] of Object.entries(this.tabs)) {
      tab.textContent = shown(this.titles[name]);
    }
    this.title.textContent = shown(this.titles[this.current]);
    this.copyLink.textContent = shown(this.copyLinkCaption);
    this.views[this.current].refresh();
  }

  // Several reports chosen or dropped together: the tab of the class's check, with them.
  async checkClass(files) {
    this.open('class');
    await this.views.class.checkFiles(files);
  }

  // Ctrl+P: the lab sheet printed, with the name and group typed in its tab.
  printSheet() {
    this.views.sheet.print();
  }

  // A run pressed while the experiment is being repeated ends the repeat.
  cancelRepeat() {
    this.repeat.cancel();
    this.power.cancel();
  }
}

// On a phone the tabs are one row scrolled sideways: a tab chosen beyond its ends, by the arrow
// keys or from a menu of the page, is brought into it.
function bringIntoRow(tab) {
  const row = tab.parentElement;
  const tabBox = tab.getBoundingClientRect();
  const rowBox = row.getBoundingClientRect();
  if (tabBox.left < rowBox.left) {
    row.scrollLeft -= rowBox.left - tabBox.left;
  } else if (tabBox.right > rowBox.right) {
    row.scrollLeft += tabBox.right - rowBox.right;
  }
}
