"""What ails the puppy: thorns, scratches, a sore leg and lice."""

from assetkit.draw import *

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


def fur_close_up():
    def lock(x, y, turn, colour):
        hairs = "M-30 10Q-34-24-14-52Q-16-26-6-12Q-2-50 22-76Q12-40 14-12Q24-32 44-40Q30-18 30 10"
        return at(x, y, fill(hairs, linear(colour, (colour, 0))),
                  stroke(hairs, linear(COAT.mark, (COAT.mark, 0)), 2.5, 0.7), rotate=turn)

    lens = circle(0, 0, LENS_RADIUS)
    jitters = scattered(64, -22, -16, 22, 16, seed=3)
    locks = [lock(column * 84 - 310 + row % 2 * 42 + dx, row * 78 - 230 + dy, dx + column * 6 - 20,
                  (COAT.pale, "#f3cd93", "#fdebc9")[(row * 2 + column) % 3])
             for (row, column), (dx, dy) in zip((divmod(i, 8) for i in range(64)), jitters)]
    return clipped(lens, fill(lens, radial("#fde9c6", COAT.fur, "#f0c98c")), locks)


# The fourth shares its place with a scratch, so it sticks further out.
for number, (lean, depth) in enumerate([(-42, 14), (24, 16), (-72, 10), (42, -6)], 1):
    sore = fill(circle(0, depth, 12), radial((PINK, 0.8), (PINK, 0)))
    centred(f"Puppy_thorn{number}.png", (152, 152), at(0, 0, sore, at(0, depth, thorn()), rotate=lean))
centred("Puppy_scratch.png", (68, 56), scratch())
centred("Puppy_xray_injuries.png", (64, 64), sore_leg())
centred("Puppy_lice.png", (100, 100), at(0, 0, louse(), scale=1.12))
centred("Puppy_01.png", (2 * LENS_RADIUS + 4,) * 2, fur_close_up())

particles("My_Lice.plist", flat(star(0, 0, 28, rounding=4), WHITE, edge=SILVER), count=18, duration=0.08,
          life=(0.35, 0.6), size=(22, 40), end_size=8, speed=(140, 320), drag=3, spin=(-260, 260),
          colours=[PURPLE, LILAC, PINK, GOLD])
