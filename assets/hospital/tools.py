"""What lies on the tray, what the close-ups hand the child, and what the patient thinks of."""

from assetkit.draw import *

from assets.common.widgets import thought_bubble
from assets.hospital import kit

# On the tray.
centred("DoctoreView_aloevera.png", (164, 196), kit.aloe())
centred("DoctoreView_eyewash.png", (110, 164), kit.eye_drops())
centred("Doctore_Inj_Injection_panel.png", (196, 110), at(-4, 4, kit.syringe(), flip=True, rotate=-9, scale=.98))
centred("Doctore_pannelteaBag_04.png", (150, 124), at(14, 18, kit.teacup(), scale=.95),
        at(-32, 2, kit.tea_bag(), rotate=-8, scale=.95))
centred("Doctore_View_xray_panel.png", (226, 100),
        mirrored(solid(rect(-80, 20, 30, 22, 6), SLATE, line=3)), at(0, -4, kit.scanner(), scale=.88))
# Square-cornered behind the frame, so that the X-ray it shows never peeps out round it.
centred("Doctore_View_xray_tools.png", (250, 80),
        erased(fill(rect(-99, -31, 198, 62, 9), "#000"), fill(rect(-125, -40, 250, 80, 3), outline_of(ORANGE))),
        kit.scanner_frame())

particles("WhiteDotNew.plist", fill(circle(0, 0, 24), radial((WHITE, .9), (WHITE, .5), (WHITE, 0))), sparkle(0, 0, 30),
          count=30, life=(.35, .7), size=(20, 40), end_size=8, speed=(50, 130), area=(20, 20), spin=(-140, 140),
          colours=[WHITE, WHITE, AQUA, YELLOW])

# Eye drops: full, first squeeze, half full, second squeeze.
for number, (level, squeeze) in enumerate([(1, 0), (.6, .6), (.4, 1), (.08, .3)], 1):
    centred(f"DoctoreView_pipette{number}.png", (100, 172), kit.pipette(level, squeeze))
centred("DoctoreView_drop.png", (34, 44), kit.water_drop(12))

# The injection.
for number in range(1, 5):
    centred(f"Doctore_Inj_Injection_0{number}.png", (190, 150), at(0, 0, kit.syringe((number - 1) / 3), rotate=-35))
centred("Doctore_Inj_injuries-all.png", (70, 70), fill(circle(0, 0, 32), radial((PINK, .9), (PINK, .6), (PINK, 0))),
        fill(circle(0, 0, 4), darker(PINK)))
centred("Doctore_Inj_bandaid_01.png", (140, 110), at(0, 0, kit.band_aid(), rotate=-24))
centred("Doctore_Inj_bandaid_02.png", (110, 110), at(0, 0, kit.band_aid(), rotate=-60, scale=.78))
centred("Doctore_Inj_bandaid_03.png", (76, 68), at(8, 10, kit.band_aid(), rotate=28, scale=.42))

# The eye mask.
centred("Doctore_Tea_teaBag_02.png", (84, 116), kit.tea_bag())
centred("Doctore_Tea_teaBag_01.png", (150, 190), at(0, 6, kit.tea_sachet("#f7dfb6"), scale=1.65),
        tube("M0-46C-4-86 30-96 48-74", WHITE, 3, line=1.6, edge=BROWN),
        at(54, -64, kit.tea_tag(), rotate=-24, scale=1.2))
centred("Doctore_Tea_tray_02.png", (350, 110),
        at(40, 0, ground_shadow(0, 28, 122, 22),
           solid(ellipse(0, 0, 128, 40), MINT, stroke(ellipse(0, 0, 114, 32), WHITE, 6, dash="0.1 16"),
                 flat(ellipse(0, 0, 98, 23), PAPER, edge=TEAL, line=2), edge=outline_of(TEAL), shine=0)))


def alarm_clock():
    marks = [fill(circle(*polar(0, 0, 39, hour * 30), 2.4 if hour % 3 else 4.5), STEEL if hour % 3 else PINK)
             for hour in range(12)]
    bell = at(-40, -52, solid(circle(0, -20, 5), GOLD, line=3), solid("M-25 6C-25-26 25-26 25 6Z", GOLD), rotate=-37)
    return [mirrored(tube("M-30 46L-42 64", GOLD, 8), bell), tube("M-9-68H9M0-68V-58", SILVER, 5, line=2.5),
            solid(circle(0, 0, 60), CORAL), flat(circle(0, 0, 48), PAPER, marks, edge=outline_of(CORAL))]


centred("Doctore_Tea_clock_01.png", (150, 170), alarm_clock())
# The hand turns about the point 0.8 across and 0.1 up its picture.
picture("Doctore_Tea_up.png", (40, 60), fill("M-3 0V-22H-8L0-38L8-22H3V0Z", NAVY), fill(circle(0, 0, 6), NAVY),
        fill(circle(0, 0, 2.5), GOLD), origin=(32, 54))


# The bubble leans 20 degrees and hangs from a point behind the patient's ear, so its cloud is drawn off to one side.
BUBBLE = (330, 290)
CLOUD = (78, 24)
WISH_PLACE = (67 - BUBBLE[0] / 2, BUBBLE[1] / 2 - 107)

centred("Doctore-View_dialogBox.png", BUBBLE,
        at(*CLOUD, thought_bubble(156, 150, tail=(-1.12, -1.12)), rotate=-20))

WISHES = [at(0, -3, kit.aloe(), scale=.5), at(0, 0, kit.eye_drops(), scale=.6),
          [at(-4, -6, kit.drip_bag(), scale=.62),
           tube("M-4 36Q0 50 18 44T40 26", AQUA, 4, line=2, edge=kit.GLASS_EDGE)],
          at(0, 0, kit.syringe(), rotate=-40, scale=.56), at(0, -2, kit.tea_bag(), scale=.82),
          solid(rect(-40, -34, 80, 68, 12), ORANGE, flat(rect(-32, -26, 64, 52, 7), kit.SCREEN, line=2),
                at(0, 0, kit.bone(38, 5.5), rotate=-30), line=3, shine=0)]
for number, wish in enumerate(WISHES, 1):
    centred(f"Doctore-View_Think{number}.png", (480, 160),
            at(CLOUD[0] - WISH_PLACE[0], CLOUD[1] - WISH_PLACE[1], wish, rotate=-20, scale=1.12))
