// A small static file server for the web page, on 127.0.0.1 only. Used by
// tools/serve-web.sh, the browser tests and the web benchmark.
// Usage: node tools/serve-web.js DIR [PORT]   (PORT 0: any free port)
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.png': 'image/png', '.json': 'application/json', '.txt': 'text/plain; charset=utf-8',
  '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

// The longest request head taken: the page's links can carry a long key
// script, and browsers send addresses of a few MB (Node's default is 16 KB).
const maxHeaderSize = 4 * 1024 * 1024;

// Serves the files under `root`; resolves to the listening server.
function serve(root, port = 0) {
  const base = path.resolve(root);
  const server = http.createServer({ maxHeaderSize }, (request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch (e) {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.resolve(base, '.' + name);
    if (file !== base && !file.startsWith(base + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
        return;
      }
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                                'Cache-Control': 'no-store' });
      response.end(data);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const [root, port] = process.argv.slice(2);
  if (!root) {
    console.error('usage: node tools/serve-web.js DIR [PORT]');
    process.exit(2);
  }
  serve(root, Number(port || 8080)).then(server => {
    console.log(`orramund web page: http://127.0.0.1:${server.address().port}/`);
  }, error => {
    console.error(`serve-web: ${error.message}`);
    process.exit(1);
  });
}
