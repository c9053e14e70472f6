"""The fallen branch that lies across the puppy, and the four stages of its cutting. (0, 0) is where it is cut."""

from assetkit.draw import *

SIZE, POSITION, CUT = (840, 416), (577, 208), on_canvas(499, 203)
BARK, HEARTWOOD = "#a9703f", "#ffe2ae"

_LIMB = ("M-236 104C-170 40-90-8 0-24C110-42 220-22 330 30L316 44L336 56L314 62L324 84L300 80C206 34 110 14 4 26"
         "C-80 36-160 66-222 118Q-240 120-236 104Z")
# Where each twig runs, and which of the two halves it grows on.
_TWIGS = [("M-112 30Q-142-10-150-58", -1), ("M-70 20Q-84 66-118 100", -1), ("M-170 66Q-200 50-216 22", -1),
          ("M130-6Q170-44 226-62", 1), ("M110 0Q104 56 62 92", 1), ("M222 20Q226 70 196 108", 1)]
_SPRAYS = [(-150, -58, -10), (-118, 100, -130), (-216, 22, -30), (-140, -14, -74), (226, -62, 66), (62, 92, -130),
           (196, 108, -150), (178, -42, 0), (222, 66, 110)]


def leaf(colour):
    return solid("M0 0C-24-14-22-46 0-66C22-46 24-14 0 0Z", colour,
                 stroke(["M0-4V-52", "M0-18L-10-29", "M0-28L10-39"], lighter(colour, 0.45), 2.4), line=3, shine=0,
                 shade=0.7, edge="#257f45")


def spray(x, y, turn):
    return at(x, y, (at(0, 0, leaf(colour), rotate=fan, scale=size)
                     for fan, colour, size in ((-52, "#3cb25c", 0.72), (52, "#3cb25c", 0.72), (0, "#62d160", 0.85))),
              rotate=turn)


def limb():
    grain = stroke(["M-170 62Q-130 34-96 22", "M-60 0Q-30-8-14-8", "M30 8Q80 0 116 4", "M170-6Q220 4 262 26",
                    "M200 26Q240 36 270 54"], darker(BARK, 0.2), 3)
    knot = stroke([ellipse(72, -12, 13, 6)], darker(BARK, 0.2), 3)
    return solid(_LIMB, BARK, grain, knot, fill("M312 10Q286 50 286 90H350V10Z", HEARTWOOD))


def twigs(side):
    return [tube(path, BARK, 11, shine=False) for path, half in _TWIGS if half == side]


def foliage(side):
    return [spray(*place) for place in _SPRAYS if place[0] * side > 0]


def whole():
    return join(twigs(-1), twigs(1), limb(), foliage(-1), foliage(1))


def half(side, dx, dy, turn):
    cut_face = flat(ellipse(0, 1, 11, 25), HEARTWOOD, stroke(ellipse(0, 1, 5, 13), WOOD, 2), line=3.5,
                    edge=outline_of(BARK))
    return at(dx, dy, twigs(side), clipped(rect(min(0, side * 400), -200, 400, 400), limb()), cut_face, foliage(side),
              rotate=turn)


def chips(reach):
    return [at(*polar(0, -10, reach * far, way), flat(polygon([(-8, -4), (9, -2), (-3, 7)], 1), HEARTWOOD, line=2,
                                                      edge=BARK), rotate=way * 3)
            for way, far in ((-160, 0.9), (-125, 1.1), (-85, 0.8), (-50, 1.15), (-20, 0.9))]


def notch():
    return flat(polygon([(-15, -22), (15, -27), (1, 14)], 2), HEARTWOOD, edge=outline_of(BARK))


FRAMES = {"01": whole(),
          "01 copy": [whole(), notch(), chips(46)],
          "02": [half(-1, -14, 14, 4), half(1, 16, 16, -4), chips(76)],
          "03": [half(-1, -26, 50, 13), half(1, 40, 58, -10)],
          "04": faded(0.55, half(-1, -36, 84, 20), half(1, 64, 92, -14))}

for frame, drawing in FRAMES.items():
    cutout(f"Puppy_p06_steam_{frame}.png", SIZE, POSITION, at(*CUT, drawing))
