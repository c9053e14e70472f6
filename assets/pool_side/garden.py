"""The pool side that the repair, the cleaning and the decoration share: sky, lawn, deck and the empty pool."""

from assetkit.draw import *
from assets.common import scenery
from assets.pool_side.basin import basin

FENCE_FOOT = 168
DECK_TOP = 232


def lawn():
    """Kept pale and open, so that the weeds of the cleaning stand out against it."""
    mown = [polygon([(x, FENCE_FOOT - 6), (x + 56, FENCE_FOOT - 6), (x + 62 + (x - 512) * 0.12, DECK_TOP),
                     (x + (x - 512) * 0.12, DECK_TOP)]) for x in range(-40, 1100, 116)]
    return [fill(rect(0, FENCE_FOOT - 6, 1024, 80), "#b9eda0"), fill(mown, "#c7f3ae")]


def deck():
    height = 768 - DECK_TOP
    rows = [f"M0 {DECK_TOP + height * (row / 10) ** 1.3:.0f}H1024" for row in range(1, 10)]
    columns = [f"M{512 + x * 74} {DECK_TOP}L{512 + x * 128} 768" for x in range(-7, 8)]
    kerb = [rect(x, DECK_TOP - 7, 62, 13, 5) for x in range(-20, 1024, 62)]
    return [fill(rect(0, DECK_TOP, 1024, height), linear("#ffeccb", SAND)), stroke(rows + columns, "#eab97a", 2, 0.55),
            [flat(stone, "#fff6e6", line=2, edge="#e6c79e") for stone in kerb]]


def garden():
    return [scenery.sky(240), scenery.sun(244, 48, 28), scenery.cloud(420, 42, 0.62),
            scenery.cloud(640, 30, 0.42, flip=True), scenery.cloud(800, 52, 0.5),
            at(0, FENCE_FOOT, scenery.hills(0), scale=(1, 0.85)), lawn(),
            scenery.fence(-10, 1040, FENCE_FOOT, 62), scenery.bunting(92, 66, 520, 98, 20, 17),
            scenery.bunting(520, 98, 950, 70, 20, 17), tube(f"M520 96V{FENCE_FOOT}", PAPER, 4, 1.5, "#d5c9d0"),
            scenery.bush(158, 196, 0.62), scenery.bush(990, 196, 0.66, YELLOW), deck(),
            scenery.palm(56, 220, 0.7), scenery.palm(978, 218, 0.66, flip=True)]


def flower_bed():
    """A border of flowers along the kerb, for the butterflies."""
    blossoms = [PINK, WHITE, LILAC, ORANGE, ROSE]
    for index, x in enumerate(range(-400, 420, 37)):
        top = -10 - index * 7 % 13
        yield [stroke(f"M{x} 6V{top}", scenery.LEAF_EDGE, 2), scenery.grass_tuft(x, 8, 0.9),
               scenery.flower(x, top, 8, blossoms[index % len(blossoms)])]


picture("poolDesign_backgrounds_ipad1.png", CANVAS, garden(), basin())
picture("poolDesign_sky_ipad.png", CANVAS, fill(rect(0, 0, *CANVAS), "#dcf6ff"), scenery.sky(380))
centred("poolDesign_cloud1.png", (240, 110), scenery.cloud(0, 0, 1.15))
centred("poolDesign_cloud2.png", (190, 90), scenery.cloud(0, 0, 0.9, flip=True))
centred("poolDesign_flowers_ipad.png", (860, 70), flower_bed())
