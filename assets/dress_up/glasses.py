"""Glasses, each with something for the hair, in the head's coordinates (cast/face.py). Registers nothing."""

from assetkit.draw import *

from assets.cast.face import EYE_X, EYE_Y
from assets.cast.swimwear import bow, flower
from assets.common.toys import starfish

from .tailoring import daisy, leaf, scallop_shell

_HAIR = (66, -84)


def _pair(rim, lens, colour, tint, *trim, temple=7):
    """`rim`, `lens` and `trim` are drawn about the eye on the right. The lens is clear enough to blink through."""
    glass = join(fill(lens, tint, 0.14), clipped(lens, stroke("M4 38L38 2", WHITE, 6, 0.5)))
    frame = erased(fill(lens, "#000"), flat(rim, colour, line=3 if isinstance(rim, str) else 2.4))
    side = at(EYE_X, EYE_Y, tube("M30-10L66-18", colour, temple, line=2.5, shine=False) if temple else "")
    holes = mirrored(at(EYE_X, EYE_Y, fill(lens, "#000")))
    return join(erased(holes, mirrored(side), tube("M-18-10Q0-20 18-10", colour, 7, line=2.5, shine=False)),
                mirrored(at(EYE_X, EYE_Y, glass, frame, stroke(lens, outline_of(colour), 2.4), trim)))


def hearts():
    return _pair(heart(3, -2, 56), heart(3, -3, 45), RED, PINK) + bow(*_HAIR, 46, RED, 22)


def stars():
    clips = [solid(star(x, y, r, 0.55, rounding=3), colour, line=3)
             for x, y, r, colour in ((34, -92, 17, SKY), (100, -66, 16, PINK), (70, -88, 29, GOLD))]
    return join(_pair(star(0, 0, 60, 0.68, rounding=7), circle(0, 0, 33), GOLD, YELLOW), clips)


def bookworm():
    dots = fill([circle(side * x, y, 4) for side in (-1, 1) for x, y in ((40, -14), (46, 8), (26, 8))], WHITE)
    return join(_pair(circle(0, 0, 45), circle(0, 0, 37), BLUE, AQUA), at(0, -98, bow(0, 0, 60, BLUE), dots))


def daisies():
    petals = [circle(*polar(0, 0, 39, turn), 12) for turn in range(0, 360, 30)]
    return join(_pair([circle(0, 0, 40), *petals], circle(0, 0, 34), YELLOW, WHITE,
                      stroke(circle(0, 0, 35), ORANGE, 5)),
                at(*_HAIR, at(0, 0, leaf(50), rotate=-80), at(0, 0, leaf(48), rotate=120), daisy(34)))


def film_star():
    gems = fill([circle(45, -32, 3.6), circle(35, -33, 2.6), circle(44, -22, 2.6)], WHITE)
    tiara = solid(polygon([(-44, 6), (-52, -32), (-24, -16), (0, -48), (24, -16), (52, -32), (44, 6), (0, -2)], 4),
                  GOLD, flat(heart(0, -18, 10), PINK, line=2), line=3)
    pearls = [flat(circle(x, y, 6), WHITE, line=2) for x, y in ((-51, -32), (0, -48), (51, -32))]
    rim = "M-43-8C-40-48 20-38 60-46C56 0 44 42 2 42Q-44 42-43-8Z"
    return join(_pair(rim, ellipse(0, 1, 35, 33), PURPLE, LILAC, gems), at(0, -84, tiara, pearls))


def goggles():
    return join(_pair(rect(-46, -42, 92, 82, 34), rect(-36, -33, 72, 64, 26), LIME, SKY, temple=20),
                at(*_HAIR, starfish(), rotate=18, scale=0.95))


def butterflies():
    wing = ["M-44-6C-36-44 36-66 56-42Q66-20 42 6Z", "M-44-6L42 0Q62 30 36 46C6 58-42 36-44-6Z"]
    dots = fill([circle(44, -36, 5.5), circle(36, 34, 4.5), circle(28, -42, 3)], YELLOW)
    half = flat(ellipse(15, 13, 14, 12), YELLOW) + flat("M0 0C4-34 42-38 38-12Q32 6 0 0Z", AQUA,
                                                       fill(circle(23, -14, 6), WHITE))
    clip = mirrored(half, stroke("M0-12Q3-26 10-30", INK, 2.2)) + flat(capsule(0, -10, 0, 18, 5), PURPLE, line=2)
    return join(_pair(wing, ellipse(0, 0, 34, 35), "#ff8ad0", ROSE, dots), at(-66, -88, clip, rotate=-22))


def seashells():
    pearls = [flat(circle(x, -92 + x * x / 260, 7.5), WHITE, line=2) for x in range(-70, 71, 14)]
    hexagon = [[polar(0, 0, r, turn) for turn in range(0, 360, 60)] for r in (51, 41)]
    return join(_pair(polygon(hexagon[0], 9), polygon(hexagon[1], 7), TEAL, MINT), pearls,
                at(*_HAIR, scallop_shell(CORAL), rotate=28, scale=1.1), flower(-76, -68, 15, MINT, WHITE))


GLASSES = (hearts, stars, bookworm, daisies, film_star, goggles, butterflies, seashells)
