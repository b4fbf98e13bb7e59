// The game's offline copy. Every file of one build is kept in one cache named after the build,
// stored whole at install, so a page is always served from a single build. The build's hash and
// file list are written in when the site is built (cmake/web/offline_site.py).
"use strict";
const BUILD = "@BUILD@";
const FILES = ["@FILES@"];
const CACHE = "gasroom-" + BUILD;

self.addEventListener("install", (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(CACHE);
        try {
            // Revalidated, never taken from the browser's HTTP cache: it may hold another build.
            await cache.addAll(FILES.map((file) => new Request(file, { cache: "no-cache" })));
        } catch (error) {
            // A full disk or a lost connection: no half copy is kept, the page plays online.
            await caches.delete(CACHE);
            throw error;
        }
        // A first install replaces nothing; a later one waits until the page asks (offline.js),
        // before the game's files load, so that no page runs two builds.
        if (!self.registration.active) {
            await self.skipWaiting();
        }
    })());
});

self.addEventListener("activate", (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name.startsWith("gasroom-") && name !== CACHE) {
                await caches.delete(name);
            }
        }
    })());
});

self.addEventListener("message", (event) => {
    if (event.data === "take-over") {
        self.skipWaiting();
    }
});

// The site's own file a request asks for: the page for the folder's address.
function cachedName(request) {
    const url = new URL(request.url);
    const scope = new URL(self.registration.scope);
    if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) {
        return null;
    }
    const name = decodeURIComponent(url.pathname.slice(scope.pathname.length)) || "index.html";
    return FILES.includes(name) ? name : null;
}

self.addEventListener("fetch", (event) => {
    const name = event.request.method === "GET" ? cachedName(event.request) : null;
    if (!name) {
        return;
    }
    event.respondWith((async () => {
        // A cache cleared by the player or the browser leaves the network.
        const cached = await caches.match(new URL(name, self.registration.scope).href,
                                          { cacheName: CACHE });
        return cached || fetch(event.request);
    })());
});
