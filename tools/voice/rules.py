"""What a parent would stop at in a reading: a pause in the middle of a sentence, a syllable mumbled below the voice
or squeaked above it, a sound on its own before the first word or after the last, a long hiss, a word said too
softly, a line hurried where its cut leaves room.

These are the rules, on a line measured frame by frame; `checks.py` measures a recording into such frames.
"""

from dataclasses import dataclass

import numpy as np

from words import normalised

from assetkit.speech import sentences

HOP = 0.01  # Seconds between the frames measured.
SILENT = 40  # Decibels under the line's loudest frame: below it, nothing is heard.
SOUNDING = 30  # Within so many decibels of its loudest, the voice is loud: a vowel there must have a pitch.

LONGEST_PAUSE = 0.25  # Inside a sentence; the breath between two sentences is longer.
LONGEST_HISS = 0.25  # A plain "s" lasts half as long.
BREATH = 0.1  # A silence so long after a hiss ends the sentence; before the first word, it sets a sound apart.
LONGEST_LOST = 0.25  # A loud vowel with no pitch for longer is heard as a murmur.
LOW = 7  # Semitones under the line's lowest usual note: a syllable said there is a dull murmur.
JUMP = 12  # Semitones above the pitch around it: an octave up, a syllable is heard as a squeak.
AROUND = 0.5  # Seconds on each side of a syllable, for the pitch around it.
SHRILL = 7  # Semitones above the speaker's usual highest note, over all the lines: a syllable there is a squeak.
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


def lone_sounds(frames):
    """How far under the line's loudest each sound lies that a silence of at least `BREATH` sets apart before the
    first word or after the last, for those too faint to be a word: a murmur or a breath, heard on its own."""
    speaking = frames.speaking()
    inside = frames.level[speaking]
    apart = [(first, end) for first, end in runs(inside <= -SILENT) if (end - first) * HOP >= BREATH]
    if not apart:
        return []
    ends = [inside[:apart[0][0]], inside[apart[-1][1]:]]
    return [-end.max() for end in ends if end.max() < -WEAKEST]


def syllables(frames):
    """Each stretch of at least 50 ms with a pitch, above silence, as (first, end) frame numbers."""
    return [(first, end) for first, end in runs(~np.isnan(frames.pitch))
            if end - first >= 5 and frames.level[first:end].max() > -SILENT]


def loud(frames):
    """Where the voice is within `SOUNDING` decibels of its loudest."""
    return frames.voice > frames.voice.max() - SOUNDING


def loud_pitch(frames):
    """The pitch of the loud frames that have one."""
    return frames.pitch[loud(frames) & ~np.isnan(frames.pitch)]


def range_of(frames):
    """The line's usual lowest and highest notes: the tenth and ninetieth percentiles of its loud frames."""
    pitch = loud_pitch(frames)
    return np.percentile(pitch, [10, 90]) if len(pitch) >= 5 else None


def speakers_highest(lines):
    """The speaker's usual highest note, over the frames of all its lines: the ninetieth percentile of their loud
    frames. A line of two syllables cannot hide a squeak in it, as it can in its own range."""
    pitch = np.concatenate([loud_pitch(frames) for frames in lines] + [[]])
    return float(np.percentile(pitch, 90)) if len(pitch) >= 5 else None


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


def squeaks(frames, highest):
    """For each loud syllable whose pitch lies more than `SHRILL` semitones above the speaker's usual `highest` note,
    how far above it."""
    if highest is None:
        return []
    found = [np.median(frames.pitch[first:end]) - highest for first, end in syllables(frames)
             if loud(frames)[first:end].any()]
    return [above for above in found if above > SHRILL]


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


def faults(frames, words, room=None, highest=None):
    """What is wrong with a reading of `words`, in a few words each; none for a good one. `room` is the time the cut
    leaves for the words, if any, and `highest` the speaker's usual highest note, if known."""
    found = [f"a pause of {seconds:.2f} s" for seconds in pauses(frames, len(sentences(words)))]
    found += [f"a hiss of {seconds:.2f} s" for seconds in hisses(frames)]
    found += [f"a lone sound {below:.0f} dB under" for below in lone_sounds(frames)]
    found += [f"a murmur of {seconds:.2f} s" for seconds in mumbles(frames)]
    found += [f"a jump of {apart:+.0f} semitones" for apart in jumps(frames)]
    found += [f"a squeak {above:.0f} semitones above the voice" for above in squeaks(frames, highest)]
    found += [f"a word {below:.0f} dB under" for below in weak_words(frames)]
    quick, count = pace(frames, words), len(normalised(words))
    if quick > QUICKEST and (room is None or room >= count / QUICKEST):
        found.append(f"{quick:.1f} words a second")
    return found
