"""Toys and treats that turn up round the pool. Each is drawn about its middle."""

from assetkit.draw import *
from assets.common.miniature import *

FLOAT = circle(0, 0, 32) + "M-12 0A12 12 0 1 0 12 0A12 12 0 1 0-12 0Z"


def life_ring():
    quarters = [polygon([(0, 0), polar(0, 0, 50, a), polar(0, 0, 50, a + 45)]) for a in range(22, 360, 90)]
    return body(FLOAT, WHITE, fill(quarters, RED), edge=outline_of(RED))


def doughnut_float():
    icing = smooth([polar(0, 0, 28 if a % 60 else 23, a) for a in range(0, 360, 30)])
    sprinkles = [at(*polar(0, 0, 19, a), stroke("M-2 0H2", (WHITE, YELLOW, SKY)[a % 3], 2.4), rotate=a * 2)
                 for a in range(0, 360, 40)]
    return body(FLOAT, SAND, fill(icing, PINK), sprinkles)


def frog_float():
    return [body(ellipse(0, 14, 35, 18) + "M-15 11A15 6 0 1 0 15 11A15 6 0 1 0-15 11Z", LIME),
            body([ellipse(0, -9, 20, 13), circle(-11, -22, 8), circle(11, -22, 8)], LIME),
            mirrored(dots(WHITE, 5, (11, -22)), eye(11, -22, 3)), stroke("M-10-8Q0 1 10-8", INK, 2)]


def pinwheel():
    return [rod("M0-8V34", WOOD, 3),
            [at(0, -9, part("M0 0V-26Q17-20 13-7Z", colour), rotate=i * 90 + 15)
             for i, colour in enumerate([RED, YELLOW, BLUE, GREEN])], part(circle(0, -9, 3.5), WHITE)]


def football():
    def patch(x, y, turn):
        return polygon([polar(x, y, 9.5, a + turn) for a in range(0, 360, 72)])
    spokes = range(-90, 270, 72)
    seams = [polyline([(0, 0), polar(0, 0, 22, a)]) for a in spokes]
    return body(circle(0, 0, 28), WHITE, stroke(seams, SLATE, 1.6),
                fill([patch(0, 0, -90), *(patch(*polar(0, 0, 27, a), a + 180) for a in spokes)], SLATE), edge=SLATE)


def wool():
    return [stroke("M8 23Q22 31 28 22", PURPLE, 2.6), rod("M-22-25L14 12", SILVER, 2),
            part(circle(-23, -26, 3.4), GOLD),
            body(circle(-1, 3, 24), PURPLE, stroke(["M-24-4Q0-2 12 26", "M-22 5Q-4 8 3 28", "M-18 14Q-9 17-6 28",
                                                    "M-10-3Q-2-16 10-20", "M-1 2Q6-10 18-13", "M6 10Q12-1 23-3"],
                                                   LILAC, 2))]


def seashell():
    ribs = [polyline([(0, 24), polar(0, 20, 44, a)]) for a in (-126, -102, -78, -54)]
    return [part("M-13 27L-9 15H9L13 27Z", CORAL),
            body("M0 24L-26 3Q-32-9-21-13Q-20-24-9-22Q0-31 9-22Q20-24 21-13Q32-9 26 3Z", ROSE, stroke(ribs, PINK, 2))]


def starfish():
    return [body(star(0, 3, 35, 0.48, rounding=7), ORANGE,
                 dots(CREAM, 1.8, *[polar(0, 3, r, a) for a in range(-90, 270, 72) for r in (15, 22)])),
            mirrored(eye(5, 0)), stroke("M-4 6Q0 10 4 6", INK, 1.6)]


def trumpet():
    return [rod("M-20 2Q-28 20-10 20H4Q16 18 10 2", GOLD, 3.5),
            [[rod(f"M{x}-12V14", YELLOW, 2.5), part(rect(x - 3, -16, 6, 4, 2), SILVER)] for x in (-14, -6, 2)],
            body("M-34-3H8Q24-4 33-20V22Q24 5 8 4H-34Z", GOLD, shine=0), part(ellipse(33, 1, 5, 21), YELLOW),
            part(rect(-39, -5, 6, 11, 2), SILVER)]


def dinosaur():
    plates = [polygon([(x - 6, y + 5), (x, y - 6), (x + 6, y + 5)], 2) for x, y in [(-19, 0), (-9, -5), (2, -5)]]
    return [part(plates, ORANGE),
            body(["M-38 4Q-28 10-20 3Q-4-8 12 0Q14-10 13-20H27Q28 4 20 17V30H10V22H-6V30H-17V20Q-34 18-38 4Z",
                  ellipse(24, -21, 13, 9.5)], GREEN, dots(LIME, 3, (-8, 8), (2, 12), (5, 4))),
            eye(24, -24), stroke("M26-17Q31-16 34-19", INK, 1.4)]


def paint_palette():
    blobs = [(-22, -2, RED), (-11, -15, YELLOW), (5, -17, GREEN), (20, -9, BLUE), (-16, 13, PURPLE)]
    return [body("M0-27Q33-27 33-3Q33 8 20 8Q10 9 12 17Q12 27-4 27Q-34 25-34-1Q-32-27 0-27Z", SAND),
            [part(circle(x, y, 5), colour) for x, y, colour in blobs], rod("M2 28L27 6", RED, 3),
            part("M25 4Q28-3 37-3Q36 6 30 9Z", BLUE)]


def rattle():
    return at(0, 0, rod("M0-4V16", YELLOW, 5), rod(circle(0, 22, 6), PINK, 3),
              body(circle(0, -13, 16), SKY, stroke("M-17-13H17", WHITE, 9),
                   dots(PINK, 2.4, (-9, -13), (0, -13), (9, -13))),
              mirrored(part("M0 6L9 2V11Z", PINK)), rotate=20)


def ice_cream():
    return [body("M-12 0H12L0 36Z", SAND, stroke(["M-9 4L5 20", "M0 2L8 11", "M9 4L-5 20", "M0 2L-8 11"], WOOD, 1.4)),
            body(circle(0, -21, 11), MINT), body("M-14 2Q-17-16 0-16Q17-16 14 2Q9 7 5 2Q0 8-5 2Q-9 7-14 2Z", ROSE),
            part(circle(1, -33, 3.4), RED)]


def hand_bell():
    return [rod("M0-10V-20", BROWN, 4.5), part(circle(0, 19, 4), ORANGE),
            body("M-19 16Q-12 10-12 0Q-11-11 0-11Q11-11 12 0Q12 10 19 16Q0 20-19 16Z", GOLD),
            mirrored(part("M0-11L9-16V-7Z", RED))]


def dice():
    return [body(rect(-21, -21, 42, 42, 8), WHITE, edge=NAVY),
            dots(RED, 4, (-11, -11), (11, -11), (0, 0), (-11, 11), (11, 11))]


def balloon():
    return [stroke("M0 4Q-8 14-4 22T-10 42", SLATE, 1.6), part("M0 0L-4 7H4Z", RED),
            body("M0 2Q-21-7-20-23Q-18-42 0-42Q18-42 20-23Q21-7 0 2Z", RED)]


def toy_fish():
    return [body("M-14 0L-32-12Q-27 0-32 12Z", GOLD, shine=0), part("M-4-10Q4-19 14-11Z", GOLD),
            body("M-20 0Q-6-13 10-13Q25-12 31 0Q25 13 10 13Q-6 13-20 0Z", ORANGE,
                 stroke(["M-6-12Q-2 0-6 12", "M8-13Q12 0 8 13"], WHITE, 4.5), shine=0), eye(21, -3)]


def sunflower():
    petals = [at(0, -12, part(ellipse(0, -12, 4.2, 7), YELLOW), rotate=a) for a in range(0, 360, 36)]
    return [rod("M0 0V18", GREEN, 2.5), mirrored(part("M0 14Q8 4 16 9Q10 17 0 14Z", GREEN)), petals,
            part(circle(0, -12, 7), BROWN), body("M-12 17H12L9 31H-9Z", CORAL, shine=0)]


def bunny():
    fur = "#fdf3f7"
    return [mirrored(body(ellipse(7, -19, 5.5, 13), fur, fill(ellipse(7, -19, 2.4, 8), ROSE), shine=0)),
            body(ellipse(0, 18, 14, 13), fur), mirrored(part(ellipse(11, 27, 7, 4.5), fur)),
            body(ellipse(0, -1, 15, 12), fur), mirrored(eye(6, -3, 2), part("M0 12L8 9V16Z", SKY)),
            fill("M-2.6 1H2.6L0 4.4Z", PINK)]


def trophy():
    return [mirrored(rod("M13-22Q26-24 22-12Q19-4 10-3", GOLD, 2.5)), part(rect(-3.5, 4, 7, 16), GOLD),
            body("M-16-29H16Q17 6 0 8Q-17 6-16-29Z", GOLD), fill(star(0, -13, 8), WHITE),
            body(rect(-15, 19, 30, 11, 3), NAVY, fill(rect(-7, 22, 14, 5, 1), YELLOW), shine=0)]
