// The lab sheet the page prints: the browser's own print to PDF, read back with pdftotext, holds
// the words and numbers of orvenna-report's sheet for the same run and the fingerprint of the
// report the page saves.

import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { chromiumForGroup, clickAndSettle, openLab, save, typeInto } from './lab.mjs';
import { ORVENNA_REPORT } from './reference.mjs';

const folder = mkdtempSync(join(tmpdir(), 'orvenna-sheet-'));
after(() => rmSync(folder, { recursive: true, force: true }));

const NAME = 'Иванова Анна-Мария';
const GROUP = 'ПМ-21';

// A PDF's words, in the order a reader's tool takes them from the page.
function pdfWords(path) {
  return execFileSync('pdftotext', ['-raw', path, '-']).toString().split(/\s+/).filter(Boolean);
}

function pdfInfo(path) {
  return execFileSync('pdfinfo', [path]).toString();
}

// The day as the page's sheet states it: the page reads the clock, the program is told.
function today() {
  const now = new Date();
  const two = (value) => String(value).padStart(2, '0');
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

// The window.print of the page, counted instead of opening the browser's dialog.
function countPrints() {
  window.printsAsked = 0;
  window.print = () => {
    window.printsAsked += 1;
  };
}

const CASES = [
  { locale: 'ru-RU', lang: 'ru', separator: ',', paper: 'A4', title: 'Лабораторная работа по теории вероятностей' },
  { locale: 'en-US', lang: 'en', separator: '.', paper: 'letter', title: 'Lab Work in Probability Theory' },
];

for (const { locale, lang, separator, paper, title } of CASES) {
  describe(`the lab sheet in ${locale}`, () => {
    const browser = chromiumForGroup({ locale });

    test('prints the words of orvenna-report\'s sheet and the saved report\'s fingerprint', async () => {
      const { page, errors } = await openLab(browser.context, 33, countPrints,
        { lang, params: { m: '7', n: '100', name: NAME } });
      await clickAndSettle(page, 'spbtnExpRun');
      const report = await save(page);
      await page.click('#btnLabViews');
      await page.click('#tabSheet');
      assert.equal(await page.inputValue('#edStudentName'), NAME, 'the name of the teacher\'s link');
      await typeInto(page, 'edStudentGroup', GROUP);
      await page.click('#btnSheetPrint');
      assert.equal(await page.evaluate(() => window.printsAsked), 1);
      // While it prints, the page is titled as the sheet, which titles the PDF; then as before.
      const pageTitle = await page.title();
      await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
      const printed = join(folder, `page-${lang}.pdf`);
      writeFileSync(printed, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
      await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
      assert.equal(await page.title(), pageTitle);

      const reference = join(folder, `program-${lang}.pdf`);
      execFileSync(ORVENNA_REPORT, ['--mcount', '7', '--tests', '100', '--seed', '33',
        '--separator', separator, '--sheet', reference, '--lang', lang, '--paper', paper,
        '--name', NAME, '--group', GROUP, '--date', today()], { stdio: ['ignore', 'pipe', 'pipe'] });
      const words = new Set(pdfWords(printed));
      const missing = pdfWords(reference).filter((word) => !words.has(word));
      assert.deepEqual(missing, []);

      const fingerprint = createHash('sha256').update(report.bytes).digest('hex').slice(0, 12);
      assert.ok(words.has(fingerprint), fingerprint);
      assert.ok(pdfWords(printed).join(' ').includes(title));
      const info = pdfInfo(printed);
      assert.match(info, /Pages:\s+1\n/);
      assert.match(info, new RegExp(`Title:\\s+${title}\n`));
      assert.match(info, new RegExp(`\\(${paper}\\)`, 'i'));
      assert.deepEqual(errors, []);
      await page.close();
    });
  });
}

describe('the lab sheet\'s tab', () => {
  const browser = chromiumForGroup({ locale: 'ru-RU' });

  test('prints nothing before a run, and Ctrl+P prints the sheet once there is one', async () => {
    const { page, errors } = await openLab(browser.context, 33, countPrints);
    await page.keyboard.press('Control+P');
    assert.equal(await page.evaluate(() => window.printsAsked), 0);
    await page.click('#btnLabViews');
    await page.click('#tabSheet');
    assert.equal(await page.isDisabled('#btnSheetPrint'), true);
    assert.equal(await page.textContent('#labSheetStatus'),
      'Листа работы ещё нет: сначала проведите эксперименты (F5).');
    await page.keyboard.press('Escape');
    await clickAndSettle(page, 'spbtnExpRun');
    await page.keyboard.press('Control+P');
    assert.equal(await page.evaluate(() => window.printsAsked), 1);
    assert.equal(await page.evaluate(() => document.querySelectorAll('#labSheet table').length), 3);
    // On paper the sheet stands alone: none of the page's controls, no second window.
    await page.emulateMedia({ media: 'print' });
    const shown = await page.evaluate(() => [...document.body.children]
      .filter((node) => getComputedStyle(node).display !== 'none').map((node) => node.id));
    assert.deepEqual(shown, ['labSheet']);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
