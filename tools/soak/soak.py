#!/usr/bin/env python3
"""Soak: long random play through the headless driver.

Starts gasroom-driver on standard input and plays: clicks of every button on the screen's items,
on anything else it shows and anywhere, drags, double presses, typed text and keys, with pauses
from one frame to several seconds. After every gesture it reads the screen back (`dump`) and the
resource counts (`stats`), and now and then draws the frame into a picture (`shot`). A session
that the game itself ends (a quit item) is followed by a new one until the time is played.

Fails (status 1) when the driver crashes, hangs, exits with an error or writes to standard
error (a sanitizer finding or a leak at exit), when a double press within one frame does
anything a single press does not, when a slower double press or a drag quits the game where a
single press does not, when a `stats` figure passes its bound, or when a figure grows with play
time (see stats_book.py). The failing session's commands are written as a driver script
to replay.
"""

import argparse
import os
import random
import sys
import tempfile
import time

from driver_process import DriverFailure, DriverProcess
from player import LOOK, OBSERVE, Player
from stats_book import DEFAULT_BOUNDS, FIGURES, StatsBook

ENTERING = ("scene run ", "scene replace ", "scene push ")
# Share of gestures after which a frame is drawn into a picture: the headless driver draws
# nothing otherwise, and the drawing code deserves the sanitizers' eyes too.
SHOT_SHARE = 0.03


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--driver", required=True, help="the gasroom-driver executable")
    parser.add_argument("--resources", help="passed on to the driver")
    parser.add_argument("--seed", type=int, help="random seed (default: from the clock)")
    parser.add_argument("--minutes", type=float, default=120,
                        help="simulated minutes to play (default 120)")
    parser.add_argument("--step-timeout", type=float, default=300,
                        help="wall seconds a gesture may take before the driver counts as hung")
    parser.add_argument("--failure-dir", default=".",
                        help="where the failing session's script is written")
    parser.add_argument("--bound", action="append", default=[], metavar="FIGURE=N",
                        help="override a stats bound, e.g. nodes=500")
    parser.add_argument("--require", default="",
                        help="comma-separated screens that must be reached, e.g. HelloWorld")
    return parser.parse_args()


def bounds_from(overrides):
    bounds = dict(DEFAULT_BOUNDS)
    for item in overrides:
        name, _, value = item.partition("=")
        if name not in FIGURES or not value.isdigit():
            sys.exit("bad --bound %s: expected FIGURE=N with FIGURE one of %s" %
                     (item, ", ".join(FIGURES)))
        bounds[name] = int(value)
    return bounds


class Soak:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.player = Player(self.rng)
        self.book = StatsBook(bounds_from(args.bound))
        self.entries = {}  # screen -> times entered
        self.endings = {}  # "gesture on screen" -> sessions the game ended that way
        self.played = 0.0  # simulated seconds of finished sessions
        self.sessions = 0
        self.gestures = 0
        self.shot_path = ""

    def command(self):
        command = [self.args.driver]
        if self.args.resources:
            command += ["--resources", self.args.resources]
        return command + ["-"]

    def run(self):
        """Plays until the simulated time is reached; returns a list of problems."""
        with tempfile.TemporaryDirectory(prefix="soak-") as shots:
            self.shot_path = os.path.join(shots, "frame.png")
            return self.play()

    def play(self):
        goal = self.args.minutes * 60
        while self.played < goal:
            self.sessions += 1
            driver = DriverProcess(self.command(), self.args.step_timeout)
            try:
                session_time, problems = self.session(driver, goal - self.played)
                if problems:
                    driver.kill()
                else:
                    driver.close()
            except DriverFailure as failure:
                driver.kill()
                session_time, problems = 0.0, [str(failure)]
            problems += self.book.end_session()
            if problems:
                self.report_failure(driver, problems)
                return problems
            self.played += session_time
        return []

    def session(self, driver, remaining):
        """One driver process: gestures until the time is played or the game ends."""
        answer = driver.send(["dump", "stats"])
        now = 0.0
        tree = None
        while True:
            self.note_scenes(answer.events)
            now = answer.last_time if answer.last_time is not None else now
            if answer.stats and answer.tree:
                problems = self.book.record(now, answer.tree.stack, answer.stats)
                if problems:
                    return now, problems
            if tree:
                problem = self.player.after_gesture(answer.ended)
                if problem:
                    return now, [problem]
            if answer.ended:
                if tree:
                    cause = "%s on %s" % (self.player.last_kind, tree.screen)
                    self.endings[cause] = self.endings.get(cause, 0) + 1
                return now, []
            if now >= remaining:
                return now, []
            tree = answer.tree
            commands = self.player.next_gesture(tree)
            if self.rng.random() < SHOT_SHARE:
                commands.append("shot " + self.shot_path)
            self.gestures += 1
            answer, problem = self.gesture(driver, commands)
            if problem:
                return now, [problem]

    def gesture(self, driver, commands):
        """Sends a gesture and reads the screen back; a double press within one frame is read
        back after each of its presses too. Returns the answer and a problem, if any."""
        batches = [[]]
        for command in commands:
            if command == OBSERVE:
                batches.append([])
            else:
                batches[-1].append(command)
        if len(batches) == 1:
            return driver.send(commands + ["dump", "stats"]), None
        first = driver.send(batches[0] + LOOK)
        if first.ended:
            return first, None
        second = driver.send(batches[1] + LOOK)
        problem = self.player.second_press_problem(first, second)
        if problem:
            return second, problem
        answer = driver.send(batches[2] + ["dump", "stats"])
        answer.events[:0] = first.events + second.events
        return answer, None

    def note_scenes(self, events):
        for _, text in events:
            for prefix in ENTERING:
                if text.startswith(prefix):
                    name = text[len(prefix):]
                    self.entries[name] = self.entries.get(name, 0) + 1

    def report_failure(self, driver, problems):
        path = os.path.join(self.args.failure_dir,
                            "soak-failure-seed%d-session%d.script" % (self.args.seed,
                                                                      self.sessions))
        with open(path, "w", encoding="utf-8") as script:
            script.write("# soak seed %d, session %d: replays the failing session\n" %
                         (self.args.seed, self.sessions))
            # The pictures went with their temporary directory: draw the replay's beside it.
            frame = os.path.abspath(os.path.join(self.args.failure_dir, "soak-failure-frame.png"))
            script.write("\n".join("shot " + frame if line.startswith("shot ") else line
                                   for line in driver.script) + "\n")
        print("FAILED in session %d:" % self.sessions)
        for problem in problems:
            print("  " + problem)
        print("last trace lines:")
        for line in driver.trace_tail[-40:]:
            print("  " + line)
        print("the session's commands: %s" % path)

    def print_summary(self, wall):
        print("simulated %.1f min in %d session(s), %d gestures, %.1f min of wall time" %
              (self.played / 60, self.sessions, self.gestures, wall / 60))
        print("screens reached: " + ", ".join(
            "%s %d" % (name, count) for name, count in sorted(self.entries.items())))
        print("largest stats: " + self.book.summary())
        print("bounds: " + " ".join("%s=%d" % (name, self.book.bounds[name])
                                    for name in FIGURES))
        if self.endings:
            print("sessions the game ended: " + ", ".join(
                "%s %d" % (cause, count) for cause, count in sorted(self.endings.items())))
        if self.player.enders:
            print("items that ended the game, avoided afterwards: " +
                  ", ".join(sorted(self.player.enders.values())))


def main():
    args = parse_args()
    if args.seed is None:
        args.seed = int(time.time() * 1000) % 1000000007
    print("seed %d" % args.seed, flush=True)
    soak = Soak(args)
    start = time.monotonic()
    problems = soak.run()
    soak.print_summary(time.monotonic() - start)
    missing = [name for name in args.require.split(",") if name and name not in soak.entries]
    if missing:
        print("screens never reached: " + ", ".join(missing))
    return 1 if problems or missing else 0


if __name__ == "__main__":
    sys.exit(main())
