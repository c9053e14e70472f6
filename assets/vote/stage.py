"""The contest's open-air stage with its host, and the pop-ups that stand in front of it."""

from assetkit.draw import *
from assetkit.geometry import flatten

from assets.cast.cat import BROWN_CAT, COATS, head, paw_position, standing_cat
from assets.cast.swimwear import bow
from assets.common import scenery
from assets.common.widgets import TICK, glyph_button, panel, paw_print, sunburst

from .prizes import PARTY, SHINY_GOLD, ballot_box, balloons, confetti, trophy, voting_slip

DECK_TOP = 400
CURTAIN = "#ff8fab"


def garden():
    rows = [f"M0 {DECK_TOP + 368 * (row / 7) ** 1.3:.0f}H1024" for row in range(1, 7)]
    columns = [f"M{512 + x * 84} {DECK_TOP}L{512 + x * 140} 768" for x in range(-7, 8)]
    return [scenery.sky(DECK_TOP), scenery.cloud(190, 70, 0.7), scenery.cloud(900, 150, 0.5, flip=True),
            scenery.hills(DECK_TOP - 20), scenery.fence(-10, 1040, DECK_TOP, 80),
            fill(rect(0, DECK_TOP, 1024, 368), linear("#ffeccb", SAND)), stroke(rows + columns, "#eab97a", 2, 0.55),
            scenery.palm(44, 420, 0.95), scenery.bush(975, 418, 0.8, YELLOW)]


def pool_corner():
    water = ellipse(1010, 800, 290, 105)
    waves = ["M810 752q14-9 28 0t28 0", "M930 728q14-9 28 0t28 0"]
    return [flat(ellipse(1010, 800, 316, 124), PAPER, edge="#e6c79e"),
            flat(water, "#58cdf3", stroke(water, WATER, 22, 0.6), stroke(waves, WHITE, 4, 0.7), edge=WATER)]


def bandstand():
    """Standing on (0, 0), 600 wide."""
    arch = "M-270-50V-250C-270-420 270-420 270-250V-50Z"
    drape = "M-280-50V-400H0C-30-310-150-250-232-190Q-200-120-196-50Z"
    folds = ["M-60-380Q-120-280-240-196", "M-150-370Q-190-270-250-200", "M-244-180Q-226-110-226-50"]
    bulbs = flatten("M-270-250C-270-420 270-420 270-250")[0]
    bulbs += [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(bulbs[1:-1], bulbs[2:-1])]
    bulbs += [(x, y) for x in (-270, 270) for y in (-205, -160, -115, -72)]
    skirt = [flat(f"M{x} -36h50v10a25 18 0 0 1-50 0Z", PARTY[i % 6], line=2)
             for i, x in enumerate(range(-300, 300, 50))]
    return [ground_shadow(0, 2, 330, 16),
            clipped(arch, fill(arch, radial("#fff8d8", "#d9c6fa")), at(0, -150, sunburst(420, opacity=0.45)),
                    mirrored(flat(drape, CURTAIN, stroke(folds, darker(CURTAIN, 0.1), 4), line=2.5),
                             tube("M-270-184L-230-190", GOLD, 9, 2))),
            tube(arch, LILAC, 24, 2.5, shine=False), [flat(circle(x, y, 7), "#fff6b8", line=2) for x, y in bulbs],
            flat(rect(-300, -40, 600, 40, 6), "#b9a0ee", skirt, line=2.5),
            flat(polygon([(-282, -68), (282, -68), (308, -36), (-308, -36)], 6), "#f7d7a8", line=2.5),
            solid(star(0, -374, 40, 0.55, rounding=5), SHINY_GOLD, line=3),
            ground_shadow(-92, -52, 66, 9), at(-92, -52, trophy(), scale=0.92),
            ground_shadow(100, -52, 78, 9), at(100, -52, ballot_box(), scale=0.85)]


def host():
    """The brown cat in a bow tie, with a microphone."""
    arms = [(24, -128), (70, 118)]
    x, y = paw_position(-1, arms[0])
    mesh = stroke(["M-24-68H24", "M-24-54H24", "M-8-86V-36", "M8-86V-36"], STEEL, 2)
    microphone = at(x, y + 14, solid(capsule(0, 44, 0, -40, 9, 13), SLATE), solid(circle(0, -60, 25), SILVER, mesh),
                    solid(ellipse(0, 2, 27, 24), BROWN_CAT.pale, stroke(["M8-8H26", "M8 8H26"], BROWN_CAT.edge, 3),
                          edge=BROWN_CAT.edge, shine=0), rotate=-14, scale=0.9)
    return [ground_shadow(0, 0, 150, 24), standing_cat(BROWN_CAT, arms, mouth="open", tilt=-4),
            bow(0, -486, 36, PURPLE), microphone]


picture("voteview_bgipad.png", CANVAS, garden(), pool_corner(), balloons(292, 400, height=230),
        balloons(930, 410, (SKY, CORAL, LILAC), 110), at(610, 424, bandstand()),
        confetti(26, 300, 620, 740, 760, 2, 0.7), at(166, 730, host(), scale=0.66))


def invitation():
    """The host's speech bubble. Two lines of text lie 40 above and 10 below its middle, and the button 91 below."""
    outline = [rect(-250, -92, 500, 184, 46), polygon([(-240, -52), (-306, -74), (-240, 4)], 4)]
    return [at(0, 7, fill(outline, SHADOW, 0.18)), solid(outline, WHITE, edge=WATER, line=4, shade=0.4, shine=0),
            stroke(rect(-238, -80, 476, 160, 36), SKY, 2.5, dash="9 9"),
            mirrored([paw_print(x, y, 13, ROSE, 70) for x, y in ((88, 60), (124, 50), (160, 61), (196, 51))]),
            at(228, -78, voting_slip(), rotate=16, scale=0.85)]


def thank_you():
    eyes = ("happy", "wink", "open", "happy")
    cats = [at(x, -112 + abs(x) * 0.1, head(coat, eyes=look, mouth="laugh"), scale=0.52, rotate=x * 0.04)
            for x, coat, look in zip((-219, -73, 73, 219), COATS, eyes)]
    paws = [solid(ellipse(x + dx, -54, 19, 15), coat.pale,
                  stroke([f"M{x + dx + toe}-50v12" for toe in (-6, 6)], coat.edge, 2),
                  line=2.5, edge=coat.edge, shine=0)
            for x, coat in zip((-219, -73, 73, 219), COATS) for dx in (-42, 42)]
    hearts = [solid(heart(x, 128, r), colour, line=3) for x, r, colour in
              ((-150, 17, SKY), (-84, 23, GOLD), (0, 32, PINK), (84, 23, GOLD), (150, 17, SKY))]
    return [confetti(44, -370, -230, 370, 230, 5), cats,
            at(0, 62, panel(640, 250, sunburst(400, YELLOW, opacity=0.25), colour=PINK)), paws,
            lettering(0, 66, "Thank you!", 98, PINK, outline_of(PINK), 9), hearts]


def countdown_board():
    """The heading lies 40 above its middle, and the digit 30 below."""
    drumstick = at(112, 44, tube("M-18 30L14-20", WOOD, 6, 2), solid(circle(17, -25, 11), PINK, line=2.5))
    return [panel(350, 206, fill(circle(0, 32, 50), "#fff0b3"), colour=PURPLE), mirrored(drumstick),
            [solid(star(x, y, r, 0.55, rounding=3), SHINY_GOLD, line=3) for x, y, r in
             ((-52, -97, 18), (52, -97, 18), (0, -101, 28))]]


centred("VoteView_PopUp2.png", (630, 240), invitation())
centred("VoteView_done.png", (116, 116), glyph_button(GREEN, TICK, r=54))
centred("VoteView_Thank-You.png", (770, 490), thank_you())
centred("VoteView_results-inPopUp.png", (360, 270), countdown_board())
