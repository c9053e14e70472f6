"""The game's name, and the play button. Registers nothing."""

from assetkit.draw import *

from assets.common.scenery import flower, frond
from assets.common.toys import swim_ring
from assets.common.widgets import PLAY, glyph_button, sticker

LETTER_SIZE = 104
LETTER_EDGE = "#3d3f94"
# Each letter's width and colour.
LETTERS = [("L", 70, CORAL), ("a", 67, GOLD), ("r", 49, LIME), ("k", 62, SKY), ("m", 97, PINK), ("e", 64, GOLD),
           ("a", 67, LIME), ("d", 68, SKY), ("o", 78, PINK), ("w", 78, GOLD)]


def lark():
    """Perched on (0, 0), singing to the right."""
    feather = "#c98d55"
    return join(stroke(["M-4-8V0", "M6-8V0"], ORANGE, 3),
                solid("M-14-22L-44-34L-38-16L-12-10Z", BROWN, line=2.5, shine=0),
                flat("M8-52L-4-66L10-61L10-71L20-54Z", BROWN, line=2),
                flat("M26-46L41-48L31-41L39-35L26-35Z", GOLD, line=2),
                solid([ellipse(0, -22, 22, 16), circle(14, -40, 15)], feather, fill(ellipse(14, -18, 15, 14), CREAM),
                      line=2.5, shine=0),
                flat("M-18-28Q-4-36 4-24Q-4-12-18-28Z", BROWN, line=2), fill(circle(19, -44, 2.8), INK),
                fill(ellipse(16, -35, 4, 2.6), CORAL, 0.6))


def _ring_with_ears():
    ear = flat(polygon([(6, -28), (32, -56), (34, -14)], 6), GOLD,
               fill(polygon([(17, -28), (28, -42), (29, -22)]), ROSE),
               line=5, edge=LETTER_EDGE)
    return at(0, -28, mirrored(ear), stroke(circle(0, 0, 24), LETTER_EDGE, 34), swim_ring(35, 13, line=1))


def _letter(letter, colour):
    size = LETTER_SIZE * (1.25 if letter.isupper() else 1)
    paint = linear(lighter(colour, 0.6), lighter(colour, 0.4), colour, darker(colour, 0.08))
    return join(lettering(0, 5, letter, size, LETTER_EDGE, LETTER_EDGE, 17),
                lettering(0, 0, letter, size, LETTER_EDGE, LETTER_EDGE, 17),
                lettering(0, 0, letter, size, paint, paint, 5))


def logo():
    """About 800 × 230, centred."""
    letters, x = [], -sum(width for _, width, _ in LETTERS) / 2
    for index, (letter, width, colour) in enumerate(LETTERS):
        middle = x + width / 2
        letters.append(at(middle, 22 + middle ** 2 / 3600 + index % 2 * 5,
                          _ring_with_ears() if letter == "o" else _letter(letter, colour), rotate=middle / 34))
        x += width
    wave = "M-330 62Q0-10 330 62Q362 96 318 102" + "".join(
        f"Q{x - 40} {88 + (x - 40) ** 2 / 3000:g} {x - 79.5} {68 + (x - 79.5) ** 2 / 3000:g}"
        for x in (318 - 79.5 * i for i in range(8))) + "Q-362 96-330 62Z"
    leaves = mirrored(at(326, 78, [at(0, 0, frond(62), rotate=turn) for turn in (-24, 22)]))
    posies = mirrored(flower(322, 88, 18, PINK), flower(294, 92, 11, YELLOW, ORANGE))
    return sticker(leaves, solid(wave, AQUA, line=4, edge=WATER, shine=0), letters, posies, at(-70, -38, lark()),
                   border=8)


def play_button(r):
    return glyph_button(GREEN, PLAY, r=r)
