"""A furnished pool side as one whole-canvas drawing, laid out as the decoration scene does. Registers nothing."""

from assetkit.draw import *

from assets.pool_decoration import floats
from assets.pool_decoration.centre_pieces import CENTRE_PIECES
from assets.pool_decoration.chairs import CHAIRS, seated
from assets.pool_decoration.drinks import DRINKS, table
from assets.pool_decoration.food_stands import FOOD_STANDS, SHIFT
from assets.pool_decoration.umbrellas import UMBRELLAS


def furnishings(centre_piece, chair, decoration, drink, food_stand, umbrella):
    """Everything that goes over the filled pool side. Each argument is an item's number in its catalogue, from 1."""
    def put(x, y, drawing, **pose):
        return at(*on_canvas(x, y), drawing, **pose)

    small, large = floats.FLOATS[decoration - 1]
    return [put(927 + SHIFT, 569, FOOD_STANDS[food_stand - 1]()),
            [put(x, 616, UMBRELLAS[umbrella - 1](), scale=(1, 1.1)) for x in (723, 320)],
            [put(x, y, seated(CHAIRS[chair - 1]), flip=x < 512)
             for x, y in ((786, 553), (657, 559), (382, 560), (258, 510))],
            put(526, 505, table()), [put(x, y, DRINKS[drink - 1](), scale=1.1) for x, y in ((490, 544), (570, 546))],
            put(558, 350, floats.row(small, floats.FAR_ROW)), put(520, 301, CENTRE_PIECES[centre_piece - 1]()),
            put(765, 267, large()), put(583, 203, floats.row(small, floats.NEAR_ROW, 1))]
