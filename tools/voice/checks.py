"""What a parent would stop at in a reading: a pause in the middle of a sentence, a syllable mumbled below the voice
or squeaked above it, a long hiss, a word said too softly, a line hurried where its cut leaves room.

The recorder keeps only a reading that none of these flags. `tools/check-voice` runs them over the kept takes.
"""

import sys
from dataclasses import dataclass

import librosa
import numpy as np

from project import spoken_lines
from takes import SAFETY
from words import normalised

from assetkit.sounds import SPARE_TIME
from assetkit.speech import sentences

HOP = 0.01  # Seconds between the frames measured.
SILENT = 40  # Decibels under the line's loudest frame: below it, nothing is heard.
SOUNDING = 30  # Within so many decibels of its loudest, the voice is loud: a vowel there must have a pitch.

LONGEST_PAUSE = 0.25  # Inside a sentence; the breath between two sentences is longer.
LONGEST_HISS = 0.25  # A plain "s" lasts half as long.
BREATH = 0.1  # A silence so long after a hiss ends the sentence.
LONGEST_LOST = 0.25  # A loud vowel with no pitch for longer is heard as a murmur.
LOW = 7  # Semitones under the line's lowest usual note: a syllable said there is a dull murmur.
JUMP = 12  # Semitones above the pitch around it: an octave up, a syllable is heard as a squeak.
AROUND = 0.5  # Seconds on each side of a syllable, for the pitch around it.
WEAKEST = 15  # Decibels: a word whose loudest moment lies further under the line's loudest is lost.
QUICKEST = 3.2  # Words a second: quicker is hurried, for a child.


@dataclass
class Frames:
    """The line measured every `HOP` seconds: loudness under its loudest frame, in decibels, of the whole sound and
    of the voice below 4 kHz and the hiss above, and the pitch in semitones above 100 Hz (NaN where there is none)."""
    level: np.ndarray
    voice: np.ndarray
    hiss: np.ndarray
    pitch: np.ndarray

    @classmethod
    def of(cls, audio, rate):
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
        return cls(level[:size], voice[:size], hiss[:size], pitch[:size])

    def speaking(self):
        """The frames from the first sound to the end of the last."""
        heard = np.flatnonzero(self.level > -SILENT)
        return slice(heard[0], heard[-1] + 1) if len(heard) else slice(0, 0)


def runs(flags):
    """Each run of true flags, as (first, end) frame numbers."""
    edges = np.diff(np.concatenate([[0], flags.astype(np.int8), [0]]))
    return list(zip(np.flatnonzero(edges == 1), np.flatnonzero(edges == -1)))


def pauses(frames, count):
    """The silences inside the speech longer than `LONGEST_PAUSE`, past the `count - 1` longest, which are the
    breaths between sentences."""
    inside = frames.level[frames.speaking()]
    silences = sorted(((end - first) * HOP for first, end in runs(inside <= -SILENT)), reverse=True)
    return [seconds for seconds in silences[count - 1:] if seconds > LONGEST_PAUSE]


def hisses(frames):
    """The stretches, in seconds, over `LONGEST_HISS` where hiss outweighs the voice, and more words follow. The "s"
    that ends a sentence fades into the breath after it, and is heard as the end of the word."""
    hissing = (frames.hiss > frames.voice) & (frames.level > -SILENT)
    breath = round(BREATH / HOP)
    return [(end - first) * HOP for first, end in runs(hissing)
            if (end - first) * HOP > LONGEST_HISS and not (frames.level[end:end + breath] <= -SILENT).all()]


def syllables(frames):
    """Each stretch of at least 50 ms with a pitch, above silence, as (first, end) frame numbers."""
    return [(first, end) for first, end in runs(~np.isnan(frames.pitch))
            if end - first >= 5 and frames.level[first:end].max() > -SILENT]


def loud(frames):
    """Where the voice is within `SOUNDING` decibels of its loudest."""
    return frames.voice > frames.voice.max() - SOUNDING


def range_of(frames):
    """The line's usual lowest and highest notes: the tenth and ninetieth percentiles of its loud frames."""
    pitch = frames.pitch[loud(frames) & ~np.isnan(frames.pitch)]
    return np.percentile(pitch, [10, 90]) if len(pitch) >= 5 else None


def mumbles(frames):
    """The stretches, in seconds, of a syllable whose pitch lies far under the line's range, or of a loud vowel
    whose pitch is lost."""
    usual = range_of(frames)
    if usual is None:
        return []
    found = [(end - first) * HOP for first, end in syllables(frames)
             if np.median(frames.pitch[first:end]) < usual[0] - LOW]
    vowel = loud(frames) & (frames.voice > frames.hiss + 6) & np.isnan(frames.pitch)
    return found + [(end - first) * HOP for first, end in runs(vowel) if (end - first) * HOP > LONGEST_LOST]


def jumps(frames):
    """For each loud syllable whose pitch lies more than `JUMP` semitones above the pitch around it, how far. A fall
    at the end of a word is the voice's own."""
    found, reach = [], round(AROUND / HOP)
    for first, end in syllables(frames):
        around = np.concatenate([frames.pitch[max(first - reach, 0):first], frames.pitch[end:end + reach]])
        around = around[~np.isnan(around)]
        if len(around) >= 5 and loud(frames)[first:end].any():
            above = np.median(frames.pitch[first:end]) - np.median(around)
            if above > JUMP:
                found.append(above)
    return found


def weak_words(frames):
    """How far under the line's loudest each syllable of a word lies, for those more than `WEAKEST` decibels under.
    A syllable of at least 0.1 s is a word's vowel; shorter ones are the voice's own lighter touches."""
    usual, loudest = range_of(frames), frames.voice.max()
    if usual is None:
        return []
    return [loudest - frames.voice[first:end].max() for first, end in syllables(frames)
            if end - first >= 10 and np.median(frames.pitch[first:end]) >= usual[0] - LOW
            and frames.voice[first:end].max() < loudest - WEAKEST]


def pace(frames, words):
    """Words a second, from the first sound to the end of the last."""
    speaking = frames.speaking()
    return len(normalised(words)) / max((speaking.stop - speaking.start) * HOP, HOP)


def faults(audio, rate, words, room=None):
    """What is wrong with a reading of `words`, in a few words each; none for a good one. `room` is the time the cut
    leaves for the words, if any."""
    frames = Frames.of(audio, rate)
    found = [f"a pause of {seconds:.2f} s" for seconds in pauses(frames, len(sentences(words)))]
    found += [f"a hiss of {seconds:.2f} s" for seconds in hisses(frames)]
    found += [f"a murmur of {seconds:.2f} s" for seconds in mumbles(frames)]
    found += [f"a jump of {apart:+.0f} semitones" for apart in jumps(frames)]
    found += [f"a word {below:.0f} dB under" for below in weak_words(frames)]
    quick, count = pace(frames, words), len(normalised(words))
    if quick > QUICKEST and (room is None or room >= count / QUICKEST):
        found.append(f"{quick:.1f} words a second")
    return found


def main():
    """Lists each kept take that a check flags, with what is wrong with it: all of them, or those named."""
    lines = spoken_lines()
    names = sys.argv[1:] or sorted(lines)
    flagged = 0
    for name in names:
        cue = lines[name]
        audio, rate = librosa.load(cue.takes.file(name), sr=None)
        # The room that the recorder measures a reading against.
        if found := faults(audio, rate, cue.words, cue.within - SPARE_TIME - SAFETY):
            flagged += 1
            print(f"{name}: {'; '.join(found)}", flush=True)
    print(f"{flagged} of {len(names)} takes flagged")


if __name__ == "__main__":
    main()
