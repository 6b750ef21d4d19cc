// Opening a saved report in the page as the window opens one: Ctrl+O's file chooser or a file
// dropped on the page, the same checks and messages from the same core; and saving through the
// browser's save dialog where a page may ask for one.

import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { chromiumForGroup, clickAndSettle, openLab, save, settled, shownTexts } from './lab.mjs';
import { referenceReport, textsOfReport } from './reference.mjs';

const folder = mkdtempSync(join(tmpdir(), 'orvenna-opening-'));
after(() => rmSync(folder, { recursive: true, force: true }));

function fileOf(name, bytes) {
  const path = join(folder, name);
  writeFileSync(path, bytes);
  return path;
}

// The message box's text once it is up, and the box closed again.
async function messageShown(page) {
  const box = page.locator('#messageBox');
  await box.waitFor({ state: 'visible' });
  const text = await page.textContent('#messageBox p');
  await box.locator('button').click();
  await box.waitFor({ state: 'hidden' });
  await settled(page);
  return text;
}

async function openFile(page, path) {
  await page.setInputFiles('#fileOpenReport', path);
}

const LOCALES = [
  { locale: 'ru-RU', separator: ',', lang: 'ru', notAReport: 'не является отчётом', changed: 'Отчёт изменён: строка 9', lf: 'LF' },
  { locale: 'en-US', separator: '.', lang: 'en', notAReport: 'is not a report', changed: 'line 9', lf: 'LF' },
];

// Each report as orvenna-report writes it: checked, rejected at a typed a, and without a check.
const REPORTS = [
  { name: 'worked.ORV', seed: 33, m: 7, n: 100 },
  { name: 'rejected.ORV', seed: 99, m: 2, n: 5000, alpha: '0{sep}5' },
  { name: 'unchecked.orv', seed: 5, m: 30, n: 500, check: false },
];

for (const { locale, separator, lang, notAReport, changed, lf } of LOCALES) {
  describe(`opening a report in ${locale}, ${lang}`, () => {
    const browser = chromiumForGroup({ locale });

    for (const report of REPORTS) {
      test(`${report.name} shows what was saved and saves the same bytes`, async () => {
        const alpha = report.alpha?.replace('{sep}', separator);
        const bytes = referenceReport({ ...report, separator, alpha });
        const expected = textsOfReport(bytes);
        const { page, errors } = await openLab(browser.context, 4242, null, { lang });
        await clickAndSettle(page, 'spbtnExpRun');
        await openFile(page, fileOf(report.name, bytes));
        await settled(page);

        assert.equal(await page.isVisible('#messageBox'), false, 'a consistent report opens without a word');
        assert.equal(await page.inputValue('#edMCount'), String(report.m));
        assert.equal(await page.inputValue('#spedTestCount'), String(report.n));
        const shown = await shownTexts(page);
        for (const key of ['expRes', 'distrRes', 'statVals', 'maxFreqDif', 'maxDistrDif']) {
          assert.deepEqual(shown[key], expected[key], key);
        }
        if (report.check !== false) {
          assert.equal(shown.expR0, expected.expR0);
          assert.equal(shown.probRecv, expected.probRecv);
          assert.equal(await page.inputValue('#edRejectProb'), alpha ?? `0${separator}1`);
        } else {
          assert.equal(shown.expR0, '');
        }
        const saved = await save(page);
        assert.ok(saved.bytes.equals(bytes), 'saved again, the same bytes');
        assert.deepEqual(errors, []);
        await page.close();
      });
    }

    const worked = () => referenceReport({ seed: 33, m: 7, n: 100, separator });
    const REFUSED = [
      { name: 'empty.ORV', bytes: () => Buffer.alloc(0) },
      { name: 'binary.ORV', bytes: () => Buffer.from([0, 1, 2, 3, 0xff]) },
      { name: 'large.ORV', bytes: () => Buffer.alloc(256 * 1024 + 1, 'a') },
      { name: 'cut.ORV', bytes: () => Buffer.from(worked().toString('latin1').split('\r\n').slice(0, 3).join('\r\n'), 'latin1') },
      { name: 'm96.ORV', bytes: () => Buffer.from(worked().toString('latin1').replace('count: 7 of 100', 'count: 96 of 100'), 'latin1') },
    ];
    test('what is no report is refused with the reason, and the page stays as it was', async () => {
      const { page, errors } = await openLab(browser.context, 4243, null, { lang });
      await clickAndSettle(page, 'spbtnExpRun');
      const before = await shownTexts(page);
      const report = (await save(page)).bytes;
      for (const refused of REFUSED) {
        await openFile(page, fileOf(refused.name, refused.bytes()));
        const message = await messageShown(page);
        assert.ok(message.includes(refused.name) && message.includes(notAReport), `${refused.name}: ${message}`);
        assert.deepEqual(await shownTexts(page), before, refused.name);
      }
      assert.ok((await save(page)).bytes.equals(report), 'the page still saves its own run');
      assert.deepEqual(errors, []);
      await page.close();
    });

    test('an edited report opens, naming the line that differs; LF line ends are remarked', async () => {
      const { page, errors } = await openLab(browser.context, 4244, null, { lang });
      const original = worked().toString('latin1');
      await openFile(page, fileOf('edited.ORV', Buffer.from(original.replace('| 68       |', '| 67       |'), 'latin1')));
      const message = await messageShown(page);
      assert.ok(message.includes(changed), message);
      assert.equal(await page.inputValue('#edMCount'), '7');
      await openFile(page, fileOf('unix.ORV', Buffer.from(original.replaceAll('\r\n', '\n'), 'latin1')));
      assert.ok((await messageShown(page)).includes(lf));
      assert.deepEqual(errors, []);
      await page.close();
    });
  });
}

describe('the ways a report reaches the page, and the save dialog', () => {
  const browser = chromiumForGroup({ locale: 'ru-RU' });
  const report = () => referenceReport({ seed: 33, m: 7, n: 100, separator: ',' });

  test('Ctrl+O opens the file chooser for reports', async () => {
    const { page } = await openLab(browser.context, 1);
    // The driver catches the chooser only once the browser has been told to hand it over; one
    // round trip to the page after listening makes sure of that before the key is pressed.
    const chosen = page.waitForEvent('filechooser');
    await page.evaluate(() => null);
    await page.keyboard.press('Control+O');
    const chooser = await chosen;
    // Several chosen together are a class to check.
    assert.equal(chooser.isMultiple(), true);
    await chooser.setFiles(fileOf('chosen.ORV', report()));
    await settled(page);
    assert.equal(await page.inputValue('#edMCount'), '7');
    await page.close();
  });

  test('a report dropped on the page opens', async () => {
    const { page } = await openLab(browser.context, 2);
    const bytes = [...report()];
    await page.evaluate((content) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(content)], 'dropped.ORV'));
      document.getElementById('MainForm').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, bytes);
    await page.waitForFunction(() => document.getElementById('edMCount').value === '7');
    await settled(page);
    assert.deepEqual((await shownTexts(page)).expRes, textsOfReport(report()).expRes);
    await page.close();
  });

  // Where the browser offers its save dialog, the page asks it with the report's name and
  // type, and writes the bytes the download would have; a cancelled dialog writes nothing.
  test('the save dialog, written and cancelled', async () => {
    const stand = () => {
      window.savesAsked = [];
      window.written = [];
      window.cancelNext = false;
      window.showSaveFilePicker = async (options) => {
        window.savesAsked.push(options);
        if (window.cancelNext) {
          throw new DOMException('cancelled', 'AbortError');
        }
        return {
          createWritable: async () => ({
            write: async (bytes) => window.written.push([...bytes]),
            close: async () => {},
          }),
        };
      };
    };
    const { page, errors, downloads } = await openLab(browser.context, 33, stand);
    await clickAndSettle(page, 'spbtnExpRun');
    await clickAndSettle(page, 'spbtnSavDat');
    const asked = await page.evaluate(() => window.savesAsked);
    assert.equal(asked.length, 1);
    assert.equal(asked[0].suggestedName, 'Orvenna.ORV');
    assert.deepEqual(Object.values(asked[0].types[0].accept), [['.ORV']]);
    const written = await page.evaluate(() => window.written);
    assert.equal(written.length, 1);
    assert.ok(Buffer.from(written[0]).equals(referenceReport({ seed: 33, m: 7, n: 100, separator: ',' })));

    await page.evaluate(() => {
      window.cancelNext = true;
    });
    await clickAndSettle(page, 'spbtnSavDat');
    assert.equal((await page.evaluate(() => window.written)).length, 1);
    assert.equal(await page.isVisible('#messageBox'), false);
    assert.deepEqual(downloads, []);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
