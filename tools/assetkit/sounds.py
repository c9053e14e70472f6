"""Registers sounds: each is made, brought to the loudness of its kind, and encoded as a mono MP3."""

import functools
import math
import sys
from dataclasses import dataclass, field
from enum import Enum
from pathlib import Path

from . import catalogue, mp3, speech
from .catalogue import AssetError, register
from .synth import Sound, chance, count

CEILING = 0.7  # Leaves room for the encoder's overshoot and for the other sounds of the mix.
LONGEST_LINE = 3.0
SPARE_TIME = 0.04  # An action may end a frame or two early.


class Kind(Enum):
    """The kinds of sound, and their `loudness`."""
    SPEECH = -17
    ANIMAL = -20
    EFFECT = -22
    STEADY = -26  # Tools and water that go on and on, or come with every touch.
    MUSIC = -28
    AMBIENCE = -33


@dataclass(frozen=True)
class Cue:
    name: str
    kind: Kind
    within: float | None = None
    loops: bool = False
    words: str | None = None
    voice: speech.Voice | None = None
    takes: speech.Takes | None = field(default=None, compare=False, repr=False)


cues: list[Cue] = []


def lines(voice, table):
    """Spoken lines from {file name: words}, or {file name: (words, seconds)} where the game cuts the line off.

    Their takes are in the folder `voice` beside the recipe.
    """
    takes = speech.takes(catalogue.calling_recipe().with_name("voice"))
    for name, entry in table.items():
        words, within = entry if isinstance(entry, tuple) else (entry, LONGEST_LINE)
        _register(Cue(name, Kind.SPEECH, within, words=words, voice=voice, takes=takes), takes.fingerprint(name),
                  functools.partial(takes.spoken, name, words, voice, within - SPARE_TIME))


def effect(name, kind=Kind.EFFECT, within=None):
    """Decorates a function that returns a `Sound`. The build fails if it is not over `within` so many seconds."""
    return _decorator(Cue(name, kind, within))


def loop(name, kind=Kind.STEADY):
    """Decorates a function that returns a `Sound` which is `wrapped` or `blended`."""
    return _decorator(Cue(name, kind, loops=True))


def loudness(samples):
    """The mean power, in decibels below full scale, of the 20 ms stretches within 15 dB of the strongest."""
    size = count(0.02)
    powers = [math.hypot(*samples[start:start + size]) ** 2 / size for start in range(0, len(samples), size)]
    least = max(powers) / 32
    sounding = [power for power in powers if power >= least]
    return 10 * math.log10(sum(sounding) / len(sounding))


def _decorator(cue):
    def decorate(make):
        _register(cue, _digest(sys.modules[make.__module__].__file__), make)
        return make
    return decorate


def _register(cue, recipe, make):
    shapers = ["sounds.py", "synth.py", "mp3.py"] + (["speech.py"] if cue.words else ["foley.py", "music.py"])
    kit = [_digest(Path(__file__).with_name(name)) for name in shapers]
    register([cue.name], (cue, recipe, kit), lambda folder: _produce(cue, make, folder / cue.name))
    cues.append(cue)


# The kit and the recipes do not change while the build runs.
_digest = functools.cache(speech.digest)


def _produce(cue, make, path):
    chance.seed(cue.name)
    sound = make() if cue.loops else make().trimmed()
    if cue.within and sound.seconds > cue.within:
        raise AssetError(f"lasts {sound.seconds:.2f} s, but is cut off after {cue.within} s")
    write = mp3.write_loop if cue.loops else mp3.write
    write(path, _levelled(sound, cue.kind.value).samples)


def _levelled(sound, target):
    """Rounds off the few peaks that pass the ceiling, then makes up the loudness which that cost."""
    knee, room = CEILING * 0.6, CEILING * 0.4
    while abs(shortfall := target - loudness(sound.samples)) > 0.2 or sound.peak > CEILING:
        sound = Sound(x if abs(x) <= knee else math.copysign(knee + room * math.tanh((abs(x) - knee) / room), x)
                      for x in (sound * 10 ** (shortfall / 20)).samples)
    return sound
