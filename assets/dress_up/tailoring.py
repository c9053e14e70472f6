"""What the garments are cut from and trimmed with, in the coordinates of cast/body.py. Registers nothing."""

from assetkit.draw import *
from assetkit.geometry import flatten

from assets.cast.body import SHOULDER

# A top is one picture, sleeves and all. So a dressed cat holds its upper arms at this angle and moves its forearms.
UPPER_ARM_ANGLE = 50


def symmetric(half):
    """The closed outline whose right half is the path `half`, from the middle line round to it again."""
    points = flatten(half)[0]
    return polygon(points + [(-x, y) for x, y in reversed(points[1:-1])])


def cloth(outline, colour, *inside, **style):
    """A main piece of a garment: shaded, but matt."""
    return solid(outline, colour, *inside, **{"shine": 0, "shade": 0.8, **style})


def hem_points(half, y, count, sag=16):
    """Points from right to left along a hem that is `half` wide each way, and hangs lower in the middle."""
    shares = [1 - 2 * i / count for i in range(count + 1)]
    return [(round(half * share, 1), round(y + sag * (1 - share * share), 1)) for share in shares]


def flounce(top, top_half, hem, hem_half, scallops=1, depth=0):
    """The outline of a flared tier. Its hem is plain, or has `scallops` that hang `depth` lower."""
    points = hem_points(hem_half, hem, scallops)
    drop = 2 * depth if scallops > 1 else 36
    edge = "".join(f"Q{(a[0] + b[0]) / 2:g} {(a[1] + b[1]) / 2 + drop:g} {b[0]:g} {b[1]:g}"
                   for a, b in zip(points, points[1:]))
    bulge = f"{top_half + (hem_half - top_half) * 0.7:g} {top + (hem - top) * 0.45:g}"
    return (f"M{-top_half} {top}Q0 {top + 28} {top_half} {top}Q{bulge} {hem_half} {hem}{edge}"
            f"Q-{bulge} {-top_half} {top}Z")


def band(y, colour, width, **style):
    """A stripe that follows the body's curve, and crosses the middle at `y`."""
    return stroke(f"M-180 {y - 26}Q0 {y + 26} 180 {y - 26}", colour, width, **style)


def all_over(motif, step=44):
    """A print of `motif`, which is drawn about (0, 0)."""
    return fill(rect(-200, -540, 400, 560),
                tiled(step, step, at(step / 4, step / 4, motif), at(step * 0.75, step * 0.75, motif),
                      transform=f"translate({-step / 4} 0)"))


def spots(colour=WHITE, r=6, step=40):
    return all_over(fill(circle(0, 0, r), colour), step)


def buttons(colour, *heights, x=0, r=5):
    return join(flat(circle(x, y, r), colour, line=2) for y in heights)


def on_both_arms(*sleeve):
    """`sleeve` is drawn hanging straight down from a shoulder at (0, 0)."""
    return mirrored(at(*SHOULDER, sleeve, rotate=-UPPER_ARM_ANGLE))


# Motifs, each about (0, 0).

def anchor(colour):
    """About 44 × 52."""
    return stroke([circle(0, -19, 5), "M0-14V24M-11-6H11", "M-20 8Q-16 24 0 24Q16 24 20 8", "M-23 14L-20 7L-13 11",
                   "M23 14L20 7L13 11"], colour, 5)


def scallop_shell(colour):
    """About 64 × 56."""
    fan = "M-9 24L-31 0C-38-12-28-20-21-17C-22-29-9-32-7-25C-5-33 5-33 7-25C9-32 22-29 21-17C28-20 38-12 31 0L9 24Z"
    ribs = stroke(["M-21-16L-5 20", "M-7-24L-2 20", "M7-24L2 20", "M21-16L5 20"], darker(colour, 0.16), 1.8)
    return flat(rect(-15, 18, 30, 10, 4), colour, line=2.2) + solid(fan, colour, ribs, line=2.2, shine=0.8)


def daisy(r, colour=WHITE, middle=GOLD, petals=10):
    petal = flat(ellipse(0, -r * 0.62, r * 0.23, r * 0.4), colour, line=max(1, r * 0.06))
    return join((at(0, 0, petal, rotate=360 * i / petals) for i in range(petals)),
                flat(circle(0, 0, r * 0.34), middle, line=max(1, r * 0.06)))


def pip(colour=INK):
    return fill(droplet(0, 2, 3.8), colour)


def leaf(length, colour=GREEN):
    """It points up from (0, 0)."""
    blade = f"M0 0Q{-length * 0.42:g} {-length / 2:g} 0 {-length}Q{length * 0.42:g} {-length / 2:g} 0 0Z"
    return flat(blade, colour, stroke(f"M0 0V{-length * 0.7:g}", lighter(colour, 0.5), 2), line=2.4)


def smiley(spread=14):
    return join(mirrored(fill(ellipse(spread, -3, 3.4, 4.4), INK), fill(ellipse(spread + 8, 7, 6, 4), PINK, 0.55)),
                stroke("M-6 5Q0 12 6 5", INK, 2.6))
