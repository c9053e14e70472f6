"""The wardrobe's two trays, its tabs, and a small picture of every garment.

The pages are at fixed offsets, so each kind of picture has a fixed height.
"""

from assetkit.draw import *

from assets.cast.body import legs
from assets.cast.coats import coat_of
from assets.common.widgets import panel, sticker, tile

from .bags import BAGS
from .glasses import GLASSES
from .shoes import SHOES
from .skirts import SKIRTS
from .swimsuits import SWIMSUITS
from .tops import TOPS

TRAY = (174, 640)
ITEM_WIDTH = 120


def tray(colour, face, notch_x):
    """One of its upper corners is scooped out for the scene's previous arrow, which lies under it."""
    def ring(r):
        return circle(notch_x, -297, r)
    rim = join(clipped(rect(-78, -304, 156, 608, 32), fill(ring(53), colour), stroke(ring(49), WHITE, 2.5, 0.7, "9 9")),
               clipped(rect(-72, -298, 144, 596, 28), stroke(ring(54), darker(colour, 0.2), 3)),
               clipped(rect(-82, -308, 164, 616, 36), stroke(ring(44), outline_of(colour), 4)))
    return erased(fill(ring(42), "#000"), panel(164, 616, colour=colour, face=face, border=11), rim)


def hanger(y):
    return join(stroke(f"M0 {y - 6}V{y - 24}C20 {y - 30} 16 {y - 54} 0 {y - 54}Q-14 {y - 54}-15 {y - 40}", STEEL, 7),
                tube(f"M-72 {y + 20}Q-40 {y - 4} 0 {y - 6}Q40 {y - 4} 72 {y + 20}", WOOD, 11, shine=False))


def ankles():
    """A shop dummy's: without them a sandal is only a heap of straps."""
    return join(clipped(rect(-130, -150, 260, 160), legs(coat_of(SAND, markings="patched"))),
                mirrored(flat(ellipse(46, -150, 43, 10), CREAM, line=4, edge=WOOD)))


def shrunk(drawing, middle, scale):
    """`drawing` with the point at height `middle` brought to (0, 0)."""
    return at(0, -middle * scale, drawing, scale=scale)


def items(pattern, height, drawings, lifts=(0,) * 8):
    for number, (drawing, lift) in enumerate(zip(drawings, lifts), 1):
        centred(pattern % number, (ITEM_WIDTH, height), at(0, -lift, sticker(drawing, border=3)))


def tab(number, icon):
    for suffix, colour, size in (("", LILAC, 0.92), ("_2", GOLD, 1)):
        centred(f"DressUpwhite_0{number}{suffix}.png", (ITEM_WIDTH, 110),
                at(0, -2, tile(116, 104, icon, colour=colour, radius=24), scale=size))


# The scene sets its columns a little right of each tray's middle.
picture("DressUppanel1.png", TRAY, tray(PURPLE, "#f6efff", 94), origin=(90, 317))
picture("DressUppanel2.png", TRAY, tray(PINK, "#ffeef3", -78), origin=(92, 317))

items("DressUpPnl_SkirtIn_0%d.png", 160, [shrunk(hanger(-502) + suit(), -394, 0.44) for suit in SWIMSUITS])
# The skirts' column is unevenly spaced, and their boxes overlap: the lifts even it out and keep each in its own box.
items("DressUpPnl_skirt_0%d.png", 140, [shrunk(skirt(), -266, 0.33) for skirt in SKIRTS],
      lifts=(26, 26, -14, 6, 8, 0, 10, 0))
items("DressUpPnl_shirt_0%d.png", 105, [shrunk(hanger(-502) + top(), -432, 0.39) for top in TOPS])
items("DressUpPnl_glasses_0%d.png", 90, [shrunk(pair(), -40, 0.43) for pair in GLASSES])
# The second pages stand high: the fourth bag must stay out of sight there, and the fifth shoes clear of the notch.
items("DressUpPnl_bag_0%d.png", 110, [shrunk(bag(), 92, 0.53) for bag in BAGS], lifts=(0, 0, 0, 3, 0, 0, 0, 0))
items("DressUpPnl_shose_0%d.png", 100, [shrunk(ankles() + pair(), -66, 0.42) for pair in SHOES],
      lifts=(0, 0, 0, 0, -8, 0, 0, 0))

tab(1, shrunk(SWIMSUITS[0](), -372, 0.31))
tab(2, shrunk(SKIRTS[1](), -282, 0.3))
tab(3, shrunk(TOPS[2](), -412, 0.37))
tab(5, shrunk(GLASSES[0](), -42, 0.38))
tab(6, shrunk(BAGS[0](), 88, 0.44))
tab(7, shrunk(SHOES[1](), -50, 0.39))
