"""The inside of the speaker with its three broken wires, drawn on the whole canvas and cut into sprites."""

import math

from assetkit.draw import *

BOARD, TRACE, COPPER = "#3d3a72", "#55529a", "#ffb060"
LEFT, RIGHT = 254, 730

# Game points from the left terminal to the right one. The wire is broken between the third and the fourth.
WIRES = {"red": (RED, [(LEFT, 470), (335, 462), (406, 503), (472, 558), (560, 548), (650, 498), (RIGHT, 505)]),
         "green": (GREEN, [(LEFT, 590), (360, 596), (459, 616), (534, 613), (610, 618), (680, 596), (RIGHT, 600)]),
         "blue": (SKY, [(LEFT, 270), (470, 262), (605, 324), (676, 352), (706, 368), (RIGHT, 400)])}


def route(colour_name):
    return [on_canvas(*point) for point in WIRES[colour_name][1]]


def loose_half(colour, points, towards):
    """A wire along `points`, whose last is a bare end that reaches for `towards`."""
    (x, y), (tx, ty) = points[-1], towards
    strands = [f"M0 0Q8 {spread * 0.2:g} 15 {spread}" for spread in (-10, -3, 4, 11)]
    heading = math.degrees(math.atan2(ty - y, tx - x))
    return [fill(circle(x, y, 34), radial((YELLOW, 0.6), (YELLOW, 0))),
            at(x, y, at(5, 0, stroke(strands, BROWN, 6), stroke(strands, COPPER, 3)), rotate=heading),
            tube(smooth(points, closed=False), colour, 16)]


def whole(colour, points):
    (x1, y1), (x2, y2) = points[2:4]
    tape = solid(rect(-22, -14, 44, 28, 6), YELLOW, stroke(["M-10-14l4 28", "M6-14l4 28"], GOLD, 2.5), line=3)
    return [tube(smooth(points, closed=False), colour, 16),
            at((x1 + x2) / 2, (y1 + y2) / 2, tape, rotate=math.degrees(math.atan2(y2 - y1, x2 - x1)))]


def terminal(x, y, colour):
    return at(x, y, solid(rect(-24, -24, 48, 48, 10), SILVER, line=3, edge=SLATE), flat(circle(0, 0, 16), colour))


def magnet():
    spokes = stroke([polyline([polar(0, 0, 30, turn), polar(0, 0, 62, turn)]) for turn in range(0, 360, 60)], TRACE, 10)
    return [flat(circle(0, 0, 66), "#2e2b5a", spokes, line=7, edge="#7572b8"),
            solid(circle(0, 0, 34), "#8f8cc9", flat(circle(0, 0, 13), TRACE, line=0), line=3, edge=TRACE)]


def chip():
    legs = stroke([f"M{x}-26V26" for x in range(-24, 25, 12)], "#8f8cc9", 5)
    return [legs, flat(rect(-36, -18, 72, 36, 6), "#2e2b5a", fill(circle(-24, 0, 4), TRACE), edge=TRACE)]


def board():
    traces = ["M300 390H340L370 420", "M560 360H610L640 330H690", "M300 230H380", "M520 400L560 440", "M590 545H720",
              "M300 120H420", "M600 220H690", "M290 545H380"]
    pads = [circle(x, y, 7) for x, y in ((690, 330), (380, 230), (560, 440), (590, 545), (420, 120), (600, 220),
                                        (380, 545), (720, 545))]
    lamps = [solid(circle(650 + i * 30, 500, 10), mix(colour, BOARD, 0.35), line=2)
             for i, colour in enumerate((PINK, YELLOW, AQUA))]
    return [solid(rect(204, 96, 574, 472, 34), PURPLE, shade=0.5),
            flat(rect(220, 112, 542, 440, 22), BOARD, stroke(traces, TRACE, 5), fill(pads, TRACE), edge=INK),
            at(450, 390, magnet()), at(300, 398, chip()), at(590, 350, chip(), scale=0.8), lamps,
            [terminal(*route(name)[end], colour) for name, (colour, _) in WIRES.items() for end in (0, -1)]]


cutout("poolRepair_wires_back.png", (590, 490), (490, 439), board())
for name, files in {"red": [("redLeft", 490, 478), ("redRight", 489, 481), ("redWireWhole", 492, 479)],
                    "green": [("greenLeft", 490, 481), ("greenRight", 490, 478), ("greenWireWhole", 490, 484)],
                    "blue": [("blueLeft1", 490, 431), ("blueRight1", 490, 431), ("blueWireWhole", 490, 431)]}.items():
    colour, points = WIRES[name][0], route(name)
    drawings = [loose_half(colour, points[:3], points[3]), loose_half(colour, points[:2:-1], points[2]),
                whole(colour, points)]
    for (file, x, y), drawing in zip(files, drawings):
        cutout(f"poolRepair_{file}.png", (540, 400), (x, y), drawing)
