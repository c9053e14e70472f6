"""The patient's arm in close-up, resting on a pillow, and the plaster on it."""

from assetkit.draw import *

from assets.cast import body
from assets.cast.cat import COATS, head
from assets.cast.coats import furry
from assets.common.widgets import panel
from assets.painting.cast import SIZE, SLANT, cast

PLASTER = on_canvas(690, 394)
CARD = on_canvas(678, 415)
CARD_SIZE = (660, 634)


def pillow():
    outline = smooth([(-244, -146), (0, -156), (244, -146), (256, 0), (244, 146), (0, 156), (-244, 146), (-256, 0)])
    dots = tiled(60, 60, fill([heart(15, 15, 8), circle(45, 45, 4)], WHITE, .8))
    return [at(8, 12, fill(outline, SHADOW, .1)),
            solid(outline, "#ffe0e8", fill(rect(-300, -200, 600, 400), dots), line=3, edge=ROSE, shine=0)]


def arm(coat):
    """Lying level, from beyond the card's corner to the paw."""
    upper = capsule(-460, 0, 0, 0, 82, 66)
    back, front = body.forearm(coat, pads=True)
    marks = at(0, 0, body.fur_marks(coat, [(x, -36) for x in (-92, -118, -144, -170)], 84), scale=2.3)
    shade = fill(polygon([(-470, 50), (0, 38), (0, 90), (-470, 90)]), SHADOW, .11)
    return [at(10, 14, fill([upper, capsule(0, 0, 228, 0, 70)], SHADOW, .12)), stroke(upper, coat.edge, 19),
            at(20, 0, back, front, rotate=-90, scale=2.4), furry(upper, coat, marks, shade, depth=0)]


def portrait(coat):
    disc = circle(0, 0, 92)
    shoulders = at(0, 440, body.torso(coat), scale=.76)
    return [at(0, 5, fill(circle(0, 0, 100), SHADOW, .15)), flat(circle(0, 0, 100), WHITE, edge=SKY),
            fill(disc, "#fff3b8"), clipped(disc, shoulders),
            at(0, 2, head(coat, eyes="right", mouth="open"), scale=.66)]


def close_up(coat):
    """A solid card: whatever is painted or stuck beside the plaster disappears under it."""
    sheet = tiled(56, 56, fill(rect(0, 0, 28, 56), WHITE, .3), fill(rect(0, 0, 56, 28), WHITE, .3))
    scene = [fill(rect(0, 0, *CANVAS), "#c5e8ff"), fill(rect(0, 0, *CANVAS), sheet),
             at(PLASTER[0] + 34, PLASTER[1] + 22, pillow(), rotate=24, scale=.94),
             at(*PLASTER, arm(coat), rotate=SLANT), at(*on_canvas(484, 226), portrait(coat))]
    return at(*CARD, panel(*CARD_SIZE, at(-CARD[0], -CARD[1], scene), colour=SKY))


centred("Paint_pato.png", SIZE, at(0, 0, cast(), rotate=SLANT))
for number, coat in enumerate(COATS, 1):
    cutout(f"Paint_painthand_01_{number}.png", (724, 660), (707, 417), close_up(coat))
    # Directly under the plaster, to back its soft edge.
    cutout(f"painthand_01_blank{number}.png", (420, 380), (707, 417),
           at(*PLASTER, stroke(rect(-164, -80, 328, 160, 30), coat.edge, 4), rotate=SLANT))
