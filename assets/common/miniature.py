"""The toon look with a finer line, for things small enough to stand on a shelf."""

from assetkit.draw import *


def body(outline, colour, *inside, **style):
    """A main, lit part. A union is outlined from behind, which shows its whole line, so it takes a thinner one."""
    return solid(outline, colour, *inside, line=2.8 if isinstance(outline, str) else 2.4, **style)


def part(outline, colour, *inside, **style):
    """A flat detail."""
    return flat(outline, colour, *inside, line=2, **style)


def rod(path, colour, width=4, **style):
    return tube(path, colour, width, line=2, **style)


def dots(colour, r, *points):
    return fill([circle(x, y, r) for x, y in points], colour)


def eye(x, y, r=2.4):
    return dots(INK, r, (x, y)) + dots(WHITE, r * 0.38, (x - r * 0.3, y - r * 0.35))


def wheel(x, y, r, colour=SLATE, hub=SILVER):
    return part(circle(x, y, r), colour) + dots(hub, r * 0.45, (x, y))


def blossom(x, y, r, colour, middle=YELLOW):
    petals = [circle(*polar(x, y, r * 0.6, angle - 90), r * 0.44) for angle in range(0, 360, 72)]
    return flat(petals, colour, line=1.2) + dots(middle, r * 0.32, (x, y))


def lens(x, y, r, rim=SLATE):
    return (part(circle(x, y, r), rim) + dots(SKY, r * 0.68, (x, y))
            + dots(WHITE, r * 0.2, (x - r * 0.25, y - r * 0.25)))
