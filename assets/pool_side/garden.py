"""The pool side that the repair, the cleaning and the decoration share: sky, lawn, deck and the empty pool."""

from assetkit.draw import *
from assets.common import scenery
from assets.pool_side.basin import CENTRE, HALF_HEIGHT, HALF_WIDTH, basin, oval

FENCE_FOOT = 168
DECK_TOP = 232
HEDGE = "#86dc8e"


def lawn():
    """Kept pale and open, so that the weeds of the cleaning stand out against it."""
    mown = [polygon([(x, FENCE_FOOT - 6), (x + 56, FENCE_FOOT - 6), (x + 62 + (x - 512) * 0.12, DECK_TOP),
                     (x + (x - 512) * 0.12, DECK_TOP)]) for x in range(-40, 1100, 116)]
    return [fill(rect(0, FENCE_FOOT - 6, 1024, 80), "#b9eda0"), fill(mown, "#c7f3ae")]


def paving_point(column, row):
    down = (row / 10) ** 1.3
    return 512 + column * (74 + 54 * down), DECK_TOP + (768 - DECK_TOP) * down


def paving():
    slabs = {(column, row): polygon([paving_point(column + right, row + down)
                                     for right, down in ((0, 0), (1, 0), (1, 1), (0, 1))])
             for column in range(-7, 7) for row in range(10)}
    return [fill(rect(0, DECK_TOP, 1024, 768 - DECK_TOP), linear("#ffeccb", SAND)),
            fill([slab for place, slab in slabs.items() if sum(place) % 2], WHITE, 0.22),
            stroke(slabs.values(), "#eab97a", 2, 0.45)]


def inlay():
    """A band of mosaic set into the near side of the deck: flat and pale, so that nobody tries to pick it up."""
    def ring(out):
        # Each ring lies lower than the last, so the band narrows into the distance and slips under the coping.
        return oval(HALF_WIDTH + 20 + out * 0.8, HALF_HEIGHT + 14 + out * 0.42, y=out * 0.58)

    tiles = [stroke(ring(64), colour, 80, dash=dash, cap="butt")
             for colour, dash in (("#fff6e6", None), ("#ffd0c4", "88 4"), ("#fff6e6", "46 46"), ("#b4e8ec", "42 50"))]
    return at(*CENTRE, clipped(ring(84), tiles), stroke(ring(84), "#e6c79e", 10), stroke(ring(84), "#fff6e6", 6),
              flat(ring(44), "#ffe6bd", line=10, edge="#e6c79e"), stroke(ring(44), "#fff6e6", 6))


def lawn_corner(blossom):
    """The garden comes round the deck's near left corner."""
    edge = "M-20 640Q60 640 130 680T250 790"
    return [fill(edge + "H-20Z", "#b9eda0"), stroke(edge, "#e6c79e", 19), stroke(edge, "#fff6e6", 15),
            stroke(edge, "#e6c79e", 15, dash="2 44", cap="butt"),
            scenery.bush(18, 752, 0.9, blossom, HEDGE), scenery.bush(112, 796, 0.85, WHITE, lighter(HEDGE, 0.15))]


def deck():
    kerb = [rect(x, DECK_TOP - 7, 62, 13, 5) for x in range(-20, 1024, 62)]
    return [paving(), inlay(), [flat(stone, "#fff6e6", line=2, edge="#e6c79e") for stone in kerb],
            lawn_corner(ROSE), at(1024, 40, lawn_corner(YELLOW), flip=True)]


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
