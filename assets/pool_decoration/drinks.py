"""Eight drinks, each standing at y = 24, and the table that they are served on."""

from functools import partial

from assetkit.draw import *

from assets.pool_decoration.parts import blossom, dots, leaf, stripes

SIZE = (64, 84)
GLASS = lighter(AQUA, 0.7)

vessel = partial(solid, line=2)
garnish = partial(flat, line=1.4)


def straw(x, y, colour, lean=1):
    return tube(f"M{x} {y}l{3 * lean} -20l{8 * lean} -4", colour, 2.6, line=1.2)


def citrus(x, y, colour):
    return [garnish(circle(x, y, 8), colour), fill(circle(x, y, 5.8), lighter(colour, 0.6)),
            stroke([polyline([polar(x, y, 6, a), polar(x, y, -6, a)]) for a in (0, 60, 120)], colour, 1.2)]


def stem():
    return vessel("M-2 10V19L-11 22V24H11V22L2 19V10Z", GLASS, edge=WATER, shade=0, shine=0)


def lemonade():
    ice = [at(x, y, fill(rect(-4, -4, 8, 8, 2), WHITE, 0.8), rotate=turn) for x, y, turn in ((-4, -4, 15), (5, 6, -20))]
    return [straw(3, -12, RED), vessel("M-14-19H14L11 22Q0 26-11 22Z", GLASS, fill(rect(-15, -12, 30, 40), YELLOW), ice,
                                       edge=outline_of(GOLD)), citrus(-14, -19, GOLD)]


def coconut():
    return [vessel("M-18-6C-27 32 27 32 18-6Z", BROWN, stroke(["M-10 8l1 5", "M0 12v5", "M10 7l-1 5"], WOOD, 1.5)),
            garnish(ellipse(0, -6, 18, 6), WHITE, edge=BROWN), fill(ellipse(0, -6, 13, 3.4), SAND),
            straw(4, -6, LIME), at(-5, -6, stroke("M0 0V-18", BROWN, 1.5),
                                   garnish("M-14-15L0-25L14-15Q0-11-14-15Z", PINK, stripes(YELLOW, 4)), rotate=-24)]


def milkshake():
    return [straw(6, -14, SKY), stem(),
            vessel([circle(-8, -16, 7), circle(8, -16, 7), circle(0, -22, 8)], WHITE, line=1.4, edge=PINK),
            vessel("M-15-14H15Q12 14 0 15Q-12 14-15-14Z", ROSE, stroke(["M-5-12L-3 12", "M5-12L3 12"], PINK, 1.4)),
            stroke("M0-33q0-5 4-6", GREEN, 1.5), garnish(circle(0, -31, 4.2), RED)]


def pineapple():
    skin = ellipse(0, 6, 16, 18)
    return [straw(8, -6, PINK), (leaf(-1, -9, 21, angle) for angle in (215, 305, 242, 275)),
            vessel(skin, GOLD, fill(skin, tiled(9, 9, stroke(["M0 0L9 9", "M9 0L0 9"], darker(ORANGE), 1.2))))]


def juice_box():
    return [straw(2, -12, WHITE), vessel("M8-12L16-17V19L8 24Z", darker(LIME), shine=0),
            garnish("M-16-12L-8-17H16L8-12Z", lighter(LIME), edge=outline_of(LIME)),
            vessel(rect(-16, -12, 24, 36, 1), LIME),
            garnish("M-4 2C-16-4-13 18-4 15C5 18 8-4-4 2Z", RED), stroke("M-4 2q0-5 3-6", BROWN, 1.6)]


def milk_bottle():
    paw = [fill(ellipse(0, 11, 4, 3), WHITE), dots(WHITE, 1.6, (-5, 7), (-2, 4.5), (2, 4.5), (5, 7))]
    return [straw(0, -15, RED, -1),
            vessel("M-7-20H7V-13Q14-8 14 0V19Q14 24 9 24H-9Q-14 24-14 19V0Q-14-8-7-13Z", WHITE,
                   fill(rect(-15, 1, 30, 16), BLUE), paw, edge=NAVY), garnish(rect(-9, -23, 18, 5, 2), SKY, edge=NAVY)]


def rainbow_slush():
    layers = [fill(rect(-22, y, 44, 9), colour) for y, colour in ((-12, YELLOW), (-4, GREEN), (4, PURPLE))]
    return [straw(-6, -14, ORANGE, -1), stem(),
            vessel("M-16-12A16 14 0 0 1 16-12Z", SKY, dots(WHITE, 1.4, (-5, -19), (5, -17))),
            vessel("M-21-13H21Q16 4 0 13Q-16 4-21-13Z", GLASS, layers, edge=NAVY),
            garnish(star(17, -20, 8, rounding=1), PINK)]


def berry_jar():
    return [straw(0, -12, YELLOW), tube("M13-3C27-5 27 16 13 15", GLASS, 3, line=1.5, edge=PURPLE),
            vessel(rect(-16, -11, 30, 35, 8), PURPLE, dots(LILAC, 2.6, (-7, 14), (4, 16), (0, 6), (7, 2))),
            garnish(rect(-14, -17, 26, 7, 2), SILVER), blossom(-14, -14, 9, WHITE)]


def table():
    """Its top is level with the foot of a drink that stands 40 units above the table's own position."""
    hem = "".join(f"Q{x - 9.5:g} {22 - (x - 9.5) ** 2 / 380:g} {x - 19} {13 - (x - 19) ** 2 / 380:g}"
                  for x in range(76, -76, -19))
    return [ground_shadow(0, 44, 52), tube(["M0 10V26Q-6 40-30 43", "M0 26Q6 40 30 43", "M0 26V47"], PAPER, 7, 2.5),
            solid(f"M-74-18H74L76-2{hem}Z", CORAL, stripes(WHITE, 19), line=3, shine=0),
            flat(ellipse(0, -18, 74, 17), PAPER, edge=outline_of(CORAL)),
            stroke(ellipse(0, -18, 62, 12), ROSE, 2, dash="1 6")]


DRINKS = [lemonade, coconut, milkshake, pineapple, juice_box, milk_bottle, rainbow_slush, berry_jar]
