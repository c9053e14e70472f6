"""The real program, in a real window on a virtual display, with real mouse and key events."""

import os
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

GAME = Path(os.environ["LARKMEADOW_BUILD"]) / "larkmeadow"


def wait_for(condition, patience=90):
    deadline = time.monotonic() + patience
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError
        time.sleep(0.3)
    return result


class Desktop(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.env = {"PATH": os.environ["PATH"], "HOME": str(self.home), "XDG_RUNTIME_DIR": str(self.home)}

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.env, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.env, capture_output=True, text=True,
                              check=False).stdout

    def test_the_title_shares_a_picture_and_escape_closes_it(self):
        display = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", stdout=subprocess.PIPE)
        self.env["DISPLAY"] = ":" + display.stdout.readline().strip()
        game = self.start(GAME, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        window = wait_for(lambda: self.xdotool("search", "--onlyvisible", "--name", "Larkmeadow")).split()[0]

        def click_play_then_share():
            for x, y in (538, 565), (44, 309):
                self.xdotool("mousemove", "--window", window, x, y, "click", 1)
            return list(self.home.glob("Pictures/*.png"))

        def press_escape():
            self.xdotool("windowfocus", window, "key", "Escape")
            return game.poll() is not None

        picture = wait_for(click_play_then_share)[0]
        self.assertEqual(struct.unpack(">II", picture.read_bytes()[16:24]), (1024, 768))
        wait_for(press_escape)
        self.assertEqual(game.returncode, 0)
        self.assertIn(str(picture), game.stdout.read())
        self.assertTrue((self.home / ".local/share/larkmeadow/settings.txt").exists())

    def test_what_it_cannot_do_without_is_said_in_one_sentence(self):
        for options, advice in ([], "from a desktop"), (["--assets", "/nowhere"], "run ./play"), (["--fast"], "--help"):
            with self.subTest(options):
                run = subprocess.run([GAME, *options], env=self.env, capture_output=True, text=True, timeout=60,
                                     check=False)
                self.assertEqual(run.returncode, 1)
                self.assertEqual(len(run.stderr.splitlines()), 1)
                self.assertIn(advice, run.stderr)


if __name__ == "__main__":
    unittest.main()
