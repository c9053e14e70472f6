"""The blender and what goes on inside its jug. Drawn in place on the canvas, since a dozen sprites must line up."""

import math

from assetkit.draw import *

JUG_AT, JUG_SIZE = (554, 253), (210, 280)
AXIS = 546
GLASS_EDGE = outline_of(WATER)
# Smoothie is drawn in greys, and tinted by the game.
PULP = "#e4e4e4"
POURING_TILT = 70

JUG = "M470 405H614L596 552Q595 564 582 564H510Q497 564 496 552L482 428Z"
INSIDE = "M475 408H610L593 551Q592 561 581 561H511Q500 561 499 551L485 427Z"


def base(is_on):
    housing = polygon([(494, 570), (598, 570), (618, 648), (474, 648)], 16)
    colour = GREEN if is_on else RED
    power = [stroke("M-7-7A11 11 0 1 0 7-7", WHITE, 4), stroke("M0-13V-1", WHITE, 4)]
    lamps = [flat(circle(x, 634, 4), YELLOW if is_on else WHITE, line=1.5) for x in (504, 592)]
    return [ground_shadow(AXIS + 4, 654, 86, 13), flat([rect(x, 642, 26, 14, 5) for x in (486, 580)], SLATE, line=1.5),
            solid(housing, TEAL, fill(rect(470, 626, 160, 30), MINT)), lamps,
            at(*on_canvas(549, 166), flat(circle(0, 0, 27), WHITE, edge=darker(TEAL, 0.3)),
               solid(circle(0, 0, 21), colour, line=2.5, shine=0), power)]


def jug_back():
    return [tube("M610 428H630Q648 428 645 450L640 500Q638 520 620 522H602", TEAL, 13),
            fill(JUG, WHITE, 0.32)]


def jug_front():
    blades = flat("M528 548L546 554L564 548L560 558H532Z", SILVER, line=1.5, edge=STEEL)
    marks = [f"M{590 - i * 2.6:g} {440 + i * 22}h-{18 if i % 2 else 11}" for i in range(5)]
    return [blades, stroke(marks, GLASS_EDGE, 2.5, 0.7), stroke("M497 432L507 530", WHITE, 7, 0.7),
            stroke(JUG, GLASS_EDGE, 4), tube("M470 405H614", "#e6faff", 4, line=2, edge=GLASS_EDGE),
            solid(rect(495, 559, 102, 15, 6), SILVER, line=3, edge=darker(STEEL, 0.2), shine=0)]


def lid():
    return [solid(rect(AXIS - 17, 373, 34, 22, 9), GOLD, line=3),
            solid(polygon([(474, 408), (484, 388), (608, 388), (618, 408)], 7), TEAL, line=3.5)]


def liquid(top, colour=WHITE):
    return clipped(INSIDE, fill(f"M460 {top}q22-8 43 0t43 0t43 0t43 0V570H460Z", colour))


def smoothie():
    bubbles = [circle(x, y, r) for x, y, r in ((520, 476, 5), (566, 494, 7), (538, 522, 4), (572, 536, 3.5))]
    return [liquid(438), liquid(452, PULP), fill(bubbles, WHITE)]


def swirl(turn):
    """A whirlpool with bits of fruit going round in it."""
    funnel = "M470 418Q500 412 520 440Q546 474 572 440Q592 412 622 418V570H470Z"
    rings = [stroke(ellipse(AXIS + 6 * math.sin(turn * math.tau + i), 468 + i * 22, 48 - i * 8, 9), WHITE, 5,
                    dash=f"{70 - i * 9} {30 + turn * 24:g}") for i in range(4)]
    bits = [at(AXIS + (44 - i * 4) * math.cos((turn + i * 0.38) * math.tau), 462 + i * 14,
               fill(rect(-5, -4, 10, 8, 3), "#b4b4b4"), rotate=i * 50) for i in range(7)]
    spray = fill([circle(AXIS + 30 * math.cos((turn + i / 3) * math.tau), 418 + i * 8, 4) for i in range(3)], PULP)
    return clipped(INSIDE, fill(funnel, PULP), rings, bits, spray)


def draining(level):
    """The smoothie lies level while the jug is tipped. Its surface is `level` below the jug's middle."""
    return clipped(INSIDE, at(*on_canvas(*JUG_AT), fill(rect(-200, level, 400, 200), WHITE),
                              fill(rect(-200, level + 8, 400, 200), PULP), rotate=POURING_TILT))


def milk_stream(reach, ripple):
    """From the bottle's mouth, `reach` of the way down into the jug. Its sprite is mirrored and tilted: undo that."""
    points = [(-9, -90), (0, -80)] + [(3 + 2 * math.sin(i * 2 + ripple), -56 + i * 29) for i in range(7)]
    points = points[:max(2, round(len(points) * reach))]
    x, y = points[-1]
    drops = reach == 1 and [flat(circle(x + side * (14 + 5 * ripple), y - 10 - 7 * ripple, 4.5), WHITE, line=1.5,
                                 edge=STEEL) for side in (-1, 1)]
    stream = [tube(smooth(points, closed=False), WHITE, 12, line=2, edge=STEEL), drops]
    return at(0, 0, at(0, 0, stream, rotate=-20), flip=True)


for name, is_on in (("off", False), ("on", True)):
    cutout(f"smoothi_{name}.png", (190, 320), (553, 253), base(is_on))
cutout("smoothi_blender_jug_up.png", JUG_SIZE, JUG_AT, jug_back())
cutout("smoothi_blender_jug_down.png", JUG_SIZE, (554, 248), jug_front())
cutout("smoothi_blender_cover_shalf.png", (190, 60), (564, 371), lid())
cutout("water_image_for_mi9lk.png", (140, 150), (545, 226), faded(0.5, liquid(476)))
cutout("smoothi_blender_drink1.png", JUG_SIZE, JUG_AT, smoothie())
for frame in range(3):
    cutout(f"smoothy_run{frame + 1}.png", JUG_SIZE, JUG_AT, swirl(frame / 3))
for frame, surface in enumerate((-8, 12, 28, 42), 1):
    cutout(f"smoothi_anim{frame}.png", JUG_SIZE, JUG_AT, draining(surface))
for frame, share in enumerate((0.2, 0.35, 0.55, 0.8, 1, 1, 1), 1):
    centred(f"milk_anim{frame}.png", (150, 270), milk_stream(share, max(0, frame - 5)))

# The last frames of the two pourings stay on show, so they are clear.
centred("smoothi_anim5.png", JUG_SIZE)
centred("PHASE_3_water_flow_6.png", (150, 270))
# Never shown: its box is the switch's target.
centred("smoothy_Icon-57.png", (96, 96), fill(circle(0, 0, 46), RED))
