#!/usr/bin/env python3
"""Plays the browser build in headless chromium, as a player would: with the mouse in a desktop
window and with a finger on a phone-sized screen, and checks the page's answers to a missing
file and to a browser without WebAssembly. The game is read through the page's probe, which
answers with the headless driver's own dump and state lines.

usage: play_in_browser.py SITE_DIR DRIVER [--shots DIR]
Exit status 77 (a skip for CTest) when the site has not been built or chromium is missing.
"""
import argparse
import functools
import http.server
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
import png  # noqa: E402

VIEW_WIDTH, VIEW_HEIGHT = 480, 640
HELP_PANEL = " tag=1001 "  # the first room's help panel, in the dump
LOAD_SECONDS = 90


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, predicate, timeout=10.0):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


class Site:
    """The built site on 127.0.0.1, from which files can be held back."""

    def __init__(self, folder):
        self.hidden = set()
        site = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def do_GET(self):
                if os.path.basename(self.path.split("?")[0]) in site.hidden:
                    self.send_error(404)
                    return
                super().do_GET()

            def end_headers(self):
                # Every page load fetches anew: a file held back must not come from the cache.
                self.send_header("Cache-Control", "no-store")
                super().end_headers()

            def log_message(self, *args):
                pass

        Handler.extensions_map = dict(Handler.extensions_map, **{".wasm": "application/wasm"})
        self.server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Handler, directory=folder))
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/index.html"

    def close(self):
        self.server.shutdown()


def question_answers(resources):
    """Each question's text (UTF-8) and the index of its right option."""
    with open(os.path.join(resources, "QuestionLib.que"), "rb") as f:
        text = f.read().decode("gbk")
    text = re.sub(r'encoding="[^"]*"', 'encoding="UTF-8"', text, count=1)
    root = ElementTree.fromstring(text.encode("utf-8"))
    answers = {}
    for question in root.iter("Question"):
        options = question.find("Options")
        answers[question.findtext("Text")] = (int(options.get("bingo")), int(options.get("num")))
    return answers


class Game:
    """The game on a page, pressed at view points (the driver's coordinates: from the bottom-left
    of the 480 x 640 picture) with the mouse or a finger."""

    def __init__(self, page, css_width, css_height, scale, touch):
        self.page = page
        self.touch = touch
        # Where the engine draws the picture: as large as fits, centred (its letterbox).
        out_w, out_h = round(css_width * scale), round(css_height * scale)
        factor = min(out_w / VIEW_WIDTH, out_h / VIEW_HEIGHT)
        self.target_w, self.target_h = round(VIEW_WIDTH * factor), round(VIEW_HEIGHT * factor)
        self.offset_x, self.offset_y = (out_w - self.target_w) // 2, (out_h - self.target_h) // 2
        self.scale = scale

    def page_point(self, x, y):
        px = (x * self.target_w / VIEW_WIDTH + self.offset_x) / self.scale
        py = ((VIEW_HEIGHT - y) * self.target_h / VIEW_HEIGHT + self.offset_y) / self.scale
        return px, py

    def press(self, x, y, settle=0.15):
        px, py = self.page_point(x, y)
        if self.touch:
            self.page.touch("touchStart", px, py)
            time.sleep(0.05)
            self.page.touch("touchEnd")
        else:
            self.page.mouse("mouseMoved", px, py)
            self.page.mouse("mousePressed", px, py)
            time.sleep(0.05)
            self.page.mouse("mouseReleased", px, py)
        time.sleep(settle)

    def drag(self, start, end, steps=8):
        """Presses at start, moves to end in steps, and lets go there."""
        points = [self.page_point(start[0] + (end[0] - start[0]) * i / steps,
                                  start[1] + (end[1] - start[1]) * i / steps)
                  for i in range(steps + 1)]
        if self.touch:
            self.page.touch("touchStart", *points[0])
            for point in points[1:]:
                time.sleep(0.03)
                self.page.touch("touchMove", *point)
            self.page.touch("touchEnd")
        else:
            self.page.mouse("mouseMoved", *points[0])
            self.page.mouse("mousePressed", *points[0])
            for point in points[1:]:
                time.sleep(0.03)
                self.page.call("Input.dispatchMouseEvent", {
                    "type": "mouseMoved", "x": point[0], "y": point[1], "button": "left",
                    "buttons": 1})
            self.page.mouse("mouseReleased", *points[-1])
        time.sleep(0.2)

    def dump(self):
        return self.page.evaluate("UTF8ToString(Module._gasroom_probe_dump())")

    def state(self):
        line = self.page.evaluate("UTF8ToString(Module._gasroom_probe_state())")
        return dict(field.split("=", 1) for field in line.split())

    def screen(self):
        """The class of the running scene's layer (the stack changes a frame before it runs)."""
        match = re.search(r"^  (\w+) ", self.dump(), re.M)
        return match.group(1) if match else ""

    def wait_screen(self, name, timeout=10.0):
        try:
            wait_for(f"the screen {name}", lambda: self.screen() == name, timeout)
        except Failure as failure:
            raise Failure(f"{failure}; the game shows:\n{self.dump()}") from None

    def audio_state(self):
        return self.page.evaluate(
            "(Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : 'none'")

    def status_text(self):
        return self.page.evaluate(
            "document.getElementById('status').hidden ? '' : "
            "(document.getElementById('status') || {}).innerText")


def open_game(browser, site, css_width, css_height, scale, touch):
    page = browser.new_page()
    page.set_viewport(css_width, css_height, scale, mobile=touch)
    started = time.monotonic()
    page.navigate(site.url)
    game = Game(page, css_width, css_height, scale, touch)
    wait_for("the game to start", lambda: page.evaluate(
        "!!(window.Module && Module.gasroomPage && Module.gasroomPage.isRunning())"), LOAD_SECONDS)
    wait_for("the title", lambda: game.screen() == "HelloWorld", 10)
    return game, time.monotonic() - started


def slider_value(game, tag):
    match = re.search(rf"ControlSlider tag={tag} .* value=([\d.e-]+)", game.dump())
    return float(match.group(1)) if match else -1


def title_to_room(game, name):
    """Title, name entry with a typed Chinese name, twelve narration pages, the first room."""
    game.press(240, 128)
    game.wait_screen("StartScene", 5)
    game.press(240, 430, settle=0.3)
    check(game.page.evaluate("document.activeElement.id") == "text-input",
          "the name field did not take the keyboard's focus")
    # An input method's composition shows in the field as it is typed, then the choice commits.
    game.page.call("Input.imeSetComposition",
                   {"text": "xiao", "selectionStart": 4, "selectionEnd": 4})
    wait_for("the composition in the field", lambda: "xiao" in game.dump(), 5)
    game.page.insert_text(name)
    wait_for("the typed name", lambda: f'text="{name}"' in game.dump(), 5)
    game.press(240, 192)
    game.wait_screen("StoryScene", 5)
    time.sleep(1.2)
    for _ in range(12):
        game.press(416, 30, settle=0.25)
    game.wait_screen("MainScene", 5)


def answer(game, answers, right):
    """Answers the question on screen, rightly or wrongly; returns the change of the time left
    and the seconds that passed between the two readings."""
    dump = game.dump()
    texts = re.findall(r'^\s+Label .*?text="((?:[^"\\]|\\.)*)"', dump, re.M)
    question = next((t for t in texts if t in answers), None)
    check(question is not None, f"no known question on the quiz screen:\n{dump}")
    bingo, count = answers[question]
    choice = bingo if right else (bingo + 1) % count
    before = float(game.state()["timeLeft"])
    started = time.monotonic()
    game.press(240, 422 - 55 * choice, settle=0.3)
    after = float(game.state()["timeLeft"])
    return after - before, time.monotonic() - started


def play_with_mouse(browser, site, resources, driver, shots):
    game, load = open_game(browser, site, VIEW_WIDTH, VIEW_HEIGHT, 1, touch=False)
    print(f"ok: the title is up {load:.1f} s after the page was opened")
    check(game.audio_state() != "running", "sound started before the player's first press")

    time.sleep(1)
    browser_title = os.path.join(shots, "title-browser.png")
    driver_title = os.path.join(shots, "title-driver.png")
    game.page.screenshot(browser_title)
    subprocess.run([driver, "-"], input=f"frames 2\nshot {driver_title}\n", text=True,
                   check=True, stdout=subprocess.DEVNULL)
    difference = png.mean_difference(png.read_rgb(browser_title), png.read_rgb(driver_title))
    check(difference < 0.02, f"the title differs from the driver's by {difference:.2%}")
    print(f"ok: the title matches the driver's picture (mean difference {difference:.3%})")

    title_to_room(game, "小明")
    check(game.audio_state() == "running", "sound did not start on the first press")
    print("ok: sound started on the first press")
    check(HELP_PANEL in game.dump(), "the first room shows no help panel")
    game.page.screenshot(os.path.join(shots, "room-help-browser.png"))
    game.press(290, 92)
    wait_for("the help panel to close", lambda: HELP_PANEL not in game.dump(), 5)
    print("ok: title, name typed in Chinese, twelve narration pages, the room and its help")

    answers = question_answers(resources)
    time.sleep(0.3)
    game.press(160, 455, settle=0.5)
    game.wait_screen("QuestionScene", 5)
    change, elapsed = answer(game, answers, right=True)
    check(12.5 - elapsed - 0.25 <= change <= 12.5 + 0.05,
          f"a right answer changed the time left by {change:+.2f} s")
    game.wait_screen("QuestionScene", 5)
    time.sleep(0.3)
    change, elapsed = answer(game, answers, right=False)
    check(-3.3 - elapsed - 0.25 <= change <= -3.3 + 0.05,
          f"a wrong answer changed the time left by {change:+.2f} s")
    print("ok: a right answer gives 12.5 s, a wrong one takes 3.3 s")
    game.press(240, 172, settle=0.3)
    game.wait_screen("MainScene", 5)

    # Another tab in front hides the game's; the time away is not the game's, as a minimised
    # window's is not.
    before = float(game.state()["timeLeft"])
    started = time.monotonic()
    other = browser.call("Target.createTarget", {"url": "about:blank"})["targetId"]
    wait_for("the game's tab to be hidden",
             lambda: game.page.evaluate("document.visibilityState") == "hidden", 5)
    time.sleep(3)
    browser.call("Target.closeTarget", {"targetId": other})
    game.page.call("Page.bringToFront")
    wait_for("the game's tab to show again",
             lambda: game.page.evaluate("document.visibilityState") == "visible", 5)
    time.sleep(0.5)
    spent = before - float(game.state()["timeLeft"])
    away = time.monotonic() - started
    check(spent < away - 2.5, f"{spent:.1f} s of the clock went in {away:.1f} s with the tab away")
    print(f"ok: a hidden tab holds the clock ({spent:.1f} s spent in {away:.1f} s)")

    game.press(470, 8, settle=0.3)
    game.wait_screen("MenuScene", 5)
    game.drag((390, 120), (165, 120))
    check(0.2 <= slider_value(game, 21) <= 0.3, "a mouse drag did not move the effects slider")
    game.page.screenshot(os.path.join(shots, "pause-browser.png"))
    game.press(240, 550)
    wait_for("the page's end message", lambda: "游戏已结束" in game.status_text(), 5)
    print("ok: a drag moves a slider; the pause menu's quit ends the game and the page says so")


def play_by_touch(browser, site, shots):
    # A phone held upright: 390 x 844 CSS pixels at three device pixels each.
    game, load = open_game(browser, site, 390, 844, 3, touch=True)
    title_to_room(game, "小红")
    game.press(290, 92)
    wait_for("the help panel to close", lambda: HELP_PANEL not in game.dump(), 5)
    # A finger drags the pause menu's music slider from full to a quarter.
    time.sleep(0.3)
    game.press(470, 8, settle=0.3)
    game.wait_screen("MenuScene", 5)
    game.drag((390, 40), (165, 40))
    check(0.2 <= slider_value(game, 20) <= 0.3, "a finger's drag did not move the music slider")
    game.press(240, 620, settle=0.3)
    game.wait_screen("MainScene", 5)
    # The winning way: the key, the bed, the note under the pillow, back, the window, the
    # wall, the keyhole and its key dialog.
    for x, y, settle in [(358, 73, 0.3), (184, 121, 0.5), (440, 370, 0.3), (400, 340, 0.3),
                         (240, 25, 0.5), (287, 495, 0.5), (240, 265, 0.5), (240, 320, 0.3),
                         (190, 290, 0.5)]:
        game.press(x, y, settle)
    game.page.screenshot(os.path.join(shots, "ending-phone.png"))
    wait_for("the ending's last page", lambda: game.screen() == "GameWin", 10)
    print(f"ok: a slider dragged and the game won by touch on a phone-sized screen "
          f"(title after {load:.1f} s)")


def missing_data(browser, site):
    site.hidden = {"gasroom.data"}
    try:
        page = browser.new_page()
        page.navigate(site.url)
        wait_for("a message about the missing file", lambda: "加载失败" in (page.evaluate(
            "(document.getElementById('status') || {}).innerText") or ""), 30)
    finally:
        site.hidden = set()
    print("ok: a missing data file gives a message, not a blank page")


def no_webassembly(browser, site):
    page = browser.new_page()
    page.call("Page.addScriptToEvaluateOnNewDocument",
              {"source": "delete window.WebAssembly;"})
    page.navigate(site.url)
    wait_for("the message about WebAssembly", lambda: "WebAssembly" in (page.evaluate(
        "(document.getElementById('status') || {}).innerText") or ""), 10)
    print("ok: a browser without WebAssembly gets a message")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("driver")
    parser.add_argument("resources")
    parser.add_argument("--shots", help="keep the screenshots here")
    args = parser.parse_args()
    chromium = shutil.which("chromium")
    if not os.path.isfile(os.path.join(args.site, "gasroom.wasm")) or not chromium:
        print("skipped: no built site (scripts/build-web.sh) or no chromium")
        return 77
    shots = args.shots or tempfile.mkdtemp(prefix="gasroom-web-")
    os.makedirs(shots, exist_ok=True)
    site = Site(args.site)
    browser = cdp.Browser(chromium)
    try:
        play_with_mouse(browser, site, args.resources, args.driver, shots)
        play_by_touch(browser, site, shots)
        missing_data(browser, site)
        no_webassembly(browser, site)
    except (Failure, cdp.ProtocolError, TimeoutError) as error:
        print(f"FAILED: {error}")
        print(f"(screenshots in {shots})")
        return 1
    finally:
        browser.close()
        site.close()
        if not args.shots:
            shutil.rmtree(shots, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
