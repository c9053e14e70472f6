"""The sun terrace: a flowering hedge, a snack hut, the loungers and parasols, and the near end of the pool."""

from assetkit.draw import *
from assets.common import scenery, toys
from assets.lunch import furniture

HEDGE_FOOT = 306
COPING_TOP, WALL_TOP = 522, 552
WATER_SIZE = (1070, 200)


def garden():
    blossoms = [ROSE, WHITE, YELLOW, LILAC]
    hedge = [scenery.bush(x, HEDGE_FOOT + 2, 0.92 + 0.1 * (i % 2), blossoms[i % 4], "#86db8a")
             for i, x in enumerate(range(10, 1100, 122))]
    return [scenery.sky(260), scenery.sun(640, 56, 30), scenery.cloud(622, 126, 0.42, flip=True),
            scenery.cloud(884, 22, 0.4), scenery.cloud(60, 30, 0.6),
            at(0, 262, scenery.hills(0), scale=(1, 0.9)), fill(rect(0, 260, 1024, 50), "#a4e5a2"),
            scenery.fence(-10, 1040, 290, 96), scenery.bunting(60, 128, 500, 186, 22, 19),
            scenery.bunting(600, 186, 990, 140, 22, 19), hedge]


def deck():
    """Pale boards that widen towards the pool."""
    depth = COPING_TOP - HEDGE_FOOT
    seams = [round(HEDGE_FOOT + depth * (row / 8) ** 1.25) for row in range(9)]
    rows = list(enumerate(zip(seams, seams[1:])))
    boards = [fill(rect(0, top, 1024, bottom - top), "#ffe9c6" if row % 2 else "#fde0b4")
              for row, (top, bottom) in rows]
    joints = [f"M{x} {top}L{x + (x - 512) * 0.025:g} {bottom}" for row, (top, bottom) in rows
              for x in range(row * 97 % 260, 1024, 260)]
    return [boards, stroke([f"M0 {y}H1024" for y in seams] + joints, "#eab97a", 2, 0.6),
            fill(rect(0, HEDGE_FOOT, 1024, 8), SHADOW, 0.07)]


def snack_hut():
    """Far off and pale, so that nobody tries to take its fruit."""
    def quiet(outline, colour, *inside):
        return solid(outline, colour, *inside, line=2, edge=darker(colour, 0.2), shade=0.5, shine=0)
    eaves = [(84 - i * 10.5, -112 + (7 if i % 2 else 0)) for i in range(17)]
    straws = stroke([f"M{x * 0.55:g}-142L{x * 0.9:g}-116" for x, _ in eaves[1::2]], "#e3bb6b", 1.6)
    canes = stroke([f"M{x}-50V0" for x in range(-50, 60, 14)], "#dcb27a", 1.8)
    jars = [quiet(rect(x, -98, 11, 15, 3), colour)
            for x, colour in ((-34, ROSE), (-16, MINT), (4, YELLOW), (23, LILAC))]
    fruit = [quiet(circle(x, y, 6.5), colour) for x, y, colour in ((-38, -66, "#ffbd70"), (-25, -66, "#b9e986"),
                                                                  (-31, -74, "#ff9a92"))]
    melon = quiet("M14-70A16 15 0 0 0 46-70Z", "#ff9aa6", stroke("M14-70A16 15 0 0 0 46-70", "#86db8a", 7))
    return [ground_shadow(2, 0, 82, 9), quiet(rect(-54, -120, 108, 80), "#f6dfc0"), jars,
            stroke("M-52-82H52", "#dcb27a", 3), [quiet(rect(x, -120, 9, 80), "#edc48e") for x in (-62, 53)],
            quiet(rect(-64, -50, 128, 50, 4), "#f3d19e", canes), fruit, quiet("M-47-64H-16Q-18-54-31-54T-47-64Z", AQUA),
            melon, quiet(rect(-72, -56, 144, 10, 5), PAPER), at(0, -24, faded(0.8, toys.fish(SKY)), scale=0.5),
            quiet(polygon([(-34, -152), (34, -152), *eaves], 3), "#f8dc92", straws)]


def flip_flop(x, y, turn):
    sandal = at(0, 0, flat("M0-26C15-26 14-6 10 6C12 28-12 28-10 6C-14-6-15-26 0-26Z", LILAC, line=2),
                stroke("M-10 2L0-16L10 2", WHITE, 3.5), rotate=turn)
    return at(x, y, sandal, scale=(1, 0.62))


def left_lying_about():
    return faded(0.9, ground_shadow(556, 470, 26), at(552, 446, toys.beach_ball(), scale=0.56),
                 flip_flop(212, 494, 20), flip_flop(244, 498, 38), ground_shadow(972, 502, 24),
                 at(970, 483, toys.rubber_duck(), scale=0.48, flip=True))


def pool():
    """The coping, the far wall, and the floor that the water in front is laid over."""
    stones = [flat(rect(x, COPING_TOP, 86, WALL_TOP - COPING_TOP, 8), PAPER, line=2, edge="#e6c79e")
              for x in range(-20, 1024, 86)]
    grid = [f"M{x} {WALL_TOP}V640L{512 + (x - 512) * 1.3:g} 768" for x in range(-4, 1060, 43)]
    grid += [f"M0 {y}H1024" for y in (580, 610, 640, 676, 718)]
    return [fill(rect(0, COPING_TOP, 1024, 40), "#e6c79e"), fill(rect(0, WALL_TOP, 1024, 90), "#a9dff2"),
            fill(rect(0, 640, 1024, 128), "#d9f4fb"), stroke(grid, "#7cc3e0", 2),
            fill(rect(0, WALL_TOP, 1024, 7), SHADOW, 0.12), stones]


def water():
    """Four of these lie on each other, three of them over a cat's legs, so each is mostly clear."""
    surface = "M-540-92" + "q27-9 54 0t54 0" * 10
    return [fill(surface + "V100H-540Z", linear(("#35c3f0", 0.24), ("#129fe6", 0.34))), stroke(surface, WHITE, 4, 0.5)]


picture("main_screen_backgrounds_ipad.png", CANVAS, fill(rect(0, 0, *CANVAS), SAND), garden(), deck(),
        at(550, 330, snack_hut()), scenery.palm(8, 340, 0.86), scenery.palm(1010, 344, 0.78, flip=True),
        scenery.potted_plant(985, 420, 0.6, LILAC), pool(), left_lying_about())
centred("main_screen_waterFront.png", WATER_SIZE, water())
centred("main_screen_chair.png", (280, 304), furniture.lounger())
for number, openness in enumerate((0, 0.5, 1), 1):
    picture(f"lunchback_umbrela{number}.png", (400, 350), furniture.parasol(openness), origin=(200, 350))
