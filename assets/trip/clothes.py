"""Clothes for the trip, each drawn about its middle."""

from assetkit.draw import *
from assets.common.miniature import *


def socks():
    def sock(x, y):
        return at(x, y, body("M-9-26H9V8Q9 16 2 20L-10 26Q-20 28-21 20Q-21 15-9 6Z", PINK,
                             stroke(["M-10-11H10", "M-10-2H10"], WHITE, 4), fill(rect(-10, -28, 20, 9), PURPLE),
                             dots(PURPLE, 8, (-19, 24), (10, 15)), shine=0))
    return [sock(18, -1), sock(-6, 2)]


def sunglasses():
    return [mirrored(rod("M29-7L35-12", RED, 2.5),
                     body("M4-7Q18-13 31-8Q32 13 17 13Q4 13 4-7Z", RED, shine=0),
                     fill("M8-4Q18-8 27-5Q27 9 17 9Q9 9 8-4Z", NAVY)),
            rod("M-4-5Q0-8 4-5", RED, 2.5), stroke(["M13 2L18-3", "M-22 2L-17-3"], WHITE, 2, 0.8)]


def raincoat():
    return [stroke("M0-30V-35Q6-38 3-41Q0-43-3-40", STEEL, 2.4),
            mirrored(body("M12-20Q26-16 36 16L25 20L14-2Z", YELLOW, shine=0)),
            body("M-14-22H14Q20 4 25 37Q0 43-25 37Q-20 4-14-22Z", YELLOW, stroke("M0-14V42", GOLD, 2)),
            body("M-16-19Q-14-34 0-34Q14-34 16-19Q8-11 0-13Q-8-11-16-19Z", YELLOW, shine=0),
            fill(ellipse(0, -21, 8, 5.5), ORANGE), mirrored(part(rect(8, 19, 10, 10, 3), GOLD)),
            dots(BLUE, 2.4, (3, -4), (3, 6), (3, 16))]


def sun_hat():
    return [body(ellipse(0, 12, 41, 15), SAND, stroke(ellipse(0, 12, 33, 10), WOOD, 1.2, dash="3 4")),
            body("M-22 10Q-24-26 0-26Q24-26 22 10Q0 20-22 10Z", SAND, stroke("M-24 4Q0 14 24 4", TEAL, 9)),
            blossom(15, 4, 10, PINK)]


def flip_flops():
    def sandal(x, y, turn):
        return at(x, y, body("M-22-6Q-8-6 6-10Q24-12 24 0Q24 11 6 9Q-8 5-20 7Q-28 1-22-6Z", AQUA, shine=0),
                  rod("M-4-7Q8-7 14 0Q8 6-4 6", PINK, 3), blossom(13, 0, 5, WHITE), rotate=turn)
    return [sandal(-19, -1, -24), sandal(19, 2, -24)]


def wellington():
    return [body("M-22-26H4V2Q26 6 26 18V22H-23Q-25 8-21 0Z", GREEN,
                 dots(WHITE, 2.6, (-14, -10), (-3, -5), (-13, 5), (-1, 11), (13, 14), (-15, 16))),
            part(rect(-24, -29, 30, 8, 3), YELLOW), part("M-24 22H27V28H-4L-7 25L-10 28H-24Z", BROWN)]


def trainer():
    return [body("M-28-14Q-18-6-10-14L-5-20Q4-4 20 0Q30 3 29 14H-28Z", BLUE, dots(WHITE, 13, (28, 14)),
                 fill(star(-16, 3, 6.5), YELLOW)),
            stroke(["M-7-8L-1-12", "M-2-2L4-7", "M4 2L9-3"], WHITE, 2.6),
            part(rect(-30, 13, 60, 9, 4), WHITE, stroke("M-30 18H30", RED, 1.6), edge=NAVY)]


def cap():
    return [part(circle(-8, -23, 4), GOLD),
            body("M-35 14Q-37-22-8-22Q20-22 20 12Q-6 20-35 14Z", RED,
                 stroke("M-8-22Q-22-8-19 16", darker(RED), 1.8), fill(star(2, -3, 9, rounding=1), WHITE)),
            body("M-12 15Q6 5 20 8Q36 12 39 22Q20 28 6 20Q-2 16-12 15Z", BLUE, shine=0)]


def shorts():
    return [body("M-24-20H24L32 22L6 27L0 2L-6 27L-32 22Z", TEAL, blossom(-16, 9, 8, WHITE), blossom(16, 2, 7, WHITE),
                 blossom(22, 19, 5, WHITE)), part(rect(-26, -26, 52, 9, 4), ORANGE),
            stroke(["M0-21Q-7-15-5-8", "M0-21Q7-15 5-8"], PAPER, 2)]


def t_shirt():
    return [stroke("M0-24V-29Q6-32 3-35Q0-37-3-34", STEEL, 2.4),
            body("M-10-26Q0-17 10-26Q24-24 38-8L28 3L20-4V32H-20V-4L-28 3L-38-8Q-24-24-10-26Z", ORANGE,
                 stroke(["M-20 18H20", "M-20 26H20"], WHITE, 3.5), stroke("M-10-26Q0-15 10-26", WHITE, 6)),
            part(heart(0, 1, 8), PAPER)]
