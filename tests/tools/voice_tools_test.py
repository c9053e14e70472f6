"""The voice's tools on small cases of their own: how words heard are compared with words said, the rules that a
reading must pass, the bookkeeping of takes, what the play-through reads from the game's report and measures in its
recording, and what the tools say when they cannot set themselves up."""

import importlib.util
import io
import subprocess
import sys
import tempfile
import unittest
from contextlib import redirect_stdout
from pathlib import Path
from types import SimpleNamespace
from unittest import mock

TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.path[:0] = [str(TOOLS / "voice"), str(TOOLS)]

import numpy as np

import environment
import measures
import rules
from assetkit.speech import Takes, Voice
from report import Play, read_report
from rules import Frames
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


QUIET = -80.0


def said(seconds, pitch=10.0, level=0.0):
    """A voiced stretch of a made-up reading, its pitch in semitones above 100 Hz (NaN for none) and its level in
    decibels under the line's loudest: as frames of (level, voice, hiss, pitch)."""
    return seconds, (level, level, level - 20, pitch)


def hissed(seconds, level=-10.0):
    """An "s": more hiss than voice, and no pitch."""
    return seconds, (level, level - 10, level, np.nan)


def hush(seconds):
    return seconds, (QUIET, QUIET, QUIET, np.nan)


def reading(*parts):
    """The frames of a made-up reading, with a little silence before and after it."""
    rows = [row for seconds, row in (hush(0.05), *parts, hush(0.05)) for _ in range(round(seconds / rules.HOP))]
    return Frames(*np.array(rows).T)


class ReadingRules(unittest.TestCase):
    def test_each_rule_flags_what_a_parent_would_stop_at_and_passes_the_rest(self):
        two = (said(0.3), hush(0.05), said(0.3, 12))
        cases = [  # what the reading has, the reading, its words, the speaker's highest note, what the rules find
            ("nothing wrong", reading(*two), "Good job!", 20, []),
            ("a pause inside a sentence", reading(said(0.3), hush(0.3), said(0.3)), "Good job!", None,
             ["a pause of 0.30 s"]),
            ("the breath between two sentences", reading(said(0.3), hush(0.3), said(0.3)), "Oh! Yes!", None, []),
            ("a hiss before more words", reading(said(0.3), hissed(0.3), said(0.3)), "Yes, yes!", None,
             ["a hiss of 0.30 s"]),
            ("a hiss that ends the sentence", reading(*two, hissed(0.3)), "Yes, yes!", None, []),
            ("a murmur before the first word", reading(said(0.1, np.nan, -29), hush(0.14), *two), "Keep up!", None,
             ["a lone sound 29 dB under"]),
            ("a breath after the last word", reading(*two, hush(0.15), hissed(0.1, -35)), "Good job!", None,
             ["a lone sound 35 dB under"]),
            ('the "t" that ends the last word', reading(*two, hush(0.15), hissed(0.05, -12)), "Perfect!", None, []),
            ("a syllable sunk far under the line", reading(said(0.4), hush(0.05), said(0.4, 12), hush(0.05),
                                                          said(0.06, 0)), "Good job now!", None,
             ["a murmur of 0.06 s"]),
            ("a loud vowel whose pitch is lost", reading(said(0.3), said(0.3, np.nan), said(0.3, 12)), "Good job!",
             None, ["a murmur of 0.30 s"]),
            ("a syllable an octave above those around it",
             reading(said(0.3), hush(0.05), said(0.1, 23), hush(0.05), said(0.3)), "Good job!", None,
             ["a jump of +13 semitones"]),
            ("a syllable a little above those around it",
             reading(said(0.3), hush(0.05), said(0.1, 20), hush(0.05), said(0.3)), "Good job!", None, []),
            ("a squeak far above the speaker's range", reading(said(0.3, 16), hush(0.05), said(0.1, 28)),
             "Perfect!", 20, ["a squeak 8 semitones above the voice"]),
            ("a syllable at the top of the speaker's range", reading(said(0.3, 16), hush(0.05), said(0.1, 26)),
             "Perfect!", 20, []),
            ("a word lost under the rest", reading(said(0.3), hush(0.05), said(0.2, 10, -20)), "Hooray!", None,
             ["a word 20 dB under"]),
            ("a word a little softer than the rest", reading(said(0.3), hush(0.05), said(0.2, 10, -10)), "Hooray!",
             None, []),
            ("words hurried", reading(*two), "Keep it up, well done!", None, ["7.7 words a second"]),
        ]
        for what, frames, words, highest, found in cases:
            with self.subTest(what):
                self.assertEqual(rules.faults(frames, words, room=3.0, highest=highest), found)

    def test_words_are_hurried_only_where_the_cut_leaves_room_for_them_said_slower(self):
        frames = reading(said(0.3), hush(0.05), said(0.3, 12))
        cases = [("no cut", None, True), ("a cut with room", 3.0, True), ("a cut too short", 1.5, False)]
        for what, room, hurried in cases:
            with self.subTest(what):
                self.assertEqual(rules.faults(frames, "Keep it up, well done!", room) != [], hurried)

    def test_a_short_line_cannot_hide_a_squeak_in_its_own_range(self):
        # "Perfect!" with its second syllable a squeak: in a line of two syllables, the pitch around one is mostly
        # the other, and the line's own range holds both.
        perfect = reading(said(0.3, 16), hush(0.05), said(0.1, 28))
        others = [reading(said(0.3, 8), hush(0.05), said(0.3, 14)) for _ in range(20)]
        highest = rules.speakers_highest(others + [perfect])
        self.assertEqual(rules.faults(perfect, "Perfect!"), [])
        self.assertEqual(rules.faults(perfect, "Perfect!", highest=highest), ["a squeak 14 semitones above the voice"])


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


class PlayThroughMeasures(unittest.TestCase):
    """A line of noise shaped like two words, found in a recording with a quieter tune under it."""

    def setUp(self):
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


class SettingUp(unittest.TestCase):
    def test_a_failed_install_says_what_failed(self):
        cases = [  # what went wrong, what pip said, what the tools say of it
            ("PyPI unreachable", "WARNING: Retrying (Retry(total=4, connect=None, read=None, redirect=None, "
             "status=None)) after connection broken by 'NewConnectionError('<HTTPSConnection object>: Failed to "
             "establish a new connection: [Errno 111] Connection refused')': /simple/anyio/\nERROR: Could not find a "
             "version that satisfies the requirement anyio==4.17.0 (from versions: none)\nERROR: No matching "
             "distribution found for anyio==4.17.0\n", "PyPI could not be reached (Failed to establish a new "
             "connection)"),
            ("no build for this machine", "ERROR: Could not find a version that satisfies the requirement "
             "triton==3.9.0 (from versions: none)\nERROR: No matching distribution found for triton==3.9.0\n",
             "there is no build of triton==3.9.0 for Python"),
            ("the disk full", "Collecting torch==2.16.0\nERROR: Could not install packages due to an OSError: "
             "[Errno 28] No space left on device\n", "Could not install packages due to an OSError: [Errno 28] No "
             "space left on device"),
        ]
        for what, said, told in cases:
            with self.subTest(what):
                self.assertTrue(environment.why_not_installed(said).startswith(told))

    def test_a_machine_that_the_lock_cannot_serve_is_told_so_before_anything_is_installed(self):
        home = Path(self.enterContext(tempfile.TemporaryDirectory())) / "env"
        with mock.patch("platform.machine", return_value="aarch64"), self.assertRaises(SystemExit) as stopped, \
                mock.patch("venv.create", side_effect=AssertionError("an environment was made")):
            environment.set_up(home)
        self.assertIn("cannot be set up on this aarch64 machine", stopped.exception.code)
        self.assertFalse(home.exists())


HAVE_TOOLS = all(importlib.util.find_spec(name) for name in ("librosa", "huggingface_hub", "piper"))


@unittest.skipUnless(HAVE_TOOLS, "needs the voice's tools' own environment")
class ToolsInTheirEnvironment(unittest.TestCase):
    """What the tools do where their packages are: run with the environment's Python."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_check_voice_names_a_line_it_does_not_know_and_fails_when_a_take_is_flagged(self):
        import checks
        import soundfile
        rate = 22050
        time = np.arange(round(0.3 * rate)) / rate
        word = lambda hz: 0.5 * np.sin(2 * np.pi * hz * time) * np.hanning(len(time))
        hush = lambda seconds: np.zeros(round(seconds * rate))
        murmur = np.random.default_rng(3).standard_normal(round(0.1 * rate)) * 0.005
        readings = {"GOOD .mp3": [hush(0.05), word(220), hush(0.05), word(250), hush(0.05)],
                    "MURMUR .mp3": [hush(0.05), murmur, hush(0.14), word(220), hush(0.05), word(250), hush(0.05)]}
        takes, voice = Takes(self.folder), Voice("en_US-test-medium", pace=2.5, noise_scale=0.6, noise_width=0.8)
        lines = {}
        for name, parts in readings.items():
            soundfile.write(takes.file(name), np.concatenate(parts), rate, format="FLAC")
            lines[name] = SimpleNamespace(takes=takes, words="Good job!", voice=voice, within=3.0)
        cases = [  # the lines named, the status, what it prints last
            (["GOOD .mp3"], 0, "0 of 1 takes flagged"),
            ([], 1, "1 of 2 takes flagged"),
        ]
        for names, status, told in cases:
            with self.subTest(names=names), mock.patch.object(checks, "spoken_lines", return_value=lines), \
                    mock.patch.object(sys, "argv", ["check-voice", *names]), redirect_stdout(io.StringIO()) as out:
                self.assertEqual(checks.main(), status)
                self.assertEqual(out.getvalue().splitlines()[-1], told)
        self.assertIn("MURMUR .mp3: a lone sound", out.getvalue())
        with mock.patch.object(checks, "spoken_lines", return_value=lines), \
                mock.patch.object(sys, "argv", ["check-voice", "GOOD JOB.mp3"]), self.assertRaises(SystemExit) as told:
            checks.main()
        self.assertRegex(told.exception.code, r"^There is no line 'GOOD JOB.mp3': [^\n]*\.$")

    def test_an_unreachable_hub_is_told_in_a_sentence(self):
        fetching = subprocess.run(
            [sys.executable, "-c", "import models; models.fetched('openai/whisper-small', 'config.json')"],
            cwd=TOOLS / "voice", capture_output=True, text=True,
            env={"HF_HOME": str(self.folder), "HF_ENDPOINT": "http://127.0.0.1:9", "PATH": "/usr/bin:/bin"})
        self.assertEqual(fetching.returncode, 1)
        self.assertRegex(fetching.stderr, r"^config.json of openai/whisper-small is not in the model hub's cache, and "
                                          r"the hub at http://127.0.0.1:9 cannot be reached: [^\n]+\.\n$")

    def test_a_model_card_cut_short_in_writing_is_not_kept(self):
        import record
        source = self.folder / "MODEL_CARD"
        source.write_bytes(b"The voice of the LJ Speech data set, in the public domain.")
        write_bytes = Path.write_bytes

        def interrupted(path, data):
            write_bytes(path, data[:9])
            raise KeyboardInterrupt

        with mock.patch.object(record, "voice_card", return_value=source):
            with mock.patch.object(Path, "write_bytes", interrupted), self.assertRaises(KeyboardInterrupt):
                record.keep_card("en_US-test-medium", self.folder)
            self.assertEqual([path.name for path in self.folder.iterdir()], ["MODEL_CARD"])
            record.keep_card("en_US-test-medium", self.folder)
        self.assertEqual((self.folder / "en_US-test-medium.card.md").read_bytes(), source.read_bytes())


if __name__ == "__main__":
    unittest.main()
