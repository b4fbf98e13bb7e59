#!/usr/bin/env python3
"""The browser build on a phone in headless chromium, played by touch: taps just outside the
small items count for them, the phone turned sideways shows the whole picture between bars and
every tap lands where it points, and turning it mid-game keeps the game where it was.

usage: phone_in_browser.py SITE_DIR [--shots DIR]
Exit status 77 (a skip for CTest) when the site has not been built or chromium is missing.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import png  # noqa: E402
from play_in_browser import (  # noqa: E402
    HELP_CONTINUE, HELP_PANEL, INVENTORY_ITEM, MUSIC_SLIDER, PAUSE_BACK, PAUSE_ITEM, Game,
    check, open_game, run_in_browser, slider_value, title_to_room, wait_for)

# How far outside an item's edge the taps land, in view points: well inside the finger's reach
# (16), well outside the item.
BESIDE = 10
PHONE = (390, 844)
BAG_BACK = 15


def tap_beside(game, tag, side, kinds=("MenuItem",)):
    """Taps BESIDE view points outside the middle of the node's side."""
    x, y, w, h = game.node(tag, kinds).clipped_box()
    point = {"above": (x + w / 2, y + h + BESIDE), "below": (x + w / 2, y - BESIDE),
             "left": (x - BESIDE, y + h / 2), "right": (x + w + BESIDE, y + h / 2)}[side]
    game.press_at(*point)


def taps_beside_small_items(game):
    game.press(HELP_CONTINUE)
    wait_for("the help panel to close", lambda: not game.shows(HELP_PANEL), 5)
    tap_beside(game, PAUSE_ITEM, "left")
    game.wait_screen("MenuScene", 5)
    before = slider_value(game, MUSIC_SLIDER)
    tap_beside(game, MUSIC_SLIDER, "below", ("ControlSlider",))
    wait_for("the music slider to move", lambda: slider_value(game, MUSIC_SLIDER) != before, 5)
    tap_beside(game, PAUSE_BACK, "right")
    game.wait_screen("MainScene", 5)
    tap_beside(game, INVENTORY_ITEM, "above")
    game.wait_screen("mybagScene", 5)
    print(f"ok: taps {BESIDE} view points outside 菜单, 物品栏, a slider and 返回 count for them")


def bars(path):
    """The share of the picture's columns at the left and right edges that are all black, and
    whether the middle column shows anything."""
    width, height, rows = png.read_rgb(path)

    def black(x):
        return all(max(row[3 * x:3 * x + 3]) < 8 for row in rows)
    left = next(x for x in range(width) if not black(x))
    right = next(x for x in range(width - 1, -1, -1) if not black(x))
    return left / width, (width - 1 - right) / width, not black(width // 2)


def turned(browser, game, shots):
    """Turns the phone sideways mid-game and back, in the room, whose picture reaches its
    edges."""
    game.press(BAG_BACK)
    game.wait_screen("MainScene", 5)
    before = float(game.state()["timeLeft"])
    game.page.set_viewport(PHONE[1], PHONE[0], 3, mobile=True)
    sideways = Game(game.page, PHONE[1], PHONE[0], 3, touch=True)
    # The picture is 480 x 640 in a screen 844 x 390: 292.5 CSS pixels wide, centred.
    expected = (PHONE[1] - 480 * PHONE[0] / 640) / 2 / PHONE[1]
    small = os.path.join(shots, "sideways-small.png")

    def fitted():
        # Black all the way to the picture; the cell's darkest edges may pass for bar as well.
        sideways.wait_frames(2)
        game.page.screenshot(small, scale=0.25)
        left, right, middle = bars(small)
        return middle and all(expected - 0.01 <= bar <= expected + 0.03 for bar in (left, right))
    wait_for("the picture to fit the sideways screen between bars", fitted, 10)
    game.page.screenshot(os.path.join(shots, "sideways-phone.png"))
    check(sideways.screen() == "MainScene", f"turning the phone left {sideways.screen()}")
    check(float(sideways.state()["timeLeft"]) <= before, "turning the phone reset the clock")
    sideways.press(PAUSE_ITEM)
    sideways.wait_screen("MenuScene", 5)
    print(f"ok: sideways the picture shows whole between bars of {expected:.1%} each, the game "
          "stays where it was and taps land where they point")

    game.page.set_viewport(*PHONE, 3, mobile=True)
    upright = Game(game.page, *PHONE, 3, touch=True)
    upright.wait_frames(5)
    game.page.screenshot(os.path.join(shots, "upright-phone.png"))
    upright.press(PAUSE_BACK)
    upright.wait_screen("MainScene", 5)
    print("ok: turned upright again, the game goes on where it was")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--shots", help="keep the screenshots here")
    args = parser.parse_args()

    def play(browser, site, shots):
        game, _ = open_game(browser, site, *PHONE, 3, touch=True)
        title_to_room(game, "小华")
        taps_beside_small_items(game)
        turned(browser, game, shots)

    return run_in_browser(args.site, play, args.shots, "gasroom-phone-")


if __name__ == "__main__":
    sys.exit(main())
