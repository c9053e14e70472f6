"""The catalogue's pictures: each item as it stands at the pool side, and its thumbnail."""

from assetkit.draw import *

from assets.pool_decoration import centre_pieces, chairs, drinks, floats, food_stands, umbrellas

# A tile is smaller than its thumbnail, so that it can be shifted to make up for the lists' uneven spacing.
TILE = rect(-44, -44, 88, 88, 20)


def thumbnail(name, tint, drawing, height=100, shift=(0, 0)):
    centred(f"Thumb_poolDesign_{name}.png", (100, height),
            at(*shift, flat(TILE, tint, drawing, paint=linear(lighter(tint, 0.75), lighter(tint, 0.3)),
                            edge=darker(tint))))


CENTRE_PIECE_SHIFTS = [(-5, 8), (0, 6), (0, 4), (0, -14), (-3, 8), (2, 8), (2, 8)]
for number, (piece, shift) in enumerate(zip(centre_pieces.CENTRE_PIECES, CENTRE_PIECE_SHIFTS), 1):
    centred(f"poolDesign_centerPieces{number}.png", centre_pieces.SIZE, piece())
    thumbnail(f"centerPieces{number}", SKY, at(0, 5, piece(), scale=0.385), 120, shift)

for number, chair in enumerate(chairs.CHAIRS, 1):
    centred(f"poolDesign_chairs{number}.png", chairs.SIZE, chairs.seated(chair))
    thumbnail(f"chairs{number}", SAND, at(-2, 1, chair(), scale=0.5))

FLOAT_SHIFTS = [0, 8, -8, -4, 4, 8, -4, -4]
for number, ((small, large), shift) in enumerate(zip(floats.FLOATS, FLOAT_SHIFTS), 1):
    centred(f"poolDesign_decorations0{number}.png", floats.ROW_SIZE, floats.row(small, floats.FAR_ROW))
    centred(f"poolDesign_decorations{number}.png", floats.ROW_SIZE, floats.row(small, floats.NEAR_ROW, 1))
    centred(f"ExtraDecoration{number}.png", floats.LARGE_SIZE, large())
    thumbnail(f"decorations{number}", SKY, [at(4, -6, large(), scale=0.44), at(-17, 24, small(0), scale=0.6)], 110,
              (0, shift))

for number, drink in enumerate(drinks.DRINKS, 1):
    centred(f"poolDesign_drinks{number}.png", drinks.SIZE, drink())
    thumbnail(f"drinks{number}", MINT, at(0, 8, drink(), scale=1.2))

for number, stand in enumerate(food_stands.FOOD_STANDS, 1):
    centred(f"poolDesign_foodStands{number}.png", food_stands.SIZE, at(food_stands.SHIFT, 0, stand()))
    thumbnail(f"foodStands{number}", YELLOW, at(0, 7, stand(), scale=0.39), 110)

for number, umbrella in enumerate(umbrellas.UMBRELLAS, 1):
    centred(f"poolDesign_umbrellas{number}.png", umbrellas.SIZE, umbrella())
    thumbnail(f"umbrellas{number}", LILAC, at(0, 13, umbrella(), scale=(0.4, 0.48)))

centred("poolDesign_table.png", (164, 116), drinks.table())
