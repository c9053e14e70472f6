"""Shoes, each drawn for the foot on the right of the picture and mirrored into a pair. Registers nothing."""

from assetkit.draw import *

from assets.cast.swimwear import bow, flower

from .tailoring import smiley

_TOE = "C90-62 114-56 114-26C114 0 88 5 54 5C24 5 0 2 0-24C0-42 4-54 6-68"


def _upper(top, half=43):
    """The outline of a closed shoe that reaches up the leg to `top`."""
    return f"M{46 - half} {top}Q46 {top + 14} {46 + half} {top}L86-80{_TOE}Z"


def _sole(colour, *inside):
    return flat("M0-14Q56 2 114-16Q120 8 92 10H22Q-2 10 0-14Z", colour, inside)


def _sock(colour, top, *inside):
    return flat(_upper(top, 42), colour, inside)


def flower_sandals():
    return mirrored(_sole(ORANGE), tube(["M8-30Q34-34 56-50", "M107-32Q80-34 56-50"], TEAL, 11, line=2.5),
                    tube("M11-84Q46-72 82-86", TEAL, 9, line=2.5), flower(56, -50, 23, PINK))


def sneakers():
    laces = stroke(["M34-84L64-70", "M64-84L34-70", "M36-66L68-52", "M66-66L36-52"], WHITE, 4.5)
    cap = flat(ellipse(58, -8, 48, 32), WHITE, line=2.5)
    return mirrored(solid(_upper(-106), RED, fill(rect(30, -104, 40, 70, 12), darker(RED, 0.14)), laces, cap, shine=0),
                    _sole(WHITE, stroke("M0-6Q56 10 116-8", BLUE, 3.5)), bow(49, -92, 19, WHITE))


def duck_boots():
    face = join(fill([ellipse(36, -54, 5, 6.5), ellipse(76, -54, 5, 6.5)], INK),
                flat(ellipse(57, -33, 24, 11), ORANGE, stroke("M36-33Q57-27 78-33", outline_of(ORANGE), 2), line=2.5))
    return mirrored(solid(_upper(-140, 44), YELLOW, face, edge="#c9821e"), _sole(ORANGE),
                    flat("M1-152Q46-140 93-152L92-132Q46-120 2-132Z", SKY))


def ballet_slippers():
    ribbons = tube(["M12-58L83-104", "M84-62L9-104", "M9-108L86-132", "M83-108L7-132"], ROSE, 6, line=2, shine=False)
    slipper = "M5-58Q20-34 54-36Q84-36 94-60Q114-50 114-26C114 0 88 5 54 5C24 5 0 2 0-24Q0-44 5-58Z"
    return mirrored(ribbons, solid(slipper, "#ff9cc4"), bow(55, -32, 20, WHITE))


def flippers():
    fin = "M7-66L86-72C104-56 122-30 132 8Q114 2 102 16Q84 6 68 20Q50 8 34 20Q18 8 1 14Q-1-30 7-66Z"
    ribs = stroke(["M30-30L34 16", "M56-28L68 16", "M80-36L102 12"], darker(LIME, 0.2), 4)
    pocket = "M6-92Q46-78 87-94C104-50 92-18 54-18C14-18 0-46 6-92Z"
    return mirrored(solid(fin, LIME, ribs, shine=0), solid(pocket, BLUE, stroke("M4-88Q46-72 90-90", YELLOW, 14)))


def bunny_slippers():
    ear = flat(ellipse(0, -30, 13, 32), WHITE, fill(ellipse(0, -28, 6, 22), ROSE))
    return mirrored(_sole(ROSE), at(40, -58, ear, rotate=-12), at(74, -58, ear, rotate=16),
                    solid(ellipse(57, -34, 57, 38), WHITE), at(57, -36, smiley(17), scale=1.25),
                    fill(ellipse(57, -36, 6, 4.5), PINK))


def party_shoes():
    frill = flat("M2-124Q46-114 90-124L95-104Q84-92 74-101Q62-88 52-99Q40-88 30-100Q16-90 10-102Q0-98 0-106Z", WHITE,
                 line=2.5)
    shoe = "M6-68Q14-36 54-38Q86-38 88-70C98-58 114-52 114-26C114 0 88 5 54 5C24 5 0 2 0-24Q0-48 6-68Z"
    return mirrored(_sock(WHITE, -116), frill, solid(shoe, PURPLE), tube("M8-66Q48-56 87-68", PURPLE, 8, line=2.5),
                    _sole(darker(PURPLE, 0.2)), flat(star(56, -26, 16, 0.55, rounding=2), YELLOW, line=2))


def roller_skates():
    laces = stroke([f"M34 {y}H62" for y in (-104, -88, -72, -56)], WHITE, 5)
    wheels = [solid(circle(x, 4, 16), PINK, fill(circle(x, 4, 6), YELLOW), line=3, shine=0) for x in (22, 92)]
    return mirrored(solid(_upper(-126), SKY, laces, flat(ellipse(58, -10, 44, 30), YELLOW, line=2.5)),
                    flat("M2-136Q46-124 91-136L90-120Q46-108 3-120Z", PINK), _sole(WHITE), wheels)


SHOES = (flower_sandals, sneakers, duck_boots, ballet_slippers, flippers, bunny_slippers, party_shoes, roller_skates)
