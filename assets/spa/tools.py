"""The seven tools as they lie on the tray, and the forms that they take in the child's hand."""

from assetkit.draw import *

from assets.spa.motifs import (CLAY, HONEY, blossom, cucumber_slice, fish, leaf, lotus, pebbles, soap_bubble,
                               waterweed)


def spot_cream():
    """A tube with a curl of cream at its nozzle."""
    body = "M-62-31L26-21Q38-19 38-9V9Q38 19 26 21L-62 31Z"
    face = join(flat(circle(0, 0, 16), CREAM, line=2, edge=WHITE), stroke("M-6 5Q0 11 6 5", INK, 2),
                fill([circle(-6, -4, 2), circle(6, -4, 2)], INK), fill([circle(-11, 3, 3), circle(11, 3, 3)], ROSE))
    return join(solid("M52-8Q62-16 68-11Q72-22 82-22Q78-16 81-8Q82 10 52 8Z", WHITE, line=3),
                solid(rect(34, -12, 22, 24, 4), YELLOW, stroke(["M42-12V12", "M49-12V12"], GOLD, 2), line=3, shine=0),
                solid(body, PINK, fill(rect(18, -30, 9, 60), WHITE), at(-18, 0, face, rotate=30), sparkle(6, -9, 7)),
                solid(rect(-72, -33, 14, 66, 4), ROSE, line=3, edge=outline_of(PINK), shine=0))


centred("SpaView_Tool1.png", (170, 150), at(-2, -8, spot_cream(), rotate=-26))
centred("SpaView_Tool2.png", (150, 120), at(-22, -6, cucumber_slice(45)), at(22, 4, cucumber_slice(47)))
centred("Spaview_picle_01.png", (120, 120), at(-3, -4, cucumber_slice(48)))
centred("Spaview_picle_eye.png", (120, 120), cucumber_slice(57))


def fish_tank():
    glass = rect(-72, -44, 144, 108, 18)
    inside = join(fill("M-72-22q18-8 36 0t36 0t36 0t36 0V64H-72Z", linear(AQUA, WATER)), at(-50, 58, waterweed(58)),
                  pebbles(-64, 66, 56), at(8, 14, fish(0), scale=0.7), soap_bubble(50, -4, 6, WHITE),
                  soap_bubble(56, 14, 4, WHITE))
    return join(solid(glass, "#e3f8ff", inside, edge="#2a86c0", shade=0.5),
                solid(rect(-78, -54, 156, 16, 8), BLUE, line=3), solid(rect(-68, 60, 136, 11, 5), BLUE, line=3))


centred("SpaView_Tool3.png", (166, 150), fish_tank())


def spatula():
    """Its blob of wax is at (0, 0), and its handle hangs down."""
    return join(solid("M-15 0A15 15 0 0 1 15 0L10 108A10 10 0 0 1-10 108Z", "#f0c48a", line=3.5),
                solid("M-20 0C-22-30 22-30 20 0V26Q15 35 10 26Q6 20 3 28V36Q-3 46-8 36V26Q-20 34-20 20Z", HONEY,
                      line=3))


def wax_pot(*standing_in_it):
    """A warm pot of honey wax, standing on (0, 0)."""
    drips = "M-52-84H52V-66Q45-50 38-66Q30-74 24-60Q17-42 9-60Q2-74-8-66Q-16-54-24-66Q-32-74-38-58Q-47-46-52-64Z"
    return join(solid("M-52-78Q-74-26-44-4Q0 8 44-4Q74-26 52-78Z", PURPLE, at(0, -25, blossom(WHITE, 16))),
                flat(ellipse(0, -82, 56, 17), LILAC, line=4, edge=outline_of(PURPLE)),
                solid(drips, HONEY, line=3, shine=0), flat(ellipse(0, -83, 49, 12), lighter(HONEY, 0.3), line=2.5),
                standing_in_it, stroke("M-34-85Q-24-90-12-90", WHITE, 3, 0.8))


# The pots are placed on the canvas, so that they stay put when the tool gives way to its parts.
POT = on_canvas(126, 338)
cutout("SpaView_Tool4.png", (150, 184), (123, 423),
       at(*POT, wax_pot(clipped(rect(-80, -200, 160, 122), at(8, -70, spatula(), rotate=198, scale=0.86)))))
cutout("SpaViewwaxtool_01.png", (160, 130), (133, 383), at(*POT, wax_pot()))
centred("SpaView_waxtool_Stick.png", (150, 140), at(38, -30, spatula(), rotate=48))


def hair_dryer():
    """It blows to the right; the nozzle's mouth is at (74, 0)."""
    vents = [stroke(f"M-34 0L{x:.1f} {y:.1f}", outline_of(CORAL), 2.5)
             for x, y in (polar(-34, 0, 14, angle) for angle in range(0, 360, 45))]
    return join(tube("M-36 84q-2 16-16 12t-16 6", SLATE, 4, 1.5),
                solid(capsule(-24, 16, -35, 76, 16, 13), TEAL, flat(rect(-34, 42, 12, 20, 6), YELLOW, line=2)),
                solid("M42-17L70-24Q75-24 75-19V19Q75 24 70 24L42 17Z", TEAL, line=3.5),
                solid("M-34-36Q10-34 46-21V21Q10 34-34 36A36 36 0 0 1-34-36Z", CORAL,
                      fill(rect(28, -40, 8, 80), WHITE)),
                flat(circle(-34, 0, 19), CREAM, edge=outline_of(CORAL)), vents, flat(circle(-34, 0, 5), YELLOW, line=2))


centred("SpaView_Tool5.png", (170, 170), at(0, -30, hair_dryer()))
centred("Spaview_turmingmachine.png", (240, 340), at(-16, 48, hair_dryer(), rotate=-60))


def warm_air(phase):
    """Wavy gusts that travel along the dryer's line, a quarter of a wave further in each frame."""
    def gust(side):
        return smooth([(x, side * (13 + (x + 32) * 0.2) + polar(0, 0, 4.5, x * 9 - phase * 90)[1])
                       for x in range(-32, 37 - abs(side) * 8, 5)], closed=False)
    return at(0, 0, [tube(gust(side), "#fff3c4", 4, 1.8, ORANGE) for side in (-1, 0, 1)],
              sparkle(-14 + phase * 14, 12 if phase % 2 else -12, 7), rotate=-60)


for phase in range(4):
    centred(f"Spaview_tuningLight_0{phase + 1}.png", (84, 90), at(5, -3, warm_air(phase)))


def cotton_ball():
    puffs = [circle(*polar(0, 0, 15, angle), 10.5) for angle in range(0, 360, 45)] + [circle(0, 0, 17)]
    return join(solid(puffs, WHITE, line=1.4, edge="#9d92c4", shine=0), stroke("M-12 8q4 7 11 5", SILVER, 2),
                solid("M-8-6Q-10-18 4-18Q12-19 16-23Q22-8 14 0Q0 6-8-6Z", CLAY, line=2))


def cream_jar():
    swirl = ("M-46-66Q-54-88-30-92Q-32-110-8-112Q6-114 6-128Q30-120 28-96Q54-92 46-66Z")
    return join(solid(swirl, CLAY, stroke(["M-30-92Q-4-80 28-96", "M-18-108Q0-100 16-110"], darker(CLAY), 3), line=3.5),
                solid(rect(-56, -62, 112, 62, 18), PAPER, fill(rect(-60, -14, 120, 16), ROSE),
                      [at(0, -19, leaf(32, line=1.5), rotate=angle) for angle in (-8, 188)],
                      at(0, -19, lotus(PINK), scale=0.66), edge=outline_of(PINK)),
                solid(rect(-52, -73, 104, 16, 7), PINK, line=3.5))


JAR = on_canvas(122, 340)
cutout("SpaView_Tool6.png", (170, 160), (125, 410), at(*JAR, cream_jar(), at(56, -20, cotton_ball())))
cutout("Spaviewcream_01.png", (140, 150), (119, 401), at(*JAR, cream_jar()))
centred("spaView_creamCotton.png", (56, 56), cotton_ball())


def shower():
    """The handle lies under the finger, at (150, -170); the water leaves the rose at (270, -270)."""
    hose = "M118-122C60-30 20 70-110 70S-260 20-340 40"
    holes = fill([circle(x, y, 2.6) for x, y in ((0, 0), (0, 16), (0, -16), (0, 32), (0, -32), (8, 8), (8, -8), (-8, 8),
                                                 (-8, -8), (7, 24), (7, -24), (-7, 24), (-7, -24))], NAVY)
    rose = join(solid("M0-54C-30-50-50-24-50 0S-30 50 0 54Z", SILVER, edge=SLATE),
                flat(ellipse(0, 0, 24, 55), BLUE, line=4), flat(ellipse(2, 0, 16, 44), "#e3f8ff", line=2),
                at(2, 0, holes))
    return join(tube(hose, SILVER, 17, 3, SLATE), stroke(hose, STEEL, 16, dash="2.5 9", cap="butt"),
                tube("M160-186C190-240 196-300 234-290", SILVER, 22, 4, SLATE),
                solid(capsule(120, -124, 172, -206, 17, 19), BLUE), at(147, -167, blossom(WHITE, 11)),
                at(264, -272, rose, rotate=32))


centred("SpaView_Tool7.png", (640, 680), shower())
