#!/usr/bin/env python3
"""Measures how long the browser game takes to show its title and what it downloads first: the
site served from 127.0.0.1 as a host serves it (each file's precompressed copy where the browser
accepts its encoding), opened in headless chromium LOADS times on the bare loopback and LOADS times
on a phone's network (9 Mbit/s down, 150 ms round trip, through the DevTools protocol's network
emulation), alternating, with the browser's cache off. Prints the medians with the spread (lowest
and highest load), and the site's sizes.

The title counts as shown at the first frame the game has drawn with its title screen up, on
the page's own clock from the start of navigation; the bytes before it are the compressed bodies
of the requests that had finished by then.

usage: load_times.py SITE_DIR [LOADS]
"""
import functools
import http.server
import os
import shutil
import statistics
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import cdp  # noqa: E402

SLOW_BITS_PER_SECOND = 9_000_000
SLOW_ROUND_TRIP_MS = 150

# Resolves, in the page, with the page's clock at the first drawn frame of the title, and the
# compressed bytes of the requests finished by then.
TITLE_SHOWN = """
new Promise(function (resolve) {
  function look() {
    var m = window.Module;
    if (m && m.gasroomPage && m.gasroomPage.isRunning() && m._gasroom_probe_frames &&
        m._gasroom_probe_frames() >= 1 &&
        UTF8ToString(m._gasroom_probe_dump()).indexOf("HelloWorld") >= 0) {
      var now = performance.now();
      var entries = performance.getEntriesByType("navigation")
        .concat(performance.getEntriesByType("resource"));
      var bytes = entries.reduce(function (sum, e) {
        return sum + (e.responseEnd <= now ? e.encodedBodySize : 0); }, 0);
      resolve({ms: now, bytes: bytes});
    } else {
      requestAnimationFrame(look);
    }
  }
  look();
})
"""


def serve(folder):
    """The site's server, and the set of encodings it has sent."""
    encodings = set()

    class Handler(http.server.SimpleHTTPRequestHandler):
        def send_head(self):
            # The precompressed copy the browser takes, as a host configured for them sends it.
            path = self.translate_path(self.path)
            accepted = self.headers.get("Accept-Encoding", "")
            for suffix, encoding in ((".br", "br"), (".gz", "gzip")):
                if encoding in accepted and os.path.isfile(path + suffix):
                    kind = self.guess_type(path)
                    f = open(path + suffix, "rb")
                    encodings.add(encoding)
                    self.send_response(200)
                    self.send_header("Content-Type", kind)
                    self.send_header("Content-Encoding", encoding)
                    self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
                    self.end_headers()
                    return f
            return super().send_head()

        def end_headers(self):
            self.send_header("Cache-Control", "no-store")
            super().end_headers()

        def log_message(self, *args):
            pass

    class Server(http.server.ThreadingHTTPServer):
        def handle_error(self, request, client_address):
            # A page closed while the rest of its files still came: nothing to report.
            if not isinstance(sys.exc_info()[1], ConnectionError):
                super().handle_error(request, client_address)

    Handler.extensions_map = dict(Handler.extensions_map, **{".wasm": "application/wasm"})
    server = Server(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, encodings


def opened(page, url):
    """Whether the page's document is the game's (evaluations may land in the blank page it
    leaves, or between the two)."""
    try:
        return page.evaluate("location.href") == url
    except cdp.ProtocolError:
        return False


def load_once(browser, url, slow):
    page = browser.new_page()
    page.set_viewport(480, 640)
    if slow:
        page.throttle(SLOW_BITS_PER_SECOND, SLOW_ROUND_TRIP_MS)
    else:
        page.call("Network.enable")
        page.call("Network.setCacheDisabled", {"cacheDisabled": True})
    page.navigate(url)
    deadline = time.monotonic() + 30
    while not opened(page, url):
        if time.monotonic() > deadline:
            raise TimeoutError("the page did not open")
        time.sleep(0.01)
    result = page.evaluate(TITLE_SHOWN)
    browser.call("Target.closeTarget", {"targetId": page.target})
    return result["ms"] / 1000, result["bytes"]


def site_sizes(site):
    """Bytes of the site's files: as they are, and as their gzip and brotli copies."""
    plain = gz = br = 0
    for top, _, names in os.walk(site):
        for name in names:
            if name.endswith((".gz", ".br")):
                continue
            path = os.path.join(top, name)
            plain += os.path.getsize(path)
            gz += os.path.getsize(path + ".gz")
            br += os.path.getsize(path + ".br")
    return plain, gz, br


def spread(values, unit, digits):
    return (f"{statistics.median(values):.{digits}f} {unit} "
            f"({min(values):.{digits}f}-{max(values):.{digits}f})")


def main():
    site = sys.argv[1]
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    chromium = shutil.which("chromium")
    if not chromium or not os.path.isfile(os.path.join(site, "gasroom.wasm")):
        print("no built site (scripts/build-web.sh) or no chromium")
        return 1
    server, encodings = serve(site)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    browser = cdp.Browser(chromium)
    times = {False: [], True: []}
    first_bytes = []
    try:
        # A load to warm the server and the browser's own start, not counted.
        load_once(browser, url, False)
        for _ in range(loads):
            for slow in (False, True):
                seconds, bytes_before = load_once(browser, url, slow)
                times[slow].append(seconds)
                first_bytes.append(bytes_before)
    finally:
        browser.close()
        server.shutdown()
    plain, gz, br = site_sizes(site)
    print(f"loads: {loads} each; machine load {os.getloadavg()[0]:.1f}")
    print(f"{'title on screen, localhost':48} {spread(times[False], 's', 2)}")
    print(f"{'title on screen, 9 Mbit/s and 150 ms round trip':48} {spread(times[True], 's', 2)}")
    print(f"{'downloaded before the title (' + '/'.join(sorted(encodings)) + ' as served)':48} "
          f"{spread([b / 1e6 for b in first_bytes], 'MB', 2)}")
    print(f"{'whole site: files / gzip / brotli':48} "
          f"{plain / 1e6:.2f} / {gz / 1e6:.2f} / {br / 1e6:.2f} MB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
