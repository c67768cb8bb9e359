// The page on the user's clock: tz= names an IANA zone, or local for the
// browser's own, and the page shows that clock's hours as the native program
// does with --tz for the same zone, moment and place; the address it writes
// keeps the zone and the clock's date and hour.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { start, openPage, closePage, keysThenShot, nativeShots, assertSameShot, today } = require('./harness.js');

// The keys of one date and place entry (east positive longitude).
function entryKeys(date, hour, lat, lon) {
  const [year, month, day] = date.split('-');
  return `{F2}${year}{ENTER}${month}{ENTER}${day}{ENTER}${hour}{ENTER}${lat}{ENTER}` +
         `${Math.abs(Number(lon))}{ENTER}${lon.startsWith('-') ? 'W' : 'E'}{ENTER}`;
}

test.describe('the page on a zone\'s clock', { concurrency: true }, () => {
  let env;
  test.before(async () => { env = await start(); });
  test.after(async () => { if (env) await env.stop(); });

  // The header names the zone, the date row is the clock's, the rising and
  // setting of page 2 are the clock's times.
  const cases = [
    { what: 'Berlin after the spring gap', tz: 'Europe/Berlin', date: '2024-03-31', hour: '3.5', lat: '52.52', lon: '13.4' },
    { what: 'Berlin in the repeated autumn hour', tz: 'Europe/Berlin', date: '2024-10-27', hour: '2.5', lat: '52.52', lon: '13.4' },
    { what: 'Kolkata on its half hour', tz: 'Asia/Kolkata', date: '2024-06-01', hour: '0.25', lat: '22.57', lon: '88.36' },
    { what: 'Moscow on its summer time of 1985', tz: 'Europe/Moscow', date: '1985-07-01', hour: '23.75', lat: '55.75', lon: '37.62' },
    { what: 'New York before its spring gap', tz: 'America/New_York', date: '2024-03-10', hour: '1.75', lat: '40.71', lon: '-74.01' },
  ];
  for (const c of cases) {
    test.it(`${c.what}: as the native program shows it`, async t => {
      if (env.skip) return t.skip(env.skip);
      const link = { mode: '4', date: c.date, hour: c.hour, lat: c.lat, lon: c.lon, view: 'geo2', tz: c.tz };
      const page = await openPage(env, { today, fresh: '1', ...link });
      try {
        const native = nativeShots(`4{ENTER}${entryKeys(c.date, c.hour, c.lat, c.lon)}{F4}{F4}{SHOT geo2}`, ['geo2'],
                                   ['--tz', c.tz, 'INSTALL']);
        const shot = await keysThenShot(page, '');
        assertSameShot(assert, shot, native.geo2, c.what);
        assert.match(shot.json.text.join('\n'), new RegExp(`CIVIL TIME: ${c.tz.toUpperCase()}, UTC[+-]\\d\\d:\\d\\d`));
        assert.strictEqual(await page.evaluate(() => location.search), '?' + new URLSearchParams(link).toString());
      } finally {
        await closePage(page);
      }
    });
  }

  test.it('a reset of storage keeps the clock', async t => {
    if (env.skip) return t.skip(env.skip);
    const page = await openPage(env, { today, fresh: '1', mode: '4', tz: 'Asia/Kolkata' });
    try {
      await keysThenShot(page, '');
      page.once('dialog', dialog => dialog.accept());
      await Promise.all([page.waitForNavigation(), page.click('#reset')]);
      const params = new URLSearchParams(await page.evaluate(() => location.search));
      assert.strictEqual(params.get('tz'), 'Asia/Kolkata');
      assert.ok(!params.has('mode'));
      const menu = await keysThenShot(page, '4{ENTER}');
      assert.match(menu.json.text.join('\n'), /CIVIL TIME: ASIA\/KOLKATA, UTC\+05:30/);
    } finally {
      await closePage(page);
    }
  });

  test.it('tz=local takes the browser\'s zone, as --tz local takes the system\'s', async t => {
    if (env.skip) return t.skip(env.skip);
    const zone = 'America/New_York', date = '2024-11-03', hour = '12', lat = '40.71', lon = '-74.01';
    const page = await openPage(env, { today, fresh: '1', mode: '4', date, hour, lat, lon, view: 'geo2', tz: 'local' },
                                { beforeLoad: p => p.emulateTimezone(zone) });
    try {
      const native = nativeShots(`4{ENTER}${entryKeys(date, hour, lat, lon)}{F4}{F4}{SHOT geo2}`, ['geo2'],
                                 ['--tz', 'local', 'INSTALL'], { TZ: zone });
      const shot = await keysThenShot(page, '');
      assertSameShot(assert, shot, native.geo2, 'the browser\'s zone');
      assert.match(shot.json.text.join('\n'), /CIVIL TIME: AMERICA\/NEW_YORK, UTC-05:00/);
      // The address names the zone it stands for, so the link shows the same moment anywhere.
      assert.match(await page.evaluate(() => window.orramund.link()), /[?&]hour=12&.*tz=America%2FNew_York/);
    } finally {
      await closePage(page);
    }
  });
});
