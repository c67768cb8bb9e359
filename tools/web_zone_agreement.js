#!/usr/bin/env node
// How far the browser's own zone data (which the web page's clock asks through
// Intl.DateTimeFormat) agrees with the system's tzdata (which the native
// program reads through cctz): for every zone of zone1970.tab, the offset at
// 0 h UT of the 1st and 15th of each month from FROM to TO, from headless
// Chromium and from Python's zoneinfo (the same tzdata files). Prints the
// zones that differ and how often. Run on demand; it takes a few seconds.
// Usage: node tools/web_zone_agreement.js [FROM] [TO]   (years, default 1900 2100)
'use strict';
const { spawnSync } = require('child_process');
const path = require('path');
const puppeteer = require(path.join(__dirname, '../tests/web/node_modules/puppeteer-core'));

const from = Number(process.argv[2] || 1900), to = Number(process.argv[3] || 2100);
const reference = spawnSync('/usr/bin/python3', ['-c', `
import json, sys, datetime, zoneinfo
zones = sorted({line.split('\\t')[2].strip() for line in open('/usr/share/zoneinfo/zone1970.tab')
                if not line.startswith('#')})
instants = [int(datetime.datetime(y, m, d, tzinfo=datetime.timezone.utc).timestamp())
            for y in range(${from}, ${to} + 1) for m in range(1, 13) for d in (1, 15)]
offsets = {z: [int(datetime.datetime.fromtimestamp(t, zoneinfo.ZoneInfo(z)).utcoffset().total_seconds())
               for t in instants] for z in zones}
json.dump({'instants': instants, 'offsets': offsets}, sys.stdout)
`], { encoding: 'utf8', maxBuffer: 1 << 28 });
if (reference.status !== 0) throw new Error(reference.stderr);
const { instants, offsets } = JSON.parse(reference.stdout);

(async () => {
  const browser = await puppeteer.launch({ executablePath: process.env.ORRAMUND_CHROMIUM || '/usr/bin/chromium',
                                           headless: true, args: ['--no-sandbox', '--disable-gpu'] });
  const page = await browser.newPage();
  // The offset as the page's clock reckons it: the civil time the browser
  // shows in the zone, on the proleptic Gregorian calendar, less the instant.
  const browserOffsets = await page.evaluate((zones, instants) => {
    const out = {};
    for (const zone of zones) {
      let format;
      try {
        format = new Intl.DateTimeFormat('en-US', {
          timeZone: zone, calendar: 'gregory', numberingSystem: 'latn', hourCycle: 'h23', era: 'short',
          year: 'numeric', month: 'numeric', day: 'numeric', hour: 'numeric', minute: 'numeric', second: 'numeric' });
      } catch (error) {
        out[zone] = null;
        continue;
      }
      out[zone] = instants.map(t => {
        const part = {};
        for (const p of format.formatToParts(new Date(t * 1000))) part[p.type] = p.value;
        const shown = new Date(0);
        shown.setUTCFullYear(part.era === 'BC' ? 1 - Number(part.year) : Number(part.year), part.month - 1, part.day);
        shown.setUTCHours(part.hour, part.minute, part.second);
        return Math.round(shown.getTime() / 1000 - t);
      });
    }
    return out;
  }, Object.keys(offsets), instants);
  await browser.close();
  let differing = 0, unknown = 0;
  for (const [zone, system] of Object.entries(offsets)) {
    const shown = browserOffsets[zone];
    if (shown === null) { ++unknown; console.log(`${zone}: unknown to the browser`); continue; }
    const at = system.map((o, i) => (o === shown[i] ? -1 : i)).filter(i => i >= 0);
    if (at.length === 0) continue;
    ++differing;
    const first = new Date(instants[at[0]] * 1000).toISOString().slice(0, 10);
    const last = new Date(instants[at[at.length - 1]] * 1000).toISOString().slice(0, 10);
    console.log(`${zone}: ${at.length} of ${system.length} instants differ (${first} to ${last})`);
  }
  const zones = Object.keys(offsets).length;
  console.log(`${zones} zones, ${instants.length} instants each (${from}-${to}): ${zones - differing - unknown} agree ` +
              `everywhere, ${differing} differ somewhere, ${unknown} unknown to the browser`);
})();
