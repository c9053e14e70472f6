"""The treatment room, the basket of towels, the attendant's trays and the thinking bubble."""

from assetkit.draw import *

from assets.common.widgets import BUBBLE_EDGE
from assets.spa.motifs import blossom, leaf, lotus, soap_bubble, towel_roll

WALL, TILE, TIMBER = "#f1e6fb", "#c9f0e8", "#efcb9f"
FLOOR_LINE = 560


def pale(outline, colour, *inside):
    """Furniture: thin-lined, so that it stays behind what can be touched."""
    return solid(outline, colour, *inside, line=2, edge=darker(colour, 0.2), shade=0.6, shine=0.7)


def walls():
    paper = tiled(96, 96, faded(0.5, at(24, 24, blossom_print()), at(72, 72, blossom_print())))
    tiles = tiled(52, 52, fill(rect(2, 2, 48, 48, 7), lighter(TILE, 0.3)), stroke("M9 20V11Q9 9 11 9H20", WHITE, 3))
    return join(fill(rect(0, 0, 1024, 768), linear("#e7d8f8", WALL, WALL)), fill(rect(0, 0, 1024, 350), paper),
                fill(rect(0, 350, 1024, 210), TILE), at(0, 350, fill(rect(0, 0, 1024, 210), tiles)),
                pale(rect(-10, 336, 1044, 16), PAPER))


def blossom_print():
    return fill([circle(*polar(0, 0, 6, angle), 4) for angle in range(-90, 270, 72)], WHITE)


def floor():
    boards = [f"M{512 + i * 76} {FLOOR_LINE}L{512 + i * 122} 768" for i in range(-7, 8)]
    return join(fill(rect(0, FLOOR_LINE, 1024, 208), linear("#f6d9b2", "#ffe9c9")), stroke(boards, "#e8c294", 2),
                fill(rect(0, FLOOR_LINE, 1024, 16), SHADOW, 0.06), pale(rect(-10, FLOOR_LINE - 16, 1044, 18), PAPER))


def bath_mat():
    fringe = [circle(*point, 15) for point in
              ((500 + 205 * polar(0, 0, 1, a)[0], 712 + 40 * polar(0, 0, 1, a)[1]) for a in range(0, 360, 7))]
    return join(flat([ellipse(500, 712, 205, 40), *fringe], "#ffd3de", line=1.2, edge="#f0a3b8"),
                fill(ellipse(500, 712, 188, 38), "#ffe6ec"), stroke(ellipse(500, 712, 170, 30), WHITE, 3, dash="9 9"))


def alcove():
    """A plain, bright arch for the cat to stand in front of."""
    arch = "M296 546V230A204 204 0 0 1 704 230V546Z"
    return join(stroke(arch, "#d9c3ee", 24), stroke(arch, PAPER, 20), fill(arch, linear("#fff6d9", "#ffe3cf")),
                clipped(arch, stroke(arch, SHADOW, 16, 0.05)), pale(rect(276, 544, 448, 18, 4), PAPER))


def bamboo(x, top, bottom, lean):
    joints = range(0, bottom - top, 52)
    return at(x, bottom, [pale(rect(-7, -y - 52, 14, 52, 5), "#b9e59a") for y in joints],
              [at(0, -y, leaf(50, "#9adb95", 1.5), rotate=-35 if i % 2 else -145)
               for i, y in enumerate(joints) if i > 1],
              [at(0, -joints[-1] - 50, leaf(46, "#9adb95", 1.5), rotate=angle) for angle in (-60, -120)], rotate=lean)


def round_window():
    glass = circle(0, 0, 92)
    view = join(fill(circle(38, -38, 22), "#fff3a8"), fill(ellipse(-50, 70, 110, 52), "#bdeab4"),
                fill(ellipse(70, 76, 90, 46), "#a5dfa6"), fill(rect(-92, 62, 184, 40), "#9fe2f7"),
                fill([circle(-48, -22, 14), circle(-28, -30, 19), rect(-62, -22, 66, 15, 8)], WHITE))
    return join(pale(circle(0, 0, 106), TIMBER), flat(glass, TIMBER, view, line=2, paint=linear("#a9e0ff", "#e4f7ff")),
                tube("M0-92V92M-92 0H92", TIMBER, 6, 1.5, darker(TIMBER, 0.2), shine=False))


def bottle(colour, height, width):
    return join(pale(rect(-6, -height - 14, 12, 16, 3), PAPER),
                pale(rect(-width / 2, -height, width, height, 10), colour),
                fill(circle(0, -height * 0.45, width * 0.3), WHITE, 0.8), fill(heart(0, -height * 0.45, 5), colour))


def candle(height, colour):
    return join(fill(circle(0, -height - 14, 26), radial(("#fff3a8", 0.9), ("#fff3a8", 0))),
                pale(rect(-14, -height, 28, height, 5), colour),
                flat(droplet(0, -height - 9, 6), YELLOW, line=1.5, edge=GOLD))


def shelf():
    return join([pale(f"M{x} 10h12v26q-12-4-12-26Z", TIMBER) for x in (-80, 68)],
                pale(rect(-108, 0, 216, 13, 6), TIMBER),
                at(-76, 0, bottle("#ffc4d3", 52, 32)), at(-38, 0, bottle("#b8e3fb", 38, 34)),
                at(6, 0, candle(34, CREAM)), at(46, -16, towel_roll("#d9f5e8", 16, 1.5)),
                at(79, -16, towel_roll("#fff0b8", 16, 1.5)), at(62, -43, towel_roll("#ffdfe8", 16, 1.5)))


def bathtub():
    foam = [circle(x, y, r) for x, y, r in ((-84, -104, 22), (-52, -116, 27), (-14, -108, 24), (22, -118, 26),
                                            (58, -106, 22), (84, -100, 16))]
    duck = join(pale(ellipse(0, 0, 22, 14), "#ffec8f"), pale(ellipse(26, -16, 8, 4), "#ffbd7a"),
                pale(circle(11, -18, 12), "#ffec8f"), fill(circle(15, -21, 2), SLATE))
    return join(ground_shadow(0, 14, 122, 14),
                [pale(capsule(x, -14, x * 1.12, 8, 11, 8), "#ffdf94") for x in (-72, 72)],
                tube("M-104-96V-150Q-104-170-86-170Q-70-170-70-154", SILVER, 9, 1.5, STEEL),
                flat(foam, WHITE, line=1.2, edge="#b5dcf0"), at(24, -142, duck),
                pale("M-116-92H116Q114-4 50-4H-50Q-114-4-116-92Z", "#dff1ff"),
                pale(rect(-126, -102, 252, 18, 9), WHITE), at(0, -30, lotus("#ffc4d3", 1.5), scale=0.8))


def towel_rail():
    """Two towels drying over the bath, low enough to show under the attendant's tray."""
    def towel(x, width, colour):
        hem = f"M{x} 0H{x + width}V54Q{x + width * .75} 60 {x + width / 2} 56Q{x + width * .25} 52 {x} 58Z"
        stripes = stroke([f"M{x - 4} 38H{x + width + 4}", f"M{x - 4} 45H{x + width + 4}"], lighter(colour, 0.55), 4)
        return join(pale(hem, colour, stripes), pale(rect(x - 3, -6, width + 6, 14, 7), lighter(colour, 0.3)))

    return join([pale(rect(x - 5, -10, 10, 18, 4), SILVER) for x in (-96, 96)],
                tube("M-100-2H100", SILVER, 6, 1.5, STEEL, shine=False),
                towel(-84, 74, "#ffd0dc"), towel(4, 70, "#cdeffd"))


def stool():
    """What the basket stands on."""
    return join(ground_shadow(0, 78, 104, 13), [pale(capsule(x, 8, x * 1.18, 72, 9, 7), TIMBER) for x in (-68, 68)],
                pale(rect(-70, 40, 140, 10, 4), TIMBER), pale(rect(-102, -6, 204, 22, 11), TIMBER))


def pebble_stack():
    return join(ground_shadow(0, 2, 44, 7), pale(ellipse(0, -13, 36, 15), "#c3c5d9"),
                pale(ellipse(2, -36, 27, 12), "#d3d2e4"), pale(ellipse(-1, -54, 18, 9), "#e2dfee"),
                at(0, -60, lotus("#ffc4d3", 2), scale=0.55))


def potted_bamboo():
    return join(bamboo(-10, -260, -40, -4), bamboo(12, -200, -40, 7), ground_shadow(0, 2, 44, 8),
                pale("M-34-56H34Q42-10 22 0H-22Q-42-10-34-56Z", "#c9b6f2"), pale(rect(-39, -64, 78, 14, 7), "#d9ccf7"))


picture("Spaview_backgrounds_ipad.png", CANVAS, walls(), floor(), alcove(), bath_mat(),
        at(850, 208, round_window(), scale=0.9),
        at(150, 222, shelf()), at(148, 414, towel_rail()), at(982, 596, potted_bamboo()), at(146, 652, bathtub()), at(862, 640, stool()),
        at(742, 612, pebble_stack()), at(770, 745, candle(36, "#ffdfe8")), at(806, 752, candle(24, CREAM)),
        [soap_bubble(x, y, r, "#b5dcf0") for x, y, r in ((232, 492, 13), (262, 446, 9), (104, 470, 8), (250, 290, 12),
                                                         (734, 400, 14), (760, 440, 8))])


def basket():
    weave = tiled(24, 20, stroke(["M1 5H11", "M13 15H23"], "#b9783f", 5),
                  stroke(["M13 5H23", "M1 15H11"], "#efbd7e", 5))
    body = "M-80-4H80L68 48Q66 58 54 58H-54Q-66 58-68 48Z"
    sponge = solid(rect(-20, -24, 40, 48, 12), YELLOW,
                   fill([circle(-6, -12, 4), circle(8, -4, 3), circle(-7, 2, 3)], GOLD), line=3)
    return join(tube("M-68 0C-70-106 70-106 68 0", WOOD, 8), at(52, -20, sponge, rotate=16),
                at(-22, -48, towel_roll(LILAC, 22, 3)), at(-48, -16, towel_roll(ROSE, 25, 3)),
                at(2, -17, towel_roll(AQUA, 25, 3)), solid(body, WOOD, fill(body, weave), shine=0),
                solid(rect(-86, -8, 172, 17, 8), WOOD, line=3),
                [at(-50, 10, leaf(32), rotate=angle) for angle in (15, 140)], at(-50, 6, blossom(PINK, 19)))


centred("Spaview_basket.png", (184, 180), basket())


def attendant(x):
    """The attendant's arm, which reaches in from the left to hold something up at (x, 0)."""
    fur = "#f7d9b0"
    return join(solid(capsule(-260, 66, x - 40, 30, 26, 21), fur, line=3.5),
                solid(capsule(x - 44, 26, x + 14, 16, 24, 19), CREAM, line=3.5, edge=outline_of(fur)),
                stroke([f"M{x - 2} 37l3-11", f"M{x + 14} 34l2-10"], outline_of(fur), 3),
                at(x - 112, 42, solid(rect(-200, -33, 200, 66, 6), MINT, line=3.5, shine=0),
                   solid(rect(-8, -36, 24, 72, 11), WHITE, line=3), rotate=-8))


def platter(rx, ry, colour):
    return join(solid(ellipse(0, 8, rx - 3, ry), darker(colour), shine=0), flat(ellipse(0, 0, rx, ry), colour, line=4),
                flat(ellipse(0, 1, rx - 15, ry - 8), lighter(colour, 0.6), line=2, edge=darker(colour, 0.1)),
                stroke(f"M{-rx * .88} {-ry * .3}Q{-rx * .7} {-ry * .75} {-rx * .4} {-ry * .8}", WHITE, 3, 0.8))


centred("SpaView_HandTray.png", (400, 280), at(0, 46, attendant(56)), at(58, 16, platter(116, 29, ROSE)))
centred("SpaView_PannelTray.png", (436, 280), at(0, 44, attendant(50)), at(52, 14, platter(96, 31, ROSE)))


def thinking_bubble():
    """Kept up and to the right, clear of the cat's ear, with its trail leading back to the head."""
    puffs = [circle(x, y, r) for x, y, r in ((-40, -16, 29), (-12, -36, 29), (26, -34, 30), (50, -6, 29),
                                             (34, 26, 29), (-4, 34, 29), (-38, 20, 28), (0, 0, 48))]
    return join(at(3, -22, flat(puffs, WHITE, line=3.5, edge=BUBBLE_EDGE)),
                [flat(circle(x, y, r), WHITE, line=3.5, edge=BUBBLE_EDGE) for x, y, r in ((2, 58, 10), (-14, 78, 6))])


centred("Spaview_PopBox.png", (180, 186), thinking_bubble())
