#!/usr/bin/env python3
"""Plays the browser build in headless chromium with the keyboard alone, from the title to the
escape: Tab and Shift+Tab move the focus, Enter and Space press it, Escape leaves, and the name
goes in through the page's field while the focus is on it. The game is read through the page's
probe, as play_in_browser.py reads it.

usage: play_with_keys.py SITE_DIR
Exit status 77 (a skip for CTest) when the site has not been built or chromium is missing.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from play_in_browser import (FRAME_RATE, HELP_PANEL, check,  # noqa: E402
                             open_game, run_in_browser, wait_for)

# The DOM's key values, codes and key codes of the keys the game reads.
KEYS = {
    "tab": ("Tab", "Tab", 9),
    "return": ("Enter", "Enter", 13),
    "space": (" ", "Space", 32),
    "escape": ("Escape", "Escape", 27),
    "up": ("ArrowUp", "ArrowUp", 38),
    "down": ("ArrowDown", "ArrowDown", 40),
}
SHIFT = ("Shift", "ShiftLeft", 16)
SHIFT_MODIFIER = 8


def press(game, *names):
    """Each key down and up, then two frames (the screens take one press a frame). "backtab" is
    Tab with Shift held, as a player presses it."""
    for name in names:
        shifted = name == "backtab"
        key, code, key_code = KEYS["tab" if shifted else name]
        modifiers = SHIFT_MODIFIER if shifted else 0
        if shifted:
            game.page.key("rawKeyDown", *SHIFT, modifiers)
        game.page.key("rawKeyDown", key, code, key_code, modifiers)
        game.page.key("keyUp", key, code, key_code, modifiers)
        if shifted:
            game.page.key("keyUp", *SHIFT)
        game.wait_frames(2)


def focus_shown(game):
    return any(node.kind == "FocusFrame" for node in game.tree().nodes)


def play(browser, site):
    game, load = open_game(browser, site, 480, 640, 1, touch=False)
    check(not focus_shown(game), "a focus is drawn before any key was pressed")
    press(game, "tab")
    check(focus_shown(game), "Tab drew no focus")
    press(game, "return")
    game.wait_screen("StartScene", 5)

    # Tab into the name field: the page's own field takes the name, Tab leaves it for the start.
    press(game, "tab")
    wait_for("the name field to take the keyboard's focus",
             lambda: game.page.evaluate("document.activeElement.id") == "text-input", 5)
    game.page.insert_text("小刚")
    wait_for("the typed name", lambda: 'text="小刚"' in game.dump(), 5)
    press(game, "tab", "return")
    game.wait_screen("StoryScene", 5)
    print(f"ok: title and name entry by the keyboard (title after {load:.1f} s)")

    # The first Enter shows the focus on the next button; twelve more page to the room.
    press(game, *["return"] * 13)
    game.wait_screen("MainScene", 5)
    check(game.shows(HELP_PANEL), "the first room shows no help panel")
    press(game, "escape")
    wait_for("the help panel to close", lambda: not game.shows(HELP_PANEL), 5)
    print("ok: twelve narration pages by Enter, the help panel left by Escape")

    # Television, window, bed, key: the fourth in reading order.
    press(game, "tab", "tab", "tab", "tab", "return")
    wait_for("the key in the bag", lambda: "502" in game.state()["bag"], 5)
    # Back up to the bed; the pillow, the note under it, and Escape back to the room.
    press(game, "backtab", "return")
    game.wait_screen("BedScene", 5)
    press(game, "tab", "tab", "return", "space")
    wait_for("the note in the bag", lambda: "501" in game.state()["bag"], 5)
    press(game, "escape")
    game.wait_screen("MainScene", 5)
    print("ok: the key, the pillow and the note found by the keyboard")

    # The window, down to the way to the keyhole, the keyhole, and its dialog's confirm.
    press(game, "tab", "tab", "return")
    game.wait_screen("WindowScene", 5)
    press(game, "down", "down", "down", "down", "down", "return")
    game.wait_screen("LockScene", 5)
    press(game, "tab", "return", "backtab", "return")
    game.wait_screen("GameWin", 5)
    game.wait_frames(FRAME_RATE)
    print("ok: the way out by the keyboard alone")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    args = parser.parse_args()
    return run_in_browser(args.site, lambda browser, site, _: play(browser, site))


if __name__ == "__main__":
    sys.exit(main())
