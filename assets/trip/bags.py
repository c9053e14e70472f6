"""The four bags, shut and open, and the front wall of each open one, behind which packed things drop."""

from assetkit.draw import *
from assets.cast.cat import BROWN_CAT, WHITE_CAT, standing_cat
from assets.common.scenery import flower
from assets.common.widgets import panel, paw_print, sunburst, wish_bubble
from assets.trip.clothes import sun_hat
from assets.trip.toys import beach_ball, teddy

SIZE = (250, 250)
RIM = -30  # where the front wall ends when a bag is open; it must hide the tallest thing


def zip_along(path):
    return stroke(path, SLATE, 6) + stroke(path, SILVER, 4, dash="2.5 3", cap="butt")


def zip_pull(x, y):
    return flat(capsule(x, y, x + 3, y + 15, 3, 5), YELLOW, line=2)


def suitcase():
    corners = fill([circle(x, y, 24) for x in (-96, 96) for y in (-60, 72)], GOLD)
    straps = mirrored(flat(rect(48, -70, 16, 150), BROWN, line=2), flat(rect(44, 6, 24, 18, 4), YELLOW, line=2))
    return (rect(-98, -62, 196, 136, 20), RED, tube("M-30-60V-76Q-30-86-18-86H18Q30-86 30-76V-60", BROWN, 10),
            [corners, straps, flat(circle(0, 22, 25), PAPER, line=2), paw_print(0, 21, 17, PINK)])


def holdall():
    outline = "M-70-52H70Q108-48 108 12Q108 74 70 74H-70Q-108 74-108 12Q-108-48-70-52Z"
    return (outline, BLUE, tube("M-44-48Q-40-98 0-98Q40-98 44-48", GOLD, 9),
            [mirrored(flat(ellipse(108, 12, 26, 66), SKY, line=2.5), flat(rect(38, -60, 13, 140), GOLD, line=2)),
             fill(star(0, 26, 26, rounding=3), WHITE)])


def rucksack():
    outline = "M-86 54V-10Q-86-88 0-88Q86-88 86-10V54Q86 74 66 74H-66Q-86 74-86 54Z"
    behind = [tube("M-18-84Q0-118 18-84", ORANGE, 8), mirrored(solid(rect(74, 4, 32, 62, 12), LIME))]
    return (outline, GREEN, behind,
            [flat(rect(-90, 58, 180, 20), BROWN, line=2), solid(rect(-54, 0, 108, 62, 16), YELLOW, line=3),
             zip_along("M-42 16H42"), zip_pull(32, 16), fill(heart(0, 40, 12), ORANGE)])


def beach_bag():
    stripes = stroke([f"M-110 {y}H110" for y in (-40, -10, 20, 50)], WHITE, 11, 0.85)
    return (polygon([(-106, -58), (106, -58), (88, 74), (-88, 74)], 22), PURPLE,
            tube("M-52-54Q-52-108 0-108Q52-108 52-54", SAND, 9), [stripes, flower(0, 22, 32, PINK)])


def shut(outline, colour, behind, trim):
    return [ground_shadow(0, 74, 108, 12), behind, solid(outline, colour, trim, zip_along(f"M-120 {RIM}H120")),
            zip_pull(72, RIM)]


def front_wall(outline, colour, trim):
    left, _, right, _ = bounds(outline)
    lip = f"M{left + 4} {RIM - 4}Q0 {RIM + 6} {right - 4} {RIM - 4}"
    return [clipped(f"{lip}H130V130H-130V{RIM - 4}Z", solid(outline, colour, trim, shine=0)),
            tube(lip, lighter(colour, 0.3), 6, edge=outline_of(colour), shine=False)]


def gaping(outline, colour, trim):
    """The lid stands up behind a dark mouth."""
    half = bounds(outline)[2] - 4
    lid = f"M{10 - half} {RIM - 14}Q{-half} -112 {36 - half} -112H{half - 36}Q{half} -112 {half - 10} {RIM - 14}Z"
    spots = tiled(22, 22, fill([circle(5, 5, 2.6), circle(16, 16, 2.6)], WHITE, 0.7))
    lining = at(0, -9, flat(lid, lighter(colour, 0.55), fill(lid, spots), line=2), scale=0.88)
    mouth = f"M{-half} {RIM - 4}Q{-half} {RIM - 30} 0 {RIM - 30}T{half} {RIM - 4}V{RIM + 12}H{-half}Z"
    return [ground_shadow(0, 74, 108, 12), solid(lid, colour, lining, shade=0.4, shine=0),
            flat(mouth, darker(colour, 0.55), line=4, edge=outline_of(colour)), front_wall(outline, colour, trim)]


def intro():
    """Two cats and a bag being packed, for those who cannot read the words."""
    outline, colour, _, trim = suitcase()
    cats = [at(x, 306, standing_cat(coat, ["wave", "down"], eyes="happy", mouth="laugh", tilt=6),
               scale=0.52, flip=x > 0) for x, coat in [(-196, BROWN_CAT), (196, WHITE_CAT)]]
    things = [at(-62, -44, beach_ball()), at(64, -48, sun_hat(), rotate=20), at(2, -54, teddy(), scale=1.25)]
    return panel(680, 440, at(0, 60, sunburst(460, GOLD, opacity=0.2)), fill(rect(-340, 150, 680, 80), SAND), cats,
                 at(0, 86, gaping(outline, colour, trim), things, front_wall(outline, colour, trim)),
                 lettering(0, -110, "Pack the bag!", 66, PINK, edge=WHITE, edge_width=12), colour=SKY, radius=50)


for number, design in enumerate([suitcase, holdall, rucksack, beach_bag], 1):
    outline, colour, behind, trim = design()
    centred(f"trip_bag{number}.png", SIZE, shut(outline, colour, behind, trim))
    centred(f"trip_bag{number}Open.png", SIZE, gaping(outline, colour, trim))
    centred(f"bag_up{number}.png", SIZE, front_wall(outline, colour, trim))

# Never shown: its box is the mouth of the bag.
centred("trip_shalf.png", (150, 120), fill(rect(-75, -60, 150, 120, 20), WHITE, 0.5))

centred("trip_PopUp.png", (690, 460), intro())

# The game mirrors the bubble, and shows the wish 6 right of its middle and 26 above.
centred("trip_dialogBox.png", (200, 200), at(-6, -26, wish_bubble(162, 128)))
