// The page as a user and a script meet it: keys the browser would take reach
// the program, the display mode outlives a reload, bad parameters and bad
// scripts are told, refused storage is survived, and a waiting page is idle.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { start, openPage, closePage, keysThenShot, today } = require('./harness.js');

test.describe('the web page', { concurrency: true }, () => {
  let env;
  test.before(async () => { env = await start(); });
  test.after(async () => { if (env) await env.stop(); });

  // A page past the display-mode choice, on the main menu.
  async function onMainMenu(params = {}, options = {}) {
    const page = await openPage(env, { today, fresh: '1', ...params }, options);
    await keysThenShot(page, '4{ENTER}');
    return page;
  }
  const row = (shot, n) => shot.json.text[n - 1];

  test.it('keys the browser takes for itself reach the program', async t => {
    if (env.skip) return t.skip(env.skip);
    const page = await onMainMenu();
    try {
      await page.evaluate(() => { window.notReloaded = true; });
      await page.keyboard.press('F3');
      assert.match(row(await keysThenShot(page, ''), 1), /ORRAMUND/);
      const heliocentric = await keysThenShot(page, '');
      await page.keyboard.press('F1');  // help for the page on show
      const help = await keysThenShot(page, '');
      assert.notDeepStrictEqual(help.json.text, heliocentric.json.text);
      await page.keyboard.press('x');
      assert.deepStrictEqual((await keysThenShot(page, '')).json.text, heliocentric.json.text);
      await page.keyboard.press('F5');  // the solar system, not a reload
      const solar = await keysThenShot(page, '');
      assert.strictEqual(solar.json.mode, 4);
      assert.match(row(solar, 1), /SOLAR SYSTEM/);
      // Typed characters and Backspace in the date entry: 20255, Backspace.
      await page.keyboard.press('F2');
      await page.keyboard.type('20255');
      await page.keyboard.press('Backspace');
      const typed = (await keysThenShot(page, '')).json.text.join('\n');
      assert.match(typed, /Year \(YYYY\): +2025\b/);
      assert.strictEqual(await page.evaluate(() => window.notReloaded), true);
      for (let field = 0; field < 7; ++field) await page.keyboard.press('Enter');
      assert.match((await keysThenShot(page, '')).json.text.join('\n'), /MAKE YOUR SELECTION/);
      await page.keyboard.press('F10');
      assert.strictEqual(await page.evaluate(() => window.orramund.exited), 0);
    } finally {
      await closePage(page);
    }
  });

  test.it('the display mode chosen once survives a reload until storage is reset', async t => {
    if (env.skip) return t.skip(env.skip);
    const page = await openPage(env, { today, fresh: '1' });
    try {
      await keysThenShot(page, '2{ENTER}');
      await page.goto(env.url + '?' + new URLSearchParams({ today }).toString());
      const menu = await keysThenShot(page, '');
      assert.match(menu.json.text.join('\n'), /MAKE YOUR SELECTION/);
      assert.strictEqual((await keysThenShot(page, '{F5}')).json.mode, 2);
      // The reset button forgets it, and so does fresh=1.
      page.once('dialog', dialog => dialog.accept());  // it asks first
      await Promise.all([page.waitForNavigation(), page.click('#reset')]);
      assert.match((await keysThenShot(page, '')).json.text.join('\n'), /S E L E C T/);
      await keysThenShot(page, '3{ENTER}');
      await page.goto(env.url + '?' + new URLSearchParams({ today, fresh: '1' }).toString());
      assert.match((await keysThenShot(page, '')).json.text.join('\n'), /S E L E C T/);
    } finally {
      await closePage(page);
    }
  });

  const badParameters = [
    [{ today: '1987-04-10' }, /orramund: today: expected MM-DD-YYYY, got 1987-04-10/],
    [{ 'steps-per-second': 'fast' }, /orramund: steps-per-second: expected a whole number/],
    [{ keys: '{F99}' }, /F99/],
    [{ color: 'green' }, /unknown page parameter 'color'/],
    [{ args: 'INSTALL --dir=/etc' }, /args: '--dir=\/etc' is not a word/],
    [{ args: 'ephemeris' }, /ephemeris command is not part of the web page/],
    [{ fresh: 'yes' }, /fresh: expected 1 or 0/],
  ];
  for (const [params, message] of badParameters) {
    test.it(`a bad parameter is told on the page and in the console: ${JSON.stringify(params)}`, async t => {
      if (env.skip) return t.skip(env.skip);
      const page = await openPage(env, { today, ...params });
      try {
        assert.strictEqual(await page.evaluate(() => window.orramund.exited), 2);
        const shown = await page.$eval('#message', box => (box.hidden ? '' : box.textContent));
        assert.match(shown, message);
        assert.ok(page.consoleErrors.some(text => message.test(text)), page.consoleErrors.join('\n'));
      } finally {
        await closePage(page);
      }
    });
  }

  test.it('a key script that does not parse is refused and the program goes on', async t => {
    if (env.skip) return t.skip(env.skip);
    const page = await onMainMenu();
    try {
      const error = await page.evaluate(() => {
        try { window.orramund.keys('{F3}{NOKEY}'); } catch (e) { return e.message; }
        return '';
      });
      assert.match(error, /NOKEY/);
      assert.match((await keysThenShot(page, '{F3}')).json.text.join('\n'), /HELIOCENTRIC|ELEMENTS|Mercury|MERCURY/);
    } finally {
      await closePage(page);
    }
  });

  test.it('refused storage is told and the program runs on without it', async t => {
    if (env.skip) return t.skip(env.skip);
    const refuse = page => page.evaluateOnNewDocument(() => {
      indexedDB.open = () => { throw new DOMException('storage is refused', 'SecurityError'); };
    });
    const page = await onMainMenu({}, { beforeLoad: refuse });
    try {
      assert.match(await page.$eval('#message', box => box.textContent), /storage failed/);
      assert.strictEqual((await keysThenShot(page, '{F5}')).json.mode, 4);
    } finally {
      await closePage(page);
    }
  });

  // The canvas itself: a few pictures of it a little over a blink apart.
  async function canvasPictures(page, count) {
    return page.evaluate(async n => {
      const canvas = document.getElementById('display');
      const pictures = [];
      for (let i = 0; i < n; ++i) {
        pictures.push(canvas.toDataURL());
        await new Promise(resolve => setTimeout(resolve, 140));
      }
      return pictures;
    }, count);
  }
  const litColour = page => page.evaluate(() => {
    const canvas = document.getElementById('display');
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let best = [0, 0, 0];
    for (let i = 0; i < data.length; i += 4)
      if (data[i] + data[i + 1] + data[i + 2] > best[0] + best[1] + best[2]) best = [data[i], data[i + 1], data[i + 2]];
    return best;
  });

  test.it('the canvas blinks where the screen blinks and keeps the phosphor chosen', async t => {
    if (env.skip) return t.skip(env.skip);
    const page = await onMainMenu();
    try {
      const menu = await canvasPictures(page, 4);
      assert.ok(new Set(menu).size > 1, 'the blinking prompt of the main menu does not blink');
      await keysThenShot(page, '{F5}');  // the solar system in mode 4: nothing blinks
      assert.strictEqual(new Set(await canvasPictures(page, 3)).size, 1, 'a screen that does not blink changes');
    } finally {
      await closePage(page);
    }
    const mono = await openPage(env, { today, fresh: '1' });
    try {
      await keysThenShot(mono, '5{ENTER}{F5}');
      const [r, g, b] = await litColour(mono);
      assert.ok(r === g && g === b && r > 200, `white phosphor: ${r},${g},${b}`);
      await mono.keyboard.press('F11');
      const [ar, ag, ab] = await litColour(mono);
      assert.ok(ar > ag && ag > ab, `amber phosphor: ${ar},${ag},${ab}`);
      assert.strictEqual((await keysThenShot(mono, '')).json.mode, 5, 'F11 is not a key of the program');
    } finally {
      await closePage(mono);
    }
  });

  // Busy waiting would keep the page's main thread near 100 %.
  for (const [where, keys] of [['the main menu (blinking prompt)', ''], ['a data page', '{F3}']]) {
    test.it(`a page waiting for a key on ${where} is idle`, async t => {
      if (env.skip) return t.skip(env.skip);
      const page = await onMainMenu();
      try {
        await keysThenShot(page, keys);
        const busy = async () => (await page.metrics()).TaskDuration;
        const before = await busy();
        await new Promise(resolve => setTimeout(resolve, 2000));
        const share = (await busy() - before) / 2;
        assert.ok(share < 0.1, `the page was busy ${(share * 100).toFixed(1)} % of the time`);
      } finally {
        await closePage(page);
      }
    });
  }
});
