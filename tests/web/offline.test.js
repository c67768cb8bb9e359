// The page with no network: after one visit its service worker has it, so a
// reload with the server gone opens the program; and it installs as an app.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { serve } = require('../../tools/serve-web.js');
const { start, keysThenShot, today, site } = require('./harness.js');

test.describe('the page offline', () => {
  let env;
  test.before(async () => { env = await start(); });
  test.after(async () => { if (env) await env.stop(); });

  test.it('opens again with the network gone after the first visit', async t => {
    if (env.skip) return t.skip(env.skip);
    const server = await serve(site);  // its own server, to be shut
    // The browser's own profile, where a page may be installed.
    const page = await env.browser.newPage();
    try {
      await page.goto(`http://127.0.0.1:${server.address().port}/?` + new URLSearchParams({ today, mode: '4' }));
      await keysThenShot(page, '');
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        while (!navigator.serviceWorker.controller) await new Promise(resolve => setTimeout(resolve, 20));
      });
      // The manifest, its icons and the worker make it an app a browser installs.
      const cdp = await page.createCDPSession();
      assert.deepStrictEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      server.closeAllConnections();
      await new Promise(resolve => server.close(resolve));
      await page.reload();
      assert.match((await keysThenShot(page, '')).json.text.join('\n'), /MAKE YOUR SELECTION/);
      assert.strictEqual(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
    } finally {
      await page.close();
      server.close();
    }
  });
});
