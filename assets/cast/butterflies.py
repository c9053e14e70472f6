"""Four butterflies, flying to the right. The scenes show them at about a seventh of this size."""

from assetkit.draw import *
from assetkit.rig import Rig, pulse, wave

LINE = 11
TILT = 28  # they lean into the way they fly
ROUND_WINGS = ("M6-6C24-100 96-160 146-132C190-104 160-14 6 8Z", "M6 4C84-6 140 30 126 86C108 142 30 116 6 4Z")
SWALLOW_WINGS = ("M6-6C30-96 110-150 172-146C176-80 132-8 6 8Z",
                 "M6 4C80-4 132 26 116 72Q108 96 124 140Q88 132 72 108C34 102 14 62 6 4Z")


def wing(outlines, upper_colour, lower_colour):
    upper, lower = outlines
    return join(solid(lower, lower_colour, fill(circle(78, 58, 23), upper_colour), fill(circle(78, 58, 10), WHITE),
                      line=LINE, shine=0),
                solid(upper, upper_colour, fill(capsule(34, -22, 104, -80, 9, 30), lower_colour),
                      fill([circle(108, -84, 14), circle(142, -108, 9), circle(138, -62, 8)], WHITE),
                      line=LINE, shine=0))


def slim_body():
    feelers = mirrored(stroke("M8-84Q14-132 42-142", INK, 8), fill(circle(44, -142, 12), INK))
    smiling = join(mirrored(fill(circle(12, -66, 6), INK)), stroke("M-10-52Q0-42 10-52", INK, 4))
    return join(feelers, solid(capsule(0, -30, 0, 84, 21, 12), "#7a5a9e", line=8),
                solid(circle(0, -62, 33), CREAM, smiling, line=8, edge="#54397a", shine=0))


def butterfly(name, motion_name, outlines, upper_colour, lower_colour, seconds):
    rig = Rig(resolution=0.25)
    rig.bone("Body", "root", (0, 0))
    rig.bone("Wings", "Body", (0, 0))
    rig.slot("Wings", "Wings", mirrored(wing(outlines, upper_colour, lower_colour)))
    rig.slot("Body", "Body", slim_body())
    flight = rig.motion(motion_name, seconds)
    flight.turn("Body", TILT)
    flight.turn("Body", wave(8))
    flight.move("Body", y=wave(36, lag=0.25))
    flight.stretch("Wings", x=pulse(-0.68, 4), y=pulse(0.06, 4))
    rig.save(name)


butterfly("orangeBlue1", "Fly", SWALLOW_WINGS, ORANGE, BLUE, 1.5)
butterfly("orange_Butterfly", "Fly", ROUND_WINGS, ORANGE, YELLOW, 1.3)
butterfly("pinkBlueButterfly1png", "animation", ROUND_WINGS, PINK, SKY, 1.4)
butterfly("pinkBlueButterfly2png", "animation", SWALLOW_WINGS, SKY, PINK, 1.6)
