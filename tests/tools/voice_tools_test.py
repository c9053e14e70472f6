"""The voice's tools on small cases of their own: how words heard are compared with words said, the bookkeeping of
takes, and what the play-through reads from the game's report and measures in its recording.

The measures need numpy, which only the tools' own environment has; there they run too:
    ~/.cache/larkmeadow/voice/env/bin/python tests/tools/voice_tools_test.py
"""

import importlib.util
import sys
import tempfile
import unittest
from pathlib import Path
from types import SimpleNamespace

TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.path[:0] = [str(TOOLS / "voice"), str(TOOLS)]

from assetkit.speech import Takes, Voice
from report import Play, read_report
from takes import forget, is_recorded, keep, scratch_file
from words import errors

HAVE_NUMPY = importlib.util.find_spec("numpy") is not None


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


class PlayThroughReport(unittest.TestCase):
    LINES = {"A.mp3": ("Hello there.", 2.0), "B.mp3": ("Bye.", 1.0)}
    REPORT = """0.000\tscene\tTitle
0.250\tsound\tA.mp3
0.250\tmusic\ttune.mp3
0.300\tok
1.000\tsound\tB.mp3
1.500\tstop\tB.mp3
3.000\tstop\tA.mp3
4.000\tsound\tA.mp3
4.500\tscene\tSpa
4.500\tsound\tSplash.mp3
4.500\tstop\tA.mp3
"""
    SCRIPT = "wait 1.5\ntap 100 200\nwait 5\n"

    def test_what_each_line_overlapped_and_what_stopped_it(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "level.timeline").write_text(self.REPORT)
        (folder / "level.script").write_text(self.SCRIPT)
        plays, opened = read_report(folder / "level.timeline", folder / "level.script", self.LINES)
        self.assertEqual(opened, 0.25)
        self.assertEqual([(play.name, play.start, play.over, play.stopped, play.stopped_by) for play in plays], [
            ("A.mp3", 0.25, ["B.mp3"], None, ""),  # its stop came after it had ended
            ("B.mp3", 1.0, [], 1.5, "a touch (tap)"),
            ("A.mp3", 4.0, [], 4.5, "the Spa scene; what began then: Splash.mp3"),
        ])
        self.assertEqual([play.played for play in plays], [2.0, 0.5, 0.5])


@unittest.skipUnless(HAVE_NUMPY, "needs numpy, which the voice's tools have in their environment")
class PlayThroughMeasures(unittest.TestCase):
    """A line of noise shaped like two words, found in a recording with a quieter tune under it."""

    def setUp(self):
        global np, measures
        import numpy as np
        import measures
        self.rate = measures.RATE
        rng = np.random.default_rng(7)
        seconds = np.arange(self.rate) / self.rate
        words = ((seconds > 0.05) & (seconds < 0.4)) | ((seconds > 0.6) & (seconds < 0.95))
        self.take = (rng.standard_normal(self.rate) * words * 3000).astype(np.float32)
        self.tune = (np.sin(2 * np.pi * 330 * np.arange(6 * self.rate) / self.rate) * 300).astype(np.float32)

    def recording(self, at, gain=0.5, heard=1.0):
        """The tune, with the take at `at` seconds, of which only the first `heard` seconds sound."""
        recording = self.tune.copy()
        start = int(at * self.rate)
        sounding = self.take[:int(heard * self.rate)] * gain
        recording[start:start + len(sounding)] += sounding
        return recording

    def test_a_line_is_found_and_measured_against_what_sounded_with_it(self):
        # The words are 3000 strong as recorded, the tune 300 / sqrt(2): 23 dB under them.
        cases = [  # what happened, the recording, the line as the report tells it, its verdict, dB above the tune
            ("heard whole", self.recording(2.3), Play(2.0, "A", "", 1.0), "whole", 17.0),
            ("heard whole, loud", self.recording(2.3, gain=2), Play(2.0, "A", "", 1.0), "whole", 29.0),
            ("its end lost", self.recording(2.3, heard=0.8), Play(2.0, "A", "", 1.0), "cut short in the recording",
             None),
            ("stopped in a word", self.recording(2.3, heard=0.3), Play(2.0, "A", "", 1.0, stopped=2.3, stopped_by="x"),
             "stopped mid-word after 0.30 s of 1.00 s by x", None),
            ("stopped between words", self.recording(2.3, heard=0.5),
             Play(2.0, "A", "", 1.0, stopped=2.5, stopped_by="x"), "stopped between words after 0.50 s of 1.00 s by x",
             None),
        ]
        for what, recording, play, verdict, above in cases:
            with self.subTest(what):
                found = measures.measure(recording, play, self.take, int(2.0 * self.rate))
                self.assertEqual(found, int(2.3 * self.rate))
                self.assertEqual(play.verdict(), verdict)
                if above is not None:
                    self.assertLess(abs(play.above_rest - above), 1.0)

    def test_each_line_is_sought_where_the_line_before_it_was_found(self):
        # The first line sounded half a second late, and the second later still: the second is a whole second
        # from where the device's opening would put it, but only half a second from the first line.
        recording = self.tune.copy()
        for at in (1.5, 4.0):
            recording[int(at * self.rate):int(at * self.rate) + self.rate] += self.take * 0.5
        plays = [Play(1.0, "A", "", 1.0), Play(3.0, "A", "", 1.0)]
        measures.follow(recording, plays, 0.0, {"A": self.take})
        self.assertEqual([round(play.found, 3) for play in plays], [1.5, 4.0])


if __name__ == "__main__":
    unittest.main()
