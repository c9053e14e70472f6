"""The lost-property office. Every shelf is drawn under the places where the game puts things."""

from assetkit.draw import *
from assets.common.furniture import PINE, drawer, foot, framed, panelling, plain, plank_floor, round_rug, shelving
from assets.common.scenery import bush, cloud, fence, flower, potted_plant
from assets.common.widgets import paw_print, wish_bubble

FLOOR = 586
PAINT = "#9fd8e8"
DOOR_PAINT = "#f58f7c"
DOOR = (898, 429)
DOOR_SIZE = (252, 496)
DOORWAY = f"M790 {FLOOR}V90Q790 20 860 20H1030V{FLOOR}Z"


def wall():
    paper = tiled(80, 80, paw_print(20, 20, 9, WHITE, -20, 0.6), paw_print(60, 60, 9, WHITE, 20, 0.6))
    return [fill(rect(0, 0, 1024, FLOOR), linear("#ffe3bd", "#fff0d2")), fill(rect(0, 0, 1024, FLOOR), paper),
            panelling(450, FLOOR, "#ffd0c0")]


def garden():
    """What the doorway looks out on."""
    return [fill(DOORWAY, linear("#8fd8ff", "#e2f7ff", "#e2f7ff")), cloud(960, 170, 0.5), cloud(820, 250, 0.36),
            fill(ellipse(900, 420, 220, 80), "#b4eab2"), fence(780, 1040, 430, 64), bush(980, 440, 0.7),
            fill(rect(780, 432, 260, 160), SAND), flat(ellipse(930, 500, 120, 38), AQUA, line=7, edge=PAPER)]


def wall_clock():
    hours = fill([circle(*polar(0, 0, 24, a), 2) for a in range(0, 360, 30)], STEEL)
    return at(391, 130, mirrored(plain(polygon([(10, -34), (34, -46), (35, -16)], 4), "#ffb9b0")),
              plain(circle(0, 0, 38), "#ffb9b0"), flat(circle(0, 0, 30), PAPER, hours, line=2),
              stroke("M0-18V0L12 7", SLATE, 3))


def magnifier():
    return [tube("M16 16L36 36", BROWN, 8, line=2), flat(circle(0, 0, 24), "#e9f9ff", line=6, edge=GOLD),
            paw_print(0, -1, 14, PINK)]


def background():
    return [wall(), plank_floor(FLOOR), plain(f"M774 {FLOOR}V90Q774 4 860 4H1030V{FLOOR}Z", PAPER),
            clipped(DOORWAY, garden()), stroke(DOORWAY, darker(PAPER, 0.22), 2.5), wall_clock(),
            framed(391, 290, 78, 96, at(-5, -5, magnifier(), scale=0.75)),
            round_rug(370, 706, 290, 50, "#c9ecdc"), potted_plant(391, 620, 0.72, pot="#ffab91")]


def closet(left, right, shelves):
    """Five open shelves on a pair of drawers."""
    half = (right - left) / 2
    return [ground_shadow(left + half, 616, half + 14, 10), foot(left + 24, 602, PAINT), foot(right - 24, 602, PAINT),
            plain(rect(left, 516, 2 * half, 88, 6), PAINT),
            [drawer(x, 534, half - 16, 58, lighter(PAINT, 0.45), GOLD) for x in (left + 11, left + half + 5)],
            shelving(left, right, 14, shelves, PAINT, back="#fffaf0"),
            plain(rect(left - 7, 7, 2 * half + 14, 13, 6), lighter(PAINT, 0.3))]


def closed_door():
    """The first cat's ears show above it. Any lower, and the next arrow would sit on the cat's face."""
    leaf = f"M790 112Q910 92 1030 108V{FLOOR}H790Z"
    boards = stroke([f"M{x} 90V{FLOOR}" for x in range(830, 1024, 40)], darker(DOOR_PAINT, 0.14), 2.5)
    rails = [solid(rect(790, y, 250, 24, 4), lighter(DOOR_PAINT, 0.25), line=2.5, shine=0) for y in (372, 540)]
    knocker = [solid(circle(900, 222, 38), CREAM, line=2.5, shine=0), paw_print(900, 220, 23, PINK),
               tube(circle(900, 278, 20), GOLD, 7, line=2.5), solid(circle(900, 259, 8), YELLOW, line=2.5)]
    return [solid(leaf, DOOR_PAINT, boards, line=3.5, shade=0.5, shine=0), rails,
            tube("M796 112Q910 92 1030 108", PAPER, 12, line=2.5), knocker,
            solid(rect(804, 290, 22, 62, 10), GOLD, line=2.5, shine=0), solid(circle(815, 308, 14), YELLOW, line=3),
            fill(capsule(815, 332, 815, 342, 3, 2), BROWN)]


def open_door():
    """Swung back until little more than its edge shows."""
    return [solid(polygon([(1002, 102), (1030, 110), (1030, 576), (1002, 588)], 3), DOOR_PAINT, line=3, shine=0),
            tube("M1004 102L1030 109", PAPER, 12, line=2.5), solid(ellipse(996, 310, 8, 12), YELLOW, line=2.5)]


def desk():
    boards = stroke([f"M{x} 560V768" for x in range(738, 1024, 36)], darker(PINE, 0.1), 2)
    return [plain(rect(702, 560, 340, 220), PINE, boards, fill(rect(700, 560, 340, 34), SHADOW, 0.1)),
            plain(circle(784, 686, 56), PAPER), at(778, 680, magnifier(), scale=1.1),
            plain(rect(684, 560, 360, 20, 8), darker(PINE, 0.06)),
            plain(polygon([(716, 494), (1044, 494), (1044, 566), (682, 566)], 8), lighter(PINE, 0.4))]


def vase():
    blooms = [(-20, -26, LILAC), (20, -24, ROSE), (0, -40, WHITE)]
    return [ground_shadow(0, 54, 24), [stroke(f"M0 14Q{x * 0.3} -8 {x} {y}", GREEN, 3) for x, y, _ in blooms],
            [flower(x, y, 14, colour) for x, y, colour in blooms],
            plain("M-11 4H11Q8 16 18 30Q24 54 0 54Q-24 54-18 30Q-8 16-11 4Z", PAINT, stroke("M-22 36H22", WHITE, 5))]


def pencil_pot():
    crayons = [at(x, 0, plain("M-3 0V-24L0-32L3-24V0Z", colour), rotate=x * 2)
               for x, colour in [(-7, "#ffb9b0"), (0, PAINT), (7, "#ffe08f")]]
    return [ground_shadow(0, 28, 22), crayons, plain(rect(-16, -6, 32, 34, 6), LILAC), paw_print(0, 11, 8, WHITE)]


def register_book():
    lines = stroke([f"M8 {y}Q20 {y - 4} {32 + y * 0.2} {y}" for y in (-8, -1, 6)], STEEL, 1.6)
    return [plain(polygon([(-40, -12), (40, -12), (48, 20), (-48, 20)], 4), "#ffb9b0"),
            mirrored(plain("M0-14Q18-22 36-16L43 14Q20 9 0 16Z", PAPER), lines)]


def tea_cup():
    return [plain(ellipse(0, 16, 30, 8), PAPER), tube("M16-8Q30-8 26 2Q23 8 13 7", "#c9ecdc", 3, line=2),
            plain("M-20-13H20Q19 16 0 16Q-19 16-20-13Z", "#c9ecdc"), plain(ellipse(0, -13, 20, 5), WOOD)]


picture("hiddenbackgrounds_ipad.png", CANVAS, background())
picture("hidden_closetipad.png", CANVAS, closet(58, 342, [99, 208, 300, 401, 514]),
        closet(440, 742, [95, 197, 303, 401, 514]))
cutout("hidden_door_closed.png", DOOR_SIZE, DOOR, closed_door())
cutout("hidden_door_open.png", DOOR_SIZE, DOOR, open_door())
cutout("hidden_desk.png", (368, 344), (840, 172), desk())
for number, ornament in enumerate([vase, pencil_pot, register_book, tea_cup], 1):
    centred(f"table_obj{number}.png", (104, 124), ornament())

# Never shown: a thing that touches its box has been handed to the cat.
centred("dumy_for_intersect.png", (40, 200), fill(rect(-20, -100, 40, 200), WHITE, 0.5))

# The game mirrors the bubble, and shows the wish 26 above its middle. It is small, to leave the top shelf in view.
centred("hidden_dialogBox.png", (160, 190), at(1, -26, wish_bubble(130, 118)))
