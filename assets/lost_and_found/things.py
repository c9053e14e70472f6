"""The 38 lost things in the order of their numbers, and the shadows that they cast on their shelves."""

from assetkit.draw import *
from assets.lost_and_found.belongings import *
from assets.lost_and_found.playthings import *


def enlarged(drawing):
    """For the things that the game shrinks on the shelf, and to nearly half their size in the bubble."""
    return lambda: at(0, 0, drawing(), scale=1.22)


def shrunk(drawing, scale, foot):
    """Smaller about the line it stands on at height `foot`, so that it still sits on its shelf."""
    return lambda: at(0, foot * (1 - scale), drawing(), scale=scale)


# A drawing, the size of its picture and, if it must keep clear of the cat, how far right of the middle it stands.
# The top hat is drawn smaller and further left, clear of the wish bubble that hangs beside it.
# The game hangs a shadow a fixed height above the picture's lower edge, so the heights leave that much room.
THINGS = [
    (life_ring, 74, 80), (doughnut_float, 74, 80), (frog_float, 78, 80),
    (umbrella, 112, 78, -24), (dress, 110, 76, -24), (pinwheel, 108, 78, -24), (scarf, 104, 74, -24),
    (football, 62, 74), (wool, 62, 72), (seashell, 62, 72), (starfish, 66, 72),
    (diving_mask, 80, 82), (dinosaur, 86, 84), (trumpet, 84, 74),
    (crown, 110, 62, -18), (spectacles, 120, 60, -22), (shrunk(top_hat, 0.85, 26), 112, 58, -32),
    (enlarged(mitten), 70, 80), (enlarged(rattle), 68, 80), (wrist_watch, 54, 66), (necklace, 58, 68),
    (baby_bottle, 36, 76), (comb, 36, 76), (ice_cream, 36, 78),
    (hand_bell, 46, 62), (mobile_phone, 46, 62), (ring, 46, 60),
    (handbag, 84, 82, -4), (picnic_basket, 92, 82, -6), (roller_skate, 102, 82, -13),
    (flipper, 54, 82), (dice, 50, 50), (balloon, 50, 90), (toy_fish, 70, 46),
    (sunflower, 50, 68), (bunny, 50, 70), (trophy, 54, 66), (paint_palette, 82, 68, -2),
]

# The width of each shadow, and how far right of the middle it lies: as far as the things that cast it.
SHADOWS = {
    "tube_sedow": (60, 0), "umbrela _sedow": (44, -24), "ball_01 sedow": (48, 0), "camra_sedow": (66, 0),
    "glasses_01_sedow": (60, -18), "glasses_02_sedow": (64, -22), "glasses_03_sedow": (46, -32),
    "towel_sedow": (42, 0), "Shampoo_01_sedow": (28, 0), "maskGreen_sedow": (36, 0),
    "bag_01_sedow": (74, -4), "bag_02_sedow": (68, -6), "bag_03_sedow": (62, -13),
}


def thing(number, drawing, width, height, shift=0):
    centred(f"object{number}.png", (width, height), at(shift, 0, drawing()))


for number, row in enumerate(THINGS, 1):
    thing(number, *row)

for name, (width, shift) in SHADOWS.items():
    centred(f"{name}.png", (width + 2 * abs(shift) + 4, 12), ground_shadow(shift, 0, width / 2, 4))
