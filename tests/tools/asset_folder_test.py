"""A folder that is no built asset folder is turned away with the folder to give, and a damaged one is reported."""

import os
import re
import subprocess
import tempfile
import unittest
from pathlib import Path

BUILD = Path(os.environ["LARKMEADOW_BUILD"])
ASSETS = Path(os.environ["LARKMEADOW_ASSETS"])
RECIPES = Path(__file__).resolve().parents[2] / "assets"
# With no display, a game that failed to turn the folder away would say so instead, and not open a window.
NO_DISPLAY = {name: value for name, value in os.environ.items()
              if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}


def run(program, folder, script=""):
    return subprocess.run([BUILD / program, "--assets", folder], input=script, env=NO_DISPLAY,
                          capture_output=True, text=True, timeout=120, check=False)


class AssetFolders(unittest.TestCase):
    def test_an_empty_folder_the_recipes_and_a_bare_list_are_turned_away_by_the_game_and_the_replay(self):
        with tempfile.TemporaryDirectory() as empty, tempfile.TemporaryDirectory() as bare:
            Path(bare, "asset-list.txt").write_bytes((ASSETS / "asset-list.txt").read_bytes())
            for folder, why in [(empty, "it holds no asset-list.txt"), (RECIPES, "it holds no asset-list.txt"),
                                (bare, r"it lacks \d+ of the \d+ files on its asset-list.txt")]:
                for program in ("larkmeadow", "replay"):
                    with self.subTest(program=program, folder=folder):
                        done = run(program, folder)
                        self.assertEqual((done.returncode, done.stdout), (1, ""))
                        self.assertRegex(done.stderr, f"^{re.escape(str(folder))} is not a built asset folder "
                                                      f"\\({why}\\): give --assets {re.escape(str(ASSETS))}, "
                                                      f"which ./play[^\n]*\\.\n$")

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
