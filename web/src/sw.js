// The page installed as an app keeps itself for use without the network: this worker puts the
// page and what it names into a cache when it is installed, and answers from the cache first.
// A new build of the page comes with a new cache's name, so that the next visit takes it up
// and the old one is given back.

const CACHE = '{{cacheName}}';
const FILES = {{files}};

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') {
    return;
  }
  // The address's query (a teacher's link) asks the same page for another experiment.
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((cached) => cached ?? fetch(event.request)));
});
