"""Measures every built sound, as SDL_mixer decodes it for the game."""

import itertools
import math
import operator
import os
import sys
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
ASSETS = Path(os.environ.get("LARKMEADOW_ASSETS", PROJECT / "build" / "assets"))
sys.path.insert(0, str(PROJECT / "tools"))

from assetkit import catalogue
from assetkit.mixer import Mixer
from assetkit.sounds import Kind, cues, loudness
from assetkit.speech import sentences
from assetkit.synth import RATE, count

FULL_SCALE = 32768


def strength(samples):
    return math.hypot(*samples) / math.sqrt(len(samples))


def sharpest_bend(samples):
    """A click shows as a bend in the wave much sharper than those around it."""
    return max(abs(a - 2 * b + c) for a, b, c in zip(samples, samples[1:], samples[2:]))


def silences(samples, floor=40):
    """The lengths, in seconds, of the silences between the first sound and the end of the last: stretches of 10 ms
    more than `floor` decibels under the loudest."""
    size = count(0.01)
    levels = [strength(samples[i:i + size]) for i in range(0, len(samples) - size + 1, size)]
    quiet = max(levels) * 10 ** (-floor / 20)
    heard = [i for i, level in enumerate(levels) if level > quiet]
    return [len(list(run)) * 0.01 for silent, run in
            itertools.groupby(levels[heard[0]:heard[-1] + 1], lambda level: level <= quiet) if silent]


class SoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        catalogue.load(PROJECT / "assets", PROJECT / "assets" / "sound")
        mixer = Mixer(RATE)
        cls.decoded = {cue: mixer.decode(ASSETS / cue.name) for cue in cues}

    def check(self, measure, wanted=lambda cue: True):
        chosen = list(filter(wanted, cues))
        self.assertTrue(chosen)
        for cue in chosen:
            with self.subTest(cue.name):
                measure(cue, self.decoded[cue])

    def test_each_is_as_loud_as_the_rest_of_its_kind(self):
        offset = 20 * math.log10(FULL_SCALE)
        self.check(lambda cue, samples: self.assertAlmostEqual(loudness(samples) - offset, cue.kind.value, delta=1))

    def test_none_clips(self):
        self.check(lambda cue, samples: self.assertLess(max(max(samples), -min(samples)), 0.9 * FULL_SCALE))

    def test_no_line_has_a_loud_tick(self):
        # A "p" or "b" that overloads the voice is heard as a tick. Another take, or other words, cure it.
        def measure(cue, samples):
            self.assertLess(max(map(operator.sub, samples, samples[1:])), 0.55 * FULL_SCALE)
        self.check(measure, lambda cue: cue.words)

    def test_no_line_stops_inside_a_sentence(self):
        # The voice breathes between two sentences; inside one, so long a silence is heard as a stumble.
        def measure(cue, samples):
            breaths = len(sentences(cue.words)) - 1
            inside = sorted(silences(samples), reverse=True)[breaths:]
            self.assertLessEqual(max(inside, default=0), 0.3)
        self.check(measure, lambda cue: cue.words)

    def test_each_ends_before_the_game_cuts_it(self):
        self.check(lambda cue, samples: self.assertLessEqual(len(samples) / RATE, cue.within), lambda cue: cue.within)

    def test_single_sounds_die_away(self):
        self.check(lambda cue, samples: self.assertLess(strength(samples[-count(0.002):]), 0.005 * FULL_SCALE),
                   lambda cue: not cue.loops)

    def test_loops_do_not_click_at_the_seam(self):
        def measure(cue, samples):
            near, far = 8, count(0.03)
            around = max(sharpest_bend(samples[-far:-near]), sharpest_bend(samples[near:far]))
            self.assertLessEqual(sharpest_bend(samples[-near:] + samples[:near]), 1.5 * around + 30)
        self.check(measure, lambda cue: cue.loops)

    def test_loops_have_no_gap_at_the_seam(self):
        def measure(cue, samples):
            # An encoder's padding is some 25 ms of silence. A ticking clock has such silences anyway.
            size = count(0.01)
            quietest = min(strength(samples[i:i + size]) for i in range(4 * size, len(samples) - 4 * size, size))
            self.assertGreaterEqual(min(strength(samples[:size]), strength(samples[-size:])) + 2, quietest / 2)
        self.check(measure, lambda cue: cue.loops)

    def test_music_is_long_enough_not_to_nag(self):
        self.check(lambda cue, samples: self.assertGreater(len(samples) / RATE, 30), lambda cue: cue.kind is Kind.MUSIC)

    def test_no_two_effects_are_the_same(self):
        effects = [samples.tobytes() for cue, samples in self.decoded.items() if not cue.words]
        self.assertEqual(len(set(effects)), len(effects))


if __name__ == "__main__":
    unittest.main()
