#!/usr/bin/env python3
"""The soak's verdicts on a fake driver: every kind of fault fails the run, a clean game and a
cache that fills once pass, and a game that ends itself is played on in a new session."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOAK = os.path.join(HERE, "..", "..", "..", "tools", "soak", "soak.py")
FAKE = os.path.join(HERE, "fake_driver.py")


def soak(mode, workdir, *extra):
    env = dict(os.environ, FAKE_DRIVER_MODE=mode,
               FAKE_DRIVER_QUIT_MARK=os.path.join(workdir, "quit-once"))
    return subprocess.run(
        [sys.executable, SOAK, "--driver", FAKE, "--seed", "5", "--minutes", "2",
         "--step-timeout", "2", "--failure-dir", workdir, *extra],
        env=env, capture_output=True, text=True, timeout=60)


class SoakVerdicts(unittest.TestCase):
    CASES = [
        # mode, exit status, what the report must say (a pattern)
        ("clean", 0, "screens reached"),
        ("crash", 1, "AddressSanitizer: heap-use-after-free"),
        ("leak", 1, "LeakSanitizer: detected memory leaks"),
        ("growth", 1, "listeners grew on [AB]"),
        ("cache", 0, "largest stats: nodes=5 refs=40 textures=3"),
        ("bound", 1, "scenes=3 above its bound 2"),
        ("hang", 1, "gave no answer"),
        ("quit", 0, r"in 2 session\(s\)"),
        ("double", 1, "a double press within one frame on MenuItemFont go of [AB] did more "
                      "than a single press: director end"),
        ("twice", 1, "a double press within one frame on MenuItemFont go of [AB] did more than "
                     "a single press: audio effect sound/go.wav"),
    ]

    def test_verdicts(self):
        for mode, status, says in self.CASES:
            with self.subTest(mode=mode), tempfile.TemporaryDirectory() as workdir:
                result = soak(mode, workdir)
                self.assertEqual(result.returncode, status, result.stdout + result.stderr)
                self.assertRegex(result.stdout, says)
                self.assertIn("seed 5", result.stdout)
                scripts = [name for name in os.listdir(workdir) if name.endswith(".script")]
                self.assertEqual(len(scripts), 1 if status else 0, scripts)

    def test_failing_session_is_written_as_a_replayable_script(self):
        with tempfile.TemporaryDirectory() as workdir:
            soak("crash", workdir)
            (name,) = [n for n in os.listdir(workdir) if n.endswith(".script")]
            with open(os.path.join(workdir, name), encoding="utf-8") as script:
                commands = [line.split()[0] for line in script if not line.startswith("#")]
            self.assertEqual(commands[:2], ["dump", "stats"])
            self.assertIn("click", commands)

    def test_unreached_required_screen_fails(self):
        with tempfile.TemporaryDirectory() as workdir:
            result = soak("clean", workdir, "--require", "A,Nowhere")
            self.assertEqual(result.returncode, 1)
            self.assertIn("screens never reached: Nowhere", result.stdout)


if __name__ == "__main__":
    unittest.main()
