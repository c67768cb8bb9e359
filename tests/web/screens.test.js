// Every screen in every display mode: the page's shot() after each step of a
// walk through the program equals the native headless dump at the same step,
// the JSON field for field and the PNG pixel for pixel.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { start, openPage, closePage, keysThenShot, nativeShots, decodePng, firstDifference, today } = require('./harness.js');

// One walk: [name, keys that lead from the step before to the screen].
function walk(mode) {
  return [
    ['selection', ''],
    ['installed', String(mode)],
    ['main-menu', '{ENTER}'],
    ['menu-help', '{F1}'],
    ['date-screen', '{F2}'],
    ['date-entered', '2000{ENTER}1{ENTER}1{ENTER}12{ENTER}-33.5{ENTER}151{ENTER}w{ENTER}'],
    ['heliocentric', '{F3}'],
    ['help-heliocentric', '{F1}'],
    ['geocentric-1', 'x{F4}'],
    ['geocentric-2', '{F4}'],
    ['help-geocentric-2', '{F1}'],
    ['solar-system', 'x{F5}'],
    ['solar-halley', 'Oh'],
    ['solar-stepped', 'T10{ENTER}0{ENTER}FF'],
    ['help-solar', '{F1}'],
    ['jupiter-moons', 'x{F7}'],
    ['help-jupiter', '{F1}'],
    ['sky-sun', 'x{F6}'],
    ['sky-moon', 'm'],
    ['sky-moved', 'I{LEFT}{UP}'],
    ['sky-stars', '{F8}{IDLE 3000}'],
    ['help-sky', '{F1}'],
    ['star-map-hour', 'x{F8}'],
    ['star-map', '{ENTER}{IDLE 3000}'],
    ['star-map-zoomed', 'O{IDLE 3000}'],
    ['help-stars', '{F1}'],
  ];
}

test.describe('the page against the native program', { concurrency: true }, () => {
let env;
test.before(async () => { env = await start(); });
test.after(async () => { if (env) await env.stop(); });

for (const mode of [1, 2, 3, 4, 5]) {
  test.it(`every screen in display mode ${mode} as the native program shows it`, async t => {
    if (env.skip) return t.skip(env.skip);
    const steps = walk(mode);
    const script = steps.map(([name, keys]) => `${keys}{SHOT ${name}}`).join('');
    const expected = nativeShots(script, steps.map(([name]) => name));
    const page = await openPage(env, { today, fresh: '1' });
    try {
      await page.evaluate(() => window.orramund.ready);
      for (const [name, keys] of steps) {
        const shot = await keysThenShot(page, keys);
        assert.deepStrictEqual(shot.json, expected[name].json, `${name}: the JSON dump differs`);
        const difference = firstDifference(decodePng(shot.png), decodePng(expected[name].png));
        assert.strictEqual(difference, null, `${name}: the PNG differs: ${difference}`);
      }
      assert.deepStrictEqual(page.consoleErrors, []);
    } finally {
      await closePage(page);
    }
  });
}
});
