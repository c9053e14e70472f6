"""Ten tapes and ten band-aids, each with its own motif, and the first-aid case that they are chosen from."""

from assetkit.draw import *

from assets.common.scenery import flower
from assets.common.widgets import panel, paw_print


def dog_bone(colour):
    knobs = [circle(x, y, 4.6) for x in (-9, 9) for y in (-3.6, 3.6)]
    return at(0, 0, fill([rect(-9, -3.6, 18, 7.2), *knobs], colour), rotate=-30)


def fish(colour):
    body = [ellipse(-3, 0, 10, 7), polygon([(3, 0), (13, -8), (13, 8)], 2)]
    return fill(body, colour) + fill(circle(-7, -1, 1.6), INK)


def smiley():
    return join(fill(circle(0, 0, 12), YELLOW), mirrored(fill(circle(4, -3, 1.8), INK)),
                stroke("M-6 3Q0 9 6 3", INK, 1.8))


def rainbow():
    return [stroke(f"M{-r} 6A{r} {r} 0 0 1 {r} 6", colour, 3.6) for r, colour in ((12, RED), (8.6, GOLD), (5.2, WATER))]


def moon(colour):
    return fill("M3-12A12 12 0 1 0 12 5A10 10 0 0 1 3-12Z", colour)


# A colour, and a motif about 24 across that shows on it.
DESIGNS = [(PINK, fill(heart(0, 0, 12), WHITE)), (BLUE, fill(star(0, 0, 14, rounding=1.5), YELLOW)),
           (GREEN, flower(0, 0, 13, WHITE)), (ORANGE, paw_print(0, 0, 13, WHITE)), (PURPLE, moon(YELLOW)),
           (RED, dog_bone(WHITE)), (AQUA, fish(CORAL)), (YELLOW, fill(droplet(0, 4, 8.5), WATER)), (TEAL, smiley()),
           ("#f0e6ff", rainbow())]


def band_aid(colour, motif):
    """170 × 66."""
    holes = [circle(side * x, y, 3) for side in (-1, 1) for x, y in ((48, -13), (48, 13), (59, 0), (69, -12), (69, 12))]
    return join(solid(rect(-85, -33, 170, 66, 30), lighter(colour, 0.45), fill(holes, darker(colour, 0.1)),
                      edge=outline_of(colour), line=5, shade=0.6),
                flat(rect(-33, -33, 66, 66, 8), colour, line=4), motif)


def slanted_band_aid(colour, motif, slant):
    """The motif stays upright."""
    return at(0, 0, band_aid(colour, at(0, 0, motif, rotate=-slant, scale=1.9)), rotate=slant)


def tape_roll(colour, motif):
    strip = "M-66-22H104L96-13L105-4L96 5L105 14L96 23L104 34H-66Z"
    return join(solid(strip, colour, stroke(["M-60-14H92", "M-60 26H92"], WHITE, 2, 0.7, dash="6 6"),
                      (at(x, 6, motif, scale=1.1) for x in (-4, 32, 68)), line=3.5, shade=0.5, shine=0),
                solid(circle(-66, -4, 39), colour,
                      stroke([circle(-66, -4, r) for r in (22, 30)], darker(colour, 0.14), 2), line=3.5),
                flat(circle(-66, -4, 14), PAPER, edge=outline_of(colour)))


def wrapped_tape(colour, motif):
    """Three turns round a leg, about 78 × 76."""
    turn = "M-37-12Q0-4 37-12Q42 0 37 12Q0 21-37 12Q-42 0-37-12Z"
    plain = [at(0, y, solid(turn, lighter(colour, 0.3), edge=outline_of(colour), line=3, shade=0.5, shine=0),
                rotate=tilt) for y, tilt in ((24, -4), (-22, 5))]
    return join(plain, solid("M-38-17Q0-9 38-19Q44-2 38 15Q0 25-38 17Q-44 0-38-17Z", colour,
                             (at(x, 4 - abs(x) * 0.12, motif, scale=size)
                              for x, size in ((-26, 0.6), (0, 1), (26, 0.6))),
                             line=3, shade=0.5, shine=0))


def first_aid_case():
    cross = [rect(-13, -4.5, 26, 9, 3), rect(-4.5, -13, 9, 26, 3)]
    paws = tiled(120, 120, paw_print(30, 30, 13, ROSE, -20, 0.16), paw_print(90, 90, 13, SKY, 20, 0.16))
    return join(tube("M-76-296V-316Q-76-336-54-336H54Q76-336 76-316V-296", GOLD, 14),
                panel(680, 612, fill(rect(-340, -306, 680, 612), paws), colour=CORAL, border=20, radius=48),
                mirrored(solid(rect(200, -314, 50, 32, 8), GOLD, line=3)),
                at(0, -300, flat(circle(0, 0, 23), WHITE, edge=outline_of(CORAL)), fill(cross, GREEN)))


centred("Puppy_panal.png", (700, 700), first_aid_case())
centred("Puppy_bandaid_icon.png", (104, 104), at(3, -8, slanted_band_aid(*DESIGNS[0], -40), scale=0.58))

for number, design in enumerate(DESIGNS, 1):
    centred(f"Puppy_fascia{number}_thumb.png", (240, 106), tape_roll(*design))
    # The game stretches the tape to 0.9 by 1.5, and a band-aid on the puppy to 1.5.
    centred(f"Puppy_fascia{number}.png", (100, 60), at(0, 0, wrapped_tape(*design), scale=(1 / 0.9, 1 / 1.5)))
    centred(f"Puppy_Bandaids{number}_thumb.png", (116, 200), slanted_band_aid(*design, -76))
    centred(f"Puppy_Bandaids{number}.png", (56, 44), at(0, 0, slanted_band_aid(*design, 24), scale=0.29))
