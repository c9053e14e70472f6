"""Plays ABC notation on General MIDI instruments. Notes are quavers in C major, four beats to the bar."""

import tempfile
from array import array
from dataclasses import dataclass
from pathlib import Path

from .catalogue import AssetError, run_tool
from .synth import RATE, Sound

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = 8, 9, 10, 11, 12, 13
NYLON_GUITAR, CLEAN_GUITAR, UPRIGHT_BASS, FINGER_BASS = 24, 27, 32, 33
PIZZICATO, HARP, STRINGS, BRASS, CLARINET, FLUTE = 45, 46, 49, 61, 71, 73
KALIMBA, STEEL_DRUM, BIRDS = 108, 114, 123
DRUMS = None

KICK, RIM, HAND_CLAP, HI_HAT, TAMBOURINE = 36, 37, 39, 42, 54
HIGH_BONGO, LOW_BONGO, HIGH_CONGA, LOW_CONGA, MARACAS, TRIANGLE = 60, 61, 63, 64, 70, 81


@dataclass(frozen=True)
class Part:
    instrument: int | None
    notes: str
    volume: int = 100


def play(instrument, notes, seconds, tempo=240):
    """A short phrase for an effect, rung out within `seconds`."""
    return perform([Part(instrument, notes)], tempo).trimmed().cut(seconds).normalised()


def perform(parts, tempo):
    """The parts together, with all of the instruments' tail."""
    with tempfile.TemporaryDirectory() as scratch:
        text, midi, raw = (Path(scratch, name) for name in ("tune.abc", "tune.mid", "tune.raw"))
        text.write_text(_abc(parts, tempo))
        remarks = run_tool("abc2midi", text, "-o", midi).decode()
        if "Error" in remarks or "time units" in remarks:
            raise AssetError(f"abc2midi: {remarks.strip()}")
        run_tool("fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.5",
                 "--chorus=0", "-r", RATE, "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
        stereo = array("f", raw.read_bytes())
    return Sound(left + right for left, right in zip(stereo[::2], stereo[1::2]))


def accompany(chords, pattern, lowest):
    """One bar of `pattern` for each chord in "C Am Dm G7", with its root at or above the MIDI note `lowest`.

    In the pattern {r}, {t}, {f} and {o} are the root, third, fifth and octave, and {c} is the whole chord in close
    position. "Dm/G" changes chord at the pattern's "/", the middle of the bar.
    """
    bars = []
    for bar in chords.split():
        names = bar.split("/")
        halves = zip(pattern.split("/"), (names[0], names[-1]))
        bars.append("".join(half.format(**_chord_notes(name, lowest)) for half, name in halves))
    return "|".join(bars) + "|"


def beat(bars, rows):
    """Drum bars from {drum: "x..x..x."}, one character to a quaver."""
    quavers = ("".join(_note(drum) for drum, row in rows.items() if row[i] == "x") for i in range(8))
    return (" ".join(f"[{hits}]" if hits else "z" for hits in quavers) + "|") * bars


def rest(bars):
    return "z8|" * bars


def _chord_notes(name, lowest):
    root = lowest + ("C D EF G A B".index(name[0]) - lowest) % 12
    third, fifth = root + (3 if "m" in name else 4), root + 7
    tones = [third, fifth, root + 10 if "7" in name else root]
    close = "".join(_note(lowest + (pitch - lowest) % 12) for pitch in tones)
    return {"r": _note(root), "t": _note(third), "f": _note(fifth), "o": _note(root + 12), "c": f"[{close}]"}


def _note(midi):
    octave = midi // 12 - 5
    name = "=C ^C =D ^D =E =F ^F =G ^G =A ^A =B".split()[midi % 12]
    return name.lower() + "'" * (octave - 1) if octave > 0 else name + "," * -octave


def _abc(parts, tempo):
    lines = ["X:1", "M:4/4", "L:1/8", f"Q:1/4={tempo}", "K:C"]
    for number, part in enumerate(parts, 1):
        lines.append(f"V:{number}")
        if part.instrument is DRUMS:
            lines.append("%%MIDI channel 10")
        else:
            lines.append(f"%%MIDI program {part.instrument}")
        lines += [f"%%MIDI control 7 {part.volume}", "%%MIDI control 91 45", "%%MIDI chordattack 0",
                  part.notes.replace("|", "|\n").strip()]
    return "\n".join(lines) + "\n"
