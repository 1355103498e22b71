// Keeps the game for play without a network: the bundle's files are kept in a cache named by
// their digest, and every request of the page is answered from it, so all files come from
// the one bundle. A new bundle brings a new worker (its digest differs), which keeps the new
// files and throws the older caches away. The build writes the digest and the file list in.
'use strict';

const kCache = 'finwater-@FW_BUNDLE_DIGEST@';
const kFiles = [@FW_BUNDLE_FILES@];

self.addEventListener('install', (event) => {
  // Straight from the server, not from the browser's own cache of an older bundle.
  event.waitUntil(caches.open(kCache)
                      .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, {cache: 'reload'}))))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((name) => name.startsWith('finwater-') && name !== kCache)
                                                       .map((name) => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

// The page's address may carry a test run's seed and date: the file is the same.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(kCache)
                        .then((cache) => cache.match(request, {ignoreSearch: true}))
                        .then((kept) => kept ?? fetch(request)));
});
