"""The tray and what is on it, the same things in use, and the bubbles in which the cats wish for them."""

from assetkit.draw import *
from assets.cast.cat import BROWN_CAT, head
from assets.common.toys import swim_ring
from assets.common.widgets import BUBBLE_EDGE, panel, thought_bubble
from assets.lunch import furniture
from assets.lunch.refreshments import TOWEL, burger, cap, fringe, juice, part, sun_cream, towel, towel_hem

TOOL_SIZE = (70, 85)
# The white cat takes the sun cream a little to her right, which this box reaches from her chest.
SUN_CREAM_SIZE = (116, 85)
# The cloud is at the left end. The game shows the clear rest to hang it over a cat in the pool.
WISH_SIZE, CLOUD_CENTRE = (322, 176), (66, 88)
# Each thing, the height at which it rests, and the colour of its mat.
TOOLS = [(burger, 640, MINT), (juice, 524, SKY), (towel, 426, YELLOW), (sun_cream, 337, LILAC), (cap, 228, LIME),
         (furniture.small_parasol, 138, AQUA)]


def tray():
    """A snack stand under a striped awning."""
    mats = [fill(circle(0, 384 - y, 43), lighter(colour, 0.58)) for _, y, colour in TOOLS]
    flaps = [f"M{x * 0.84:g}-346H{(x + 22) * 0.84:g}L{x + 22}-320a11 11 0 0 1-22 0Z" for x in range(-66, 66, 22)]
    return at(5, 0, at(0, -12, panel(120, 644, at(0, 12, mats), border=11, radius=30)),
              solid(flaps, CORAL, fill(flaps[1::2], WHITE), line=2.5, shade=0.6, shine=0))


def towel_round_the_shoulders():
    """One side lapped over the other. The chin is at (0, -45)."""
    def side(colour, lap):
        return part(f"M-27-49Q-43-47-50-34Q-62-10-66 20Q-34 34 {lap} 31Q{lap + 4} 0 {lap - 2}-26Q-14-34-27-49Z", colour,
                    stroke(f"M-70 6Q-34 21 {lap + 6} 18", WHITE, 6),
                    stroke(f"M-70 14Q-34 28 {lap + 6} 25", YELLOW, 2.5),
                    stroke(["M-38-28Q-44-14-45-2", "M-20-22Q-23-10-22 2"], darker(colour, 0.12), 2))
    return join(at(0, 0, side(darker(TOWEL, 0.04), 2), flip=True), side(TOWEL, 10))


def towel_on_the_lounger():
    """Over the outer corner of the backrest, where it hides neither a seated cat nor one in the pool."""
    return at(30, -42, fringe(-20, 18, 72),
              part("M-23 72L-21 6Q-21-4-11-4H14Q24-4 23 8L21 72Z", TOWEL, towel_hem(-30, 30, 72),
                   stroke(["M-8 6V40", "M9 10V32"], darker(TOWEL, 0.1), 2)), rotate=9)


def swimmer():
    """A cat's face in a swim ring: the face is most of the picture, for the ring and the water alone say little."""
    pool = "M-42 12q7-8 14 0t14 0t14 0t14 0t14 0t14 0Q40 38 0 38T-42 12Z"
    drops = [at(side * 40, -14, flat(droplet(0, 0, 4.5), AQUA, line=1.5, edge=WATER), rotate=side * 30)
             for side in (-1, 1)]
    water = flat(pool, SKY, stroke("M-22 29q6-5 11 0t11 0t11 0t11 0", WHITE, 2.2), line=2.2, edge=WATER)
    return join(at(0, 8, water, scale=(1.08, 0.92)), drops,
                at(0, 15, swim_ring(37, 17, line=3), scale=(1, 0.48)),
                at(0, -9, head(BROWN_CAT, eyes="happy", mouth="laugh"), scale=0.24))


def wish(number, thing):
    """The cloud rides high in the picture, clear of the cats' ears, and trails down to the left."""
    puffs = [flat(circle(x, y, r), WHITE, edge=BUBBLE_EDGE) for x, y, r in ((-44, 32, 8), (-54, 47, 5))]
    picture(f"lunchback_popup{number}.png", WISH_SIZE, puffs, at(0, -27, thought_bubble(128, 118, thing, tail=None)),
            origin=CLOUD_CENTRE)


centred("lunchback_panel.png", (160, 710), tray())
for number, (draw, _, _) in enumerate(TOOLS, 1):
    centred(f"lunchback_panel_item_{number}.png", SUN_CREAM_SIZE if draw is sun_cream else TOOL_SIZE, draw())
    wish(number, at(0, 0, draw(), scale=1.06))
wish(7, at(0, 0, swimmer(), scale=1.08))
wish(8, at(8, -9, furniture.lounger(shadow=False), scale=0.36))

# The first glass is also the one that waits on the tray.
centred("lunchback_glass1.png", TOOL_SIZE, juice())
for number, level in ((2, 0.7), (3, 0.4), (4, 0.08)):
    centred(f"lunchback_glass{number}.png", (70, 148), juice(level, sipping=True))

centred("lunchback_towelSittingGirl.png", (140, 106), towel_round_the_shoulders())
centred("towelOnChair.png", (140, 110), towel_on_the_lounger())

particles("EatingParticle.plist",
          flat(polygon([(-22, -12), (4, -24), (24, -2), (12, 22), (-16, 18)], 8), WHITE, line=5),
          count=26, duration=1.3, life=(0.5, 0.8), size=(12, 24), speed=(110, 260), direction=(10, 170), area=(16, 4),
          gravity=(0, -900), spin=(-300, 300), colours=[GOLD, WOOD, SAND, LIME])
# Its emitter is above and left of the nozzle, and squeezed to 0.4 of its width.
particles("GunSparyParticle.plist", solid(circle(0, 0, 26), WHITE, line=5, edge=GOLD, shade=0.6),
          count=46, duration=0.5, life=(0.5, 0.8), size=(10, 16), end_size=(30, 46), speed=(240, 460),
          direction=(200, 232), offset=(83, -10), area=(6, 4), gravity=(0, -170), drag=1.2,
          colours=[WHITE, "#e3f4ff", "#fff6b8"])
