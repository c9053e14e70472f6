"""A folder that is no built asset folder is turned away with the folder to give, a damaged one is reported, and so is
a settings file that cannot be read."""

import os
import re
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from nobody import AS_NOBODY, nobody_can_run

BUILD = Path(os.environ["LARKMEADOW_BUILD"])
ASSETS = Path(os.environ["LARKMEADOW_ASSETS"])
RECIPES = Path(__file__).resolve().parents[2] / "assets"
# With no display, a game that failed to turn the folder away would say so instead, and not open a window.
NO_DISPLAY = {name: value for name, value in os.environ.items()
              if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}


# The unreadable cases run as nobody, whom modes stop as they do not stop root.
needs_nobody = unittest.skipUnless(nobody_can_run([BUILD / "larkmeadow", "--help"], [BUILD / "replay", "--help"]),
                                   "needs root, setpriv, and a build that nobody may run")


def run(program, folder, script="", as_nobody=False, data=()):
    return subprocess.run([*(AS_NOBODY if as_nobody else []), BUILD / program, "--assets", folder, *data],
                          input=script, env=NO_DISPLAY, capture_output=True, text=True, timeout=120, check=False)


class AssetFolders(unittest.TestCase):
    def assert_turned_away(self, folder, why, as_nobody=False):
        for program in ("larkmeadow", "replay"):
            with self.subTest(program=program, folder=str(folder)[:80], why=why):
                done = run(program, folder, as_nobody=as_nobody)
                self.assertEqual((done.returncode, done.stdout), (1, ""))
                opening = "An empty name is no asset folder" if folder == "" else \
                    f"{re.escape(str(folder))} is not a built asset folder \\({why}\\)"
                self.assertRegex(done.stderr, f"^{opening}: give --assets {re.escape(str(ASSETS))}, "
                                              f"which ./play[^\n]* builds, or leave it out\\.\n$")

    def test_each_folder_that_is_no_built_one_gets_one_sentence_from_the_game_and_the_replay(self):
        with tempfile.TemporaryDirectory() as scratch:
            def folder(name, list_bytes=None):
                path = Path(scratch, name)
                path.mkdir()
                if list_bytes is not None:
                    Path(path, "asset-list.txt").write_bytes(list_bytes)
                return path

            Path(scratch, "a file").write_text("not a folder")
            folder("list is a folder")
            Path(scratch, "list is a folder", "asset-list.txt").mkdir()
            os.truncate(folder("huge list", b"") / "asset-list.txt", 1 << 40)  # sparse, and read no further
            cases = [(folder("empty"), "it holds no asset-list.txt"),
                     (RECIPES, "it holds no asset-list.txt"),
                     (folder("bare", (ASSETS / "asset-list.txt").read_bytes()),
                      r"it lacks \d+ of the \d+ files on its asset-list.txt"),
                     (folder("empty list", b""), "its asset-list.txt lists no files"),
                     (folder("only comments", b"# a list\n\n# of nothing\n"), "its asset-list.txt lists no files"),
                     (folder("damaged list", b"a.png\tbig\n"), 'its asset-list.txt is damaged: "big" is not a number'),
                     (folder("list of other bytes", b"a.png\t\xff\x1b\n"),
                      r'its asset-list.txt is damaged: "\\xFF\\x1B" is not a number'),
                     (Path(scratch, "huge list"),
                      "its asset-list.txt has 1099511627776 bytes, far more than a list of assets"),
                     ("", None),
                     (Path(scratch, "list is a folder"), "its asset-list.txt is not a file"),
                     (Path(scratch, "a file"), "it is a file, not a folder"),
                     (Path(scratch, "none"), "there is no such folder"),
                     (Path(scratch, "a file", "inside"), "there is no such folder"),
                     (Path(scratch, "a" * 5000), "its name is too long")]
            for path, why in cases:
                self.assert_turned_away(path, why)

    @needs_nobody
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

    def test_a_rig_changed_along_with_its_list_gets_one_line_in_plain_text(self):
        with tempfile.TemporaryDirectory() as folder:
            listed = []
            for file in ASSETS.iterdir():
                if file.name not in ("Cat_Face.json", "asset-list.txt"):
                    Path(folder, file.name).symlink_to(file)
            rig = (ASSETS / "Cat_Face.json").read_bytes()
            at = rig.index(b'"time"') + len(b'"time')
            rig = rig[:at] + b"\xff" + rig[at + 1:]
            Path(folder, "Cat_Face.json").write_bytes(rig)
            for line in (ASSETS / "asset-list.txt").read_text().splitlines():
                fields = line.split("\t")
                if fields[0] == "Cat_Face.json":
                    fields[fields.index("crc32") + 1] = str(zlib.crc32(rig))
                listed.append("\t".join(fields) + "\n")
            Path(folder, "asset-list.txt").write_text("".join(listed))
            done = run("replay", folder, "tap 538 203\nwait 0.5\n")
        self.assertEqual(done.returncode, 0, done.stderr)
        errors = [line.split("\t", 2)[2] for line in done.stdout.splitlines() if "\terror\t" in line]
        self.assertEqual(len(errors), 1, errors)
        self.assertRegex(errors[0], r'^Cannot load "Cat_Face.json": parse error at line 1, column \d+: [ -~]*'
                                    r"last read: '\"time\\xFF'[ -~]*$")

    @needs_nobody
    def test_a_settings_file_that_cannot_be_read_gets_one_line(self):
        with tempfile.TemporaryDirectory() as data:
            os.chmod(data, 0o777)
            settings = Path(data, "settings.txt")
            settings.write_text('[settings]\n"sound" "false"\n[end]\n')
            os.chmod(settings, 0)
            done = run("replay", ASSETS, "wait 0.1\n", as_nobody=True, data=["--data", data])
        self.assertEqual((done.returncode, done.stderr),
                         (0, f"{settings} cannot be read: the game starts from its defaults\n"))


if __name__ == "__main__":
    unittest.main()
