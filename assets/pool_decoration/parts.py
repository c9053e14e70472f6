"""Small things that the catalogue's drawings are put together from."""

from functools import partial

from assetkit.draw import *

# Furniture stands at the far side of the pool, so its lines are finer than a tool's.
body = partial(solid, line=3)
detail = partial(flat, line=2)

RAINBOW = [RED, ORANGE, YELLOW, GREEN, SKY, PURPLE]


def eye(x, y, r=4):
    return [fill(ellipse(x, y, r, r * 1.2), INK), fill(circle(x - r * 0.3, y - r * 0.45, r * 0.4), WHITE)]


def face(x, y, scale=1):
    return at(x, y, eye(-12, 0), eye(12, 0), fill([ellipse(-21, 8, 5, 3.5), ellipse(21, 8, 5, 3.5)], PINK, 0.6),
              stroke("M-6 7Q0 14 6 7", INK, 2.2), scale=scale)


def ripples(x, y, rx):
    """The bright ring of water round something afloat."""
    return [fill(ellipse(x, y, rx, rx * 0.27), WHITE, 0.35),
            stroke(ellipse(x, y + 1, rx + 7, rx * 0.27 + 4), WHITE, 2.5, 0.6, dash=f"{rx * 0.9:g} {rx * 0.3:g}")]


def blossom(x, y, r, colour, heart_colour=YELLOW, petals=5, width=0.42):
    petal = ellipse(0, -r * 0.56, r * width, r * 0.46)
    return at(x, y, (at(0, 0, detail(petal, colour), rotate=i * 360 / petals) for i in range(petals)),
              detail(circle(0, 0, r * 0.3), heart_colour))


def leaf(x, y, length, angle, colour=GREEN):
    return at(x, y, detail(f"M0 0Q{length / 2:g} {-length * 0.42:g} {length} 0Q{length / 2:g} {length * 0.42:g} 0 0Z",
                           colour), stroke(f"M2 0H{length * 0.75:g}", lighter(colour), 1.5), rotate=angle)


def stripes(colour, width, count=12):
    """Upright stripes, one of them centred on x = 0."""
    return fill([rect((2 * i - 0.5) * width, -150, width, 300) for i in range(-count // 2, count // 2 + 1)], colour)


def dots(colour, r, *centres):
    return fill([circle(x, y, r) for x, y in centres], colour)


def sprinkles(*centres):
    return [at(x, y, stroke("M-2 0H2", RAINBOW[i % 6], 2.5), rotate=i * 50) for i, (x, y) in enumerate(centres)]


def puff(x, y, r, colour=WHITE, edge=None):
    """A little cloud: foam, cream or candyfloss."""
    lumps = [circle(x + dx * r, y + dy * r, size * r) for dx, dy, size in
             ((-.62, .15, .45), (.62, .15, .45), (-.22, -.25, .55), (.28, -.18, .5), (0, .25, .45))]
    return solid(lumps, colour, line=2, edge=edge, shine=0)


def pennant(x, y, colour):
    return at(x, y, detail("M0-22L20-16L0-9Z", colour), stroke("M0 0V-23", BROWN, 2.5))


def starfish(x, y, r, colour=CORAL):
    return at(x, y, detail(star(0, 0, r, 0.5, rounding=r * 0.25), colour), dots(CREAM, r * 0.12, (0, 0)), rotate=14)
