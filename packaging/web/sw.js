// Keeps every file of the page, so that after the first visit it opens
// without a network. The list and the version are written by
// packaging/web/assemble.py.
//
// Each build has a cache of its own, filled when its worker is installed,
// each file checked with the server (the browser's own copy, which could
// still be of the build before, is taken only where the server answers that
// it is the current one: on a first visit the page has just fetched every
// file, and the room's network carries them once, not twice). The whole
// faces are not fetched at the install: the page fetches them after its
// first frame, through the worker, which keeps them in the build's cache
// then. A new build put on the server is found at
// the next visit (the browser compares this file with the server's at every
// visit); that visit still runs the build it started with while the new one
// is fetched, and the visit after runs the new build. When the new worker
// takes over, the caches of every earlier build are deleted.
//
// Lesson files (*.ichiji) are not part of a build: a teacher corrects them
// on the server at any time. They come from the network first; only
// without a network is the copy kept from the last time they were fetched
// used (in a cache of their own, which a new build keeps).
const VERSION = '@VERSION@';
const FILES = @FILES@;
const FACES = @FACES@;
const CACHE = 'ichiji-henkan-' + VERSION;
// The page keeps a lesson here too while no worker controls it yet
// (app/web/page_address.cpp): the same name there.
const LESSONS = 'ichiji-lessons';

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE)
    .then(cache => cache.addAll(FILES.map(f => new Request(f, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

// A worker left waiting (one whose install ended while its skipWaiting was
// not yet heard of) takes over when the page asks.
self.addEventListener('message', event => {
  if (event.data === 'skip-waiting') self.skipWaiting();
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(k => k.startsWith('ichiji-henkan-') && k !== CACHE)
      .map(k => caches.delete(k))))
    .then(() => self.clients.claim()));
});

function lesson(request) {
  return caches.open(LESSONS).then(kept => fetch(request).then(response => {
    if (response.ok) kept.put(request, response.clone());
    // A lesson taken off the server is gone from here too.
    else if (response.status === 404) kept.delete(request);
    return response;
  }, offline => kept.match(request).then(hit => hit || Promise.reject(offline))));
}

const faceAddresses = FACES.map(f => new URL(f, self.location.href).href);

// The build's files from its cache; a whole face from the network the first
// time, then kept; anything else from the network, not kept.
function buildFile(request) {
  return caches.open(CACHE).then(cache =>
    cache.match(request, { ignoreSearch: true }).then(hit => hit || fetch(request).then(response => {
      const url = new URL(request.url);
      if (response.ok && faceAddresses.includes(url.origin + url.pathname)) cache.put(request, response.clone());
      return response;
    })));
}

self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith(url.pathname.endsWith('.ichiji') ? lesson(event.request) : buildFile(event.request));
});
