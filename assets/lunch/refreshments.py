"""The things on the tray, each drawn about (0, 0) to fit 70 × 85. Registers nothing."""

from functools import partial

from assetkit.draw import *
from assets.common.widgets import paw_print

part = partial(solid, line=2.6)
trim = partial(flat, line=1.8)

BUN, PATTY, JUICE, GLASS_EDGE = "#f7b357", "#94532e", "#ffa62b", "#4d9fcb"
TOWEL, TOWEL_BAND = "#ff7fa6", WHITE
TOWEL_EDGE = outline_of(TOWEL)


def burger():
    seeds = [at(x, y, fill(ellipse(0, 0, 2.6, 1.4), CREAM), rotate=turn)
             for x, y, turn in ((-15, -15, -30), (-3, -22, 10), (10, -19, 30), (19, -12, 40), (2, -13, -20))]
    lettuce = "M-30-4H30Q36 3 29 5Q25 10 19 5Q13 11 7 5Q0 11-7 5Q-13 11-19 5Q-25 10-29 5Q-36 3-30-4Z"
    return join(part("M-29 18H29Q30 32 17 32H-17Q-30 32-29 18Z", BUN, shine=0),
                part(rect(-32, 10, 64, 13, 6.5), PATTY, shine=0, shade=0),
                trim("M-29 8H29L26 13H14L5 21L-7 13H-27Z", YELLOW, edge="#d9981f"),
                trim(rect(-28, 2, 56, 8, 4), RED), trim(lettuce, LIME),
                part("M-31-5C-31-38 31-38 31-5Q31-1 25-1H-25Q-31-1-31-5Z", BUN, seeds),
                stroke("M4-29V-41", BROWN, 1.8), trim("M4-41L18-37L4-33Z", SKY, line=1.4))


def juice(level=1.0, sipping=False):
    """While a cat sips, the bendy straw stretches up to its mouth."""
    tumbler = "M-23-18H23L18 35Q17 40 12 40H-12Q-17 40-18 35Z"
    straw = "M-2 32L8-44Q9-52 14-57L27-68" if sipping else "M-2 32L7-29Q8-35 14-36L27-38"
    surface = 36 - 47 * level
    fizz = fill([circle(x, y, r) for x, y, r in ((9, 8, 2.4), (-6, 20, 2), (7, 27, 1.6), (-4, 0, 1.6))], WHITE, 0.7)
    drink = rect(-30, surface, 60, 36 - surface)
    slice_ = [trim(circle(0, 0, 12), LIME), fill(circle(0, 0, 9), "#e9fbc4"),
              stroke([polyline([polar(0, 0, 8, a), polar(0, 0, -8, a)]) for a in (0, 60, 120)], LIME, 1.8)]
    return join(fill(tumbler, "#e6f8ff"), tube(straw, WHITE, 4.5, 1.5, outline_of(RED), shine=False),
                stroke(straw, RED, 4.5, dash="5 5", cap="butt"),
                clipped(tumbler, fill(drink, linear(GOLD, "#ff8426")), clipped(drink, fizz),
                        fill(rect(-30, surface, 60, 4), YELLOW), stroke("M-15-8L-12 28", WHITE, 3.5, 0.7)),
                stroke(tumbler, GLASS_EDGE, 2.8), at(-21, -20, slice_))


def towel_hem(left, right, y):
    """The bands woven across a towel's end, just above height `y`."""
    return [fill(rect(left, y - 17, right - left, 6), TOWEL_BAND), fill(rect(left, y - 8, right - left, 3), YELLOW)]


def fringe(left, right, y):
    threads = [f"M{x} {y - 2}v7" for x in range(left, right + 1, 6)]
    return [stroke(threads, TOWEL_EDGE, 4.4), stroke(threads, WHITE, 2)]


def towel():
    """Folded over a rail."""
    back = part(rect(-18, -30, 45, 59, 3), darker(TOWEL, 0.08), towel_hem(-30, 30, 29), edge=TOWEL_EDGE, shine=0)
    front = part("M-27 18V-28Q-27-37-18-37H20Q27-37 27-29Q21-31 21-24V18Z", TOWEL, towel_hem(-30, 30, 18),
                 paw_print(-3, -16, 11, WHITE))
    return join(tube("M-30-29H30", WOOD, 5, 2), fringe(-14, 24, 29), back, fringe(-24, 18, 18), front)


def sun_cream():
    """A pump spray, its nozzle at the top left."""
    rays = stroke([polyline([polar(0, 0, 10, a), polar(0, 0, 13, a)]) for a in range(0, 360, 45)], ORANGE, 2.4)
    label = at(0, 15, fill(circle(0, 0, 16.5), WHITE), rays, trim(circle(0, 0, 7), GOLD, line=1.4, edge=ORANGE))
    return at(2, 0, trim(rect(-5, -31, 10, 12), WHITE, edge=NAVY),
              part("M-22-41L8-39Q12-38 12-34Q12-29 7-29H-8L-23-34Z", BLUE, line=2.2, shade=0, shine=0),
              part("M-11-16H11Q25-14 24 4L21 32Q20 40 12 40H-12Q-20 40-21 32L-24 4Q-25-14-11-16Z", YELLOW,
                   fill("M-26 32Q-13 26 0 33T26 32V44H-26Z", SKY), label, edge="#cf8a1c"),
              part(rect(-12, -23, 24, 9, 3), BLUE, line=2.2, shade=0))


def cap():
    """It also sits between a cat's ears, with the crown of the head at (0, 0)."""
    dome = "M-26 7C-30-36 28-36 26 7Q0-2-26 7Z"
    front = fill("M0-26Q-17-16-16 6H16Q17-16 0-26Z", WHITE)
    return at(-4, 1, trim(ellipse(0, -26, 4.5, 3.5), GOLD),
              part(dome, RED, front, fill(star(0, -9, 8.5, rounding=1), BLUE)),
              part("M-27 7Q0-4 26 4Q40 13 36 18Q30 22 14 16Q-6 9-24 12Q-29 11-27 7Z", BLUE, shine=0))
