"""The language pop-up: a flag for each language."""

from assetkit.draw import *

from assets.common.toys import rubber_duck, soap_bubble
from assets.common.widgets import BUTTON, CROSS, glyph_button, panel, tile

FLAG = rect(-93, -62, 186, 124, 14)
FLAG_RED, FLAG_BLUE, FLAG_GREEN, FLAG_BLACK = "#e23b3b", "#2b4fa8", "#1f9d55", "#2b2733"


def bands(*colours):
    return join(fill(rect(-93, -62 + 124 * i / len(colours), 186, 124), colour) for i, colour in enumerate(colours))


def columns(*colours):
    return join(fill(rect(-93 + 186 * i / len(colours), -62, 186, 124), colour) for i, colour in enumerate(colours))


def china():
    small = [star(x, y, 7, 0.4) for x, y in ((-30, -49), (-18, -36), (-18, -18), (-30, -5))]
    return join(bands(FLAG_RED), fill([star(-60, -30, 20, 0.4), *small], YELLOW))


def korea():
    def trigram(turn, broken):
        bars = [stroke(f"M{46 + 8 * i} -14V14", FLAG_BLACK, 5, dash="12 4" if gap else None, cap="butt")
                for i, gap in enumerate(broken)]
        return at(0, 0, bars, rotate=turn)
    swirl = join(fill(circle(0, 0, 30), FLAG_BLUE),
                 fill("M-30 0A30 30 0 0 1 30 0A15 15 0 0 0 0 0A15 15 0 0 1-30 0Z", FLAG_RED))
    return join(at(0, 0, swirl, rotate=34), trigram(214, (0, 0, 0)), trigram(34, (1, 1, 1)), trigram(-34, (1, 0, 1)),
                trigram(146, (0, 1, 0)))


def india():
    spokes = [polyline([(0, 0), polar(0, 0, 17, a)]) for a in range(0, 360, 15)]
    return join(bands(ORANGE, WHITE, FLAG_GREEN), stroke(circle(0, 0, 17), FLAG_BLUE, 2.5),
                stroke(spokes, FLAG_BLUE, 1))


def britain():
    saltire, cross = "M-93-62L93 62M93-62L-93 62", "M-93 0H93M0-62V62"
    return join(bands(FLAG_BLUE), stroke(saltire, WHITE, 24), stroke(saltire, FLAG_RED, 8), stroke(cross, WHITE, 40),
                stroke(cross, FLAG_RED, 24))


LANGUAGES = [
    ("Chinese", china()),
    ("French", columns(FLAG_BLUE, WHITE, FLAG_RED)),
    ("German", bands(FLAG_BLACK, FLAG_RED, GOLD)),
    ("Spanish", bands(FLAG_RED, GOLD, GOLD, FLAG_RED)),
    ("Russian", bands(WHITE, FLAG_BLUE, FLAG_RED)),
    ("Korean", korea()),
    ("Japanese", fill(circle(0, 0, 36), FLAG_RED)),
    ("Dutch", bands(FLAG_RED, WHITE, FLAG_BLUE)),
    ("Arabic", [bands(FLAG_GREEN, WHITE, FLAG_BLACK), fill(rect(-93, -62, 50, 124), FLAG_RED)]),
    ("Hindi", india()),
    ("English", britain()),
]

for number, (name, flag) in enumerate(LANGUAGES):
    centred(f"Language_{number}.png", (250, 270),
            tile(246, 252, at(0, -32, flat(FLAG, WHITE, flag, line=4)), lettering(0, 88, name, 44, NAVY), radius=36))


def box():
    """A strip of pool along its foot, with a duck afloat where the last row has no flag."""
    wave = "M-408 226" + "q17-14 34 0t34 0" * 13 + "V330H-408Z"
    bubbles = [soap_bubble(*bubble) for bubble in ((-350, 280, 9), (-334, 254, 5), (330, 276, 10), (214, 284, 6))]
    return panel(780, 650, fill(wave, AQUA, 0.5), at(256, 188, rubber_duck(), scale=1.2),
                 at(-34, 8, fill(wave, AQUA, 0.5)), bubbles)


# The pop-up gives the box a quarter turn clockwise.
centred("PopUp_Box.png", (680, 800), at(0, 0, box(), rotate=-90))
centred("PopUp_Close.png", BUTTON, glyph_button(RED, CROSS))
