// The site's offline copy. Installing stores every file of this build; the page is then
// served from that copy, with or without a network. web/build.sh writes VERSION (a hash of
// the site's files) and FILES below, so a new build is a new worker script: the browser
// installs it beside this one, and it takes over when the page asks it to (the page offers
// a reload) or when no page of the old build is open; its activation drops the older copies.
const VERSION = 'unbuilt';
const FILES = ['./'];

// One site per scope: two copies of the page on one origin keep their own caches.
const PREFIX = `quintet ${self.registration.scope} `;
const CACHE = PREFIX + VERSION;
// Opened once: the page loads some fifty files through here as it starts, the brain waiting.
let opened = null;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Past the HTTP cache, so that the copy is this build's and not an older file.
    await cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })));
  })());
});

// Not before: an open page of the old build would get this build's files, the brain among them.
self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys()) {
      if (key.startsWith(PREFIX) && key !== CACHE) await caches.delete(key);
    }
    await self.clients.claim();
  })());
});

// The page's own files from the copy; a game in the address is in its query or hash,
// which the copy ignores (looked up exactly first, as all but the page itself are, which is
// quicker). Anything else goes to the network as usual.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await (opened ||= caches.open(CACHE));
    return (await cache.match(request)) || (await cache.match(request, { ignoreSearch: true })) || fetch(request);
  })());
});
