"""Bags. Each hangs from a paw at (0, 0), and is about 140 wide and 180 long. Registers nothing."""

from assetkit.draw import *

from assets.cast.swimwear import bow, flower

from .tailoring import anchor, leaf, pip, scallop_shell, smiley


def _handle(colour, half=36, reach=90):
    return tube(f"M{-half} {reach}C{-half}-22 {half}-22 {half} {reach}", colour, 7, line=2.5, shine=False)


def _beads(colour):
    return join(flat(circle(side * x, y, 6), colour, line=2)
                for x, y in ((35, 88), (34, 76), (33, 64), (31, 52), (28, 40), (24, 29), (19, 18), (11, 9), (0, 5))
                for side in (-1, 1))


def straw_basket():
    straw = "#f3cb7c"
    weave = stroke([f"M-70 {y}H70" for y in range(98, 170, 15)], darker(straw, 0.18), 5, dash="10 12")
    return join(_handle(BROWN), solid(capsule(26, 84, 34, 58, 17), AQUA, stroke("M10 62L56 76", WHITE, 6), line=3),
                solid(polygon([(-66, 82), (66, 82), (50, 172), (-50, 172)], 16), straw, weave, shine=0),
                flat(rect(-70, 74, 140, 18, 9), darker(straw, 0.08)), at(-28, 120, leaf(38), rotate=105),
                flower(-28, 118, 23, PINK))


def heart_purse():
    quilting = stroke([f"M{x} 60l{lean} 130" for x in range(-180, 181, 30) for lean in (-130, 130)], ROSE, 2)
    return join(_beads(GOLD), solid(heart(0, 116, 66), PINK, quilting), bow(0, 98, 27, WHITE))


def melon_slice():
    pips = [at(*polar(0, 88, r, turn), pip(), rotate=turn - 90)
            for r, turn in ((38, 25), (40, 68), (40, 112), (38, 155), (18, 55), (18, 125))]
    return join(_handle(GREEN), solid("M-74 84H74C74 192-74 192-74 84Z", GREEN, fill(ellipse(0, 84, 63, 69), "#eaffd9"),
                                      fill(ellipse(0, 84, 56, 62), "#ff5f6d"), pips, shine=0),
                flat(rect(-12, 76, 24, 14, 5), GOLD, line=2.4))


def shell_clutch():
    return join(_beads(WHITE), at(0, 122, scallop_shell(LILAC), scale=2), solid(circle(0, 150, 11), WHITE, line=2.4))


def fish_bag():
    scales = stroke([f"M{x} {y}q12 10 0 20" for x, y in ((-4, 92), (-4, 112), (-4, 132), (14, 102), (14, 122))],
                    WHITE, 3)
    return join(_handle(WATER, 30), solid("M36 122L78 88Q66 122 78 156Z", YELLOW, line=3.5, shine=0),
                flat("M-20 156Q-4 184 16 176L14 150Z", YELLOW),
                solid(ellipse(-12, 122, 60, 44), ORANGE, scales), flat(circle(-42, 112, 11), WHITE, line=2),
                fill(circle(-44, 112, 5.5), INK), stroke("M-62 134Q-52 142-42 134", INK, 2.8))


def sailor_tote():
    navy = "#3d63c9"
    stripes = stroke([f"M-70 {y}H70" for y in range(84, 180, 26)], navy, 13)
    return join(_handle(SAND), solid(rect(-58, 72, 116, 104, 12), WHITE, stripes, edge=outline_of(navy), shine=0),
                flat(circle(0, 126, 29), RED, at(0, 124, anchor(WHITE), scale=0.75)),
                mirrored(flat(circle(35, 84, 6), GOLD, line=2)))


def ladybird():
    dots = mirrored(fill([circle(22, 128, 9), circle(44, 116, 7), circle(20, 156, 7), circle(44, 144, 7)], INK))
    face = join(fill(ellipse(0, 76, 50, 32), SLATE),
                mirrored(fill(circle(15, 88, 8), WHITE), fill(circle(14, 89, 4), INK)),
                stroke("M-6 99Q0 104 6 99", WHITE, 2.4))
    return join(_handle(SLATE, 40, 96), solid(ellipse(0, 122, 60, 54), RED, dots, stroke("M0 100V180", INK, 3.5), face))


def pineapple():
    lattice = stroke([f"M{x} 70l{lean} 120" for x in range(-168, 169, 28) for lean in (-120, 120)], GOLD, 3)
    crown = [at(0, 90, leaf(length), rotate=turn)
             for turn, length in ((-52, 44), (52, 44), (-24, 52), (24, 52), (0, 56))]
    return join(_handle(TEAL, 42, 110), crown, solid(rect(-50, 80, 100, 100, 42), YELLOW, lattice, edge="#c9821e"),
                at(0, 132, smiley(), scale=1.2))


BAGS = (straw_basket, heart_purse, melon_slice, shell_clutch, fish_bag, sailor_tote, ladybird, pineapple)
