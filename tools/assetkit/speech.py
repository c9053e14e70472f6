"""The spoken lines, from their takes: recordings made once by tools/record-voice and kept in a `voice` folder beside
the table of lines.

A take is kept like an actor's recording, so the build needs no voice of its own: it checks that the take says what
the table says, in the voice that the table names, and hands it on to be trimmed and levelled.
"""

import functools
import hashlib
import json
import re
from array import array
from dataclasses import asdict, dataclass
from pathlib import Path

from .catalogue import AssetError, run_tool
from .synth import RATE, Sound

RECORD = "record it again with tools/record-voice"


@dataclass(frozen=True)
class Voice:
    """A neural voice from the model hub, and how it is asked to speak."""
    model: str
    pace: float  # Words a second, where the cut leaves room.
    noise_scale: float  # How far the tone wanders from the plainest reading; more sounds livelier, then slurred.
    noise_width: float  # The same for the length of each sound.
    semitones: float = 0.0  # Raised afterwards, keeping the formants, so the voice sounds higher but not squeaky.
    sentence_gap: float = 0.3

    def settings(self):
        return asdict(self)


class Takes:
    """A folder of takes, and its index: for each take, the words and the voice it was recorded with."""

    def __init__(self, folder):
        self.folder = folder
        self.index_file = folder / "index.json"
        try:
            self.index = json.loads(self.index_file.read_text())
        except FileNotFoundError:
            self.index = {}

    def file(self, name):
        return self.folder / (name.removesuffix(".mp3") + ".flac")

    def fingerprint(self, name):
        """What the line's build depends on: its take and what it was recorded from."""
        path = self.file(name)
        return self.index.get(name), path.exists() and digest(path)

    def spoken(self, name, words, voice, within):
        """The take of `name`, once it is known to say `words` in `voice` and to end `within` so many seconds."""
        entry, path = self.index.get(name), self.file(name)
        if entry is None or not path.exists():
            raise AssetError(f"has no take: {RECORD}")
        if entry["words"] != words:
            raise AssetError(f'was recorded saying "{entry["words"]}": {RECORD}')
        if entry["voice"] != voice.settings():
            raise AssetError(f"was recorded in another voice: {RECORD}")
        if entry["sha1"] != digest(path):
            raise AssetError(f"its take {path.name} is damaged, or is not the one recorded: {RECORD}")
        # Below the voice's lowest note there is only the hum of the model's noise.
        raw = run_tool("sox", path, "-t", "f32", "-c", "1", "-", "highpass", 80, "rate", "-v", RATE)
        sound = Sound(array("f", raw)).trimmed(floor=0.005)
        if sound.seconds > within:
            raise AssetError(f"its take lasts {sound.seconds:.2f} s, but must end within {within:.2f} s: {RECORD}")
        return sound


def sentences(words):
    """The sentences of a line, which the voice says with a breath between."""
    return re.split(r"(?<=[.!?]) ", words)


@functools.cache
def takes(folder):
    return Takes(folder)


def digest(path):
    return hashlib.sha1(Path(path).read_bytes()).hexdigest()
