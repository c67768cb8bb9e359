// Links to a sky: a written link opens the screen, moment and place it names
// as the native program shows them, the address follows the program, a link
// taken from a page opens the same screen in a fresh profile, and a refused
// parameter offers to start without it.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { start, openPage, closePage, keysThenShot, nativeShots, assertSameShot, today } = require('./harness.js');

test.describe('links to a sky', { concurrency: true }, () => {
  let env;
  test.before(async () => { env = await start(); });
  test.after(async () => { if (env) await env.stop(); });

  const withoutBeeps = shot => ({ ...shot.json, beeps: undefined });

  test.it('a written link opens its screen as the native program shows it, and its own link does too', async t => {
    if (env.skip) return t.skip(env.skip);
    // A day on, by the date entry, and over to Jupiter.
    const walk = '{F2}{ENTER}{ENTER}12{ENTER}{ENTER}-33.9{ENTER}18.4{ENTER}W{ENTER}{F7}';
    const link = { mode: '2', date: '1999-08-11', hour: '10.5', lat: '-33.9', lon: '-18.4', view: 'sky', body: '3' };
    const page = await openPage(env, { today, fresh: '1', ...link });
    let taken;
    try {
      const native = nativeShots('2{ENTER}{F2}1999{ENTER}08{ENTER}11{ENTER}10.5{ENTER}-33.9{ENTER}18.4{ENTER}W{ENTER}' +
                                 '{F6}P3{ENTER}{SHOT sky}' + walk + '{SHOT walked}', ['sky', 'walked'], ['INSTALL']);
      assertSameShot(assert, await keysThenShot(page, ''), native.sky, 'the linked sky window');
      assert.strictEqual(await page.evaluate(() => location.search), '?' + new URLSearchParams(link).toString());
      // The address goes along.
      const walked = await keysThenShot(page, walk);
      assertSameShot(assert, walked, native.walked, 'after the walk');
      taken = { link: await page.evaluate(() => window.orramund.link()), shot: walked };
      assert.strictEqual(await page.evaluate(() => location.href), taken.link);
      assert.match(taken.link, /date=1999-08-12&.*view=jupiter/);
      await page.click('#copylink');  // copied, or shown to copy where the clipboard is refused
      assert.ok((await page.$eval('#message', box => box.textContent)).includes(taken.link));
    } finally {
      await closePage(page);
    }
    const fresh = await openPage(env, {}, { url: taken.link });
    try {
      const opened = await keysThenShot(fresh, '');
      assert.deepStrictEqual(withoutBeeps(opened), withoutBeeps(taken.shot));
      assert.deepStrictEqual(opened.png, taken.shot.png);
    } finally {
      await closePage(fresh);
    }
  });

  test.it('an old keys= link still works and a first visit with mode= is not eaten by the selection screen', async t => {
    if (env.skip) return t.skip(env.skip);
    const page = await openPage(env, { today, fresh: '1', mode: '3', keys: '{F5}' });
    try {
      const native = nativeShots('3{ENTER}{F5}{SHOT solar}', ['solar'], ['INSTALL']);
      assertSameShot(assert, await keysThenShot(page, ''), native.solar, 'mode 3, then the keys of the link');
    } finally {
      await closePage(page);
    }
  });

  test.it('theory=precise shows the precise screens as the native program does', async t => {
    if (env.skip) return t.skip(env.skip);
    const page = await openPage(env, { today, fresh: '1', mode: '4', theory: 'precise', date: '1910-05-19', view: 'geo1' });
    try {
      const message = await page.$eval('#message', box => (box.hidden ? '' : box.textContent));
      if (/does not have the precise theory/.test(message))
        return t.skip('this page was built without the precise theory (no ERFA source)');
      const native = nativeShots('4{ENTER}{F2}1910{ENTER}05{ENTER}19{ENTER}{ENTER}{ENTER}{ENTER}{F4}{SHOT geo1}' +
                                 '{F4}{SHOT geo2}{F8}{ENTER}{IDLE 3000}{SHOT stars}', ['geo1', 'geo2', 'stars'],
                                 ['--theory', 'precise', 'INSTALL']);
      assertSameShot(assert, await keysThenShot(page, ''), native.geo1, 'the precise geocentric page');
      assertSameShot(assert, await keysThenShot(page, '{F4}'), native.geo2, 'the precise rising and setting');
      assertSameShot(assert, await keysThenShot(page, '{F8}{ENTER}'), native.stars, 'the stars of the date');
    } finally {
      await closePage(page);
    }
  });

  const refused = [
    [{ tz: 'Mars/Base' }, 'tz', /orramund: tz: unknown time zone 'Mars\/Base' \(an IANA name such as Europe\/Berlin, or local\)/],
    [{ date: '2024-03-31', hour: '2.5', tz: 'Europe/Berlin' }, 'hour',
     /orramund: hour: 2024-03-31T02:30:00 does not exist in Europe\/Berlin: its clocks go from 02:00 to 03:00 \(\+01:00 to \+02:00\) that day/],
    [{ date: '30-12-2026' }, 'date', /orramund: date: expected YYYY-MM-DD/],
  ];
  for (const [params, name, message] of refused) {
    test.it(`a refused ${name} is named and the page offers to start without it`, async t => {
      if (env.skip) return t.skip(env.skip);
      const page = await openPage(env, { today, fresh: '1', mode: '4', ...params });
      try {
        assert.strictEqual(await page.evaluate(() => window.orramund.exited), 2);
        assert.match(await page.$eval('#message', box => box.textContent), message);
        await Promise.all([page.waitForNavigation(), page.click('#startwithout')]);
        assert.ok(!new URLSearchParams(await page.evaluate(() => location.search)).has(name));
        assert.match((await keysThenShot(page, '')).json.text.join('\n'), /MAKE YOUR SELECTION/);
      } finally {
        await closePage(page);
      }
    });
  }
});
