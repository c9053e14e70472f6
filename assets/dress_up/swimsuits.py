"""One-piece swimsuits. One is always worn, so each fits under every top and every skirt. Registers nothing."""

from assetkit.draw import *

from assets.cast.swimwear import bow
from assets.common.toys import rubber_duck

from .tailoring import all_over, anchor, band, cloth, flounce, pip, scallop_shell, spots, symmetric

_NECKLINE = "M-36-501Q-30-474 0-474Q30-474 36-501"


def _suit(colour, *inside, trim=WHITE, hem=-256, edge=None):
    outline = symmetric(f"M0-474Q30-474 36-501L56-497Q58-440 83-416C92-392 103-366 104-336Q112-296 108 {hem}"
                        f"Q58 {hem + 24} 6 {hem + 12}L0-266")
    binding = stroke(_NECKLINE, trim, 17) + mirrored(stroke(f"M114 {hem - 3}Q58 {hem + 24} 4 {hem + 12}", trim, 19))
    return cloth(outline, colour, inside, binding, edge=edge)


def _frill(colour, *inside, scallops=8):
    return cloth(flounce(-346, 103, -304, 117, scallops, 8), colour, inside, line=3.5, shade=0.4)


def underwear():
    """A plain vest and shorts, which every swimsuit covers."""
    return _suit(PAPER, band(-340, SKY, 6), trim=SKY, hem=-260, edge=STEEL)


def polka_dots():
    return join(_suit(PINK, spots()), _frill(WHITE), bow(0, -462, 26, YELLOW))


def sailor_stripes():
    navy = "#3d63c9"
    badge = flat(circle(0, -418, 32), RED, at(0, -420, anchor(WHITE), scale=0.85))
    return _suit(WHITE, (band(y, navy, 15) for y in range(-478, -220, 31)), badge, band(-338, RED, 20),
                 flat(rect(-14, -351, 28, 26, 6), GOLD), trim=RED, hem=-240, edge=outline_of(navy))


def watermelon():
    rind = join(band(-262, GREEN, 96), stroke([f"M{x} -312q8 16 0 32t0 44" for x in range(-84, 100, 28)], "#2c9a55", 9),
                band(-318, "#eaffd9", 16))
    return _suit("#ff5f6d", all_over(pip(), 50), rind, trim=LIME, edge="#9c3550")


def mermaid():
    scale = stroke(["M0 0A14 14 0 0 0 28 0", "M-14 14A14 14 0 0 0 14 14A14 14 0 0 0 42 14"], "#c6fff0", 2.4)
    scales = fill(rect(-120, -520, 240, 300), tiled(28, 28, scale))
    return join(_suit("#2fc7b5", scales, trim=LILAC), _frill(LILAC, scallops=5),
                (flat(circle(x, -331 - x * x / 720, 6), WHITE, line=1.6) for x in range(-96, 97, 16)),
                at(0, -418, scallop_shell(ROSE), scale=1.15))


def duckling():
    waves = fill("M-130-356" + "q13 16 26 0" * 10 + "V-220H-130Z", WATER)
    bubbles = stroke([circle(x, y, r) for x, y, r in ((-64, -310, 9), (-36, -286, 6), (52, -316, 7), (74, -290, 10),
                                                      (8, -312, 5))], WHITE, 3)
    return _suit("#bdeeff", at(0, -388, rubber_duck(), scale=1.05), waves, bubbles, trim=ORANGE, edge="#2a7fb5")


def rainbow():
    arcs = [stroke(circle(0, -352, r), colour, 13)
            for r, colour in zip(range(76, 20, -12), (RED, ORANGE, YELLOW, GREEN, SKY))]
    puff = flat([circle(34, -346, 17), circle(56, -354, 22), circle(78, -344, 16), rect(30, -346, 52, 18, 8)], WHITE,
                line=1.6)
    twinkles = [sparkle(x, y, 10, YELLOW) for x, y in ((-36, -446), (36, -446), (-60, -290), (0, -304), (60, -290))]
    return _suit(PURPLE, clipped(rect(-100, -440, 200, 96), arcs), mirrored(puff), twinkles, trim=YELLOW)


SWIMSUITS = (polka_dots, sailor_stripes, watermelon, mermaid, duckling, rainbow)
