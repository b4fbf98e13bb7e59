#!/usr/bin/env python3
"""Plays the browser build in headless chromium, as a player would: with the mouse in a desktop
window, with a finger on a phone-sized screen, and ahead of the files still coming on a slow
network, and checks the page's answers to a missing file and to a browser without WebAssembly.
The game is read through the page's probe, which answers with the headless driver's own dump and
state lines.

usage: play_in_browser.py SITE_DIR DRIVER [--shots DIR]
Exit status 77 (a skip for CTest) when the site has not been built or chromium is missing.
"""
import argparse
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

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "soak"))
import cdp  # noqa: E402
import png  # noqa: E402
from scene_tree import VIEW_HEIGHT, VIEW_WIDTH, parse_dump  # noqa: E402

LOAD_SECONDS = 90
FRAME_RATE = 45

# The items and hot spots pressed, by screen and tag, as each screen tags them.
TITLE_START = 1050
NAME_FIELD = 2
NAME_START = 1050
STORY_TEXT = 2
HELP_CONTINUE = 5
HELP_PANEL = 1001
TELEVISION, BED, WINDOW, ROOM_KEY = 1, 2, 3, 6
PAUSE_ITEM, INVENTORY_ITEM = 301, 302
QUIZ_EXIT = 15
PAUSE_BACK, PAUSE_QUIT = 1, 3
EFFECTS_SLIDER, MUSIC_SLIDER = 20, 21
NOTE, PILLOW, BED_EXIT = 61, 62, 13
WAY_TO_KEYHOLE = 66
LOADING_MARK = 9001
KEYHOLE, USE_KEY = 61, 16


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
    """The built site on 127.0.0.1, from which files can be held back or kept waiting, whose
    folder can be swapped for another build's, and which can drop every request as a lost
    network does."""

    def __init__(self, folder, host="127.0.0.1"):
        self.hidden = set()
        # Files whose answer waits until released.
        self.held = set()
        self.released = threading.Event()
        self.folder = folder
        self.offline = False
        site = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=site.folder, **kwargs)

            def do_GET(self):
                if site.offline:
                    self.close_connection = True
                    return
                name = os.path.basename(self.path.split("?")[0])
                if name in site.hidden:
                    self.send_error(404)
                    return
                if name in site.held:
                    site.released.wait(LOAD_SECONDS)
                super().do_GET()

            def end_headers(self):
                # Every page load fetches anew: a file held back must not come from the cache.
                self.send_header("Cache-Control", "no-store")
                super().end_headers()

            def log_message(self, *args):
                pass

        Handler.extensions_map = dict(Handler.extensions_map, **{
            ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
            ".ico": "image/x-icon"})
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.origin = f"http://{host}:{self.server.server_address[1]}"
        self.url = f"{self.origin}/index.html"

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

    def frames(self):
        """Frames the game has run: every wait below is counted in them, not in seconds."""
        return self.page.evaluate("Module._gasroom_probe_frames()")

    def asleep(self):
        """Whether the game sleeps, its screen still, until input or its next timer."""
        return self.page.evaluate("Module._gasroom_probe_asleep()") == 1

    def wait_frames(self, count):
        """Waits for the game to run count frames, or to fall asleep with nothing left to draw:
        input wakes it, so it sleeps only once what came before was handled."""
        start = self.frames()
        wait_for(f"{count} frames", lambda: self.frames() >= start + count or self.asleep(), 10)

    def tree(self):
        return parse_dump(self.dump().splitlines())

    def node(self, tag, kinds=("MenuItem",), frame=None):
        """The shown node of the running screen with the tag (and the sprite frame, where given)
        whose class starts with one of kinds, leaving out the pictures inside image items; the
        last drawn when there are several."""
        found = [node for node in self.tree().nodes
                 if node.tag == tag and node.shown and node.kind.startswith(kinds) and
                 (frame is None or node.frame == frame) and
                 not (node.parent and node.parent.kind.startswith("MenuItem"))]
        check(found, f"no node tagged {tag} on the screen:\n{self.dump()}")
        return found[-1]

    def centre(self, node):
        x, y, w, h = node.clipped_box()
        return x + w / 2, y + h / 2

    def press(self, tag, kinds=("MenuItem",), frame=None, settle=True):
        """Presses the node at the centre of its box, and lets the game run two frames after
        (the screens take one press a frame); a press that ends the game does not settle."""
        self.press_at(*self.centre(self.node(tag, kinds, frame)), settle)

    def press_at(self, x, y, settle=True):
        px, py = self.page_point(x, y)
        if self.touch:
            self.page.touch("touchStart", px, py)
            self.wait_frames(1)
            self.page.touch("touchEnd")
        else:
            self.page.mouse("mouseMoved", px, py)
            self.page.mouse("mousePressed", px, py)
            self.wait_frames(1)
            self.page.mouse("mouseReleased", px, py)
        if settle:
            self.wait_frames(2)

    def drag_slider(self, tag, fraction):
        """Drags the slider's thumb from its right end to the fraction of its length."""
        x, y, w, h = self.node(tag, ("ControlSlider",)).box
        self.drag((x + w - 2, y + h / 2), (x + w * fraction, y + h / 2))

    def drag(self, start, end, steps=8):
        """Presses at start, moves to end in steps, one frame each, and lets go there."""
        points = [self.page_point(start[0] + (end[0] - start[0]) * i / steps,
                                  start[1] + (end[1] - start[1]) * i / steps)
                  for i in range(steps + 1)]
        if self.touch:
            self.page.touch("touchStart", *points[0])
            for point in points[1:]:
                self.wait_frames(1)
                self.page.touch("touchMove", *point)
            self.page.touch("touchEnd")
        else:
            self.page.mouse("mouseMoved", *points[0])
            self.page.mouse("mousePressed", *points[0])
            for point in points[1:]:
                self.wait_frames(1)
                self.page.call("Input.dispatchMouseEvent", {
                    "type": "mouseMoved", "x": point[0], "y": point[1], "button": "left",
                    "buttons": 1})
            self.page.mouse("mouseReleased", *points[-1])
        self.wait_frames(2)

    def dump(self):
        return self.page.evaluate("UTF8ToString(Module._gasroom_probe_dump())")

    def state(self):
        line = self.page.evaluate("UTF8ToString(Module._gasroom_probe_state())")
        return dict(field.split("=", 1) for field in line.split())

    def screen(self):
        """The class of the running scene's layer (the stack changes a frame before it runs)."""
        nodes = self.tree().nodes
        layers = [node.kind for node in nodes if node.depth == 1]
        return layers[0] if layers else ""

    def shows(self, tag):
        return any(node.tag == tag and node.shown for node in self.tree().nodes)

    def text_of(self, tag):
        return next((node.text for node in self.tree().nodes if node.tag == tag and
                     node.kind == "Label"), None)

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


# Notes, for each focus the page's text field takes, the event being handled then: a focus given
# from the game's loop is given outside any.
NOTE_FIELD_FOCUS = """
window.fieldFocusedIn = [];
const focus = HTMLElement.prototype.focus;
HTMLElement.prototype.focus = function (...args) {
  if (this.id === "text-input") window.fieldFocusedIn.push(window.event ? window.event.type : "");
  return focus.apply(this, args);
};
"""


def open_game(browser, site, css_width, css_height, scale, touch, init_script=""):
    page = browser.new_page()
    page.call("Page.addScriptToEvaluateOnNewDocument", {"source": NOTE_FIELD_FOCUS + init_script})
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


def matches_driver(game, driver, shots, name, commands):
    """Holds the page's picture against the one the headless driver draws after the commands."""
    browser_shot = os.path.join(shots, f"{name.replace(' ', '-')}-browser.png")
    driver_shot = os.path.join(shots, f"{name.replace(' ', '-')}-driver.png")
    game.page.screenshot(browser_shot)
    subprocess.run([driver, "-"], input=f"{commands}\nshot {driver_shot}\n", text=True,
                   check=True, stdout=subprocess.DEVNULL)
    difference = png.mean_difference(png.read_rgb(browser_shot), png.read_rgb(driver_shot))
    check(difference < 0.02, f"the {name} screen differs from the driver's by {difference:.2%}")
    print(f"ok: the {name} screen matches the driver's picture (mean difference {difference:.3%})")


def title_to_room(game, name, on_name_entry=None):
    """Title, name entry with a typed Chinese name, twelve narration pages, the first room;
    on_name_entry runs as the name entry comes up."""
    check(game.audio_state() != "running", "sound started before the player's first press")
    game.press(TITLE_START)
    wait_for("sound after the first press", lambda: game.audio_state() == "running", 5)
    game.wait_screen("StartScene", 5)
    if on_name_entry:
        on_name_entry()
    game.press(NAME_FIELD, ("EditBox",))
    wait_for("the name field to take the keyboard's focus",
             lambda: game.page.evaluate("document.activeElement.id") == "text-input", 5)
    # Phones show their keyboard only for a focus given in the press's own handler.
    focused_in = game.page.evaluate("window.fieldFocusedIn")
    check(focused_in and focused_in[0] == "pointerup",
          f"the name field took its focus outside the press's handler: {focused_in}")
    # An input method's composition shows in the field as it is typed, then the choice commits.
    game.page.call("Input.imeSetComposition",
                   {"text": "xiao", "selectionStart": 4, "selectionEnd": 4})
    wait_for("the composition in the field", lambda: "xiao" in game.dump(), 5)
    game.page.insert_text(name)
    wait_for("the typed name", lambda: f'text="{name}"' in game.dump(), 5)
    game.press(NAME_START)
    game.wait_screen("StoryScene", 5)
    for page in range(1, 12):
        before = game.text_of(STORY_TEXT)
        game.press(-1, ("MenuItemImage",), frame="next.png")
        wait_for(f"the narration's page {page + 1}",
                 lambda: game.text_of(STORY_TEXT) not in (before, None), 5)
    game.press(-1, ("MenuItemImage",), frame="next.png")
    game.wait_screen("MainScene", 5)


def answer(game, answers, right):
    """Answers the question on screen, rightly or wrongly; returns the change of the time left
    and the seconds that passed between the two readings (the countdown ticks on time, and a
    still game runs no frames to count them by)."""
    dump = game.dump()
    texts = [node.text for node in game.tree().nodes if node.kind == "Label"]
    question = next((t for t in texts if t in answers), None)
    check(question is not None, f"no known question on the quiz screen:\n{dump}")
    bingo, count = answers[question]
    choice = bingo if right else (bingo + 1) % count
    started = time.monotonic()
    before = float(game.state()["timeLeft"])
    game.press(choice)
    # The next question comes at once: its scene shows the new time.
    wait_for("the next question", lambda: question not in [
        node.text for node in game.tree().nodes if node.kind == "Label"] and
        game.screen() == "QuestionScene", 5)
    after = float(game.state()["timeLeft"])
    return after - before, time.monotonic() - started


def play_with_mouse(browser, site, resources, driver, shots):
    game, load = open_game(browser, site, VIEW_WIDTH, VIEW_HEIGHT, 1, touch=False)
    print(f"ok: the title is up {load:.1f} s after the page was opened")

    # The title's burst of blood settles in its first second.
    game.wait_frames(FRAME_RATE)
    matches_driver(game, driver, shots, "title", "frames 2")
    # The name entry's pictures come from the browser's own small sheet, the title's too.
    start_x, start_y = game.centre(game.node(TITLE_START))

    def name_entry_matches():
        game.wait_frames(2 * FRAME_RATE)
        matches_driver(game, driver, shots, "name entry",
                       f"frames 2\nclick {start_x:.0f} {start_y:.0f}\nwait 2.5\n"
                       f"frames {2 * FRAME_RATE}")

    title_to_room(game, "小明", name_entry_matches)
    print("ok: sound started on the first press; the name field's focus came in its handler")
    check(game.shows(HELP_PANEL), "the first room shows no help panel")
    game.page.screenshot(os.path.join(shots, "room-help-browser.png"))
    game.press(HELP_CONTINUE)
    wait_for("the help panel to close", lambda: not game.shows(HELP_PANEL), 5)
    print("ok: title, name typed in Chinese, twelve narration pages, the room and its help")

    answers = question_answers(resources)
    game.press(TELEVISION)
    game.wait_screen("QuestionScene", 5)
    change, elapsed = answer(game, answers, right=True)
    check(12.5 - elapsed - 0.15 <= change <= 12.5 + 0.05,
          f"a right answer changed the time left by {change:+.2f} s in {elapsed:.2f} s")
    change, elapsed = answer(game, answers, right=False)
    check(-3.3 - elapsed - 0.15 <= change <= -3.3 + 0.05,
          f"a wrong answer changed the time left by {change:+.2f} s in {elapsed:.2f} s")
    print("ok: a right answer gives 12.5 s, a wrong one takes 3.3 s")
    game.press(QUIZ_EXIT)
    game.wait_screen("MainScene", 5)

    # Another tab in front hides the game's; the time away is not the game's, as a minimised
    # window's is not. The seconds away are what is tested: they are slept, not waited on.
    # Its sound stops too, and goes on where it was: the sound's own clock stands still.
    sound_clock = "Module.SDL2.audioContext.currentTime"
    before = float(game.state()["timeLeft"])
    sound_before = game.page.evaluate(sound_clock)
    started = time.monotonic()
    other = browser.call("Target.createTarget", {"url": "about:blank"})["targetId"]
    wait_for("the game's tab to be hidden",
             lambda: game.page.evaluate("document.visibilityState") == "hidden", 5)
    wait_for("the sound to stop in the hidden tab", lambda: game.audio_state() == "suspended", 5)
    time.sleep(3)
    browser.call("Target.closeTarget", {"targetId": other})
    game.page.call("Page.bringToFront")
    wait_for("the game's tab to show again",
             lambda: game.page.evaluate("document.visibilityState") == "visible", 5)
    wait_for("the sound to come back", lambda: game.audio_state() == "running", 5)
    game.wait_frames(FRAME_RATE // 2)
    spent = before - float(game.state()["timeLeft"])
    sound_spent = game.page.evaluate(sound_clock) - sound_before
    away = time.monotonic() - started
    check(spent < away - 2.5, f"{spent:.1f} s of the clock went in {away:.1f} s with the tab away")
    check(sound_spent < away - 2.5,
          f"{sound_spent:.1f} s of sound played in {away:.1f} s with the tab away")
    print(f"ok: a hidden tab holds the clock and the sound ({spent:.1f} s and {sound_spent:.1f} s "
          f"spent in {away:.1f} s)")

    game.press(PAUSE_ITEM)
    game.wait_screen("MenuScene", 5)
    game.drag_slider(MUSIC_SLIDER, 0.25)
    check(0.2 <= slider_value(game, MUSIC_SLIDER) <= 0.3, "a mouse drag did not move a slider")
    game.page.screenshot(os.path.join(shots, "pause-browser.png"))
    game.press(PAUSE_QUIT, settle=False)
    wait_for("the page's end message", lambda: "游戏已结束" in game.status_text(), 5)
    print("ok: a drag moves a slider; the pause menu's quit ends the game and the page says so")


def play_by_touch(browser, site, shots):
    # A phone held upright: 390 x 844 CSS pixels at three device pixels each.
    game, load = open_game(browser, site, 390, 844, 3, touch=True)
    title_to_room(game, "小红")
    game.press(HELP_CONTINUE)
    wait_for("the help panel to close", lambda: not game.shows(HELP_PANEL), 5)
    # A finger drags the pause menu's other slider from full to a quarter.
    game.press(PAUSE_ITEM)
    game.wait_screen("MenuScene", 5)
    game.drag_slider(EFFECTS_SLIDER, 0.25)
    check(0.2 <= slider_value(game, EFFECTS_SLIDER) <= 0.3,
          "a finger's drag did not move a slider")
    game.press(PAUSE_BACK)
    game.wait_screen("MainScene", 5)
    # The winning way: the key, the bed, the note under the pillow, back, the window, the
    # wall, the keyhole and its key dialog.
    game.press(ROOM_KEY)
    wait_for("the key in the bag", lambda: "502" in game.state()["bag"], 5)
    game.press(BED)
    game.wait_screen("BedScene", 5)
    game.press(PILLOW, ("Sprite",))
    game.press(NOTE, ("Sprite",))
    wait_for("the note in the bag", lambda: "501" in game.state()["bag"], 5)
    game.press(BED_EXIT)
    game.wait_screen("MainScene", 5)
    game.press(WINDOW)
    game.wait_screen("WindowScene", 5)
    game.press(WAY_TO_KEYHOLE, ("Sprite",))
    game.wait_screen("LockScene", 5)
    game.press(KEYHOLE, ("Sprite",))
    game.press(USE_KEY)
    game.page.screenshot(os.path.join(shots, "ending-phone.png"))
    game.wait_screen("GameWin", 10)
    print(f"ok: a slider dragged and the game won by touch on a phone-sized screen "
          f"(title after {load:.1f} s)")


def missing_data(browser, site):
    # The title's files, and the rest the game fetches while the title is up.
    for missing in ("gasroom.data", "gasroom-rest.data"):
        site.hidden = {missing}
        try:
            # Not the earlier visits' storage: their offline copy would stand in for the file.
            page = browser.new_page(isolated=True)
            page.navigate(site.url)
            wait_for(f"a message about the missing {missing}", lambda: "加载失败" in (
                page.evaluate("(document.getElementById('status') || {}).innerText") or ""), 30)
        finally:
            site.hidden = set()
        print(f"ok: a missing {missing} gives a message, not a blank page")


def fast_player_on_slow_network(browser, site, shots):
    """On a phone's network the title comes before the rest of the files; a player who presses
    on through the name entry at once waits there, with a loading mark that counts what has come,
    and then hears and sees every narration page once."""
    site.released.clear()
    site.held = {"gasroom-rest.data"}
    try:
        # Not the earlier visits' storage: their offline copy would hand the held file over.
        page = browser.new_page(isolated=True)
        page.set_viewport(VIEW_WIDTH, VIEW_HEIGHT)
        page.throttle(9_000_000, 150)
        page.call("Page.addScriptToEvaluateOnNewDocument", {"source": (
            "window.gasroomConsole = [];"
            "['log', 'warn', 'error'].forEach(function (kind) {"
            "  var original = console[kind];"
            "  console[kind] = function () {"
            "    window.gasroomConsole.push(Array.prototype.join.call(arguments, ' '));"
            "    return original.apply(console, arguments); }; });")})
        page.navigate(site.url)
        game = Game(page, VIEW_WIDTH, VIEW_HEIGHT, 1, touch=False)
        wait_for("the game to start", lambda: page.evaluate(
            "!!(window.Module && Module.gasroomPage && Module.gasroomPage.isRunning())"),
            LOAD_SECONDS)
        wait_for("the title", lambda: game.screen() == "HelloWorld", 10)
        page.evaluate("Module._gasroom_probe_trace()")

        game.press(TITLE_START)
        game.wait_screen("StartScene", 5)
        game.press(NAME_FIELD, ("EditBox",))
        page.insert_text("小刚")
        wait_for("the typed name", lambda: 'text="小刚"' in game.dump(), 5)
        game.press(NAME_START)
        wait_for("the loading mark", lambda: game.shows(LOADING_MARK), 5)
        # More presses while it waits change nothing: the narration starts once.
        for _ in range(3):
            game.press(NAME_START)
        game.wait_frames(FRAME_RATE)
        check(game.screen() == "StartScene" and game.shows(LOADING_MARK),
              f"the name entry did not wait for the files:\n{game.dump()}")
        game.page.screenshot(os.path.join(shots, "loading-browser.png"))
        print("ok: the name entry waits for the rest of the files with a loading mark")

        site.released.set()
        counts = set()
        while game.screen() == "StartScene":
            text = game.text_of(LOADING_MARK)
            if text:
                counts.add(text)
            time.sleep(0.1)
        check(len(counts) > 1, f"the loading mark never counted what came: {counts}")
        game.wait_screen("StoryScene", LOAD_SECONDS)
        pages = [game.text_of(STORY_TEXT)]
        for number in range(1, 12):
            game.press(-1, ("MenuItemImage",), frame="next.png")
            wait_for(f"the narration's page {number + 1}",
                     lambda: game.text_of(STORY_TEXT) not in (pages[-1], None), 5)
            pages.append(game.text_of(STORY_TEXT))
        game.press(-1, ("MenuItemImage",), frame="next.png")
        game.wait_screen("MainScene", 5)
        check(len(set(pages)) == 12, f"narration pages repeated: {pages}")

        trace = page.evaluate("UTF8ToString(Module._gasroom_probe_trace())").splitlines()
        stories = [line for line in trace if line == "scene replace StoryScene"]
        check(len(stories) == 1, f"the narration began {len(stories)} times:\n" +
              "\n".join(trace))
        voices = [line.split()[2] for line in trace
                  if line.startswith("audio effect sound/voice/")]
        expected = [f"sound/voice/duihua_{n}.mp3" for n in range(1, 8)]
        check(voices == expected, f"the voices played were {voices}")
        unread = [line for line in page.evaluate("window.gasroomConsole")
                  if "cannot load" in line or "did not arrive" in line]
        check(not unread, "files were missing: " + "; ".join(unread))
        print("ok: then twelve narration pages and seven voice lines, each once")
    finally:
        site.held = set()
        site.released.set()


def no_webassembly(browser, site):
    page = browser.new_page()
    page.call("Page.addScriptToEvaluateOnNewDocument",
              {"source": "delete window.WebAssembly;"})
    page.navigate(site.url)
    wait_for("the message about WebAssembly", lambda: "WebAssembly" in (page.evaluate(
        "(document.getElementById('status') || {}).innerText") or ""), 10)
    print("ok: a browser without WebAssembly gets a message")


def run_in_browser(site_dir, play, shots_dir=None, shots_prefix=None):
    """The frame of every browser test: skips without a built site or chromium, serves the site,
    starts chromium, runs play(browser, site, shots) and reports a failure as exit status 1.
    The screenshots go to shots_dir, or to a temporary folder named by shots_prefix that is
    removed afterwards."""
    chromium = shutil.which("chromium")
    if not os.path.isfile(os.path.join(site_dir, "gasroom.wasm")) or not chromium:
        print("skipped: no built site (scripts/build-web.sh) or no chromium")
        return 77
    shots = shots_dir or (tempfile.mkdtemp(prefix=shots_prefix) if shots_prefix else None)
    if shots:
        os.makedirs(shots, exist_ok=True)
    site = Site(site_dir)
    browser = cdp.Browser(chromium)
    try:
        play(browser, site, shots)
    except (Failure, cdp.ProtocolError, TimeoutError) as error:
        print(f"FAILED: {error}")
        if shots:
            print(f"(screenshots in {shots})")
        return 1
    finally:
        browser.close()
        site.close()
        if shots and not shots_dir:
            shutil.rmtree(shots, ignore_errors=True)
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("driver")
    parser.add_argument("resources")
    parser.add_argument("--shots", help="keep the screenshots here")
    args = parser.parse_args()

    def play(browser, site, shots):
        play_with_mouse(browser, site, args.resources, args.driver, shots)
        play_by_touch(browser, site, shots)
        fast_player_on_slow_network(browser, site, shots)
        missing_data(browser, site)
        no_webassembly(browser, site)

    return run_in_browser(args.site, play, args.shots, "gasroom-web-")


if __name__ == "__main__":
    sys.exit(main())
