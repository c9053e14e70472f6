"""Runs the library inside a real JVM that checks every use of JNI."""

import os
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from nobody import AS_NOBODY, nobody_can_run

BUILD = Path(os.environ["LARKMEADOW_BUILD"])
ASSETS = Path(os.environ["LARKMEADOW_ASSETS"])

EXPECTED = ["call call_multilang 13", "call setTrackerWithTrackingId", "call hideMore",
            "splash drawn: true", "splash restored: true", "squeezed",
            "call showMessageBox AdColony ad Available|AdColony ad Available",
            "call showMessageBox AdColony Video Compelte|AdColony Video Compelte",
            *["call getInstance"] * 100,
            "call sendScreen Larkmeadow_MainScreen", "call mainScreenFalse", "call hideMore", "call mainScreenTrue",
            "call showMore", "call SaveImageAndroidJNI Image_Save.png", "shares after a cancelled drag: 1",
            "call hideMore", "the next touch plays: true", "call sendScreen Larkmeadow_LevelScreen",
            "call mainScreenFalse", "call hideMore", "call showMore", "call mainScreenFalse", "call showInterstitialAd",
            "done"]
LACKING = ("call setTracker", "call sendScreen", "call showMore")
TELLING = ("WARNING", "Cannot", "asset folder")


def run_host(*java_options, without=None, lacking=False, assets=ASSETS, data=None, as_nobody=False, env=None):
    """Everything that the host and the JVM's checks print, line by line. The writable folder is the host's own
    unless `data` is given."""
    with tempfile.TemporaryDirectory() as folder:
        zipfile.ZipFile(BUILD / "test_host.jar").extractall(folder)
        if without:
            Path(folder, without).unlink()
        if lacking:
            zipfile.ZipFile(BUILD / "test_host_lacking.jar").extractall(folder)
        if as_nobody:
            os.chmod(folder, 0o777)
        run = subprocess.run([*(AS_NOBODY if as_nobody else []), "java", "-Xcheck:jni",
                              f"-Djava.library.path={BUILD}", "-cp", folder, *java_options, "TestHost", assets, data or folder],
                             env={**os.environ, "SDL_AUDIODRIVER": "dummy", "HOME": folder, **(env or {})},
                             capture_output=True, text=True, check=False)
    assert run.returncode == 0, run.stdout + run.stderr
    return run.stdout.splitlines() + [line for line in run.stderr.splitlines() if any(word in line for word in TELLING)]


class JavaHost(unittest.TestCase):
    def test_calls_arrive_by_name_and_signature(self):
        self.assertEqual(run_host(), EXPECTED)

    def test_a_host_that_throws_or_lacks_a_class_or_method_changes_nothing_else(self):
        lines = run_host("-Dhost.throws=true", without="com/tovrane/dunwhistle/bridge/Analytics.class", lacking=True)
        self.assertEqual(lines, [line for line in EXPECTED if not line.startswith(LACKING)])

    def test_a_damaged_play_button_is_logged_and_still_answers_where_it_stands(self):
        with tempfile.TemporaryDirectory() as assets:
            for file in ASSETS.iterdir():
                Path(assets, file.name).symlink_to(file)
            button = Path(assets, "play_portrait.png")
            button.unlink()
            button.write_bytes(b"x" * (ASSETS / button.name).stat().st_size)
            lines = run_host(assets=assets)
        self.assertEqual(lines, [*EXPECTED, 'Cannot load "play_portrait.png": it is not the file that was built'])

    def test_a_writable_folder_that_refuses_hands_over_full_paths_and_the_jvm_leaves_no_temporary_folder(self):
        with tempfile.TemporaryDirectory() as temporary, tempfile.NamedTemporaryFile() as plain_file:
            lines = run_host(data=plain_file.name, env={"TMPDIR": temporary})
            left = os.listdir(temporary)
        spare = f"{temporary}/larkmeadow-XXXXXX"
        share = EXPECTED.index("call SaveImageAndroidJNI Image_Save.png")
        self.assertEqual([re.sub("/larkmeadow-[^/]{6}", "/larkmeadow-XXXXXX", line) for line in lines],
                         [*EXPECTED[:share], f"call SaveImageAndroidJNI {spare}/Image_Save.png", *EXPECTED[share + 1:],
                          f"Cannot write {plain_file.name}/settings.txt: until the game ends, settings and photographs "
                          f"are kept in {spare} instead"])
        self.assertEqual(left, [], "the temporary folder outlived the JVM")

    def refused(self, folder, why):
        return ["splash drawn: false", "nothing started",
                f"{folder} is not a built asset folder ({why}): setFolders needs the folder that the asset build makes."]

    def test_a_folder_with_an_over_long_name_is_logged_and_nothing_starts(self):
        folder = str(Path(tempfile.gettempdir(), "a" * 5000))
        self.assertEqual(run_host(assets=folder), self.refused(folder, "its name is too long"))

    @unittest.skipUnless(nobody_can_run(["java", "-version"]), "needs root, setpriv, and a JVM that nobody may run")
    def test_a_folder_that_cannot_be_read_is_logged_and_nothing_starts(self):
        with tempfile.TemporaryDirectory() as locked:  # mode 700, as made
            inner = Path(locked, "assets")
            inner.mkdir()
            self.assertEqual(run_host(assets=inner, as_nobody=True), self.refused(inner, "it cannot be read"))


if __name__ == "__main__":
    unittest.main()
