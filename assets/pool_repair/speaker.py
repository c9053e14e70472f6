"""The party speaker: whole and broken on the pool side, and close up with a front that comes off."""

from assetkit.draw import *
from assets.cast import speaker as party_speaker
from assets.cast.speaker import CABINET

MIDDLE = on_canvas(482, 438)
FRONT = rect(-157, -212, 314, 434, 26)
SCREW_HOLES = [(x, y) for x in (-128, 129) for y in (-177, 193)]
WOOFER_Y = 82


def cone(x, y, r, colour):
    """The shared cone is drawn tall, for scenes that squash it; here it is round."""
    return at(x, y, party_speaker.cone(0, 0, r / 0.7, colour), scale=(0.7, 0.7 / 1.1))


def damage():
    coil = f"M0 {WOOFER_Y}c34-26 44 26 16 24s10-44 34-18s-2 44-10 26s22-26 40 6"
    wires = [("M-10 70Q-50 20-78 44T-116 20", RED), ("M-14 92Q-44 130-84 112", GREEN), ("M6 66Q24 10 66 22", SKY)]
    return [fill([ellipse(-92, -20, 44, 28), ellipse(96, -8, 32, 38)], INK, 0.16),
            flat(star(0, WOOFER_Y, 62, 0.62, 7), "#241e33", edge=STEEL),
            stroke(["M60-210L44-186L62-172L50-156", "M-155-70L-128-58L-138-36L-112-26"], INK, 4),
            [tube(path, colour, 8) for path, colour in wires], tube(coil, SILVER, 5),
            at(84, WOOFER_Y + 46, cone(0, 0, 30, PINK), rotate=28)]


def front(broken):
    lamps = at(0, 0, at(-160, 110, party_speaker.lamps(lit=not broken)), scale=(1.1, 1))
    return [solid(FRONT, lighter(CABINET, 0.5), edge=darker(CABINET, 0.2), shade=0.4),
            [flat(circle(x, y, 8), INK, edge=CABINET) for x, y in SCREW_HOLES],
            cone(-54, -116, 42, GOLD), cone(54, -116, 42, AQUA), lamps, cone(0, WOOFER_Y, 92, PINK),
            broken and damage()]


def open_cabinet():
    """Seen only as the close-up of the wires grows or shrinks, so it shows no wires, whole or broken."""
    traces = stroke(["M-110-110H-40L-20-90", "M40-120H110", "M-110 120H-30", "M50 100L80 130H120"], "#55529a", 5)
    magnet = [flat(circle(0, 0, 62), "#2e2b5a", line=6, edge="#7572b8"),
              solid(circle(0, 0, 30), "#8f8cc9", line=3, edge="#55529a")]
    chips = [flat(rect(x - 30, y - 15, 60, 30, 6), "#2e2b5a", edge="#55529a") for x, y in ((-70, -60), (70, 60))]
    return [ground_shadow(0, 250, 180, 10), solid(rect(-168, -224, 336, 458, 36), CABINET),
            flat(rect(-140, -160, 280, 334, 18), "#3d3a72", stroke(rect(-134, -154, 280, 334, 18), INK, 18, 0.5),
                 traces, chips, at(0, 10, magnet)),
            [flat(circle(x, y, 8), INK, edge=lighter(CABINET)) for x, y in SCREW_HOLES]]


def screw_tray():
    """Where the four screws wait to go back in."""
    return at(*on_canvas(250, 220), solid(rect(-66, -28, 132, 58, 16), TEAL, line=3, shine=0),
              flat(rect(-60, -22, 120, 44, 11), lighter(MINT, 0.5), line=2, edge=darker(TEAL)))


def handle_and_feet():
    return [tube("M-60-228V-234Q-60-248-44-248H44Q60-248 60-234V-228", GOLD, 11),
            mirrored(solid(rect(46, -232, 28, 12, 5), SLATE, line=3), solid(rect(76, 233, 56, 17, 7), SLATE, line=3))]


centred("poolRepair_speaker_fixed.png", (150, 150), party_speaker.speaker_sprite())
centred("poolRepair_speaker_broken.png", (150, 150), party_speaker.speaker_sprite(broken=True))

cutout("poolRepair_speaker_back01.png", (600, 530), (479, 439), screw_tray(), at(*MIDDLE, open_cabinet()))
cutout("speaker_broken_wire.png", (400, 500), (482, 438), at(*MIDDLE, front(broken=True)))
cutout("poolRepair_speaker_halfOpen.png", (400, 500), (482, 438),
       at(*MIDDLE, at(14, 8, fill(FRONT, SHADOW, 0.25), at(8, -8, front(broken=True)), rotate=5, scale=(0.9, 1))))
cutout("poolRepair_speaker_closed.png", (400, 500), (482, 447), at(*MIDDLE, front(broken=False)))
# Lies over the front from first to last, so it holds only what never comes off.
cutout("poolRepair_speakerBroken.png", (300, 530), (482, 432), at(*MIDDLE, handle_and_feet()))
