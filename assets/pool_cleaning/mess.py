"""Everything that spoils the pool side: the litter, the weeds, the algae and the mud."""

import math

from assetkit.draw import *

from assets.pool_cleaning.litter import LEAVES, MUD, TOWELS, TRASH

WEED = "#5f8f2f"
DRY = "#c9b04a"
SLIME = "#79b530"


def jagged_leaf(angle, length, colour=WEED):
    side = [(4, -.15), (10, -.3), (5, -.38), (12, -.55), (5, -.6), (10, -.78)]
    points = [(0, 0), *((x, y * length) for x, y in side), (0, -length), *((-x, y * length) for x, y in side[::-1])]
    return at(0, 0, flat(polygon(points, 1), colour, line=2.5, edge=darker(WEED, 0.45)),
              stroke(f"M0 0V{-length * 0.8:g}", lighter(colour), 1.5), rotate=angle)


def stalk(path, colour=WEED):
    return tube(path, colour, 3, line=2, edge=darker(WEED, 0.45))


def dandelion():
    return [stalk(["M0 0Q-2-34-14-56", "M0 0Q6-26 18-42"]), (jagged_leaf(a, 44) for a in (-68, 66, -32, 28)),
            (at(x, y, flat(star(0, 0, r, 0.7, 12), YELLOW, line=2), fill(circle(0, 0, r * 0.35), ORANGE))
             for x, y, r in ((-14, -58, 15), (19, -45, 11)))]


def thistle():
    def head(x, y, tilt):
        return at(x, y, flat("M-7-4L-13-20L-6-15L-4-24L0-16L5-24L7-15L13-20L7-4Z", PURPLE, line=2),
                  solid(circle(0, 0, 9), WEED, stroke(["M-8-5L6 8", "M8-5L-6 8"], LIME, 1.5), line=2), rotate=tilt)
    return [stalk(["M0 0Q-2-30-8-52", "M0-8Q-14-20-26-32"]), (jagged_leaf(a, 40) for a in (-78, 40, 6)),
            head(-8, -52, -8), head(-27, -34, -35)]


def dry_grass():
    blades = [f"M{x - 5} 0Q{x - 4} {y * 0.7:g} {tip} {y}Q{x + 7} {y * 0.6:g} {x + 5} 0Z"
              for x, tip, y in ((-12, -40, -36), (12, 40, -40), (-7, -24, -62), (7, 26, -66), (0, -2, -76))]
    return [(flat(blade, DRY if i % 2 else lighter(DRY), line=2.5, edge=BROWN) for i, blade in enumerate(blades))]


def bramble():
    thorns = [at(x, y, flat("M-3 0L0-9L3 0Z", CREAM, line=1.5, edge=BROWN), rotate=turn)
              for x, y, turn in ((-7, -26, -80), (-4, -48, -50), (14, -63, 0), (16, -22, -30), (-22, -30, 20))]
    return [thorns, tube(["M0 0C-16-50 8-74 28-58Q36-46 22-44", "M0 0Q14-30 36-24", "M0 0Q-14-36-36-28"], BROWN, 4, 2),
            (at(x, y, jagged_leaf(turn, 26)) for x, y, turn in ((-6, -40, -55), (2, -16, 18), (-6, -4, -75))),
            (solid(circle(x, y, 5), RED, line=2) for x, y in ((36, -20), (-36, -24), (21, -42)))]


def puffball():
    def clock(x, y, r):
        spokes = [polyline([(x, y), polar(x, y, r - 3, a)]) for a in range(0, 360, 30)]
        return [flat(star(x, y, r, 0.85, 14, 2), WHITE, line=2, edge=STEEL), stroke(spokes, SILVER, 1.3),
                fill(circle(x, y, 3), BROWN)]
    return [stalk(["M0 0Q4-30 12-54", "M0 0Q-6-24-20-38"]), (jagged_leaf(a, 40, DRY) for a in (-74, 72)),
            (jagged_leaf(a, 38) for a in (-22, 36)), clock(12, -57, 16), clock(-22, -42, 12)]


def nettle():
    return [stalk("M0 0Q8-30 8-56"),
            (at(x, y, jagged_leaf(turn, length)) for x, y, turn, length in
             ((2, -6, 80, 36), (2, -6, -50, 28), (6, -28, 66, 32), (6, -28, -44, 26), (8, -48, 8, 28)))]


def foxtail():
    ears = ((-24, -54, -30), (4, -62, 4), (28, -46, 38))
    return [stalk([f"M0 0Q{x * 0.2:g} {y * 0.6:g} {x} {y}" for x, y, _ in ears]),
            (at(x, y, at(0, 0, flat(star(0, 0, 16, 0.72, 11), DRY, line=2.5, edge=BROWN), scale=(0.55, 1)), rotate=turn)
             for x, y, turn in ears), (jagged_leaf(a, 38) for a in (-66, 70, -14))]


def algae(shape, bubbles, shine):
    """A wet, glossy lump of slime: bubbles rise in it and one big highlight says it is sticky."""
    x, y, rx, ry = shine
    gloss = [at(x, y, fill(ellipse(0, 0, rx, ry), WHITE, 0.8), rotate=-18),
             fill(circle(x + rx * 1.3, y - ry * 0.4, ry * 0.45), WHITE, 0.8)]
    lumps = fill([circle(bx + 10, by + 7, r * 1.2) for bx, by, r in bubbles], darker(SLIME, 0.2), 0.55)
    return [solid(shape, SLIME, lumps, gloss, paint=linear(lighter(SLIME, 0.3), SLIME, darker(SLIME, 0.12)), line=3,
                  edge=darker(SLIME, 0.45), shine=0),
            ([flat(circle(bx, by, r), lighter(LIME, 0.35), line=2, edge=darker(SLIME, 0.3)),
              fill(circle(bx - r * 0.35, by - r * 0.35, r * 0.3), WHITE, 0.9)] for bx, by, r in bubbles)]


def blob(rx, ry, seed):
    """A round, gently lumpy puddle of slime: an oval, so that it never looks like a pointed leaf."""
    reach = [1 + 0.07 * math.sin(i * 2.6 + seed) for i in range(14)]
    return smooth((px * rx, py * ry) for px, py in (polar(0, 0, r, i * 360 / 14) for i, r in enumerate(reach)))


def dripping(depths):
    """Slime that hangs over the pool's far edge."""
    drips = "".join(f"v{depth}a7 7 0 0 1-14 0v{-depth}a5 5 0 0 0-10 0" for depth in depths)
    return f"M-62-8Q-66-24-42-22Q-26-34-6-25Q16-34 34-23Q62-26 58-6V2{drips}Q-62 8-62-8Z"


def paw_print(x, y, paint):
    return at(x, y, fill([ellipse(0, 3, 8, 6), *(circle(*polar(0, 3, 12, a), 3.4) for a in (205, 248, 292, 335))],
                         paint), scale=(1, 0.7))


def mud_puddle():
    return [solid(smooth([(-54, 2), (-36, -14), (-10, -12), (16, -19), (48, -10), (42, 4), (50, 14), (14, 19),
                          (-12, 14), (-38, 18)]), MUD, stroke(ellipse(0, 1, 22, 6), lighter(MUD, 0.25), 2.5), line=3),
            flat([ellipse(-56, -15, 6, 3.5), ellipse(58, 1, 4, 3)], MUD, line=1.5)]


def mud_splat():
    reach = (1, .55, .9, .55, 1.05, .5, .85, .55, 1, .55, .95, .5, .9, .55)
    splat = smooth((x, y * 0.42) for x, y in (polar(0, 0, 56 * r, i * 360 / 14) for i, r in enumerate(reach)))
    return [solid(splat, darker(MUD, 0.1), paw_print(0, 0, lighter(MUD, 0.3)), line=3),
            flat([ellipse(-52, -20, 5, 3), ellipse(54, 20, 5, 3)], MUD, line=1.5)]


def muddy_trail():
    return [solid(smooth([(-58, 4), (-42, -13), (-14, -15), (10, -6), (4, 12), (-26, 18)]), MUD,
                  fill([ellipse(-32, 3, 7, 3), ellipse(-12, -2, 4, 2)], darker(MUD, 0.25)), line=3),
            paw_print(26, 10, darker(MUD)), paw_print(48, -8, darker(MUD))]


for number, towel in enumerate(TOWELS, 1):
    centred(f"Clean_dirtyTowel_{number}.png", (146, 84), towel())
for number, trash in enumerate(TRASH, 1):
    centred(f"Clean_trash_{number}.png", (96, 88), trash())
for number, (leaf, turn) in enumerate(zip(LEAVES, (-25, 65, -60)), 1):
    centred(f"Clean_leaves_{number}.png", (100, 84), at(0, 0, at(0, 0, leaf(), rotate=turn), scale=(1.08, 0.85)))

# Each weed with the place of its root, so that all grow on the lawn and the thistle and the nettle stand apart.
WEEDS = [(dandelion, (0, 16)), (thistle, (-10, 14)), (dry_grass, (0, 34)), (bramble, (0, 36)), (puffball, (0, 34)),
         (nettle, (18, 16)), (foxtail, (0, 34))]
MOUND = solid("M-17 5Q0-12 17 5Q0 10-17 5Z", MUD, line=2)
for number, (weed, root) in enumerate(WEEDS, 1):
    centred(f"Clean_treeCut_{number}.png", (120, 130), at(*root, weed(), MOUND))

ALGAE = [
    algae(blob(58, 27, 1), [(-30, 2, 6), (6, 6, 8), (34, -2, 5)], (-30, -11, 13, 5)),
    algae(dripping((8, 22, 6, 16, 10)), [(-36, -8, 6), (-2, -10, 5), (30, -6, 7)], (-22, -16, 13, 4.5)),
    algae(blob(34, 46, 4), [(-10, -12, 6), (8, 8, 8), (-6, 30, 5)], (-14, -30, 6, 10)),
    at(0, 0, algae(dripping((18, 6, 14, 24, 8)), [(-30, -6, 7), (6, -12, 5), (34, -6, 5)], (-18, -16, 13, 4.5)),
       rotate=-5),
]
for number, (patch, size) in enumerate(zip(ALGAE, [(136, 70), (136, 76), (80, 108), (136, 80)]), 1):
    centred(f"Clean_algae_{number}.png", size, patch)

for number, mud in enumerate([mud_puddle, mud_splat, muddy_trail], 4):
    centred(f"Clean_dirt_{number}.png", (130, 56), at(0, 3, mud(), scale=0.9))
