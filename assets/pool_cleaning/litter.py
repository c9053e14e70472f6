"""What lies about the pool side and gets picked up: towels, trash and fallen leaves. Each is drawn about (0, 0)."""

from assetkit.draw import *

MUD = "#a67648"


def stain(x, y, r):
    reaches = (1.3, 1, .6, 1.1, .9, .65, 1.25, 1.1, .6, 1, .7)
    blot = smooth(polar(x, y, r * reach, i * 360 / len(reaches) + x * 7) for i, reach in enumerate(reaches))
    return fill([blot, circle(x + r * 1.4, y - r * 0.7, r * 0.25)], MUD, 0.8)


def fringe(start, end, reach, colour):
    knots = [(start[0] + (end[0] - start[0]) * i / 6, start[1] + (end[1] - start[1]) * i / 6) for i in range(7)]
    return tube([f"M{x:g} {y:g}l{reach[0]} {reach[1]}" for x, y in knots], colour, 2.5, line=1.3)


def striped_towel():
    cloth = "M-38-24Q-18-32 0-23T42-24Q40 0 48 20Q26 30 4 22T-46 24Q-38 0-38-24Z"
    return [fringe((-38, -21), (-44, 21), (-9, 0), PAPER), fringe((41, -21), (46, 17), (9, 0), PAPER),
            solid(cloth, PINK, stroke(["M-26-34L-31 34", "M-3-34Q0 0-4 34", "M26-34L30 34"], WHITE, 10),
                  stroke("M10-20Q15 0 11 22", darker(PINK, 0.25), 2), stain(-15, 5, 10), stain(22, -9, 6), line=3)]


def spotted_towel():
    cloth = "M-48-26Q-20-38 4-27T52-28L56 4L26 34Q2 24-18 32T-56 26Q-46 0-48-26Z"
    dots = [circle(x + (10 if y == 0 else 0), y, 5) for x in range(-40, 50, 22) for y in (-18, 0, 18)]
    return [fringe((-48, -22), (-54, 23), (-9, 0), PAPER),
            solid(cloth, YELLOW, fill(dots, ORANGE), stain(-20, 6, 12), stain(18, -12, 8), line=3),
            solid("M56 4L26 34Q28 16 20 2Q38 8 56 4Z", CREAM, line=3, edge=outline_of(YELLOW), shine=0)]


def rolled_towel():
    sheet = "M-56-14Q-30-24-4-18L36-20V30Q10 24-14 33T-62 28Q-52 8-56-14Z"
    waves = [f"M-70 {y}" + "q7-7 14 0t14 0" * 4 for y in (-4, 16)]
    return [fringe((-55, -11), (-60, 25), (-9, 0), PAPER),
            solid(sheet, PURPLE, stroke(waves, WHITE, 4), stain(-24, 8, 12), line=3),
            solid("M16-22A19 15 0 0 1 54-22L60 20H22Z", PURPLE, stroke("M10-12Q34-30 60-12", WHITE, 4),
                  stain(40, -4, 7), line=3),
            flat(ellipse(41, 20, 19, 16), LILAC, edge=outline_of(PURPLE)),
            stroke("M41 20q5-1 3 4q-9 3-10-5q3-10 13-6q8 7 1 16", outline_of(PURPLE), 2)]


def muddy_shirt():
    shirt = "M-14-27Q0-16 14-27L34-22L50-2L35 8L27-1Q26 14 31 27Q14 33 0 27T-31 28Q-25 12-27-1L-36 8L-50-4L-33-22Z"
    return at(0, 0, solid(shirt, GREEN, stroke("M-14-27Q0-14 14-27", WHITE, 8), fill(star(0, 3, 12, rounding=2), WHITE),
                          stain(-17, 17, 9), stain(27, -12, 7), line=3), rotate=-8, scale=(1, 0.92))


def banana_peel():
    return [solid("M2-6Q22-12 38 2Q22 8 6 6Z", GOLD, line=2.5, shine=0),
            solid(["M-7-22Q-6 8-40 14Q-22 28-2 8Z", "M7-22Q8 10 36 22Q12 30-2 8Z",
                   "M-7-24H7Q14 8-4 28Q-14 6-7-24Z"], YELLOW, fill([circle(-20, 14, 2), circle(16, 17, 2)], MUD),
                  line=2.5),
            stroke(["M-7-2Q-9 14-4 27", "M8-2Q7 14-4 27"], outline_of(YELLOW), 2),
            flat(rect(-5, -31, 10, 10, 3), MUD, line=2)]


def crushed_can():
    can = polygon([(-28, -17), (-4, -17), (2, -10), (9, -18), (30, -16), (30, 17), (8, 17), (0, 11), (-6, 18),
                   (-28, 17)], 3)
    return at(0, 0, solid(can, RED, stroke("M-30 6Q-14-10 0 0T32-4", WHITE, 7),
                          stroke("M2-10L-3 0L0 11", darker(RED, 0.3), 2), line=3),
              flat(ellipse(-28, 0, 8, 17), SILVER, line=2.5), fill(ellipse(-28, -5, 3, 6), SLATE),
              stroke(ellipse(-28, 7, 2.5, 4), STEEL, 2), rotate=-14)


def apple_core():
    return at(0, 0, tube("M0-24Q0-32 5-35", BROWN, 3, line=1.5), solid("M4-30Q14-42 24-33Q14-24 4-30Z", GREEN, line=2),
              solid("M-19-14Q-3 0-19 16H19Q3 0 19-14Z", CREAM, fill([droplet(-3, 3, 2.3), droplet(4, 5, 2.3)], BROWN),
                    line=2.5, edge=WOOD, shine=0),
              solid("M-23-12Q-18-31 0-24Q18-31 23-12Q14-14 11-9Q0-15-9-9Q-14-15-23-12Z", RED, line=2.5),
              solid("M-23 14Q-16 34 0 28Q16 34 23 14Q14 17 10 12Q0 18-10 12Q-14 17-23 14Z", RED, line=2.5), rotate=22)


def fish_bone():
    ribs = [f"M{x + 5} {-h}Q{x - 4} 0 {x + 5} {h}" for x, h in ((-3, 16), (7, 14), (17, 10))]
    return at(0, 0, tube(["M-14 0H28", *ribs], WHITE, 4, line=2.2, edge=SLATE),
              solid("M25 0L42-15Q37 0 42 15Z", SKY, line=2.5, edge=SLATE),
              solid("M-13-19Q-36-17-43 0Q-36 17-13 19Q-8 0-13-19Z", SKY, line=2.5, edge=SLATE),
              stroke(["M-28-8l7 7", "M-21-8l-7 7", "M-41 4q6 4 11 3"], SLATE, 2.2), rotate=-8)


def paper_cup():
    return [flat(smooth([(-42, 22), (-30, 13), (-8, 16), (0, 25), (-20, 30)]), ORANGE, line=2),
            at(6, 2, tube("M0-10V-36L12-44", PINK, 4, line=2),
               solid("M-19-22H19L13 28Q0 32-13 28Z", WHITE, fill(rect(-20, -6, 40, 20), BLUE),
                     fill(circle(0, 4, 6), YELLOW), line=3, edge=NAVY),
               flat(rect(-22, -27, 44, 8, 4), SILVER, line=2.5, edge=NAVY), rotate=-72)]


def maple_leaf():
    half = [(8, -20), (17, -24), (14, -5), (26, -15), (28, -8), (39, -9), (33, 4), (37, 9), (19, 19), (20, 26), (2, 22)]
    blade = polygon([(0, -37), *half, *((-x, y) for x, y in reversed(half))], 2)
    return [tube("M0 18Q0 32 5 39", BROWN, 3, line=1.5),
            solid(blade, CORAL, stroke(["M0 22V-24", "M0 16L26-2", "M0 16L-26-2"], darker(CORAL, 0.25), 2), line=3)]


def oak_leaf():
    half = [(11, -31), (10, -22), (21, -17), (14, -5), (25, 2), (14, 11), (17, 21)]
    blade = smooth([(0, -39), *half, (0, 28), *((-x, y) for x, y in reversed(half))])
    veins = ["M0 28V-28", *(f"M-12 {y - 9}L0 {y}L12 {y - 9}" for y in (-6, 11))]
    return [tube("M0 24V39", BROWN, 3, line=1.5), solid(blade, ORANGE, stroke(veins, BROWN, 2), line=3)]


def birch_leaf():
    veins = ["M0 28V-26", *(f"M{-w} {y - 11}L0 {y}L{w} {y - 11}" for y, w in ((-6, 9), (7, 15), (20, 17)))]
    return [tube("M0 24Q0 34-5 39", BROWN, 3, line=1.5),
            solid("M0-39C34-10 32 24 0 28C-32 24-34-10 0-39Z", YELLOW, stroke(veins, WOOD, 2), line=3)]


TOWELS = [striped_towel, spotted_towel, rolled_towel, muddy_shirt]
TRASH = [banana_peel, crushed_can, apple_core, fish_bone, paper_cup]
LEAVES = [maple_leaf, oak_leaf, birch_leaf]
