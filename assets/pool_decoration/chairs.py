"""Eight chairs, turned a little to the left. The seat is at y = 30, and the feet stand at y = 74."""

from assetkit.draw import *

from assets.pool_decoration.parts import blossom, body, detail, dots, leaf, starfish, stripes

SIZE = (156, 196)


def seated(chair):
    """The chair shifted from its sprite's middle to lie under the cat that the scene puts on it."""
    return at(-6, 9, chair())


def legs(colour, width=7):
    return [ground_shadow(0, 72, 56), tube(["M-22 36L-25 64", "M40 34L45 66"], darker(colour), width, line=2.5),
            tube(["M-40 38L-45 72", "M22 40L25 76"], colour, width, line=2.5)]


def cushion(colour, *inside):
    return body("M-50 30Q-48 18-20 17H30Q48 18 46 32Q44 47 20 48H-30Q-52 46-50 30Z", colour, inside)


def deck_chair():
    sling = "M-12-60H52Q46 10 22 40H-48Q-16 14-12-60Z"
    bands = [f"M{x}-62Q{x - 5} 12 {x - 33} 42" for x in (2, 21, 40)]
    return [ground_shadow(0, 72, 56), tube(["M-14-62L-22 20L-52 68", "M-46 38L4 66", "M44-10L58 66"], darker(WOOD), 6,
                                           2.5),
            body(sling, WHITE, stroke(bands, BLUE, 10), edge=NAVY),
            tube(["M54-62L40 22L6 76", "M22 42L50 74", "M-16-61H56", "M-50 41H24"], WOOD, 6, 2.5)]


def wicker():
    weave = tiled(10, 10, stroke(["M0 0L10 10", "M10 0L0 10"], WOOD, 1.6))
    fan, base = "M-16 26C-70-40-30-78 12-78S84-36 38 26Z", "M-38 40H36Q22 56 38 70Q0 82-40 70Q-24 56-38 40Z"
    return [ground_shadow(0, 72, 52), body(base, SAND, fill(base, weave), edge=BROWN),
            body(fan, SAND, fill(fan, weave)),
            tube(fan, WOOD, 5, 2), tube(ellipse(12, -26, 20, 26), WOOD, 3, 1.5), blossom(12, -26, 14, CORAL),
            cushion(TEAL, dots(MINT, 3, (-28, 32), (-4, 36), (20, 32)))]


def seashell():
    lobes = [capsule(10, 22, *polar(10, 4, reach, angle), 6, 17) for angle, reach in
             ((205, 40), (335, 40), (232, 54), (308, 54), (257, 62), (283, 62))]
    return [ground_shadow(0, 72, 54), (body(lobe, ROSE if i // 2 % 2 else lighter(ROSE), edge=outline_of(PINK))
                                       for i, lobe in enumerate(lobes)),
            (body(circle(x, y, 9), WHITE) for x, y in ((-30, 66), (26, 68))),
            body("M-54 34Q-46 68-2 68T52 34Z", ROSE,
                 stroke([f"M{x} 40L{x * 0.6:g} 70" for x in (-34, -12, 10, 32)], PINK, 2)),
            cushion(LILAC), starfish(38, 52, 12, GOLD)]


def daisy():
    return [legs(GREEN), tube("M14 24V-10", GREEN, 9), blossom(12, -26, 52, WHITE, YELLOW, petals=9, width=0.22),
            body(circle(12, -26, 21), YELLOW, dots(GOLD, 2, (4, -30), (16, -34), (20, -22), (8, -18))),
            leaf(-26, 22, 34, 222), cushion(LIME), leaf(30, 28, 36, -32)]


def inflatable():
    return [ground_shadow(0, 72, 60),
            body(rect(-28, -56, 84, 96, 34), AQUA, stroke(["M0-50V20", "M28-50V20"], WATER, 2.5), edge=BLUE),
            body(capsule(-46, 18, -22, 6, 14), YELLOW), body(rect(-56, 44, 114, 30, 15), AQUA, edge=BLUE),
            body(rect(-54, 22, 106, 30, 15), lighter(AQUA), edge=BLUE), body(capsule(30, 24, 48, 10, 16), YELLOW),
            detail(circle(40, 60, 4), WHITE, edge=BLUE)]


def throne():
    back = polygon([(-22, 26), (-30, -62), (-8, -46), (13, -74), (34, -46), (56, -62), (46, 26)], 3)
    return [legs(GOLD, 9), body(back, GOLD), body(rect(-13, -38, 52, 62, 18), RED,
                                                  dots(GOLD, 2.2, (2, -18), (24, -18), (13, -2))),
            (body(circle(x, y, 6), gem, line=2) for x, y, gem in ((-30, -63, SKY), (13, -76, PINK), (56, -63, SKY))),
            tube("M-22 2H-42V26", GOLD, 7, 2.5), body(rect(-48, 38, 92, 16, 6), GOLD), cushion(RED),
            tube("M48 4H32V34", GOLD, 7, 2.5), body(circle(31, 4, 7), GOLD, line=2)]


def strawberry():
    seeds = [droplet(x, y, 2.3) for x, y in ((-14, -34), (10, -36), (36, -34), (-2, -16), (24, -16), (46, -14),
                                             (-20, -12), (10, 2), (32, 4))]
    return [legs(PAPER), tube("M13-60Q12-72 20-77", GREEN, 4, 2),
            body("M13-58C-50-78-50 0-6 30H32C76 0 76-78 13-58Z", RED, fill(seeds, YELLOW)),
            (leaf(13, -60, 30, angle) for angle in (185, -5, 140, 40, 90)),
            cushion(WHITE, faded(0.55, stripes(PINK, 8), stroke(["M-60 26H60", "M-60 40H60"], PINK, 7)))]


def bunny():
    def ear(x, tilt):
        return at(x, -32, body(ellipse(0, -22, 13, 27), LILAC, fill(ellipse(0, -20, 6, 18), ROSE)), rotate=tilt)
    return [legs(WOOD, 8), body(circle(56, 38, 11), WHITE), ear(-6, -14), ear(32, 16),
            body(ellipse(13, -8, 44, 38), LILAC, dots(ROSE, 6, (-14, -2), (38, -2))),
            stroke(["M-10-16q6-7 12 0", "M22-16q6-7 12 0", "M4 0q4 5 8-2q4 7 8 2"], INK, 2.2),
            detail("M8-8H16L12-3Z", PINK), cushion(PURPLE, dots(WHITE, 2.5, (-30, 30), (-12, 38), (6, 29), (26, 37)))]


CHAIRS = [deck_chair, wicker, seashell, daisy, inflatable, throne, strawberry, bunny]
