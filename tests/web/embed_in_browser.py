#!/usr/bin/env python3
"""The browser build inside another site's page, as game sites show games: in a cross-origin
iframe in headless chromium, played by touch, the first tap starts the sound, the name field
takes the keyboard's focus and typing, and the game's quit shows the page's end message.

usage: embed_in_browser.py SITE_DIR [--shots DIR]
Exit status 77 (a skip for CTest) when the site has not been built or chromium is missing.
"""
import argparse
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import cdp  # noqa: E402
from play_in_browser import (  # noqa: E402
    HELP_CONTINUE, HELP_PANEL, LOAD_SECONDS, NOTE_FIELD_FOCUS, PAUSE_ITEM, PAUSE_QUIT,
    Game, Site, check, run_in_browser, title_to_room, wait_for)

HOST = (800, 900)
FRAME = (60, 100, 420, 600)  # left, top, width, height in the host page's CSS pixels

HOST_PAGE = """<!doctype html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>A game site</title></head>
<body style="margin:0;background:#345">
<iframe id="game" src="{src}" allow="autoplay; fullscreen" style="position:absolute;
 left:{left}px; top:{top}px; width:{width}px; height:{height}px; border:0"></iframe>
</body></html>
"""


class FramePage:
    """The game's page inside the host's iframe: read in the frame, pressed through the host
    page at the frame's place on it."""

    def __init__(self, host, frame):
        self.host = host
        self.frame = frame

    def evaluate(self, expression):
        return self.frame.evaluate(expression)

    def call(self, method, params=None, timeout=30):
        return self.host.call(method, params, timeout)

    def touch(self, kind, x=None, y=None):
        if x is None:
            self.host.touch(kind)
        else:
            self.host.touch(kind, x + FRAME[0], y + FRAME[1])

    def mouse(self, kind, x, y):
        self.host.mouse(kind, x + FRAME[0], y + FRAME[1])

    def insert_text(self, text):
        self.host.insert_text(text)

    def screenshot(self, path, scale=None):
        self.host.screenshot(path, scale)


def frame_session(browser, origin):
    """The frame's own target: another site's frame runs in a process of its own."""
    def find():
        targets = browser.call("Target.getTargets")["targetInfos"]
        return next((t["targetId"] for t in targets
                     if t["type"] == "iframe" and t["url"].startswith(origin)), None)
    target = wait_for("the game's frame", find, 30)
    session = browser.call("Target.attachToTarget", {"targetId": target, "flatten": True})
    return cdp.Page(browser, session["sessionId"], target)


def play(browser, game_site, host_site, shots):
    host = browser.new_page()
    host.set_viewport(*HOST, 1, mobile=True)
    host.navigate(host_site.origin + "/host.html")
    frame = frame_session(browser, game_site.origin)
    page = FramePage(host, frame)
    wait_for("the game to start in the frame", lambda: page.evaluate(
        "!!(window.Module && Module.gasroomPage && Module.gasroomPage.isRunning())"), LOAD_SECONDS)
    page.evaluate(NOTE_FIELD_FOCUS)
    game = Game(page, FRAME[2], FRAME[3], 1, touch=True)
    wait_for("the title", lambda: game.screen() == "HelloWorld", 10)
    host.screenshot(os.path.join(shots, "embedded-title.png"))
    title_to_room(game, "小刚")
    check(host.evaluate("document.activeElement.id") == "game",
          "the host page kept the keyboard's focus")
    print("ok: in another site's frame the first tap starts the sound and the name field takes "
          "the keyboard's focus and a typed Chinese name")
    game.press(HELP_CONTINUE)
    wait_for("the help panel to close", lambda: not game.shows(HELP_PANEL), 5)
    game.press(PAUSE_ITEM)
    game.wait_screen("MenuScene", 5)
    game.press(PAUSE_QUIT, settle=False)
    wait_for("the page's end message", lambda: "游戏已结束" in (page.evaluate(
        "document.getElementById('status').hidden ? '' : "
        "document.getElementById('status').innerText") or ""), 5)
    host.screenshot(os.path.join(shots, "embedded-quit.png"))
    print("ok: the quit item ends the game with the page's message inside the frame")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--shots", help="keep the screenshots here")
    args = parser.parse_args()

    def play_from_host(browser, game_site, shots):
        host_folder = tempfile.mkdtemp(prefix="gasroom-host-")
        # Another origin than the game's, as another site's page is.
        host_site = Site(host_folder, host="localhost")
        try:
            with open(os.path.join(host_folder, "host.html"), "w", encoding="utf-8") as f:
                f.write(HOST_PAGE.format(src=game_site.url, left=FRAME[0], top=FRAME[1],
                                         width=FRAME[2], height=FRAME[3]))
            play(browser, game_site, host_site, shots)
        finally:
            host_site.close()
            shutil.rmtree(host_folder, ignore_errors=True)

    return run_in_browser(args.site, play_from_host, args.shots, "gasroom-embed-")


if __name__ == "__main__":
    sys.exit(main())
