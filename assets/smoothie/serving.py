"""The glass and its straw, the bin that it ends up in, and the bubble that an order comes in."""

from assetkit.draw import *
from assets.common.widgets import BUBBLE_EDGE, TICK, paw_print

GLASS_SIZE = (100, 200)
GLASS_EDGE = outline_of(WATER)
TUMBLER = "M-42-40H42L33 66Q32 76 20 76H-20Q-32 76-33 66Z"
JUICE = "M-39-30Q-20-37 0-31T39-32L31 60Q30 66 20 66H-20Q-30 66-31 60Z"
BIN_SIZE = (210, 180)
# The bin's sprite is centred at the canvas's edge.
BIN_SHIFT = -46


def glass_front():
    segments = stroke([polyline([polar(0, 0, 12, a), polar(0, 0, -12, a)]) for a in (0, 60, 120)], ORANGE, 2)
    garnish = [flat(circle(0, 0, 17), ORANGE, line=2.5), fill(circle(0, 0, 12.5), lighter(GOLD, 0.55)), segments]
    return [clipped(TUMBLER, fill(rect(-40, 66, 80, 12), "#c5ecfa")), stroke("M-30-20L-24 50", WHITE, 6, 0.75),
            paw_print(-5, 24, 13, WHITE, opacity=0.75), stroke(TUMBLER, GLASS_EDGE, 3.5),
            tube("M-42-40H42", "#e6faff", 3, line=2, edge=GLASS_EDGE), at(-31, -42, garnish)]


def juice():
    return [fill(JUICE, WHITE), clipped(JUICE, fill(rect(-50, -20, 100, 100), "#e4e4e4")),
            fill([circle(-10, -4, 4), circle(18, 48, 3), circle(-12, 50, 2.5)], WHITE)]


def straw():
    """Drawn as it is seen, leaning towards the cat; its sprite is mirrored."""
    path = "M-4 68L2-38Q2-48 8-53L13-58"
    return at(0, 0, tube(path, WHITE, 7, line=2, edge=darker(RED, 0.2)), stroke(path, RED, 7, dash="8 9", cap="butt"),
              flip=True)


def bin_front():
    # The sprite's centre is only 58 above the canvas's foot, so the bin stands short enough to show its base.
    wall = "M-48-60A48 13 0 0 0 48-60L41 38Q40 48 30 48H-30Q-40 48-41 38Z"
    ribs = stroke([f"M{x} -34L{x * 0.86:g} 36" for x in (-32, 32)], darker(GREEN, 0.12), 4)
    cup = [fill(polygon([(-10, -11), (10, -11), (7, 14), (-7, 14)], 3), GREEN), stroke("M1-10L4-17L9-18", GREEN, 2.5)]
    return [solid(wall, GREEN, ribs, line=3, shine=0), tube("M-48-60A48 13 0 0 0 48-60", LIME, 8, line=2.5),
            at(0, -2, fill(circle(0, 0, 23), WHITE), at(0, 2, cup))]


def whole_bin():
    mouth = ellipse(0, -60, 48, 13)
    return [ground_shadow(0, 49, 50, 7), fill(mouth, darker(GREEN, 0.5)), tube(mouth, LIME, 8, line=2.5), bin_front()]


def speech_bubble():
    """Round the three icons, with its tail towards the cat. Drawn as it is seen; its sprite is a fifth wider."""
    outline = ("M-124-80H66Q108-80 108-38V-12Q116 16 142 32Q108 36 88 27Q78 34 66 34H-124Q-168 34-168-8V-38"
               "Q-168-80-124-80Z")
    return at(0, 0, at(0, 5, fill(outline, SHADOW, 0.15)),
              solid(outline, WHITE, line=4, edge=BUBBLE_EDGE, shade=0.4, shine=0), scale=(1 / 1.2, 1))


centred("smoothi_glass.png", GLASS_SIZE, fill(TUMBLER, "#e6faff", 0.22))
centred("smoothi_glass_2.png", GLASS_SIZE, glass_front())
centred("smoothi_juice1.png", (84, 134), juice())
centred("smoothi_straw.png", (84, 150), straw())
centred("smoothi_trash_bin.png", BIN_SIZE, at(BIN_SHIFT, 0, whole_bin()))
centred("smoothi_trash_bin_top.png", BIN_SIZE, at(BIN_SHIFT, 0, bin_front()))
centred("smoothi_dialogBox01.png", (292, 172), speech_bubble())
centred("smoothi_td_checklist_tick.png", (64, 64),
        at(0, 0, stroke(TICK, WHITE, 9), solid(TICK, GREEN, line=1.8, shade=0, shine=0), scale=1.25))
