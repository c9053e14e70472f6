"""The corner of the garden where the branch came down: the tree it broke from, a thorny rose and the kennel."""

from assetkit.draw import *

from assets.common.scenery import bush, cloud, fence, flower, grass_tuft, hills, scattered, sky, sun
from assets.common.widgets import paw_print

HORIZON = 452
BARK, BARK_EDGE = "#cf9a68", "#a5713f"


def lawn():
    clearing = smooth([(250, 660), (360, 590), (580, 574), (790, 610), (840, 690), (700, 748), (420, 752), (280, 722)])
    daisies = [(214, 590), (300, 748), (868, 742), (985, 690), (770, 520), (905, 655), (30, 745), (345, 548)]
    return join(fill(rect(0, HORIZON, 1024, 768 - HORIZON), linear("#b4eb92", "#86d873")),
                fill(clearing, "#d3f2a4", 0.75),
                (grass_tuft(x, y, 0.5 + (y - HORIZON) / 420, "#5cbd62")
                 for x, y in scattered(34, 10, HORIZON + 40, 1014, 764, seed=4)),
                (flower(x, y, 11, WHITE) for x, y in daisies))


def tree():
    trunk = ("M868 560Q902 536 900 440Q900 380 884 340L826 306L838 298L826 284L842 282L838 266L892 292Q886 220 850 160"
             "L900 150L934 214L968 140H1014Q976 260 980 420Q982 530 1018 562Q986 570 964 556Q944 576 922 558"
             "Q896 570 868 560Z")
    grain = stroke(["M924 520Q932 470 924 430", "M958 500Q954 470 958 450", "M918 300Q916 270 908 246"],
                   BARK_EDGE, 3, 0.6)
    break_ = fill("M820 310L846 318Q860 296 858 274L830 260Z", "#ffe9c2")
    crown = [circle(*puff) for puff in ((770, 70, 74), (842, 128, 72), (930, 130, 80), (1010, 150, 70), (900, 30, 120),
                                        (1010, 40, 90), (712, 16, 56))]
    leaves = stroke([f"M{x} {y}q9 10 19 1" for x, y in scattered(16, 730, 10, 1010, 160, seed=9)], "#5cbf72", 3)
    return join(ground_shadow(940, 564, 100),
                solid(trunk, BARK, grain, break_, flat(ellipse(942, 372, 15, 22), "#8d5c36", edge=BARK_EDGE), line=3,
                      edge=BARK_EDGE, shine=0),
                solid(crown, "#84dc8c", leaves, line=2.5, edge="#55b46c", shine=0))


def kennel():
    wall = polygon([(-70, 0), (-70, -96), (0, -156), (70, -96), (70, 0)], 4)
    planks = stroke([f"M-70 {y}H70" for y in range(-120, 0, 24)], "#e6bf84", 2.5)
    return join(ground_shadow(0, 0, 92), solid(wall, "#ffe2ad", planks, line=2.5, edge="#cf9f62", shine=0),
                flat("M-34 0V-50A34 34 0 0 1 34-50V0Z", "#94683f", fill(ellipse(0, 2, 36, 15), SKY),
                     line=3, edge=WHITE),
                tube("M-84-90L0-162L84-90", "#ff968a", 20, line=2.5, edge="#dd6d66"), paw_print(0, -112, 13, "#ff968a"))


def rose_bush():
    stems = ["M-30-50Q-52-96-34-128", "M24-54Q40-96 66-108"]
    prickles = [polygon([(x, y - 6), (x + reach, y - 3), (x, y + 6)])
                for x, y, reach in ((-41, -84, -15), (-41, -104, 15), (37, -82, -15), (46, -92, 16))]
    roses = [at(x, y, flat(circle(0, 0, 13), ROSE, stroke("M0 0q5-2 4 4q-6 6-10-2q-1-10 11-9", PINK, 2),
                           line=2, edge=PINK))
             for x, y in ((-34, -130), (68, -110), (-44, -30), (0, -54), (42, -28))]
    return join(fill(prickles, "#45ab62"), stroke(stems, "#45ab62", 5),
                bush(0, 0, blossom=None, colour="#72d184"), roses)


def bowl():
    return join(ground_shadow(0, 2, 54), solid(polygon([(-38, -32), (38, -32), (50, 2), (-50, 2)], 6), "#9ccfff",
                                               paw_print(0, -11, 9, WHITE), line=2.5, edge="#679fd8", shine=0),
                flat(ellipse(0, -32, 38, 9), "#dff6ff", line=2.5, edge="#679fd8"))


def ball():
    return join(ground_shadow(0, 24, 26),
                solid(circle(0, 0, 24), "#ffe98a", stroke(["M-24-10Q-2-4-6 24", "M6-24Q2 4 24 10"], WHITE, 4), line=2.5,
                      edge="#dcb648"))


picture("Puppy_sky_ipad.png", CANVAS, sky(), sun(412, 68, 34), cloud(574, 66, 0.65), cloud(250, 215, 0.7, flip=True),
        cloud(790, 262, 0.5))
picture("Puppy_backgrounds_ipad.png", CANVAS, hills(HORIZON), fence(0, 1024, HORIZON + 4, 84), lawn(),
        bush(60, HORIZON + 24, 1.1), bush(990, HORIZON + 24, 0.9, YELLOW), at(270, 524, kennel(), scale=0.92),
        at(792, 494, rose_bush(), scale=0.95), tree(), at(196, 738, bowl()), at(938, 706, ball()))
