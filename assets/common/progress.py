"""The progress badge: a heart that fills from the bottom.

Scenes stack its layers up to five units apart, and some show the frame twice. The frame is therefore thick enough
to hide the edges behind it, and its white rim swallows the second copy.
"""

from assetkit.draw import *

HEART = "M0-28C12-56 58-52 56-14C55 12 24 34 0 48C-24 34-55 12-56-14C-58-52-12-56 0-28Z"


def frame():
    return join(erased(fill(HEART, "#000"), stroke(HEART, WHITE, 26)), tube(HEART, GOLD, 9, line=2.5),
                sparkle(-42, -38, 11))


def empty_heart():
    return fill(HEART, linear("#f3dfe9", "#fff6f8"))


def full_heart():
    bubbles = [circle(20, 8, 4), circle(-6, 24, 3), circle(32, -18, 5), circle(-18, 4, 2.5)]
    return join(fill(HEART, linear("#ff8fb0", "#f5386e")), fill(bubbles, WHITE, 0.5),
                stroke("M-42-12Q-43-28-28-31", WHITE, 6, 0.7))


for prefix in ("", "SpaView_"):
    centred(f"{prefix}Empty_outer_stageButton.png", (150, 130), frame())
    centred(f"{prefix}inner_stageButton.png", (116, 100), empty_heart())
    # No taller than the opening, so that the first step and the last both show.
    centred(f"{prefix}outer_stageButton.png", (116, 86), full_heart())
