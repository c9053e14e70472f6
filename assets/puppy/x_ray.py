"""The scene as the X-ray sees it, and the frame that it is seen through."""

import math

from assetkit.draw import *

from assets.cast import puppy

ORIGIN = on_canvas(539, 67)
SCREEN, FLESH, BONE = "#1b2a6b", "#3c68c4", "#eafaff"
FRAME = (210, 150)


def bone(x1, y1, x2, y2, r=7):
    across = 90 + math.degrees(math.atan2(y2 - y1, x2 - x1))
    knobs = [circle(*polar(x, y, side * r * 0.8, across), r * 1.15)
             for x, y in ((x1, y1), (x2, y2)) for side in (-1, 1)]
    return flat([capsule(x1, y1, x2, y2, r), *knobs], BONE, line=1.5, edge=SCREEN)


def toes(x, y):
    return fill([capsule(x + dx * 0.6, y - 8, x + dx, y + 8, 5.5) for dx in (-24, 0, 24)], BONE)


def silhouette():
    legs = [puppy.front_leg_outline(x) for x in (puppy.FAR_LEG, puppy.NEAR_LEG)]
    paws = [puppy.hind_paw_outline(*place) for place in puppy.HIND_PAWS]

    def glowing(outline):
        return flat(outline, FLESH, line=3, edge=AQUA)

    return join(glowing([puppy.TAIL, puppy.TORSO, *puppy.HAUNCHES, *legs, *paws]),
                at(*puppy.HEAD, glowing(puppy.SKULL), mirrored(glowing(puppy.EAR))))


def skull():
    """Round and smiling, so that it frightens nobody."""
    dome = "M0-114C64-114 102-76 102-14C102 26 84 46 64 58C66 96 40 112 0 112C-40 112-66 96-64 58" \
           "C-84 46-102 26-102-14C-102-76-64-114 0-114Z"
    return join(fill(dome, BONE),
                mirrored(stroke("M30 0Q54-44 78 0", FLESH, 11), fill(ellipse(66, 26, 15, 9), ROSE)),
                fill(heart(0, 44, 17), FLESH), stroke("M-42 76Q-20 98 0 78Q20 98 42 76", FLESH, 5))


def skeleton():
    ribs = [stroke(f"M0 {y}Q{reach} {y - 14} {reach} {y + 22}", BONE, 9)
            for y, reach in ((-250, 52), (-224, 64), (-198, 68))]
    spine = [rect(-10, y, 20, 17, 6) for y in range(-286, -120, 21)]
    tail = [circle(x, y, r) for x, y, r in ((162, -74, 9), (183, -83, 9), (200, -98, 8), (212, -117, 8), (217, -138, 7),
                                            (217, -158, 6), (215, -176, 5))]
    front_legs = [[bone(x, -166, x, -122, 8), bone(x, -98, x, -52, 9), toes(x, -27)]
                  for x in (puppy.FAR_LEG, puppy.NEAR_LEG)]
    return join(at(-30, 0, fill(spine, BONE), mirrored(ribs)), fill(tail, BONE), front_legs,
                bone(72, -130, 136, -106, 9), bone(134, -84, 94, -54), bone(-128, -116, -140, -70),
                (toes(x, y + 2) for x, y in puppy.HIND_PAWS), fill(heart(44, -188, 17), PINK),
                at(*puppy.HEAD, skull()))


def frame():
    """It fills its picture to the corners, to hide the edges of the view behind it."""
    glass = rect(-91, -62, 182, 124, 14)
    lamps = [flat(circle(x, 68, 3.6), colour, line=1.2) for x, colour in ((-14, LIME), (0, YELLOW), (14, PINK))]
    sights = [at(0, 0, stroke("M-80-38V-51H-67", AQUA, 3), scale=(x, y)) for x in (-1, 1) for y in (-1, 1)]
    return join(erased(fill(glass, "#000"), solid(rect(-104, -74, 208, 148, 2), ORANGE, shade=0.4, shine=0)),
                stroke(glass, outline_of(ORANGE), 3), stroke("M-92-67.5H-30", WHITE, 3, 0.6), lamps, sights)


cutout("Puppy_x_ray_injuries.png", (1040, 848), (520, 344), fill(rect(0, 0, *CANVAS), SCREEN, 0.88),
       fill(rect(0, 0, *CANVAS), tiled(32, 32, stroke("M0 .5H32M.5 0V32", AQUA, 1, 0.16))),
       at(*ORIGIN, silhouette(), skeleton()))
centred("Puppy_xray.png", FRAME, frame())
centred("Puppy_xray_icon.png", (100, 84),
        at(3, -8, flat(rect(-44, -33, 88, 66, 10), ORANGE), flat(rect(-36, -25, 72, 50, 6), SCREEN, line=2),
           bone(-20, 8, 20, -8, 6)))
