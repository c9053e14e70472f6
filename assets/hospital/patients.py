"""The four patients: their sore patches, their X-rays, their plaster, and the close-ups of the pop-ups."""

import math

from assetkit.draw import *
from assetkit.svg import define

from assets.cast import body, face
from assets.cast.cat import COATS, head, standing_cat
from assets.common.widgets import panel, paw_print
from assets.hospital import kit
from assets.painting import cast

FEET = on_canvas(514, 22)
MIDDLE = on_canvas(512, 384)


def empty_cast():
    """Waiting for an arm, with one end open."""
    edge = "#7d78a0"
    return [at(0, 0, cast.cast(line=9, edge=edge), scale=.44),
            flat(ellipse(-66, 0, 13, 36), WHITE, fill(ellipse(-66, 0, 7, 27), "#b9b5cf"), edge=edge, line=3.5),
            flat(circle(4, 0, 20), GREEN, at(4, 0, fill(kit.cross(13), WHITE)), line=2.5)]


# On the tray the plaster is turned by -60 degrees.
centred("Paint_painthand_panel.png", (150, 170), at(0, 0, empty_cast(), rotate=52))
WARD_CAST = (62, 82)
centred("Paint_painthand_02.png", WARD_CAST,
        at(0, 0, at(0, 0, cast.cast(line=11), rotate=cast.SLANT),
           scale=(WARD_CAST[0] / cast.SIZE[0], WARD_CAST[1] / cast.SIZE[1])))


def rash(coat, seed):
    """A pink, itchy patch."""
    blotch = smooth([polar(0, 0, 19 + 3 * math.sin(seed * 2.1 + turn * 2.4), turn * 45) for turn in range(8)])
    spots = [circle(*polar(0, 0, 9, seed * 50 + turn * 120), 3.2 - turn * .4) for turn in range(3)]
    return [blurred(3, stroke(blotch, PINK, 9, .45 if coat.is_dark else .6)),
            flat(blotch, "#ff93a6", edge="#f2647f", line=2), fill(spots, "#e0425f")]


# How far each patch is drawn from its point, to lie on bare fur.
RASH_OFFSETS = [(-4, 20), (-14, 18), (-6, 0), (10, 14), (-12, 22), (-5, 21)]


def silhouette(drawing, colour):
    flood = define("filter", "", f'<feFlood flood-color="{colour}"/><feComposite in2="SourceAlpha" operator="in"/>')
    return f'<g filter="{flood}">{drawing}</g>'


def bone_between(a, b, r, gap=9):
    turn = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    return at((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, kit.bone(math.dist(a, b) - 2 * gap, r), rotate=turn)


def skeleton():
    """Friendly bones, with a fish for lunch and a crack in the left upper arm."""
    def arm(side):
        shoulder, elbow, paw = body.arm_joints(side)
        return [bone_between((shoulder[0] - side * 4, shoulder[1] - 8), elbow, 8),
                bone_between(elbow, (paw[0], paw[1] - 12), 6.5), paw_print(paw[0], paw[1] + 8, 18, kit.BONE, 180)]

    leg = [bone_between((46, -310), (48, -180), 10, 13), bone_between((48, -180), (46, -52), 9, 12),
           paw_print(54, -26, 22, kit.BONE, 180)]
    ribs = stroke([f"M8 {y}Q{w} {y - 10} {w} {y + 12}" for y, w in [(-478, 36), (-456, 44), (-434, 50)]], kit.BONE, 8)
    spine = fill([rect(-9, y, 18, 13, 5) for y in range(-512, -410, 17)], kit.BONE)
    lunch = [fill([polygon([(-16, -14), (-38, 0), (-16, 14)], 6), polygon([(22, 0), (38, -13), (38, 13)], 3)], YELLOW),
             stroke(["M-16 0H24", "M-6-11V11", "M4-10V10", "M14-7V7"], YELLOW, 3.5), fill(circle(-24, -2, 2.5), NAVY)]
    hips = fill("M0-338Q30-362 58-346Q66-318 30-308Q12-306 0-296Q-12-306-30-308Q-66-318-58-346Q-30-362 0-338Z",
                kit.BONE)
    skull = [fill([ellipse(0, -8, 98, 72), ellipse(0, 40, 52, 40)], kit.BONE),
             mirrored(fill(ellipse(46, -4, 23, 26), kit.SCREEN), fill(circle(40, -12, 7), WHITE)),
             fill(heart(0, 28, 10), kit.SCREEN), stroke("M-26 48Q0 70 26 48", kit.SCREEN, 4)]
    tail = stroke("M70-300Q104-268 140-268Q190-268 196-322C199-356 180-384 200-416", kit.BONE, 12, dash="7 17")
    crack = at(-80, -431, stroke("M-13-1L-6 4L-1-4L5 4L13-1", kit.SCREEN, 5), rotate=31)
    # The scanner stops well short of the crack itself, so the ache spreads far enough to show in its window.
    ache = [fill(ellipse(-72, -431, 96, 108), radial((RED, 1), (CORAL, .85), (CORAL, 0))),
            stroke([circle(-80, -431, r) for r in (36, 58, 80)], YELLOW, 3.5, .8, dash="12 11")]
    return [ache, arm(-1), arm(1), mirrored(leg, ribs), spine, hips, at(0, -382, lunch), at(*body.HEAD, skull), tail,
            crack]


def x_ray(coat):
    outline = standing_cat(coat, eyes="sad")
    plate = at(*FEET, blurred(7, silhouette(outline, AQUA)), silhouette(outline, "#2c47a0"), skeleton())
    # The ward turns it a degree back.
    x, y = on_canvas(516, 392)
    return at(x, y, at(-x, -y, plate), rotate=1)


PANEL = (760, 560)
EYE_HEIGHTS = [404, 407, 405, 415]
EYE_POINTS = [((450, 403), (619, 405)), ((450, 409), (620, 406)), ((454, 406), (617, 405)), ((453, 418), (618, 413))]
FACE_SCALE = 1.62


def wallpaper(colour):
    paws = tiled(110, 110, paw_print(28, 28, 15, WHITE, -15), fill(heart(82, 82, 8), WHITE))
    return [fill(rect(-400, -300, 800, 600), linear(lighter(colour, .4), colour)),
            fill(rect(-400, -300, 800, 600), paws, .5)]


def pillow():
    outline = "M-236-176Q0-214 236-176Q274 0 236 176Q0 214-236 176Q-274 0-236-176Z"
    return [at(6, 10, fill(outline, SHADOW, .1)),
            solid(outline, "#fff6cf", stroke([f"M{x}-220V220" for x in range(-240, 260, 60)], "#ffeba8", 22), line=3,
                  edge=darker(SAND, .1), shine=0)]


def at_face(number, *content):
    """From the head's own coordinates to the canvas."""
    return at(*on_canvas(535, EYE_HEIGHTS[number - 1] - 3 * FACE_SCALE), content, scale=FACE_SCALE)


def in_bed(number, coat, **expression):
    """Tucked up to the chin."""
    quilt = solid("M-150 190Q-150 104-90 104Q0 122 90 104Q150 104 150 190Z", ROSE,
                  stroke("M-160 112Q-100 100-84 110Q0 128 84 110Q100 100 160 112", WHITE, 26),
                  fill([star(x, 150, 7, rounding=1) for x in range(-120, 130, 40)], WHITE), line=2.5, shine=0)
    paws = mirrored(at(62, 108, flat(ellipse(0, 0, 25, 19), coat.pale, edge=coat.edge, line=4),
                       stroke(["M-8 18V7", "M8 18V7"], coat.edge, 3)))
    inside = rect(MIDDLE[0] - PANEL[0] / 2 + 15, 0, PANEL[0] - 30, MIDDLE[1] + PANEL[1] / 2 - 15)
    return clipped(inside, at_face(number, at(0, -body.HEAD[1], body.torso(coat)), quilt, head(coat, **expression),
                                   paws))


def sore_eye(number, coat, side):
    return at_face(number, clipped(ellipse(side * 52, 0, 49, 52), head(coat, eyes="sad", mouth="sad", sore=[side])))


def brave_patient(coat):
    """Holding an arm out on a cushion, with the spot for the needle at (380, 378)."""
    scale = 1.16
    cat = standing_cat(coat, arms=[(88, 94), "tummy"], eyes="sad_left", mouth="sad", tilt=7)
    shoulder = on_canvas(496, 380)
    feet = shoulder[0] + body.SHOULDER[0] * scale, shoulder[1] - body.SHOULDER[1] * scale
    drawers = [flat(rect(128, y, 282, 76, 14), "#ecf8ff", edge=SKY, line=2.5) for y in (494, 582)]
    knobs = [flat(capsule(245, y, 293, y, 6), WHITE, edge=SKY, line=2.5) for y in (532, 620)]
    table = [solid(rect(80, 470, 350, 240), "#d6efff", line=3, edge=SKY, shine=0), drawers, knobs,
             solid(rect(70, 452, 380, 26, 12), PAPER, line=3, edge=SKY, shine=0)]
    swabs = [[flat(circle(x, y, 13), WHITE, edge=SILVER, line=2) for x, y in [(146, 436), (174, 436), (160, 415)]],
             fill(rect(126, 384, 68, 68, 12), WHITE, .3), stroke(rect(126, 384, 68, 68, 12), SKY, 3),
             solid(rect(130, 370, 60, 16, 6), ROSE, line=2.5)]
    # Something cheerful to look at.
    arches = [stroke(f"M{-r} 34a{r} {r} 0 0 1 {2 * r} 0", colour, 10)
              for r, colour in [(60, ROSE), (50, YELLOW), (40, MINT), (30, SKY)]]
    clouds = mirrored(fill([capsule(28, 38, 66, 38, 10), circle(46, 29, 13)], WHITE))
    poster = at(256, 212, solid(rect(-98, -70, 196, 140, 14), "#f3d0a2", line=2.5, shade=.5, shine=0),
                flat(rect(-86, -58, 172, 116, 7), "#dff4ff", arches, clouds, edge=WHITE, line=3), rotate=-3)
    scene = [poster, table, swabs, solid(rect(236, 402, 196, 54, 26), "#fff0b0", line=3),
             at(*feet, cat, scale=scale)]
    x, y = on_canvas(482, 383)
    return at(x, y - 24, panel(780, 620, wallpaper("#e3d8fa"), at(-x, 24 - y, scene), colour=PURPLE))


centred("DoctoreView_panel_02.png", (764, 576), panel(*PANEL, wallpaper("#bfe9f7"), at(23, -24, pillow()), colour=TEAL))
centred("DoctoreView_panel_01.png", (764, 576),
        erased(fill(rect(-366, -266, 732, 532, 25), "#000"), clipped(rect(-380, -280, 760, 560, 36),
                                                                      panel(*PANEL, colour=TEAL))))
centred("Doctore_Inj_panel.png", (764, 576), panel(*PANEL, wallpaper("#e3d8fa"), colour=PURPLE))

for number, coat in enumerate(COATS, 1):
    for patch, offset in enumerate(RASH_OFFSETS, 1):
        centred(f"Char{number}_redSkin_0{patch}.png", (90, 104), at(*offset, rash(coat, number + patch)))
    cutout(f"Doctore_View_new_xray{number}.png", (520, 780), (516, 392), x_ray(coat))
    cutout(f"DoctoreView_charecter_4_0{number}.png", (600, 560), (512, 384),
           in_bed(number, coat, eyes="sad", mouth="sad"))
    cutout(f"DoctoreView_charecter_0{number}.png", (600, 560), (512, 384), in_bed(number, coat, mouth="laugh"))
    for eye, (side, point) in enumerate(zip((-1, 1), EYE_POINTS[number - 1]), 1):
        cutout(f"Doctore_char{number}_redeye_0{eye}.png", (180, 190), point, sore_eye(number, coat, side))
    cutout(f"Doctore_Inj_charectre_0{number}.png", (784, 680), (482, 383), brave_patient(coat))

for name, side in [("DoctoreView_Char_EyRedL.png", -1), ("DoctoreView_Char_EyRedR.png", 1)]:
    centred(name, (104, 110), at(-side * 52, 0, face.sore_eye(side)))
