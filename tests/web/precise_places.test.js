// The precise theory's numbers in the web page's WebAssembly against the
// native program's: the right ascension and declination of every body at
// moments across the theory's years, far from 2000 too, within a billionth of
// a degree (the screens' rounding would hide a difference far larger). The
// comet's integrated orbit passes close to the planets, which magnifies the
// last bits in which the browser's sines and powers differ from the system's:
// near an apparition far from its 1968 elements its place is held to a
// millionth of a degree (1456: some 1e-7).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');

const root = path.resolve(__dirname, '../..');
const nativeProgram = process.env.ORRAMUND_BINARY || path.join(root, 'build/app/orramund');
const webPlaces = process.env.ORRAMUND_WEB_PLACES ||
                  path.join(root, 'build-web/wasm/tests/web/places/orr_precise_places.js');
const tolerance = 1e-9, cometTolerance = 1e-6;  // degrees

// Year, month, day, hour: the span's first days, Halley's returns, our time
// and the span's last year.
const moments = [[1000, 1, 3, 6], [1380, 5, 20, 7.25], [1456, 6, 9, 21.5], [1760, 5, 20, 7.25],
                 [1910, 5, 19, 3], [2000, 1, 1, 12], [2140, 5, 20, 7.25], [2520, 5, 20, 7.25],
                 [2900, 5, 20, 7.25], [2999, 12, 30, 18]];

function run(program, args) {
  const result = spawnSync(program, args, { encoding: 'utf8' });
  assert.strictEqual(result.status, 0, `${program} ${args.join(' ')}: ${result.stderr}`);
  return result.stdout;
}

function nativePlaces([year, month, day, hour]) {
  const sky = JSON.parse(run(nativeProgram, ['ephemeris', '--theory', 'precise', '--date', `${year}-${month}-${day}`,
                                             '--hour', String(hour)]));
  assert.strictEqual(sky.theory, 'precise');
  const places = { sun: sky.sun, moon: sky.moon };
  for (const row of sky.bodies) if (row.name && row.name !== 'EARTH') places[row.name] = row;
  return places;
}

// Degrees apart: right ascension (hours) taken round the circle, and declination.
function apart([rightAscension, declination], native) {
  const ra = Math.abs(rightAscension - native.rightAscension) * 15;
  return Math.max(Math.min(ra, 360 - ra), Math.abs(declination - native.declination));
}

test.it('the page\'s precise places are the native program\'s within 1e-9 degree', t => {
  if (!fs.existsSync(webPlaces)) return t.skip(`${webPlaces} is not built`);
  const lines = run(process.execPath, [webPlaces, ...moments.flat().map(String)]).trim().split('\n');
  assert.strictEqual(lines.length, moments.length);
  lines.forEach((line, i) => {
    const web = JSON.parse(line), native = nativePlaces(moments[i]);
    if (!web.precise) return t.skip('this page was built without the precise theory (no ERFA source)');
    const names = Object.keys(web).filter(name => name !== 'precise');
    assert.deepStrictEqual(names.sort(), Object.keys(native).sort(), `the bodies of ${moments[i]}`);
    for (const name of names) {
      const gap = apart(web[name], native[name]);
      assert.ok(gap <= (name === 'HALLEY' ? cometTolerance : tolerance), `${name} at ${moments[i].join(' ')}: ${gap.toExponential(2)} degrees from native`);
    }
  });
});
