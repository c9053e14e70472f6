"""The lifeguard chair, on the pool side and on the workbench, where its nearest leg is a picture of its own."""

from assetkit.draw import *

TIMBER, NEW_TIMBER, OLD_TIMBER = "#e6a865", "#ffd58c", "#b98552"
LEG_X, CUT_Y, FOOT_Y = 22, 4, 212  # the near leg; the drawing's (0, 0) is the middle of the chair


def beam(x1, y1, x2, y2, width, colour=TIMBER):
    grain = f"M{x1 + (x2 - x1) * 0.45 + 2:g} {y1 + (y2 - y1) * 0.45:g}l{(x2 - x1) * 0.25:g} {(y2 - y1) * 0.25:g}"
    return solid(capsule(x1, y1, x2, y2, width / 2), colour, stroke(grain, darker(colour), 2), line=3.5,
                 edge=outline_of(TIMBER))


def life_ring():
    ring = ellipse(0, 0, 29, 35)
    return [stroke(ring, outline_of(RED), 27), stroke(ring, WHITE, 20),
            stroke(ring, RED, 20, dash="25.2 25.2", cap="butt"), stroke("M-30-14Q-25-32-10-38", WHITE, 4, 0.6)]


def backrest():
    stripes = [polygon([(x, -260), (x + 19, -260), (x + 12, -60), (x - 7, -60)]) for x in range(4, 130, 38)]
    flag = [tube("M128-190L131-240", SILVER, 4, line=2),
            flat("M131-240Q150-244 176-226Q152-222 130-210Z", YELLOW, fill(rect(120, -226, 70, 30), RED), edge=BROWN)]
    return [flag, beam(-12, -104, -6, -214, 18), beam(116, -82, 126, -194, 20),
            solid("M-8-122L-4-206Q60-232 122-188L116-100Z", WHITE, fill(stripes, RED), edge=outline_of(RED))]


def seat():
    cushion = polygon([(-118, -84), (-14, -116), (120, -90), (120, -74), (22, -46), (-118, -68)], 12)
    return [beam(-66, -100, -66, -140, 12), beam(-76, -142, -8, -162, 15),
            solid(polygon([(-120, -76), (22, -54), (122, -82), (122, -56), (22, -26), (-120, -50)], 6), TIMBER,
                  shine=0),
            solid(cushion, RED, stroke("M-110-80L22-60L114-86", lighter(RED), 3)),
            beam(44, -68, 44, -112, 13), beam(32, -112, 122, -138, 17)]


def chair_without_leg():
    back = darker(TIMBER, 0.12)
    rungs = [beam(-114 - drop * 0.07, drop, LEG_X - 8, drop + 24, 16) for drop in (10, 72, 134)]
    stub = solid(rect(LEG_X - 18, -40, 36, CUT_Y + 40, 3), TIMBER, shine=0)
    return [beam(-16, -80, -22, 138, 22, back), beam(-22, 84, 118, 108, 13, back), beam(106, -60, 126, 172, 28),
            beam(LEG_X + 8, 132, 120, 106, 16), beam(-104, -56, -126, 180, 30), rungs, stub, backrest(), seat(),
            stroke("M98-48L96-6", PAPER, 4), at(96, 32, life_ring())]


def sound_leg(colour):
    knot = stroke(["M16 20V70", "M28 96V150", "M17 160V186", ellipse(22, 84, 4, 7)], darker(colour), 2)
    return [solid(rect(LEG_X - 19, -46, 38, FOOT_Y + 46, 9), colour, knot, edge=outline_of(TIMBER)),
            solid(rect(LEG_X - 22, FOOT_Y - 22, 44, 24, 8), RED, line=3.5)]


def new_leg():
    return [sound_leg(NEW_TIMBER), flat(circle(LEG_X - 2, -29, 5), BROWN, line=2), sparkle(46, 30, 11, YELLOW),
            sparkle(-4, 130, 8, YELLOW)]


def broken_leg(cut_line=False):
    """Snapped in the middle, the lower half kicked out to the side."""
    upper = polygon([(4, CUT_Y), (40, CUT_Y), (46, 84), (38, 106), (32, 86), (24, 112), (19, 88), (10, 100)])
    lower = polygon([(-18, 0), (-11, -20), (-5, -2), (3, -24), (9, -4), (18, -16), (18, 86), (-18, 86)])
    return [solid(upper, OLD_TIMBER, stroke("M24 84L18 62L27 48L21 32", INK, 2.5), shine=0),
            at(44, 130, solid(lower, OLD_TIMBER, stroke("M-3 0L3 20L-4 34", INK, 2.5), shine=0),
               solid(rect(-22, 66, 44, 24, 8), RED, line=3.5), rotate=24),
            [at(x, y, flat("M-7 0L0-3L9 1L0 3Z", NEW_TIMBER, line=2), rotate=turn)
             for x, y, turn in ((66, 96, -30), (0, 120, -40), (76, 118, 10))],
            cut_line and [stroke("M-8 5H54", WHITE, 8), stroke("M-8 5H54", RED, 4, dash="7 8")]]


def on_pool_side(*chair, tilt=0):
    return [ground_shadow(0, 72, 70, 17), at(-tilt, 74, at(0, -88, chair, scale=0.47), rotate=tilt)]


centred("poolRepair_lifeguardChair2.png", (200, 260), on_pool_side(chair_without_leg(), sound_leg(TIMBER)))
centred("poolRepair_lifeguardChair1.png", (200, 260),
        on_pool_side(chair_without_leg(), at(20, 4, at(-20, -4, broken_leg()), rotate=10), tilt=-14),
        beam(34, 96, 66, 88, 8), beam(-40, 100, -18, 106, 7, OLD_TIMBER))

centred("poolRepair_lifeguardChair.png", (370, 500), ground_shadow(0, 184, 165, 42), chair_without_leg())
# The leg's sprite stands (20, 87) from the chair's.
picture("poolRepair_leg_broken.png", (140, 290), broken_leg(cut_line=True), origin=(50, 58))
picture("poolRepair_leg_fixed1.png", (140, 290), new_leg(), origin=(50, 58))
picture("poolRepair_leg_fixed2.png", (110, 280), new_leg(), origin=(33, 56))
