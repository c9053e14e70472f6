"""Cups, medals, the ballot box and party trimmings. Registers nothing."""

import random

from assetkit.draw import *

from assets.common.widgets import PAW, paw_print

PARTY = (PINK, GOLD, MINT, SKY, LILAC, CORAL)
SHINY_GOLD = "#ffcd3c"


def trophy():
    """About 190 × 200, standing on (0, 0)."""
    bowl = "M-62-190H62C64-128 42-98 13-90V-66Q16-52 36-46H-36Q-16-52-13-66V-90C-42-98-64-128-62-190Z"
    return join(mirrored(tube("M58-172C108-182 102-116 40-112", SHINY_GOLD, 11)),
                solid(bowl, SHINY_GOLD, paw_print(0, -143, 26, WHITE, opacity=0.9)),
                solid(rect(-70, -200, 140, 16, 8), YELLOW, edge=outline_of(SHINY_GOLD), shine=0),
                solid(polygon([(-46, -48), (46, -48), (56, 0), (-56, 0)], 8), PURPLE,
                      flat(heart(0, -24, 13), YELLOW, line=2)),
                sparkle(48, -166, 15))


def voting_slip(colour=PINK):
    """56 × 66, centred."""
    return flat(rect(-28, -33, 56, 66, 6), WHITE, fill(heart(0, -5, 18), colour), edge="#a99bc4")


def ballot_box():
    """About 170 × 190 with the slip that is going in, standing on (0, 0)."""
    badge = [flat(circle(0, -54, 36), WHITE, line=0), paw_print(0, -54, 24, TEAL)]
    return join(solid(rect(-74, -116, 148, 116, 12), "#55d0b6", badge),
                solid(polygon([(-68, -142), (68, -142), (86, -116), (86, -102), (-86, -102), (-86, -116)], 7), MINT,
                      stroke("M-86-116H86", TEAL, 3), edge=outline_of("#55d0b6"), shine=0, shade=0.5),
                fill(rect(-42, -134, 84, 10, 5), "#246b5f"),
                clipped(rect(-60, -220, 120, 94), at(2, -154, voting_slip(), rotate=9)))


def medal(place, metal, ribbon):
    """A rosette, about 116 × 136, with its disc centred on (0, 0)."""
    tail = polygon([(4, 20), (32, 12), (50, 66), (33, 60), (22, 76)], 2)
    frill = [circle(*polar(0, 0, 44, turn), 11) for turn in range(0, 360, 24)]
    return join(mirrored(flat(tail, darker(ribbon, 0.08))),
                solid([circle(0, 0, 46), *frill], ribbon, line=3, shine=0, shade=0.5),
                solid(circle(0, 0, 40), metal, stroke(circle(0, 0, 33), WHITE, 2, 0.55), line=3.5),
                lettering(0, 20, str(place), 56, WHITE, outline_of(metal), 8))


def balloon(x, y, colour, tied_at):
    string = f"M{x} {y + 44}Q{x + 8} {(y + tied_at[1]) / 2 + 20} {tied_at[0]} {tied_at[1]}"
    return join(stroke(string, WHITE, 2.5),
                at(x, y, flat("M0 38L7 50H-7Z", colour, line=2),
                   solid("M0-42C46-42 44 20 0 42C-44 20-46-42 0-42Z", colour, line=2.5, edge=darker(colour, 0.2))))


def balloons(x, y, colours=(PINK, YELLOW, MINT), height=190):
    """Three, tied at (x, y)."""
    return [balloon(x + dx, y - height + dy, colour, (x, y))
            for (dx, dy), colour in zip(((-38, 8), (38, 16), (0, -42)), colours)]


def confetti(count, left, top, right, bottom, seed, opacity=1):
    chance = random.Random(seed)
    shapes = [rect(-7, -3.5, 14, 7, 2), circle(0, 0, 4.5), star(0, 0, 9, rounding=1), heart(0, 0, 7)]
    return faded(opacity, [at(chance.uniform(left, right), chance.uniform(top, bottom),
                              fill(shapes[i % 4], PARTY[i % 6]), rotate=chance.uniform(-50, 50))
                           for i in range(count)])


def paw_stamp(colour, face, paw):
    """A round stamp of radius 40."""
    return solid(circle(0, 0, 38), face, at(0, 0, fill(PAW, paw), scale=1.15), edge=colour, shade=0.6)
