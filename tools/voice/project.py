"""The project as the voice's tools see it: the asset kit that they share with the build, and the table of spoken
lines, read as the build reads it."""

import sys
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools"))

from assetkit import catalogue  # noqa: E402
from assetkit.sounds import cues  # noqa: E402


def spoken_lines():
    """The cue of each spoken line, by its file name."""
    catalogue.load(PROJECT / "assets", PROJECT / "assets" / "sound")
    return {cue.name: cue for cue in cues if cue.words}
