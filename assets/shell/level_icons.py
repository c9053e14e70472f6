"""The ten level icons: each level's subject, bursting out of a medallion."""

from assetkit.draw import *

from assets.cast.cat import BLUE_CAT, BROWN_CAT, head
from assets.common.scenery import flower
from assets.common.toys import rubber_duck
from assets.common.widgets import paw_print, sticker, sunburst


def medallion(colour, subject):
    face = circle(0, 0, 66)
    return join(fill(circle(0, 5, 79), SHADOW, 0.22), fill(circle(0, 0, 79), WHITE),
                flat(circle(0, 0, 73), colour, edge=darker(colour, 0.22)),
                fill(face, radial(lighter(colour, 0.85), lighter(colour, 0.45))), clipped(face, sunburst(70, rays=10)),
                sticker(subject, border=3))


def suitcase():
    straps = [flat(rect(x, -40, 11, 100), GOLD, line=2) for x in (-38, 27)]
    hat = join(solid(ellipse(0, 0, 36, 11), YELLOW, line=2.5, shine=0),
               solid("M-19-2Q-20-27 0-27Q20-27 19-2Q0 5-19-2Z", YELLOW, stroke("M-20-6Q0 1 20-6", PINK, 7), line=2.5))
    return join(tube("M-20-28V-40Q-20-47-12-47H10Q18-47 18-40V-28", BROWN, 7, line=2.5),
                [flat(circle(x, 52, 8), SLATE) for x in (-33, 33)],
                solid(rect(-56, -30, 112, 80, 15), CORAL, straps, flat(circle(-4, 0, 14), WHITE, line=2),
                      paw_print(-4, 0, 9, BLUE), flat(star(10, 30, 13, rounding=2), AQUA, line=2), line=3.5),
                at(42, -34, hat, rotate=24))


def doctor_cat():
    cross = [rect(-4.5, -13, 9, 26, 2), rect(-13, -4.5, 26, 9, 2)]
    cap = solid(polygon([(-32, 10), (-38, -18), (0, -27), (38, -18), (32, 10), (0, 4)], 7), WHITE,
                at(0, -10, fill(cross, GREEN), scale=0.8), line=2.5, shine=0)
    bag = join(tube("M-11-18V-26H11V-18", SLATE, 4, line=1.5), solid(rect(-30, -19, 60, 42, 9), RED, line=3),
               at(0, 2, fill(cross, WHITE)))
    plaster = flat(rect(-24, -9, 48, 18, 9), SAND, flat(rect(-8, -9, 16, 18), CREAM, line=1.5), line=2.5)
    return join(at(-4, -4, head(BROWN_CAT, ornament=False), scale=0.43), at(-4, -46, cap, scale=0.82),
                at(36, 48, bag, rotate=-8), at(-22, 57, plaster, rotate=-12, scale=0.9))


def pool_and_net():
    water = flat(ellipse(0, 28, 54, 23), WATER, stroke("M-38 32q8-6 16 0t16 0", WHITE, 3), paint=linear(WATER, AQUA))
    mesh = tiled(8, 8, stroke("M0 0H8M0 0V8", WHITE, 2.4), transform="rotate(40)")
    bag = "M-25 0Q-22 40 0 40Q22 40 25 0Z"
    leaf = flat("M-14 0Q0-15 16 0Q0 13-14 0Z", ORANGE, stroke("M-14 0H10", BROWN, 1.5), line=2)
    net = join(tube("M22-4L72-26", GOLD, 7, line=2.5), flat(bag, SKY, fill(bag, mesh), line=2.5),
               fill(ellipse(0, 0, 25, 11), "#3f9fd8"), at(-6, -5, leaf, rotate=-50),
               at(9, -3, flat("M-14 0Q0-15 16 0Q0 13-14 0Z", LIME, line=2), rotate=-100),
               tube(ellipse(0, 0, 26, 12), RED, 4, line=2))
    ladder = join(tube(["M-48 20V-16Q-48-28-58-24", "M-30 14V-22Q-30-34-40-30"], SILVER, 4, line=2),
                  tube(["M-48-6L-30-11", "M-48 8L-30 3"], SILVER, 3, line=1.5))
    return join(solid(ellipse(0, 29, 66, 33), PAPER, line=3, edge="#c9a071", shine=0), water, ladder,
                at(10, -16, net, rotate=-22), at(22, 36, leaf), sparkle(-14, -50, 13, YELLOW),
                sparkle(56, -4, 9, YELLOW))


def hammer_and_spanner():
    hammer = join(solid(capsule(0, -40, 0, 58, 7, 9), WOOD, fill(rect(-12, 22, 24, 50), RED), line=3),
                  solid("M-30-60H-16V-56H6Q30-56 36-32Q22-42 10-38V-32H-16V-30H-30Z", STEEL, line=3))
    spanner = solid("M-7 56A7 7 0 0 0 7 56V-24C26-32 26-56 10-64V-46L0-40L-10-46V-64C-26-56-26-32-7-24Z", SILVER,
                    fill(circle(0, 52, 3), SLATE), line=3, edge=SLATE)
    tiles = [flat(rect(x, y, 30, 30, 4), colour, line=2.5, edge=outline_of(SKY))
             for x, y, colour in ((-46, 24, SKY), (-15, 34, WHITE), (16, 24, SKY))]
    return join(tiles, stroke("M2 34L-4 46L4 52L-1 64", SLATE, 2), at(4, -4, spanner, rotate=38),
                at(-2, -2, hammer, rotate=-36))


def magnifying_glass():
    lens = circle(-12, -12, 43)
    return join(paw_print(-38, 50, 11, BROWN, 30), paw_print(50, -34, 11, BROWN, 50), paw_print(-6, 56, 9, BROWN, 70),
                solid(capsule(24, 24, 54, 54, 8, 11), RED, line=3), fill(lens, "#d9f6ff"),
                clipped(lens, at(-14, -10, rubber_duck(), scale=0.68)), stroke("M-44-22A34 34 0 0 1-22-44", WHITE, 5),
                tube(lens, GOLD, 8, line=3))


def pampered_cat():
    def cucumber(x):
        seeds = [capsule(*polar(x, -3, 10, a), *polar(x, -3, 19, a), 2, 3.5) for a in range(0, 360, 60)]
        return join(flat(circle(x, -3, 37), GREEN, line=5), fill(circle(x, -3, 29), "#e4f9c4"), fill(seeds, LIME))
    towel = join(solid("M-112-52Q-120-150 0-158Q120-150 112-52Q0-104-112-52Z", PINK,
                       stroke(["M-90-66Q-40-130 30-156", "M90-68Q50-110 0-128"], darker(PINK), 6), line=6),
                 solid(ellipse(6, -160, 40, 24), PINK, line=6))
    foam = [circle(x, y, r) for x, y, r in ((-44, 48, 14), (-22, 55, 16), (2, 57, 15), (25, 55, 16), (46, 47, 14))]
    return join(at(0, 6, head(BLUE_CAT, eyes=None, ornament=False), towel, cucumber(-52), cucumber(52), scale=0.43),
                solid(foam, WHITE, line=2, edge=SKY, shine=0), flower(38, -34, 13, WHITE, GOLD))


def strawberry():
    seeds = [ellipse(x, y, 1.3, 2) for x, y in ((-9, -3), (0, -1), (9, -3), (-4, 8), (5, 8))]
    return join(solid("M0-14C24-20 24 6 0 21C-24 6-24-20 0-14Z", RED, fill(seeds, YELLOW), line=2.5, shine=0),
                at(0, -15, flat(star(0, 0, 14, 0.45, rounding=1), GREEN, line=2), scale=(1, 0.6)))


def smoothie():
    orange = flat(circle(0, 0, 19), ORANGE, fill(circle(0, 0, 15), YELLOW),
                  stroke([polyline([(0, 0), polar(0, 0, 15, a)]) for a in range(0, 360, 60)], WHITE, 2), line=2.5)
    cream = solid([ellipse(0, -32, 30, 11), ellipse(0, -42, 20, 10), circle(0, -51, 9)], WHITE, line=2.5, shine=0)
    banana = solid("M-26-20Q-14 12 26 6Q28 14 20 18Q-26 30-32-18Z", YELLOW, line=2.5)
    return join(tube("M12-30L22-64L42-70", TEAL, 6, line=2.5), cream,
                solid(polygon([(-35, -30), (35, -30), (25, 60), (-25, 60)], 8), PINK,
                      fill("M-40 4q13-10 26 0t26 0t26 0V70H-40Z", ROSE),
                      fill("M-40 32q13-10 26 0t26 0t26 0V70H-40Z", GOLD),
                      line=3.5),
                at(-36, -28, orange), at(-36, 42, banana, scale=0.9), at(40, 42, strawberry(), rotate=14))


def burger_and_fries():
    fries = join([at(x, 0, flat(rect(-4, -46 + abs(x) * 0.6, 9, 50, 2), YELLOW, line=2), rotate=x * 0.8)
                  for x in (-15, 15, -7, 8, 0)],
                 solid("M-24-14Q0 0 24-14L18 34H-18Z", RED, fill(star(0, 10, 9), WHITE), line=3))
    sesame = [ellipse(x, y, 3, 1.7) for x, y in ((-20, -20), (-4, -29), (12, -21), (25, -16), (-4, -15))]
    burger = join(solid(rect(-41, 18, 82, 20, 10), "#f2b25c", line=3, shine=0),
                  solid(rect(-44, 6, 88, 16, 8), "#8a4b2c", line=3, shine=0),
                  flat("M-42 4H42L22 10L10 22L-8 10Z", YELLOW, line=2), flat(rect(-41, -2, 82, 9, 4), RED, line=2),
                  flat("M-44-8H44Q50 4 36 1Q28 9 18 1Q8 9 0 1Q-10 9-18 1Q-28 9-36 1Q-50 4-44-8Z", LIME, line=2),
                  solid("M-43-8C-44-50 44-50 43-8Q0-2-43-8Z", "#f2b25c", fill(sesame, CREAM), line=3))
    return join(solid(ellipse(0, 48, 62, 15), WHITE, line=2.5, shine=0), at(34, -6, fries, rotate=12),
                at(-14, 12, burger))


def puppy():
    fur, patch = "#f6dcb0", "#b5733f"
    ear = solid("M26-44C52-54 72-20 66 10C62 28 44 24 42 6Q40-22 26-44Z", patch, line=3, shine=0)
    eye = join(fill(ellipse(20, -8, 9, 11), INK), fill([circle(17, -12, 3.6), circle(23, -4, 1.7)], WHITE))
    plaster = flat(rect(-15, -6, 30, 12, 6), ROSE, fill(rect(-5, -6, 10, 12), WHITE), line=2)
    return join(solid(rect(-30, 34, 60, 17, 8), RED, line=2.5, shine=0), solid(circle(0, 56, 9), GOLD, line=2.5),
                solid("M0-50C34-50 48-26 48 4C48 32 24 42 0 42C-24 42-48 32-48 4C-48-26-34-50 0-50Z", fur,
                      fill(ellipse(23, -12, 19, 22), patch, 0.55), fill(ellipse(0, 22, 27, 20), WHITE), line=3,
                      edge=outline_of(patch)),
                mirrored(ear), at(-40, 0, eye), eye, flat("M-8 24V32A8 8 0 0 0 8 32V24Z", PINK, line=2),
                stroke("M-16 20Q-8 31 0 20Q8 31 16 20M0 12V20", INK, 2.5),
                fill("M-10 7Q0 2 10 7Q8 16 0 17Q-8 16-10 7Z", INK), fill(ellipse(-3, 7.5, 3, 1.4), WHITE, 0.7),
                at(-16, -35, plaster, rotate=-24))


def party_dress():
    skirt = "M-17-6H17Q44 16 54 48Q42 62 27 55Q14 66 0 58Q-14 66-27 55Q-42 62-54 48Q-44 16-17-6Z"
    dots = tiled(20, 20, fill([circle(5, 5, 2.8), circle(15, 15, 2.8)], WHITE, 0.85))
    return join(tube("M-36-32L0-48L36-32", WOOD, 4, line=2),
                mirrored(solid(ellipse(27, -32, 12, 10), ROSE, line=2.5, edge=outline_of(PINK), shine=0)),
                solid(skirt, PINK, fill(skirt, dots),
                      stroke("M-54 48Q-42 62-27 55Q-14 66 0 58Q14 66 27 55Q42 62 54 48", WHITE, 12),
                      line=3, shine=0),
                solid("M-23-40L-11-42Q0-28 11-42L23-40L17-4H-17Z", PINK, line=3, shine=0),
                flat(rect(-19, -9, 38, 9, 4), YELLOW, line=2), mirrored(flat("M0-5L17-15V6Z", YELLOW, line=2)),
                flat(circle(0, -5, 4.5), GOLD, line=2), sparkle(-52, -8, 11, YELLOW), sparkle(53, -4, 9, YELLOW))


ICONS = [(SKY, suitcase), (MINT, doctor_cat), (BLUE, pool_and_net), (GOLD, hammer_and_spanner),
         (PURPLE, magnifying_glass), (ROSE, pampered_cat), (ORANGE, smoothie), (AQUA, burger_and_fries), (CORAL, puppy),
         (LILAC, party_dress)]

for number, (colour, subject) in enumerate(ICONS, 1):
    centred(f"LS_level{number}.png", (170, 170), medallion(colour, subject()))
