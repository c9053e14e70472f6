"""The bedroom. Every shelf, seat and hook is drawn under the place where the game puts a thing."""

from assetkit.draw import *
from assets.common.furniture import PINE, drawer, foot, framed, panelling, plain, plank_floor, round_rug, shelving
from assets.common.scenery import bunting, palm, sun, window
from assets.common.widgets import paw_print

FLOOR = 506


def wall():
    paper = tiled(72, 72, fill(rect(0, 0, 36, 72), WHITE, 0.28), fill([star(18, 18, 6), star(54, 54, 6)], WHITE, 0.75))
    return [fill(rect(0, 0, 1024, FLOOR), linear("#bfe9f7", "#dcf5f7")), fill(rect(0, 0, 1024, FLOOR), paper),
            panelling(398, FLOOR, "#b5e4da")]


def holiday_poster():
    return framed(82, 218, 112, 132, fill(rect(-60, 14, 120, 24), "#8fd8f5"), fill(ellipse(-10, 62, 80, 34), SAND),
                  sun(28, -34, 11, face=False), palm(-22, 46, 0.24), colour="#ffc9d4")


def background():
    return [wall(), plank_floor(FLOOR), window(620, 205, 220, 200, curtains="#ffc9d4"), holiday_poster(),
            bunting(-10, 40, 170, -6, sag=34, size=24), bunting(370, 16, 760, 8, sag=26, size=24),
            round_rug(190, 672, 260, 92, "#e3d6fa")]


def front_closet():
    """A dresser: four narrow shelves on two wide ones."""
    return [ground_shadow(286, 556, 128, 10), foot(186, 544), foot(386, 544),
            shelving(160, 378, 100, [167, 245, 322, 398]), shelving(166, 408, 398, [464, 537], side=8, board=7),
            plain(rect(154, 95, 230, 11, 5), lighter(PINE, 0.2))]


def side_closet():
    return [ground_shadow(912, 556, 108, 10), foot(820, 544), foot(994, 544),
            shelving(796, 1020, 166, [222, 279, 339, 402, 452], side=8, board=6),
            plain(rect(796, 458, 224, 88, 5), PINE),
            [drawer(x, y, 102, 34, "#ffd9c2") for x in (803, 911) for y in (465, 504)],
            plain(rect(792, 164, 232, 9, 4), lighter(PINE, 0.2))]


def sofa():
    cloth = "#ffb9b0"
    buttons = fill([circle(x, 446, 3) for x in (28, 82, 136)], darker(cloth, 0.14))
    return [ground_shadow(84, 558, 112, 10), foot(8, 544), foot(160, 544),
            plain(rect(-10, 418, 186, 100, 24), cloth, buttons),
            plain(rect(-16, 504, 196, 42, 10), darker(cloth, 0.05)),
            [plain(rect(x, 482, 78, 30, 11), lighter(cloth, 0.3)) for x in (4, 82)],
            [plain(rect(x, 462, 28, 80, 14), cloth) for x in (-20, 156)]]


def coat_stand():
    """Its long arm ends in the hook that the raincoat hangs from."""
    def wood(path, width):
        return tube(path, PINE, width, line=2.2, edge=darker(PINE, 0.24))
    return [ground_shadow(440, 552, 38), wood("M440 516Q436 540 418 548M440 516Q444 540 464 548", 7),
            wood("M440 340Q452 314 474 320Q496 328 502 314", 5), wood("M440 318Q416 316 410 292", 5),
            wood("M440 400Q418 398 414 380", 5), wood("M440 276V530", 9),
            [plain(circle(x, y, r), "#ffc9d4") for x, y, r in [(440, 270, 11), (409, 288, 6), (413, 377, 6)]]]


def desk():
    """The packing table, between the child and the cat."""
    cloth = "#fff3c9"
    checks = tiled(44, 26, fill([rect(0, 0, 22, 26), rect(0, 0, 44, 13)], "#ffd98a", 0.35), transform="skewX(-12)")
    hem = "M440 628H1040V668" + "q-20 22-40 0" * 15 + "Z"
    return [plain(rect(462, 640, 580, 140), PINE),
            [drawer(x, 694, 168, 58, lighter(PINE, 0.3)) for x in (480, 662, 844)],
            plain(hem, "#ffe08f", [paw_print(x, 652, 10, WHITE) for x in range(500, 1024, 80)]),
            plain(polygon([(478, 548), (1040, 548), (1040, 632), (438, 632)], 8), cloth,
                  fill(rect(430, 540, 620, 100), checks))]


picture("trip_backgrounds_ipad.png", CANVAS, background())
cutout("trip_closet_front.png", (300, 600), (272, 499), front_closet())
cutout("trip_closet_site.png", (240, 520), (909, 460), side_closet())
cutout("trip_sofa.png", (216, 190), (108, 292), sofa())
cutout("trip_stick.png", (230, 464), (430, 437), coat_stand())
cutout("trip_desk.png", (800, 276), (833, 138), desk())
