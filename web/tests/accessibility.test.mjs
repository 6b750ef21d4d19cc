// The page as assistive technology and the keyboard meet it: Chromium's accessibility tree
// names every control as the shared table says, the grids are tables with their headings, the
// whole lab goes from the keyboard alone, and that walk saves the same report as the mouse's.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, test } from 'node:test';
import { chromiumForGroup, clickAndSettle, moveM, openLab, save, settled, TAB_ORDER, tabOrder, typeInto } from './lab.mjs';
import { referenceReport } from './reference.mjs';

const CONTROLS_TABLE = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'tests', 'accessibility', 'controls.tsv');

// The table's roles, as Chromium's tree calls the page's element for each.
const CHROMIUM_ROLE = {
  textbox: 'textbox',
  slider: 'slider',
  spinbutton: 'spinbutton',
  button: 'button',
  table: 'table',
  chart: 'figure',
  radio: 'radio',
  checkbox: 'checkbox',
  text: 'status',
  progressbar: 'progressbar',
};

// The shared table, with each control's name in the page's language.
function controlsTable(lang) {
  const [header, ...lines] = readFileSync(CONTROLS_TABLE, 'utf8').split('\n').filter((line) => line !== '');
  assert.deepEqual(header.split('\t'), ['id', 'role', 'name', 'name_en']);
  return lines.map((line) => {
    const [id, role, name, nameEn] = line.split('\t');
    return { id, role, name: lang === 'en' ? nameEn : name };
  });
}

// The role and name Chromium's accessibility tree gives the element with this id.
async function accessibleNode(cdp, page, id) {
  const handle = await page.$(`#${id}`);
  assert.ok(handle, `the page has a control with the id ${id}`);
  const { object } = await cdp.send('DOM.resolveNode', {
    backendNodeId: (await cdp.send('DOM.describeNode', {
      objectId: (await cdp.send('Runtime.evaluate', { expression: `document.getElementById(${JSON.stringify(id)})` })).result.objectId,
    })).node.backendNodeId,
  });
  const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { objectId: object.objectId, fetchRelatives: false });
  const node = nodes.find((candidate) => !candidate.ignored) ?? nodes[0];
  return { role: node.role?.value, name: node.name?.value, backendDOMNodeId: node.backendDOMNodeId };
}

for (const lang of ['ru', 'en']) {
describe(`the page for assistive technology and the keyboard, in ${lang}`, () => {
  const browser = chromiumForGroup({ locale: 'ru-RU' });

  test('every control has the role and name of the shared table, and no two share a name', async () => {
    const { page, errors } = await openLab(browser.context, 33, null, { lang });
    const cdp = await browser.context.newCDPSession(page);
    await cdp.send('Accessibility.enable');
    await cdp.send('DOM.enable');
    const table = controlsTable(lang);
    assert.equal(new Set(table.map(({ name }) => name)).size, table.length);
    for (const { id, role, name } of table) {
      const node = await accessibleNode(cdp, page, id);
      assert.deepEqual({ id, role: node.role, name: node.name }, { id, role: CHROMIUM_ROLE[role], name });
    }
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a grid cell is read with its row and column headings', async () => {
    const { page, errors } = await openLab(browser.context, 33, null, { lang });
    await clickAndSettle(page, 'spbtnExpRun');
    const cdp = await browser.context.newCDPSession(page);
    await cdp.send('Accessibility.enable');
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const named = (role) => nodes.filter((node) => node.role?.value === role).map((node) => node.name?.value);
    // strgExpRes: its heading row and column; strgDistrRes: the intervals; strgStatVals: row 0.
    for (const heading of ['y(i):', '0', '5', '(-%,0]', '(5,+%)', 'M(y)', '|D(y)-D*(y)|']) {
      assert.ok(named('columnheader').includes(heading), `column heading ${heading}`);
    }
    for (const heading of ['n(i):', 'P*(i)', 'P(i):', '|P(i)-P*(i)|:', 'F(y):', 'F*(y):', '|F(y)-F*(y)|:']) {
      assert.ok(named('rowheader').includes(heading), `row heading ${heading}`);
    }
    // The cell (3, 2) of strgExpRes, P*(2), lies in the row headed "P*(i)" under the column "2".
    const cellText = await page.evaluate(() => document.getElementById('strgExpRes').rows[2].cells[3].textContent);
    const cell = nodes.find((node) => node.role?.value === 'cell' && node.name?.value === cellText);
    assert.ok(cell, `a cell named ${cellText}`);
    const row = byId.get(cell.parentId);
    const rowHeadings = row.childIds.map((childId) => byId.get(childId)).filter((node) => node.role?.value === 'rowheader');
    assert.deepEqual(rowHeadings.map((node) => node.name.value), ['P*(i)']);
    const columnIndex = await page.evaluate(() => document.getElementById('strgExpRes').rows[2].cells[3].cellIndex);
    const headingRow = await page.evaluate((index) => document.getElementById('strgExpRes').rows[0].cells[index].textContent, columnIndex);
    assert.equal(headingRow, '2');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('Tab reaches every control in the order of the window', async () => {
    const { page, errors } = await openLab(browser.context, 33, null, { lang });
    assert.deepEqual(await tabOrder(page), TAB_ORDER);
    // Focus is drawn on each: an outline the page's style gives :focus-visible.
    for (const id of ['tbMCount', 'spbtnExpRun', 'strgExpRes', 'rbtnPolyDistr', 'edRejectProb']) {
      await page.evaluate(() => document.activeElement?.blur());
      await page.focus(`#${id}`);
      const outline = await page.evaluate(
        (focused) => getComputedStyle(document.getElementById(focused)).outlineStyle, id);
      assert.notEqual(outline, 'none', `${id} shows its focus`);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the message box takes the focus and gives it back', async () => {
    const { page, errors } = await openLab(browser.context, 33, null, { lang });
    await typeInto(page, 'edRejectProb', 'abc');
    await page.keyboard.press('F5');
    await page.locator('#messageBox').waitFor({ state: 'visible' });
    assert.equal(await page.evaluate(() => document.activeElement.id), 'messageBox-ok');
    await page.keyboard.press('Escape');
    await settled(page);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'edRejectProb');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a keyboard-only lab saves the same report as the mouse', async () => {
    const lab = { seed: 4711, m: 23, n: 2500, alpha: '0,2' };
    const reference = referenceReport({ ...lab, separator: ',' });

    const mouse = await openLab(browser.context, lab.seed, null, { lang });
    await mouse.page.locator('#tbMCount').focus();
    await moveM(mouse.page, lab.m);
    await typeInto(mouse.page, 'spedTestCount', String(lab.n));
    await typeInto(mouse.page, 'edRejectProb', lab.alpha);
    await clickAndSettle(mouse.page, 'spbtnExpRun');
    await clickAndSettle(mouse.page, 'rbtnFuncDistr');
    await clickAndSettle(mouse.page, 'spbtnChkDistr');
    const byMouse = await save(mouse.page);

    const { page, errors } = await openLab(browser.context, lab.seed, null, { lang });
    const keys = page.keyboard;
    const tabTo = async (id) => {
      for (let step = 0; step < 40; ++step) {
        await keys.press('Tab');
        if (await page.evaluate((wanted) => document.activeElement?.id === wanted, id)) {
          return;
        }
      }
      assert.fail(`Tab never reaches ${id}`);
    };
    await tabTo('tbMCount');
    await keys.press('Home');
    for (let m = 1; m < lab.m; m += 2) {
      await keys.press(m + 1 < lab.m ? 'PageUp' : 'ArrowRight');
    }
    assert.equal(await page.inputValue('#edMCount'), String(lab.m));
    await tabTo('spedTestCount');
    await keys.press('Control+A');
    await keys.type(String(lab.n));
    await tabTo('edRejectProb');
    await keys.press('Control+A');
    await keys.type(lab.alpha);
    await tabTo('spbtnExpRun');
    await keys.press('Enter');
    await settled(page);
    await tabTo('rbtnPolyDistr');
    await keys.press('ArrowDown');
    await settled(page);
    assert.equal(await page.isChecked('#rbtnFuncDistr'), true);
    await tabTo('spbtnChkDistr');
    await keys.press('Space');
    await settled(page);
    const byKeys = await save(page, () => keys.press('Control+S'));

    assert.ok(byKeys.bytes.equals(byMouse.bytes), `${byKeys.bytes}\n---\n${byMouse.bytes}`);
    assert.ok(byKeys.bytes.equals(reference));
    assert.deepEqual(errors, []);
    assert.deepEqual(mouse.errors, []);
    await page.close();
    await mouse.page.close();
  });

  test('F5 runs, F6 checks and Ctrl+S saves, as in the window', async () => {
    const { page, errors } = await openLab(browser.context, 33, null, { lang });
    await page.click('#chbAutoCheckD');
    await page.keyboard.press('F5');
    await settled(page);
    // F5 ran the lab instead of reloading the page: the run's texts are there.
    assert.notEqual(await page.inputValue('#edMaxFreqDif'), '');
    assert.equal(await page.inputValue('#edExpR0'), '');
    await page.keyboard.press('F6');
    await settled(page);
    assert.notEqual(await page.inputValue('#edExpR0'), '');
    const saved = await save(page, () => page.keyboard.press('Control+S'));
    assert.ok(saved.bytes.equals(referenceReport({ seed: 33, m: 7, n: 100, separator: ',' })));
    assert.deepEqual(errors, []);
    await page.close();
  });
});
}
