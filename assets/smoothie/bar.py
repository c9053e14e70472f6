"""A swim-up bar: the terrace and the pool behind it, the fruit rack, and the counter. Drawn in place on the canvas."""

from assetkit.draw import *
from assets.common import scenery

FENCE_FOOT, DECK_TOP = 228, 262
POOL = "M-60 800V470Q-60 392 120 384Q540 366 930 384Q1090 392 1090 470V800Z"
POOL_AT, POOL_STRETCH = (489, 160), 1.1
BAMBOO, THATCH = "#efc77e", "#f2cd72"
RACK_AT, RACK_SIZE = (81, 537), (320, 700)
# Each board of the rack, and how far to the right its basket reaches.
BOARDS = ((204, 142), (310, 166), (424, 134))
COUNTER_BACK, COUNTER_FRONT = 552, 676


def terrace():
    """The sky is left clear, for the clouds to drift behind."""
    joints = [f"M{512 + x * 80} {DECK_TOP}L{512 + x * 104} 420" for x in range(-7, 8)]
    joints += [f"M0 {y}H1024" for y in (284, 312, 346)]
    return [scenery.hills(FENCE_FOOT), fill(rect(0, FENCE_FOOT - 4, 1024, 50), "#b9eda0"),
            scenery.fence(-10, 1040, FENCE_FOOT, 58), scenery.palm(660, 254, 0.66, flip=True),
            scenery.palm(990, 256, 0.74, flip=True), scenery.bush(470, 256, 0.62), scenery.bush(572, 258, 0.5, YELLOW),
            fill(rect(0, DECK_TOP, 1024, 768 - DECK_TOP), "#ffe8c2"), stroke(joints, "#eab97a", 2, 0.5),
            stroke(f"M0 {DECK_TOP}H1024", "#e6c79e", 4), stroke(POOL, "#e6c79e", 36), stroke(POOL, PAPER, 31),
            stroke(POOL, "#e6c79e", 31, dash="2 54", cap="butt"), fill(POOL, "#8fd6f2")]


def pool_water():
    waves = [f"M{x} {y}q12-8 24 0t24 0t24 0" for x, y in ((236, 432), (372, 418), (300, 468), (410, 500), (226, 520),
                                                          (626, 440), (660, 516), (820, 452), (940, 500))]
    water = clipped(POOL, fill(rect(-60, 360, 1150, 440), linear("#8fe3f7", "#5cc8f0", "#3db7ec")),
                    at(0, 4, stroke(POOL, "#5bbbe8", 26)), stroke(waves, WHITE, 4, 0.55))
    x, _ = POOL_AT
    return at(x, 0, at(-x, 0, water), scale=(1 / POOL_STRETCH, 1))


def umbrella():
    canopy = "M-96-22Q-76-82 0-86Q76-82 96-22Q77-10 58-20Q39-6 20-18Q0-4-20-18Q-39-6-58-20Q-77-10-96-22Z"
    gores = mirrored(fill("M0-86Q44-70 58-20V0H20V-18Q16-62 0-86Z", PAPER))
    return [ground_shadow(0, 104, 40), tube("M0-90V98", PAPER, 5, line=2, edge="#cdbfca"),
            flat("M-20 104Q0 84 20 104Z", SILVER, line=2),
            solid(canopy, ROSE, gores, line=2.5, edge=darker(ROSE, 0.2), shade=0.6, shine=0),
            flat(circle(0, -90, 5), YELLOW, line=2)]


def deck_chair():
    """Seen from the side, facing left."""
    cloth = "M22-44L48-40Q36 8 4 18L-44 14L-40 4Q8 10 22-44Z"
    bands = stroke("M35-42Q22 14-42 9", WHITE, 6)
    return [ground_shadow(0, 38, 52, 7), tube("M-38 8L34 36M40-42L14 12L-30 36M30-10L44 36", "#e8bb86", 5, line=2),
            flat(cloth, LILAC, bands, line=2.5, edge=darker(LILAC, 0.22)),
            at(30, -34, flat(rect(-14, -7, 28, 14, 7), YELLOW, line=2), rotate=12)]


def cane(x, top, bottom, width=18):
    knots = stroke([f"M{x - width / 2} {y}h{width}" for y in range(top + 24 + x * 7 % 30, bottom, 62)], WOOD, 3)
    return solid(rect(x - width / 2, top, width, bottom - top, 6), BAMBOO, knots, line=2.5, edge=darker(WOOD), shine=0)


def roof():
    def layer(top, bottom, right, colour):
        fringe = [(x, bottom - 13 * (i % 2)) for i, x in enumerate(range(right, -40, -13))]
        straws = stroke([f"M{x} {top + 12}l{x / 26:.0f} 20" for x in range(4, right - 30, 22)], darker(colour), 2)
        return flat(polygon([(-30, top), (right - 34, top), *fringe], 3), colour, straws, line=2.5)
    return [layer(48, 104, 230, darker(THATCH, 0.06)), layer(14, 68, 202, THATCH), layer(-10, 30, 176, THATCH)]


def signboard():
    shake = [tube("M4-14L9-34L19-37", TEAL, 3.5, line=1.5),
             flat([circle(-8, -17, 9), circle(7, -17, 9)], WHITE, line=1.2, edge=PINK),
             solid(polygon([(-18, -16), (18, -16), (13, 30), (-13, 30)], 4), ROSE, line=2.5),
             fill(heart(0, 6, 7), WHITE)]
    return at(66, 494, flat(circle(0, 0, 45), PAPER, line=5, edge=MINT), at(0, 3, shake, scale=0.95))


def rack():
    slats = stroke([f"M{x} 80V570" for x in range(14, 200, 26)], "#eed6ae", 2)
    boards = [[fill(rect(-10, y + 12, 212, 9), SHADOW, 0.08), solid(rect(-10, y, 224, 13, 5), WOOD, line=2.5, shine=0),
               flat(rect(4, y - 30, right - 8, 26, 10), darker(WOOD, 0.1), line=2)] for y, right in BOARDS]
    stand = solid("M134 384H190Q186 396 168 398V416L180 424H144L156 416V398Q138 396 134 384Z", AQUA, line=2.5, shine=0)
    return [flat(rect(-10, 80, 212, 490), "#fdebcb", slats, line=2), cane(204, 80, 570), boards, stand, signboard(),
            roof()]


def basket_fronts():
    weave = tiled(20, 12, fill([rect(1, 1, 12, 4.5, 2), rect(11, 7, 12, 4.5, 2), rect(-9, 7, 12, 4.5, 2)], SAND))
    for y, right in BOARDS:
        wall = polygon([(0, y - 14), (right, y - 14), (right - 7, y + 1), (7, y + 1)], 4)
        yield [flat(wall, WOOD, fill(wall, weave), line=2.5), tube(f"M1 {y - 14}H{right - 1}", SAND, 4, 2, BROWN)]


def counter():
    """On stilts over the water, but walled where the customers stand."""
    depth = COUNTER_FRONT - COUNTER_BACK
    planks = stroke([f"M0 {COUNTER_BACK + depth * share:.0f}H1024" for share in (0.2, 0.44, 0.7)], "#e9bf8a", 2)
    grain = stroke([f"M{x} {y}q20-3 44 0" for x, y in scenery.scattered(14, 0, 562, 980, 668, seed=3)], "#efcb9c", 2)
    stilts = [[stroke(ellipse(x, 752, 26, 7), WHITE, 3, 0.7), cane(x, 690, 754, 22)] for x in (56, 300)]
    wall = [cane(x, 690, 780, 24) for x in range(540, 1040, 24)]
    garland = [scenery.flower(x, 690 + 3 * (i % 2), 12, scenery.PARTY_COLOURS[i % 6], WHITE)
               for i, x in enumerate(range(24, 1024, 54))]
    return [fill(rect(0, 700, 1024, 20), SHADOW, 0.14), stilts, wall,
            flat(rect(-10, COUNTER_BACK, 1044, depth), "#fbdfb4", planks, grain, edge="#c9935a"),
            flat(rect(-10, COUNTER_FRONT, 1044, 28), WOOD, stroke(f"M0 {COUNTER_FRONT + 5}H1024", SAND, 3, 0.7)),
            garland, [coaster(x) for x in (168, 270, 370)]]


def coaster(x):
    return flat(ellipse(x, 644, 46, 11), PAPER, line=2, edge="#e0b988")


picture("smoothi_backgrounds_ipad.png", CANVAS, terrace())
cutout("smoothi_swimming_pool_water_ani2.png", (980, 480), POOL_AT, pool_water())
centred("smoothie_umbrellas1.png", (200, 230), umbrella())
centred("smoothi_chairs1.png", (116, 100), deck_chair())
cutout("Smoothy_Fruit_baull.png", RACK_SIZE, RACK_AT, rack())
cutout("smoothi_shalf.png", RACK_SIZE, RACK_AT, basket_fronts())
picture("SmoothyBG_Cover.png", CANVAS, counter())
