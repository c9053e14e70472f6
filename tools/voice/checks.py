"""Measures a reading frame by frame, for the rules of `rules.py`: what a parent would stop at in it.

The recorder keeps only a reading that none of the rules flags. `tools/check-voice` runs them over the kept takes, and
ends with status 1 if any take is flagged.
"""

import sys
from collections import defaultdict

import librosa
import numpy as np

from project import spoken_lines
from rules import HOP, Frames, faults, speakers_highest
from takes import SAFETY

from assetkit.sounds import SPARE_TIME


def measured(audio, rate):
    """The frames of a line, as `Frames` describes them."""
    hop, frame = round(HOP * rate), 2 ** round(np.log2(0.03 * rate))
    power = np.abs(librosa.stft(audio, n_fft=frame, hop_length=hop)) ** 2
    high = librosa.fft_frequencies(sr=rate, n_fft=frame) > 4000
    loudest = power.sum(axis=0).max()
    level, voice, hiss = (10 * np.log10(np.maximum(bands.sum(axis=0), 1e-12) / loudest)
                          for bands in (power, power[~high], power[high]))
    # The pitch lies far below 4 kHz, and at 8 kHz it is found many times quicker.
    slow = 8000
    pitch, voiced, _ = librosa.pyin(librosa.resample(audio, orig_sr=rate, target_sr=slow), fmin=60, fmax=900,
                                    sr=slow, frame_length=512, hop_length=round(HOP * slow), n_thresholds=20)
    pitch = np.where(voiced, 12 * np.log2(pitch / 100), np.nan)
    size = min(len(level), len(pitch))
    return Frames(level[:size], voice[:size], hiss[:size], pitch[:size])


def takes_measured(lines):
    """The frames of each kept take, by line name."""
    return {name: measured(*librosa.load(cue.takes.file(name), sr=None)) for name, cue in lines.items()
            if cue.takes.file(name).exists()}


def highest_notes(lines, frames):
    """Each voice's usual highest note, over the `frames` of all its lines."""
    by_voice = defaultdict(list)
    for name, cue in lines.items():
        if name in frames:
            by_voice[cue.voice].append(frames[name])
    return {voice: speakers_highest(lines_frames) for voice, lines_frames in by_voice.items()}


def main():
    """Lists each kept take that a rule flags, with what is wrong with it: all of them, or those named. The speaker's
    range is taken over all the takes, whichever are named."""
    lines = spoken_lines()
    names = sys.argv[1:] or sorted(lines)
    if unknown := sorted(set(names) - lines.keys()):
        sys.exit(f"There is no line {', '.join(map(repr, unknown))}: the names are the file names in "
                 f"assets/sound/lines.py, such as 'GOOD JOB .mp3'.")
    frames = takes_measured(lines)
    highest = highest_notes(lines, frames)
    flagged = 0
    for name in names:
        cue = lines[name]
        # The room that the recorder measures a reading against.
        found = faults(frames[name], cue.words, cue.within - SPARE_TIME - SAFETY, highest[cue.voice]) \
            if name in frames else ["no take"]
        if found:
            flagged += 1
            print(f"{name}: {'; '.join(found)}", flush=True)
    print(f"{flagged} of {len(names)} takes flagged")
    return 1 if flagged else 0


if __name__ == "__main__":
    sys.exit(main())
