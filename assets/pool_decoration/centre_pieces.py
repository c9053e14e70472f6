"""Seven showpieces for the middle of the pool. Each meets the water at about y = 66."""

from assetkit.draw import *

from assets.pool_decoration.parts import RAINBOW, blossom, detail, dots, eye, face, pennant, puff, ripples, starfish

SIZE = (260, 260)
SPRAY = lighter(AQUA, 0.6)


def jets(x, y, reach, rise, fall):
    """Water that leaps from (x, y) to both sides."""
    arc = tube(f"M0 0C{reach * 0.1:g} {-rise} {reach * 0.9:g} {-rise} {reach} {fall}", SPRAY, 6, line=1.5, edge=WATER)
    return at(x, y, mirrored(arc, detail(droplet(reach + 2, fall + 17, 4), SPRAY, edge=WATER)))


def island():
    return [ripples(0, 70, 108), solid("M-94 68Q-70 32 0 32T94 68Q60 90 0 90T-94 68Z", SAND,
                                       dots(WOOD, 1.6, (-50, 66), (-40, 74), (30, 78), (56, 62), (4, 72)), edge=WOOD)]


def fountain():
    def bowl(y, r):
        ribs = [f"M{x * r:g} {y}L{x * r * 0.5:g} {y + r * 0.6:g}" for x in (-.66, -.22, .22, .66)]
        return [solid(f"M{-r} {y}C{-r} {y + r * 0.66:g} {r} {y + r * 0.66:g} {r} {y}Z", ROSE, stroke(ribs, PINK, 2)),
                flat(ellipse(0, y, r, r * 0.2), AQUA),
                tube(ellipse(0, y, r, r * 0.2), PAPER, 4, 2, edge=outline_of(ROSE))]
    return [ripples(0, 72, 100), solid("M-44 74Q-14 62-12 30H12Q14 62 44 74Q0 92-44 74Z", PAPER), bowl(12, 70),
            solid("M-14 14Q-5-4-8-30H8Q5-4 14 14Q0 19-14 14Z", PAPER, line=3), bowl(-42, 42),
            jets(0, -64, 54, 62, 44), jets(0, -64, 26, 74, -6), solid(droplet(0, -54, 12), GOLD, line=3),
            mirrored(tube("M70 14Q86 24 88 66", SPRAY, 6, line=1.5, edge=WATER), puff(88, 70, 13, edge=SKY))]


def dolphin():
    skin = "#7d9cf5"
    trunk = ("M-82-36Q-84-46-62-48C-50-92 40-92 58-20Q66 14 46 44L34 40Q36-8-6-20Q-34-24-58-26Q-78-26-82-36Z")
    return [ripples(0, 70, 96),
            solid("M-74 70Q-70 24-30 22Q-2 24-4 44Q-20 36-24 50Q-10 66 20 50Q60 40 76 70Q0 92-74 70Z", AQUA,
                  edge=WATER),
            solid("M8-70Q34-98 56-88Q42-76 44-52Z", skin),
            solid("M40 34Q70 30 80 54Q56 58 42 48Q30 62 8 58Q14 36 40 34Z", skin),
            solid(trunk, skin, fill("M-86-36Q-40-42-4-32Q44-16 40 44L-60 20Z", lighter(skin, 0.75))),
            solid("M-14-32Q-14-4 10 2Q12-18 4-34Z", skin, line=3), eye(-42, -54, 5),
            stroke("M-78-36Q-58-32-48-40", INK, 2.2),
            fill(ellipse(-32, -43, 6, 4), PINK, 0.6), puff(-50, 68, 17, edge=SKY), puff(54, 72, 15, edge=SKY),
            solid(circle(-82, -68, 20), YELLOW, fill(star(-82, -68, 12, rounding=2), RED), line=3)]


def whale():
    skin = "#8d7bea"
    trunk = ("M-92 40C-96-44 20-52 48 16Q58 34 68 6Q48-4 50-26Q70-24 78-10Q90-24 108-20Q106 2 88 8"
             "Q88 78 0 80Q-88 80-92 40Z")
    return [ripples(0, 70, 106), jets(-26, -24, 44, 84, -24), jets(-26, -24, 20, 104, -56),
            solid(trunk, skin, fill("M-96 42Q-30 66 40 56L30 90H-90Z", CREAM),
                  stroke([f"M{x} 56l6 26" for x in (-56, -36, -16, 4)], SAND, 2),
                  dots(LILAC, 4, (4, -6), (18, 4), (4, 10))),
            solid("M4 42Q14 68 40 64Q36 44 22 36Z", darker(skin, 0.08), line=3), face(-44, 20, 1.4)]


def palm_island():
    def frond(angle, flip):
        return at(10, -62, at(0, 0, solid("M0 0Q36-34 76 6L60 2L56 10L44 0L36 8L26-2L16 6Z", GREEN, line=3),
                              rotate=angle), flip=flip)
    chest = [solid(rect(-22, -12, 44, 26, 3), BROWN, line=3), solid("M-22-12Q-22-30 0-30T22-12Z", WOOD, line=3),
             stroke(["M-13-26V13", "M13-26V13"], GOLD, 4), detail(rect(-4, -16, 8, 11, 2), YELLOW)]
    return [island(), solid("M-24 56Q-24-10 2-62L18-58Q-2-6 4 56Q-10 62-24 56Z", WOOD,
                            stroke([f"M-30 {y}l50 8" for y in (-42, -20, 4, 28)], BROWN, 2)),
            (frond(angle, flip) for angle in (-52, 22, -14) for flip in (False, True)),
            (solid(circle(x, -52, 9), BROWN, line=3) for x in (2, 19)), at(44, 52, chest), starfish(-54, 60, 14)]


def castle():
    wall = "#ffd27d"
    def tower(x, top, w, roof):
        return [pennant(x, top - 32, YELLOW), solid(rect(x - w, top, 2 * w, 58 - top, 4), wall, line=3),
                solid(polygon([(x - w - 6, top + 2), (x, top - 38), (x + w + 6, top + 2)], 3), roof, line=3),
                detail(f"M{x - 6} {top + 30}v-10a6 6 0 0 1 12 0v10Z", SKY, edge=BROWN)]
    battlements = "M-44 62V2h13v9h12v-9h13v9h12v-9h13v9h12v-9h13V62Z"
    return [island(), tower(0, -58, 21, PINK), solid(battlements, wall, line=3), tower(-56, -12, 17, PURPLE),
            tower(56, -12, 17, TEAL), detail("M-15 62V42a15 15 0 0 1 30 0V62Z", BROWN), stroke("M0 28V62", WOOD, 2),
            starfish(-36, 72, 11), blossom(42, 72, 9, WHITE, ROSE)]


def lighthouse():
    beam = fill("M0-66L112-92V-42Z", linear(YELLOW, (YELLOW, 0), across=True), 0.9)
    rocks = [solid(ellipse(x, y, rx, ry), STEEL, line=3) for x, y, rx, ry in
             ((-48, 62, 30, 20), (50, 64, 30, 18), (-14, 74, 28, 14), (24, 76, 20, 12))]
    return [ripples(0, 72, 98), mirrored(beam),
            solid("M-22-46H22L36 64H-36Z", WHITE, stroke(["M-40-18L40-32", "M-40 26L40 12", "M-40 70L40 56"], RED, 21),
                  edge=outline_of(RED)),
            detail("M-9 64V46a9 9 0 0 1 18 0V64Z", BLUE), detail(circle(0, -3, 7), SKY, edge=NAVY),
            solid(rect(-17, -82, 34, 34, 3), YELLOW, fill(circle(0, -66, 8), WHITE), line=3),
            solid(rect(-30, -53, 60, 10, 4), NAVY, line=3), solid(circle(0, -107, 5), GOLD, line=2),
            solid("M-25-81Q-18-102 0-104Q18-102 25-81Z", RED, line=3), rocks, starfish(-52, 58, 12, ORANGE)]


def unicorn():
    edge = outline_of(LILAC)
    mane = [solid(circle(x, y, 14), colour, line=3) for (x, y), colour in
            zip(((-14, 10), (-12, -10), (-13, -30), (-16, -50), (-25, -68), (-42, -78)), RAINBOW[::-1])]
    tail = [tube(f"M72 40Q{84 + i * 3} {-12 + i * 12} {104 - i * 2} {6 + i * 13}", colour, 9, 2) for i, colour in
            enumerate((PINK, YELLOW, SKY))]
    return [ripples(0, 68, 104), tail, solid(ellipse(4, 50, 86, 34), WHITE, edge=edge),
            flat(ellipse(14, 40, 42, 12), WATER, edge=edge), mane, solid("M-68-72L-80-116L-52-78Z", GOLD, line=3),
            solid(["M-72 48Q-58 0-62-40L-26-50Q-16 0-22 48Q-46 62-72 48Z", ellipse(-54, -50, 30, 27),
                   ellipse(-78, -38, 23, 18),
                   "M-46-70L-34-94L-27-62Z"], WHITE, fill(ellipse(-94, -36, 14, 20), ROSE), edge=edge, line=3.5),
            eye(-58, -54, 5), dots(INK, 1.8, (-91, -42)), stroke("M-90-30q10 6 18-2", INK, 2),
            fill(ellipse(-50, -39, 7, 5), ROSE),
            solid("M0 68Q6 44 52 48Q54 58 42 60Q44 70 30 69Q24 80 0 68Z", ROSE, line=3)]


CENTRE_PIECES = [fountain, dolphin, whale, palm_island, castle, lighthouse, unicorn]
