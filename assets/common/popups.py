"""Veils, the announcement banner and the contest's percentage bubbles."""

from assetkit.draw import *

from assets.common.scenery import flower, frond
from assets.common.widgets import panel, paw_print


def banner():
    """884 wide, with a clear face for one long line."""
    wave = "M-442 62" + "q17-14 34 0t34 0" * 13 + "V100H-442Z"
    paws = [paw_print(x, -54, 9, ROSE, rotate=x % 50 - 25, opacity=0.7) for x in range(-300, 301, 100)]
    posy = join([at(0, 0, frond(62), rotate=turn) for turn in (-70, -25, 20)], flower(0, 0, 21, PINK),
                flower(27, 12, 13, YELLOW, ORANGE))
    return join(panel(880, 190, fill(wave, AQUA, 0.45), paws, colour=SKY, radius=50), at(-410, -72, posy))


def percent_bubble(colour):
    outline = [ellipse(0, 0, 92, 62), polygon([(20, 40), (74, 78), (66, 20)], 5)]
    return at(0, 0, stroke(outline, WHITE, 15), solid(outline, colour, line=3, shade=0.6), scale=(1.35, 1.6))


# The veils are the blue of the pool: a dark or greyish one turns the sand and the wood behind it to mud.
# This one is wide and tall enough to cover the canvas when it is squeezed or off centre.
picture("Complete_PopupBg.png", (1320, 880), fill(rect(0, 0, 1320, 880), "#4fc8ff", 0.5))
picture("VoteView_BlackBGipad _1.png", CANVAS, fill(rect(0, 0, *CANVAS), "#2b9cff", 0.62))

# Every scene stretches the banner to 1.3 times its width.
centred("DressUP_PopUp1.png", (680, 290), at(0, 0, banner(), scale=(1 / 1.3, 1)))

centred("Setting_blue.png", (276, 276), percent_bubble(BLUE))
centred("Setting_orange.png", (276, 276), percent_bubble("#ff8a2b"))
