"""The laundry basket and the trash bin. Each is a back and a front, so that what is dropped in lands between."""

from assetkit.draw import *

BASKET, BIN = (190, 190), (180, 320)


def basket_back():
    return [ground_shadow(0, 76, 72), mirrored(tube("M62-8C72-44 96-30 76 6", WOOD, 7)),
            flat(ellipse(0, -2, 72, 22), darker(BROWN, 0.2)), tube(ellipse(0, -2, 72, 22), SAND, 9, edge=BROWN)]


def basket_front():
    weave = tiled(28, 20, fill([rect(1, 1, 18, 8, 4), rect(15, 11, 18, 8, 4), rect(-13, 11, 18, 8, 4)], SAND))
    wall = "M-72-2A72 22 0 0 0 72-2L58 66Q0 90-58 66Z"
    shirt = "M-5-10Q0-6 5-10L15-5L12 1L8-1V11H-8V-1L-12 1L-15-5Z"
    return [solid(wall, WOOD, fill(wall, weave), shine=0), tube("M-72-2A72 22 0 0 0 72-2", SAND, 9, edge=BROWN),
            flat(circle(0, 51, 21), WHITE, edge=PINK), at(0, 51, flat(shirt, SKY, line=2))]


def bin_back():
    return [ground_shadow(0, 92, 66),
            at(8, -104, tube("M-14-30Q0-48 14-30", SLATE, 5), solid(ellipse(0, 0, 60, 36), GREEN),
               flat(ellipse(0, 3, 47, 26), darker(GREEN), line=2), rotate=8),
            flat(ellipse(0, -60, 62, 18), darker(TEAL, 0.6)), tube(ellipse(0, -60, 62, 18), LIME, 8)]


def bin_front():
    arrow = [stroke("M-9-14Q0-21 8-14", GREEN, 5), fill("M13-20L15-6L2-10Z", GREEN)]
    return [solid("M-62-60A62 18 0 0 0 62-60L50 82Q0 104-50 82Z", GREEN,
                  stroke([f"M{x}-28L{x * 0.84:g} 74" for x in (-40, -14, 14, 40)], darker(GREEN), 5)),
            tube("M-62-60A62 18 0 0 0 62-60", LIME, 8), flat(circle(0, 16, 28), WHITE, edge=outline_of(GREEN)),
            (at(0, 16, arrow, rotate=turn) for turn in (0, 120, 240)), solid(rect(-18, 84, 36, 13, 6), STEEL, line=3)]


centred("Clean_laundary_basket.png", BASKET, basket_back())
centred("Clean_laundary_basket_top.png", BASKET, basket_front())
centred("Cleaning_trash_bin_top.png", BIN, bin_back())
centred("Cleaning_trash_bin.png", BIN, bin_front())
