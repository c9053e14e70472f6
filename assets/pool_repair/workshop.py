"""The garden shed in which the speaker and the chair are mended.

Its middle and its lower right stay clear for the work and the tools, and none of its furnishings is a tool.
"""

from assetkit.draw import *
from assets.common import scenery
from assets.common.toys import beach_ball, rubber_duck
from assets.common.widgets import panel, paw_print

WALL, BENCH, BENCH_EDGE = "#d9f4e8", "#fbdfae", "#e5bb82"
BENCH_TOP = 150


def wall():
    boards = [rect(x, -280, 53, 440) for x in range(-318, 330, 106)]
    seams = [f"M{x}-280V{BENCH_TOP}" for x in range(-318, 330, 53)]
    return [fill(boards, WHITE, 0.35), stroke(seams, "#b5e2d0", 2),
            fill(ellipse(-20, -20, 250, 260), radial(("#fffbe0", 0.95), ("#fffbe0", 0.7), ("#fffbe0", 0)))]


def bench():
    planks = ["M-330 186H330", "M-330 224H330", "M-180 150V186", "M120 186V224", "M-40 224V270", "M250 224V270"]
    grain = ["M170 168q30-6 60 0t50 0", "M-300 204q30 6 60 0t60 0", "M40 242q30-6 60 0t60 0", ellipse(270, 205, 12, 4)]
    return [flat(rect(-340, BENCH_TOP - 16, 680, 18), PAPER, line=2, edge="#b5e2d0"),
            flat(rect(-340, BENCH_TOP, 680, 130), BENCH, stroke(planks, BENCH_EDGE, 2),
                 stroke(grain, BENCH_EDGE, 2, 0.6), line=2, edge=BENCH_EDGE)]


def shelf(y, *things):
    """On the left wall. Its things stand on (0, 0)."""
    return at(-254, y, mirrored(flat("M32 8h9v22q-9-6-9-22Z", BENCH, line=2, edge=BENCH_EDGE)), things,
              flat(rect(-58, 0, 116, 11, 5), BENCH, line=2, edge=darker(BENCH_EDGE, 0.08)))


def paint_pot(x, y, colour):
    drips = "M-22-42H22V-30q-4 8-8 0q-3-4-6 0v6q-4 8-8 0v-6q-4-5-8 0q-7 5-14-2Z"
    return at(x, y, solid(rect(-21, -40, 42, 40, 5), PAPER, fill(drips, colour), paw_print(0, -11, 7, colour), line=2,
                          edge=darker(colour, 0.2), shade=0.6, shine=0),
              flat(rect(-23, -44, 46, 7, 3), lighter(colour), line=2, edge=darker(colour, 0.2)))


def button_jar(x):
    buttons = [fill(circle(dx, dy, 6), colour) for dx, dy, colour in
               ((-9, -8, ROSE), (3, -8, SKY), (11, -16, YELLOW), (-3, -19, MINT), (-10, -28, LILAC), (5, -29, ROSE))]
    return at(x, 0, solid(rect(-19, -46, 38, 46, 9), "#f0fbff", buttons, line=2, edge="#a5cbdc", shade=0.4),
              flat(rect(-16, -54, 32, 10, 4), ROSE, line=2, edge=darker(ROSE, 0.2)))


def shelves():
    return [shelf(-120, scenery.potted_plant(-26, 0, 0.44, ROSE), button_jar(30)),
            shelf(-4, paint_pot(-25, 0, ROSE), paint_pot(25, 0, SKY), paint_pot(0, -44, GOLD)),
            shelf(84, at(-24, -22, rubber_duck(), scale=0.55), at(32, -21, beach_ball(), scale=0.47))]


def workshop():
    furnishings = [shelves(), scenery.window(240, -122, 96, 104, curtains=YELLOW),
                   scenery.bunting(-322, -252, -60, -262, 22, 22), scenery.bunting(30, -262, 322, -256, 18, 22)]
    return panel(664, 544, wall(), bench(), faded(0.8, furnishings), face=WALL)


centred("poolRepair_panal.png", (670, 560), workshop())
