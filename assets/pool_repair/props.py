"""The warning sign, the hose, and the close button of the pop-ups."""

from assetkit.draw import *
from assets.common.widgets import CROSS, glyph_button, tile

HOSE = "#3fc46a"


def spanner():
    jaw = erased(fill(rect(-5, -40, 10, 20, 3), "#000"), fill(circle(0, -22, 13), INK))
    return [jaw, fill(capsule(0, -12, 0, 26, 5.5), INK), fill(circle(0, 25, 2.5), YELLOW)]


def cone():
    return [solid(rect(-22, -7, 44, 9, 4), ORANGE, line=3, shine=0),
            solid(polygon([(-16, -6), (-4, -52), (4, -52), (16, -6)], 3), ORANGE, fill(rect(-20, -34, 40, 11), WHITE),
                  line=3, shine=0)]


def warning_sign():
    stripes = stroke([f"M{x} 44l16-24" for x in range(-66, 60, 24)], RED, 10, cap="butt")
    return [ground_shadow(0, 74, 58), mirrored(tube("M32 20L42 72", STEEL, 7)), tube("M0 0V24", STEEL, 7),
            solid(rect(-54, 22, 108, 22, 6), WHITE, stripes, line=3, edge=outline_of(RED), shine=0),
            solid(polygon([(0, -88), (56, -36), (0, 16), (-56, -36)], 12), YELLOW, edge=BROWN),
            at(0, -35, spanner(), rotate=40, scale=0.95), at(-34, 82, cone(), scale=0.85)]


def nozzle():
    """Its mouth at (0, 0), looking left."""
    return [solid(capsule(30, 0, 76, 0, 13, 11), ORANGE, stroke(["M50-14V14", "M60-14V14"], darker(ORANGE), 3), line=3),
            solid(polygon([(2, -20), (32, -11), (32, 11), (2, 20)], 4), YELLOW, line=3),
            flat(ellipse(2, 0, 6, 20), SILVER, fill([circle(2, y, 1.8) for y in (-10, 0, 10)], SLATE), edge=SLATE)]


def coiled_hose():
    coils = [tube(ellipse(x, 16, 29, 31), HOSE, 8, line=2.5) for x in (-8, 1, 10)]
    drops = [at(x, y, flat(droplet(0, 0, 5), AQUA, line=2, edge=WATER), rotate=70)
             for x, y in ((-42, -40), (-44, -24))]
    return [coils, tube("M39 14Q44-34 16-34", HOSE, 8, line=2.5), at(-28, -32, nozzle(), scale=0.62), drops]


centred("poolRepair_construction_sign.png", (130, 190), warning_sign())
# Centred on the right edge of the canvas: only its left half is seen.
centred("poolRepair_hose_panel.png", (290, 160), tile(284, 146, at(-70, 0, coiled_hose(), scale=1.12), colour=GOLD,
                                                      radius=40))
# The water leaves the nozzle 345 to the left of the sprite and 50 below it.
centred("poolRepair_hose_tool.png", (740, 200), tube("M-280 14C-200-40-150-30-110 10S-30 60 30 10", HOSE, 17),
        at(-345, 50, nozzle(), rotate=-29))
centred("poolRepair_close_button.png", (84, 84), glyph_button(RED, CROSS))
