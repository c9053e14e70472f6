"""Toys for the trip, each drawn about its middle."""

from assetkit.draw import *
from assets.common.miniature import *


def teddy():
    fur = "#c98548"
    return [mirrored(body(circle(15, -28, 8), fur, dots(ROSE, 4, (15, -28))), body(capsule(11, 2, 25, 10, 6.5), fur)),
            body(ellipse(0, 14, 17, 18), fur, fill(ellipse(0, 17, 10, 11), SAND)),
            mirrored(body(circle(16, 26, 9), fur, dots(SAND, 4.5, (16, 26)), shine=0)),
            body(ellipse(0, -15, 20, 17), fur), fill(ellipse(0, -9, 9, 7), SAND),
            mirrored(eye(8, -18), part("M0 3L10-1V8Z", RED)), fill(ellipse(0, -12, 3.4, 2.4), INK),
            stroke("M-4-7Q0-4 4-7", INK, 1.4)]


def beach_ball():
    return body(circle(0, 0, 35), WHITE, fill("M-9-17Q-34-10-36 18L-40-20Z", GOLD),
                fill("M-9-17Q-26 8-16 36H14Q-6 14-9-17Z", RED), fill("M-9-17Q18-4 28 26L42-8Q16-24-9-17Z", BLUE),
                fill("M-9-17Q0-32 18-34L-14-42Z", GREEN), part(circle(-9, -17, 5), WHITE), edge=NAVY)


def drum():
    return [body("M-28-9V18Q0 34 28 18V-9Z", RED, stroke("M-28 0L-17 21L-6 4L6 24L17 2L28 17", YELLOW, 2.5),
                 stroke("M-28 17Q0 33 28 17", BLUE, 8)),
            part(ellipse(0, -9, 28, 9), BLUE), fill(ellipse(0, -10, 23, 6), PAPER),
            mirrored(rod("M7-13L27-27", WOOD, 2.5), part(circle(7, -13, 4), GOLD))]


def rubber_duck():
    return [part("M19-13Q32-13 29-7Q25-2 17-5Z", ORANGE),
            body(["M-27-4Q-16 4 0 0H14Q27 6 22 16Q18 24-2 24Q-26 24-27-4Z", circle(8, -11, 13)], YELLOW),
            part("M-13 8Q-2 4 7 9Q4 19-5 17Q-11 15-13 8Z", GOLD), eye(12, -13)]


def ukulele():
    return at(0, 0, body([circle(-32, 0, 21), circle(-10, 0, 16)], ORANGE), part(rect(-4, -4, 46, 8), BROWN),
              tuning_pegs(), part(rect(38, -7, 17, 14, 4), WOOD), part(circle(-15, 0, 7), "#6b3d24"),
              part(rect(-39, -8, 5, 16, 2), BROWN), stroke(["M-36-2.5H48", "M-36 0H48", "M-36 2.5H48"], CREAM, 0.8),
              rotate=-12)


def tuning_pegs():
    return [part(circle(x, y, 2.4), PAPER) for x in (43, 50) for y in (-9, 9)]


def sailing_boat():
    return [rod("M0-33V20", BROWN, 2), part("M1-35L14-31L1-26Z", RED),
            body("M4-24Q22-6 25 13H4Z", WHITE, stroke(["M0-3H30", "M0 8H30"], SKY, 5), edge=NAVY, shine=0),
            body("M-4-20L-23 13H-4Z", YELLOW, shine=0),
            body("M-27 19H27Q23 35 12 35H-12Q-23 35-27 19Z", BLUE, dots(WHITE, 2.6, (-10, 27), (0, 27), (10, 27)))]


def rocket():
    return [mirrored(body("M9 6Q24 14 21 32L7 22Z", RED, shine=0)), part("M-6 22Q-7 30 0 33Q7 30 6 22Z", GOLD),
            body("M0-33Q21-14 10 23H-10Q-21-14 0-33Z", WHITE, fill(rect(-20, -36, 40, 19), RED),
                 fill(rect(-20, 15, 40, 9), BLUE), edge=NAVY), lens(0, -3, 7.5, STEEL)]


def present():
    return [mirrored(body("M0-14Q6-33 16-27Q22-16 0-14Z", GOLD, shine=0)),
            body(rect(-18, -5, 36, 34, 3), PURPLE, fill(rect(-4, -6, 8, 40), GOLD),
                 dots(LILAC, 2, (-11, 8), (11, 12), (-11, 20), (11, 22))),
            body(rect(-21, -14, 42, 12, 3), PURPLE, fill(rect(-4, -16, 8, 20), GOLD)), part(circle(0, -16, 4), GOLD)]


def swim_ring():
    ring = ellipse(0, 0, 45, 33) + "M-18-4A18 10 0 1 0 18-4A18 10 0 1 0-18-4Z"
    return body(ring, WHITE, fill([polygon([(0, -4), polar(0, 0, 80, a), polar(0, 0, 80, a + 44)])
                                   for a in range(-22, 338, 90)], PINK), edge=outline_of(PINK))


def robot():
    return [rod("M0-24V-31", STEEL, 2), part(circle(0, -32, 3.5), RED),
            mirrored(rod("M14 2Q24 4 23 14", STEEL), part(circle(23, 17, 4), RED), part(rect(3, 18, 8, 12), STEEL),
                     part(rect(2, 28, 14, 7, 3), RED), part(rect(14, -19, 5, 9, 2), RED)),
            body(rect(-15, -3, 30, 25, 5), SKY, part(rect(-8, 3, 16, 12, 3), PAPER), fill(heart(0, 9, 4.5), RED)),
            body(rect(-15, -25, 30, 21, 6), SILVER), mirrored(part(circle(6.5, -17, 4), WHITE), eye(6.5, -17, 2)),
            stroke("M-5-9H5", INK, 2)]


def spinning_top():
    return at(0, 0, rod("M0-12V-25", WOOD, 4), part(circle(0, -25, 5), RED), rod("M0 20V28", STEEL, 3),
              body("M-27 0Q-22-16 0-16Q22-16 27 0Q14 16 0 24Q-14 16-27 0Z", TEAL,
                   stroke("M-28-2Q0 9 28-2", YELLOW, 7), stroke("M-20 11Q0 18 20 11", PINK, 5)), rotate=12)


def building_blocks():
    def block(x, y, colour, badge):
        return at(x, y, body(rect(-12, -12, 24, 24, 4), colour, shine=0), fill(badge, WHITE))
    return [block(-13, 12, RED, circle(0, 0, 6)), block(13, 12, GREEN, heart(0, 0, 7)),
            block(0, -12, BLUE, star(0, 0, 8))]


def toy_car():
    return [body("M-37 11V2Q-37-4-26-5Q-20-18-8-18H4Q14-18 20-5Q37-3 37 5V11Z", RED),
            part("M-19-5Q-15-14-7-14H-4V-5Z", AQUA), part("M1-14H4Q10-14 14-5H1Z", AQUA),
            dots(YELLOW, 3, (33, 2)), wheel(-20, 11, 8), wheel(20, 11, 8)]


def kite():
    bows = [at(x, y, part("M0 0L-6-5V5ZM0 0L6-5V5Z", colour), rotate=turn)
            for x, y, turn, colour in [(11, 27, -30, PINK), (26, 22, 20, GOLD), (39, 27, -20, BLUE)]]
    return [stroke("M0 21Q10 32 22 24T43 31", NAVY, 1.8), bows,
            body("M-28-33L8-27L0 22L-42 0Z", YELLOW, fill("M-28-33L8-27L-19-15Z", RED),
                 fill("M-42 0L-19-15L0 22Z", BLUE), fill("M8-27L-19-15L0 22Z", GREEN),
                 stroke(["M-28-33L0 22", "M8-27L-42 0"], PAPER, 1.8), edge=NAVY)]


def aeroplane():
    return [body("M0-6L-10-21H0L16-6Z", GOLD, shine=0), body("M-40-20H-31L-20-4H-36Z", GOLD, shine=0),
            body("M-38-6Q0-14 22-11Q38-9 38 1Q38 11 18 11Q-18 12-38-6Z", BLUE,
                 dots(WHITE, 2.8, (-12, -3), (-3, -3), (6, -3)), fill("M18-12Q32-11 35-2H20Z", AQUA)),
            body("M-4 4H14L-2 22H-14Z", GOLD, shine=0), part(ellipse(41, 1, 2.5, 15), SILVER),
            part(circle(41, 1, 3.5), RED)]


def train():
    return [body("M18-8L15-26H32L29-8Z", GOLD, shine=0), part("M-5-8Q1-20 7-8Z", GOLD),
            body(rect(-14, -9, 52, 25, 10), GREEN, stroke(["M4-10V16", "M22-10V16"], YELLOW, 3)),
            body(rect(-39, -23, 28, 39, 3), RED), part(rect(-32, -16, 14, 13, 3), AQUA),
            part(rect(-43, -29, 36, 7, 3), BLUE), part("M-41 13H36L44 24H34L32 19H-41Z", BLUE),
            wheel(-24, 17, 12, GOLD, RED), wheel(4, 21, 8, GOLD, RED), wheel(23, 21, 8, GOLD, RED)]


def racket():
    strings = [f"M{x} -20V20" for x in range(-34, 6, 7)] + [f"M-40 {y}H10" for y in range(-14, 16, 7)]
    head = ellipse(-16, 0, 22, 16)
    return [at(0, -2, fill(head, WHITE, 0.8), clipped(head, stroke(strings, STEEL, 1.3)),
               rod("M4-7L17 0L4 7", PURPLE, 2.5), rod(head, PURPLE), rod("M18 0H38", SLATE, 6), rotate=-12),
            body(circle(27, 14, 8), LIME, stroke("M20 10Q28 12 28 23", WHITE, 1.6), shine=0)]


def bucket():
    return [rod("M-21-6Q-20-25 0-24Q20-25 21-6", BLUE, 2.5),
            body("M-20-5H20L15 22Q0 26-15 22Z", ORANGE, fill(star(0, 11, 8, rounding=1), PAPER)),
            part(rect(-24, -9, 48, 7, 3.5), GOLD)]


def globe():
    return [body("M-16 34Q-14 25 0 25Q14 25 16 34Z", BROWN, shine=0), rod("M0 19V26", GOLD),
            rod("M11-31A26 26 0 0 1-11 16", GOLD, 3),
            body(circle(-1, -8, 21), SKY, fill(["M-18-22Q-4-26-4-18Q-12-12-6-6Q-2 2-10 8Q-14-4-22-8Z",
                                                "M6-24Q20-22 22-8Q14-10 14 2Q6 6 6-4Q-1-10 6-14Z"], GREEN))]
