"""The dressing room: a little stage in front of a lit arch, between a clothes rail and a window."""

from assetkit.draw import *

from assets.common.furniture import PINE, drawer, foot, panelling, plain, plank_floor
from assets.common.scenery import bunting, flower, potted_plant, window
from assets.common.toys import beach_ball
from assets.common.widgets import sunburst

from .bags import heart_purse, straw_basket
from .shoes import duck_boots, sneakers
from .swimsuits import mermaid, watermelon
from .tops import sweetheart

FLOOR = 610
STAGE_X = 562
WALL, DRAPE = "#d5f3ec", "#e3c8fa"


def wall():
    paper = tiled(64, 96, fill(rect(0, 0, 32, 96), WHITE, 0.4), fill([heart(48, 24, 6), heart(16, 72, 6)], MINT, 0.7))
    return join(fill(rect(0, 0, 1024, FLOOR), WALL), fill(rect(0, 0, 1024, FLOOR), paper),
                panelling(470, FLOOR, "#b4e6dc"), plank_floor(FLOOR))


def arch():
    def outline(half):
        return f"M{-half} {FLOOR}V240A{half} {half} 0 0 1 {half} 240V{FLOOR}Z"

    places = [polar(0, 240, 211, turn) for turn in range(180, 361, 15)]
    places += [(side * 211, y) for side in (-1, 1) for y in range(295, FLOOR - 20, 55)]
    bulbs = [fill(circle(x, y, 19), radial((YELLOW, 0.9), (YELLOW, 0)))
             + flat(circle(x, y, 8), "#fffde6", line=1.5, edge=GOLD) for x, y in places]
    folds = stroke(["M90 40Q116 220 184 370", "M140 60Q150 230 190 370", f"M186 400Q170 500 168 {FLOOR}"],
                   darker(DRAPE, 0.08), 3)
    curtain = join(plain(f"M20 30Q90 250 176 384Q146 490 142 {FLOOR}H210V30Z", DRAPE, folds),
                   plain(rect(168, 374, 40, 16, 8), YELLOW))
    return at(STAGE_X, 0, plain(outline(226), "#ffc9d8"),
              flat(outline(196), "#ffeec4", at(0, 400, sunburst(480, rays=16, opacity=0.5)), mirrored(curtain),
                   line=2.5, edge="#eaa2b8"), bulbs)


def stage():
    lights = [fill(star(x, 768 - x * x / 1750, 6, rounding=1), WHITE) for x in range(-200, 201, 50)]
    return at(550, 0, ground_shadow(6, 742, 268, 52), plain("M-240 708V730A240 50 0 0 0 240 730V708Z", ROSE, lights),
              plain(ellipse(0, 708, 240, 50), "#ffe4ec"), stroke(ellipse(0, 708, 218, 41), WHITE, 3, dash="10 10"))


def clothes_rail():
    def hung(x, garment):
        return at(x, 330, stroke("M0 22V8Q10 4 7-5Q0-12-6-4", STEEL, 3), tube("M-30 34L0 22L30 34", PINE, 4, line=1.5),
                  at(0, 238, garment, scale=0.42))
    return join(ground_shadow(178, 654, 150, 12),
                tube("M42 646V350Q42 328 64 328H292Q314 328 314 350V646", PINE, 9, line=2),
                faded(0.9, hung(98, watermelon()), hung(258, mermaid()), hung(178, sweetheart())),
                plain(rect(32, 596, 292, 14, 6), PINE),
                at(112, 593, sneakers(), scale=0.4), at(240, 593, duck_boots(), scale=0.4))


def sun_hat(colour, ribbon):
    return join(plain(ellipse(0, -10, 58, 12), colour),
                plain("M-30-12C-32-62 32-62 30-12Q0-2-30-12Z", colour, stroke("M-32-20Q0-10 32-20", ribbon, 11)),
                flower(18, -18, 10, WHITE))


def hat_shelf():
    return join(at(104, 232, sun_hat("#fbe1a0", PINK)), at(200, 152, straw_basket(), scale=0.46),
                at(272, 150, heart_purse(), scale=0.46), foot(80, 244), foot(280, 244),
                plain(rect(38, 232, 282, 13, 6), PINE))


def dresser():
    return join(ground_shadow(912, 650, 104, 12), foot(840, 636), foot(984, 636),
                plain(rect(820, 500, 184, 138, 10), PAPER),
                drawer(832, 514, 160, 52, "#ffd9e3"), drawer(832, 574, 160, 52, "#ffeeb8"),
                plain(rect(812, 490, 200, 16, 8), PINE), potted_plant(866, 490, 0.55, LILAC),
                at(952, 490, sun_hat("#bfe6ff", CORAL), scale=0.8))


picture("DressUp_backgrounds_ipad.png", CANVAS, wall(), window(912, 268, 150, 190), arch(),
        bunting(-10, 24, 420, -6, 52), bunting(704, -6, 1034, 30, 56), hat_shelf(), clothes_rail(), dresser(), stage(),
        ground_shadow(846, 738, 36), at(844, 706, beach_ball(), scale=0.75))
