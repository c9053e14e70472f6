"""Records the takes of the spoken lines with a neural voice, into the `voice` folder beside the table of lines.

The game's build reads the takes and never speaks itself, so this is the only program that needs the voice. It fetches
the voice, and a speech recogniser that listens to each reading, by their names on the model hub. A take is recorded
again only when its words or its voice have changed, when it no longer ends before its cut, when it is not the file
that was recorded (damaged, or cut short by an interrupted run), or when it is asked for by name.
"""

import argparse
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import librosa
import numpy as np
from piper import PiperVoice, SynthesisConfig
from scipy.ndimage import minimum_filter1d

from checks import highest_notes, measured, takes_measured
from listening import RATE as LISTENING_RATE, Recogniser
from models import voice_card, voice_file
from project import spoken_lines
from rules import faults, pace
from takes import MARGIN, SAFETY, forget, is_recorded, keep, save, written
from words import errors

from assetkit.sounds import SPARE_TIME
from assetkit.speech import sentences

# Slower than this drags a word out; faster swallows one.
SLOWEST, FASTEST = 1.45, 0.8
READINGS = 5  # The voice reads a line differently each time: of so many readings, the liveliest is kept,
ROUNDS = 6  # of those that a listener hears right and the checks pass, if any are among so many rounds of readings.
# Not the recogniser that tools/hear-voice measures the takes with, so that its measure stays a fair one.
LISTENER = "openai/whisper-base"
# Given as the voice's own sounds: with its exclamation mark the voice says "Wow!" as "Well!".
SOUNDS_OF = {"Wow!": "[[wˈaʊ]]"}
HISS_BELOW = 12  # The voice's "s" is nearly as loud as its vowels: it is held this many decibels below the loudest.
LONE_WORD = 1.3  # "Wow!" and "Oh!" are drawn out, or they are lost before the words that follow.


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("again", nargs="*", help="file names of lines to record again, even if nothing changed")
    return parser.parse_args()


class Studio:
    def __init__(self, highest):
        self.voices = {}
        self.listener = Recogniser(LISTENER)
        self.highest = highest  # Each voice's usual highest note, over all its kept takes.

    def voice(self, model):
        """A voice by its model-hub name, loaded once."""
        if model not in self.voices:
            self.voices[model] = PiperVoice.load(voice_file(model, ".onnx"), voice_file(model, ".onnx.json"))
        return self.voices[model]

    def rate(self, voice):
        return self.voice(voice.model).config.sample_rate

    def record(self, words, cut, voice):
        """A take of `words` at the voice's pace, or quicker where it must end within `cut` seconds, how many of its
        words the listener got wrong, and what the checks found wrong with it if no reading passed them."""
        # The pace as a listener hears it, from the first sound to the end of the last, as the checks measure it.
        natural = pace(measured(self.read(words, voice, 1.0), self.rate(voice)), words)
        scale = min(max(natural / voice.pace, 1.0), SLOWEST)
        while not (fitting := self.readings_within(cut, words, voice, scale)):
            if scale <= FASTEST:
                sys.exit(f'"{words}" cannot be said within {cut:.2f} s: use fewer words')
            scale = max(scale - 0.05, FASTEST)
        passing = self.passing(fitting, words, cut, voice)
        for _ in range(ROUNDS - 1):
            if passing:
                break
            more = self.readings_within(cut, words, voice, scale)
            fitting, passing = fitting + more, passing + self.passing(more, words, cut, voice)
        if passing:
            return self.liveliest((take for _, take in passing), voice), scale, 0, []
        fewest = min(wrong for wrong, _ in fitting)
        take = self.liveliest((take for wrong, take in fitting if wrong == fewest), voice)
        return take, scale, fewest, self.faults(take, words, cut, voice)

    def faults(self, take, words, cut, voice):
        return faults(measured(take, self.rate(voice)), words, cut - SAFETY, self.highest.get(voice))

    def passing(self, readings, words, cut, voice):
        """The readings heard right that none of the checks flags. The checks take a while, so they are spared the
        readings that the listener heard wrong."""
        return [(wrong, take) for wrong, take in readings
                if wrong == 0 and not self.faults(take, words, cut, voice)]

    def liveliest(self, takes, voice):
        return max(takes, key=lambda take: liveliness(take, self.rate(voice)))

    def readings_within(self, cut, words, voice, scale):
        """Readings that end within `cut`, each with how many of its words the listener got wrong."""
        readings = [take for take in (self.read(words, voice, scale) for _ in range(READINGS))
                    if self.speaking_time(take, voice) <= cut - SAFETY]
        heard = self.listener([librosa.resample(take, orig_sr=self.rate(voice), target_sr=LISTENING_RATE)
                               for take in readings]) if readings else []
        return [(errors(words, text), take) for text, take in zip(heard, readings)]

    def read(self, words, voice, scale):
        """The words, sentence by sentence, with a breath between, and the pitch raised where the voice asks."""
        rate = self.rate(voice)
        gap = np.zeros(round(voice.sentence_gap * rate), np.float32)
        said = [self.say(sentence, voice, scale * (1 if " " in sentence else LONE_WORD))
                for sentence in sentences(words)]
        line = np.concatenate([part for sentence in said for part in (gap, sentence)][1:])
        if voice.semitones:
            line = trimmed(pitched(line, rate, voice.semitones))
        line = de_essed(line, rate)
        edge = np.zeros(round(MARGIN * rate), np.float32)
        return np.concatenate([edge, line / np.abs(line).max() * 0.9, edge])

    def say(self, sentence, voice, scale):
        config = SynthesisConfig(length_scale=scale, noise_scale=voice.noise_scale, noise_w_scale=voice.noise_width,
                                 normalize_audio=False)
        chunks = self.voice(voice.model).synthesize(SOUNDS_OF.get(sentence, sentence), config)
        return trimmed(np.concatenate([chunk.audio_float_array for chunk in chunks]))

    def speaking_time(self, take, voice):
        """From the first word to the end of the last."""
        return len(take) / self.rate(voice) - 2 * MARGIN


def liveliness(audio, rate):
    """How far the melody swings, in semitones: a reading that swings wider sounds warmer and more pleased."""
    # The pitch lies far below 4 kHz, and a few thresholds are enough: many times quicker, and it differs little.
    slow = 8000
    pitch, voiced, _ = librosa.pyin(librosa.resample(audio, orig_sr=rate, target_sr=slow), fmin=100, fmax=700, sr=slow,
                                    frame_length=512, hop_length=128, n_thresholds=20)
    pitch = pitch[voiced & ~np.isnan(pitch)]
    # The tenth and ninetieth percentiles pass over the odd wrong guess.
    return np.ptp(12 * np.log2(np.percentile(pitch, [10, 90]))) if len(pitch) > 4 else 0


def de_essed(audio, rate):
    """The hiss of each moment above 4 kHz, held below the line's loudest voiced moment."""
    frame, hop = 1024, 256
    spectrum = librosa.stft(audio, n_fft=frame, hop_length=hop)
    high = librosa.fft_frequencies(sr=rate, n_fft=frame) > 4000
    hiss = np.sqrt((np.abs(spectrum[high]) ** 2).sum(axis=0))
    voiced = np.sqrt((np.abs(spectrum[~high]) ** 2).sum(axis=0))
    gain = np.minimum(1, voiced.max() * 10 ** (-HISS_BELOW / 20) / np.maximum(hiss, 1e-9))
    # Held a little before and after, and eased, so that the cut neither pumps nor clicks.
    smoothing = np.hanning(7) / np.hanning(7).sum()
    spectrum[high] *= np.convolve(minimum_filter1d(gain, 5), smoothing, "same")
    return librosa.istft(spectrum, hop_length=hop, length=len(audio))


def trimmed(audio, floor=0.003):
    loud = np.flatnonzero(np.abs(audio) > floor * np.abs(audio).max())
    return audio[loud[0]:loud[-1] + 1] if len(loud) else audio


def pitched(audio, rate, semitones):
    """Debian's rubberband raises the pitch and keeps the formants: higher, and still a voice, not a squeak."""
    with tempfile.TemporaryDirectory() as scratch:
        before, after = Path(scratch, "before.wav"), Path(scratch, "after.wav")
        write_wave(before, audio, rate)
        subprocess.run(["rubberband", "--quiet", "--fine", "--formant", "--pitch", str(semitones), before, after],
                       check=True, capture_output=True)
        with wave.open(str(after), "rb") as shifted:
            return np.frombuffer(shifted.readframes(shifted.getnframes()), np.int16).astype(np.float32) / 32768


def write_wave(path, audio, rate):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes((np.clip(audio, -1, 1) * 32767).astype(np.int16).tobytes())


def keep_card(model, folder):
    """The voice's model card says whose voice it is and under which licence: it goes with the recordings."""
    card = folder / f"{model}.card.md"
    if not card.exists():
        # Written whole or not at all, since a card that is there is kept.
        written(card, lambda scratch: scratch.write_bytes(voice_card(model).read_bytes()))


def record(studio, name, cue):
    """Records the line, and says what is wrong with its take if no reading passed the checks."""
    take, scale, misheard, flaws = studio.record(cue.words, cue.within - SPARE_TIME, cue.voice)
    rate = studio.rate(cue.voice)

    def encode(path):
        with tempfile.TemporaryDirectory() as scratch:
            recording = Path(scratch, "take.wav")
            write_wave(recording, take, rate)
            subprocess.run(["sox", recording, "--comment", "", "-C", "8", "-t", "flac", path], check=True)

    seconds = round(len(take) / rate, 3)
    keep(cue.takes, name, encode, {"words": cue.words, "voice": cue.voice.settings(), "length_scale": round(scale, 3),
                                   "seconds": seconds})  # Saved at once, so that an interrupted run keeps it.
    keep_card(cue.voice.model, cue.takes.folder)
    print(f"{seconds:5.2f} s  {scale:4.2f}  {misheard} misheard  {name}: {cue.words}", *flaws, sep="; ")
    return flaws


def main():
    options = parse_arguments()
    lines = spoken_lines()
    unknown = set(options.again) - lines.keys()
    if unknown:
        sys.exit(f"No such line: {', '.join(sorted(unknown))}")
    folders = {cue.takes.folder: cue.takes for cue in lines.values()}.values()
    for takes in folders:
        forget(takes, lines.keys())
    studio = Studio(highest_notes(lines, takes_measured(lines)))
    flawed = {name: flaws for name, cue in sorted(lines.items())
              if (name in options.again or not is_recorded(name, cue)) and (flaws := record(studio, name, cue))}
    for takes in folders:
        save(takes)
    for name, flaws in flawed.items():
        print(f"No reading of {name} passed: {'; '.join(flaws)}", file=sys.stderr)


if __name__ == "__main__":
    main()
