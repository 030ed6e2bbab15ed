// The game's service worker: it keeps every file of one version of the game, so the game
// starts and plays with no network. scripts/web_site.py writes the version and the list of
// files (each named by its content) into the copy in the site folder.
//
// The page itself is asked of the network first, so a new version starts as soon as the
// host has it; with no network the kept page starts the kept game. A new version's worker
// keeps its own files, takes over at once and deletes the caches of older versions.
const VERSION = "@VERSION@";
const FILES = ["@FILES@"];
const CACHE = "sugarfall-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  const old = (name) => name.startsWith("sugarfall-") && name !== CACHE;
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter(old).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

function kept(request) {
  return caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true }));
}

function page(request) {
  return fetch(request).catch(() => kept(request).then((hit) => hit || kept("./")));
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === "navigate") {
    event.respondWith(page(request));
    return;
  }
  event.respondWith(kept(request).then((hit) => hit || fetch(request)));
});
