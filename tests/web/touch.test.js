// A phone: from the first visit through every screen and a date entry by
// taps alone (the key bar, the function keys' labels on the display, the soft
// keyboard's hidden input), each screen as the native program shows it.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { start, openPage, closePage, keysThenShot, nativeShots, assertSameShot, today } = require('./harness.js');

const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

test.describe('a phone', () => {
  let env;
  test.before(async () => { env = await start(); });
  test.after(async () => { if (env) await env.stop(); });

  // The middle of a text cell of the picture, in the page's coordinates.
  async function cellPoint(page, row, column) {
    return page.evaluate((r, c) => {
      const canvas = document.getElementById('display');
      const [x, y, w, h] = canvas.dataset.picture.split(' ').map(Number);
      const rect = canvas.getBoundingClientRect(), ratio = rect.width / canvas.width;
      const cells = window.lastDump.text;
      return { x: rect.left + (x + (c + 0.5) * w / cells[0].length) * ratio,
               y: rect.top + (y + (r + 0.5) * h / cells.length) * ratio };
    }, row, column);
  }
  async function settled(page) {
    return page.evaluate(async () => {
      await window.orramund.idle();
      const shot = await window.orramund.shot();
      window.lastDump = shot.json;
      return { json: shot.json, png: Array.from(shot.png) };
    }).then(shot => ({ json: shot.json, png: Buffer.from(shot.png) }));
  }
  async function tapButton(page, selector) {
    const box = await (await page.$(selector)).boundingBox();
    assert.ok(box && box.width >= 24 && box.height >= 40, `${selector} is thumb-sized: ${JSON.stringify(box)}`);
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    return settled(page);
  }
  const tapKey = (page, key) => tapButton(page, `#keybar button[data-key="${key}"]`);
  async function tapText(page, pattern) {
    const text = (await settled(page)).json.text;
    const row = text.findIndex(line => pattern.test(line));
    assert.ok(row >= 0, `${pattern} is on the screen`);
    const point = await cellPoint(page, row, text[row].search(pattern) + 1);
    await page.touchscreen.tap(point.x, point.y);
    return settled(page);
  }
  async function typeOnSoftKeyboard(page, text) {
    await page.keyboard.type(text);  // the soft keyboard types into the focused hidden input
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'typing');
    return settled(page);
  }

  test.it('walks from the first visit through every screen and a date entry by taps alone', async t => {
    if (env.skip) return t.skip(env.skip);
    const page = await openPage(env, { today, fresh: '1' }, { viewport: phone });
    try {
      const shots = {};
      await settled(page);
      // The first tap on the display brings up the key bar.
      const { x, y } = await cellPoint(page, 0, 0);
      await page.touchscreen.tap(x, y);
      assert.strictEqual(await page.$eval('#keybar', bar => bar.hidden), false, 'the key bar shows for touch');
      await tapButton(page, '#softkeyboard');
      await typeOnSoftKeyboard(page, '4');
      shots.menu = await tapKey(page, '{ENTER}');
      shots.entry = await tapText(page, /F2 DATE/);            // a label of the main menu
      // A tap on the display during an entry opens the soft keyboard.
      const cursor = shots.entry.json.cursor;
      const point = await cellPoint(page, cursor[0] - 1, cursor[1] - 1);
      await page.touchscreen.tap(point.x, point.y);
      await typeOnSoftKeyboard(page, '20255');
      await tapKey(page, '{BS}');
      for (let field = 0; field < 6; ++field) shots.entered = await tapKey(page, '{ENTER}');
      shots.helio = await tapText(page, /3 DATA/);             // the key line under the date screen
      shots.geo1 = await tapKey(page, '{F4}');
      shots.geo2 = await tapKey(page, '{F4}');
      shots.solar = await tapText(page, /5 SOLAR/);            // a label of the key line
      shots.zoomed = await tapKey(page, 'O');                  // the screen's own letter keys
      shots.sky = await tapKey(page, '{F6}');
      shots.moon = await tapKey(page, 'M');
      shots.jupiter = await tapKey(page, '{F7}');
      shots.stars = await tapKey(page, '{F8}');
      shots.moved = await tapKey(page, '{LEFT}');
      // Each step with time to draw (a plotting view reads the keyboard as it
      // goes; a waiting read skips what is left of the idle time).
      const steps = [['menu', '4{ENTER}'], ['entry', '{F2}'], ['entered', '20255{BS}' + '{ENTER}'.repeat(6)],
                     ['helio', '{F3}'], ['geo1', '{F4}'], ['geo2', '{F4}'], ['solar', '{F5}'], ['zoomed', 'O'],
                     ['sky', '{F6}'], ['moon', 'M'], ['jupiter', '{F7}'], ['stars', '{F8}'], ['moved', '{LEFT}']];
      const script = steps.map(([name, keys]) => `${keys}{IDLE 3000}{SHOT ${name}}`).join('');
      const native = nativeShots(script, Object.keys(shots));
      for (const name of Object.keys(shots)) assertSameShot(assert, shots[name], native[name], name);
      assert.match(shots.entered.json.text.join('\n'), /2025 \*/);
      assert.match(shots.sky.json.text.join('\n'), /GEOCENTRIC VIEW/);
    } finally {
      await closePage(page);
    }
  });
});
