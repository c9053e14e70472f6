"""Tops, drawn over the shoulders and upper arms. Registers nothing."""

from assetkit.draw import *

from assets.cast.swimwear import bow, flower
from assets.common.toys import fish

from .tailoring import (all_over, band, buttons, cloth, daisy, flounce, leaf, on_both_arms, smiley, spots, symmetric)

_BODICE = symmetric("M0-484Q26-484 33-505L59-499Q62-442 85-418C95-392 105-366 107-334Q60-318 0-318")


def _bodice(colour, *inside, neck=None, **style):
    return cloth(_BODICE, colour, inside, neck and stroke("M-33-505Q-26-484 0-484Q26-484 33-505", neck, 20), **style)


def _sleeves(colour, *inside, cuff=None, **style):
    return on_both_arms(cloth("M-32 0A32 32 0 0 1 32 0L34 52Q0 60-34 52Z", colour, inside,
                              cuff and stroke("M-36 50Q0 58 36 50", cuff, 20), shade=0, **style))


def _puffed_sleeves(colour, cuff, **style):
    gathers = stroke(["M-14 50Q-20 38-18 28", "M0 52V32", "M14 50Q20 38 18 28"], darker(colour, 0.12), 2.4)
    return on_both_arms(flat(rect(-32, 40, 64, 19, 8), cuff),
                        cloth(ellipse(2, 16, 41, 35), colour, gathers, shade=0, **style))


def _wings(colour):
    return on_both_arms(flat("M-24-10Q10-40 36-14Q56-2 46 12Q56 30 36 34Q32 52 14 42Q0 54-10 40Q-30 44-30 24Z", colour,
                             stroke(["M6 0L44 12", "M4 6L34 33", "M0 8L13 41"], darker(colour, 0.12), 2), line=3.5))


def _round_collar(colour):
    return mirrored(flat("M0-484Q26-486 33-506L52-502C60-462 12-448 0-484Z", colour))


def sailor_blouse():
    navy = "#3d63c9"
    collar = flat("M0-440L30-506L70-496Q62-458 0-440Z", navy, stroke("M60-498Q54-468 12-452", WHITE, 3.5))
    return join(_sleeves(WHITE, cuff=navy),
                _bodice(WHITE, band(-326, navy, 16), band(-474, navy, 5), band(-462, navy, 5)),
                mirrored(collar, at(0, -440, leaf(58, RED), rotate=160)), flat(circle(0, -440, 10), RED))


def sweetheart():
    return join(_puffed_sleeves(ROSE, WHITE),
                _bodice(ROSE, spots(WHITE, 3.5, 30), solid(heart(0, -402, 42), RED, line=3), band(-324, WHITE, 16)),
                _round_collar(WHITE))


def beach_shirt():
    blooms = all_over(at(0, 0, at(5, 3, leaf(19, LIME), rotate=120), flower(0, 0, 12, WHITE, PINK)), 68)
    collar = flat("M0-470L31-507L56-499L40-454Z", YELLOW)
    return join(_sleeves(ORANGE, at(0, -8, flower(0, 24, 13, WHITE, PINK)), cuff=YELLOW),
                _bodice(ORANGE, blooms, flat(rect(-9, -480, 18, 170), YELLOW, line=2.4)), mirrored(collar),
                buttons(TEAL, -446, -412, -378, -344))


def bumblebee():
    wing = flat(ellipse(-9, -22, 10, 15), "#e4f8ff", line=2.4, edge=STEEL)
    bee = join(mirrored(wing),
               flat(ellipse(0, 0, 26, 19), YELLOW, stroke(["M-12-20V20", "M2-20V20"], INK, 7), edge=INK),
               fill(circle(15, -4, 2.8), INK), stroke("M12 5Q16 9 20 4", INK, 2))
    return join(_wings("#e4f8ff"),
                _bodice(YELLOW, (band(y, SLATE, 20) for y in (-452, -408, -364, -320)), neck=WHITE, edge="#8a6a2a"),
                flat(circle(0, -414, 43), WHITE), at(0, -406, bee))


def hoodie():
    pouch = flat("M-44-382H44Q48-360 66-354V-334H-66V-354Q-48-360-44-382Z", lighter(TEAL, 0.35), edge=outline_of(TEAL))
    hood = cloth(symmetric("M0-486Q40-490 56-520Q88-516 78-492Q56-460 0-464"), lighter(TEAL, 0.35),
                 edge=outline_of(TEAL))
    cord = stroke("M34-470Q42-452 38-436", WHITE, 4) + flat(circle(38, -432, 6), YELLOW, line=2)
    return join(_sleeves(TEAL, cuff=YELLOW), _bodice(TEAL, pouch, at(0, -412, fish(ORANGE), scale=0.75),
                                                     band(-322, YELLOW, 16)), hood, mirrored(cord))


def daisy_blouse():
    green = "#a5e56b"
    cape = cloth("M-33-506Q0-470 33-506L62-500Q96-480 112-452Q106-432 88-440Q80-418 58-430Q46-410 28-424Q14-406 0-420"
                 "Q-14-406-28-424Q-46-410-58-430Q-80-418-88-440Q-106-432-112-452Q-96-480-62-500Z", WHITE,
                 (fill(circle(x, -436 - x * x / 420, 4), green) for x in (-96, -72, -43, -14, 14, 43, 72, 96)),
                 shade=0.4)
    return join(_bodice(green, all_over(daisy(13, petals=8), 60)), cape, at(0, -464, daisy(21, YELLOW, ORANGE)))


def party_waistcoat():
    front = cloth("M0-412L40-504L59-499Q62-442 85-418C95-392 105-366 107-334L36-312L0-338Z", PURPLE,
                  all_over(fill(star(0, 0, 8, rounding=1), YELLOW), 48), shade=0)
    return join(_sleeves(WHITE, cuff=LILAC), _bodice(WHITE), mirrored(front), buttons(GOLD, -402, -378, -354, r=6.5),
                buttons(LILAC, -446, r=3.5), bow(0, -478, 32, RED))


def ice_cream():
    sprinkles = [all_over(at(dx, dy, stroke("M-4 0H4", colour, 4), rotate=turn), 64)
                 for dx, dy, turn, colour in ((-9, -8, 40, PINK), (10, 9, -50, WHITE), (9, -12, 100, YELLOW))]
    cone = join(flat(polygon([(-23, 0), (23, 0), (0, 52)], 4), SAND,
                     stroke(["M-16 0L10 30", "M0 0L16 18", "M16 0L-10 30", "M0 0L-16 18"], WOOD, 2)),
                solid("M-27 0C-38-48 38-48 27 0Q20 10 12 2Q2 14-6 2Q-20 12-27 0Z", ROSE, line=3),
                at(0, -14, smiley(9), scale=0.8), flat(circle(3, -40, 7), RED, line=2))
    return join(_puffed_sleeves(YELLOW, PINK), cloth(flounce(-350, 103, -326, 112, 9, 6), YELLOW, line=3),
                _bodice(SKY, sprinkles, neck=PINK), at(0, -412, cone))


TOPS = (sailor_blouse, sweetheart, beach_shirt, bumblebee, hoodie, daisy_blouse, party_waistcoat, ice_cream)
