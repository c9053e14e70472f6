"""Whole dressed cats as still drawings. Registers nothing.

    from assets.dress_up.outfits import LOOKS, Outfit, dressed_cat

    dressed_cat(coat_of(ORANGE), LOOKS[0], mouth="laugh")
    dressed_cat(WHITE_CAT, Outfit(swimsuit=4, glasses=8, shoes=5), forearms=(150, 122))
"""

from typing import NamedTuple

from assetkit.draw import *

from assets.cast.body import LOW_TAIL
from assets.cast.cat import paw_position, standing_cat

from .bags import BAGS
from .glasses import GLASSES
from .shoes import SHOES
from .skirts import SKIRTS
from .swimsuits import SWIMSUITS
from .tailoring import UPPER_ARM_ANGLE
from .tops import TOPS

# Degrees out from hanging straight down, on the picture's left and right. The right paw is held up to carry a bag.
FOREARMS = (22, 122)


class Outfit(NamedTuple):
    """Each garment's place in the wardrobe, from 1; 0 is none. There are six swimsuits, and eight of the rest."""
    swimsuit: int = 1
    skirt: int = 0
    top: int = 0
    glasses: int = 0
    bag: int = 0
    shoes: int = 0


# Outfits that go well together.
LOOKS = (Outfit(1, 1, 2, 1, 2, 4), Outfit(2, 2, 1, 3, 6, 2), Outfit(3, 3, 3, 2, 8, 1), Outfit(5, 5, 4, 4, 1, 3),
         Outfit(6, 4, 5, 6, 5, 8), Outfit(1, 8, 6, 7, 7, 6), Outfit(6, 6, 8, 5, 3, 7), Outfit(4, 7, 7, 8, 4, 5))


def dressed_cat(coat, outfit, forearms=FOREARMS, **options):
    """As `standing_cat`, which takes the `options`. It is about 450 wide, from x -185 to 270 with a bag."""
    def worn(garments, number):
        return garments[number - 1]() if number else ""

    arms = [(UPPER_ARM_ANGLE, forearm) for forearm in forearms]
    clothes = [worn(SHOES, outfit.shoes), worn(SWIMSUITS, outfit.swimsuit), worn(TOPS, outfit.top),
               worn(SKIRTS, outfit.skirt), at(*paw_position(1, arms[1]), worn(BAGS, outfit.bag))]
    return standing_cat(coat, arms, dressed=False, over_shoulders=clothes, headwear=worn(GLASSES, outfit.glasses),
                        tail=LOW_TAIL, **options)
