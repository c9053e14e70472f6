"""The picture that closes over every scene change: a peephole shaped like a cat, in a swim ring on the pool."""

from assetkit.draw import *

from assets.common.scenery import flower
from assets.common.toys import beach_ball, fish, rubber_duck, soap_bubble, starfish, swim_ring
from assets.common.widgets import paw_print

# It holds a circle of radius 40, which at 17 times its size clears the canvas's corners.
PEEPHOLE = ("M-16-40Q0-44 16-40Q27-55 40-58Q45-58 46-53Q49-38 45-22Q52-10 52 4C52 30 28 43 0 43"
            "C-28 43-52 30-52 4Q-52-10-45-22Q-49-38-46-53Q-45-58-40-58Q-27-55-16-40Z")


def ripples():
    def scalloped(r):
        lobes = r // 22
        return smooth(polar(0, 0, r + (7 if i % 2 else -7), i * 180 / lobes) for i in range(lobes * 2))
    return join(fill(rect(-520, -390, 1040, 780), "#2fb2ec"),
                (flat(scalloped(r), mix("#2fb2ec", "#a5f0fa", (660 - r) / 480), line=4,
                      edge=mix("#6fd2f6", WHITE, (660 - r) / 480)) for r in range(580, 200, -86)))


def floating_things():
    things = [(-320, -170, rubber_duck(), 1.5, -10), (330, 190, at(0, 0, rubber_duck(), flip=True), 1.2, 8),
              (320, -200, beach_ball(), 1.35, 15), (-330, 200, starfish(), 1.5, -14), (-60, 300, fish(), 1.1, -8),
              (40, -300, at(0, 0, fish(PURPLE), flip=True), 1.05, 6), (440, -10, starfish(PINK), 0.9, 20),
              (-440, 10, flower(0, 0, 30, WHITE, GOLD), 1, 0), (150, 310, flower(0, 0, 24), 1, 20),
              (-160, -310, flower(0, 0, 22), 1, 0)]
    bubbles = [soap_bubble(*polar(0, 0, 250 + i * 67 % 330, i * 137.5), 7 + i * 5 % 12) for i in range(34)]
    return join(bubbles, (at(x, y, thing, scale=size, rotate=turn) for x, y, thing, size, turn in things))


def cat_in_ring():
    whiskers = mirrored(stroke(["M62 2L88-6", "M63 12L92 13", "M60 22L85 32"], "#c9792b", 4))
    paws = [paw_print(*polar(0, 0, 146, a), 17, WHITE, rotate=a + 90, opacity=0.85) for a in range(0, 360, 90)]
    return join(fill(circle(8, 12, 186), "#1479b8", 0.25), fill(circle(0, 0, 112), radial(PAPER, YELLOW)),
                swim_ring(184, 108, line=5), paws, whiskers, stroke(PEEPHOLE, ORANGE, 18), stroke(PEEPHOLE, WHITE, 8))


centred("RoundFadeTransition.png", CANVAS, erased(fill(PEEPHOLE, "#000"), ripples(), floating_things(), cat_in_ring()))
