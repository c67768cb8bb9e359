// The project's own server takes the long addresses the page can make (a
// link with a long key script): well over the 16 KB of Node's default.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { serve } = require('../../tools/serve-web.js');

function get(port, target) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port, path: target }, response => {
      response.resume();
      response.on('end', () => resolve(response.statusCode));
    }).on('error', reject);
  });
}

test('an address of 200 KB is served', async () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'orramund-serve-'));
  fs.writeFileSync(path.join(root, 'index.html'), '<!doctype html>');
  const server = await serve(root, 0);
  try {
    const port = server.address().port;
    assert.strictEqual(await get(port, '/?keys=' + 'a'.repeat(200 * 1024)), 200);
    assert.strictEqual(await get(port, '/../etc/passwd'), 404, 'nothing outside the folder');
  } finally {
    server.close();
    fs.rmSync(root, { recursive: true, force: true });
  }
});
