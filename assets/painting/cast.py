"""The shape of the plaster cast, shared by the painting and the ward."""

from assetkit.draw import *

SIZE = (364, 316)
SLANT = 36  # degrees down to the right


def cast(line=5, edge="#9d99b0"):
    """Lying level. White and grey only: the game tints it."""
    fold = "#d8d5e5"
    outline = ("M-140-84Q0-94 140-78Q166-76 166-48Q172 0 166 48Q166 76 140 78Q0 94-140 84Q-166 82-166 54Q-172 0-166-54"
               "Q-166-82-140-84Z")
    wraps = stroke([f"M{x} -95Q{x + 30} 0 {x + 10 - 44 * (i % 2)} 95" for i, x in enumerate(range(-92, 120, 46))],
                   fold, line * .7)
    cuffs = mirrored(stroke("M136-90Q148 0 136 90", "#c4c1d4", line * .8))
    return solid(outline, WHITE, wraps, cuffs, edge=edge, line=line, shade=.7, shine=0)
