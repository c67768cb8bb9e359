// Takes the README's picture of the web page: headless Chromium showing the
// solar system with Halley's comet. Usage: node make-picture.js OUT.png
'use strict';
const { start, openPage, closePage, keysThenShot, today } = require('./harness.js');

(async () => {
  const out = process.argv[2];
  const env = await start();
  if (env.skip) throw new Error(env.skip);
  try {
    const page = await openPage(env, { today, fresh: '1' });
    await page.setViewport({ width: 900, height: 720 });
    await keysThenShot(page, '4{ENTER}{F5}Oh');
    await page.screenshot({ path: out });
    await closePage(page);
  } finally {
    await env.stop();
  }
})().catch(error => {
  console.error(`make-picture: ${error.message}`);
  process.exit(1);
});
