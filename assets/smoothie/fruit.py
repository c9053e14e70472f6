"""The eight fruits. They overlap on the rack, so neighbours differ in colour and lean away from each other."""

from functools import partial

from assetkit.draw import *

# The first fruit's box is also the target over the jug and the glass.
SIZE = (88, 88)
MELON_SIZE = (160, 116)

flesh = partial(solid, line=3)


def leaf(x, y, length, angle, colour=GREEN):
    blade = f"M0 0Q{length * 0.45:g} {-length * 0.5:g} {length} 0Q{length * 0.5:g} {length * 0.42:g} 0 0Z"
    return at(x, y, flat(blade, colour, stroke(f"M2 0H{length * 0.7:g}", lighter(colour), 1.6), line=2), rotate=angle)


def stalk(path):
    return tube(path, BROWN, 3, line=1.4)


def apple():
    skin = "M0-19C14-32 35-23 34 2C33 24 17 40 6 35Q0 33-6 35C-17 40-33 24-34 2C-35-23-14-32 0-19Z"
    return [flesh(skin, RED, fill(ellipse(-10, -2, 15, 17), CORAL), stroke("M-8-15Q0-11 8-15", darker(RED, 0.25), 2)),
            stalk("M0-15Q-1-28-6-35"), leaf(-1, -27, 24, -22)]


def pear():
    skin = "M0-30C13-30 13-14 18-5C36 14 28 38 0 38C-28 38-36 14-18-5C-13-14-13-30 0-30Z"
    freckles = fill([circle(x, y, 1.4) for x, y in ((10, 20), (17, 14), (15, 25), (4, 27))], darker(LIME, 0.3))
    return at(2, 0, stalk("M0-28Q0-36 4-40"), flesh(skin, LIME, fill(ellipse(-8, 14, 13, 14), "#c4ef78"), freckles),
              leaf(2, -33, 20, 8, darker(GREEN, 0.08)), rotate=6)


def banana():
    peel = "M24-29C38-4 30 32-8 35Q-28 36-39 24L-38 18C-10 20 16 6 16-27Z"
    ridge = stroke("M21-24C26 8 0 30-36 22", GOLD, 2)
    one = [flesh(peel, YELLOW, ridge, fill(circle(-39, 21, 5), BROWN), edge=darker(GOLD, 0.2), shine=0)]
    return [at(20, -28, at(-20, 28, one), rotate=24, scale=0.9), one,
            flat(polygon([(14, -25), (15, -38), (25, -39), (26, -26)], 3), "#a9b648", line=2.5)]


def pineapple():
    rind = rect(-23, -13, 46, 54, 21)
    lattice = stroke([f"M{x - 30} -16l60 60M{x + 30} -16l-60 60" for x in range(-48, 49, 16)], darker(GOLD, 0.22), 1.8)
    blade = "M-6 0Q-8-18 0-32Q8-18 6 0Z"
    crown = [at(0, -9, flat(blade, colour, line=2), rotate=turn, scale=size)
             for turn, size, colour in ((-56, 0.8, TEAL), (56, 0.8, TEAL), (-27, 0.98, GREEN), (27, 0.98, GREEN),
                                        (0, 1.02, GREEN))]
    return at(-2, 0, crown, flesh(rind, "#ffcb45", lattice))


def orange():
    pores = fill([circle(x, y, 1.3) for x, y in ((12, 18), (19, 11), (18, 21), (8, 25), (-16, 18))], darker(ORANGE))
    return [flesh(circle(0, 6, 30), ORANGE, pores), leaf(0, -21, 22, -30),
            flat(star(0, -20, 5.5, rounding=1), GREEN, line=1.5)]


def watermelon():
    def half(r):
        return f"M{-r} 0A{r} {r} 0 0 0 {r} 0Z"
    seeds = [at(*polar(0, 0, r, a), fill(droplet(0, 0, 2.9), INK), rotate=a - 90)
             for r, angles in ((35, range(18, 180, 24)), (19, (35, 90, 145))) for a in angles]
    return at(14, -26, flesh(half(60), GREEN, fill(half(52), "#eafbd2"), fill(half(47), "#ff6478"), seeds, shine=0,
                             shade=0.5), rotate=-14)


def grapes():
    berries = [(0, 29), (-9, 16), (9, 16), (-18, 2), (18, 2), (0, 3), (-22, -13), (22, -13), (-8, -12), (8, -12)]
    return at(-5, 0, stalk("M0-18Q-1-31 6-37"), leaf(0, -25, 27, -158),
              ([flat(circle(x, y, 10), PURPLE, fill(circle(x + 5, y + 6, 9), darker(PURPLE, 0.1)), line=2.2),
                fill(circle(x - 3.5, y - 3.5, 2.6), WHITE, 0.7)] for x, y in berries), rotate=6)


def strawberry():
    berry = "M0-22C20-30 33-16 28 2C24 18 10 36 0 37C-10 36-24 18-28 2C-33-16-20-30 0-22Z"
    pips = fill([ellipse(x, y, 1.6, 2.5) for x, y in ((-17, -3), (-5, -1), (7, -1), (19, -3), (-12, 10), (0, 12),
                                                      (12, 10), (-6, 22), (6, 22))], YELLOW)
    hull = polygon([(0, -30), (17, -31), (13, -24), (24, -16), (9, -17), (0, -8), (-9, -17), (-24, -16), (-13, -24),
                    (-17, -31)], 2)
    return at(6, 0, flesh(berry, "#ff4f6e", pips), tube("M0-26Q0-34 4-38", GREEN, 3, line=1.6),
              flat(hull, GREEN, line=2.2), rotate=12)


for number, draw in enumerate((apple, pear, banana, pineapple, orange, watermelon, grapes, strawberry), 1):
    centred(f"smoothi_fruit{number}.png", MELON_SIZE if draw is watermelon else SIZE, draw())
