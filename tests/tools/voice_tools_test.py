"""The voice's tools on small cases of their own: how words heard are compared with words said, the bookkeeping of
takes, and what the play-through reads from the game's report and measures in its recording.

The measures need numpy, which only the tools' own environment has; there they run too:
    ~/.cache/larkmeadow/voice/env/bin/python tests/tools/voice_tools_test.py
"""

import sys
import tempfile
import unittest
from pathlib import Path
from types import SimpleNamespace

TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.path[:0] = [str(TOOLS / "voice"), str(TOOLS)]

from assetkit.speech import Takes, Voice
from takes import forget, is_recorded, keep, scratch_file
from words import errors


class Words(unittest.TestCase):
    def test_words_heard_wrong(self):
        cases = [  # said, heard, words wrong
            ("Okay, okay!", "ok ok", 0),
            ("Bye bye! Bye bye!", "bye bye bye bye", 0),
            ("It's so tasty.", "It’s so tasty!", 0),
            ("Use the X-ray.", "use the x ray", 0),
            ("Welcome to Larkmeadow!", "Welcome to Lark Meadow.", 0),
            ("Alright, one more.", "All right, 1 more", 0),
            ("Put in the nail.", "Put in the nails.", 1),
            ("It's so tasty.", "It so tasty.", 1),
            ("Keep it up!", "up", 2),
            ("Good job!", "Good job! Good job!", 2),
            ("Bye bye!", "Bye!", 1),
        ]
        for said, heard, wrong in cases:
            with self.subTest(said=said, heard=heard):
                self.assertEqual(errors(said, heard), wrong)


class TakeBookkeeping(unittest.TestCase):
    NAME = "GOOD JOB .mp3"
    VOICE = Voice("en_US-test-medium", pace=2.5, noise_scale=0.6, noise_width=0.8)

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory())) / "voice"
        self.folder.mkdir()
        self.takes = Takes(self.folder)
        self.keep(b"the first reading")

    def keep(self, audio, words="Good job!"):
        entry = {"words": words, "voice": self.VOICE.settings(), "length_scale": 1.0, "seconds": 1.2}
        keep(self.takes, self.NAME, lambda path: path.write_bytes(audio), entry)

    def cue(self, **changes):
        return SimpleNamespace(**({"takes": self.takes, "words": "Good job!", "voice": self.VOICE, "within": 3.0} |
                                  changes))

    def test_a_take_is_recorded_only_while_the_build_would_take_it(self):
        take = self.takes.file(self.NAME)
        cases = [  # what changed since it was recorded, and whether it still counts as recorded
            ("nothing", lambda: self.cue(), True),
            ("the words", lambda: self.cue(words="Well done!"), False),
            ("the voice", lambda: self.cue(voice=Voice("en_US-test-medium", 3.0, 0.6, 0.8)), False),
            ("a cut too short for it", lambda: self.cue(within=1.1), False),
            ("the take damaged", lambda: take.write_bytes(b"the first readinG") and self.cue(), False),
            ("the take lost", lambda: take.unlink() or self.cue(), False),
        ]
        for change, cue, recorded in cases:
            with self.subTest(change):
                self.keep(b"the first reading")
                self.assertEqual(is_recorded(self.NAME, cue()), recorded)

    def test_an_interrupted_take_leaves_the_old_one_and_its_index(self):
        index = self.takes.index_file.read_text()

        def interrupted(path):
            path.write_bytes(b"the sec")
            raise KeyboardInterrupt

        with self.assertRaises(KeyboardInterrupt):
            keep(self.takes, self.NAME, interrupted, {})
        self.assertEqual(self.takes.file(self.NAME).read_bytes(), b"the first reading")
        self.assertEqual(self.takes.index_file.read_text(), index)
        self.assertEqual(sorted(path.name for path in self.folder.iterdir()), ["GOOD JOB .flac", "index.json"])
        self.assertTrue(is_recorded(self.NAME, self.cue()))

    def test_a_new_take_is_vouched_for_by_the_index_on_disk(self):
        self.keep(b"a second reading", words="Well done!")
        again = Takes(self.folder)
        self.assertEqual(again.index[self.NAME]["words"], "Well done!")
        self.assertTrue(is_recorded(self.NAME, self.cue(takes=again, words="Well done!")))
        self.assertEqual(len(again.index_file.read_text().splitlines()), 3)  # the braces, and a line for the take

    def test_takes_of_lines_that_are_gone_and_half_written_files_are_removed(self):
        self.takes.index["GONE .mp3"] = {}
        self.takes.file("GONE .mp3").write_bytes(b"old")
        scratch_file(self.takes.file(self.NAME)).write_bytes(b"half")
        forget(self.takes, {self.NAME})
        self.assertEqual(list(self.takes.index), [self.NAME])
        self.assertEqual(sorted(path.name for path in self.folder.iterdir()), ["GOOD JOB .flac", "index.json"])


if __name__ == "__main__":
    unittest.main()
