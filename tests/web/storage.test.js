// The page's storage as two tabs and a damaged database meet it: a tab's
// write stores only the file it wrote (the last write wins, per file), and a
// database with foreign records or without its file store still opens, and
// "Reset storage" makes it new.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { start, keysThenShot, today } = require('./harness.js');

const folder = '/home/orramund';
const modeFile = folder + '/ORRAMUND.CFG';

// Runs `action` in the page on the database as it is now (its current
// version), closing it after; `upgrade` bumps the version and runs there.
function onDatabase(page, action, upgrade = false) {
  return page.evaluate(async (name, source, bump) => {
    const run = (db, code) => new (Object.getPrototypeOf(async () => {}).constructor)('db', code)(db);
    const opened = version => new Promise((resolve, reject) => {
      const request = version ? indexedDB.open(name, version) : indexedDB.open(name);
      request.onupgradeneeded = () => { if (bump) run(request.result, source); };
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    let db = await opened(0);
    if (bump) { const version = db.version + 1; db.close(); return void (await opened(version)).close(); }
    try {
      return await run(db, source);
    } finally {
      db.close();
    }
  }, folder, action, upgrade);
}
// Every record's key and, for a file, its text.
const readRecords = `
  if (!db.objectStoreNames.contains('FILE_DATA')) return null;
  const store = db.transaction('FILE_DATA').objectStore('FILE_DATA');
  const [keys, values] = await Promise.all([store.getAllKeys(), store.getAll()].map(r => new Promise(
      resolve => { r.onsuccess = () => resolve(r.result); })));
  return keys.map((key, i) => [typeof key === 'string' ? key : typeof key,
                               values[i] && values[i].contents ? new TextDecoder().decode(values[i].contents) : null]);`;
const putRecord = (key, text) => `
  const transaction = db.transaction('FILE_DATA', 'readwrite');
  transaction.objectStore('FILE_DATA').put(
      { timestamp: new Date(), mode: 33206, contents: new TextEncoder().encode(${JSON.stringify(text)}) }, ${key});
  await new Promise(resolve => { transaction.oncomplete = resolve; });`;
const stored = async page => Object.fromEntries(await onDatabase(page, readRecords));

test.describe('the page\'s storage', { concurrency: true }, () => {
  let env;
  test.before(async () => { env = await start(); });
  test.after(async () => { if (env) await env.stop(); });

  // Two tabs of one browser profile (one storage), each its own page.
  async function profile() {
    const context = await env.browser.createBrowserContext();
    return {
      async open(params) {
        const page = await context.newPage();
        await page.goto(env.url + '?' + new URLSearchParams({ today, ...params }).toString());
        await keysThenShot(page, '');
        return page;
      },
      close: () => context.close(),
    };
  }

  test.it('a tab\'s write keeps the display mode and the files another tab stored', async t => {
    if (env.skip) return t.skip(env.skip);
    const tabs = await profile();
    try {
      const first = await tabs.open({ fresh: '1' });
      await keysThenShot(first, '4{ENTER}');
      const second = await tabs.open({ args: 'INSTALL' });
      await keysThenShot(second, '2{ENTER}');
      // A file the first tab never saw, as another tab of the page makes it.
      await onDatabase(first, putRecord(JSON.stringify(folder + '/NOTES.TXT'), 'kept'));
      // The first tab (still in mode 4 here) saves the graphics screen under help.
      assert.strictEqual((await keysThenShot(first, '{F5}')).json.mode, 4);
      await keysThenShot(first, '{F1}');
      const records = await stored(first);
      assert.match(records[modeFile], /^2/, 'the second tab\'s mode is kept');
      assert.strictEqual(records[folder + '/NOTES.TXT'], 'kept');
      assert.ok(folder + '/QXSCREEN.PIC' in records, Object.keys(records).join(' '));
      // The second tab writes its own copy of the screen: the last write wins.
      await keysThenShot(second, '{F5}{F1}');
      const third = await tabs.open({});
      assert.strictEqual((await keysThenShot(third, '{F5}')).json.mode, 2);
    } finally {
      await tabs.close();
    }
  });

  const damage = [
    ['a record under a number key', putRecord('42', 'not a file')],
    ['a record under an array key', putRecord('[1, 2]', 'not a file')],
    ['a record of a path outside the folder', putRecord(JSON.stringify('/etc/ORRAMUND.CFG'), '3\r\n')],
    ['a record that is not a file', `
      const transaction = db.transaction('FILE_DATA', 'readwrite');
      transaction.objectStore('FILE_DATA').put('junk', ${JSON.stringify(folder + '/QXSCREEN.PIC')});
      await new Promise(resolve => { transaction.oncomplete = resolve; });`],
    ['no file store after a version bump', 'db.deleteObjectStore("FILE_DATA");', true],
  ];
  for (const [what, harm, upgrade] of damage) {
    test.it(`storage with ${what} still keeps the mode, and a reset makes it new`, async t => {
      if (env.skip) return t.skip(env.skip);
      const tabs = await profile();
      try {
        const page = await tabs.open({ fresh: '1' });
        await keysThenShot(page, '4{ENTER}');
        await page.goto(env.url + 'orramund.css');  // the page's origin, with no program holding the database
        await onDatabase(page, harm, upgrade);
        await page.goto(env.url + '?' + new URLSearchParams({ today, args: 'INSTALL' }).toString());
        await keysThenShot(page, '3{ENTER}');
        await page.goto(env.url + '?' + new URLSearchParams({ today }).toString());
        assert.strictEqual((await keysThenShot(page, '{F5}')).json.mode, 3);
        assert.strictEqual(await page.$eval('#message', box => (box.hidden ? '' : box.textContent)), '');
        page.once('dialog', dialog => dialog.accept());
        await Promise.all([page.waitForNavigation(), page.click('#reset')]);
        assert.match((await keysThenShot(page, '')).json.text.join('\n'), /S E L E C T/);
        assert.deepStrictEqual(await stored(page), {});
      } finally {
        await tabs.close();
      }
    });
  }
});
