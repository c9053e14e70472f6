"""A folder that is no built asset folder is turned away with the folder to give, and a damaged one is reported."""

import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from nobody import AS_NOBODY, nobody_can_run

BUILD = Path(os.environ["LARKMEADOW_BUILD"])
ASSETS = Path(os.environ["LARKMEADOW_ASSETS"])
RECIPES = Path(__file__).resolve().parents[2] / "assets"
# With no display, a game that failed to turn the folder away would say so instead, and not open a window.
NO_DISPLAY = {name: value for name, value in os.environ.items()
              if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}


def run(program, folder, script="", as_nobody=False):
    return subprocess.run([*(AS_NOBODY if as_nobody else []), BUILD / program, "--assets", folder], input=script,
                          env=NO_DISPLAY, capture_output=True, text=True, timeout=120, check=False)


class AssetFolders(unittest.TestCase):
    def assert_turned_away(self, folder, why, as_nobody=False):
        for program in ("larkmeadow", "replay"):
            with self.subTest(program=program, folder=str(folder)[:80], why=why):
                done = run(program, folder, as_nobody=as_nobody)
                self.assertEqual((done.returncode, done.stdout), (1, ""))
                self.assertRegex(done.stderr, f"^{re.escape(str(folder))} is not a built asset folder "
                                              f"\\({why}\\): give --assets {re.escape(str(ASSETS))}, "
                                              f"which ./play[^\n]*\\.\n$")

    def test_each_folder_that_is_no_built_one_gets_one_sentence_from_the_game_and_the_replay(self):
        with tempfile.TemporaryDirectory() as scratch:
            def folder(name, list_text=None):
                path = Path(scratch, name)
                path.mkdir()
                if list_text is not None:
                    Path(path, "asset-list.txt").write_text(list_text)
                return path

            Path(scratch, "a file").write_text("not a folder")
            folder("list is a folder")
            Path(scratch, "list is a folder", "asset-list.txt").mkdir()
            cases = [(folder("empty"), "it holds no asset-list.txt"),
                     (RECIPES, "it holds no asset-list.txt"),
                     (folder("bare", (ASSETS / "asset-list.txt").read_text()),
                      r"it lacks \d+ of the \d+ files on its asset-list.txt"),
                     (folder("empty list", ""), "its asset-list.txt lists no files"),
                     (folder("only comments", "# a list\n\n# of nothing\n"), "its asset-list.txt lists no files"),
                     (folder("damaged list", "a.png\tbig\n"), 'its asset-list.txt is damaged: "big" is not a number'),
                     (Path(scratch, "list is a folder"), "its asset-list.txt is not a file"),
                     (Path(scratch, "a file"), "it is a file, not a folder"),
                     (Path(scratch, "none"), "there is no such folder"),
                     (Path(scratch, "a file", "inside"), "there is no such folder"),
                     (Path(scratch, "a" * 5000), "its name is too long")]
            for path, why in cases:
                self.assert_turned_away(path, why)

    @unittest.skipUnless(nobody_can_run([BUILD / "larkmeadow", "--help"], [BUILD / "replay", "--help"]),
                         "needs root, setpriv, and a build that nobody may run")
    def test_a_folder_that_cannot_be_read_gets_one_sentence(self):
        with tempfile.TemporaryDirectory() as locked:  # mode 700, as made
            inner = Path(locked, "assets")
            inner.mkdir()
            Path(inner, "asset-list.txt").write_bytes((ASSETS / "asset-list.txt").read_bytes())
            self.assert_turned_away(inner, "it cannot be read", as_nobody=True)
            self.assert_turned_away(Path(locked), "it cannot be read", as_nobody=True)
            os.chmod(locked, 0o755)
            os.chmod(inner / "asset-list.txt", 0o600)
            self.assert_turned_away(inner, "its asset-list.txt cannot be read", as_nobody=True)

    def test_a_damaged_folder_is_reported_at_start_and_plays_on(self):
        with tempfile.TemporaryDirectory() as folder:
            for file in ASSETS.iterdir():
                Path(folder, file.name).symlink_to(file)
            Path(folder, "MUSIC.mp3").unlink()
            Path(folder, "trip_obj16.png").unlink()
            Path(folder, "trip_obj16.png").write_bytes((ASSETS / "trip_obj16.png").read_bytes()[:40])
            done = run("replay", folder, "tap 538 203\nwait 0.5\n")
        size = (ASSETS / "trip_obj16.png").stat().st_size
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout.splitlines()[:2],
                         ['0.000\terror\t"MUSIC.mp3" is missing from the asset folder',
                          f'0.000\terror\t"trip_obj16.png" has 40 bytes, not the {size} that were built'])
        self.assertIn("\tscene\tMain_Screen\n", done.stdout)


if __name__ == "__main__":
    unittest.main()
