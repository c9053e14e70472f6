"""The level screen's meadow, with the path that links the ten icons, and what stands beside them."""

from assetkit.draw import *

from assets.common.scenery import bush, cloud, flower, grass_tuft, sky, sun
from assets.common.toys import fish, rubber_duck, starfish
from assets.common.widgets import HOME, glyph_button, paw_print, sticker

ICON_PLACES = [on_canvas(x, y) for x, y in ((762, 157), (861, 344), (588, 432), (443, 235), (167, 181), (146, 427),
                                            (258, 604), (463, 607), (685, 676), (891, 588))]
SHORE = "M800 790Q850 700 930 668Q990 640 1040 560V790Z"
STREAM = "M600 560Q560 620 580 680T520 800"


def land():
    far = "M0 120Q120 70 260 104T560 84T820 96T1024 84V300H0Z"
    near = "M0 176Q120 120 300 140T620 104Q760 80 880 130Q960 150 1024 138V768H0Z"
    swells = ["M0 470Q200 400 420 460T1024 420V768H0Z", "M0 660Q260 600 520 670T1024 620V768H0Z"]
    return join(sky(180), sun(168, 46, 26), cloud(290, 36, 0.42), cloud(570, 40, 0.4), cloud(960, 44, 0.55, flip=True),
                fill(far, "#bdeebb"), fill(near, "#b4ea86"),
                fill(swells[0], "#a7e57d"), fill(swells[1], "#99df75"))


def sailing_boat():
    return join(tube("M0 0V-52", BROWN, 3, line=1), flat("M4-50Q28-30 28-6H4Z", WHITE, line=2),
                flat("M-4-42L-24-6H-4Z", YELLOW, line=2),
                solid("M-30 0H32Q26 18 14 18H-14Q-26 18-30 0Z", CORAL, line=2),
                stroke("M-38 19q9-6 19 0t19 0t19 0t19 0", WHITE, 3))


def seaside():
    return join(stroke(SHORE, "#ffe9bd", 70), flat(SHORE, SKY, paint=linear(AQUA, WATER), line=8, edge=WHITE),
                stroke(["M880 750q8-6 16 0t16 0", "M984 664q8-6 16 0t16 0"], WHITE, 3, 0.7),
                at(968, 724, sailing_boat()),
                at(826, 726, starfish(), scale=0.34, rotate=20))


def lily_pad(x, y):
    return at(x, y, flat("M0 0L14-4A15 8 0 1 0 14 4Z", GREEN, line=1.5), flower(-3, -4, 6))


def ponds():
    duck_pond = smooth([(248, 424), (284, 388), (350, 392), (376, 428), (330, 462), (270, 458)])
    spring = smooth([(566, 520), (610, 484), (690, 480), (716, 512), (660, 548), (600, 566)])
    reeds = join(stroke(["M0 0V-26", "M8 2L12-20", "M-7 2L-12-16"], "#3fa85c", 2.5),
                 stroke(["M0-24V-34", "M12-19L14-28"], BROWN, 5))
    banks = [duck_pond, spring]
    return join(stroke(banks, "#84cf6c", 16), stroke(STREAM, "#84cf6c", 46), stroke(banks, "#d9f8ff", 6),
                stroke(STREAM, "#d9f8ff", 36), fill(banks, "#79dbf5"), stroke(STREAM, "#79dbf5", 30),
                stroke(STREAM, WHITE, 2.5, 0.7, dash="14 34"), at(304, 416, rubber_duck(), scale=0.4),
                stroke("M280 433q6-4 12 0t12 0t12 0t12 0", WHITE, 2.5), lily_pad(346, 432), at(254, 410, reeds),
                at(636, 508, fish(ORANGE), scale=0.42, rotate=-20), lily_pad(684, 504), at(712, 500, reeds),
                lily_pad(602, 538))


def footbridge():
    planks = stroke([f"M{x} -22V22" for x in range(-24, 30, 12)], BROWN, 1.5)
    return join(flat("M-36-14Q0-26 36-14V18Q0 6-36 18Z", WOOD, planks, line=2),
                tube(["M-36-14V-26Q0-40 36-26V-14", "M-36 18V6Q0-8 36 6V18"], CREAM, 3, line=1.5, edge=BROWN))


def path():
    trip, hospital, cleaning, repair, lost, spa, smoothie, lunch, puppy, dress_up = ICON_PLACES
    route = smooth([(270, 800), (340, 736), (480, 722), (574, 640), (660, 620), trip, (800, 520), hospital, (760, 396),
                    (680, 400), cleaning, (500, 430), repair, (300, 540), lost, (130, 470), spa, (180, 240), smoothie,
                    (360, 190), lunch, (580, 170), puppy, (780, 170), dress_up], closed=False)
    return join(stroke(route, "#e8c486", 40), stroke(route, "#fff0c8", 34), stroke(route, "#f0c98a", 7, dash="0.1 19"),
                at(574, 640, footbridge(), rotate=-26))


def wild_flowers():
    return join((grass_tuft((i * 379 + 40) % 1024, 190 + i * 131 % 570, 0.7, "#62bd5e") for i in range(60)),
                (flower(i * 263 % 1024, 180 + i * 197 % 580, 6 + i % 2, [WHITE, ROSE, WHITE, LILAC][i % 4])
                 for i in range(70)))


def toadstool(x, y, scale=1):
    spots = fill([circle(-7, -17, 2.5), circle(3, -22, 2.5), circle(9, -15, 2)], WHITE)
    return at(x, y, flat(rect(-5, -13, 10, 13, 4), CREAM, line=1.5),
              flat("M-16-11Q-14-28 0-28Q14-28 16-11Z", CORAL, spots, line=1.5), scale=scale)


def meadow():
    bushes = [(30, 250, 0.5, ROSE), (604, 236, 0.42, WHITE), (230, 752, 0.6, ROSE), (24, 776, 0.7, WHITE),
              (640, 786, 0.45, YELLOW), (1000, 380, 0.4, ROSE), (310, 344, 0.4, WHITE), (470, 300, 0.32, ROSE)]
    return join(land(), wild_flowers(), seaside(), ponds(), path(),
                (bush(*place) for place in bushes), toadstool(290, 660), toadstool(270, 668, 0.7), toadstool(40, 500),
                (fill(ellipse(x, y + 66, 76, 22), "#3f9c4d", 0.25) for x, y in ICON_PLACES))


def name_board():
    """(0, 0) is the middle of the face, where the name is written in white."""
    return join(solid(rect(-5, 10, 10, 31, 3), WOOD, line=2, shine=0), grass_tuft(-7, 42, 0.7), grass_tuft(9, 42, 0.55),
                flat(rect(-39, -23, 78, 46, 10), "#a5622f", stroke(rect(-37, -21, 74, 42, 8), "#d99a5b", 3), line=2,
                     edge="#74411f"), flower(-35, -21, 7, WHITE, GOLD))


def apple_tree():
    crown = [circle(0, -50, 19), circle(-15, -36, 14), circle(15, -36, 14), circle(0, -32, 14)]
    apples = [flat(circle(x, y, 3.6), CORAL, line=1.2) for x, y in ((-15, -35), (4, -55), (14, -34))]
    return join(ground_shadow(0, 0, 19, 5), flat("M-4-22H4L6 0H-6Z", WOOD, line=2),
                solid(crown, GREEN, line=2, edge=darker(GREEN, 0.24)), apples)


def tiara():
    points = polygon([(-22, 10), (-27, -12), (-12, -2), (0, -19), (12, -2), (27, -12), (22, 10)], 2)
    return join(solid(points, GOLD, line=2.5, shine=0), flat(heart(0, 2, 6), PINK, line=1.5),
                (flat(circle(x, y, 3.6), WHITE, line=1.5) for x, y in ((-27, -13), (0, -19), (27, -13))))


def van(colour, *markings):
    """Facing left."""
    windows = flat("M-36-6L-29-20H-16V-6Z", "#c9f1ff", line=1.5, edge=NAVY)
    wheels = [[flat(circle(x, 19, 9), SLATE, line=2), fill(circle(x, 19, 3.5), SILVER)] for x in (-23, 23)]
    return join(ground_shadow(0, 27, 44, 6),
                solid(polygon([(-43, 19), (-43, -3), (-32, -26), (42, -26), (42, 19)], 8), colour, markings, line=2.5,
                      shine=0), windows, fill(circle(-39, 6, 3), YELLOW), wheels)


def ambulance():
    return join(flat(rect(-22, -34, 13, 10, 4), BLUE, line=2),
                van(WHITE, fill(rect(-44, 7, 90, 6), RED),
                    fill([rect(10, -21, 8, 24, 2), rect(2, -13, 24, 8, 2)], GREEN)))


def camper():
    return join(flat(ellipse(4, -30, 36, 5), YELLOW, line=2),
                van(CORAL, fill(rect(-44, -27, 90, 25), CREAM), paw_print(0, 7, 6, WHITE),
                    [flat(rect(x, -20, 19, 14, 3), "#c9f1ff", line=1.5, edge=NAVY) for x in (-9, 16)]))


def ice_cream():
    return join(flat("M-11-2L0 28L11-2Z", "#f2b25c", stroke(["M-8 4L5 14", "M8 4L-4 15"], BROWN, 1.2), line=2),
                solid([circle(0, -11, 13), rect(-14, -7, 28, 9, 4)], ROSE, line=2),
                flat(circle(0, -26, 4), RED, line=1.5))


def little_parasol():
    canopy = "M-38 6Q-32-22 0-24Q32-22 38 6Q28 0 19 6Q10 0 0 6Q-10 0-19 6Q-28 0-38 6Z"
    return join(tube("M0-27V30", PAPER, 3, line=1.5),
                solid(canopy, PINK, fill(["M0-24Q-16-14-19 8H0Z", "M0-24Q16-14 19 8H40Q36-24 0-24Z"], WHITE), line=2,
                      shine=0))


def bone():
    return solid([rect(-17, -5, 34, 10), *(circle(x, y, 7) for x in (-18, 18) for y in (-5, 5))], PAPER, line=2,
                 edge=BROWN, shine=0)


picture("LS_bg.png", CANVAS, meadow())
centred("LS_home.png", (100, 100), glyph_button(GOLD, HOME, r=44))
picture("LS_name-Board.png", (120, 84), name_board(), origin=(80, 42))
# Drawn right of its anchor, which keeps the tree beside the spa off that icon's face.
picture("LS_tree.png", (120, 92), apple_tree(), origin=(86, 80))

centred("LS_obj1.png", (70, 70), at(0, -8, sticker(tiara(), border=3)))
# The ambulance and the camper share the strip between the hospital, the trip and the shore: drawn smaller, the
# ambulance keeps to the top right of its picture and the camper to the bottom of its own, so they stand apart.
centred("LS_obj2.png", (100, 100), at(8, 8, ambulance(), scale=0.8))
centred("LS_obj3.png", (80, 80), at(8, -4, sticker(ice_cream(), border=3), rotate=24))
centred("LS_obj4.png", (100, 90), at(-4, 0, sticker(little_parasol(), border=3), rotate=-10))
centred("LS_obj5.png", (80, 110), at(2, 30, sticker(bone(), border=3), rotate=-36))
centred("LS_obj6.png", (140, 100), at(28, 18, camper(), scale=0.8))
