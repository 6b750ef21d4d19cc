// The chart follows the two radio buttons: polygons of P(i) and P*(i), or the staircases of F
// and F*, under the title of the mode; before a run a switch changes the legend only.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { chromiumForGroup, clickAndSettle, openLab } from './lab.mjs';

const MODES = {
  polygons: {
    button: 'rbtnPolyDistr',
    title: 'Многоугольник Распределения / Отн. Частот',
    legend: ['- график многоугольника распределения;', '- график полигона относительных частот;'],
    points: 6,
    xLabels: ['0', '1', '2', '3', '4', '5'],
  },
  functions: {
    button: 'rbtnFuncDistr',
    title: 'Графики Функций Распределения',
    legend: ['- график теоретич-й функ. распределения;', '- график эмперич-й функ. распределения;'],
    points: 14,
    xLabels: ['-1', '0', '1', '2', '3', '4', '5', '6'],
  },
};

async function chartState(page) {
  return page.evaluate(() => {
    const svg = document.querySelector('#chartGraphs svg');
    const series = [...svg.querySelectorAll('polyline')].map((line) => ({
      name: line.dataset.series,
      colour: line.getAttribute('stroke'),
      points: line.getAttribute('points').trim().split(/\s+/).map((pair) => pair.split(',').map(Number)),
    }));
    const ticks = [...svg.querySelectorAll('text.tick')].map((text) => text.textContent);
    return {
      title: document.querySelector('#chartGraphs .chart-title').textContent,
      legend: [document.getElementById('labTheor').textContent, document.getElementById('labExper').textContent],
      series,
      ticks,
    };
  });
}

function assertMode(state, mode) {
  assert.equal(state.title, mode.title);
  assert.deepEqual(state.legend, mode.legend);
  assert.deepEqual(state.series.map(({ name, colour }) => [name, colour]),
    [['Series1', 'rgb(255, 0, 0)'], ['Series2', 'rgb(0, 0, 255)']]);
  for (const { points } of state.series) {
    assert.equal(points.length, mode.points);
    // The points are joined in the order of x, each at or right of the one before.
    points.slice(1).forEach(([x], i) => assert.ok(x >= points[i][0]));
  }
  assert.deepEqual(state.ticks.slice(0, mode.xLabels.length), mode.xLabels);
}

describe('the chart', () => {
  const browser = chromiumForGroup();

  test('before a run a switch changes the legend only', async () => {
    const { page, errors } = await openLab(browser.context, 33);
    await clickAndSettle(page, MODES.functions.button);
    const state = await chartState(page);
    assert.equal(state.title, MODES.polygons.title);
    assert.deepEqual(state.legend, MODES.functions.legend);
    assert.deepEqual(state.series, []);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a run draws the checked mode and each switch redraws it', async () => {
    const { page, errors } = await openLab(browser.context, 33);
    await clickAndSettle(page, 'spbtnExpRun');
    const polygons = await chartState(page);
    assertMode(polygons, MODES.polygons);

    await clickAndSettle(page, MODES.functions.button);
    const functions = await chartState(page);
    assertMode(functions, MODES.functions);
    // A staircase: each level drawn flat from x = k - 1 to x = k, never falling (on screen y
    // grows downwards), from the level of F = 0 at the foot of the axis.
    for (const { points } of functions.series) {
      for (let k = 0; k < 7; ++k) {
        assert.equal(points[2 * k][1], points[2 * k + 1][1]);
        if (k > 0) {
          assert.ok(points[2 * k][1] <= points[2 * k - 1][1]);
        }
      }
      assert.equal(points[0][1], Math.max(...points.map(([, y]) => y)));
    }

    await clickAndSettle(page, MODES.polygons.button);
    assert.deepEqual(await chartState(page), polygons);

    // A run in the second mode redraws that mode with its own points, never adding to them.
    await clickAndSettle(page, MODES.functions.button);
    await clickAndSettle(page, 'spbtnExpRun');
    await clickAndSettle(page, 'spbtnExpRun');
    assertMode(await chartState(page), MODES.functions);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a redraw over a chart of the same shape equals one drawn afresh', async () => {
    // A second run at the same M and N moves the empirical points of a chart with the same
    // elements; a switch away and back draws the same mode from nothing.
    const { page, errors } = await openLab(browser.context, 33);
    await clickAndSettle(page, 'spbtnExpRun');
    const first = await page.locator('#chartGraphs svg').innerHTML();
    await clickAndSettle(page, 'spbtnExpRun');
    const redrawn = await page.locator('#chartGraphs svg').innerHTML();
    assert.notEqual(redrawn, first);
    await clickAndSettle(page, MODES.functions.button);
    await clickAndSettle(page, MODES.polygons.button);
    assert.equal(await page.locator('#chartGraphs svg').innerHTML(), redrawn);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the y axis follows the values drawn', async () => {
    // M 95: P(5) is about 0.77, so the polygons need a taller axis than M 7's (P(0) 0.69).
    const { page, errors } = await openLab(browser.context, 33);
    await clickAndSettle(page, 'spbtnExpRun');
    const low = (await chartState(page)).ticks;
    await page.locator('#tbMCount').focus();
    await page.keyboard.press('End');
    await clickAndSettle(page, 'spbtnExpRun');
    const high = (await chartState(page)).ticks;
    assert.notDeepEqual(high, low);
    assert.ok(high.at(-1) === '0,80' || high.at(-1) === '1,00', high.join(' '));
    assert.deepEqual(errors, []);
    await page.close();
  });
});
