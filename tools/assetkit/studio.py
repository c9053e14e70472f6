"""Everything that a recipe for sound effects needs: `from assetkit.studio import *`."""

from .foley import *
from .music import *
from .sounds import Kind, effect, loop
from .synth import arrange, between, hiss, mix, scatter, series, tone, voice
