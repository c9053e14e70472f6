"""What ails the puppy: thorns, scratches, a sore leg and lice."""

import math

from assetkit.draw import *
from assetkit.svg import define

from assets.cast.puppy import COAT
from assets.common.scenery import scattered

LENS_RADIUS = 284


def thorn():
    """A rose thorn on a scrap of its stem. Its point is at (0, 0), and the stem 38 above."""
    spike = "M0 0Q-8-16-11-37H10Q0-22 0 0Z"
    stem = capsule(-15, -36, 15, -40, 5)
    leaf = "M12-41Q10-58 27-60Q30-44 12-41Z"
    edge = darker(GREEN, 0.5)
    return join(stroke([spike, stem, leaf], WHITE, 7, 0.85),
                solid(spike, BROWN, paint=linear(WOOD, "#b5622f", "#7a3a22"), line=2.5, edge="#5c3020", shade=0),
                flat(leaf, LIME, line=2.2, edge=edge), solid(stem, GREEN, line=2.5, edge=edge, shade=0.6))


def scratch():
    lines = ["M-17-6Q-12 3-5 11", "M-7-11Q-1 0 7 10", "M5-12Q10-4 17 4"]
    return join(fill(ellipse(0, 0, 33, 26), radial(("#ffc4cf", 1), ("#ffb3c3", 0.9), ("#ffb3c3", 0))),
                stroke(lines, "#f2547d", 4))


def sore_leg():
    """It lies over both the fur and the X-ray: a pink bump on one, and the crack in the bone on the other."""
    return join(fill(circle(0, 0, 31), radial(("#ff6f91", 0.55), ("#ff6f91", 0.45), ("#ff6f91", 0))),
                stroke("M-15 3L-8-4L-2 4L5-4L10 3L15-2", "#d9406c", 3.5))


def louse():
    """A round little rascal, walking upwards."""
    legs = [f"M14 {y}Q28 {y + bend - 6} 35 {y + bend + 3}" for y, bend in ((-2, -8), (10, 0), (20, 9))]
    stripes = stroke([f"M-24 {y}Q0 {y + 11} 24 {y}" for y in (6, 17, 28)], darker(PURPLE, 0.2), 4)
    eye = join(flat(circle(8, -19, 8), WHITE, line=2, edge=INK), fill(circle(7, -20, 4), INK),
               fill(circle(5.6, -21.5, 1.4), WHITE))
    return join(mirrored(stroke([*legs, "M6-28Q9-38 17-39"], INK, 3.5), fill(circle(18, -39, 3.6), INK)),
                solid(ellipse(0, 15, 22, 26), PURPLE, stripes, line=3),
                solid(ellipse(0, -14, 19, 16), LILAC, line=3, edge=outline_of(PURPLE), shine=0), mirrored(eye),
                stroke("M-6-8Q0-3 6-8", INK, 2.2))


def sticker_edge(drawing, width=4):
    """A white rim round the whole drawing, so it stands clear of whatever it crawls over."""
    rim = define("filter", 'x="-20%" y="-20%" width="140%" height="140%"',
                 f'<feMorphology in="SourceAlpha" operator="dilate" radius="{width}" result="grown"/>'
                 '<feFlood flood-color="#fff"/><feComposite in2="grown" operator="in"/>')
    return join(f'<g filter="{rim}">{drawing}</g>', drawing)


# Light, warm and caramel tufts; the caramel ones gather in a patch like those on the puppy's back.
TUFTS = ("#fff3dc", "#fbe2b6", "#f4c98d")
PATCH = ("#e8b172", "#d99a55")


def tuft(colour):
    """A lock of fur standing up from its root at (0, 0), lit from the upper left."""
    lock = "M-34 0Q-38-30-18-58Q-15-36-6-28Q-2-60 14-84Q11-52 16-32Q26-46 42-50Q30-28 34 0Q0 10-34 0Z"
    return join(flat(lock, colour, edge=darker(colour, 0.28), line=2.4),
                stroke("M-24-8Q-26-30-16-46", WHITE, 3, 0.7), stroke("M2-20Q6-44 12-66", lighter(colour, 0.6), 2.5))


def fur_close_up():
    lens = circle(0, 0, LENS_RADIUS)
    jitters = scattered(120, -10, -8, 10, 8, seed=3)
    locks = []
    for (row, column), (dx, dy) in zip((divmod(i, 10) for i in range(120)), jitters):
        x, y = column * 68 - 316 + row % 2 * 34 + dx, row * 56 - 250 + dy
        in_patch = math.hypot(x - 120, y + 90) < 150
        tones = PATCH if in_patch else TUFTS
        locks.append(at(x, y, tuft(tones[(row + column * 2) % len(tones)]), rotate=dx * 0.8 + (column - 5) * 2))
    return clipped(lens, fill(lens, radial("#fff0d4", COAT.fur, "#efc283")),
                   fill(circle(120, -90, 170), "#e8b172", 0.8), locks,
                   fill(lens, radial((WHITE, 0), (WHITE, 0), (SHADOW, 0.12))))


# The fourth shares its place with a scratch, so it sticks further out.
for number, (lean, depth) in enumerate([(-42, 14), (24, 16), (-72, 10), (42, -6)], 1):
    sore = fill(circle(0, depth, 12), radial((PINK, 0.8), (PINK, 0)))
    centred(f"Puppy_thorn{number}.png", (152, 152), at(0, 0, sore, at(0, depth, thorn()), rotate=lean))
centred("Puppy_scratch.png", (68, 56), scratch())
centred("Puppy_xray_injuries.png", (64, 64), sore_leg())
centred("Puppy_lice.png", (100, 100), at(0, 0, sticker_edge(louse(), 3.5), scale=1.0))
centred("Puppy_01.png", (2 * LENS_RADIUS + 4,) * 2, fur_close_up())

particles("My_Lice.plist", flat(star(0, 0, 28, rounding=4), WHITE, edge=SILVER), count=18, duration=0.08,
          life=(0.35, 0.6), size=(22, 40), end_size=8, speed=(140, 320), drag=3, spin=(-260, 260),
          colours=[PURPLE, LILAC, PINK, GOLD])
