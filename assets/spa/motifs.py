"""Small drawings that recur all over the spa. Each is drawn about (0, 0); nothing is registered here."""

from assetkit.draw import *

HONEY = "#ffc23d"
CLAY = "#aef0e6"  # the body cream: it has to show on all four coats
CUCUMBER = "#d9f7a8"


def blossom(colour, r=16, line=2):
    petals = [circle(*polar(0, 0, r * 0.58, angle), r * 0.44) for angle in range(-90, 270, 72)]
    return flat(petals, colour, line=line * 0.7) + flat(circle(0, 0, r * 0.28), YELLOW, line=line * 0.7)


def leaf(length, colour=GREEN, line=2):
    """A leaf that points right from its stalk."""
    w = length * 0.3
    return join(flat(f"M0 0Q{length * .4} {-w} {length} 0Q{length * .4} {w} 0 0Z", colour, line=line),
                stroke(f"M0 0H{length * .7}", darker(colour), line * 0.7))


def lotus(colour, line=2):
    petal = "M0 0C-16-12-12-34 0-44C12-34 16-12 0 0Z"
    return [at(0, 0, flat(petal, lighter(colour, tone), line=line, edge=darker(colour, 0.2)), rotate=angle)
            for angle, tone in ((-72, 0), (72, 0), (-37, 0.2), (37, 0.2), (0, 0.4))]


def soap_bubble(x, y, r, edge=SKY):
    return join(fill(circle(x, y, r), WHITE, 0.35), stroke(circle(x, y, r), edge, 1.5 + r * 0.04, 0.8),
                stroke(f"M{x - r * .6} {y - r * .1}Q{x - r * .55} {y - r * .55} {x - r * .1} {y - r * .6}", WHITE,
                       r * 0.18))


def water_drop(x, y, r):
    return join(flat(droplet(x, y, r), SKY, line=2.2, edge="#1f7fc4", paint=linear("#d5f4ff", "#4fbcf7")),
                fill(ellipse(x - r * 0.35, y - r * 0.05, r * 0.2, r * 0.36), WHITE))


def towel_roll(colour, r=22, line=2):
    """A rolled towel, seen from its end."""
    spiral = smooth([polar(0, 0, r * (0.08 + i * 0.056), i * 50) for i in range(17)], closed=False)
    return solid(circle(0, 0, r), colour, stroke(spiral, darker(colour, 0.2), line), line=line, shine=0)


def cucumber_slice(r):
    seeds = [at(0, 0, fill("M0-5L-12-27Q0-35 12-27Z", "#b5e67e"), flat(droplet(0, -19, 3.4), PAPER, line=0),
                rotate=angle) for angle in range(0, 360, 60)]
    return at(0, 0, solid(circle(0, 0, 47), "#3fae55", line=3.5, shine=0),
              fill(circle(0, 0, 40.5), radial("#f6ffe0", CUCUMBER)), seeds,
              stroke("M-34-12A36 36 0 0 1-13-34", WHITE, 3.5, 0.8), scale=r / 47)


def fish(kind):
    """One of four fish, about 100 long, that swims to the right."""
    body, fins, markings, outline = [
        (ORANGE, CORAL, [stroke(f"M{x}-30Q{x - 9} 0 {x} 30", WHITE, 9) for x in (10, -14)], ellipse(6, 0, 36, 24)),
        (YELLOW, BLUE, [stroke(f"M{x}-34Q{x - 6} 0 {x} 34", BLUE, 5) for x in (6, -8)],
         "M42 2Q26-28-8-33Q-26-14-28 0Q-26 14-8 33Q26 28 42 2Z"),
        (PINK, PURPLE, [fill(circle(x, y, 4), WHITE) for x, y in ((-8, -14), (-12, 4), (4, -20), (0, 18))],
         circle(9, 0, 30)),
        (TEAL, LIME, [stroke(f"M{x} {y}q-7 5 0 10", WHITE, 2.5) for x, y in ((4, -12), (-6, -5), (-16, -10))],
         "M46 2Q30-22 0-19Q-20-15-32 0Q-20 17 0 19Q30 21 46 2Z"),
    ][kind]
    return join(solid("M-20 0Q-36-26-50-23Q-48-8-41 0Q-48 8-50 23Q-36 26-20 0Z", fins, line=3, shine=0),
                flat("M20-18Q8-42-16-35Q-12-24-16-12Z", fins), flat("M12 16Q6 36-10 33Q-6 24-8 14Z", fins),
                solid(outline, body, markings, line=3), flat("M6 6Q-8 0-11 10Q-4 18 6 6Z", fins, line=2),
                flat(circle(23, -6, 8), WHITE, line=2, edge=INK), fill(circle(25, -6, 4.8), INK),
                fill(circle(23.5, -8, 1.7), WHITE), stroke("M25 9Q31 13 36 7", INK, 2.2))


def waterweed(height, colour=GREEN, line=2):
    return [tube(f"M{x} 0q{-8 + x} {-h / 4} {x} {-h / 2}t{x} {-h / 2}", colour, 5, line, shine=False)
            for x, h in ((-4, height * 0.7), (5, height * 0.8), (0, height))]


def pebbles(left, right, y):
    colours = [ROSE, CREAM, LILAC, MINT, SAND]
    return [flat(ellipse(x, y + i * 7 % 5, 9, 6), colours[i % 5], line=1.5)
            for i, x in enumerate(range(left, right + 1, 14))]


def pimple():
    return join(fill(circle(0, 0, 42), radial((PINK, 1), (PINK, 1), (PINK, 0.8), (PINK, 0))),
                solid(circle(0, 0, 25), "#ff5f7a", line=4, edge="#c92c4f"), flat(circle(0, -1, 9), CREAM, line=0))


def hair_tuft(x, y, rotate=0):
    """A shaggy tuft, with a pale edge that lets it show on black fur."""
    tuft = "M-10 11Q-20 2-19-9Q-13-3-8-2Q-11-13-3-20Q-2-10 2-5Q6-14 15-15Q10-8 10-1Q15-2 20-5Q17 7 9 11Q0 8-10 11Z"
    return at(x, y, stroke(tuft, CREAM, 5, 0.7),
              flat(tuft, "#8a5a3a", stroke(["M-5 8L-10 1", "M0 6L-3-6", "M4 7L7-3"], "#c08d5f", 1.6), line=2),
              rotate=rotate)


def dollop(puffs, colour, *inside):
    """A smear of cream or wax, built from (x, y, radius) puffs."""
    return solid([circle(*puff) for puff in puffs], colour, inside, line=1.4, shade=0.7)
