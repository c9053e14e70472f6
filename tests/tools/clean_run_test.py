"""A clean run of each development program prints its results and nothing else, and the debug lines come only when
asked for."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

BUILD = Path(os.environ["LARKMEADOW_BUILD"])
# No sound device is needed to play in silence, and none is complained about.
QUIET = os.environ | {"SDL_AUDIODRIVER": "dummy"}


def run(*command, script="", env=QUIET):
    return subprocess.run([BUILD / command[0], *command[1:]], input=script, env=env, capture_output=True,
                          text=True, timeout=300, check=False)


class CleanRuns(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.trip = run("autoplay", "trip", "--seed", "1")
        cls.replay = run("replay", "--seed", "1", script=cls.trip.stdout)

    def test_each_program_writes_nothing_to_standard_error(self):
        with tempfile.TemporaryDirectory() as folder:
            strip = Path(folder, "cat.png")
            runs = {
                "autoplay": self.trip,
                "replay": self.replay,
                "aloud": run("aloud", script="tap 538 203\nwait 1\n"),
                "soak": run("soak", "--seed", "1", "--minutes", "1"),
                "filmstrip": run("filmstrip", "Cat_Character_1_Brown", strip, "Clapping"),
            }
            self.assertTrue(strip.exists())
        for program, done in runs.items():
            with self.subTest(program):
                self.assertEqual((done.returncode, done.stderr), (0, ""))
        self.assertIn("\tscene\tLevel_Screen\n", runs["replay"].stdout)

    def test_a_run_leaves_nothing_in_the_temporary_folder(self):
        with tempfile.TemporaryDirectory() as machines, tempfile.NamedTemporaryFile() as plain_file:
            # A data folder of the run's own, and one that refuses, so that its files wait in a temporary folder.
            for data in [], ["--data", plain_file.name]:
                with self.subTest(data=data):
                    done = run("replay", *data, script="tap 538 203\nwait 1\n", env=QUIET | {"TMPDIR": machines})
                    self.assertEqual(done.returncode, 0, done.stderr)
                    self.assertEqual(os.listdir(machines), [])

    def test_replay_shows_the_debug_lines_only_when_asked_and_reports_the_same(self):
        verbose = run("replay", "--seed", "1", "--verbose", script=self.trip.stdout)
        lines = verbose.stderr.splitlines()
        for line in "cat_baby_front_2.atlas Created From File ", "The splash was touched at 538, 203":
            self.assertIn(line, lines)
        # Each line says what it is about.
        self.assertNotIn("", lines)
        self.assertEqual(verbose.stdout, self.replay.stdout)
        self.assertIn("--verbose", run("replay", "--help").stdout)


if __name__ == "__main__":
    unittest.main()
