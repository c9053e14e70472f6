"""What lies on the cat before and during a treatment. The pieces are cut from drawings of the whole canvas."""

import math

from assetkit.draw import *

from assets.spa.motifs import CLAY, dollop, hair_tuft, pimple, water_drop

MIDDLE = 500  # of the cat as it stands on the mat
MASK = lighter(CLAY, .45)  # paler than the body cream, so the face stays the cat's own

centred("SpaView_pimple_01.png", (88, 88), pimple())


def on_cat(name, size, position, ink_at, *content):
    """A sprite at `position` whose drawing is centred on `ink_at`, where that part of the cat is."""
    cutout(name, size, position, at(*on_canvas(*ink_at), content))


def creamy(points, puff=4):
    """A smooth ring through `points`, listed clockwise, with a small bulge of cream between each two."""
    ring = []
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        length = math.hypot(x2 - x1, y2 - y1) or 1
        ring += [(x1, y1), ((x1 + x2) / 2 + puff * (y2 - y1) / length, (y1 + y2) / 2 - puff * (x2 - x1) / length)]
    return smooth(ring)


def face_mask():
    """Cream over the brow, round the eyes and on the bridge of the nose. The cheeks keep their blush and the nose
    and mouth stay bare, so the cat looks pampered rather than poorly."""
    right = [(0, -50), (36, -54), (68, -50), (98, -38), (116, -16), (118, 8), (106, 26), (86, 34), (64, 44),
             (40, 42), (24, 32), (14, 17)]
    outline = creamy(right + [(-x, y) for x, y in reversed(right)])
    holes = [ellipse(-52, -3, 35, 38), ellipse(52, -3, 35, 38)]
    swirls = [stroke("M-12-38q6-10 16-4q6 8-4 11", WHITE, 3.5, 0.8), mirrored(stroke("M96-20q10-4 12 6", WHITE, 3, 0.8))]
    return erased(fill(holes, "#000"), solid(outline, MASK, swirls, stroke(holes, CLAY, 6), line=2.6,
                                             edge=outline_of(CLAY)))


def smear(length, width, rotate=0):
    puffs = [((-1) ** i * width * 0.1, (i / 4 - 0.5) * (length - width * 0.8), width * 0.4) for i in range(5)]
    swirl = stroke("M-9-4q4-12 14-6q8 8-2 14q-8 2-7-5", WHITE, 3, 0.8)
    return at(0, 0, dollop(puffs, CLAY, at(0, -length * 0.14, swirl), at(0, length * 0.22, swirl, scale=0.7)),
              rotate=rotate)


# A creamed zone hides the later zones from the cotton, so no box may reach the marker of a later one.
cutout("SpaView_bodyCream_01.png", (264, 152), (510, 600), at(MIDDLE, 146, face_mask()))
on_cat("SpaView_bodyCream_02.png", (76, 150), (486, 481), (494, 455), smear(92, 56))
on_cat("SpaView_bodyCream_03.png", (110, 150), (570, 497), (582, 471), smear(98, 46, -30))
on_cat("SpaView_bodyCream_04.png", (110, 130), (432, 482), (418, 471), smear(98, 46, 30))
on_cat("SpaView_bodyCream_05.png", (80, 230), (456, 262), (452, 213), smear(126, 64, -3))
on_cat("SpaView_bodyCream_06.png", (110, 220), (534, 253), (549, 213), smear(126, 66, 3))


def wet_fur(drops):
    return join(fill(ellipse(0, 2, 32, 36), radial((SKY, 0.75), (SKY, 0.5), (SKY, 0))),
                [water_drop(*drop) for drop in drops])


THREE_DROPS = ((-13, -6, 8), (13, 2, 9), (-4, 23, 7))
TWO_DROPS = ((-10, -4, 8), (10, 14, 9))
for number, (size, position, ink_at, drops) in enumerate([
    ((84, 84), (507, 502), (507, 500), ((-22, 6, 8), (22, 8, 9))),
    ((124, 90), (448, 476), (420, 472), THREE_DROPS),
    ((84, 100), (508, 451), (504, 444), THREE_DROPS),
    ((110, 124), (595, 507), (576, 484), TWO_DROPS),
    ((100, 104), (467, 251), (452, 240), THREE_DROPS),
    ((100, 104), (537, 252), (548, 240), THREE_DROPS),
], 1):
    on_cat(f"SpaView_paleArm_0{number}.png", size, position, ink_at, wet_fur(drops))

for number, (position, ink_at) in enumerate([((531, 308), (551, 243)), ((466, 306), (449, 243)),
                                             ((454, 194), (453, 172)), ((535, 193), (547, 172))], 1):
    on_cat(f"Spaview_Bodywaxhair_0{number}.png", (130, 220), position, ink_at,
           hair_tuft(-17, -12, -20), hair_tuft(17, -6, 24), hair_tuft(-2, 22))


def sore_foot():
    return join(fill(ellipse(0, 0, 50, 40), radial((RED, 0.8), (PINK, 0.7), (PINK, 0))),
                fill([circle(-18, -6, 4), circle(4, -16, 3.5), circle(17, 2, 4.5), circle(-3, 6, 3)], "#d9405f", 0.8))


# The left one is shown mirrored about its own position.
on_cat("Spaview_redLeg_01.png", (124, 100), (452, 75), (457, 72), sore_foot())
on_cat("Spaview_redLeg_02.png", (190, 124), (511, 53), (553, 72), sore_foot())
