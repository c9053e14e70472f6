"""The phone that the rivals are shown on, its buttons, and the strip that counts the votes."""

from assetkit.draw import *

from assets.cast.cat import BROWN_CAT, standing_cat
from assets.common.widgets import TICK, embossed, glyph_button, panel, paw_print, sunburst

from .prizes import SHINY_GOLD, ballot_box, paw_stamp

FAST_FORWARD = [polygon([(x, -16), (x + 21, 0), (x, 16)], 3) for x in (-17, 2)]


def side_bar():
    """The phone's right end: a striped rest for the buttons, with the host cheering from its foot."""
    outline = rect(890, 64, 104, 456, 30)
    stripes = tiled(28, 28, fill(rect(0, 0, 14, 28), WHITE, 0.45), transform="rotate(35)")
    hearts = [at(x, y, flat(heart(0, 0, r), PINK, line=1.5), rotate=turn)
              for x, y, r, turn in ((918, 366, 9, -18), (946, 350, 7, 4), (970, 370, 10, 20))]
    host = standing_cat(BROWN_CAT, eyes="left", mouth="laugh")
    return flat(outline, "#ffe9a0", fill(outline, stripes), hearts, at(942, 618, host, scale=0.32), edge=GOLD)


def phone():
    """In whole-canvas coordinates: the title lies on its upper rim and the skip button on its right one."""
    screen = rect(64, 64, 816, 456, 22)
    wallpaper = tiled(90, 90, paw_print(22, 22, 13, WHITE, -20), fill(heart(67, 67, 11), WHITE))
    return [fill(rect(16, 14, 996, 536, 64), SHADOW, 0.25),
            solid(rect(16, 8, 996, 536, 64), "#ff8fb0", shade=0.5, shine=0),
            fill(rect(27, 17, 974, 516, 55), PAPER),
            flat(screen, SKY, at(467, 278, sunburst(520, rays=18)), fill(screen, wallpaper, 0.4),
                 paint=linear("#c9ecff", "#e6d9ff"), edge="#7fb6d9"),
            fill(rect(40, 246, 10, 76, 5), "#b5cfe0"), flat(circle(45, 220, 6), NAVY, line=2, edge="#b5cfe0"),
            [[fill(heart(494 + side * 136, 38, 11), PINK), fill(star(494 + side * 170, 37, 10, rounding=1), GOLD)]
             for side in (-1, 1)],
            side_bar(),
            solid(star(467, 278, 21, 0.55, rounding=3), SHINY_GOLD, line=3)]


def vote_strip():
    links = stroke("M-226 0H224", WHITE, 6, dash="1 14")
    return [panel(790, 112, links, colour=PINK, face="#ffd6e3", border=9, radius=50),
            at(-326, 39, ballot_box(), scale=0.42)]


def vote_button(colour, glyph):
    outline = rect(-66, -33, 132, 66, 33)
    return [at(0, 3, stroke(outline, SHADOW, 12, 0.2)), stroke(outline, WHITE, 12),
            solid(outline, colour, line=3, edge=darker(colour, 0.24), shade=0.7), glyph]


cutout("Voteview_pannelphone.png", (1010, 552), (513, 489), phone())
centred("VoteView_pinkpanel.png", (800, 128), vote_strip())
centred("VoteView_Phonechecked_button.png", (100, 100), glyph_button(BLUE, FAST_FORWARD, r=46))
centred("VoteView_vote_icon.png", (84, 84), paw_stamp("#e592ae", "#fff5f8", "#f7c3d4"))
centred("VoteView_vote_greenicon.png", (84, 84), paw_stamp(outline_of(GREEN), GREEN, WHITE))
centred("VoteView_vote_button.png", (150, 88), vote_button(PINK, embossed(heart(0, 0, 24), PINK)))
centred("VoteView_vote_Greenbutton.png", (150, 88), vote_button(GREEN, at(0, 0, embossed(TICK, GREEN), scale=1.25)))
