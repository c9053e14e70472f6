"""Pool toys, each centred on (0, 0). Registers nothing."""

from assetkit.draw import *


def beach_ball():
    """Radius 44."""
    panels = [("M-10-22Q-40-14-46 16L-50-40L-24-44Q-20-30-10-22Z", BLUE),
              ("M-10-22Q-32 8-22 42L12 48Q-10 16-10-22Z", GOLD),
              ("M-10-22Q26-6 36 30L50-8Q24-30-10-22Z", CORAL), ("M-10-22Q0-38 20-44L-6-50Q-12-36-10-22Z", GREEN)]
    return solid(circle(0, 0, 44), WHITE, (fill(*panel) for panel in panels),
                 flat(circle(-10, -22, 7), WHITE, line=2, edge=NAVY), line=3.5, edge=NAVY)


def swim_ring(r, hole, colour=PINK, line=4):
    """Seen from above."""
    stripes = [polygon([(0, 0), polar(0, 0, r * 2, a), polar(0, 0, r * 2, a + 40)]) for a in range(25, 360, 90)]
    middle = (r + hole) / 2
    gleam = polyline(polar(0, 0, middle + (r - hole) * 0.18, a) for a in range(200, 256, 4))
    return join(erased(fill(circle(0, 0, hole), "#000"),
                       solid(circle(0, 0, r), colour, fill(stripes, WHITE), line=line, shine=0)),
                stroke(circle(0, 0, hole), outline_of(colour), line), stroke(gleam, WHITE, (r - hole) * 0.14, 0.6))


def rubber_duck():
    """About 100 × 85, facing right."""
    body = ["M-44-6Q-30 6-12 2H22Q42 8 38 24Q34 40 0 40Q-46 40-44-6Z", circle(14, -16, 24)]
    return join(solid("M32-18Q52-20 52-12Q48-2 32-4Z", ORANGE, line=2.5, shine=0),
                solid(body, YELLOW, line=3, edge="#d1962a"),
                flat("M-22 14Q-6 10 10 14Q10 30-6 29Q-20 28-22 14Z", "#ffd23f", line=2.5, edge="#d1962a"),
                fill(ellipse(22, -21, 3.6, 4.6), INK), fill(circle(21, -23, 1.4), WHITE),
                fill(ellipse(16, -8, 6, 4), CORAL, 0.45))


def starfish(colour=ORANGE):
    """Radius about 36."""
    dots = [circle(*polar(0, 0, 24, a), 2) for a in range(-90, 270, 72)]
    return join(solid(star(0, 0, 44, 0.5, rounding=11), colour, fill(dots, WHITE, 0.7), line=3, shine=0),
                mirrored(fill(circle(7, -3, 2.8), INK)), stroke("M-5 5Q0 10 5 5", INK, 2.2))


def fish(colour=CORAL):
    """About 90 × 50, facing right."""
    return join(solid("M-20 0L-46-18Q-38 0-46 18Z", lighter(colour), line=3, edge=outline_of(colour), shine=0),
                solid("M-28 0C-10-32 28-28 42 0C28 28-10 32-28 0Z", colour,
                      stroke(["M-8-24Q0 0-8 24", "M8-24Q16 0 8 24"], WHITE, 6, 0.8), line=3),
                fill(circle(26, -5, 3.4), INK), stroke("M28 6Q32 9 36 5", INK, 2))


def soap_bubble(x, y, r):
    return join(fill(circle(x, y, r), WHITE, 0.25), stroke(circle(x, y, r), WHITE, max(1.5, r * 0.12), 0.85),
                fill(circle(x - r * 0.35, y - r * 0.35, r * 0.22), WHITE))
