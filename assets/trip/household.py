"""Snacks and things from round the house for the trip, each drawn about its middle."""

from assetkit.draw import *
from assets.common.miniature import *


def mug():
    return [rod("M11-4Q25-6 23 6Q22 17 10 17", SKY, 4.5),
            body("M-23-12H13V18Q13 28 3 28H-13Q-23 28-23 18Z", SKY, fill(heart(-5, 10, 8), WHITE)),
            part(ellipse(-5, -12, 18, 5), BROWN, edge=outline_of(SKY)),
            stroke(["M-11-19Q-15-23-10-28", "M0-19Q-4-23 1-28"], STEEL, 2.2)]


def story_book():
    return at(0, 0, part(rect(-19, -24, 42, 52, 4), PAPER, stroke("M-16 24H22", SILVER, 1.4), edge=outline_of(BLUE)),
              part("M6 22V33L10 30L14 33V22Z", RED),
              body(rect(-23, -29, 44, 50, 4), BLUE, fill(rect(-24, -30, 8, 54), NAVY), shine=0),
              fill("M4-19A13 13 0 1 0 14 1A11 11 0 0 1 4-19Z", YELLOW), fill(star(11, -13, 5), WHITE),
              stroke("M-8 13H13", WHITE, 2.4), rotate=-6)


def radio():
    return [rod("M22-12L38-25", STEEL, 1.5), rod("M-20-11V-20H12V-11", SLATE, 3),
            body(rect(-39, -12, 78, 37, 9), CORAL),
            part(circle(-19, 7, 13), CREAM, stroke([f"M-34 {y}H-4" for y in (-1, 4, 9, 14)], WOOD, 2)),
            part(rect(1, -5, 30, 10, 3), PAPER), stroke("M20-4V4", RED, 2),
            part(circle(8, 15, 4.5), GOLD), part(circle(24, 15, 4.5), GOLD)]


def watering_can():
    return at(0, -2, rod("M-14-6Q-30-10-28 6Q-27 18-15 19", GREEN, 3.5), body("M8 22L24-10L19-13L6 6Z", GREEN, shine=0),
              at(23, -15, part("M-3 4L-8-4Q0-9 8-4L3 4Z", YELLOW), rotate=30),
              body("M-16-12H8L12 27H-20Z", GREEN), part(ellipse(-4, -12, 12, 4), darker(GREEN, 0.25)),
              blossom(-4, 10, 9, WHITE), scale=0.84)


def toothbrush():
    return [part(rect(-9, -30, 11, 19, 2), WHITE, stroke([f"M-9 {y}H2" for y in (-25, -20, -16)], SKY, 1.6),
                 edge=outline_of(SKY)),
            body("M2-29Q5-34 7-29V0Q11 18 7 30Q3 34-1 30Q-4 18 2 0Z", TEAL, shine=0),
            stroke("M3.5 12V24", WHITE, 2.4)]


def pencil():
    return [part("M-6-15L0-31L6-15Z", SAND), fill("M-2.8-24L0-32L2.8-24Z", INK), part(rect(-6, 20, 12, 11, 3), PINK),
            part(rect(-6, -15, 12, 34), GOLD, stroke("M-1-15V20", YELLOW, 3.5)), part(rect(-6, 18, 12, 5), SILVER)]


def lollipop():
    return [rod("M0-4V30", WHITE, 2.5, edge=STEEL),
            body(circle(0, -17, 14), PINK,
                 stroke("M0-17Q4-20 4-15Q2-9-4-13Q-9-20-1-24Q10-26 10-15Q8-4-4-6Q-14-10-13-20", WHITE, 2.6), shine=0),
            mirrored(part("M0 3L7-1V7Z", BLUE))]


def watermelon():
    return [body("M-35-17H35A35 37 0 0 1-35-17Z", GREEN, fill(ellipse(0, -17, 30, 31), CREAM),
                 fill(ellipse(0, -17, 27, 28), RED), shine=0),
            fill([droplet(x, y, 2) for x, y in [(-17, -7), (-8, 2), (0, -7), (8, 2), (17, -7)]], INK)]


def alarm_clock():
    return [mirrored(rod("M12 20L18 28", STEEL, 3), at(16, -20, body("M-11 3Q-11-9 0-9Q11-9 11 3Z", GOLD), rotate=36)),
            rod("M0-20V-26M-4-26H4", STEEL, 2), body(circle(0, 3, 23), RED), part(circle(0, 3, 17), PAPER),
            dots(STEEL, 1.3, *[polar(0, 3, 13.5, a) for a in range(0, 360, 45)]), stroke("M0-8V3L8 7", INK, 2.4)]


def torch():
    return [fill("M24-13L40-19V19L24 13Z", YELLOW, 0.75), part(rect(-14, -13, 12, 6, 2), YELLOW),
            body(rect(-37, -9, 46, 18, 6), PURPLE, stroke(["M-28-9V9", "M-22-9V9"], LILAC, 2)),
            body("M4-9L15-17H24V17H15L4 9Z", SILVER), part(ellipse(24, 0, 4.5, 17), YELLOW)]


def teapot():
    return [rod("M17-2Q31-4 28 10Q26 19 15 21", LILAC, 3.5), body("M-15 22Q-27 18-26 4L-31-6L-23-6L-14 6Z", LILAC),
            part(circle(0, -20, 4), GOLD), body("M-12-9Q0-24 12-9Z", PURPLE, shine=0),
            body("M-12-9H12Q30 12 12 30H-12Q-30 12-12-9Z", LILAC), blossom(0, 11, 9, WHITE)]


def binoculars():
    return [part(rect(-8, -10, 16, 12, 2), SLATE),
            mirrored(part(rect(8, -22, 14, 9, 3), SLATE), body("M6-15H24L31 9H3Z", GREEN), lens(17, 9, 13)),
            part(rect(-3, -15, 6, 9, 2), GOLD)]


def camera():
    return [part(rect(-24, -19, 11, 6, 2), RED), body("M-11-13L-7-21H9L13-13Z", SILVER, shine=0),
            body(rect(-31, -14, 62, 36, 7), TEAL, fill(rect(-32, -15, 64, 10), SILVER)),
            part(circle(1, 4, 15), PAPER), lens(1, 4, 11), part(rect(19, -10, 8, 6, 2), YELLOW)]


def headphones():
    return [rod("M-20 6Q-24-20 0-20Q24-20 20 6", NAVY, 4.5),
            mirrored(body(rect(15, 1, 12, 19, 6), PINK, shine=0), part(rect(10, -2, 8, 24, 4), ROSE))]


def hairbrush():
    return at(0, 3, stroke([f"M{x} -2V-16" for x in range(-32, 2, 5)], SLATE, 2.2),
              dots(PINK, 2, *[(x, -17) for x in range(-32, 2, 5)]),
              body("M-36-4H4Q10 0 16-2H32Q40 3 32 8H16Q10 6 4 10Q-16 15-33 10Q-40 4-36-4Z", ORANGE),
              dots(PAPER, 2, (30, 3)), rotate=6)


def apple():
    return [rod("M0-9Q0-15-3-18", BROWN, 1.6), part("M1-13Q5-22 14-18Q10-10 1-13Z", GREEN),
            body("M0-9Q16-16 18 1Q17 19 6 19Q0 17-6 19Q-17 19-18 1Q-16-16 0-9Z", RED)]


def juice_box():
    return [rod("M4-10V-19L13-23", WHITE, 2, edge=RED),
            body(rect(-14, -12, 28, 36, 3), LIME, fill(rect(-15, -13, 30, 7), GREEN), shine=0),
            part(circle(0, 10, 8), ORANGE), fill("M0 2Q3-4 9-2Q6 3 0 2Z", darker(GREEN))]


def cupcake():
    return [body("M-16 3H16L11 21H-11Z", SKY, stroke(["M-7 3L-5 21", "M0 3V21", "M7 3L5 21"], WHITE, 1.6), shine=0),
            body("M-16 5Q-23-3-13-6Q-12-15 0-14Q12-15 13-6Q23-3 16 5Q0 9-16 5Z", ROSE),
            dots(WHITE, 1.4, (-8, -1), (2, 1), (9, -3), (-1, -7)), part(circle(0, -17, 4.5), RED)]


def banana():
    return [part("M24-13L26-22L32-21L31-10Z", BROWN),
            body("M-34-4Q-2 10 24-14L32-11Q28 22-4 21Q-26 19-34 2Z", YELLOW, stroke("M-30 2Q6 22 27-9", GOLD, 2),
                 dots(BROWN, 4, (-35, -1)), shine=0)]


def scissors():
    def half(side):
        return at(0, 0, body("M-10 6L2-4Q20-15 34-15Q22-2 0 5Z", SILVER, shine=0),
                  rod("M-4 3L-13 8", RED, 4), rod(ellipse(-22, 12, 10, 7), RED, 3.5), scale=(1, side))
    return [half(1), half(-1), part(circle(0, 0, 2.4), GOLD)]


def water_bottle():
    return [rod(circle(0, -30, 5), PINK, 2), part(rect(-8, -26, 16, 9, 2), PINK),
            body("M-7-17H7Q16-13 16-4V29Q16 35 10 35H-10Q-16 35-16 29V-4Q-16-13-7-17Z", AQUA,
                 fill(rect(-17, 2, 34, 22), WATER)), fill(droplet(0, 16, 5), WHITE)]


def key():
    bow = circle(-20, 0, 16) + "M-29 0A6 6 0 1 0-17 0A6 6 0 1 0-29 0Z"
    return at(0, 2, body("M-8-5H32Q37 0 33 5V16H26V10H21V16H14V5H-8Z", GOLD, shine=0), body(bow, GOLD), rotate=-4)
