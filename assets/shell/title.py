"""The title screen: the pool on the morning of the party.

The title is shown at 0.8 of its width, so whatever does not turn is drawn that much wider here.
"""

import math

from assetkit.draw import *

from assets.common.scenery import bunting, bush, cloud, fence, flower, frond, hills, potted_plant, sky, sun
from assets.common.toys import beach_ball, rubber_duck, starfish, swim_ring
from assets.common.widgets import BUTTON, effects_button, music_button, round_button
from assets.shell.logo import logo, play_button

DECK_TOP = 352
POOL = "M-60 560Q-30 466 130 466H690Q800 466 846 540Q910 650 960 800H-60Z"
WATER_FRAMES = 28


def widened(*content):
    return at(0, 0, content, scale=(1.25, 1))


def parasol(x, y):
    canopy = "M-96 0Q-80-62 0-68Q80-62 96 0Q72-12 52 2Q26-12 0 4Q-26-12-52 2Q-72-12-96 0Z"
    stripes = fill(["M0-68Q-44-50-52 4H0Z", "M0-68Q44-50 52 4H100Q90-64 0-68Z"], WHITE)
    return at(x, y, ground_shadow(0, 2, 70, 10), tube("M0 0V-150", PAPER, 6, line=2),
              solid(ellipse(0, 0, 22, 7), SILVER, line=2, shine=0),
              at(0, -136, flat(circle(0, -71, 5), GOLD, line=2), solid(canopy, CORAL, stripes, line=2.5, shine=0)),
              rotate=3)


def deck():
    rows = [f"M0 {DECK_TOP + depth}H1024" for depth in (22, 52, 90, 138, 198, 270, 356)]
    columns = [f"M{x} {DECK_TOP}L{512 + (x - 512) * 2.1:g} 768" for x in range(-32, 1100, 68)]
    return join(fill(rect(0, DECK_TOP, 1024, 768 - DECK_TOP), linear("#ffeed2", SAND)),
                stroke(rows + columns, "#f3cd98", 2),
                fill(rect(0, DECK_TOP, 1024, 7), SHADOW, 0.07))


def pool():
    wall_tiles = tiled(26, 17, fill(rect(0, 0, 26, 17), "#1c95d6"), stroke("M0 0H26M0 0V17", "#58bdec", 2))
    glints = [stroke(f"M{x} {y}q16-11 32 0t32 0t32 0", WHITE, 4, 0.4)
              for x, y in ((40, 650), (110, 736), (470, 670), (500, 742), (790, 640), (800, 744), (20, 560))]
    water = join(fill(POOL, wall_tiles), at(0, 34, fill(POOL, linear("#2db4ee", "#5fd6f3", "#8beef7"))), glints,
                 sparkle(60, 700, 11), sparkle(560, 640, 9), sparkle(850, 700, 12))
    return join(at(0, 4, stroke(POOL, "#e3b376", 44)), stroke(POOL, "#e9c9a0", 44), stroke(POOL, PAPER, 39),
                stroke(POOL, "#eadbc8", 39, dash="2 58", cap="butt"), clipped(POOL, water), stroke(POOL, "#1683c2", 3))


def ladder(x, y):
    rail = "M0 62V-34Q0-58 14-58Q26-58 26-28"
    return at(x, y, [tube(f"M0 {rung}H44", SILVER, 6, line=2) for rung in (16, 42)],
              [at(dx, 0, fill(ellipse(0, 62, 14, 4), WHITE, 0.6), tube(rail, SILVER, 7, line=2)) for dx in (0, 44)])


def flip_flops():
    sandal = join(solid("M0-26C16-26 15-4 11 8C12 30-12 30-11 8C-15-4-16-26 0-26Z", LILAC, line=2.5, shine=0),
                  stroke("M-10 4L0-14L10 4", WHITE, 4), flower(0, -14, 6, YELLOW, ORANGE))
    return join(at(-17, 0, sandal, rotate=-12), at(17, 4, sandal, rotate=14))


def backdrop():
    garden = join(hills(DECK_TOP), fence(0, 1024, DECK_TOP, 74),
                  bunting(0, 284, 512, 284, 16, 18), bunting(512, 284, 1024, 284, 16, 18),
                  bush(110, 362, 0.8), bush(370, 360, 0.62, WHITE), bush(590, 360, 0.66), bush(1000, 362, 0.8, YELLOW))
    return join(sky(DECK_TOP), sun(752, 46, 28), cloud(300, 50, 0.6), cloud(960, 196, 0.5, flip=True),
                cloud(120, 200, 0.45), deck(), garden, parasol(890, 402), potted_plant(480, 384, 0.55, TEAL), pool(),
                ladder(92, 476), at(958, 590, flip_flops(), scale=(1, 0.8), rotate=14),
                at(976, 690, starfish(), scale=0.6, rotate=16))


def floating_ring():
    ripple = join(fill(ellipse(0, 16, 96, 44), WHITE, 0.3), stroke(ellipse(0, 16, 96, 44), WHITE, 2.5, 0.6))
    return join(ripple, at(0, 6, swim_ring(78, 32), scale=(1, 0.56)), at(0, -20, rubber_duck(), scale=0.72))


def wavelets(frame):
    """Each wavelet swells, drifts and fades once in the loop, at its own moment."""
    def wavelet(index):
        age = (frame / WATER_FRAMES + index * 0.382) % 1
        x, y = 238 + index * 37 + 26 * age, 508 + index * 17 % 42
        strength = math.sin(age * math.pi)
        if index % 3 == 0:
            return sparkle(x + 30, y - 4, 10 * strength ** 3 + 0.1)
        return stroke(f"M{x:g} {y}q12-8 24 0t24 0t24 0", WHITE, 3.5, round(0.7 * strength, 3))
    # The swim ring floats here, and this picture lies over it.
    return erased(fill(ellipse(483, 536, 96, 66), "#000"), map(wavelet, range(13)))


def foam():
    """Hides the foot of the play button, so that it bobs in the water."""
    crest = "M-96 4Q-88-14-72-4Q-60-20-42-6Q-24-20-8-6Q10-20 26-6Q44-20 58-4Q76-16 90 4Q70 26 0 26Q-76 26-96 4Z"
    return join(stroke(ellipse(-3, 12, 112, 22), WHITE, 3, 0.6),
                flat(crest, "#8fe9f8", stroke(crest, WHITE, 9), line=2, edge=WHITE),
                fill([droplet(-100, -20, 4), droplet(96, -22, 4.5)], WHITE))


def corner_leaves():
    """Hanging from the top-left corner."""
    return join([at(0, 0, frond(length, colour), rotate=turn)
                 for length, turn, colour in ((190, 66, "#45b863"), (235, 14, "#45b863"), (215, 40, "#5fcf72"))],
                flower(62, 24, 22, PINK), flower(36, 52, 15, YELLOW, ORANGE))


def globe_button():
    return round_button(BLUE, stroke([circle(0, 0, 20), ellipse(0, 0, 9, 20), "M-18-7H18", "M-18 7H18"], WHITE, 3.5))


picture("MainScreen_bg.png", CANVAS, backdrop())
for frame in range(WATER_FRAMES):
    cutout(f"wateranimation{frame + 1}.png", (560, 340), (512, 379), wavelets(frame))

# No wider than it is drawn, so that a tap on the yellow cat's face is not also a tap on the name.
centred("Title.png", (620, 180), widened(at(0, -4, logo(), scale=0.6)))
centred("mainscreen_play.png", (204, 168), widened(play_button(79)))
centred("MS_water.png", (300, 80), widened(foam()))
centred("MS_tube.png", (250, 330), widened(at(0, 100, floating_ring())))
centred("MS_ball.png", (112, 112), at(0, 0, beach_ball(), scale=1.2))
picture("MS_left-side-leaf.png", (310, 230), widened(corner_leaves()))
picture("MS_right-side-leaf.png", (310, 230), widened(at(0, 0, corner_leaves(), flip=True)), origin=(310, 0))

centred("MS_multy.png", BUTTON, globe_button())
centred("MS_sound-on.png", BUTTON, music_button(True))
centred("MS_sound-off.png", BUTTON, music_button(False))
centred("MS_voca-on.png", BUTTON, effects_button(True))
centred("MS_vocal-off.png", BUTTON, effects_button(False))
