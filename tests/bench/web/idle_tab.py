#!/usr/bin/env python3
"""Measures the browser build idle in headless chromium: the CPU of the whole browser (every
process it started: the page's, the compositor's, the GPU's) over a stretch, as a share of one
core, with the game's tab on the title, then in the room once its help panel is closed (the
countdown ticking), next to the same browser with a blank tab. Prints rows as scripts/bench.sh
does: the median, the lowest and highest round in brackets.

usage: idle_tab.py SITE_DIR [--seconds S] [--rounds N]
"""
import argparse
import os
import shutil
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "soak"))
import cdp  # noqa: E402
from play_in_browser import (HELP_CONTINUE, HELP_PANEL, Site, open_game,  # noqa: E402
                             title_to_room, wait_for)

# Seconds the page is left alone before the measured stretch begins.
SETTLE_SECONDS = 3
TICKS = os.sysconf("SC_CLK_TCK")


def descendants(root):
    """The process and every process below it."""
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                parents[int(entry)] = int(fields[1])
            except OSError:
                continue
    found = {root}
    grew = True
    while grew:
        grew = False
        for pid, parent in parents.items():
            if parent in found and pid not in found:
                found.add(pid)
                grew = True
    return found


def cpu_ticks(pids):
    total = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            continue
    return total


def share_of_a_core(browser, seconds):
    """The browser's CPU over the next seconds, in % of one core."""
    time.sleep(SETTLE_SECONDS)
    pids = descendants(browser.process.pid)
    before = cpu_ticks(pids)
    time.sleep(seconds)
    return 100 * (cpu_ticks(pids) - before) / TICKS / seconds


def one_round(chromium, site, seconds):
    browser = cdp.Browser(chromium)
    try:
        page = browser.new_page()
        page.navigate("about:blank")
        blank = share_of_a_core(browser, seconds)
        browser.close()
        browser = cdp.Browser(chromium)
        game, _ = open_game(browser, site, 480, 640, 1, touch=False)
        title = share_of_a_core(browser, seconds)
        title_to_room(game, "小明")
        game.press(HELP_CONTINUE)
        wait_for("the help panel to close", lambda: not game.shows(HELP_PANEL), 5)
        room = share_of_a_core(browser, seconds)
        return blank, title, room
    finally:
        browser.close()


def cell(values):
    return "%.1f (%.1f-%.1f)" % (statistics.median(values), min(values), max(values))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    chromium = shutil.which("chromium")
    if not chromium:
        print("idle in a browser tab: skipped (no chromium)")
        return 0
    site = Site(args.site)
    try:
        rounds = [one_round(chromium, site, args.seconds) for _ in range(args.rounds)]
    finally:
        site.close()
    blank = [r[0] for r in rounds]
    for label, values in (("on the title", [r[1] for r in rounds]),
                          ("in the room", [r[2] for r in rounds])):
        print("%-44s %22s %22s %7.2f" % (f"idle {label}, browser tab (% of a core)", cell(values),
                                         cell(blank),
                                         statistics.median(values) / statistics.median(blank)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
