// What a user does with the page, each action chosen at random with the weight it has in a
// random use: clicks and taps on every control, keys, typed texts, screens, the second window,
// files opened and dropped. An action notes what it did in the run's log and tells what must
// hold after it beyond the rules for every action.

import { experimentShown, pageState } from './randomchecks.mjs';
import { FILE_KINDS } from './reportfiles.mjs';
import { SCREENS } from './screens.mjs';

// Texts typed into N, a and the repeat's K: whole numbers, other numbers and no numbers.
export const TYPED = [
  '007', '1e3', '-0', 'abc', '0,9', '0.9', '99999999999999999999', '1e400', '', '0', '1', '5', '100',
  '250', '2500', '100000', '100001', '-5', '1.5', '0,1', '0.1', '0,05', '0.05', '5E-2', ' 0,2 ',
  '+7', '1e', '--1', '0x10', '1,5e1', '10000',
];
const SMALL_TESTS = ['1', '5', '20', '100', '1000'];
const REPEAT_COUNTS = ['1', '2', '3', '20', '100', '1000', '10000', '0', '10001', 'abc', '', '2,5', '-3', '1e3', '007'];
const KEYS = [
  'F5', 'F6', 'F7', 'F1', 'Control+S', 'Control+O', 'Control+Shift+O', 'Tab', 'Shift+Tab', 'Enter',
  'Space', 'Escape', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown', 'Home', 'End',
];
const SLIDER_KEYS = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End'];
const VIEW_TABS = ['tabDetails', 'tabRepeat', 'tabConvergence', 'tabReplay', 'tabClass', 'tabHelp'];
// Places that are no control: texts, grids, the chart, the gauge, a group's caption.
const ELSEWHERE = [
  '#memTaskText', '#strgExpRes', '#strgDistrRes', '#strgStatVals', '#chartGraphs', '#cGaugeP0',
  '#Label7', '#Label3', '#gbParametrs-caption', '#imProgLogo', '#edMaxFreqDif', '#edFreeR',
];
// A repeat waited for or left running is kept this small: K runs of N draws.
const WAITED_DRAWS = 3e6;

// A click or a tap, as likely as each other; `options` as Playwright's. It goes where the
// control is without waiting for it to be ready, as a user's click does: a disabled control
// takes it and does nothing.
export async function hit(lab, selector, options = {}) {
  const how = lab.random.chance(0.5) ? 'tap' : 'click';
  lab.note(`${how} ${selector}`);
  await lab.page[how](selector, { force: true, ...options });
}

async function press(lab, key) {
  lab.note(`key ${key}`);
  await lab.page.keyboard.press(key);
}

// A text typed over what a field holds, as a user selects it all and types.
async function typeInto(lab, selector, text) {
  await hit(lab, selector);
  lab.note(`type "${text}"`);
  await lab.page.keyboard.press('Control+A');
  if (text === '') {
    await lab.page.keyboard.press('Delete');
  } else {
    await lab.page.keyboard.type(text);
  }
}

// One way or another of leaving a field, or none.
async function maybeLeave(lab) {
  const way = lab.random.pick(['stay', 'Tab', 'Shift+Tab', 'elsewhere']);
  if (way === 'elsewhere') {
    await hit(lab, lab.random.pick(['#memTaskText', '#chartGraphs', '#strgExpRes']));
  } else if (way !== 'stay') {
    await press(lab, way);
  }
}

// The tab of the second window on show.
function shownTab(state) {
  return `#tab${state.views[0].toUpperCase()}${state.views.slice(1)}`;
}

async function openViews(lab, tab) {
  if (lab.state.views === null) {
    await press(lab, 'F7');
  }
  await hit(lab, `#${tab}`);
}

// The files chosen in a file chooser or dropped: one of a kind, or several at once.
function chooseFiles(lab, several) {
  const count = several ? lab.random.between(2, 5) : 1;
  return Array.from({ length: count }, () => lab.files.make(lab.random.pick(FILE_KINDS)));
}

// What must hold after files are given to the page: a refused file, or several checked as a
// class, leave the experiment as it was, unless a repeat under way may end meanwhile.
function filesOutcome(lab, files, before, asClass) {
  lab.note(`files ${files.map((file) => file.name).join(', ')}`);
  const refused = files.length === 1 && files[0].refused === true;
  if ((asClass || refused) && !lab.state.repeating) {
    return { keeps: before, what: asClass ? 'a class check' : `the refused ${files[0].name}` };
  }
  return {};
}

// The next file chooser the page opens, answered with `files` (none: cancelled).
// Gives whether a chooser came to answer.
async function answerChooser(lab, files) {
  const chooser = await lab.nextChooser();
  if (chooser === null) {
    lab.note('no chooser: a message box came first');
    return false;
  }
  await chooser.setFiles(files.map((file) => file.path));
  return true;
}

async function dropFiles(lab, files) {
  const target = lab.random.pick(['MainForm', 'gbExperiments', 'chartGraphs', 'LabViews']);
  lab.note(`drop on #${target}`);
  await lab.page.evaluate(({ dropped, on }) => {
    const transfer = new DataTransfer();
    for (const { name, data } of dropped) {
      transfer.items.add(new File([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))], name));
    }
    const place = document.getElementById(on);
    place.dispatchEvent(new DragEvent('dragover', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    place.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, { dropped: files.map(({ name, bytes }) => ({ name, data: bytes.toString('base64') })), on: target });
}

// A class's list of assignments for the class tab: as the teacher writes it, or anything.
function listFile(lab) {
  const { random } = lab;
  const rows = Array.from({ length: random.between(0, 4) }, () =>
    `${random.pick(['report', 'saved', 'edited', 'gleb'])}-${random.between(1, 40)},${random.between(0, 99)},${random.pick(['', random.between(0, 100000)])}`);
  const bytes = random.chance(0.8) ? Buffer.from(['file,M,N', ...rows].join('\n')) : random.bytes(random.between(0, 200));
  return lab.files.write('list', 'csv', bytes);
}

// The readings of N as a repeat would take them: K runs of that many draws.
function repeatDraws(state, countText) {
  const runs = /^\s*\d+\s*$/.test(countText) ? Number(countText) : 0;
  const n = state.nBad || !/^\d+$/.test(state.n) ? 0 : Math.min(100000, Number(state.n));
  return runs * Math.max(n, 1);
}

export const ACTIONS = [
  {
    name: 'run', weight: 8,
    async run(lab) {
      await (lab.random.chance(0.6) ? hit(lab, '#spbtnExpRun') : press(lab, 'F5'));
    },
  },
  {
    name: 'check', weight: 4,
    async run(lab) {
      await (lab.random.chance(0.6) ? hit(lab, '#spbtnChkDistr') : press(lab, 'F6'));
    },
  },
  {
    name: 'save', weight: 4,
    async run(lab) {
      await (lab.random.chance(0.6) ? hit(lab, '#spbtnSavDat') : press(lab, 'Control+S'));
    },
  },
  {
    name: 'chart mode', weight: 3,
    async run(lab) {
      const radio = lab.random.pick(['#rbtnPolyDistr', '#rbtnFuncDistr']);
      await hit(lab, lab.random.chance(0.5) ? radio : `${radio} + span`);
    },
  },
  {
    name: 'auto-check', weight: 2,
    async run(lab) {
      await hit(lab, lab.random.pick(['#chbAutoCheckD', '#chbAutoCheckD + span']));
    },
  },
  {
    name: 'M by keys', weight: 4,
    async run(lab) {
      lab.note('focus #tbMCount');
      await lab.page.focus('#tbMCount');
      for (let i = lab.random.between(1, 4); i > 0; --i) {
        await press(lab, lab.random.pick(SLIDER_KEYS));
      }
    },
  },
  {
    name: 'M by a tap on the bar', weight: 1,
    async run(lab) {
      const x = lab.random.next();
      lab.note(`at ${x.toFixed(3)} of its width`);
      const box = await lab.page.locator('#tbMCount').boundingBox();
      await hit(lab, '#tbMCount', { position: { x: box.width * x, y: box.height / 2 } });
    },
  },
  {
    name: 'N typed', weight: 5,
    async run(lab) {
      const text = lab.random.chance(0.4) ? lab.random.pick(SMALL_TESTS) : lab.random.pick(TYPED);
      await typeInto(lab, '#spedTestCount', text);
      await maybeLeave(lab);
    },
  },
  {
    name: 'N by keys', weight: 1,
    async run(lab) {
      await hit(lab, '#spedTestCount');
      for (let i = lab.random.between(1, 3); i > 0; --i) {
        await press(lab, lab.random.pick(['ArrowUp', 'ArrowDown']));
      }
      await maybeLeave(lab);
    },
  },
  {
    name: 'a typed', weight: 4,
    async run(lab) {
      await typeInto(lab, '#edRejectProb', lab.random.pick(TYPED));
      await maybeLeave(lab);
    },
  },
  {
    name: 'key', weight: 8,
    async run(lab) {
      const key = lab.random.pick(KEYS);
      await press(lab, key);
    },
  },
  {
    name: 'typed where the focus is', weight: 2,
    async run(lab) {
      const text = lab.random.pick(TYPED);
      lab.note(`type "${text}" into ${lab.state.focused}`);
      await lab.page.keyboard.type(text);
    },
  },
  {
    name: 'click elsewhere', weight: 2,
    async run(lab) {
      await hit(lab, lab.random.pick(ELSEWHERE));
    },
  },
  {
    name: 'screen', weight: 1.5,
    async run(lab) {
      const name = lab.random.pick(Object.keys(SCREENS));
      lab.note(name);
      await lab.useScreen(SCREENS[name]);
    },
  },
  {
    name: 'language', weight: 1,
    async run(lab) {
      const lang = lab.random.pick(['ru', 'en']);
      await hit(lab, `#langSwitch button[lang="${lang}"]`);
      const shown = await lab.page.evaluate(() => document.documentElement.lang);
      return { problems: shown === lang ? [] : [`the page is in ${shown} after ${lang} was chosen`] };
    },
  },
  {
    name: 'second window', weight: 2,
    async run(lab) {
      const way = lab.random.pick(['F7', 'F1', 'Control+Shift+O', 'button']);
      await (way === 'button' ? hit(lab, '#btnLabViews') : press(lab, way));
    },
  },
  {
    name: 'second window\'s tab', weight: 2, can: (state) => state.views !== null,
    async run(lab) {
      if (lab.random.chance(0.7)) {
        await hit(lab, `#${lab.random.pick(VIEW_TABS)}`);
      } else {
        await hit(lab, shownTab(lab.state));
        await press(lab, lab.random.pick(['ArrowLeft', 'ArrowRight', 'Home', 'End']));
      }
    },
  },
  {
    name: 'second window closed', weight: 1, can: (state) => state.views !== null,
    async run(lab) {
      if (lab.random.chance(0.5)) {
        await hit(lab, '#LabViews-close');
      } else {
        await hit(lab, shownTab(lab.state));
        await press(lab, 'Escape');
      }
    },
  },
  {
    name: 'repeat', weight: 2,
    async run(lab) {
      const { random, page } = lab;
      if (lab.state.views !== 'repeat') {
        await openViews(lab, 'tabRepeat');
      }
      const count = random.pick(REPEAT_COUNTS);
      await typeInto(lab, '#edRepeatCount', count);
      const state = await page.evaluate(pageState);
      const before = await experimentShown(page);
      const runsBefore = state.runs;
      await (random.chance(0.5) ? hit(lab, '#btnRepeatStart', { force: true }) : press(lab, 'Enter'));
      if (await page.evaluate(() => window.orvenna.form.messages.isOpen || !window.orvenna.form.views.repeat.isRunning)) {
        return {};
      }
      const small = repeatDraws(state, count) <= WAITED_DRAWS;
      const end = random.pick(small ? ['cancel', 'wait', 'leave', 'run', 'open'] : ['cancel', 'run']);
      lab.note(end);
      if (end === 'cancel') {
        await hit(lab, '#btnRepeatCancel', { force: true });
        return { keeps: before, keptRuns: runsBefore, what: 'a cancelled repeat' };
      }
      if (end === 'wait') {
        await page.waitForFunction(() => !window.orvenna.form.views.repeat.isRunning, null, { timeout: 120000 });
      } else if (end === 'run') {
        await press(lab, 'F5');
      } else if (end === 'open') {
        const files = chooseFiles(lab, false);
        lab.note(`files ${files[0].name}`);
        await page.setInputFiles('#fileOpenReport', files[0].path);
      }
      return {};
    },
  },
  {
    name: 'replay', weight: 2, can: (state) => state.views === 'replay',
    async run(lab) {
      const control = lab.random.pick(['#btnReplayStep', '#btnReplayStep', '#btnReplayPlay', '#btnReplayRestart', '#cbReplaySpeed']);
      if (control === '#cbReplaySpeed') {
        const speeds = await lab.page.locator('#cbReplaySpeed option').count();
        const speed = String(lab.random.below(speeds));
        lab.note(`speed ${speed}`);
        await lab.page.selectOption(control, speed, { force: true });
      } else {
        await hit(lab, control, { force: true });
      }
    },
  },
  {
    name: 'report opened', weight: 3,
    async run(lab) {
      const { random, page } = lab;
      const several = random.chance(0.25);
      const files = chooseFiles(lab, several);
      const before = await experimentShown(page);
      const way = random.pick(['Control+O', 'chooser', 'drop']);
      if (way === 'Control+O') {
        await press(lab, 'Control+O');
        if (!await answerChooser(lab, files)) {
          return {};
        }
      } else if (way === 'chooser') {
        lab.note('chosen');
        await page.setInputFiles('#fileOpenReport', files.map((file) => file.path));
      } else {
        await dropFiles(lab, files);
      }
      return filesOutcome(lab, files, before, several);
    },
  },
  {
    name: 'class tab', weight: 2, can: (state) => state.views === 'class',
    async run(lab) {
      const { random, page } = lab;
      const before = await experimentShown(page);
      const what = random.pick(['reports', 'list', 'sort', 'open']);
      if (what === 'reports') {
        const files = chooseFiles(lab, true).slice(0, random.between(1, 4));
        await hit(lab, '#btnClassReports');
        if (!await answerChooser(lab, files)) {
          return {};
        }
        await page.waitForFunction((count) => document.querySelectorAll('#tblClass tbody tr').length >= count, files.length);
        return filesOutcome(lab, files, before, true);
      }
      if (what === 'list') {
        const list = listFile(lab);
        lab.note(`list ${list.name}`);
        await hit(lab, '#btnClassList');
        if (!await answerChooser(lab, [list])) {
          return {};
        }
        return lab.state.repeating ? {} : { keeps: before, what: 'a class list' };
      }
      const headings = await page.locator('#tblClass thead button').count();
      if (what === 'sort' && headings > 0) {
        await hit(lab, `#tblClass thead th:nth-child(${random.between(1, headings)}) button`);
      } else if (what === 'open' && lab.state.classRows > 0) {
        const row = `#tblClass tbody tr[tabindex]:nth-of-type(${random.between(1, lab.state.classRows)})`;
        if (random.chance(0.5)) {
          lab.note(`double click ${row}`);
          await page.dblclick(row);
        } else {
          lab.note(`focus ${row}`);
          await page.focus(row);
          await press(lab, 'Enter');
        }
      }
      return {};
    },
  },
];

// The one action while a message box is up: a click or tap somewhere inside it (or none), then
// the box closed by Enter, Space, Escape or its button; it must close.
export const CLOSE_BOX = {
  name: 'message box',
  async run(lab) {
    const { random, page } = lab;
    const first = random.pick(['nothing', 'text', 'beside the button', 'corner', 'Tab', 'Tab twice']);
    if (first === 'text') {
      await hit(lab, '#messageBox p');
    } else if (first === 'beside the button') {
      await hit(lab, '#messageBox form', { position: { x: 2, y: 2 } });
    } else if (first === 'corner') {
      await hit(lab, '#messageBox', { position: { x: 3, y: 3 } });
    } else if (first.startsWith('Tab')) {
      await press(lab, 'Tab');
      if (first === 'Tab twice') {
        await press(lab, 'Tab');
      }
    }
    const close = random.pick(['Enter', 'Space', 'Escape', 'OK']);
    const closed = await page.evaluate(() => window.orvennaCounts.boxesClosed);
    await (close === 'OK' ? hit(lab, '#messageBox-ok') : press(lab, close));
    try {
      // Another box may follow at once: the handler goes on to its next message.
      await page.waitForFunction((count) => window.orvennaCounts.boxesClosed > count, closed, { timeout: 3000 });
    } catch {
      // Closed as a user would give up, so that the run can go on to report the fault.
      await page.click('#messageBox-ok');
      return { problems: [`the message box stayed open after ${first} and ${close}`] };
    }
    return {};
  },
};

// Whatever file chooser an action opened by the way (Ctrl+O, Enter on a chooser's button):
// answered with files or cancelled.
export async function answerStrayChooser(lab, chooser) {
  const accept = await chooser.element().evaluate((input) => input.accept);
  const before = await experimentShown(lab.page);
  if (lab.random.chance(0.3)) {
    lab.note('chooser cancelled');
    await chooser.setFiles([]);
    return {};
  }
  if (accept.includes('csv')) {
    const list = listFile(lab);
    lab.note(`list ${list.name}`);
    await chooser.setFiles(list.path);
    return lab.state.repeating ? {} : { keeps: before, what: 'a class list' };
  }
  const several = chooser.isMultiple() && lab.random.chance(0.25);
  const files = chooseFiles(lab, several);
  await chooser.setFiles(files.map((file) => file.path));
  const asClass = several || await chooser.element().evaluate((input) => input.id === 'fileClassReports');
  return filesOutcome(lab, files, before, asClass);
}
