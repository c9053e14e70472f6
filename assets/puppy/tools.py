"""The tool panel, the tools and the bin. Each tool's working end lies where the game probes with it."""

from assetkit.draw import *

from assets.common.shears import shears
from assets.common.widgets import panel, paw_print, tile
from assets.puppy.hurts import LENS_RADIUS, thorn

BIN = (130, 168)


def tweezers(gape, load=None):
    """The tips at (0, 0), and the hinge 150 to the right."""
    arm = (f"M0 {-gape}Q26 {-gape - 13} 62 {-gape / 2 - 15}Q110-17 146-9V0"
           f"Q100-3 62 {-gape / 2 - 3}Q30 {-gape - 2} 0 {-gape}Z")
    grip = fill(rect(56, -40, 100, 40), PINK) + stroke([f"M{x}-30V0" for x in (68, 78, 88)], ROSE, 3)
    return [load, [at(0, 0, solid(arm, SILVER, grip, line=3, edge=SLATE, shade=0.5, shine=0), scale=(1, side))
                   for side in (1, -1)],
            solid(circle(144, 0, 15), PINK, fill(heart(144, 1, 7), WHITE), line=3, edge=SLATE)]


def magnifier():
    """The lens about (0, 0), its handle pointing down."""
    return [tube("M0 50V68", GOLD, 12), solid(capsule(0, 76, 0, 128, 11, 13), TEAL),
            fill(circle(0, 0, 48), "#d9f6ff", 0.5), stroke("M-32-8A33 33 0 0 1-8-32", WHITE, 7, 0.9),
            tube(circle(0, 0, 48), GOLD, 10)]


def large_magnifier():
    r = LENS_RADIUS + 8
    handle = [solid(rect(-26, r, 52, 60, 6), GOLD, line=5),
              solid(capsule(0, r + 76, 0, r + 190, 36, 42), TEAL, paw_print(0, r + 140, 22, WHITE, opacity=0.8),
                    line=5)]
    return [at(0, 0, handle, rotate=-52), stroke(circle(0, 0, r - 22), SHADOW, 16, 0.08),
            stroke("M-236-70A246 246 0 0 1-130-209", WHITE, 16, 0.5), tube(circle(0, 0, r), GOLD, 28, line=5)]


def bin_back():
    return [ground_shadow(0, 76, 56, 8), flat(ellipse(0, -62, 58, 16), darker(BLUE, 0.55)),
            tube(ellipse(0, -62, 56, 15), SKY, 7, edge=outline_of(BLUE))]


def bin_front():
    ribs = stroke([f"M{x}-34L{x * 0.82:g} 62" for x in (-38, -13, 13, 38)], darker(BLUE, 0.12), 5)
    return [solid("M-57-62A57 15 0 0 0 57-62L45 68Q0 88-45 68Z", BLUE, ribs),
            tube("M-56-62A56 15 0 0 0 56-62", SKY, 7, edge=outline_of(BLUE)),
            flat(circle(0, 14, 29), WHITE, edge=outline_of(BLUE)), at(-3, 36, thorn(), scale=0.72)]


centred("Puppy_panel.png", (156, 650), panel(152, 634, colour=TEAL, face="#e6fbf3", border=12, radius=34))
centred("Puppy_icon.png", (116, 116), at(0, -1, tile(112, 110, colour=GOLD)))

# The game shows the trimmer at half size, turned so that its handles point at the finger.
for name, opening in (("closed", 2), ("open", 15)):
    centred(f"Puppy_treeTrimmer_{name}.png", (520, 170), at(56, 0, shears(opening), scale=1.2))
centred("Puppy_scissors_icon.png", (104, 104), at(0, 3, shears(13), rotate=45, scale=0.31))

centred("Puppy_tweezersUs.png", (200, 160), at(-50, -35, tweezers(11), rotate=33))
centred("Puppy_tweezersUsable.png", (200, 160),
        at(-50, -35, tweezers(5, at(-30, 0, thorn(), rotate=90)), rotate=33))
centred("Puppy_tweezers_icon.png", (104, 104), at(-41, -28, tweezers(15), rotate=45, scale=0.6))

# The game mirrors it. The lens is a little behind the probe, so that it reaches the target when it is on the hint.
centred("Puppy_magnifier_1.png", (170, 200), at(24, -25, at(0, 0, magnifier(), rotate=-38), flip=True))
centred("Puppy_magnifier_icon.png", (104, 104), at(-11, -16, magnifier(), rotate=-45, scale=0.5))
centred("Puppy_magnifier.png", (880, 760), at(-6, -19, large_magnifier()))

centred("Puppy_trash_bin_top.png", BIN, bin_back())
centred("Puppy_trash_bin.png", BIN, bin_front())
