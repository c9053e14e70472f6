"""The doctor's things, each drawn about its own middle. Shared by the tray, the close-ups and the thought bubble."""

from assetkit.draw import *

from assets.common.widgets import paw_print

GLASS = "#eefaff"
GLASS_EDGE = "#5f8fc4"
LEAF = "#5fcf6e"
TEA = "#c98a4b"
BANDAGE = "#ffc98f"
SCREEN = "#1f3272"
BONE = "#e4f8ff"


def cross(r):
    a = r * 0.36
    return polygon([(-a, -r), (a, -r), (a, -a), (r, -a), (r, a), (a, a), (a, r), (-a, r), (-a, a), (-r, a), (-r, -a),
                    (-a, -a)], r * 0.18)


def aloe_leaf(length, colour=LEAF):
    """A fleshy, toothed leaf growing up from (0, 0)."""
    teeth = [polygon([(side * (w - 3), -length * t + 5), (side * (w + 5), -length * t - 6),
                      (side * (w - 5), -length * t - 7)])
             for side in (-1, 1) for t, w in [(0.25, 16), (0.45, 15), (0.65, 11)]]
    blade = f"M-12 0C-24 {-length * .35} -12 {-length * .75} 0 {-length}C12 {-length * .75} 24 {-length * .35} 12 0Z"
    spots = [ellipse(x, -length * t, 2.2, 3.6) for x, t in [(-6, .3), (6, .42), (-4, .55), (3, .68), (6, .2)]]
    return [flat(teeth, lighter(colour), line=1, edge=outline_of(colour)),
            solid(blade, colour, fill(spots, WHITE, 0.7), line=3, shine=0)]


def aloe():
    """An aloe plant in a bowl of its own gel; 150 × 190."""
    fan = [(-40, 96, darker(LEAF, .1)), (40, 96, darker(LEAF, .1)), (-19, 124, LEAF), (19, 124, LEAF),
           (0, 132, lighter(LEAF, .15))]
    return [[at(angle * 0.3, 44, aloe_leaf(length, colour), rotate=angle) for angle, length, colour in fan],
            solid("M-46 38Q-40 16-20 24Q0 8 20 24Q40 16 46 38Z", "#c8f7d2", line=3, edge=TEAL),
            solid("M-54 36H54Q54 74 28 86V92H-28V86Q-54 74-54 36Z", CORAL,
                  stroke("M-60 60Q0 74 60 60", WHITE, 7, dash="0.1 15")),
            solid(rect(-59, 30, 118, 15, 8), lighter(CORAL, .25), edge=outline_of(CORAL), line=3.5)]


def eye_sign(iris=WATER):
    return [flat("M-24 0Q0-26 24 0Q0 26-24 0Z", WHITE, fill(circle(0, 0, 11), iris), fill(circle(0, 0, 5.5), INK),
                 fill(circle(-3.5, -4, 2.8), WHITE), edge=NAVY, line=2.6),
            stroke(["M-15-9L-20-16", "M0-13V-21", "M15-9L20-16"], NAVY, 2.6)]


def eye_drops():
    """A dropper bottle with an eye on its label; 90 × 160."""
    bottle = "M-15-26H15V-18Q41-14 41 10V60Q41 77 24 77H-24Q-41 77-41 60V10Q-41-14-15-18Z"
    return [solid(bottle, SKY, fill(rect(-45, 6, 90, 54), PAPER), at(0, 37, eye_sign(), scale=1.15),
                  paint=linear(AQUA, WATER)),
            solid("M-11-42V-50C-22-62-14-77 0-77C14-77 22-62 11-50V-42Z", PINK),
            solid(rect(-22, -45, 44, 23, 6), WHITE, stroke([f"M{x} -45v23" for x in (-11, 0, 11)], SILVER, 3),
                  edge=GLASS_EDGE, line=3.5, shine=0)]


def water_drop(r):
    return solid(droplet(0, r * 0.4, r), AQUA, edge=WATER, line=2.5, paint=linear("#d9fbff", SKY))


def pipette(level=1, squeeze=0):
    """Upright, with its tip 74 below the middle; `level` is how full it is."""
    glass = "M-15-20H15V34Q15 46 6 58V70Q0 78-6 70V58Q-15 46-15 34Z"
    waist = 30 - 13 * squeeze
    bulb = f"M-15-28C-15-40 {-waist}-44 {-waist}-60C{-waist}-90 {waist}-90 {waist}-60C{waist}-44 15-40 15-28Z"
    return [solid(glass, GLASS, fill(rect(-20, 74 - 80 * level, 40, 100), SKY),
                  stroke([f"M5 {y}h10" for y in (0, 13, 26)], GLASS_EDGE, 2), edge=GLASS_EDGE),
            solid(bulb, PINK), solid(rect(-25, -33, 50, 18, 7), GOLD, line=3.5)]


def syringe(pushed=0):
    """A chubby toy syringe pointing left, its tip 92 from the middle."""
    travel = 34 * pushed
    return [tube("M-66 0H-90", SILVER, 3, line=2, edge=GLASS_EDGE),
            solid(polygon([(-48, -12), (-72, -6), (-72, 6), (-48, 12)], 3), GOLD, line=3),
            at(-travel, 0, solid(rect(20, -7, 62, 14, 3), lighter(PURPLE), edge=outline_of(PURPLE), line=3, shine=0),
               solid(rect(76, -21, 15, 42, 7), PURPLE, line=3.5)),
            solid(rect(-54, -22, 90, 44, 15), GLASS, fill(rect(-60, -30, 72 - 64 * pushed, 60), LIME),
                  fill(rect(12 - 64 * pushed, -5, 90, 10), LILAC), fill(rect(10 - 64 * pushed, -30, 9, 60), PURPLE),
                  stroke([f"M{x} 22v{-9 - 5 * (i % 2)}" for i, x in enumerate(range(-36, 24, 12))], NAVY, 2.2),
                  edge=GLASS_EDGE),
            solid(rect(29, -33, 13, 66, 6), SKY, line=3.5)]


def band_aid():
    """124 × 46."""
    holes = [circle(side * x, y, 2) for side in (-1, 1) for x, y in [(33, -8), (33, 8), (42, 0), (50, -8), (50, 8)]]
    return solid(rect(-62, -23, 124, 46, 21), BANDAGE, fill(holes, darker(BANDAGE, .25)),
                 flat(rect(-22, -26, 44, 52), PAPER, edge=darker(BANDAGE, .2), line=2.5), fill(heart(0, 0, 14), PINK))


def tea_leaves():
    leaf = flat("M0 0C-12-8-10-22 0-30C10-22 12-8 0 0Z", GREEN, stroke("M0 0V-20", darker(GREEN, .25), 1.6), line=2)
    return [at(0, 12, leaf, rotate=-32, scale=.9), at(0, 12, leaf, rotate=28)]


def tea_sachet(paper=CREAM):
    """66 × 76."""
    return solid(polygon([(-17, -38), (17, -38), (33, -18), (33, 38), (-33, 38), (-33, -18)], 7), paper,
                 fill("M-26 0Q-12-9 0-3T26-4V27Q26 31 22 31H-22Q-26 31-26 27Z", TEA, .55),
                 stroke("M-33-18H33", TEA, 2, dash="4 5"), at(0, 11, tea_leaves(), scale=.85), edge=BROWN, line=3.5)


def tea_tag():
    return flat(rect(-11, -11, 22, 22, 5), PINK, fill(heart(0, 0, 6.5), WHITE), line=2.5)


def tea_bag():
    """With its string and tag; 84 × 112."""
    return [at(-4, 14, tea_sachet()), tube("M-4-17C-10-50 8-58 22-42", WHITE, 2, line=1.4, edge=BROWN),
            at(26, -34, tea_tag(), rotate=-22)]


def teacup():
    return [tube("M36-12C66-18 64 22 28 20", TEAL, 8),
            solid("M-42-24H42Q44 34 0 34Q-44 34-42-24Z", MINT, paw_print(0, 9, 16, WHITE), edge=outline_of(TEAL)),
            flat(ellipse(0, -24, 42, 10), WHITE, fill(ellipse(0, -21, 35, 7), TEA), edge=outline_of(TEAL), line=3.5)]


def bone(length, r=6, colour=BONE):
    """Lying along x, centred."""
    half = length / 2
    return fill([capsule(-half, 0, half, 0, r),
                 *(circle(end * half, side * r * .8, r * 1.15) for end in (-1, 1) for side in (-1, 1))], colour)


def scanner_frame():
    """244 × 76, open in the middle."""
    body = [solid(rect(-122, -37, 244, 74, 12), ORANGE, line=5, shade=.5, shine=0),
            [flat(circle(-110, y, 5), colour, line=2) for y, colour in [(-19, LIME), (0, YELLOW), (19, PINK)]],
            stroke([f"M105 {y}h10" for y in (-15, -5, 5, 15)], outline_of(ORANGE), 3)]
    opening = rect(-98, -30, 196, 60, 9)
    corners = [at(0, 0, stroke("M-88-12V-21H-76", AQUA, 2.5), scale=(x, y)) for x in (-1, 1) for y in (-1, 1)]
    return [erased(fill(opening, "#000"), body), stroke(opening, outline_of(ORANGE), 3), corners]


def scanner():
    """The scanner, switched on and showing a bone."""
    return [fill(rect(-100, -32, 200, 64), linear("#3553ad", SCREEN)), at(0, 0, bone(96, 9), rotate=-6),
            scanner_frame()]


def drip_bag(squeezed=False):
    """100 × 130, its spout 66 below the middle."""
    waist, level = (28, 4) if squeezed else (48, -28)
    bag = (f"M-30-52H30Q44-52 44-36Q{2 * waist - 44}-4 44 26Q44 48 12 52H-12Q-44 48-44 26Q{44 - 2 * waist}-4-44-36"
           "Q-44-52-30-52Z")
    return [solid(rect(-10, 46, 20, 21, 5), GOLD, line=3), solid(rect(-17, -66, 34, 20, 8), SKY, line=3, shine=0),
            solid(bag, GLASS, fill(f"M-60 {level}q15-8 30 0t30 0t30 0t30 0V60H-60Z", linear(AQUA, WATER)),
                  fill([circle(-25, 28, 4), circle(27, 18, 3), circle(20, 34, 4.5)], WHITE, .7),
                  flat(circle(0, 4, 18), WHITE, fill(heart(0, 5, 11), PINK), line=2, edge=GLASS_EDGE),
                  edge=GLASS_EDGE)]
