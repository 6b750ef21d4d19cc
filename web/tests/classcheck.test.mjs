// A class's saved reports checked at once in the page, as the window's table checks them:
// chosen or dropped together, or through the tab's own buttons; the verdicts agree with
// orvenna-report --verify, the table sorts, a report's row opens it, the table saves as CSV.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, describe, test } from 'node:test';
import { chromiumForGroup, openLab, save, settled } from './lab.mjs';
import { ORVENNA_REPORT, referenceReport } from './reference.mjs';

const folder = mkdtempSync(join(tmpdir(), 'orvenna-class-'));
after(() => rmSync(folder, { recursive: true, force: true }));

const LANGUAGES = [
  { lang: 'ru', locale: 'ru-RU', separator: ',' },
  { lang: 'en', locale: 'en-US', separator: '.' },
];

// The class: two reports as saved, one with an M of two digits, one with a count edited, and a
// file that is no report; the list gives boris another M and names gleb, who handed nothing in.
function makeClass(separator) {
  const report = (seed, m, n) => referenceReport({ seed, m, n, separator });
  const ann = report(1, 5, 100);
  const files = [
    { name: 'ann.ORV', bytes: ann },
    { name: 'boris.ORV', bytes: report(2, 9, 300) },
    { name: 'dan.ORV', bytes: report(3, 12, 50) },
    { name: 'vera.ORV', bytes: Buffer.from(ann.toString('latin1').replace('| 78       |', '| 77       |'), 'latin1') },
    { name: 'notes.ORV', bytes: Buffer.from('a note, no report\r\n') },
  ];
  assert.notDeepEqual(files[3].bytes, ann, 'the edit took');
  const list = { name: 'list.csv', bytes: Buffer.from('file,M,N\nann,5,100\nboris,8,300\ndan,12,50\nvera,5,100\ngleb,4,200\n') };
  const sub = join(folder, separator === ',' ? 'comma' : 'point');
  rmSync(sub, { recursive: true, force: true });
  execFileSync('mkdir', ['-p', sub]);
  for (const file of [...files, list]) {
    file.path = join(sub, file.name);
    writeFileSync(file.path, file.bytes);
  }
  return { files, list, folder: sub };
}

// What orvenna-report --verify says of each file: its kind, in the words the page's table uses
// too, and its line.
function verified({ files, list, folder: where }) {
  let output;
  try {
    output = execFileSync(ORVENNA_REPORT, ['--verify', '--format', 'json', '--expect', list.name,
      ...files.map((file) => file.name)], { cwd: where, stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (error) {
    // Its exit status says some file differs; the JSON is written all the same.
    output = error.stdout;
  }
  return JSON.parse(output.toString()).reports.map((row) => ({
    file: row.file,
    kind: row.kind,
    line: row.line === null ? '' : String(row.line),
  })).sort((a, b) => a.file.localeCompare(b.file));
}

async function tableShown(page) {
  return page.evaluate(() => {
    const table = document.getElementById('tblClass');
    return {
      headings: [...table.tHead.rows[0].cells].map((cell) => cell.textContent),
      rows: [...table.tBodies[0].rows].map((row) => ({
        kind: row.dataset.kind,
        cells: [...row.cells].map((cell) => cell.textContent),
      })),
      summary: document.getElementById('labClassSummary').textContent,
    };
  });
}

async function classShown(page, rowCount) {
  await page.waitForFunction((count) => document.querySelectorAll('#tblClass tbody tr').length === count, rowCount);
  await settled(page);
  return tableShown(page);
}

// A column's cells, by the heading's place.
const column = (table, index) => table.rows.map((row) => row.cells[index]);

async function dropFiles(page, files) {
  await page.evaluate((dropped) => {
    const transfer = new DataTransfer();
    for (const { name, bytes } of dropped) {
      transfer.items.add(new File([new Uint8Array(bytes)], name));
    }
    document.getElementById('MainForm').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, files.map(({ name, bytes }) => ({ name, bytes: [...bytes] })));
}

const WAYS = [
  { name: 'chosen together with Ctrl+O', give: (page, files) => page.setInputFiles('#fileOpenReport', files.map((file) => file.path)) },
  { name: 'dropped together', give: dropFiles },
  { name: 'chosen with the tab\'s button', give: async (page, files) => {
    await page.keyboard.press('Control+Shift+O');
    const chosen = page.waitForEvent('filechooser');
    await page.evaluate(() => null);
    await page.click('#btnClassReports');
    const chooser = await chosen;
    assert.equal(chooser.isMultiple(), true);
    await chooser.setFiles(files.map((file) => file.path));
  } },
];

// The class the window's and the program's tests check too (tests/lab/classcheck/fixtures): a
// report of every verdict, names in Cyrillic in another case and decomposed, and its list with
// seeds.
const CLASS_FOLDER = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'tests', 'lab', 'classcheck', 'fixtures', 'class');

// A teacher's link hands a student their variant: M and N set, nothing run, and the report
// offered under the student's name; the run is the one of the seed, as orvenna-report makes it.
describe('a link of the class\'s list', () => {
  const browser = chromiumForGroup({ locale: 'ru-RU' });

  test('sets M and N, and saves the run of the seed under the student\'s name', async () => {
    const { page, errors, downloads } = await openLab(browser.context, undefined, null,
      { lang: 'ru', params: { seed: '12', m: '30', n: '1000', name: 'Иванов Пётр' } });
    assert.equal(await page.inputValue('#tbMCount'), '30');
    assert.equal(await page.inputValue('#spedTestCount'), '1000');
    assert.equal(await page.evaluate(() => window.orvenna.form.core.expDone), false, 'nothing run');
    await page.click('#spbtnExpRun');
    await settled(page);
    const saved = await save(page);
    assert.equal(saved.name, 'Иванов Пётр.ORV');
    assert.ok(saved.bytes.equals(referenceReport({ seed: 12, m: 30, n: 1000, separator: ',' })));
    assert.equal(downloads.length, 1);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('the class made for the tests, checked in the page', () => {
  const browser = chromiumForGroup({ locale: 'ru-RU' });
  const files = readdirSync(CLASS_FOLDER).filter((name) => name !== 'class.csv')
    .map((name) => ({ name, path: join(CLASS_FOLDER, name) }));
  const list = { name: 'class.csv', path: join(CLASS_FOLDER, 'class.csv'), folder: CLASS_FOLDER };
  const expected = verified({ files, list, folder: CLASS_FOLDER });

  test('every report gets the kind and line orvenna-report gives it', async () => {
    const { page, errors } = await openLab(browser.context, 7, null, { lang: 'ru' });
    await page.setInputFiles('#fileOpenReport', files.map((file) => file.path));
    await classShown(page, files.length);
    await page.setInputFiles('#fileClassList', list.path);
    const table = await classShown(page, expected.length);
    const rows = table.rows.map((row) => ({ file: row.cells[0].normalize('NFC'), kind: row.kind, line: row.cells[2] }))
      .sort((a, b) => a.file.localeCompare(b.file));
    assert.deepEqual(rows, expected.map((row) => ({ ...row, file: row.file.normalize('NFC') }))
      .sort((a, b) => a.file.localeCompare(b.file)));
    assert.ok(rows.some((row) => row.kind === 'not from seed'), 'the seeds were searched');
    assert.deepEqual(errors, []);
    await page.close();
  });
});

for (const { lang, locale, separator } of LANGUAGES) {
  describe(`a class checked in the page, ${lang}`, () => {
    const browser = chromiumForGroup({ locale });
    const made = makeClass(separator);
    const { files, list } = made;
    const expected = verified(made);

    for (const way of WAYS) {
      test(`${way.name}: a row per file and per missing name, as orvenna-report says`, async () => {
        const { page, errors } = await openLab(browser.context, 7, null, { lang });
        await way.give(page, files);
        const withoutList = await classShown(page, files.length);
        assert.equal(await page.isVisible('#panelClass'), true);
        assert.equal(await page.getAttribute('#tabClass', 'aria-selected'), 'true');
        assert.equal(withoutList.headings.length, 11);
        // The last column: each file's fingerprint, as its lab sheet shows it.
        const fingerprints = Object.fromEntries(files.map(({ name, bytes }) =>
          [name, createHash('sha256').update(bytes).digest('hex').slice(0, 12)]));
        for (const row of withoutList.rows) {
          assert.equal(row.cells[10], fingerprints[row.cells[0]], row.cells[0]);
        }
        await page.setInputFiles('#fileClassList', list.path);
        const table = await classShown(page, expected.length);
        const rows = table.rows.map((row) => ({ file: row.cells[0], kind: row.kind, line: row.cells[2] }))
          .sort((a, b) => a.file.localeCompare(b.file));
        assert.deepEqual(rows, expected);
        assert.notEqual(table.summary, '');
        assert.deepEqual(errors, []);
        await page.close();
      });
    }

    test('a heading sorts its column, numbers as numbers, and again the other way', async () => {
      const { page, errors } = await openLab(browser.context, 8, null, { lang });
      await page.setInputFiles('#fileOpenReport', files.map((file) => file.path));
      await classShown(page, files.length);
      const numbers = (texts) => texts.filter((text) => text !== '').map(Number);
      const ascending = (values) => values.every((value, index) => index === 0 || values[index - 1] <= value);
      const SORTS = [
        { name: 'M by the mouse', column: 3, press: () => page.click('#tblClass th:nth-child(4) button') },
        { name: 'line by the keyboard', column: 2, press: async () => {
          await page.focus('#tblClass th:nth-child(3) button');
          await page.keyboard.press('Enter');
        } },
      ];
      for (const sort of SORTS) {
        await sort.press();
        const up = column(await tableShown(page), sort.column);
        assert.ok(ascending(numbers(up)), `${sort.name}: ${up}`);
        assert.deepEqual(up.slice(numbers(up).length), up.filter((text) => text === ''), `${sort.name}: empty cells last`);
        assert.equal(await page.getAttribute(`#tblClass th:nth-child(${sort.column + 1})`, 'aria-sort'), 'ascending');
        await page.keyboard.press('Enter');
        const down = column(await tableShown(page), sort.column);
        assert.ok(ascending(numbers(down).reverse()), `${sort.name} again: ${down}`);
        assert.equal(await page.getAttribute(`#tblClass th:nth-child(${sort.column + 1})`, 'aria-sort'), 'descending');
      }
      await page.click('#tblClass th:nth-child(1) button');
      const names = column(await tableShown(page), 0);
      assert.deepEqual(names, [...names].sort((a, b) => a.localeCompare(b)));
      assert.deepEqual(errors, []);
      await page.close();
    });

    test('a report\'s row opens it as Ctrl+O would, by Enter or a double click', async () => {
      const { page, errors } = await openLab(browser.context, 9, null, { lang });
      await page.setInputFiles('#fileOpenReport', files.map((file) => file.path));
      await classShown(page, files.length);
      const row = (name) => page.locator('#tblClass tbody tr', { has: page.locator(`td:text-is("${name}")`) });
      const OPENED = [
        { name: 'boris.ORV', m: '9', n: '300', activate: async (line) => {
          await line.focus();
          await line.press('Enter');
        } },
        { name: 'dan.ORV', m: '12', n: '50', activate: (line) => line.dblclick() },
      ];
      for (const opened of OPENED) {
        await opened.activate(row(opened.name));
        await page.waitForFunction((m) => document.getElementById('edMCount').value === m, opened.m);
        await settled(page);
        assert.equal(await page.inputValue('#spedTestCount'), opened.n, opened.name);
        assert.equal(await page.isVisible('#messageBox'), false, `${opened.name} is consistent`);
      }
      // The edited report opens with the message its opening gives.
      await row('vera.ORV').dblclick();
      await page.locator('#messageBox').waitFor({ state: 'visible' });
      assert.equal(await page.inputValue('#edMCount'), '5');
      assert.deepEqual(errors, []);
      await page.close();
    });

    test('the table exported as CSV', async () => {
      const { page, errors, downloads } = await openLab(browser.context, 10, null, { lang });
      assert.equal(await page.isDisabled('#btnClassExport'), true);
      await page.setInputFiles('#fileOpenReport', files.map((file) => file.path));
      await page.setInputFiles('#fileClassList', list.path);
      const table = await classShown(page, expected.length);
      const csv = await save(page, () => page.click('#btnClassExport'));
      assert.equal(csv.name, 'Orvenna.csv');
      assert.deepEqual([...csv.bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], 'a byte-order mark');
      const lines = csv.bytes.subarray(3).toString('utf8').split('\r\n');
      assert.equal(lines.at(-1), '', 'each line ends with CR LF');
      assert.equal(lines.length - 1, table.rows.length + 1);
      // Fields parted as a spreadsheet of the page's locale expects: by semicolons where numbers
      // have a decimal comma.
      const separator = await page.evaluate(() => (window.orvenna.form.separator === ',' ? ';' : ','));
      assert.equal(lines[0], table.headings.join(separator));
      lines.slice(1, -1).forEach((line, index) => assert.ok(line.startsWith(`${table.rows[index].cells[0]}${separator}`), line));
      assert.equal(downloads.length, 1);
      assert.deepEqual(errors, []);
      await page.close();
    });

    test('a malformed list is refused with its message, and the table stays', async () => {
      const { page, errors } = await openLab(browser.context, 11, null, { lang });
      await page.setInputFiles('#fileOpenReport', files.map((file) => file.path));
      const before = await classShown(page, files.length);
      const bad = join(folder, `bad-${lang}.csv`);
      writeFileSync(bad, 'file;M\n,,,\n');
      await page.setInputFiles('#fileClassList', bad);
      const box = page.locator('#messageBox');
      await box.waitFor({ state: 'visible' });
      assert.ok((await page.textContent('#messageBox p')).includes(`bad-${lang}.csv`));
      await box.locator('button').click();
      assert.deepEqual(await tableShown(page), before);
      assert.deepEqual(errors, []);
      await page.close();
    });

    test('a single dropped report still opens by itself', async () => {
      const { page, errors } = await openLab(browser.context, 12, null, { lang });
      await dropFiles(page, [files[1]]);
      await page.waitForFunction(() => document.getElementById('edMCount').value === '9');
      await settled(page);
      assert.equal(await page.isVisible('#LabViews'), false);
      assert.deepEqual(errors, []);
      await page.close();
    });
  });
}

// A phone has no Ctrl+O, no file to drop and no double click: the narrow layout's own button
// opens a report, and a tap opens a row of the class. The window's layout shows no such button.
describe('the class on a phone', () => {
  const browser = chromiumForGroup({ locale: 'ru-RU', viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
  const { files } = makeClass(',');

  test('"Открыть отчёт" chooses a report; a tap on a row opens it', async () => {
    const { page, errors } = await openLab(browser.context, 9);
    const chosen = page.waitForEvent('filechooser');
    await page.tap('#btnOpenReport');
    await (await chosen).setFiles(files[1].path);
    await page.waitForFunction(() => document.getElementById('edMCount').value === '9');
    await page.setInputFiles('#fileOpenReport', files.map((file) => file.path));
    await classShown(page, files.length);
    const line = page.locator('#tblClass tbody tr', { has: page.locator('td:text-is("dan.ORV")') });
    await line.tap();
    await page.waitForFunction(() => document.getElementById('edMCount').value === '12');
    await settled(page);
    assert.equal(await page.inputValue('#spedTestCount'), '50');
    // An edited report opens with its message, as from the window's table.
    const vera = page.locator('#tblClass tbody tr', { has: page.locator('td:text-is("vera.ORV")') });
    await vera.tap();
    await page.locator('#messageBox').waitFor({ state: 'visible' });
    assert.equal(await page.inputValue('#edMCount'), '5');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the window\'s layout has no such button', async () => {
    const { page } = await openLab(browser.context, 9);
    await page.setViewportSize({ width: 1280, height: 800 });
    await page.waitForFunction(() => getComputedStyle(document.documentElement).getPropertyValue('--layout').trim() === 'window');
    assert.equal(await page.isVisible('#btnOpenReport'), false);
    await page.close();
  });
});
