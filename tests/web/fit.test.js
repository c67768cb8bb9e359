// The picture and the page's own controls: the picture fills its space, the
// same size for text and graphics screens; Save PNG downloads the screen's
// picture; keys reach the program only from the display; the screen's text
// reaches the accessibility tree; the key help takes the keys; F10 offers to
// start again.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { start, openPage, closePage, keysThenShot, decodePng, firstDifference, today } = require('./harness.js');

test.describe('the picture and the controls', { concurrency: true }, () => {
  let env;
  test.before(async () => { env = await start(); });
  test.after(async () => { if (env) await env.stop(); });

  async function onMainMenu(options = {}) {
    const page = await openPage(env, { today, fresh: '1', mode: '4' }, options);
    await keysThenShot(page, '');
    return page;
  }
  // Where the picture stands in the canvas, and the canvas's size.
  const pictureOf = page => page.$eval('#display', canvas => {
    const [x, y, w, h] = canvas.dataset.picture.split(' ').map(Number);
    return { x, y, w, h, canvasWidth: canvas.width, canvasHeight: canvas.height };
  });

  test.it('the picture fills its space and keeps its size from text to graphics screens', async t => {
    if (env.skip) return t.skip(env.skip);
    const small = await onMainMenu({ viewport: { width: 1280, height: 900 } });
    try {
      const p = await pictureOf(small);
      assert.ok(p.h >= 0.9 * p.canvasHeight, `the picture is ${p.h} of ${p.canvasHeight} pixels high`);
      assert.ok(Math.abs(p.w * 3 - p.h * 4) <= 4, `4:3: ${p.w}x${p.h}`);
    } finally {
      await closePage(small);
    }
    const large = await onMainMenu({ viewport: { width: 1920, height: 1080 } });
    try {
      const text = await pictureOf(large);
      await keysThenShot(large, '{F5}');
      assert.deepStrictEqual(await pictureOf(large), text, 'the solar system against the main menu');
      await keysThenShot(large, '{F3}');
      assert.deepStrictEqual(await pictureOf(large), text, 'a data page against the main menu');
    } finally {
      await closePage(large);
    }
  });

  test.it('Save PNG downloads the picture of the screen on show, 4:3 in square pixels as it is shown', async t => {
    if (env.skip) return t.skip(env.skip);
    const page = await onMainMenu();
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'orramund-download-'));
    try {
      const shot = await keysThenShot(page, '{F5}');
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior',
                     { behavior: 'allow', downloadPath: downloads, browserContextId: page.browserContext().id });
      await page.click('#save');
      const file = path.join(downloads, 'orramund-0001.png');
      for (let wait = 0; wait < 100 && !fs.existsSync(file); ++wait) await new Promise(r => setTimeout(r, 50));
      const saved = decodePng(fs.readFileSync(file)), shown = decodePng(shot.png);
      // Twice the display's width, each row the nearest of the display's.
      assert.strictEqual(saved.width, 2 * shown.width);
      assert.strictEqual(saved.width * 3, saved.height * 4, `${saved.width}x${saved.height} is not 4:3`);
      const scaled = { width: saved.width, height: saved.height, density: null, rgba: Buffer.alloc(saved.rgba.length) };
      for (let y = 0; y < saved.height; ++y)
        for (let x = 0; x < saved.width; ++x) {
          const from = (Math.floor(y * shown.height / saved.height) * shown.width + (x >> 1)) * 4;
          shown.rgba.copy(scaled.rgba, (y * saved.width + x) * 4, from, from + 4);
        }
      assert.strictEqual(firstDifference({ ...saved, density: null }, scaled), null);
    } finally {
      await closePage(page);
      fs.rmSync(downloads, { recursive: true, force: true });
    }
  });

  test.it('keys reach the program only from the display; the buttons keep Enter and Space', async t => {
    if (env.skip) return t.skip(env.skip);
    const page = await onMainMenu();
    try {
      const before = await keysThenShot(page, '');
      await page.focus('#fit');
      await page.keyboard.press('Enter');
      assert.strictEqual(await page.$eval('#fit', b => b.textContent), 'Picture: sharp');
      await page.keyboard.press(' ');
      assert.strictEqual(await page.$eval('#fit', b => b.textContent), 'Picture: smooth');
      await page.keyboard.press('F5');
      assert.deepStrictEqual((await keysThenShot(page, '')).json, before.json, 'a key beside the display reached it');
      // The screen's text is in the accessibility tree, and the display shows its focus.
      const tree = JSON.stringify(await page.accessibility.snapshot({ interestingOnly: false }));
      assert.match(tree, /MAKE YOUR SELECTION/);
      await page.focus('#screen');
      await page.keyboard.press('Tab');
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
      assert.notStrictEqual(await page.$eval('#screen', s => getComputedStyle(s).outlineStyle), 'none');
      await page.keyboard.press('F5');
      assert.strictEqual((await keysThenShot(page, '')).json.mode, 4);
      assert.match(JSON.stringify(await page.accessibility.snapshot({ interestingOnly: false })), /SOLAR SYSTEM/);
    } finally {
      await closePage(page);
    }
  });

  test.it('the key help takes the keys and fits a phone; after F10 the page starts again', async t => {
    if (env.skip) return t.skip(env.skip);
    const page = await onMainMenu({ viewport: { width: 390, height: 844, isMobile: true, hasTouch: true } });
    try {
      const before = await keysThenShot(page, '');
      await page.click('#help');
      const box = await (await page.$('#keyhelp')).boundingBox();
      assert.ok(box.x >= 0 && box.x + box.width <= 390 && box.y + box.height <= 844, JSON.stringify(box));
      await page.keyboard.press('x');
      await page.keyboard.press('Escape');
      assert.strictEqual(await page.$eval('#keyhelp', h => h.hidden), true);
      assert.deepStrictEqual((await keysThenShot(page, '')).json, before.json, 'a key went through the key help');
      await page.keyboard.press('F10');
      assert.strictEqual(await page.evaluate(() => window.orramund.exited), 0);
      await Promise.all([page.waitForNavigation(), page.click('#startagain')]);
      assert.match((await keysThenShot(page, '')).json.text.join('\n'), /MAKE YOUR SELECTION/);
    } finally {
      await closePage(page);
    }
  });
});
