"""The ward: the room itself, the doctor's trolley and the drip stand."""

from assetkit.draw import *

from assets.common.widgets import paw_print
from assets.hospital.kit import GLASS, GLASS_EDGE, cross, drip_bag

WALL = "#dcf6ee"
DADO = "#b4e6dc"
FLOOR_TOP = 560
PALE_WOOD = "#f3d0a2"


def prop(outline, colour, *inside, **style):
    """Furniture is thinner-lined and softer than what can be touched."""
    return solid(outline, colour, *inside, **{"line": 2.5, "edge": darker(colour, .2), "shade": .6, **style})


def walls():
    paper = tiled(120, 120, paw_print(30, 30, 14, WHITE, -15), fill(heart(90, 90, 8), WHITE))
    return [fill(rect(0, 0, 1024, FLOOR_TOP), linear("#c9f0ea", WALL)), fill(rect(0, 0, 1024, 400), paper, .55),
            fill(rect(0, 400, 1024, 160), DADO),
            stroke([f"M{x} 410V545" for x in range(20, 1024, 41)], darker(DADO, .06), 2),
            prop(rect(-10, 392, 1044, 16), PAPER, shine=0), prop(rect(-10, 540, 1044, 22), PAPER, shine=0)]


def floor():
    rows = [FLOOR_TOP, 590, 626, 668, 716, 772]

    def corner(column, y):
        return 512 + column * 84 * (1 + (y - FLOOR_TOP) / 330), y

    dark = [polygon([corner(c, top), corner(c + 1, top), corner(c + 1, bottom), corner(c, bottom)])
            for r, (top, bottom) in enumerate(zip(rows, rows[1:])) for c in range(-7, 7) if (r + c) % 2]
    return [fill(rect(0, FLOOR_TOP, 1024, 208), "#fff3df"), fill(dark, "#ffe5c6"),
            fill(rect(0, FLOOR_TOP, 1024, 36), linear((SHADOW, .1), (SHADOW, 0))),
            prop(ellipse(510, 722, 190, 38), "#c9dcff", stroke(ellipse(510, 722, 168, 29), WHITE, 4, dash="10 11"),
                 shade=0, shine=0)]


def garden_window():
    view = [fill(rect(0, 0, 220, 200), linear("#9fdcff", "#e2f6ff")), fill(circle(160, 52, 24), "#fff0a0"),
            fill([capsule(44, 76, 104, 76, 12), circle(66, 62, 17), circle(88, 66, 13)], WHITE),
            fill("M0 150Q60 110 130 146T220 136V200H0Z", "#b5e8b0"), fill(ellipse(120, 190, 90, 22), "#a5e6f7"),
            stroke(["M110 0V200", "M0 104H220"], PAPER, 7)]
    curtain = prop("M-128-16H-62Q-62 70-108 124Q-92 160-96 196Q-112 204-130 196Z", "#ffd0dc",
                   stroke(["M-106-16Q-104 60-118 120", "M-84-16Q-84 60-113 120"], "#ffb6c9", 3), shine=0)
    return [prop(rect(-10, -10, 240, 220, 12), PAPER), clipped(rect(0, 0, 220, 200, 6), view),
            prop(rect(-22, 204, 264, 14, 7), PAPER),
            at(110, 0, mirrored(curtain, prop(rect(-132, 116, 30, 11, 5), "#ffe9a0", shine=0)),
               prop(capsule(-138, -18, 138, -18, 5), PALE_WOOD, shine=0))]


def fish(colour):
    return [fill([ellipse(-3, 0, 15, 9), polygon([(7, 0), (21, -9), (21, 9)], 2)], colour),
            fill(circle(-10, -2, 1.8), WHITE)]


def eye_chart():
    """A cat's sight test: ever smaller fish."""
    rows = [(34, 1.5, 1, "#ffb199"), (72, .95, 2, "#9cc6f5"), (101, .62, 3, "#9adbb0"), (123, .44, 4, "#cdb4f6")]
    return [stroke("M-26 0L0-20L26 0", STEEL, 2), prop(circle(0, -20, 4), GOLD),
            prop(rect(-52, 0, 104, 142, 8), WHITE, shine=0),
            [at((i - (count - 1) / 2) * 48 * size, y, fish(colour), scale=size, flip=i % 2)
             for y, size, count, colour in rows for i in range(count)]]


def medicine_shelf():
    def jar(x, w, h, colour):
        return [prop(rect(x - w / 2, -h, w, h, 8), colour, fill(rect(x - w / 2, -h * .62, w, h * .36), WHITE, .8)),
                prop(rect(x - w * .34, -h - 9, w * .68, 11, 3), PAPER, shine=0)]

    return [jar(-92, 30, 52, "#ffc9a3"), jar(-54, 36, 36, "#c9b8f5"), jar(-16, 24, 58, "#a9dcff"),
            stroke("M44-54V-66H76V-54", "#e69aa8", 5),
            prop(rect(16, -56, 88, 56, 9), "#ffc2cd", fill(circle(60, -28, 20), WHITE),
                 at(60, -28, fill(cross(14), "#7fd6a0"))),
            mirrored(prop("M-92 8H-70L-92 32Z", PALE_WOOD, shine=0)), prop(rect(-118, 0, 236, 12, 6), PALE_WOOD)]


def teddy():
    fur = "#e8bb8a"
    return [mirrored(prop(circle(-19, -62, 9), fur), prop(capsule(-16, -22, -28, -8, 8), fur)),
            prop(ellipse(0, -10, 21, 23), fur, fill(ellipse(0, -7, 12, 14), CREAM)),
            prop(ellipse(0, -46, 24, 21), fur, fill(ellipse(0, -39, 10, 8), CREAM), stroke("M2-70L26-50", WHITE, 8)),
            fill([circle(-9, -49, 2.4), circle(9, -49, 2.4), ellipse(0, -42, 3.6, 2.6)], "#7a5648"),
            mirrored(prop(circle(-18, 8, 10), fur, fill(circle(-18, 8, 5), CREAM)))]


def bed():
    rail = "#b9cdf2"
    quilt = tiled(46, 40, fill([star(12, 10, 7, rounding=1), star(35, 30, 7, rounding=1)], WHITE, .8))
    return [ground_shadow(150, 124, 180, 14),
            [[prop(rect(x - 6, 60, 12, 52), rail, shine=0), prop(circle(x, 114, 11), SILVER)] for x in (14, 290)],
            prop(rect(282, -96, 26, 172, 13), rail), prop(rect(0, 44, 300, 26, 8), rail),
            prop(rect(6, 2, 284, 48, 18), WHITE, shine=0),
            at(244, -14, prop(rect(-46, -22, 92, 44, 20), "#fff5c9"), rotate=-16), at(204, -4, teddy()),
            prop("M8 14Q8-6 34-6H168V76Q148 86 128 78T88 78T48 78T8 78Z", "#ffc2d1", fill(rect(0, -9, 170, 99), quilt)),
            prop(rect(144, -9, 30, 90, 12), WHITE, shine=0), prop(rect(-8, -40, 24, 116, 12), rail)]


def scales():
    """A weighing machine with a round dial."""
    ticks = [fill(circle(*polar(0, -150, 17, turn), 1.8), STEEL) for turn in range(150, 391, 40)]
    return [ground_shadow(0, 2, 48), prop(rect(-7, -130, 14, 120), "#e3d8fa", shine=0),
            prop(rect(-42, -20, 84, 20, 9), LILAC, shine=0), prop(circle(0, -150, 31), LILAC),
            prop(circle(0, -150, 23), WHITE, ticks, stroke("M0-148L8-162", CORAL, 3), shade=0, shine=0)]


picture("Doctore_View_backgrounds_ipad.png", CANVAS, walls(), floor(), at(112, 128, garden_window()),
        at(722, 244, eye_chart()), at(898, 300, medicine_shelf()), at(706, 500, bed()), at(326, 590, scales()))


def trolley():
    """The tray's top is in the middle of the picture; the wheels reach the floor. It stops at the canvas's left
    edge, where the ward parks it with its middle only 91 to 101 in, so its near end stays in view."""
    def leg(x, bottom, colour):
        return [tube(f"M{x} 10V{bottom}", colour, 11, edge=GLASS_EDGE),
                solid(circle(x, bottom + 12, 16), PURPLE, fill(circle(x, bottom + 12, 6), WHITE), line=3)]

    def deck(y, colour, *inside):
        return [solid(rect(-70, y - 14, 250, 52, 24), colour, shine=0),
                flat(polygon([(-56, y - 40), (166, y - 40), (190, y + 24), (-80, y + 24)], 24),
                     lighter(colour, .45), *inside, edge=outline_of(colour), line=4)]

    towels = [solid(rect(-40, y, 88, 22, 11), colour, stroke(f"M-2 {y + 11}H48", outline_of(colour), 2), line=2.5)
              for y, colour in [(176, ROSE), (156, YELLOW)]]
    roll = solid(circle(100, 174, 23), WHITE, stroke("M100 174a4 4 0 1 1 6 4a10 10 0 1 1 4-16", SILVER, 3), line=2.5)
    cloth = fill(polygon([(-40, -31), (158, -31), (175, 15), (-62, 15)], 18), WHITE, .85)
    return [ground_shadow(56, 290, 134, 16), leg(128, 236, STEEL), leg(-20, 236, STEEL), deck(190, SKY), towels, roll,
            leg(154, 262, SILVER), leg(-44, 262, SILVER), deck(6, SKY, cloth)]


centred("Doctore_View_tray_01.png", (400, 620), trolley())

# The drip is drawn where it stands on the canvas, 40 below its place in the stand's own layer. The bag hangs low
# and to the right in its picture, under the hand that asks for it to be pressed.
BAG = on_canvas(178, 506)
SPOUT = (BAG[0], BAG[1] + 66)


def drip_pole():
    foot = [tube("M93 668L40 690", SILVER, 10, edge=GLASS_EDGE), tube("M93 668L146 690", SILVER, 10, edge=GLASS_EDGE),
            [solid(circle(x, 700, 14), PURPLE, fill(circle(x, 700, 5), WHITE), line=3) for x in (38, 148)]]
    return [ground_shadow(93, 712, 82, 10), foot,
            tube("M93 190Q93 150 136 150Q178 150 178 180V200", SILVER, 7, edge=GLASS_EDGE),
            tube("M93 190Q93 160 66 160Q48 160 48 180", SILVER, 7, edge=GLASS_EDGE),
            tube("M93 140V668", SILVER, 12, edge=GLASS_EDGE), solid(circle(93, 130, 14), PINK, line=3),
            solid(rect(79, 650, 28, 26, 8), SKY, line=3),
            solid(rect(63, 440, 60, 70, 14), SKY, flat(rect(72, 450, 42, 30, 6), NAVY, line=2),
                  stroke("M75 466h9l4-9l7 17l4-8h11", LIME, 2.5), fill(circle(82, 494, 5), YELLOW),
                  fill(circle(103, 494, 5), PINK), line=3.5)]


def hose(path, colour):
    return tube(path, colour, 7, line=2.5, edge=GLASS_EDGE)


def loose_line():
    return [hose(f"M{SPOUT[0]} {SPOUT[1]}C178 384 112 392 112 358C112 326 156 340 164 366C172 394 204 392 212 372",
                 GLASS),
            at(216, 360, solid(rect(-4, -24, 8, 16, 3), SILVER, line=2.5, edge=GLASS_EDGE),
               solid(rect(-11, -12, 22, 28, 7), PINK, line=3), rotate=18)]


def line_in_arm():
    """Drawn smaller by as much as the ward stretches it."""
    x, y = on_canvas(299, 347)
    line = [hose(f"M{SPOUT[0]} {SPOUT[1]}C178 560 330 540 386 384", AQUA),
            at(396, 370, solid(rect(-9, -4, 18, 26, 6), PINK, line=3),
               at(0, -8, solid(rect(-21, -11, 42, 22, 5), WHITE, fill(heart(0, 0, 7), PINK), line=2.5)), rotate=24)]
    return at(x, y, at(-x, -y, line), scale=(1 / 1.02, 1 / 1.2))


cutout("Doctore_iv_ivStand.png", (190, 720), (93, 365), drip_pole())
cutout("Doctore_iv_ivConected_02.png", (204, 340), (135, 525), loose_line())
cutout("Doctore_iv_ivConected_01.png", (320, 260), (299, 347), line_in_arm())
cutout("Doctore_iv_ivBag_01.png", (160, 256), (154, 562), at(*BAG, drip_bag()))
cutout("Doctore_iv_ivBag_02.png", (160, 256), (154, 562), at(*BAG, drip_bag(squeezed=True)))
for number, depth in [(1, 60), (2, 24)]:
    centred(f"Doctore_iv_fluid{number}.png", (84, depth + 8),
            fill(f"M-40 {4 - depth / 2}q10-8 20 0t20 0t20 0t20 0V{depth / 2 - 14}q0 14-14 14H-26q-14 0-14-14Z",
                 linear(AQUA, WATER)))
