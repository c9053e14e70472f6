"""The board from which a cat is chosen, the portraits on it, and the photograph's frame and mount."""

from assetkit.draw import *

from assets.cast.cat import COATS
from assets.common.scenery import flower, frond
from assets.common.toys import starfish
from assets.common.widgets import panel, paw_print, sunburst

from .outfits import Outfit, dressed_cat
from .tailoring import scallop_shell

BOARD = (514, 398)
PORTRAITS = [(657, 246), (369, 488), (369, 247), (655, 487)]
PHOTO = (584, 490)
PHOTO_STRETCH = (1.78, 1.6)  # the camera stretches the frame over the whole canvas


def portrait(coat, colour):
    cat = at(0, 318, dressed_cat(coat, Outfit(), forearms=(22, 22), mouth="open"), scale=0.53)
    return join(flat(circle(0, 0, 97), WHITE, line=2.5, edge=darker(colour, 0.2)),
                flat(circle(0, 0, 88), colour, sunburst(100), cat, edge=darker(colour, 0.2)))


def posy():
    return join([at(0, 0, frond(66), rotate=turn) for turn in (-80, -30, 20)], flower(0, 0, 24, PINK),
                flower(28, 16, 14, YELLOW, ORANGE))


def awning():
    def stripe(i):
        left, right = -300 + i * 60, -240 + i * 60
        return flat(f"M{left * 0.92:g} -304H{right * 0.92:g}L{right} -262A30 24 0 0 1 {left} -262Z",
                    WHITE if i % 2 else PINK, edge=outline_of(PINK))
    return join(map(stripe, range(10)), solid(rect(-288, -316, 576, 18, 9), GOLD, line=3))


def choice_board():
    windows = [circle(x - BOARD[0], BOARD[1] - y, 93) for x, y in PORTRAITS]
    paws = [paw_print(x, y, r, ROSE, turn) for x, y, r, turn in ((0, 31, 30, 0), (0, -170, 14, -20), (0, 232, 14, 20),
                                                                 (-240, 31, 14, -20), (238, 31, 14, 20))]
    return join(erased(fill(windows, "#000"), at(0, 8, panel(580, 580, paws, colour=SKY, border=18, radius=50))),
                (tube(outline, GOLD, 8, line=2.5) for outline in windows), awning(), mirrored(at(-272, 280, posy())))


def photo_frame():
    """Drawn at the size it has on the photograph."""
    border = erased(fill(rect(-484, -368, 978, 736, 34), "#000"), fill(rect(-530, -400, 1060, 800), WHITE),
                    fill(rect(-530, -400, 1060, 800),
                         tiled(44, 44, fill(rect(0, 0, 22, 44), SKY), transform="rotate(45)")))
    return join(border, stroke(rect(-484, -368, 978, 736, 34), WHITE, 6), at(-462, -340, posy(), scale=1.4, rotate=50),
                at(472, -340, posy(), scale=1.4, rotate=-50, flip=True),
                at(-450, 326, starfish(), rotate=-16, scale=1.2),
                at(458, 328, scallop_shell(ROSE), rotate=18, scale=1.3))


def photo_mount():
    """Tilted as the photograph is. It is shown at two places, 22 apart, and its margin allows for both."""
    card = rect(-322, -280, 644, 580, 16)
    tape = flat(rect(-64, -17, 128, 34, 4), YELLOW, stroke([f"M{x} -20l-14 40" for x in range(-44, 70, 24)], WHITE, 7),
                line=2)
    return at(5, -18, at(4, 10, fill(card, SHADOW, 0.25)), flat(card, PAPER, edge=STEEL), at(0, -284, tape),
              (fill(heart(x, 280, 9), ROSE) for x in (-36, 0, 36)), rotate=-11)


for number, (coat, colour) in enumerate(zip(COATS, ("#9fe8d0", "#c9b0f7", "#ffe08a", "#ffc2d1")), 1):
    centred(f"DressUp_CharSelec_{number}.png", (200, 200), portrait(coat, colour))
centred("Dressup_chooseChar_popup.png", (640, 650), choice_board())
centred("acupauncture_Frame.png", PHOTO, at(0, 0, photo_frame(), scale=(1 / PHOTO_STRETCH[0], 1 / PHOTO_STRETCH[1])))
centred("PB_Photo_frame.png", (780, 740), photo_mount())
