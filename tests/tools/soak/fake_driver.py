#!/usr/bin/env python3
"""A stand-in for gasroom-driver on standard input that misbehaves on request, so that the
soak's verdicts can be checked quickly. FAKE_DRIVER_MODE picks the fault:

clean   a well-behaved game of two screens, A and B, swapped by every click
crash   a sanitizer report and status 1 after the tenth gesture
leak    runs cleanly, then reports a leak at exit
growth  one more listener for every ten simulated seconds
cache   one more texture after thirty simulated seconds, for good
bound   a third scene on the stack after the tenth gesture
hang    stops answering after the tenth gesture
quit    the first click ends the game (director end); later sessions run cleanly
double  two releases in one frame end the game, single clicks do not
twice   every release plays a sound, so two in one frame play it twice
"""

import os
import sys
import time

MODE = os.environ.get("FAKE_DRIVER_MODE", "clean")
QUIT_MARK = os.environ.get("FAKE_DRIVER_QUIT_MARK", "")


def main():
    clock = 0.0
    screen = "A"
    gestures = 0
    releases = []  # the clock at every release of the mouse button
    out = sys.stdout
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        command = words[0]
        if command == "wait":
            clock += float(words[1])
        elif command == "frames":
            clock += int(words[1]) / 45
        elif command == "click":
            clock += 2 / 45
            gestures += 1
            if MODE == "quit" and QUIT_MARK and not os.path.exists(QUIT_MARK):
                open(QUIT_MARK, "w").close()
                out.write("%.3f director end\n" % clock)
                return 0
            screen = "B" if screen == "A" else "A"
            out.write("%.3f scene replace %s\n" % (clock, screen))
        elif command == "up":
            releases.append(clock)
            if MODE == "twice":
                out.write("%.3f audio effect sound/go.wav loop=0\n" % clock)
            if MODE == "double" and releases[-2:-1] == [clock]:
                out.write("%.3f director end\n" % clock)
                return 0
        elif command == "echo":
            out.write("%.3f %s\n" % (clock, line.strip()))
            out.flush()
        elif command == "dump":
            out.write("%.3f dump\nstack: %s\npaused: 0\n" % (clock, screen))
            out.write("Scene tag=-1 visible=1 box=(0,0,480,640)\n")
            out.write("  %s tag=-1 visible=1 box=(0,0,480,640)\n" % screen)
            out.write("    Menu tag=1 visible=1 box=(0,0,480,640)\n")
            out.write('      MenuItemFont tag=7 visible=1 box=(100,100,80,30) text="go"\n')
        elif command == "stats":
            scenes = 3 if MODE == "bound" and gestures >= 10 else 1
            listeners = 1 + int(clock / 10) if MODE == "growth" else 1
            textures = 3 if MODE == "cache" and clock > 30 else 2
            out.write("%.3f stats nodes=5 refs=40 textures=%d textureBytes=1000 scenes=%d "
                      "listeners=%d timers=1 actions=0\n" % (clock, textures, scenes, listeners))
        if MODE == "crash" and gestures >= 10:
            sys.stderr.write("ERROR: AddressSanitizer: heap-use-after-free\n")
            return 1
        if MODE == "hang" and gestures >= 10:
            time.sleep(3600)
    if MODE == "leak":
        sys.stderr.write("ERROR: LeakSanitizer: detected memory leaks\n")
        return 23
    return 0


if __name__ == "__main__":
    sys.exit(main())
