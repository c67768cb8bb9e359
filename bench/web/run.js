// The web page's figures, each beside its target: the main menu's time from
// load, the compressed .wasm and page, a complete calculation run of each
// theory in the browser against the native one, the precise theory's places
// against the native ones, and the CPU a page waiting for a key uses.
// Usage: node bench/web/run.js SITE BENCH_PAGE_DIR NATIVE_TIMING
'use strict';
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const root = path.resolve(__dirname, '../..');
const puppeteer = require(path.join(root, 'tests/web/node_modules/puppeteer-core'));
const { serve } = require(path.join(root, 'tools/serve-web.js'));

const [site, benchPages, nativeTiming] = process.argv.slice(2);
const today = '04-10-1987';
const loads = 7, idleSeconds = 5;

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const query = params => '?' + new URLSearchParams(params).toString();

async function fresh(browser) {
  const context = await browser.createBrowserContext();
  return { context, page: await context.newPage() };
}

// Milliseconds from the start of the navigation until the program waits on
// the screen, read in the page (the server sends nothing cacheable).
async function loadTime(page, url) {
  await page.goto(url);
  return page.evaluate(async () => { await window.orramund.idle(); return performance.now(); });
}

async function menuTimes(browser, base) {
  const first = [], returning = [], zoned = [];
  for (let i = 0; i < loads; ++i) {
    const { context, page } = await fresh(browser);
    first.push(await loadTime(page, base + query({ today, fresh: '1' })));
    await page.evaluate(() => { window.orramund.keys('4{ENTER}'); return window.orramund.idle(); });
    returning.push(await loadTime(page, base + query({ today })));
    const shot = await page.evaluate(() => window.orramund.shot());
    if (!shot.json.text.join('').includes('MAKE YOUR SELECTION')) throw new Error('the reload did not show the main menu');
    zoned.push(await loadTime(page, base + query({ today, tz: 'Europe/Berlin' })));
    await context.close();
  }
  return { first: median(first), returning: median(returning), zoned: median(zoned) };
}

// Milliseconds to draw both geocentric pages and the heliocentric one (the
// median of several rounds), with the parameters given.
async function geocentricTime(browser, base, params) {
  const { context, page } = await fresh(browser);
  await page.goto(base + query({ today, fresh: '1', mode: '4', ...params }));
  const times = await page.evaluate(async rounds => {
    const out = [];
    window.orramund.keys('{F3}');
    await window.orramund.idle();
    for (let i = 0; i < rounds; ++i) {
      const start = performance.now();
      window.orramund.keys('{F4}{F4}{F3}');
      await window.orramund.idle();
      out.push(performance.now() - start);
    }
    return out;
  }, loads);
  await context.close();
  return median(times);
}

async function browserCalculation(browser, base) {
  const { context, page } = await fresh(browser);
  const line = new Promise(resolve => page.on('console', m => { if (m.text().includes('calculationRun')) resolve(m.text()); }));
  await page.goto(base + 'calculation_timing.html');
  const figures = JSON.parse(await line);
  await context.close();
  return figures;
}

// The largest difference, in degrees, between two lists of places (right
// ascension as degrees, taken round the circle, and declination).
function largestDifference(a, b) {
  if (a.length !== b.length) return Infinity;
  return Math.max(...a.map((value, i) => {
    const d = Math.abs(value - b[i]);
    return i % 2 === 0 ? Math.min(d, 360 - d) : d;
  }));
}

// The page's files compressed as a server would send them (gzip -9).
function pageBytes(site) {
  let total = 0;
  for (const entry of fs.readdirSync(site, { recursive: true })) {
    const file = path.join(site, entry);
    if (fs.statSync(file).isFile()) total += zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
  }
  return total;
}

// The share of one core the page's main thread is busy while it waits.
async function waitingShare(browser, base, keys) {
  const { context, page } = await fresh(browser);
  await page.goto(base + query({ today, fresh: '1' }));
  await page.evaluate(k => { window.orramund.keys(k); return window.orramund.idle(); }, keys);
  const before = (await page.metrics()).TaskDuration;
  await new Promise(resolve => setTimeout(resolve, idleSeconds * 1000));
  const share = ((await page.metrics()).TaskDuration - before) / idleSeconds;
  await context.close();
  return share;
}

(async () => {
  const server = await serve(site);
  const benchServer = await serve(benchPages);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const benchBase = `http://127.0.0.1:${benchServer.address().port}/`;
  const browser = await puppeteer.launch({
    executablePath: process.env.ORRAMUND_CHROMIUM || '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--mute-audio', '--disable-dev-shm-usage'],
  });
  try {
    const menu = await menuTimes(browser, base);
    const wasm = zlib.gzipSync(fs.readFileSync(path.join(site, 'orramund.wasm')), { level: 9 }).length;
    const nativeFigures = JSON.parse(spawnSync(nativeTiming, { encoding: 'utf8' }).stdout);
    const webFigures = await browserCalculation(browser, benchBase);
    const native = nativeFigures.calculationRunMicroseconds, web = webFigures.calculationRunMicroseconds;
    const nativePrecise = nativeFigures.preciseRunMicroseconds, webPrecise = webFigures.preciseRunMicroseconds;
    const placeGap = largestDifference(webFigures.precisePlaces, nativeFigures.precisePlaces);
    const page = pageBytes(site);
    const menuIdle = await waitingShare(browser, base, '4{ENTER}');
    const pageIdle = await waitingShare(browser, base, '4{ENTER}{F3}');
    const geoPlain = await geocentricTime(browser, base, {});
    const geoZoned = await geocentricTime(browser, base, { tz: 'Europe/Berlin' });
    const rows = [
      ['web: load to the display-mode choice (first visit)', `${menu.first.toFixed(0)} ms`, '1500 ms', menu.first <= 1500],
      ['web: load to the main menu (mode stored)', `${menu.returning.toFixed(0)} ms`, '300 ms', menu.returning <= 300],
      ['web: load to the main menu on a zone\'s clock (tz=Europe/Berlin)', `${menu.zoned.toFixed(0)} ms`, '300 ms',
       menu.zoned <= 300],
      ['web: the three data pages on a zone\'s clock / without',
       `${(geoZoned / geoPlain).toFixed(2)}x (${geoZoned.toFixed(1)} / ${geoPlain.toFixed(1)} ms)`, '1.5x',
       geoZoned / geoPlain <= 1.5],
      ['web: orramund.wasm compressed (gzip -9)', `${(wasm / 1e6).toFixed(2)} MB`, '2 MB', wasm < 2e6],
      ['web: the whole page compressed (gzip -9)', `${(page / 1e6).toFixed(2)} MB`, '3 MB', page < 3e6],
      ['web: complete calculation run, browser / native',
       `${(web / native).toFixed(2)}x (${web.toFixed(2)} / ${native.toFixed(2)} us)`, '3x', web / native <= 3],
      ['web: precise calculation run, browser / native',
       `${(webPrecise / nativePrecise).toFixed(2)}x (${webPrecise.toFixed(0)} / ${nativePrecise.toFixed(0)} us)`, '3x',
       webPrecise / nativePrecise <= 3],
      ['web: precise places, largest difference from native', `${placeGap.toExponential(1)} deg`, '1e-9 deg',
       placeGap <= 1e-9],
      ['web: waiting on the main menu (blinking), share of a core', `${(menuIdle * 100).toFixed(2)} %`, '2 %', menuIdle < 0.02],
      ['web: waiting on a data page, share of a core', `${(pageIdle * 100).toFixed(2)} %`, '2 %', pageIdle < 0.02],
    ];
    const width = Math.max(...rows.map(r => r[0].length));
    console.log(`${'web figure'.padEnd(width)}  ${'measured'.padStart(28)}  ${'target'.padStart(8)}  verdict`);
    for (const [what, value, target, ok] of rows)
      console.log(`${what.padEnd(width)}  ${value.padStart(28)}  ${target.padStart(8)}  ${ok ? 'ok' : 'SLOW'}`);
  } finally {
    await browser.close();
    server.close();
    benchServer.close();
  }
})().catch(error => {
  console.error(`bench/web: ${error.message}`);
  process.exit(1);
});
