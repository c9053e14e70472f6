"""A standing cat's body in parts. (0, 0) is on the ground between the feet, and y points down.

`side` is -1 for the limb on the left of the picture and 1 for the one on the right.
"""

import math
from collections import namedtuple

from assetkit.draw import *

from .coats import fading, furry, rim, stripe

HEAD = (0, -597)
NECK = (0, -515)
WAIST = (0, -340)
SHOULDER = (58, -466)
UPPER_ARM, FOREARM = 84, 86  # shoulder to elbow, and elbow to the middle of the paw
SHOULDER_ROUND, ELBOW_ROUND = 28, 24  # the upper arm's half-widths at its two ends
RESTING_ARM = (31, 15)        # degrees out from hanging straight down, for each of the two
LIGHT = (-12, -8)             # how far a shaded part's lit copy is moved, towards the light at the upper left

# A tail's three pieces: where each starts, its curve from there and its tabby rings (x, y, turn); and its pale tip.
Tail = namedtuple("Tail", "joints curves rings tip")
RAISED_TAIL = Tail(((56, -312), (124, -262), (178, -316)),
                   ("Q84-264 124-262", "Q172-262 178-316", "C181-350 162-378 182-410"),
                   ([(100, -267, 112)], [(136, -263, 80), (166, -282, 36)], [(177, -340, 0)]),
                   "M174-382Q174-397 182-410")
# Carried below the paws, it hides nothing on the shelves that a customer stands in front of.
LOW_TAIL = Tail(((56, -300), (100, -168), (152, -126)),
                ("Q82-236 100-168", "Q113-122 152-126", "C184-130 190-170 180-212"),
                ([(94, -190, 164)], [(115, -140, 134), (142, -126, 90)], [(177, -146, 34)]),
                "M185-184Q184-198 180-212")

TORSO = ("M0-530C24-530 30-498 58-492C76-486 73-452 80-422C88-394 99-368 99-334C99-286 50-272 0-272"
         "C-50-272-99-286-99-334C-99-368-88-394-80-422C-73-452-76-486-58-492C-30-498-24-530 0-530Z")
LEG = ("M-2-366H92C104-334 106-290 102-246C98-200 88-166 85-130C83-104 80-84 80-50"
       "H13C12-90 7-120 6-160C5-200 6-226-2-250Z")
FOOT = "M12-72C8-52 1-40 2-24C4-3 26 0 54 0C86 0 108-5 108-28C108-52 86-56 80-78Z"


def torso(coat):
    bib = ("M0-512C30-512 40-486 40-462C40-440 63-410 63-364C63-318 32-298 0-298"
           "C-32-298-63-318-63-364C-63-410-40-440-40-462C-40-486-30-512 0-512Z")
    ruff = stroke("M-17-458Q-12-448-8-445Q-5-451-3-452Q0-443 4-440Q9-448 10-452Q14-449 17-457",
                  mix(coat.pale, coat.edge, 0.35), 2.6)
    chin_shadow = fill(ellipse(4, -514, 62, 24), SHADOW, 0.12)
    flanks = mirrored(fur_marks(coat, [(88, -416), (96, -390)], 172))
    body = furry(TORSO, coat, fill(bib, coat.pale), flanks, ruff, chin_shadow, depth=0)
    return fading(-326, -340, rim(TORSO, coat)) + fading(-276, -290, body)


def legs(coat):
    """Both legs with the hips that join them."""
    def leg(side):
        sock = "M0-84Q12-98 23-86Q34-102 46-87Q59-101 70-86Q82-96 94-82L120-40V10H-10Z"
        marks = fur_marks(coat, [(102, -218), (96, -184), (90, -150)], 176)
        shade = fill("M-4-262Q22-220 22-150Q28-90 24-60Q8-14 54-10H110V4H-4Z" if side < 0 else
                     "M96-340Q94-290 89-246Q70-150 67-70Q98-40 92-22Q76-8 0-10V4H120V-340Z", SHADOW, 0.09)
        return at(0, 0, furry([LEG, FOOT], coat, marks, fill(sock, coat.pale), shade, depth=0),
                  stroke(["M42-1Q39-13 43-24", "M75-2Q76-14 71-25"], coat.edge, 3.4), flip=side < 0)
    return join(mirrored(rim([LEG, FOOT], coat)), leg(-1), leg(1))


def fur_marks(coat, places, degrees):
    """A stripe or a spot, as the coat has them, reaching in from each of `places`."""
    if coat.markings == "tabby":
        return fill([stripe(x, y, 34, 16, degrees) for x, y in places], coat.mark)
    if coat.markings == "spotted":
        return fill([circle(*polar(x, y, 15 + 13 * (i % 2), degrees), 8 - 2 * (i % 2))
                     for i, (x, y) in enumerate(places)], coat.mark)
    return ""


# A limb's piece hangs straight down from its joint at (0, 0). It comes as a `back`, the whole outline, which goes
# behind whatever the piece grows out of, and a `front`, whose outline only begins clear of the joint.

def limb_piece(outline, coat, *inside, clear=26):
    """The (back, front) of a piece of limb."""
    return rim(outline, coat), fading(clear - 8, clear + 6, rim(outline, coat)) + furry(outline, coat, inside, depth=0)


def upper_arm(coat, side, swing):
    """Plump, and outlined all round, so that it stands out from a flank of the same fur. `side` and `swing` say how
    the piece will be hung from its shoulder, which puts its shade on the side away from the light."""
    outline = (f"M-{SHOULDER_ROUND} 0A{SHOULDER_ROUND} {SHOULDER_ROUND} 0 0 1 {SHOULDER_ROUND} 0"
               f"Q{SHOULDER_ROUND + 4} {UPPER_ARM / 2} {ELBOW_ROUND} {UPPER_ARM}"
               f"A{ELBOW_ROUND} {ELBOW_ROUND} 0 0 1 -{ELBOW_ROUND} {UPPER_ARM}"
               f"Q-{SHOULDER_ROUND + 4} {UPPER_ARM / 2} -{SHOULDER_ROUND} 0Z")
    turn = math.radians(side * swing)
    towards_light = (side * (LIGHT[0] * math.cos(turn) - LIGHT[1] * math.sin(turn)),
                     LIGHT[0] * math.sin(turn) + LIGHT[1] * math.cos(turn))
    shade = faded(0.16, erased(at(*towards_light, fill(outline, "#000")), fill(outline, SHADOW)))
    return rim(outline, coat), rim(outline, coat) + furry(outline, coat, fur_marks(coat, [(32, 28), (32, 50)], 180),
                                                          shade, depth=0)


def forearm(coat, pads=False):
    """With `pads`, the palm faces us."""
    outline = [capsule(0, 0, 0, FOREARM - 8, 24, 25), ellipse(0, FOREARM, 30, 31)]
    mitten = at(0, FOREARM, fill("M-40-16Q-26-32-16-21Q-8-34 0-22Q9-34 17-21Q27-32 40-16V40H-40Z", coat.pale))
    beans = fill([heart(0, -3, 13), ellipse(-16, 12, 5.5, 7), ellipse(0, 19, 6, 7), ellipse(16, 12, 5.5, 7)], "#ff9db6")
    toes = stroke(["M-10 30Q-12 22-10 15", "M10 30Q12 22 10 15"], coat.edge, 3.2)
    return limb_piece(outline, coat, fur_marks(coat, [(29, 28)], 180), mitten, at(0, FOREARM, beans if pads else toes))


def arm_joints(side, angles=RESTING_ARM):
    """Where the shoulder, elbow and paw are when the upper arm and forearm swing out by `angles`."""
    shoulder = (side * SHOULDER[0], SHOULDER[1])
    elbow = polar(*shoulder, UPPER_ARM, 90 - side * angles[0])
    return shoulder, elbow, polar(*elbow, FOREARM, 90 - side * angles[1])


def arm(coat, side, angles=RESTING_ARM, pads=False):
    """Three layers: behind the torso, over the torso, and over the head."""
    shoulder, elbow, _ = arm_joints(side, angles)
    upper = [at(*shoulder, layer, rotate=-side * angles[0], flip=side < 0)
             for layer in upper_arm(coat, side, angles[0])]
    lower = [at(*elbow, layer, rotate=-side * angles[1], flip=side < 0) for layer in forearm(coat, pads)]
    return upper[0], (lower[0], upper[1]), lower[1]


def tail_pieces(coat, shape=RAISED_TAIL):
    """The (outline, fur) of each of the tail's three pieces, root first. All outlines go behind all fur."""
    spines = [f"M{x} {y}{curve}" for (x, y), curve in zip(shape.joints, shape.curves)]
    tip_colour = coat.mark if coat.markings in ("patched", "spotted") else coat.pale
    tip = stroke(shape.tip, tip_colour, 42)

    def piece(spine, marks, is_last):
        bands = coat.markings == "tabby" and [at(x, y, fill(rect(-21, -6, 42, 12, 4), coat.mark), rotate=turn)
                                              for x, y, turn in marks]
        return stroke(spine, coat.edge, 50.4), join(stroke(spine, coat.fur, 42), bands, is_last and tip)
    return [piece(spine, marks, spine is spines[-1]) for spine, marks in zip(spines, shape.rings)]


def tail(coat, shape=RAISED_TAIL):
    return join(zip(*tail_pieces(coat, shape)))
