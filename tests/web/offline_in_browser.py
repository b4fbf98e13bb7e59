#!/usr/bin/env python3
"""The browser build installed and offline, in headless chromium: the page is an installable web
app with its icons; after one visit it starts with the network gone; a second build on the site
replaces the first whole on the next visit online; a cleared cache, or storage too small for
the site, leaves the page to the network.

usage: offline_in_browser.py SITE_DIR OFFLINE_SITE_SCRIPT SW_TEMPLATE
Exit status 77 (a skip for CTest) when the site has not been built or chromium is missing.
"""
import argparse
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import cdp  # noqa: E402
from play_in_browser import (  # noqa: E402
    NAME_FIELD, TITLE_START, Failure, Game, Site, check, open_game, wait_for)

# Records the size of every WebAssembly module the page compiles and of the data package it
# reads, so the test sees which build's files actually ran.
NOTE_LOADED_FILES = """
window.loadedFiles = {};
const sizeOf = (source) => source.byteLength !== undefined ? source.byteLength : source.length;
const instantiate = WebAssembly.instantiate;
WebAssembly.instantiate = function (source, ...rest) {
  if (!(source instanceof WebAssembly.Module)) window.loadedFiles.wasm = sizeOf(source);
  return instantiate.call(WebAssembly, source, ...rest);
};
const streaming = WebAssembly.instantiateStreaming;
WebAssembly.instantiateStreaming = async function (source, ...rest) {
  const response = await source;
  window.loadedFiles.wasm = (await response.clone().arrayBuffer()).byteLength;
  return streaming.call(WebAssembly, response, ...rest);
};
const open = XMLHttpRequest.prototype.open;
XMLHttpRequest.prototype.open = function (method, url, ...rest) {
  if (String(url).endsWith(".data")) {
    this.addEventListener("load", () => { window.loadedFiles.data = sizeOf(this.response); });
  }
  return open.call(this, method, url, ...rest);
};
"""


def leb128(value):
    out = b""
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out += bytes([byte | 0x80])
        else:
            return out + bytes([byte])


def second_build(site, offline_site, template):
    """A copy of the site as a later build: its page, script, module and data all differ from
    the first's (a custom section on the module, bytes past the package's last file) and its
    worker is written anew."""
    folder = tempfile.mkdtemp(prefix="gasroom-second-build-")
    shutil.rmtree(folder)
    shutil.copytree(site, folder)
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
        page = f.read()
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
        f.write(page.replace("<head>", '<head>\n<meta name="build" content="second">', 1))
    with open(os.path.join(folder, "gasroom.js"), "a", encoding="utf-8") as f:
        f.write('\nModule["secondBuild"] = true;\n')
    name, payload = b"second-build", b"\x01" * 64
    body = leb128(len(name)) + name + payload
    with open(os.path.join(folder, "gasroom.wasm"), "ab") as f:
        f.write(b"\x00" + leb128(len(body)) + body)
    with open(os.path.join(folder, "gasroom.data"), "ab") as f:
        f.write(b"\x00" * 16)
    subprocess.run([sys.executable, offline_site, template, folder], check=True,
                   stdout=subprocess.DEVNULL)
    return folder


def sizes(folder):
    return {kind: os.path.getsize(os.path.join(folder, f"gasroom.{kind}"))
            for kind in ("wasm", "data")}


def build_of(folder):
    with open(os.path.join(folder, "sw.js"), encoding="utf-8") as f:
        return "gasroom-" + json.loads(f.read().split("const BUILD = ", 1)[1].split(";", 1)[0])


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG")
    return struct.unpack(">II", head[16:24])


def check_installable(page, site):
    manifest = page.call("Page.getAppManifest")
    check(not manifest.get("errors"), f"the manifest has errors: {manifest.get('errors')}")
    data = json.loads(manifest["data"])
    check(data["display"] == "standalone" and data["orientation"] == "portrait",
          f"the manifest asks for {data['display']} and {data['orientation']}")
    check(data["name"] == "密室倒计时", f"the manifest names the game {data['name']}")
    for icon in data["icons"]:
        if icon["type"] == "image/png":
            side = int(icon["sizes"].split("x")[0])
            check(png_size(os.path.join(site.folder, icon["src"])) == (side, side),
                  f"{icon['src']} is not {icon['sizes']}")
    sides = sorted(int(i["sizes"].split("x")[0]) for i in data["icons"] if i["type"] == "image/png")
    check(sides == [192, 512], f"the manifest's PNG icons are {sides}")
    status = page.evaluate("fetch('favicon.ico').then(r => r.status + ' ' + "
                           "r.headers.get('content-type'))")
    check(status == "200 image/x-icon", f"favicon.ico: {status}")
    errors = page.call("Page.getInstallabilityErrors")["installabilityErrors"]
    check(not errors, f"the page cannot be installed: {errors}")


def open_at(browser, site):
    """The game on a phone-sized page, with what it loads noted."""
    game, load = open_game(browser, site, 390, 844, 3, touch=True, init_script=NOTE_LOADED_FILES)
    return game, game.page.evaluate("window.loadedFiles")


def reload(game, site):
    """Opens the page anew in the same tab and waits for the game; returns what it loaded."""
    game.page.navigate(site.url)

    def started():
        # The page may reload itself on the way (a new build taking over).
        try:
            return game.page.evaluate(
                "!!(window.Module && Module.gasroomPage && Module.gasroomPage.isRunning() && "
                "window.loadedFiles && window.loadedFiles.data)")
        except cdp.ProtocolError:
            return False
    wait_for("the game to start again", started, 120)
    wait_for("the title", lambda: game.screen() == "HelloWorld", 10)
    return game.page.evaluate("window.loadedFiles")


def caches_held(page):
    return page.evaluate("caches.keys()")


def set_offline(page, offline):
    page.call("Network.enable")
    page.call("Network.emulateNetworkConditions", {
        "offline": offline, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})


def play(browser, site, second):
    first = site.folder
    game, loaded = open_at(browser, site)
    check(loaded == sizes(first), f"the first visit loaded {loaded}, not {sizes(first)}")
    state = game.page.evaluate("navigator.serviceWorker.ready.then(r => r.active.state)")
    wait_for("the offline copy to be stored", lambda: caches_held(game.page) == [build_of(first)]
             and game.page.evaluate("navigator.serviceWorker.ready.then(r => r.active.state)")
             == "activated", 60)
    print(f"ok: the first visit stores the site for offline play (worker {state})")

    # No network at all: the browser's and the server's.
    set_offline(game.page, True)
    site.offline = True
    loaded = reload(game, site)
    check(loaded == sizes(first), f"offline, the page loaded {loaded}")
    game.press(TITLE_START)
    game.wait_screen("StartScene", 10)
    game.press(NAME_FIELD, ("EditBox",))
    game.page.insert_text("离线")
    wait_for("the typed name", lambda: 'text="离线"' in game.dump(), 5)
    check_installable(game.page, site)
    print("ok: offline, a reload starts the game and plays to the name entry; "
          "the page is installable, with its icons and favicon")

    site.offline = False
    set_offline(game.page, False)
    site.folder = second
    loaded = reload(game, site)
    check(game.page.evaluate("document.querySelector('meta[name=build]') !== null && "
                             "Module.secondBuild === true"),
          "the page and script are not the second build's")
    check(loaded == sizes(second), f"the update loaded {loaded}, not the second build's "
          f"{sizes(second)} (the first's: {sizes(first)})")
    check(caches_held(game.page) == [build_of(second)],
          f"after the update the caches are {caches_held(game.page)}")
    print("ok: a second build on the site runs whole on the next visit and replaces the copy")

    game.page.evaluate("caches.keys().then(names => Promise.all(names.map(n => caches.delete(n))))")
    loaded = reload(game, site)
    check(loaded == sizes(second), f"with the cache cleared the page loaded {loaded}")
    print("ok: with its cache cleared the page loads from the network")


def full_disk(browser, site):
    """Storage too small for the site: the worker stores nothing, the page plays online."""
    page = browser.new_page(isolated=True)
    page.call("Storage.overrideQuotaForOrigin", {"origin": site.origin, "quotaSize": 1 << 20})
    page.call("Page.addScriptToEvaluateOnNewDocument", {"source": NOTE_LOADED_FILES})
    page.set_viewport(390, 844, 3, mobile=True)
    game = Game(page, 390, 844, 3, touch=True)
    loaded = reload(game, site)
    check(loaded == sizes(site.folder), f"the first visit loaded {loaded}")
    # The page's registration, or a new one if that has failed already: how its install ends.
    outcome = page.evaluate("""navigator.serviceWorker.register("sw.js").then((r) => {
        const worker = r.installing || r.waiting || r.active;
        return new Promise((settle) => {
          const check = () => {
            if (worker.state === "redundant" || worker.state === "activated") settle(worker.state);
          };
          worker.addEventListener("statechange", check);
          check();
        });
      })""")
    check(outcome == "redundant", f"with a full disk the worker's install ended {outcome}")
    check(caches_held(page) == [], f"a full disk holds the caches {caches_held(page)}")
    loaded = reload(game, site)
    check(loaded == sizes(site.folder), f"the second visit loaded {loaded}")
    check(page.evaluate("navigator.serviceWorker.controller === null"),
          "a worker that stored nothing serves the page")
    print("ok: with storage too small for the site, nothing is stored and the page plays from "
          "the network")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("offline_site")
    parser.add_argument("template")
    args = parser.parse_args()
    chromium = shutil.which("chromium")
    if not os.path.isfile(os.path.join(args.site, "sw.js")) or not chromium:
        print("skipped: no built site (scripts/build-web.sh) or no chromium")
        return 77
    second = second_build(args.site, args.offline_site, args.template)
    site = Site(args.site)
    browser = cdp.Browser(chromium)
    try:
        full_disk(browser, site)
        play(browser, site, second)
    except (Failure, cdp.ProtocolError, TimeoutError) as error:
        print(f"FAILED: {error}")
        return 1
    finally:
        browser.close()
        site.close()
        shutil.rmtree(second, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
