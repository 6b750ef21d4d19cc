// The page used at random, as the window's random-use test uses the window: thousands of
// actions chosen by a seeded generator, on pages of either locale and language, on a phone's
// screen and a desktop's, and after each the rules every state of the page must keep. A fault
// ends its page with the seed, the action's number and the last actions, and the run goes on in
// a new page, to find what else there is.
//
// ORVENNA_RANDOM_SEED and ORVENNA_RANDOM_ACTIONS choose another seed and number of actions.

import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { chromiumForGroup, openLab, shownTexts } from './lab.mjs';
import { ACTIONS, answerStrayChooser, CLOSE_BOX } from './randomactions.mjs';
import {
  countDownloads, countRuns, experimentShown, fieldProblems, keptProblems, lastRun, pageState, phoneProblems,
  runProblems, savedReportProblems, settledOrBoxed,
} from './randomchecks.mjs';
import { ReportFiles } from './reportfiles.mjs';
import { SCREENS } from './screens.mjs';
import { SeededRandom } from './seededrandom.mjs';

const SEED = Number(process.env.ORVENNA_RANDOM_SEED ?? 20040301);
const ACTION_COUNT = Number(process.env.ORVENNA_RANDOM_ACTIONS ?? 2000);
// A page is used for this many actions, then a new one begins from its opening.
const PAGE_ACTIONS = [100, 600];
const LOG_SHOWN = 50;
// After this many faults the run stops: they are likely one fault seen again.
const MOST_FAULTS = 5;
const LOCALES = ['ru-RU', 'en-US'];

const folder = mkdtempSync(join(tmpdir(), 'orvenna-random-'));
after(() => rmSync(folder, { recursive: true, force: true }));

// One page used at random: its controls driven, its state read after every action, and what a
// reader of a fault needs to know kept in the log.
class RandomLab {
  constructor(random, files) {
    this.random = random;
    this.files = files;
    this.log = [];
    this.notes = [];
  }

  async open(context, locale) {
    const { random } = this;
    this.opening = { seed: random.below(2 ** 32), lang: random.pick(['ru', 'en']), locale };
    const { page, errors, downloads } = await openLab(context, this.opening.seed, countDownloads, { lang: this.opening.lang });
    Object.assign(this, { page, errors, downloads, savesRead: 0, choosers: [] });
    page.setDefaultTimeout(20000);
    page.on('filechooser', (chooser) => this.choosers.push(chooser));
    await countRuns(page);
    this.limits = await page.evaluate(() => {
      const { mCount, testCount } = window.orvenna.form.limits;
      return { m: mCount, n: testCount };
    });
    this.cdp = await context.newCDPSession(page);
    await this.useScreen(SCREENS[random.pick(Object.keys(SCREENS))]);
    this.state = await page.evaluate(pageState);
  }

  async close() {
    await this.page?.close();
    this.page = null;
  }

  note(text) {
    this.notes.push(text);
  }

  // A screen as a device has it: its size, its pixels and, for a phone or tablet, a mobile
  // viewport; every screen takes taps.
  async useScreen(screen) {
    this.screen = screen;
    await this.cdp.send('Emulation.setDeviceMetricsOverride', {
      width: screen.width, height: screen.height, deviceScaleFactor: screen.deviceScaleFactor, mobile: screen.mobile,
    });
    await this.cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await this.page.waitForFunction(({ width, height }) =>
      window.matchMedia(`(width: ${width}px) and (height: ${height}px)`).matches, screen);
  }

  // The file chooser the last action opened; null when a message box came up first (a repeat
  // left running may end with one), as a box keeps the page from opening a chooser.
  async nextChooser() {
    const until = Date.now() + 20000;
    while (this.choosers.length === 0) {
      if (await this.page.evaluate(() => window.orvenna.form.messages.isOpen)) {
        return null;
      }
      if (Date.now() > until) {
        throw new Error('no file chooser opened');
      }
      await new Promise((resolve) => {
        setTimeout(resolve, 50);
      });
    }
    return this.choosers.shift();
  }

  async settle() {
    await this.page.evaluate(settledOrBoxed);
  }

  // One action at random, then every rule; gives the faults found.
  async step(number) {
    const { page } = this;
    const action = this.state.box ? CLOSE_BOX : this.random.weighted(ACTIONS.filter((a) => !a.can || a.can(this.state)));
    this.notes = [];
    this.log.push({ number, name: action.name, notes: this.notes });
    const before = this.state;
    const outcomes = [(await action.run(this)) ?? {}];
    await this.settle();
    while (this.choosers.length > 0) {
      outcomes.push(await answerStrayChooser(this, this.choosers.shift()));
      await this.settle();
    }
    const state = await page.evaluate(pageState);
    this.state = state;
    const problems = outcomes.flatMap((outcome) => outcome.problems ?? []);
    problems.push(...this.errors.splice(0));
    problems.push(...fieldProblems(state, this.limits));
    if (this.screen.mobile) {
      problems.push(...phoneProblems(state, this.screen));
    }
    const ran = state.runs !== before.runs;
    const shown = ran || state.downloads !== before.downloads ? await shownTexts(page) : null;
    // A repeat under way may show its last run at any moment: a run that came of it in the
    // middle of an action may be followed by the action's own typing, and one that came while
    // the texts were read leaves them of no outcome of the action (a report saved just before
    // it is of the run before).
    const overtaken = shown !== null && await page.evaluate(() => window.orvennaCounts.runs) !== state.runs;
    if (ran && !before.repeating && !overtaken) {
      problems.push(...runProblems(state, await lastRun(page), shown));
    }
    problems.push(...await this.savedProblems(state, ran || overtaken ? null : shown));
    for (const { keeps, keptRuns = before.runs, what } of outcomes) {
      if (keeps && state.runs === keptRuns) {
        problems.push(...keptProblems(keeps, await experimentShown(page), what));
      }
    }
    return problems;
  }

  // Every report saved by the last action, read from the browser's downloads.
  async savedProblems(state, shown) {
    const problems = [];
    while (this.downloads.length < state.downloads) {
      await this.page.waitForEvent('download');
    }
    for (const download of this.downloads.slice(this.savesRead)) {
      this.savesRead += 1;
      const name = download.suggestedFilename();
      const bytes = readFileSync(await download.path());
      await download.delete();
      if (name.endsWith('.ORV')) {
        this.note(`saved ${bytes.length} bytes`);
        problems.push(...savedReportProblems(bytes, shown, folder, `saved-${this.savesRead}.ORV`));
        this.files.remember(bytes);
      }
    }
    return problems;
  }

  // What a fault's reader needs: the run's seed, the action's number, the page, the faults and
  // the actions that led to them.
  describe(number, problems) {
    const { seed, lang, locale } = this.opening;
    return [
      `random use from seed ${SEED}, action ${number} (page of seed ${seed}, ${locale}, ${lang}, screen ${this.screen.width} x ${this.screen.height}${this.screen.mobile ? ' mobile' : ''}):`,
      ...problems.map((problem) => `  - ${problem}`),
      `the last actions:`,
      ...this.log.slice(-LOG_SHOWN).map(({ number: n, name, notes }) => `  ${n} ${name}: ${notes.join('; ')}`),
      `again: ORVENNA_RANDOM_SEED=${SEED} ORVENNA_RANDOM_ACTIONS=${number} node --test web/tests/randomuse.test.mjs`,
    ].join('\n');
  }
}

// With ORVENNA_RANDOM_PROGRESS set, a long run by hand says how far it is and each fault as
// it is found.
function progress(text) {
  if (process.env.ORVENNA_RANDOM_PROGRESS) {
    console.log(text);
  }
}

describe('the page used at random', () => {
  // The clicks go where a control is at once, as a quick user's do: a page still scrolling
  // by a key would move the control away under them.
  const browsers = Object.fromEntries(LOCALES.map((locale) =>
    [locale, chromiumForGroup({ locale, hasTouch: true, args: ['--disable-smooth-scrolling'] })]));

  test(`${ACTION_COUNT} actions from seed ${SEED}`, async () => {
    const random = new SeededRandom(SEED);
    const files = new ReportFiles(folder, random);
    const faults = [];
    let number = 0;
    while (number < ACTION_COUNT && faults.length < MOST_FAULTS) {
      const lab = new RandomLab(random, files);
      const locale = random.pick(LOCALES);
      await lab.open(browsers[locale].context, locale);
      const end = Math.min(ACTION_COUNT, number + random.between(...PAGE_ACTIONS));
      try {
        while (number < end) {
          number += 1;
          const problems = await lab.step(number);
          if (problems.length > 0) {
            faults.push(lab.describe(number, problems));
            progress(faults.at(-1));
            break;
          }
        }
      } catch (error) {
        // Playwright's first lines say what it waited for and what stood in the way.
        faults.push(lab.describe(number, [`the action failed: ${error.message.split('\n').slice(0, 8).join('\n    ')}`]));
        progress(faults.at(-1));
      } finally {
        await lab.close();
      }
      progress(`${number} actions, ${faults.length} faults`);
    }
    assert.equal(faults.length, 0, `${faults.length} faults found:\n\n${faults.join('\n\n')}`);
  });
});
