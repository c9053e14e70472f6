"""The sun lounger and the parasol. Registers nothing."""

from assetkit.draw import *

CANVAS_BLUE, FRAME = "#45c4c0", "#e8b273"
GORES = [CORAL, WHITE, GOLD, WHITE, CORAL, WHITE, GOLD]


def _striped(corners, colour, rounding):
    """A cushion whose stripes run from its first side to its third."""
    def between(a, b, share):
        return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share
    a, b, c, d = corners
    bands = [polygon([between(a, b, t), between(a, b, t + 1 / 7), between(d, c, t + 1 / 7), between(d, c, t)])
             for t in (1 / 7, 3 / 7, 5 / 7)]
    return solid(polygon(corners, rounding), colour, fill(bands, PAPER), line=3, shade=0.5, shine=0)


def lounger(shadow=True):
    """Facing left and towards us. A cat sits at (-15, 60) with its feet near (-70, 95)."""
    back = [(-30, -84), (80, -78), (50, 48), (-62, 38)]
    seat = [(-62, 36), (52, 46), (-4, 112), (-126, 98)]
    return join(shadow and fill(polygon([(-138, 132), (-50, 84), (96, 88), (6, 150)], 24), SHADOW, 0.12),
                tube(["M68-30L84 92", "M-52 50V86"], darker(FRAME, 0.1), 8, 2.5),
                tube(["M-112 104L-115 128", "M-10 116L-11 141", "M46 58L49 98"], FRAME, 9, 2.5),
                tube(polygon([(-32, -88), (85, -82), (55, 52), (-64, 40)], 14), FRAME, 7, 2.5),
                _striped(back, CANVAS_BLUE, 14),
                solid(polygon([(-126, 98), (52, 46), (56, 60), (-2, 124), (-128, 110)], 7), FRAME, line=2.5, shine=0),
                _striped(seat, lighter(CANVAS_BLUE, 0.12), 12),
                at(22, -60, solid(rect(-38, -15, 76, 30, 14), YELLOW, line=2.5, edge="#d1962a"), rotate=3),
                tube(["M-54 4L-82 24V52", "M60 12L32 40V70"], FRAME, 7, 2.5))


def canopy(reach, drop, line=3.5):
    """Sewn panels that hang from (0, 0), `reach` to each side and `drop` down. A furled one has straighter sides."""
    step = 2 * reach / len(GORES)
    bulge, scallop = min(0.85, 0.3 + reach / drop * 0.4), min(step * 0.42, 18)

    def gore(left, right):
        return (f"M0 0Q{left * bulge:g} {drop * 0.04:g} {left:g} {drop}"
                f"Q{left + 1:g} {drop + scallop:g} {(left + right) / 2:g} {drop + scallop:g}T{right:g} {drop}"
                f"Q{right * bulge:g} {drop * 0.04:g} 0 0Z")
    gores = [gore(-reach + i * step, -reach + (i + 1) * step) for i in range(len(GORES))]
    return join(solid(circle(0, -line * 2, line * 2.2), GOLD, line=line * 0.8),
                solid(gores, CORAL, map(fill, gores, GORES), line=line, shade=0.7, shine=0))


def parasol(openness):
    """Standing on (0, 0): furled and tied at 0, wide open at 1."""
    reach, drop = 40 + 116 * openness, 176 - 92 * openness
    ribs = [f"M0 {-300 + drop + 30:g}L{reach * side * 0.6:g} {-328 + drop:g}" for side in (-1, 1)]
    ribbon = at(0, -220, solid(rect(-33, -7, 66, 14, 6), BLUE, line=2.5),
                mirrored(solid("M0 0Q18-20 24-8Q28 12 0 0Z", SKY, line=2.5, edge=outline_of(BLUE), shine=0)),
                flat(circle(0, 0, 5), BLUE, line=2))
    return join(at(0, -6, stroke(ribs, STEEL, 3), tube("M0-8V-300", PAPER, 9, 2.5), at(0, -322, canopy(reach, drop)),
                   not openness and ribbon, rotate=3),
                solid("M-34-5Q-30-26 0-26T34-5Q0 2-34-5Z", SILVER, line=2.5))


def small_parasol():
    """For the tray: about (0, 0), within 70 × 85."""
    return at(0, 0, tube("M0-6V36", WOOD, 4, 1.8), at(0, -32, canopy(31.5, 29, line=1.9)), rotate=10)
