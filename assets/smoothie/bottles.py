"""Milk, water and coconut milk, shut and open. Each stands at y = 82, and its mouth is 72 above its middle."""

from assetkit.draw import *

SIZE = (96, 172)
PLASTIC = "#dff6ff"
# The water pours from a point a little off the tipped bottle's middle.
WATER_SPOUT_SHIFT = -13


def top(colour, is_open):
    """A ribbed cap, or the bare neck."""
    if is_open:
        return flat(rect(-13, -74, 26, 9, 4), WHITE, line=2.5, edge=STEEL)
    return solid(rect(-16, -82, 32, 19, 5), colour, stroke([f"M{x}-78v11" for x in (-8, 0, 8)], darker(colour), 2),
                 line=3, shine=0)


def neck():
    return flat(rect(-11, -70, 22, 24), WHITE, line=2.5, edge=STEEL)


def cow():
    return [mirrored(flat("M9-17Q10-27 16-27L16-15Z", SAND, line=1.5), flat(ellipse(22, -10, 8, 5), SLATE, line=1.5)),
            flat(rect(-18, -20, 36, 36, 15), WHITE, fill(circle(13, -13, 12), STEEL), line=2, edge=SLATE),
            flat(ellipse(0, 12, 19, 11), ROSE, line=2), mirrored(fill(circle(8, -5, 2.8), INK),
                                                                 fill(ellipse(6, 11, 2, 2.8), darker(ROSE, 0.35)))]


def milk(is_open):
    patches = fill([circle(-34, -18, 14), ellipse(32, -24, 14, 9), ellipse(36, 46, 12, 13)], SLATE)
    meadow = fill("M-40 60Q-20 50 0 60T40 58V90H-40Z", LIME)
    return [neck(), solid(rect(-38, -32, 76, 114, 6), WHITE, patches, meadow, line=3, edge=SLATE, shine=0),
            solid(polygon([(-38, -30), (-26, -58), (26, -58), (38, -30)], 4), RED, line=3),
            at(0, 20, cow(), scale=1.05), top(RED, is_open)]


def water(is_open, level=-36):
    flask = ("M-11-66V-58C-14-50-31-46-31-24V-8Q-26-2-31 4V44Q-26 50-31 56V70Q-31 82-18 82H18Q31 82 31 70V56"
             "Q26 50 31 44V4Q26-2 31-8V-24C31-46 14-50 11-58V-66Z")
    inside = [fill(f"M-40 {level}q20-7 40 0t40 0V90H-40Z", "#7fd8fb"), fill(rect(-40, 4, 80, 42), BLUE),
              fill(droplet(0, 30, 10), WHITE), stroke(["M-22 58H22", "M-22 68H22"], WHITE, 2.5, 0.55),
              fill([circle(10, -16, 3.5), circle(0, -7, 2.2)], WHITE, 0.8)]
    return [solid(flask, PLASTIC, inside, line=3, edge=darker(WATER, 0.2)), top(BLUE, is_open)]


def coconut_milk(is_open):
    flask = "M-11-66V-34C-11-14-43-6-43 36Q-43 70-24 82H24Q43 70 43 36C43-6 11-14 11-34V-66Z"
    nut = [flat("M-23-4A23 24 0 0 0 23-4Z", BROWN, stroke(["M-11 6l2 6", "M0 9v6", "M11 6l-2 6"], WOOD, 2), line=2),
           flat(ellipse(0, -4, 23, 10), WHITE, line=2.5, edge=BROWN), fill(ellipse(0, -4, 16, 5.5), CREAM)]
    label = [fill(circle(0, 40, 31), WHITE), fill(circle(0, 40, 27), MINT), at(0, 39, nut, rotate=-14, scale=0.95)]
    bow = mirrored(flat("M0-38L19-47Q24-38 19-29Z", YELLOW, line=2))
    return [solid(flask, ROSE, label, line=3), bow, flat(circle(0, -38, 5), GOLD, line=2), top(GREEN, is_open)]


for number, draw in enumerate((milk, water, coconut_milk), 1):
    centred(f"smoothi_juiceunused{number}.png", SIZE, draw(False))
    centred(f"smoothi_juicnused{number}.png", SIZE, draw(True))
centred("Smoothy_bottleEmpty.png", SIZE, at(WATER_SPOUT_SHIFT, 0, water(True, level=64)))
