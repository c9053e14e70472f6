"""The pool's loudspeaker, as a drawing. Nothing is registered here.

(0, 0) is the dancing skeleton's origin, at the lower left. The scenes show it at SHOWN_SCALE; a sprite that stands in
for it uses `speaker_sprite`.
"""

from assetkit.draw import *

SHOWN_SCALE = (0.37, 0.33)
SPRITE_CENTRE = (160, -112)  # where the repair scene's sprite has its middle, in this drawing
FOOT = (160, 70)             # the middle of its underside
WOOFER, TWEETERS = (160, -48), ((106, -214), (214, -214))
CABINET = "#8f6be8"
_LINE = 9


def cabinet():
    feet = [solid(rect(x, 40, 52, 30, 12), SLATE, line=_LINE, shine=0) for x in (62, 206)]
    handle = tube("M104-284V-304Q104-326 126-326H194Q216-326 216-304V-284", GOLD, 18, line=8)
    baffle = flat(rect(54, -270, 212, 304, 30), lighter(CABINET, 0.5), line=6, edge=darker(CABINET, 0.2))
    return join(feet, handle, solid(rect(32, -292, 256, 346, 46), CABINET, line=_LINE), baffle)


def cone(x, y, r, rim_colour):
    """The rim is `r` wide and a little taller, since the scenes squash the speaker."""
    return at(x, y, solid(circle(0, 0, r), rim_colour, line=7),
              flat(circle(0, 0, r * 0.76), SLATE, paint=radial("#2f2a42", "#6a6486"), line=5),
              stroke(circle(0, 0, r * 0.54), WHITE, 3, 0.25), solid(circle(0, 0, r * 0.3), rim_colour, line=5),
              scale=(1, 1.1))


def woofer():
    return cone(*WOOFER, 72, PINK)


def tweeter(index):
    return cone(*TWEETERS[index], 36, (GOLD, AQUA)[index])


def lamps(shift=0, lit=True):
    colours = (RED, YELLOW, GREEN, SKY, ORANGE)
    return join(flat(ellipse(96 + 32 * i, -152, 10, 11), colours[(i + shift) % 5] if lit else STEEL, line=4)
                for i in range(5))


def _damage():
    x, y = WOOFER
    hole = flat(star(x, y, 50, 0.62, 7), "#241e33", line=4, edge=STEEL)
    coil = tube(f"M{x} {y}c34-26 44 26 16 24s10-44 34-18s-2 44-10 26s22-26 40 6", SILVER, 7, line=4)
    cracks = stroke(["M226-290L204-262L226-248L210-226", "M34-96L66-84L56-58L84-46"], INK, 7)
    wires = [tube("M286-190Q330-210 322-160T346-128", RED, 8, line=4),
             tube("M286-170Q312-150 304-110", YELLOW, 8, line=4)]
    soot = fill([ellipse(92, -128, 44, 30), ellipse(238, -108, 30, 36)], INK, 0.22)
    return join(soot, hole, cracks, wires, coil, at(x + 92, y + 52, cone(0, 0, 38, PINK), rotate=28))


def speaker(broken=False):
    return join(cabinet(), woofer(), tweeter(0), tweeter(1), lamps(lit=not broken), broken and _damage())


def speaker_sprite(broken=False):
    """The speaker at the size it is shown, for a `centred` picture of 150 x 150 that lies where the skeleton does."""
    return at(0, 0, at(-SPRITE_CENTRE[0], -SPRITE_CENTRE[1], speaker(broken)), scale=SHOWN_SCALE)
