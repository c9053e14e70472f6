"""The shape of the plaster cast, shared by the painting and the ward."""

from assetkit.draw import *

SIZE = (364, 316)
# The ward shows the painted picture as it is, only smaller, so it must lean as the arm hangs there.
SLANT = 63  # degrees down to the left
STOUT = (.77, 1.38)
SHIFT = -22  # the ward puts the picture a little right of the arm's middle


def along_arm(*content):
    """Content drawn level, the paw's end to the right, turned to lie as the arm does."""
    return at(SHIFT, 0, at(0, 0, content, rotate=SLANT), flip=True)


def worn_cast(line=5):
    """Short and wide enough to go right round the arm in the ward."""
    return along_arm(at(0, 0, cast(line), scale=STOUT))


def cast(line=5, edge="#9d99b0"):
    """Lying level. White and grey only: the game tints it."""
    fold = "#d8d5e5"
    outline = ("M-140-84Q0-94 140-78Q166-76 166-48Q172 0 166 48Q166 76 140 78Q0 94-140 84Q-166 82-166 54Q-172 0-166-54"
               "Q-166-82-140-84Z")
    wraps = stroke([f"M{x} -95Q{x + 30} 0 {x + 10 - 44 * (i % 2)} 95" for i, x in enumerate(range(-92, 120, 46))],
                   fold, line * .7)
    cuffs = mirrored(stroke("M136-90Q148 0 136 90", "#c4c1d4", line * .8))
    return solid(outline, WHITE, wraps, cuffs, edge=edge, line=line, shade=.7, shine=0)
