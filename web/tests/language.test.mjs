// The page in either language: English with no word of Russian left, the language the
// browser's languages choose, and the switch that changes every text at once while the
// experiment stays as it is.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { pageAddress } from './browser.mjs';
import { chromiumForGroup, clickAndSettle, openLab, save, shownTexts, typeInto } from './lab.mjs';
import { referenceReport } from './reference.mjs';

// Every text the page shows or says: its text nodes and the hints and names of its elements.
// The language buttons name each language in itself, so the Russian one says "Русский".
function textsInRussian() {
  const cyrillic = /[\u0400-\u04FF]/;
  const found = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const owner = node.parentElement;
    if (owner.closest('script') || owner.closest('[lang="ru"]')) {
      continue;
    }
    if (cyrillic.test(node.data)) {
      found.push(node.data.trim());
    }
  }
  for (const element of document.querySelectorAll('[title], [aria-label]')) {
    for (const name of ['title', 'aria-label']) {
      const value = element.getAttribute(name);
      if (value && cyrillic.test(value)) {
        found.push(`${element.id} ${name}: ${value}`);
      }
    }
  }
  const memo = document.getElementById('memTaskText').value;
  if (cyrillic.test(memo)) {
    found.push(memo);
  }
  return found;
}

describe('the page in English and in Russian', () => {
  const browser = chromiumForGroup({ locale: 'ru-RU' });

  test('in English nothing is left in Russian: layout, run, check, message and chart', async () => {
    const { page, errors } = await openLab(browser.context, 33, null, { lang: 'en' });
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.deepEqual(await page.evaluate(textsInRussian), []);
    await typeInto(page, 'edRejectProb', 'abc');
    await page.click('#spbtnExpRun');
    await page.locator('#messageBox').waitFor({ state: 'visible' });
    assert.equal(await page.textContent('#messageBox p'),
      'The rejection probability is typed wrongly! The default value 0.1 is taken.');
    assert.deepEqual(await page.evaluate(textsInRussian), []);
    await page.keyboard.press('Enter');
    await clickAndSettle(page, 'rbtnFuncDistr');
    // The second window, both of its tabs.
    await page.keyboard.press('F7');
    assert.deepEqual(await page.evaluate(textsInRussian), []);
    await page.keyboard.press('F1');
    assert.deepEqual(await page.evaluate(textsInRussian), []);
    await page.keyboard.press('Escape');
    assert.equal(await page.textContent('#chartGraphs-title'), 'Distribution Function Graphs');
    assert.equal((await shownTexts(page)).decision, 'ACCEPTED');
    assert.deepEqual(await page.evaluate(textsInRussian), []);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the switch changes every text at once and leaves the experiment as it is', async () => {
    const { page, errors } = await openLab(browser.context, 33, null, { lang: 'ru' });
    await clickAndSettle(page, 'spbtnExpRun');
    const before = await shownTexts(page);
    await page.click('#langSwitch button[lang="en"]');
    assert.equal(await page.getAttribute('#langSwitch button[lang="en"]', 'aria-pressed'), 'true');
    assert.deepEqual(await page.evaluate(textsInRussian), []);
    assert.deepEqual({ ...await shownTexts(page), decision: null }, { ...before, decision: null });
    assert.equal((await shownTexts(page)).decision, 'ACCEPTED');
    assert.equal(await page.textContent('#labTheor'), '- distribution polygon;');
    assert.match(page.url(), /[?&]lang=en/);
    // The report is the program's in any language.
    assert.ok((await save(page)).bytes.equals(referenceReport({ seed: 33, m: 7, n: 100, separator: ',' })));
    await page.click('#langSwitch button[lang="ru"]');
    assert.equal(await page.textContent('#gbParametrs-caption'), 'Параметры:');
    assert.equal((await shownTexts(page)).decision, 'ПРИНЯТО');
    assert.equal(await page.textContent('#chartGraphs-title'), 'Многоугольник Распределения / Отн. Частот');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a browser that cannot run the core is told so in its language', async () => {
    const page = await browser.context.newPage();
    await page.addInitScript(() => {
      WebAssembly.Module = new Proxy(WebAssembly.Module, {
        construct: () => {
          throw new Error('no WebAssembly here');
        },
      });
      WebAssembly.compile = () => {
        throw new Error('no WebAssembly here');
      };
    });
    await page.goto(pageAddress('?seed=33&lang=en'));
    await page.locator('#messageBox').waitFor({ state: 'visible' });
    assert.equal(await page.textContent('#messageBox p'),
      'This browser could not start the lab\'s calculations: no WebAssembly here');
    await page.close();
  });
});

// Without ?lang= the browser's languages decide: English only where it comes before Russian.
for (const [locale, expected] of [['en-US', 'en'], ['ru-RU', 'ru'], ['de-DE', 'ru']]) {
  describe(`a browser in ${locale}`, () => {
    const browser = chromiumForGroup({ locale });

    test(`opens the page in ${expected}`, async () => {
      const { page, errors } = await openLab(browser.context, 33, null, { lang: null });
      assert.equal(await page.evaluate(() => document.documentElement.lang), expected);
      assert.equal(await page.getAttribute(`#langSwitch button[lang="${expected}"]`, 'aria-pressed'), 'true');
      assert.deepEqual(errors, []);
      await page.close();
    });
  });
}
