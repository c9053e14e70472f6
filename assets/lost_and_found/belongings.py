"""What guests wear and carry, and leave behind. Each is drawn about its middle."""

from assetkit.draw import *
from assets.common.miniature import *


def umbrella():
    return [rod("M0-34V26Q0 33-6 33Q-12 33-12 27", BROWN, 2.6),
            body("M-29-2Q-27-29 0-29Q27-29 29-2Q20-10 10-2Q0-10-10-2Q-20-10-29-2Z", RED,
                 fill("M0-30Q-12-20-10 0H10Q12-20 0-30Z", WHITE))]


def dress():
    return [mirrored(body(circle(14, -24, 7), PINK, shine=0)),
            body("M-12-31Q0-22 12-31L10-8Q24 10 28 28Q0 38-28 28Q-24 10-10-8Z", PINK,
                 dots(WHITE, 2.4, (-8, 6), (6, 4), (-16, 18), (0, 16), (15, 17)),
                 stroke("M-28 28Q0 38 28 28", WHITE, 9)),
            part(rect(-11, -11, 22, 6, 2), YELLOW)]


def scarf():
    def end(x, turn):
        return at(x, -16, stroke([f"M{fringe} 40V48" for fringe in (-6, -2, 2, 6)], ORANGE, 2.4),
                  body(rect(-8, 0, 16, 42, 2), TEAL, stroke([f"M-9 {y}H9" for y in (14, 25, 36)], YELLOW, 4), shine=0),
                  rotate=turn)
    return [end(8, -12), end(-2, 8), body("M-22-28Q0-36 22-28Q26-8 0-7Q-26-8-22-28Z", TEAL,
                                          stroke(["M-14-24L-16-6", "M0-22V-6", "M14-24L16-6"], YELLOW, 4)),
            part(ellipse(0, -27, 17, 4), darker(TEAL, 0.25))]


def crown():
    peaks = [(-29, -13), (0, -21), (29, -13)]
    return [body("M-24 22L-29-13L-13 1L0-21L13 1L29-13L24 22Z", GOLD, fill(rect(-30, 14, 60, 9), YELLOW)),
            [part(circle(x, y, 4.2), YELLOW) for x, y in peaks], part("M0-3L6 5L0 12L-6 5Z", RED),
            dots(BLUE, 3, (-16, 8), (16, 8))]


def spectacles():
    return [mirrored(rod("M29 4Q36-14 28-15", PURPLE, 2), fill(circle(17, 8, 12), "#e2f6ff"),
                     rod(circle(17, 8, 12.5), PURPLE, 3)), rod("M-4 5Q0 1 4 5", PURPLE, 2.5),
            stroke(["M12 9L18 3", "M-22 9L-16 3"], SKY, 2.2)]


def top_hat():
    return [body(ellipse(0, 18, 25, 8), SLATE, shine=0),
            body("M-17-22Q0-28 17-22L14 16Q0 22-14 16Z", SLATE, stroke("M-16 8Q0 14 16 8", RED, 8))]


def mitten():
    return [body(["M-17 16V-10Q-17-29-2-29Q13-29 13-10V16Z", capsule(8, 4, 20, -7, 6.5)], RED),
            stroke([polyline([polar(-2, -6, 8, a), polar(-2, -6, -8, a)]) for a in (30, 90, 150)], WHITE, 2.2),
            body(rect(-20, 15, 36, 14, 5), PAPER, stroke([f"M{x} 18V26" for x in range(-13, 12, 7)], SILVER, 2))]


def wrist_watch():
    return [body(rect(-8, -30, 16, 60, 6), BLUE, dots(NAVY, 1.4, (0, 21), (0, 26)), shine=0),
            part(rect(15, -3, 5, 6, 1), GOLD), body(circle(0, 0, 17), GOLD), part(circle(0, 0, 12), PAPER),
            stroke("M0-8V0L6 3", INK, 2.2)]


def necklace():
    beads = [polar(0, -8, 19, a) for a in range(-90, 270, 24)]
    return [[part(circle(x, y, 3.8), LILAC if i % 2 else WHITE, edge=PURPLE) for i, (x, y) in enumerate(beads)],
            body(heart(0, 20, 11), RED)]


def ring():
    return [rod(circle(0, 9, 11), GOLD, 4),
            part("M-12-14L-6-22H6L12-14L0-1Z", AQUA, stroke(["M-12-14H12", "M-4-14L0-2L4-14"], WHITE, 1.3))]


def handbag():
    return [rod("M-16-6Q-17-31 0-31Q17-31 16-6", BROWN, 3.5),
            body(polygon([(-27, -10), (27, -10), (35, 33), (-35, 33)], 8), PINK),
            body("M-26-10H26L28 4Q0 24-28 4Z", ROSE), part(circle(0, 12, 5), GOLD)]


def picnic_basket():
    weave = [f"M-36 {y}H36" for y in (11, 19, 27)] + [f"M{x} 0V36" for x in range(-24, 30, 12)]
    checks = tiled(10, 10, fill(rect(0, 0, 10, 10), WHITE), fill([rect(0, 0, 5, 10), rect(0, 0, 10, 5)], RED, 0.55))
    return [rod("M-27 2Q-28-31 0-31Q28-31 27 2", WOOD, 4), body(circle(11, -4, 9), LIME),
            body(polygon([(-35, 1), (35, 1), (28, 33), (-28, 33)], 6), WOOD, stroke(weave, BROWN, 1.6)),
            part(rect(-37, -2, 74, 7, 3), BROWN), part("M-24-4H6L-9 18Z", RED, paint=checks)]


def roller_skate():
    return [part(rect(26, 14, 8, 9, 3), PINK),
            body("M-27-31H-1V-10Q8-3 22-1Q33 2 32 14H-28Q-31 0-27-10Z", PAPER, fill(rect(-30, -33, 32, 8), PURPLE),
                 fill(star(-16, -3, 8), GOLD), edge=outline_of(PURPLE)),
            stroke(["M-7-19H0", "M-7-12H0", "M-2-4L3-9", "M6 0L9-5"], PINK, 2.4), part(rect(-29, 13, 60, 5, 2), PURPLE),
            wheel(-16, 25, 8, PINK, WHITE), wheel(15, 25, 8, PINK, WHITE)]


def flipper():
    return [body("M-9 34Q-13 16-11 2L-23-31Q-12-40 0-33Q12-40 23-31L11 2Q13 16 9 34Q0 40-9 34Z", BLUE,
                 stroke(["M-5 0L-12-32", "M0 0V-30", "M5 0L12-32"], SKY, 2.4)), part(ellipse(0, 22, 6, 11), NAVY)]


def diving_mask():
    return [rod("M-2 24Q30 32 30 8V-26", YELLOW, 5), part(rect(25, -31, 10, 8, 2), ORANGE),
            part(rect(-37, -7, 64, 9, 3), SLATE),
            body("M-22-19H12Q23-19 23-6Q23 13 9 13Q1 13-5 5Q-11 13-19 13Q-33 13-33-6Q-33-19-22-19Z", ORANGE),
            part("M-21-14H11Q18-14 18-6Q18 8 9 8Q3 8-5-1Q-13 8-19 8Q-28 8-28-6Q-28-14-21-14Z", AQUA),
            stroke(["M-21-2L-14-9", "M6-2L12-8"], WHITE, 2.2)]


def comb():
    return [part([rect(-11, y, 16, 2.4, 1) for y in range(-26, 31, 7)], ORANGE),
            body("M-11-35H4Q12-35 12-26V28Q12 36 4 36H-11V32H3V-31H-11Z", ORANGE, shine=0)]


def mobile_phone():
    apps = [(-8, -14, RED), (1, -14, YELLOW), (-8, -5, GREEN), (1, -5, PINK), (-8, 4, WHITE), (1, 4, PURPLE)]
    return [body(rect(-15, -23, 30, 46, 6), SLATE, shine=0), fill(rect(-11, -17, 22, 31, 2), SKY),
            [fill(rect(x, y, 7, 7, 2), colour) for x, y, colour in apps], dots(SILVER, 2.2, (0, 18))]


def baby_bottle():
    return [body("M-8-18Q-8-25-3-27Q-5-36 0-36Q5-36 3-27Q8-25 8-18Z", SAND, shine=0),
            body(rect(-14, -14, 28, 50, 8), "#dff5ff", fill(rect(-15, -2, 30, 40), WHITE),
                 stroke([f"M2 {y}H10" for y in (4, 12, 20, 28)], SKY, 1.8), edge=outline_of(SKY)),
            part(rect(-12, -20, 24, 9, 3), BLUE)]
