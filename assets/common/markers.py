"""What shows the child where to touch, the unseen probes, and the cats' shadows."""

from assetkit.draw import *

from assets.common.widgets import sticker

GLOVE_EDGE = "#5a5a9c"


def pointing_hand():
    """A white glove pointing straight up, its fingertip at (0, -96)."""
    glove = ("M-14-82A14 14 0 0 1 14-82V-36C18-46 36-44 37-29C43-37 57-33 57-19C64-24 74-19 74-6"
             "C74 22 66 38 54 50H2C-12 40-30 18-43-2C-52-18-32-28-22-14L-14-4Z")
    creases = stroke(["M14-36V-16", "M37-29V-12", "M57-19V-6"], GLOVE_EDGE, 4)
    seams = stroke(["M15 10L18 30", "M31 10V30", "M47 10L44 30"], "#c9c6e6", 4)
    return join(solid(glove, WHITE, line=5, edge=GLOVE_EDGE, shine=0), creases, seams,
                solid(rect(-6, 46, 68, 24, 11), PINK, line=5, edge=GLOVE_EDGE))


def ring(r, colour, width):
    band = circle(0, 0, r)
    return join(stroke(band, NAVY, width + 14), stroke(band, WHITE, width + 9), stroke(band, colour, width))


def halo():
    """Dark, white and bright bands, so that one of them shows against anything, even at a third of its size."""
    band = circle(0, 0, 60)
    glints = [sparkle(*polar(0, 0, 60, turn), 15) for turn in range(45, 360, 90)]
    return [stroke(band, NAVY, 38), stroke(band, WHITE, 29), stroke(band, "#ffc400", 20), glints]


def circling_arrows():
    arrow = "M-57-12A58 58 0 0 1 26-52L33-65L52-22L6-17L14-31A34 34 0 0 0-33-8Z"
    return sticker([at(0, 0, solid(arrow, GOLD, shade=0.5), rotate=turn) for turn in (0, 180)], border=4)


def pointer_arrow():
    """It is centred on the hurt, so the middle stays clear and the arrow comes in from the corner."""
    arrow = polygon([(0, 0), (22, -18), (22, -8), (44, -8), (44, 8), (22, 8), (22, 18)], 3)
    return join(stroke(circle(0, 0, 25), WHITE, 8), stroke(circle(0, 0, 25), RED, 4, dash="9 8.4"),
                at(10, -10, stroke(arrow, WHITE, 8), solid(arrow, RED, line=2.5, shade=0.5), rotate=-45))


centred("Tovrane Hand.png", (165, 165),
        at(-6, -2, sticker(at(0, 0, pointing_hand(), rotate=-45), border=3), scale=0.95))
centred("Indication.png", (160, 160), halo())
centred("playarea_Indication.png", (150, 150), ring(61, GOLD, 13))  # clear inside, so the target shows
centred("rub_indication.png", (150, 150), circling_arrows())
centred("Puppy_arrow.png", (100, 100), pointer_arrow())

# Probes are never seen: only their sizes count, as the tolerance of a hit.
centred("fire.png", (19, 32), flat(droplet(0, 6, 8), ORANGE, fill(droplet(0, 9, 4), YELLOW), line=2))
centred("Hidden_fire.png", (40, 40), flat(droplet(0, 6, 12), ORANGE, fill(droplet(0, 10, 6), YELLOW), line=2))

for name in ("drop_shadow.png", "Character_sedrow.png"):
    centred(name, (270, 64), blurred(3, fill(ellipse(0, 0, 125, 23), SHADOW, 0.2)))
