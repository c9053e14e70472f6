"""The garden round the pool, and things that furnish rooms. Registers nothing.

Whatever stands is placed by the middle of its foot.
"""

import math
import random

from assetkit.draw import *

LEAF = "#5fcf72"
LEAF_EDGE = "#37a258"
PARTY_COLOURS = [PINK, GOLD, AQUA, LIME, LILAC, CORAL]


def scattered(count, left, top, right, bottom, seed=0):
    """Points strewn over a rectangle, the same in every build."""
    chance = random.Random(seed)
    return [(round(left + chance.random() * (right - left)), round(top + chance.random() * (bottom - top)))
            for _ in range(count)]


def sky(horizon=768, width=1024):
    return fill(rect(0, 0, width, horizon), linear("#62c6ff", "#9fdfff", "#dcf6ff"))


def sun(x, y, r=46, face=True):
    rays = [capsule(*polar(0, 0, 58, a), *polar(0, 0, 72 if a % 60 else 66, a), 4.5) for a in range(0, 360, 30)]
    smile = join(mirrored(stroke("M10-4Q16-13 22-4", "#c9792b", 3.5), fill(ellipse(26, 8, 7, 5), CORAL, 0.45)),
                 stroke("M-11 10Q0 23 11 10", "#c9792b", 3.5))
    return at(x, y, fill(circle(0, 0, 130), radial(("#fffbd0", 0.9), ("#fffbd0", 0))), fill(rays, YELLOW),
              solid(circle(0, 0, 46), YELLOW, line=3, edge=GOLD, shade=0.5), face and smile, scale=r / 46)


def cloud(x, y, scale=1, flip=False):
    """About 190 × 85, centred."""
    puffs = [rect(-95, 2, 190, 40, 20), circle(-48, 4, 30), circle(0, -6, 38), circle(48, 8, 28)]
    return at(x, y, fill(puffs, "#d8edfb"), clipped(puffs, at(-3, -9, fill(puffs, WHITE))), scale=scale, flip=flip)


def hills(y, width=1024):
    """Two rows of far hills, up to 130 high, standing on the line `y`."""
    return at(0, y, fill("M0-70Q130-160 300-90T620-95T1024-100V0H0Z", "#c2efc0"),
              fill("M0-30Q170-115 380-45Q600-110 790-55Q900-90 1024-50V0H0Z", "#a4e5a2"), scale=(width / 1024, 1))


def frond(length=150, colour=LEAF):
    """A palm leaf that arches to the right from (0, 0)."""
    blade = ("M0 0C30-48 110-52 150 14Q134 2 122 0L120-12L110-3Q98-7 88-6L83-20L75-5"
             "Q62-4 53-1L46-15L41 2Q20 6 0 0Z")
    return at(0, 0, at(0, 0, flat(blade, colour, fill("M0 0C40-34 105-40 150 14V40H0Z", darker(colour, 0.1)),
                                  stroke("M6-4C42-33 100-37 138 0", lighter(colour, 0.45), 2.5),
                                  line=2.5, edge=darker(colour, 0.27)), scale=(1, 1.25)), scale=length / 150)


def palm(x, y, scale=1, flip=False):
    """About 320 high and 290 wide; its crown leans 40 to the right."""
    trunk = "M-23 0Q-20-130 28-232L52-226Q16-120 23 0Q0 8-23 0Z"
    rings = [f"M-40 {-i * 32 - 8}Q{i * 4} {-i * 32 + 12} 70 {-i * 32}" for i in range(1, 8)]
    back = [at(0, 0, frond(120, darker(LEAF, 0.1)), rotate=turn, flip=left)
            for turn, left in ((48, False), (-48, True), (-58, False))]
    front = [at(0, 0, frond(length), rotate=turn, flip=left)
             for length, turn, left in ((125, 42, True), (140, -22, False), (148, 2, True), (148, 14, False))]
    nuts = [solid(circle(nx, ny, 13), BROWN, line=2.5) for nx, ny in ((-14, 10), (14, 11), (0, 20))]
    return at(x, y, ground_shadow(4, 2, 52),
              solid(trunk, "#e0a76c", stroke(rings, "#bd8048", 3), line=3, edge="#ab6f3c", shine=0),
              at(40, -232, back, front, nuts), scale=scale, flip=flip)


def flower(x, y, r=9, colour=ROSE, middle=YELLOW):
    petals = [circle(*polar(x, y, r * 0.6, 72 * i - 90), r * 0.46) for i in range(5)]
    return join(flat(petals, colour, line=max(0.8, r * 0.07), edge=darker(colour, 0.16)),
                fill(circle(x, y, r * 0.32), middle))


def bush(x, y, scale=1, blossom=ROSE, colour=LEAF):
    """About 160 × 85. `blossom` may be None."""
    outline = "M-70 0C-92-18-78-54-50-50C-48-84-4-94 10-68C30-84 58-70 56-46C84-46 90-14 70 0Z"
    leaves = stroke(["M-52-22q6 7 13 1", "M-8-48q6 7 13 1", "M28-16q6 7 13 1"], darker(colour, 0.14), 2.5)
    flowers = blossom and [flower(fx, fy, 9, blossom) for fx, fy in ((-52, -34), (-22, -60), (-8, -22), (30, -50),
                                                                    (56, -22))]
    return at(x, y, solid(outline, colour, leaves, line=2.5, edge=darker(colour, 0.22), shine=0.6), flowers,
              scale=scale)


def grass_tuft(x, y, scale=1, colour=LEAF_EDGE):
    return at(x, y, fill("M-9 0Q-9-8-14-14Q-5-11-3-4Q-3-13 1-20Q4-11 3-4Q7-11 14-13Q9-7 9 0Z", colour, 0.7),
              scale=scale)


def fence(left, right, y, height=90, colour=PAPER):
    edge = mix(colour, "#9c8aa6", 0.35)
    rails = [flat(rect(left, y - height * up, right - left, height * 0.12), mix(colour, edge, 0.4), line=2, edge=edge)
             for up in (0.7, 0.32)]
    picket = polygon([(0, 0), (0, 14 - height), (13, -height), (26, 14 - height), (26, 0)], 4)
    picket = flat(picket, colour, fill(rect(20, -height, 6, height), edge, 0.3), line=2, edge=edge)
    return join(rails, (at(x, y, picket) for x in range(int(left) + 4, int(right) - 12, 38)))


def potted_plant(x, y, scale=1, pot=CORAL):
    """About 130 × 170."""
    blade = "M0 0C-24-30-22-70 0-96C22-70 24-30 0 0Z"
    leaves = [at(0, -52, flat(blade, colour, stroke("M0-4V-78", lighter(colour, 0.4), 2.5), line=2.5, edge=LEAF_EDGE),
                 rotate=turn, scale=size)
              for turn, size, colour in ((-56, 0.8, "#4dbf68"), (56, 0.8, "#4dbf68"), (0, 1.2, "#4dbf68"),
                                         (-26, 1, LEAF), (28, 0.98, LEAF))]
    dots = fill([circle(dx, -24, 4) for dx in (-16, 0, 16)], WHITE, 0.7)
    return at(x, y, ground_shadow(2, 0, 40), leaves,
              solid(polygon([(-32, -50), (32, -50), (24, 0), (-24, 0)], 7), pot, dots, line=2.5, shine=0),
              solid(rect(-38, -62, 76, 18, 7), lighter(pot, 0.2), line=2.5, edge=outline_of(pot)), scale=scale)


def bunting(x1, y1, x2, y2, sag=40, size=30, colours=PARTY_COLOURS):
    """Pennants on a string that hangs `sag` below the line between its ends."""
    def along(t):
        return x1 + (x2 - x1) * t, y1 + (y2 - y1) * t + 4 * sag * t * (1 - t)

    def pennant(index, t):
        colour = colours[index % len(colours)]
        tilt = math.degrees(math.atan((y2 - y1 + 4 * sag * (1 - 2 * t)) / (x2 - x1)))
        return at(*along(t), flat(polygon([(-15, 0), (15, 0), (0, 36)], 3), colour, fill(circle(0, 12, 4), WHITE, 0.75),
                                  line=2, edge=darker(colour, 0.18)), rotate=tilt, scale=size / 30)
    count = max(1, int(math.dist((x1, y1), (x2, y2)) / (size * 1.3)))
    return join(stroke(polyline(along(i / 24) for i in range(25)), "#b99a86", 2.5),
                (pennant(i, (i + 0.5) / count) for i in range(count)))


def window(x, y, width=200, height=180, curtains=ROSE, frame=PAPER):
    """Centred on (x, y), with a view of the garden. Sill and curtains reach about 24 beyond it."""
    w, h = width / 2, height / 2
    edge = mix(frame, "#9c8aa6", 0.45)
    view = join(cloud(-w * 0.3, -h * 0.45, width / 520), cloud(w * 0.6, -h * 0.05, width / 760),
                fill(ellipse(-w * 0.6, h, w, h * 0.5), "#c2efc0"), fill(ellipse(w * 0.6, h, w, h * 0.38), "#a4e5a2"))
    drape = (f"M{w + 18} {-h - 14}H{w * 0.5}Q{w * 0.55} {-h * 0.1} {w - 2} {h * 0.3}"
             f"Q{w - 18} {h * 0.6} {w - 16} {h - 4}H{w + 18}Z")
    spots = tiled(26, 26, fill([circle(6, 6, 3), circle(19, 19, 3)], WHITE, 0.6))
    hangings = curtains and join(
        mirrored(solid(drape, curtains, fill(drape, spots), line=2.5, edge=darker(curtains, 0.2), shade=0.6, shine=0),
                 flat(rect(w - 6, h * 0.3 - 5, 26, 10, 5), YELLOW, line=2)),
        tube(f"M{-w - 22} {-h - 15}H{w + 22}", WOOD, 6, line=2))
    return at(x, y, flat(rect(-w - 9, -h - 9, width + 18, height + 18, 12), frame, line=2.5, edge=edge),
              flat(rect(-w, -h, width, height, 6), SKY, view, paint=linear("#8fd8ff", "#e2f7ff"), line=2.5, edge=edge),
              stroke([f"M0 {-h}V{h}", f"M{-w} 0H{w}"], frame, 7),
              flat(rect(-w - 22, h + 2, width + 44, 14, 6), frame, line=2.5, edge=edge), hangings)
