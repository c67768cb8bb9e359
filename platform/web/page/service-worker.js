// Keeps the page for use with no network: each version's files are cached
// whole when it installs, and the older versions' caches are removed once it
// takes over. With a network the page comes from it; without, from the cache.
'use strict';
const version = 'development';  // tools/build-web.sh writes the files' digest here
const cacheName = 'orramund-' + version;
const files = ['./', 'orramund.js', 'orramund.wasm', 'orramund-page.js', 'orramund.css', 'orramund.webmanifest',
               'icons/orramund.svg', 'icons/icon-48.png', 'icons/icon-128.png', 'icons/icon-192.png',
               'icons/icon-256.png', 'icons/icon-512.png'];

self.addEventListener('install', event => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    await cache.addAll(files.map(file => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('orramund-') && name !== cacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    try {
      return await fetch(request);
    } catch (offline) {
      const cache = await caches.open(cacheName);
      const kept = await cache.match(request, { ignoreSearch: true }) ||
                   (request.mode === 'navigate' ? await cache.match('./') : undefined);
      if (kept) return kept;
      throw offline;
    }
  })());
});
