#!/usr/bin/env python3
"""The include check on a small tree with one wrong include of each kind: it must name
exactly those files and lines, say what is wrong with each, and fail."""
import pathlib
import subprocess
import sys
import unittest

CHECK = pathlib.Path(sys.argv.pop(1))
LAYERS = pathlib.Path(sys.argv.pop(1))
FIXTURE = pathlib.Path(__file__).resolve().parent / "fixture"

# file:line -> a phrase the report must contain
EXPECTED = {
    "src/platform/base/Log.h:3": "the engine (base) includes app/Game.h",
    "src/platform/base/Log.h:4": "the engine (base) includes game/core/Counter.h",
    "src/platform/input/Input.h:4": "input includes platform/ui/Widget.h, but ui comes after input",
    "src/game/core/Counter.h:5": "a library only the engine may use",
    "src/game/combat/Health.cpp:3": "the game (combat) includes app/Game.h",
    "src/game/combat/Health.cpp:5": "combat includes game/player/PlayerHealth.h, but player comes after combat",
    "src/game/player/PlayerHealth.h:4": "game/nowhere, which src/layers.txt does not list",
    "src/game/extras/Extra.h:1": "the folder game/extras is not listed",
}


class IncludeCheckOnAFixture(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.run_ = subprocess.run([sys.executable, str(CHECK), "--root", str(FIXTURE), "--layers", str(LAYERS)],
                                  capture_output=True, text=True)
        cls.reports = {}
        for line in cls.run_.stdout.splitlines():
            file, number, message = line.split(":", 2)
            cls.reports[f"{file}:{number}"] = message

    def test_fails(self):
        self.assertEqual(self.run_.returncode, 1, self.run_.stdout + self.run_.stderr)

    def test_names_exactly_the_wrong_includes(self):
        self.assertEqual(sorted(self.reports), sorted(EXPECTED))

    def test_says_what_is_wrong_with_each(self):
        for where, phrase in EXPECTED.items():
            with self.subTest(where=where):
                self.assertIn(phrase, self.reports.get(where, ""))


if __name__ == "__main__":
    unittest.main()
