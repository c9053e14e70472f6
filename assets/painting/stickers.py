"""The eight stickers, at their size on the plaster and larger on the panel."""

from assetkit.draw import *

from assets.common.widgets import sticker


def smile(y=0, spread=9):
    return [fill([ellipse(-spread, y, 2.6, 3.4), ellipse(spread, y, 2.6, 3.4)], INK),
            stroke(f"M-5 {y + 6}Q0 {y + 12} 5 {y + 6}", INK, 2.2),
            fill([ellipse(-spread - 5, y + 7, 4, 2.6), ellipse(spread + 5, y + 7, 4, 2.6)], CORAL, .5)]


def happy_star():
    return [solid(star(0, 3, 42, .56, rounding=6), YELLOW, line=3), smile(0, 8)]


def happy_heart():
    return [solid(heart(0, 0, 35), PINK, line=3), smile(-2, 10)]


def flower():
    return [[solid(circle(*polar(0, 0, 22, turn * 60 - 90), 13.5), LILAC, edge=PURPLE, line=3, shine=0)
             for turn in range(6)], solid(circle(0, 0, 17), YELLOW, line=3, shine=0), at(0, -2, smile(0, 8), scale=.8)]


def fish():
    return [solid("M14 0L36-18Q30 0 36 18Z", GOLD, line=3), solid("M-14-18Q0-36 12-14Z", GOLD, line=3),
            solid(ellipse(-7, 0, 29, 22), ORANGE, stroke(["M-4-24Q5 0-4 24", "M11-20Q17 0 11 20"], WHITE, 6), line=3),
            flat(circle(-20, -5, 6), WHITE, fill(circle(-21, -5, 3.4), INK), line=1.5, edge=INK),
            stroke("M-29 7Q-24 12-18 9", INK, 2)]


def butterfly():
    wing = [solid("M-2 2C-30-2-36 30-18 30C-8 30-2 18-2 2Z", ROSE, fill(circle(-17, 18, 4.5), WHITE), line=3),
            solid("M-2 2C-6-34-40-36-36-12C-34 0-20 4-2 2Z", SKY, fill(circle(-22, -13, 6.5), YELLOW), line=3),
            stroke("M-1-18Q-3-28-9-32", NAVY, 2.2), fill(circle(-9, -32, 2.8), NAVY)]
    return [mirrored(wing), flat([capsule(0, -10, 0, 20, 4.5, 3), circle(0, -15, 6.5)], PURPLE, line=1.2)]


def rainbow():
    bands = [stroke(f"M{-r} 14A{r} {r + 4} 0 0 1 {r} 14", colour, 7, cap="butt")
             for r, colour in [(31, RED), (24.5, YELLOW), (18, GREEN), (11.5, BLUE)]]
    cloud = flat([capsule(-31, 19, -13, 19, 7), circle(-23, 12, 9)], WHITE, edge=SKY, line=1.4)
    return [stroke("M-33 14A33 37 0 0 1 33 14", outline_of(RED), 8, cap="butt"), bands, mirrored(cloud)]


def ladybird():
    spots = mirrored(fill([circle(-13, -2, 5.5), circle(-19, 14, 4.5), circle(-8, 22, 4.5)], INK))
    return [mirrored(stroke(["M-6-26L-13-35", "M-24-4L-34-9", "M-26 10H-36", "M-20 24L-29 31"], INK, 3)),
            solid(circle(0, -17, 14), SLATE, line=3, shine=0), mirrored(fill(circle(-6, -23, 3), WHITE)),
            solid(ellipse(0, 9, 28, 26), RED, spots, stroke("M0-18V36", INK, 2.5), line=3)]


def duck():
    return [solid("M-24-17Q-42-16-36-8Q-30-3-20-7Z", ORANGE, line=2.5),
            solid([circle(-9, -15, 17), "M-28 12C-28-4 0-2 14 2Q26 2 34-8C42 18 24 32 0 32C-18 32-28 24-28 12Z"],
                  YELLOW, line=1.6),
            stroke("M-4 12Q6 28 22 12", GOLD, 3.5), fill(ellipse(-14, -18, 2.8, 3.6), INK)]


STICKERS = [happy_star, happy_heart, flower, fish, butterfly, rainbow, ladybird, duck]

for number, motif in enumerate(STICKERS, 1):
    centred(f"Paint_Use_sticker{number}.png", (76, 76), at(0, 0, sticker(motif(), border=3), scale=.84))
    # The panel's column stands a little right of its middle.
    centred(f"Paint_Thumsticker{number}.png", (126, 105), at(-8, 0, sticker(motif(), border=3), scale=1.16))
