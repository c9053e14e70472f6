"""Speaks English: festival works out the sounds of the words, and hts_engine voices them."""

import re
import tempfile
from array import array
from dataclasses import dataclass
from pathlib import Path

from .catalogue import AssetError, run_tool
from .synth import RATE, Sound

VOICE_FILE = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"

EASY_PACE = 0.84
FASTEST_PACE = 1.1
SENTENCE_GAP = 0.14
LONE_WORD_PACE = 0.85  # "Wow!" is drawn out.
LILT = 1.3  # The voice's own melody is that of reading aloud; talking to a child swings wider.


@dataclass(frozen=True)
class Speaker:
    semitones: float
    throat: float  # The voice's own is 0.45; less sounds smaller, and is soon harder to understand.


def speak(words, speaker, within):
    """Speaks at an easy pace, or just fast enough to end `within` so many seconds."""
    # One sentence at a time, or the voice runs them together under a single tune.
    sentences = re.split(r"(?<=[.!?]) ", words)
    with tempfile.TemporaryDirectory() as scratch:
        labels = [Path(scratch, f"{number}.lab") for number in range(len(sentences))]
        # Setting up festival's default heap would take longer than the speaking.
        run_tool("festival", "--heap", 1_000_000, "-b", "(voice_cmu_us_slt_arctic_hts)",
                 *(f'(hts_dump_feats (SynthText "{sentence}") hts_feats_list "{label}")'
                   for sentence, label in zip(sentences, labels)))
        pace = EASY_PACE
        while pace <= FASTEST_PACE:
            line = Sound()
            for sentence, label in zip(sentences, labels):
                spoken = _voiced(label, speaker, pace if " " in sentence else pace * LONE_WORD_PACE)
                line = line.then(spoken, SENTENCE_GAP if line else 0)
            if line.seconds <= within:
                return line
            pace += 0.03
    raise AssetError(f'"{words}" cannot be said calmly in {within:.2f} s: use fewer words')


def _voiced(label, speaker, pace):
    wave = label.with_suffix(".wav")
    run_tool("hts_engine", "-m", VOICE_FILE, "-r", pace, "-fm", speaker.semitones, "-a", speaker.throat, "-jf", LILT,
             "-b", 0.1, "-u", 0.3, "-g", -9, "-ow", wave, label)
    raw = run_tool("sox", wave, "-t", "f32", "-", "highpass", 110, "equalizer", 3000, "1q", 3, "rate", RATE)
    return Sound(array("f", raw)).trimmed(floor=0.005)
