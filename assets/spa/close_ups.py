"""The close-ups of the face and of the legs. Their layer hangs 70 low, so places here are as seen on the screen."""

from assetkit.draw import *

from assets.cast import body, swimwear
from assets.cast.cat import COATS, head
from assets.cast.coats import furry, rim
from assets.common.markers import pointing_hand
from assets.common.widgets import TICK, glyph_button, panel, sticker
from assets.spa.motifs import HONEY, blossom, dollop, hair_tuft, leaf, lotus, soap_bubble

FRAME = "#b79af0"
PANEL_AT, PANEL_SIZE = on_canvas(515, 418), (720, 560)
PANEL_FACE = rect(PANEL_AT[0] - 344, PANEL_AT[1] - 264, 688, 528, 24)
HEAD_AT, HEAD_SCALE = on_canvas(564.5, 411), 1.76  # puts the eyes where the cucumber slices land


def corner_flowers():
    return join([at(0, 0, leaf(52), rotate=angle) for angle in (0, 90)], blossom(PINK, 27),
                at(34, 4, blossom(WHITE, 13)), at(3, 35, blossom(YELLOW, 13)))


def face_panel():
    bubbles = [soap_bubble(*bubble, "#9fdcd0") for bubble in ((-290, 10, 18), (-250, -40, 10), (312, 120, 14),
                                                               (300, 170, 9), (-190, -210, 13))]
    return join(panel(*PANEL_SIZE, fill(rect(-360, -280, 720, 560), linear("#e6fbf5", "#c2efe4")),
                      fill(circle(50, 10, 290), radial(WHITE, (WHITE, 0.7), (WHITE, 0))), bubbles,
                      at(-250, 244, lotus(ROSE), scale=1.3), colour=FRAME),
                at(-338, -258, corner_flowers()))


centred("SpaView_Popup_panel.png", (750, 590), face_panel())
centred("SpaView_panelBorder.png", (750, 590), tube(rect(-352, -272, 704, 544, 30), FRAME, 10),
        at(-338, -258, corner_flowers()))


def bathrobe(coat):
    cloth, edge = "#fff4f8", "#d98fae"
    lapel = solid("M44 78Q74 84 80 106Q50 160-10 200L-22 170Q30 130 44 78Z", ROSE, line=2.4, edge=edge, shine=0)
    return join(solid("M-130 200Q-130 104-50 88H50Q130 104 130 200Z", cloth, line=2.4, edge=edge),
                fill("M-50 84H50L0 170Z", coat.pale), mirrored(lapel))


for number, coat in enumerate(COATS, 1):
    place = [(560, 392), (542, 391), (556, 393), (543, 392)][number - 1]
    moods = [dict(eyes="open", mouth="sad", brows="sad"), dict(eyes="closed", mouth="smile"),
             dict(eyes="open", mouth="laugh", brows="raised")]
    for stage, mood in enumerate(moods, 1):
        glow = stage == 3 and [sparkle(x, y, r, colour) for x, y, r, colour in
                               ((-96, 22, 11, WHITE), (100, 20, 9, WHITE), (-146, -50, 13, GOLD), (148, -44, 12, GOLD))]
        cutout(f"Spaview_char{number}_{stage}.png", (620, 600), place,
               clipped(PANEL_FACE, at(*HEAD_AT, bathrobe(coat), head(coat, **mood), glow, scale=HEAD_SCALE)))

centred("SpaView_blastPimple.png", (130, 130), flat(star(0, 0, 50, 0.62, 9, 5), YELLOW, edge=ORANGE),
        fill(circle(0, 0, 22), WHITE), [sparkle(*polar(0, 0, 54, angle), 9) for angle in range(20, 360, 72)])


def pressing_hand(pressed):
    """It reaches for the pimple on the left cheek, which lies at (45, 3)."""
    hand = at(0, 0, at(0, 0, pointing_hand(), flip=True), rotate=90, scale=0.66)
    ripples = pressed and stroke(["M34-38L44-52", "M34 44L44 58", "M16-44L18-60", "M16 50L18 66"], GOLD, 5)
    return join(ripples, sticker(at(-26 if pressed else -46, 3, hand), border=3))


centred("Spaview_handindi_01.png", (260, 150), pressing_hand(False))
centred("Spaview_handindi_02.png", (260, 150), pressing_hand(True))
centred("SpaView_done.png", (92, 92), glyph_button(GREEN, TICK, r=42))


def alarm_clock():
    bells = mirrored(tube("M30 40L40 58", STEEL, 6),
                     at(36, -46, solid("M-20 6A20 20 0 0 1 20 6Z", GOLD, line=3), rotate=38))
    hours = [fill(circle(*polar(0, 0, 34, hour * 30), 2 if hour % 3 else 3.6), NAVY) for hour in range(12)]
    return join(bells, solid(circle(0, 0, 53), CORAL), flat(circle(0, 0, 42), WHITE, edge=outline_of(CORAL)), hours,
                stroke("M0 0L17 9", NAVY, 6))


centred("Spaview_clock_01.png", (140, 140), alarm_clock())
# It turns about a point three quarters across and 15 % up.
picture("Spaview_clockTick.png", (40, 50), flat("M-4 0L0-36L4 0Z", RED, line=2), flat(circle(0, 0, 5), GOLD, line=2),
        origin=(30, 42.5))


def long_legs(coat):
    """Stretched out on a towel, with (0, 0) between the heels."""
    shin = "M2-480H108C112-380 106-300 102-230C99-160 94-110 94-70H12C8-150 5-300 2-480Z"
    sock = "M0-104Q13-120 26-106Q39-124 53-107Q67-123 80-106Q92-116 106-102L140-40V10H-10Z"
    foot = "M13-90C9-62 2-48 3-29C5-4 31 0 64 0C102 0 128-6 128-34C128-62 100-66 93-96Z"
    leg = join(rim([shin, foot], coat), furry([shin, foot], coat, fill(sock, coat.pale)),
               stroke(["M50-1Q46-15 51-29", "M89-2Q90-17 84-30"], coat.edge, 3.6))
    return join(mirrored(leg), at(0, -182, body.torso(coat), swimwear.shorts(coat), scale=1.1))


def leg_card(coat=None):
    towel = [fill(rect(-200, y, 400, 22), "#bfeee3") for y in range(-366, 370, 56)]
    return join(panel(370, 730, towel, coat and at(-4, 254, long_legs(coat)), colour=FRAME, face="#e6fbf5"),
                at(-166, -338, corner_flowers(), scale=0.8))


centred("Spaview_PopupLegs.png", (390, 750), leg_card())
for number, coat in enumerate(COATS, 1):
    centred(f"Spaview_PopupLegs_{number}.png", (390, 750), leg_card(coat))


def cloth_strip(colour):
    hem = [fill(rect(-40, y, 80, 9), colour) for y in (-54, 38)]
    return join(solid("M-32-64H32V44L12 64H-32Z", WHITE, hem, fill(heart(0, -4, 13), colour), line=3, edge="#9d92c4",
                      shine=0), flat("M32 44L12 64Q15 54 11 42Q22 47 32 44Z", SILVER, line=2.5, edge="#9d92c4"))


# The hairy zone, the wax and the strip of each quarter, and where on the leg all three are drawn.
QUARTERS = [((459, 536), (466, 549), (463, 563), (458, 541)), ((556, 525), (554, 542), (556, 552), (558, 538)),
            ((561, 358), (557, 368), (557, 367), (559, 366)), ((452, 365), (454, 371), (450, 380), (454, 371))]
for number, (zone, wax, strip, ink) in enumerate(QUARTERS, 1):
    x, y = on_canvas(*ink)
    tufts = [hair_tuft(dx, dy, dx * 1.4) for dx, dy in ((-13, -36), (13, -15), (-12, 10), (12, 34))]
    puffs = [((-1) ** i * 3, -40 + i * 20, 30) for i in range(5)]
    cutout(f"Spaview_popupwaxleg_0{number}.png", (76, 130), zone, at(x, y, tufts))
    cutout(f"Spaview_popupwaxBotLeg_0{number}.png", (86, 160), wax,
           at(x, y, dollop(puffs, HONEY, stroke("M-14-30q14-12 26 0M-12 4q14-12 26 0M-14 38q14-12 26 0", CREAM, 3.5))))
    cutout(f"Spaview_popupwhiteLeg_0{number}.png", (86, 180), strip, at(x, y, cloth_strip((PINK, SKY)[number % 2])))
