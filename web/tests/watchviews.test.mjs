// The second window's tabs of the law at work as a screen reader, the keyboard and the eye meet
// them: each control named in the page's language, the tabs a tab bar of the arrow keys, and
// nothing cut off or drawn over another in either language at 1x and 2x.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { chromiumForGroup, clickAndSettle, moveM, openLab, typeInto } from './lab.mjs';

// The tabs in the window's order, with their names.
const TABS = [
  ['tabDetails', 'Проверка подробно', 'The Check in Detail'],
  ['tabRepeat', 'Повторение опыта', 'Repeating the Experiment'],
  ['tabPower', 'Мощность критерия', 'Power of the Test'],
  ['tabConvergence', 'Сходимость', 'Convergence'],
  ['tabReplay', 'Розыгрыш', 'One Draw at a Time'],
  ['tabClass', 'Проверка отчётов', 'Checking Reports'],
  ['tabSheet', 'Лист работы', 'Lab Sheet'],
  ['tabHelp', 'Справка', 'Help'],
];

// Each control of the new tabs: the tab it is on, its role in Chromium's tree and its name.
const CONTROLS = [
  ['tabRepeat', 'edRepeatCount', 'textbox', 'Число прогонов K:', 'Number of runs K:'],
  ['tabRepeat', 'btnRepeatStart', 'button', 'Повторить', 'Repeat'],
  ['tabRepeat', 'btnRepeatCancel', 'button', 'Отменить', 'Cancel'],
  ['tabRepeat', 'btnRepeatReason', 'button', 'Почему? — Проверка подробно', 'Why? — The Check in Detail'],
  ['tabRepeat', 'chartRepeat', 'figure', /^R0 в 200 прогонах и плотность χ²\(5\)/, /^R0 in 200 runs and the χ²\(5\) density/],
  ['tabPower', 'edTrueMCount', 'textbox', 'Истинное M\':', 'True M\':'],
  ['tabPower', 'edPowerCount', 'textbox', 'Число прогонов K:', 'Number of runs K:'],
  ['tabPower', 'btnPowerStart', 'button', 'Рассчитать', 'Calculate'],
  ['tabPower', 'btnPowerCancel', 'button', 'Отменить', 'Cancel'],
  ['tabConvergence', 'chartFrequencies', 'figure', 'Частоты P*(i) и вероятности P(i) (пунктир)', 'Frequencies P*(i) and probabilities P(i) (dashed)'],
  ['tabConvergence', 'chartDeviation', 'figure', 'B = max |F − F*| и 1/√n (пунктир)', 'B = max |F − F*| and 1/√n (dashed)'],
  ['tabConvergence', 'tblConvergence', 'table', 'Сходимость', 'Convergence'],
  ['tabReplay', 'btnReplayStep', 'button', 'Шаг', 'Step'],
  ['tabReplay', 'btnReplayPlay', 'button', 'Пуск', 'Play'],
  ['tabReplay', 'btnReplayRestart', 'button', 'Сначала', 'Restart'],
  ['tabReplay', 'cbReplaySpeed', 'combobox', 'Скорость:', 'Speed:'],
  ['tabReplay', 'tblReplayCounts', 'table', 'Розыгрыш', 'One Draw at a Time'],
  ['tabClass', 'btnClassReports', 'button', 'Выбрать отчёты...', 'Choose reports...'],
  ['tabClass', 'btnClassList', 'button', 'Список заданий...', 'Assignment list...'],
  ['tabClass', 'btnClassExport', 'button', 'Экспорт в CSV', 'Export to CSV'],
  ['tabSheet', 'edStudentName', 'textbox', 'Студент', 'Student'],
  ['tabSheet', 'edStudentGroup', 'textbox', 'Группа', 'Group'],
  ['tabSheet', 'btnSheetPrint', 'button', 'Печать', 'Print'],
  ['tabReplay', 'chartReplay', 'figure', 'Функция распределения F: x на оси значений F даёт y', 'Distribution function F: x on the axis of F\'s values gives y'],
];

async function accessibleNode(cdp, id) {
  const { result } = await cdp.send('Runtime.evaluate', { expression: `document.getElementById(${JSON.stringify(id)})` });
  const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { objectId: result.objectId, fetchRelatives: false });
  const node = nodes.find((candidate) => !candidate.ignored) ?? nodes[0];
  return { role: node.role?.value, name: node.name?.value };
}

// The lab with the most to show in every new tab: M 10 at the largest N, repeated 200 times (the
// window's check then rejects too often, so the reason's button shows), and a draw replayed.
async function fullLab(context, lang) {
  const lab = await openLab(context, 7, null, { lang });
  const { page } = lab;
  await moveM(page, 10);
  await typeInto(page, 'spedTestCount', '100000');
  await page.keyboard.press('F7');
  await page.click('#tabRepeat');
  await typeInto(page, 'edRepeatCount', '200');
  await page.click('#btnRepeatStart');
  await page.waitForFunction(() => !window.orvenna.form.views.repeat.isRunning && window.orvenna.form.running === null);
  await page.click('#tabReplay');
  await page.click('#btnReplayStep');
  return lab;
}

// Whatever on a tab is cut off, runs out of the window, or lies over another part.
function badlyPlaced(panelId) {
  const problems = [];
  const dialog = document.getElementById('LabViews');
  const panel = document.getElementById(panelId);
  const room = panel.getBoundingClientRect();
  const shownParts = (selector, within) => [...within.querySelectorAll(selector)]
    .filter((part) => part.getClientRects().length > 0);
  const name = (part) => `${part.id || part.localName} "${(part.textContent || part.value || '').slice(0, 40)}"`;
  const parts = [
    ...shownParts('.views-tabs button', dialog),
    ...shownParts('label, input, button, select, progress, p, th, td, li, figcaption, svg, table, figure, span', panel),
  ];
  for (const part of parts) {
    const box = part.getBoundingClientRect();
    if (box.left < room.left - 0.5 || box.right > room.right + 0.5) {
      problems.push(`${name(part)} runs out of the window`);
    }
    if (['button', 'input', 'select', 'th', 'td'].includes(part.localName) && part.scrollWidth > part.clientWidth) {
      problems.push(`${name(part)} is cut: ${part.scrollWidth} > ${part.clientWidth}`);
    }
  }
  for (let i = 0; i < parts.length; ++i) {
    for (let j = i + 1; j < parts.length; ++j) {
      const [a, b] = [parts[i], parts[j]];
      if (a.contains(b) || b.contains(a)) {
        continue;
      }
      const [p, q] = [a.getBoundingClientRect(), b.getBoundingClientRect()];
      const width = Math.min(p.right, q.right) - Math.max(p.left, q.left);
      const height = Math.min(p.bottom, q.bottom) - Math.max(p.top, q.top);
      if (width > 1 && height > 1) {
        problems.push(`${name(a)} lies over ${name(b)}`);
      }
    }
  }
  // The charts' labels inside their drawings.
  for (const svg of shownParts('svg[viewBox]', panel)) {
    const [, , width, height] = svg.getAttribute('viewBox').split(' ').map(Number);
    for (const text of svg.querySelectorAll('text')) {
      const box = text.getBBox();
      if (box.x < 0 || box.y < 0 || box.x + box.width > width || box.y + box.height > height) {
        problems.push(`the label "${text.textContent}" of ${svg.parentElement.id} runs out of its chart`);
      }
    }
  }
  return problems;
}

for (const lang of ['ru', 'en']) {
  describe(`the tabs of the law at work for assistive technology and the keyboard, in ${lang}`, () => {
    const browser = chromiumForGroup({ locale: 'ru-RU' });

    test('every tab and control is named in the page\'s language', async () => {
      const { page, errors } = await fullLab(browser.context, lang);
      const cdp = await browser.context.newCDPSession(page);
      await cdp.send('Accessibility.enable');
      for (const [id, ru, en] of TABS) {
        assert.deepEqual(await accessibleNode(cdp, id), { role: 'tab', name: lang === 'ru' ? ru : en });
      }
      for (const [tab, id, role, ru, en] of CONTROLS) {
        await page.click(`#${tab}`);
        const node = await accessibleNode(cdp, id);
        const wanted = lang === 'ru' ? ru : en;
        assert.equal(node.role, role, id);
        if (wanted instanceof RegExp) {
          assert.match(node.name, wanted, id);
        } else {
          assert.equal(node.name, wanted, id);
        }
      }
      // In English no word of Russian is left on the tabs.
      if (lang === 'en') {
        for (const [tab] of TABS) {
          await page.click(`#${tab}`);
          const shown = await page.evaluate(() => document.getElementById('LabViews').innerText);
          assert.doesNotMatch(shown, /[\u0400-\u04FF]/, tab);
        }
      }
      // The progress bar, there while a repeat runs.
      await page.click('#tabRepeat');
      await typeInto(page, 'edRepeatCount', '10000');
      await page.click('#btnRepeatStart');
      await page.waitForFunction(() => document.getElementById('pbRepeat').value >= 1);
      assert.deepEqual(await accessibleNode(cdp, 'pbRepeat'),
        { role: 'progressbar', name: lang === 'ru' ? 'Повторение опыта' : 'Repeating the Experiment' });
      assert.match(await page.getAttribute('#pbRepeat', 'aria-valuetext'), lang === 'ru' ? /^Выполнено прогонов: \d+ из 10000$/ : /^Runs made: \d+ of 10000$/);
      await page.click('#btnRepeatCancel');
      assert.deepEqual(errors, []);
      await page.close();
    });

    test('the arrows, Home and End move along the tabs; Tab walks a tab\'s controls', async () => {
      const { page, errors } = await openLab(browser.context, 33, null, { lang });
      await clickAndSettle(page, 'spbtnExpRun');
      await page.keyboard.press('F7');
      const selected = () => page.evaluate(() => document.querySelector('[role="tab"][aria-selected="true"]').id);
      for (const [id] of [...TABS.slice(1), TABS[0]]) {
        await page.keyboard.press('ArrowRight');
        assert.equal(await selected(), id);
        assert.equal(await page.evaluate(() => document.activeElement.id), id);
        assert.equal(await page.isVisible(`#${id.replace('tab', 'panel')}`), true);
      }
      await page.keyboard.press('ArrowLeft');
      assert.equal(await selected(), 'tabHelp');
      await page.keyboard.press('Home');
      assert.equal(await selected(), 'tabDetails');
      await page.keyboard.press('End');
      assert.equal(await selected(), 'tabHelp');
      // Only the chosen tab takes Tab's focus; from it Tab enters its panel.
      await page.keyboard.press('Home');
      await page.keyboard.press('ArrowRight');
      const walked = [];
      for (let step = 0; step < 3; ++step) {
        await page.keyboard.press('Tab');
        walked.push(await page.evaluate(() => document.activeElement.id));
      }
      assert.deepEqual(walked.slice(0, 2), ['edRepeatCount', 'btnRepeatStart']);
      assert.notEqual(walked[2], 'btnRepeatCancel', 'a disabled Cancel takes no focus');
      // The replay's controls by keys alone: Space steps, the speed changes by the arrows.
      await page.keyboard.press('F7');
      const replay = TABS.findIndex(([id]) => id === 'tabReplay');
      for (let step = 0; step < replay; ++step) {
        await page.keyboard.press('ArrowRight');
      }
      assert.equal(await selected(), 'tabReplay');
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'btnReplayStep');
      await page.keyboard.press('Space');
      assert.match(await page.textContent('#labReplayProgress'), /^\D+1\D+100$/);
      assert.deepEqual(errors, []);
      await page.close();
    });
  });
}

for (const scale of [1, 2]) {
  describe(`the tabs of the law at work at ${scale}x`, () => {
    const browser = chromiumForGroup({ locale: 'ru-RU', deviceScaleFactor: scale });

    for (const lang of ['ru', 'en']) {
      test(`nothing is cut off or lies over another part, in ${lang}`, async () => {
        const { page, errors } = await fullLab(browser.context, lang);
        await page.setViewportSize({ width: 1200, height: 900 });
        for (const tab of ['tabRepeat', 'tabConvergence', 'tabReplay']) {
          await page.click(`#${tab}`);
          const panel = tab.replace('tab', 'panel');
          assert.deepEqual(await page.evaluate(badlyPlaced, panel), [], `${tab} in ${lang}`);
        }
        // While a repeat runs: its progress bar and text beside it.
        await page.click('#tabRepeat');
        await typeInto(page, 'edRepeatCount', '10000');
        await page.click('#btnRepeatStart');
        await page.waitForFunction(() => document.getElementById('pbRepeat').value >= 1);
        assert.deepEqual(await page.evaluate(badlyPlaced, 'panelRepeat'), [], `a repeat under way in ${lang}`);
        await page.click('#btnRepeatCancel');
        assert.deepEqual(errors, []);
        await page.close();
      });
    }
  });
}
