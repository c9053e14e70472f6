"""Eight sets of things afloat. A set is a small float, strewn in a far row and a near row, and one large float."""

from assetkit.draw import *

from assets.pool_decoration.parts import (RAINBOW, blossom, body, detail, dots, eye, face, leaf, pennant, ripples,
                                          sprinkles)

ROW_SIZE = (600, 130)
LARGE_SIZE = (190, 170)
# (x, y, scale) of each small float. The far row leaves a gap for the centre piece.
FAR_ROW = [(-228, 6, 0.8), (-160, -22, 0.7), (104, -18, 0.7), (258, 4, 0.78)]
NEAR_ROW = [(-238, -30, 1), (-150, 10, 0.95), (-20, 26, 1), (92, 12, 0.92)]


def pad(r):
    return [ripples(0, r * 0.3, r * 1.08),
            at(0, r * 0.26, body(f"M0 0L{r * 0.8:g} {r * 0.6:g}A{r} {r} 0 1 1 {r} 0Z", GREEN, shine=0),
               scale=(1, 0.42))]


def water_lily(variant):
    colour = (ROSE, WHITE, LILAC)[variant % 3]
    petal = "M0 0Q-14-14 0-32Q14-14 0 0Z"
    return [pad(34), (at(0, 9, detail(petal, colour, edge=outline_of(PINK)), rotate=turn) for turn in (-74, 74, -20, 20,
                                                                                                       -46, 46)),
            detail(ellipse(0, -3, 8, 6), YELLOW),
            at(0, 11, detail(petal, lighter(colour), edge=outline_of(PINK)), scale=(1.2, 0.5))]


def frog_on_pad():
    return [pad(72), mirrored(body(ellipse(26, 10, 15, 13), LIME)),
            body(ellipse(0, 2, 25, 24), LIME, fill(ellipse(0, 10, 14, 16), CREAM)),
            mirrored(detail(ellipse(17, 25, 11, 5), LIME)),
            body([ellipse(0, -26, 32, 20), circle(-16, -44, 11), circle(16, -44, 11)], LIME,
                 dots(ROSE, 5, (-22, -22), (22, -22))),
            mirrored(fill(circle(16, -44, 7.5), WHITE)), eye(-16, -44), eye(16, -44),
            stroke("M-13-26Q0-13 13-26", INK, 2.4),
            detail("M-8-48L-10-62L-4-56L0-64L4-56L10-62L8-48Z", GOLD)]


def hibiscus_flower(colour):
    return [blossom(0, 0, 26, colour, darker(colour, 0.25), width=0.46), stroke("M0 0Q4-10 13-15", YELLOW, 3),
            dots(YELLOW, 2.4, (13, -19), (17, -14), (12, -13))]


def hibiscus(variant):
    return [ripples(0, 12, 36), leaf(-10, 8, 30, 170), leaf(10, 8, 30, 8),
            at(0, 0, hibiscus_flower((RED, ORANGE, PINK)[variant % 3]), scale=(1, 0.85))]


def garland():
    places = sorted((polar(0, 0, 56, a) for a in range(10, 370, 40)), key=lambda point: point[1])
    return [ripples(0, 18, 80), (leaf(x, y * 0.5 + 6, 28, i * 40 + 30) for i,
                                 (x, y) in enumerate(polar(0, 0, 56, a) for a in range(30, 390, 40))),
            (at(x, y * 0.5, hibiscus_flower((RED, WHITE, ORANGE, PINK)[i % 4]), scale=0.74) for i,
             (x, y) in enumerate(places))]


def beach_ball(variant):
    first, second, third = (RAINBOW[(variant + k) % 6] for k in (0, 2, 4))
    return [ripples(0, 18, 30), at(0, -2, body(circle(0, 0, 24), WHITE,
                                               fill("M-6-12Q-26-6-26 14L-12 26Q-16 4-6-12Z", first),
                                               fill("M-6-12Q6 4 6 28L24 14Q14-8-6-12Z", second),
                                               fill("M-6-12Q8-22 26-10L10-28Q0-24-6-12Z", third), edge=NAVY),
                                   detail(circle(-6, -12, 4), WHITE, edge=NAVY), rotate=variant * 35)]


def air_bed():
    ribs = [body(capsule(-52 + i * 19, 26, -34 + i * 19, -8, 11), colour) for i, colour in enumerate(RAINBOW)]
    return [ripples(0, 20, 82), ribs[::-1], body(capsule(-58, 18, -42, -14, 14), WHITE, edge=NAVY),
            at(30, -24, beach_ball(0)[1], scale=0.9)]


def duck(colour):
    return [body("M-22 0Q-6-8 14-4Q24-6 30-14Q38 20 4 22Q-28 22-22 0Z", colour, line=2.5),
            body("M-22-18Q-38-20-36-13Q-32-7-20-10Z", CORAL, line=2), body(circle(-11, -16, 14), colour, line=2.5),
            detail("M-2 4Q10 0 20 2Q16 16-2 10Z", darker(colour, 0.06), edge=outline_of(colour)), eye(-15, -19, 2.6)]


def duckling(variant):
    return [ripples(2, 18, 34), at(0, 0, duck(YELLOW), flip=variant % 2 == 0)]


def captain_duck():
    cap = [body("M-12-26Q-20-40-6-41Q10-40 2-26Z", WHITE, line=1.5, edge=NAVY),
           flat(rect(-16, -29, 20, 4, 2), NAVY, line=1)]
    return [ripples(2, 40, 72), at(2, 4, duck(YELLOW), at(-4, 0, cap),
                                   flat("M-12-2L-20 4L-19-6ZL-4-6L-4 4Z", RED, line=1), scale=1.95)]


def ring(colour, *inside):
    return [body(ellipse(0, 4, 34, 19), colour, inside), detail(ellipse(0, 0, 14, 6), WATER, edge=outline_of(colour))]


DOUGH = "#f4bd74"


def doughnut(variant):
    """Plump and iced, with its dough showing round the edge and underneath, so it is never taken for a ring."""
    colour = (ROSE, BROWN, MINT)[variant % 3]
    icing = ("M-31-3Q-31-18 0-18Q31-18 31-3Q30 5 25 3Q23 12 17 7Q13 14 7 8Q1 15-5 9Q-11 14-16 8Q-22 12-25 3"
             "Q-30 5-31-3Z")
    chunky = [at(x, y, stroke("M-3.5 0H3.5", RAINBOW[i % 6], 3.6), rotate=i * 47 + 20)
              for i, (x, y) in enumerate([(-22, -6), (-14, -13), (-19, 3), (-4, -15), (10, -14), (21, -9), (22, 0),
                                          (-8, 6), (9, 6), (15, -3)])]
    return [ripples(0, 16, 44), body(ellipse(0, 9, 39, 21), darker(DOUGH, 0.12), shine=0),
            body(ellipse(0, 1, 39, 20), DOUGH, shade=0),
            detail(icing, colour, stroke("M-22-10Q-14-16-2-16", WHITE, 3, 0.7), chunky, edge=outline_of(colour)),
            detail(ellipse(0, -4, 12, 5.5), darker(DOUGH, 0.12), fill(ellipse(0, -3, 9, 3.6), WATER),
                   edge=outline_of(colour))]


def flamingo():
    return [ripples(0, 44, 76), body("M48 24Q66 18 76 0Q84 30 60 44Z", PINK), body(ellipse(2, 34, 64, 27), PINK),
            detail(ellipse(8, 26, 28, 9), WATER, edge=outline_of(PINK)), tube("M-44 26C-62-4-14-20-24-50", PINK, 17),
            body("M-50-62Q-74-60-70-36Q-60-48-46-46Z", CREAM, fill(circle(-72, -38, 11), SLATE), line=2.5, edge=SLATE),
            body(ellipse(-36, -56, 19, 16), PINK), eye(-40, -58, 3.4),
            body("M0 48Q8 34 44 38Q42 48 32 48Q28 58 0 48Z", ROSE, line=2.5)]


def sunflower_head():
    return [blossom(0, 0, 29, GOLD, BROWN, petals=12, width=0.17), body(circle(0, 0, 14), WOOD, line=2),
            face(0, -2, 0.45)]


def sunflower(variant):
    return [ripples(0, 13, 36), leaf(-12, 10, 28, 165), leaf(12, 10, 28, 12),
            at(0, 0, at(0, 0, sunflower_head(), rotate=variant % 3 * 12 - 12), scale=(1, 0.86))]


def turtle():
    plates = stroke(["M-22 24L-14 0H22L32 24", "M-14 0L-24-16", "M22 0L34-16", "M4 0V-26"], darker(TEAL, 0.25), 2.5)
    return [ripples(0, 34, 78), body("M50 22L72 22L52 34Z", LIME), body(capsule(-20, 32, -34, 42, 9), LIME),
            body(capsule(32, 32, 46, 42, 9), LIME), body("M-44 26C-44-40 56-40 56 26Z", TEAL, plates),
            body(rect(-48, 21, 108, 12, 6), MINT), body(ellipse(-54, 4, 23, 21), LIME), face(-55, 2, 0.72),
            at(8, -40, sunflower_head(), scale=1.1, rotate=10)]


def rose_bloom(x, y, colour, scale=1):
    return at(x, y, body([circle(*polar(0, 0, 11, a), 10) for a in range(18, 378, 72)], colour, line=2, shine=0),
              stroke(["M0 0q4-2 4 3q-6 6-10-2q1-10 11-7q9 6 3 15", "M-12 4q4 10 14 9"], outline_of(colour), 1.8),
              scale=scale)


def rose(variant):
    return [ripples(0, 13, 36), (leaf(x, 9, 27, angle) for x, angle in ((-8, 178), (8, 2), (6, 40))),
            rose_bloom(0, -2, (RED, ROSE, CREAM)[variant % 3])]


def swan():
    edge = outline_of(LILAC)
    return [ripples(0, 44, 76), leaf(30, -6, 30, -50), rose_bloom(-2, -2, RED, 0.85), rose_bloom(36, -4, PINK, 0.8),
            rose_bloom(18, -20, ROSE, 0.8), body("M-58 24Q-20 4 30 12Q58 12 74-8Q84 56 6 56Q-62 56-58 24Z", WHITE,
                                                 edge=edge),
            tube("M-46 28C-62 0-20-22-30-50", WHITE, 15, edge=edge), body("M-52-60L-74-48L-50-46Z", ORANGE, line=2.5),
            body(ellipse(-40, -55, 16, 14), WHITE, edge=edge), eye(-43, -57, 3),
            body("M-16 30Q10 8 56 16Q54 28 42 29Q42 40 26 39Q10 52-16 30Z", WHITE, edge=edge)]


def toy_boat(variant):
    hull, sail = ((RED, YELLOW), (PURPLE, ROSE), (ORANGE, MINT))[variant % 3]
    return [ripples(0, 19, 34), stroke("M0 8V-38", BROWN, 3), detail("M3-36Q22-18 24 1H3Z", WHITE, edge=NAVY),
            detail("M-3-28L-22 1H-3Z", sail), body("M-30 5H30Q26 23 12 23H-12Q-26 23-30 5Z", hull,
                                                   dots(WHITE, 2.6, (-11, 13), (0, 13), (11, 13)))]


def pirate_ship():
    paw = [fill(ellipse(4, -20, 8, 6), NAVY), dots(NAVY, 3.2, (-6, -28), (0, -34), (8, -34), (14, -28))]
    return [ripples(0, 48, 76), tube("M0 20V-58", WOOD, 4, 2), pennant(0, -56, RED),
            detail("M-30-40L-70 8H-34Z", YELLOW),
            body("M-26-52H28Q44-24 30 4H-26Q-14-24-26-52Z", WHITE, stroke(["M-30-48H40", "M-30 0H40"], RED, 8), paw,
                 edge=NAVY),
            body("M-74 10L-40 20H34V6H68Q68 56 36 56H-30Q-58 52-74 10Z", BROWN, stroke("M-70 20L-40 28H70", GOLD, 4)),
            (detail(circle(x, 41, 5.5), SKY, edge=GOLD) for x in (-22, 4, 30))]


def row(small, places, first_variant=0):
    return [at(x, y, small(first_variant + i), scale=scale) for i, (x, y, scale) in enumerate(places)]


# (small float, large float)
FLOATS = [(water_lily, frog_on_pad), (hibiscus, garland), (beach_ball, air_bed), (duckling, captain_duck),
          (doughnut, flamingo), (sunflower, turtle), (rose, swan), (toy_boat, pirate_ship)]
