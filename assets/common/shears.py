"""Garden shears, 330 long. Registers nothing."""

from assetkit.draw import *


def shear_half(opening, flip):
    """One blade with its handle, the pivot at (0, 0) and the point to the left."""
    half = [tube("M10 0L52 6", STEEL, 14, line=5),
            solid(capsule(62, 7, 142, 12, 14, 17), ORANGE,
                  stroke([f"M{x}-10v40" for x in (92, 108, 124)], darker(ORANGE), 4), line=6),
            solid(rect(48, -11, 18, 36, 7), TEAL, line=5),
            solid("M22-16Q30 0 20 14L-168 4Q-110-40 22-16Z", SILVER, stroke("M10 8L-160 0", WHITE, 9), line=6,
                  edge=SLATE, shine=0)]
    return at(0, 0, at(0, 0, half, rotate=opening), scale=(1, -1 if flip else 1))


def pivot():
    return [solid(circle(0, 0, 15), TEAL, line=5), stroke("M-6-4L6 4", WHITE, 4)]


def shears(opening):
    return [shear_half(opening, True), shear_half(opening, False), pivot()]
