"""Eight food stands. Each stands at y = 100 with its counter at y = 16, and shows its food large on the left, where
neither the arrow nor the speaker covers it."""

from assetkit.draw import *

from assets.pool_decoration.parts import body, detail, dots, eye, leaf, pennant, puff, sprinkles, stripes

SIZE = (240, 264)
# The stand's place is near the canvas's right edge, so it is drawn left of its picture's middle.
SHIFT = -22


def wheel(x, colour, r=20):
    spokes = [polyline([polar(x, 100 - r, r, a), polar(x, 100 - r, -r, a)]) for a in (0, 45, 90, 135)]
    return [fill(circle(x, 100 - r, r), PAPER), stroke(spokes, outline_of(colour), 2),
            tube(circle(x, 100 - r, r - 2), colour, 4, line=2), detail(circle(x, 100 - r, 4), GOLD)]


def posts(colour):
    return [ground_shadow(0, 100, 80), tube(["M-60-56V20", "M60-56V20"], colour, 5, line=2)]


def counter(colour, *inside, bottom=84, top=PAPER):
    return [body(rect(-66, 20, 132, bottom - 20, 8), colour, inside), body(rect(-74, 13, 148, 11, 5), top, line=2.5)]


def awning(colour, other=WHITE, roof="M-58-82H58L77-54H-77Z"):
    flaps = [detail(f"M{x}-54h22v4a11 11 0 0 1-22 0Z", other if i % 2 else colour, edge=outline_of(colour))
             for i, x in enumerate(range(-77, 77, 22))]
    return [flaps, body(roof, colour, stripes(other, 22))]


def cone(x, y, scale, *scoops):
    wafer = "M-12 0H12L0 32Z"
    return at(x, y, detail(wafer, SAND, stroke(["M-9 2L5 18", "M0 0L8 10", "M9 2L-5 18", "M0 0L-8 10"], WOOD, 1.3),
                           edge=BROWN),
              (at(0, -i * 15, solid("M-14 0A14 15 0 1 1 14 0Q10 6 5 2Q0 7-5 2Q-10 6-14 0Z", scoop, line=2))
               for i, scoop in enumerate(scoops)), scale=scale)


def ice_cream():
    return [posts(PAPER), (cone(x, -12, 0.9, scoop) for x, scoop in ((-36, BROWN), (-4, YELLOW), (28, MINT))),
            counter(MINT, fill("M-70 20H70V34q-9 14-18 0t-18 0t-18 4t-18-4t-18 4t-18-4t-16 0t-16 0Z", ROSE)),
            awning(PINK, roof="M-77-54C-66-98 66-98 77-54Z"), at(-40, -88, cone(0, 0, 1.05, ROSE, CREAM), rotate=-14),
            cone(0, 52, 0.85, PINK), wheel(-42, PINK), wheel(42, PINK)]


def hot_dog(x, y, scale):
    return at(x, y, body(capsule(-26, -7, 26, -7, 10), WOOD), body(capsule(-36, -2, 36, -2, 8), "#e0583c"),
              stroke("M-28-4" + "q4-6 8 0t8 0" * 3 + "q4-6 8 0", YELLOW, 3),
              body(capsule(-27, 10, 27, 10, 9), "#f4bd74"),
              scale=scale)


def hot_dogs():
    bottles = [[detail(f"M{x - 3}-14L{x}-26L{x + 3}-14Z", colour), body(rect(x - 7, -15, 14, 30, 4), colour, line=2)]
               for x, colour in ((18, RED), (38, YELLOW))]
    return [posts(SILVER), bottles, hot_dog(-26, 1, 0.62), counter(YELLOW, fill(rect(-70, 70, 140, 20), RED)),
            hot_dog(-4, 44, 0.85), awning(RED, YELLOW), at(-18, -96, hot_dog(0, 0, 1.15), rotate=-8),
            wheel(-46, SLATE, 15), wheel(46, SLATE, 15)]


def popcorn():
    def kernels(centres):
        return [puff(x, y, 10, CREAM if i % 2 else YELLOW, edge=WOOD) for i, (x, y) in enumerate(centres)]
    tub = [kernels([(-13, -20), (13, -20), (0, -28), (0, -18)]),
           body("M-21-15H21L15 22H-15Z", WHITE, stripes(RED, 7), edge=outline_of(RED))]
    return [ground_shadow(0, 100, 74), detail(rect(-56, -58, 112, 76), lighter(AQUA, 0.7), edge=STEEL),
            kernels([(x, y) for y, start in ((-8, -36), (6, -45)) for x in range(start, 46, 18)]),
            kernels([(-28, -36), (4, -30), (32, -40)]),
            stroke(["M-46-26L-28-50", "M-44-14L-36-25"], WHITE, 4, 0.8), posts(GOLD)[1],
            counter(RED, stroke(rect(-56, 32, 112, 42, 6), GOLD, 2.5), fill(star(10, 53, 15, rounding=2), YELLOW),
                    top=GOLD),
            body("M-72-54Q-66-78 0-80Q66-78 72-54Z", RED, dots(YELLOW, 3, *((x, -62) for x in range(-54, 55, 18)))),
            at(-30, -88, tub, rotate=-10, scale=0.92), tube("M50 84V98", GOLD, 6, 2), wheel(-38, GOLD, 27)]


def apple(x, y, colour, r=9):
    return [body(circle(x, y, r), colour, line=2), leaf(x, y - r + 1, r, -50)]


def fruit():
    melon = [body("M-30 0A30 28 0 0 0 30 0Z", GREEN), fill("M-24 1A24 22 0 0 0 24 1Z", "#ff6478"),
             dots(INK, 1.8, (-12, 7), (0, 13), (12, 7))]
    bananas = [at(0, 0, body("M0 0Q-10 22 12 34Q2 18 5 0Z", YELLOW, line=2), rotate=turn) for turn in (30, 4, -22)]
    return [posts(WOOD), at(-38, -44, bananas, scale=0.85),
            (apple(x, y, colour) for x, y, colour in ((-42, 5, RED), (-24, 5, RED), (-3, 5, ORANGE), (15, 5, ORANGE),
                                                      (6, -9, ORANGE), (36, 5, LIME), (50, 5, LIME))),
            counter(WOOD, stroke(["M-70 46H70", "M-70 72H70"], BROWN, 2), bottom=100, top=SAND), at(-18, 46, melon),
            awning(GREEN), apple(-42, -94, RED, 18), apple(-10, -90, ORANGE, 13)]


def cupcake(x, y, scale, icing):
    return at(x, y, body("M-17 0H17L12 20H-12Z", SKY, stripes(WHITE, 4), line=2),
              solid([capsule(-14, -3, 14, -3, 7), capsule(-8, -12, 8, -12, 7), circle(0, -19, 6)], icing, line=1.6),
              sprinkles((-10, -3), (0, -11), (9, -4)), detail(circle(0, -27, 4.5), RED), scale=scale)


def cupcakes():
    tiles = [f"M-80 {y}" + "q8 11 16 0" * 10 for y in (-84, -72, -60)]
    return [posts(ROSE), (cupcake(x, -2, 0.8, icing) for x, icing in ((-36, YELLOW), (-2, ROSE), (32, BROWN))),
            counter(CREAM, stripes(ROSE, 12), bottom=100, top=LILAC), body(heart(-16, 60, 24), PINK),
            body(polygon([(-82, -48), (-46, -90), (46, -90), (82, -48)], 6), LILAC, stroke(tiles, PURPLE, 2)),
            cupcake(-34, -84, 1.2, ROSE)]


def pizza_slice(x, y, scale, turn):
    return at(x, y, body("M-22-18Q0-28 22-18L0 28Z", YELLOW, dots(RED, 4.5, (-8, -9), (8, -6), (0, 8)),
                         dots(GREEN, 2, (1, -14), (-4, 0))), tube("M-22-19Q0-29 22-19", WOOD, 7, 2), scale=scale,
              rotate=turn)


def pizza():
    bricks = tiled(32, 24, stroke(["M0 0H32", "M0 12H32", "M8 0V12", "M24 12V24"], CREAM, 2))
    oven = "M-62 16C-66-84 66-84 62 16Z"
    return [ground_shadow(0, 100, 80), puff(24, -102, 14), body(rect(8, -84, 22, 40, 3), STEEL),
            body(oven, CORAL, fill(oven, bricks)),
            detail("M-34 16C-34-38 34-38 34 16Z", darker(BROWN, 0.5), edge=CREAM),
            fill([droplet(-12, 0, 8), droplet(12, 0, 8), droplet(0, -3, 10)], ORANGE), fill(droplet(0, 0, 5), YELLOW),
            body(ellipse(0, 8, 30, 7), YELLOW, dots(RED, 3, (-14, 7), (0, 9), (14, 7)), edge=BROWN),
            counter(WHITE, faded(0.5, stripes(GREEN, 14),
                                 stroke(["M-70 42H70", "M-70 70H70", "M-70 98H70"], GREEN, 14)),
                    bottom=100, top=WOOD), pizza_slice(-44, -72, 1.35, -18), pizza_slice(-16, 62, 1, 20)]


def candyfloss():
    def floss(x, y, colour, r):
        return [detail(f"M{x - 4} {y}H{x + 4}L{x} {y + r * 2:g}Z", PAPER), puff(x, y - r * 0.3, r * 0.8, colour),
                puff(x, y, r, colour)]
    lolly = [stroke("M0 0V30", WHITE, 4), body(circle(0, 0, 17), YELLOW,
                                               stroke("M0 0q5-2 4 4q-8 7-12-3q1-13 14-10q12 7 5 20", PINK, 4))]
    return [posts(LILAC), floss(-36, -18, ROSE, 19), floss(2, -16, lighter(SKY), 18), floss(38, -18, YELLOW, 17),
            counter(PURPLE, dots(LILAC, 4, *((x, y) for x in range(-54, 60, 27) for y in (36, 72)))), at(0, 48, lolly),
            pennant(0, -100, PINK), awning(PURPLE, roof="M0-104Q-24-68-77-54H77Q24-68 0-104Z"),
            wheel(-44, SKY, 18), wheel(44, SKY, 18)]


def fish(x, y, scale, colour, turn=0):
    return at(x, y, body("M20 0L42-16Q36 0 42 16Z", darker(colour, 0.08), line=2.5),
              body("M-34 0C-20-26 14-22 28 0C14 22-20 26-34 0Z", colour,
                   stroke(["M-2-20q8 20 0 40", "M12-16q6 16 0 32"], WHITE, 4)),
              eye(-19, -3, 3.4), scale=scale, rotate=turn)


def fish_bar():
    hull = "M-80 16H80Q74 76 48 98H-48Q-74 76-80 16Z"
    ring = circle(-22, 58, 15)
    return [posts(WOOD), (fish(x, -18, 0.55, colour, 90) for x, colour in ((-34, SKY), (-2, ROSE), (30, MINT))),
            body(hull, BLUE, stroke("M-80 34H80", WHITE, 8), fill("M-80 88" + "q10-12 20 0" * 8 + "v20H-80Z", AQUA)),
            body(rect(-84, 11, 168, 11, 5), WOOD, line=2.5), tube(ring, WHITE, 9, 2, edge=NAVY),
            stroke(ring, RED, 9, dash="11.8 11.8", cap="butt"), awning(BLUE), fish(-26, -96, 1.1, ORANGE, 8)]


FOOD_STANDS = [ice_cream, hot_dogs, popcorn, fruit, cupcakes, pizza, candyfloss, fish_bar]
