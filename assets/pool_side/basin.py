"""The pool's shape and its empty basin, in whole-canvas coordinates. Registers nothing."""

import math

from assetkit.draw import *
from assets.common.widgets import paw_print

CENTRE = on_canvas(555, 282)
HALF_WIDTH, HALF_HEIGHT = 370, 156
DEPTH = 74  # how much of the far wall shows when the pool is empty
FLOOR, WALL, GROUT, MOSAIC = "#d9f4fb", "#a9dff2", "#8fcfe6", "#5dbfea"


def rim_point(degrees, half_width, half_height):
    """A point of the pool's outline about (0, 0): squarer than an ellipse, so that the corners hold water too."""
    x, y = polar(0, 0, 1, degrees)
    return half_width * math.copysign(abs(x) ** 0.8, x), half_height * math.copysign(abs(y) ** 0.8, y)


def oval(half_width, half_height, x=0, y=0):
    points = (rim_point(degrees, half_width, half_height) for degrees in range(5, 360, 10))
    return smooth((x + u, y + v) for u, v in points)


def _coping():
    """The ring of pale stones round the pool."""
    outer = HALF_WIDTH + 28, HALF_HEIGHT + 24
    joints = [polyline([rim_point(degrees, HALF_WIDTH, HALF_HEIGHT), rim_point(degrees, *outer)])
              for degrees in range(6, 360, 12)]
    return [fill(oval(*outer, y=7), "#e6b47a"), flat(oval(*outer), PAPER, stroke(joints, "#ecd9c2", 2), edge="#e6c79e")]


def _wall():
    uprights = [f"M{rim_point(degrees, HALF_WIDTH, HALF_HEIGHT)[0]:.0f}-170V60" for degrees in range(184, 360, 6)]
    courses = [oval(HALF_WIDTH, HALF_HEIGHT, y=drop) for drop in (24, 49)]
    band = oval(HALF_WIDTH, HALF_HEIGHT, y=13)
    return [fill(rect(-400, -170, 800, 340), WALL), stroke(band, MOSAIC, 22),
            stroke(band, WHITE, 8, 0.75, dash="8 22", cap="butt"), stroke(uprights + courses, GROUT, 2)]


def _floor():
    floor = oval(HALF_WIDTH - 4, HALF_HEIGHT, y=DEPTH)
    grid = [f"M{x * 46}-90L{x * 60} 170" for x in range(-9, 10)]
    grid += [f"M-400 {y}H400" for y in (-58, -32, -4, 26, 58, 92, 128)]
    mosaic = at(-115, -14, paw_print(0, 0, 38, "#b4e2f1"), scale=(1.5, 0.85))
    return flat(floor, FLOOR, stroke(grid, "#b4e2f1", 2), mosaic,
                stroke(floor, SHADOW, 26, 0.05), at(60, 108, _drain()), line=2, edge=GROUT)


def _drain():
    return flat(ellipse(0, 0, 22, 10), SILVER, stroke(["M-11-4V4", "M-4-6V6", "M4-6V6", "M11-4V4"], STEEL, 2.5), line=2)


def _ladder():
    def rail(x):
        return at(x, x * 0.2, ground_shadow(8, -14, 8), tube("M8-15V-40C8-60-10-58-10-36V72", SILVER, 6, line=2))
    return [rail(-20), [tube(f"M-30 {y - 4}L10 {y + 4}", SILVER, 5, line=2) for y in (14, 36, 58)], rail(20)]


def basin():
    opening = oval(HALF_WIDTH, HALF_HEIGHT)
    # The blue lip is as wide as the water sways, so that it never seems to spill.
    return at(*CENTRE, _coping(), clipped(opening, _wall(), _floor()), stroke(opening, MOSAIC, 11),
              at(196, -142, _ladder()))
