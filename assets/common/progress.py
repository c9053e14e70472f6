"""The progress badge: a heart that fills from the bottom.

Scenes stack its layers up to five units apart, and some show the frame twice. The frame is therefore thick enough
to hide the edges behind it, and its white rim swallows the second copy.
"""

from assetkit.draw import *

HEART = "M0-25C10-49 43-45 42-10C41 16 14 35 0 45C-14 35-41 16-42-10C-43-45-10-49 0-25Z"
SHIFT = 18  # to the right of the pictures' middle, which keeps it clear of the spa's previous arrow


def frame():
    return join(erased(fill(HEART, "#000"), stroke(HEART, WHITE, 22)), tube(HEART, GOLD, 9, line=2.5),
                sparkle(-32, -33, 10))


def empty_heart():
    return fill(HEART, linear("#f3dfe9", "#fff6f8"))


def full_heart():
    bubbles = [circle(15, 8, 4), circle(-4, 24, 3), circle(24, -14, 5), circle(-14, 4, 2.5)]
    return join(fill(HEART, linear("#ff8fb0", "#f5386e")), fill(bubbles, WHITE, 0.5),
                stroke("M-30-6Q-32-22-21-25", WHITE, 6, 0.7))


for prefix in ("", "SpaView_"):
    centred(f"{prefix}Empty_outer_stageButton.png", (150, 130), at(SHIFT, 0, frame()))
    centred(f"{prefix}inner_stageButton.png", (116, 100), at(SHIFT, 0, empty_heart()))
    # No taller than the opening, so that the first step and the last both show.
    centred(f"{prefix}outer_stageButton.png", (116, 86), at(SHIFT, 0, full_heart()))
