// What the browser tests share: the built page served on 127.0.0.1, headless
// Chromium through puppeteer-core, the native program's headless dumps of the
// same key scripts, and a PNG reader to compare pictures pixel for pixel.
'use strict';
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');
const { serve } = require('../../tools/serve-web.js');

const root = path.resolve(__dirname, '../..');
const site = process.env.ORRAMUND_WEB_SITE || path.join(root, 'build-web/site');
const nativeProgram = process.env.ORRAMUND_BINARY || path.join(root, 'build/app/orramund');
const chromium = process.env.ORRAMUND_CHROMIUM || '/usr/bin/chromium';
const today = '04-10-1987';

// The served page and one browser for a test file; `skip` says why there is
// no browser when Chromium cannot start here.
async function start() {
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  let browser = null, skip = null;
  try {
    browser = await puppeteer.launch({
      executablePath: chromium, headless: true, protocolTimeout: 60000,
      // Pages run side by side: none of them may be slowed as a background tab.
      args: ['--no-sandbox', '--disable-gpu', '--mute-audio', '--disable-dev-shm-usage',
             '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
             '--disable-backgrounding-occluded-windows'],
    });
  } catch (error) {
    skip = `chromium cannot start (${error.message.split('\n')[0]})`;
    console.error(`browser tests skipped: ${skip}`);
  }
  return {
    url, browser, skip,
    async stop() {
      if (browser) await browser.close();
      server.close();
    },
  };
}

// Opens the page with these parameters, in a browser context of its own (its
// own storage), so pages can run side by side; the console's errors are kept.
async function openPage(env, params, options = {}) {
  const context = await env.browser.createBrowserContext();
  const page = await context.newPage();
  page.consoleErrors = [];
  page.on('console', message => { if (message.type() === 'error') page.consoleErrors.push(message.text()); });
  page.on('pageerror', error => page.consoleErrors.push('page error: ' + error.message));
  await page.setViewport(options.viewport || { width: 800, height: 640 });
  if (options.beforeLoad) await options.beforeLoad(page);
  await page.goto(options.url || env.url + '?' + new URLSearchParams(params).toString());
  return page;
}

async function closePage(page) {
  await page.browserContext().close();
}

// Queues keys, waits until the program waits for more, and takes the shot.
async function keysThenShot(page, script) {
  return page.evaluate(async keys => {
    if (keys) window.orramund.keys(keys);
    await window.orramund.idle();
    const shot = await window.orramund.shot();
    return { json: shot.json, png: Array.from(shot.png) };
  }, script).then(shot => ({ json: shot.json, png: Buffer.from(shot.png) }));
}

// The native program's headless run of the script (after the command-line
// words `words`, with `env` added to its environment): the shots it wrote, by name.
function nativeShots(script, names, words = [], env = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'orramund-web-'));
  try {
    const run = spawnSync(nativeProgram, ['--headless', '--dir', dir, '--today', today, '--keys', script, ...words],
                          { encoding: 'utf8', env: { ...process.env, ...env } });
    if (run.status !== 0) throw new Error(`native run failed (${run.status}): ${run.stderr}`);
    const shots = {};
    for (const name of names)
      shots[name] = { json: JSON.parse(fs.readFileSync(path.join(dir, name + '.json'), 'utf8')),
                      png: fs.readFileSync(path.join(dir, name + '.png')) };
    return shots;
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// ---- PNG reading: 8-bit palette, grey, RGB and RGBA pictures, any filter ----
function unfilter(data, width, height, bytesPerPixel) {
  const stride = width * bytesPerPixel;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = data[y * (stride + 1)], from = y * (stride + 1) + 1, row = y * stride;
    if (filter > 4) throw new Error('bad PNG filter ' + filter);
    for (let x = 0; x < stride; ++x) {
      const a = x >= bytesPerPixel ? out[row + x - bytesPerPixel] : 0;
      const b = y > 0 ? out[row - stride + x] : 0;
      let predictor = 0;
      if (filter === 1) predictor = a;
      else if (filter === 2) predictor = b;
      else if (filter === 3) predictor = (a + b) >> 1;
      else if (filter === 4) {
        const c = x >= bytesPerPixel && y > 0 ? out[row - stride + x - bytesPerPixel] : 0;
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[row + x] = (data[from + x] + predictor) & 0xFF;
    }
  }
  return out;
}

function decodePng(bytes) {
  if (bytes.subarray(0, 8).toString('binary') !== '\x89PNG\r\n\x1a\n') throw new Error('not a PNG');
  let at = 8, width = 0, height = 0, depth = 0, type = 0, palette = null, density = null;
  const idat = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at), kind = bytes.subarray(at + 4, at + 8).toString('ascii');
    const data = bytes.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') [width, height, depth, type] = [data.readUInt32BE(0), data.readUInt32BE(4), data[8], data[9]];
    if (kind === 'PLTE') palette = data;
    if (kind === 'pHYs') density = [data.readUInt32BE(0), data.readUInt32BE(4)];
    if (kind === 'IDAT') idat.push(data);
    at += 12 + length;
  }
  if (depth !== 8 || data8Channels(type) === 0) throw new Error(`PNG kind not read here: depth ${depth} type ${type}`);
  const channels = data8Channels(type);
  const pixels = unfilter(zlib.inflateSync(Buffer.concat(idat)), width, height, channels);
  const rgba = Buffer.alloc(width * height * 4, 255);
  for (let i = 0, o = 0; i < width * height; ++i, o += 4) {
    const s = i * channels;
    if (type === 3) {
      const p = pixels[s] * 3;
      rgba[o] = palette[p]; rgba[o + 1] = palette[p + 1]; rgba[o + 2] = palette[p + 2];
    } else if (type === 0) {
      rgba[o] = rgba[o + 1] = rgba[o + 2] = pixels[s];
    } else {
      for (let c = 0; c < channels; ++c) rgba[o + c] = pixels[s + c];
    }
  }
  return { width, height, density, rgba };
}

function data8Channels(type) { return { 0: 1, 2: 3, 3: 1, 6: 4 }[type] || 0; }

// Where two decoded pictures first differ, or null when they are the same.
function firstDifference(a, b) {
  if (a.width !== b.width || a.height !== b.height) return `size ${a.width}x${a.height} against ${b.width}x${b.height}`;
  if (String(a.density) !== String(b.density)) return `pixel density ${a.density} against ${b.density}`;
  for (let i = 0; i < a.rgba.length; ++i)
    if (a.rgba[i] !== b.rgba[i]) {
      const pixel = i >> 2;
      return `pixel (${pixel % a.width}, ${Math.floor(pixel / a.width)}) differs`;
    }
  return null;
}

// The two dumps show the same screen: the same JSON and the same pixels.
function assertSameShot(assert, web, native, what) {
  assert.deepStrictEqual(web.json, native.json, what);
  assert.strictEqual(firstDifference(decodePng(web.png), decodePng(native.png)), null, what);
}

module.exports = { start, openPage, closePage, keysThenShot, nativeShots, decodePng, firstDifference, assertSameShot,
                   today, site };
