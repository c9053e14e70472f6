"""The painting's buttons, panels, crayons and paint pots."""

from assetkit.draw import *

from assets.common.widgets import TICK, glyph_button, panel, sticker
from assets.painting.stickers import happy_heart, happy_star

FILLS = [(247, 201, 48), (210, 90, 41), (213, 98, 94), (180, 38, 114), (143, 100, 44), (53, 31, 20), (204, 63, 116),
         (37, 96, 88), (213, 98, 94), (84, 41, 38), (125, 177, 77), (22, 73, 140), (129, 72, 130), (83, 45, 109),
         (61, 154, 153), (100, 193, 235)]


def brush():
    return at(0, 0, solid("M-8-4C-12 20-6 44 0 52C6 44 12 20 8-4Z", BLUE, line=3),
              solid("M-10-18C-22-32-6-42 2-56C16-42 20-28 10-18Z", SAND,
                    fill("M-20-30Q-8-24 0-31T20-30V-60H-20Z", PINK), edge=outline_of(PINK), line=3),
              solid(rect(-11, -20, 22, 18, 4), SILVER, line=3), rotate=40, scale=1.02)


def paint_pot(colour):
    """About 90 × 90, brimming over."""
    tin = "M-36-24V30C-36 46 36 46 36 30V-24Z"
    spill = ("M-37-24V-4Q-31 6-25-4V-6Q-20-10-17-2V12Q-10 22-3 12V0Q2-8 8 0V3Q14 11 20 3V-6Q28-12 37-8V-24Z")
    return [stroke("M-38-14C-56-66 56-66 38-14", STEEL, 4),
            solid(tin, WHITE, fill("M-40 20Q0 38 40 20V60H-40Z", colour), edge=outline_of(STEEL), line=3.5),
            flat(spill, colour, line=2.5), flat(ellipse(0, -24, 38, 13), SILVER, edge=outline_of(STEEL)),
            flat(ellipse(0, -24, 32, 9.5), colour, stroke("M-20-26Q-10-30 0-29", WHITE, 3, .5), line=2)]


def camera():
    return [solid(rect(-32, -33, 16, 12, 3), RED, line=3),
            solid([rect(-42, -24, 84, 58, 12), polygon([(-16, -20), (-9, -36), (17, -36), (24, -20)], 4)], PURPLE,
                  fill(rect(-45, -6, 90, 24), LILAC), line=1.8),
            solid(circle(4, 6, 22), WHITE, line=3, edge=NAVY, shine=0), solid(circle(4, 6, 14), WATER, line=3),
            flat(circle(-29, -13, 4.5), YELLOW, line=1.5)]


def sponge():
    pores = [circle(x, y, r) for x, y, r in [(-22, 6, 5), (-2, 14, 4), (18, 4, 6), (-6, -2, 3), (30, 16, 3)]]
    bubbles = [solid(circle(x, y, r), "#e6f9ff", edge=WATER, line=2.5, shade=.4)
               for x, y, r in [(-24, -26, 12), (-4, -36, 9), (30, 30, 9), (-34, 30, 6), (16, -40, 5)]]
    return [at(0, 2, solid(rect(-40, -24, 80, 50, 14), YELLOW, fill(rect(-44, -26, 88, 15), GREEN), fill(pores, GOLD),
                           line=3.5), rotate=-16), bubbles]


ICONS = [brush(), at(0, 4, paint_pot(GREEN), scale=.92),
         [at(14, 14, happy_heart(), rotate=14, scale=.8), at(-13, -12, sticker(happy_star(), border=3), scale=.85)],
         camera(), sponge()]
for number, icon in enumerate(ICONS):
    centred(f"Pain_main_tool_{number}.png", (110, 110), icon)

for name, ring, face in [("DressUpcircle-button.png", SKY, WHITE), ("DressUpcircle-button_01.png", ORANGE, "#fff3b0")]:
    centred(name, (108, 108), solid(circle(0, 0, 51), ring, line=3, shade=.6, shine=0),
            flat(circle(0, 0, 44), face, edge=lighter(ring), line=2))

centred("Paint_done.png", (112, 112), glyph_button(GREEN, TICK, r=51))
centred("Paint_panel_01.png", (174, 640), at(0, -3, panel(174, 634, border=11, radius=30)))
centred("Paint_panel_02.png", (180, 610), at(-10, 0, panel(156, 596, border=9, radius=30)))

for number, rgb in enumerate(FILLS, 1):
    # The panel's column stands a little right of its middle.
    centred(f"Paint_colors{number}.png", (126, 112), at(-8, 7, paint_pot("#%02x%02x%02x" % rgb), scale=1.08))

# The crayon, the wand and the stamp are tinted by the game, so they are drawn in whites and greys.
GREY = "#8c8c8c"
centred("Paint_brush_image_top.png", (116, 50),
        solid("M30-13L53-5Q57 0 53 5L30 13Z", WHITE, edge=GREY, line=3, shine=0),
        solid(rect(-55, -18, 88, 36, 7), WHITE, fill(rect(-42, -20, 62, 40), "#dedede"),
              stroke([f"M{x}-20q5 5 0 10t0 10t0 10t0 10" for x in (-35, 13)], GREY, 3),
              fill(ellipse(-11, 0, 14, 9), WHITE), edge=GREY, line=3, shine=0))
centred("magic_pen1.png", (136, 50),
        at(-9, 0, solid(capsule(-48, 0, 20, 0, 8), WHITE,
                        [stroke(f"M{x} 12l10-24", colour, 9)
                         for x, colour in zip(range(-56, 20, 13), ["#ff3060", WHITE, "#20e0ff"] * 2)],
                        edge="#a06a60", line=3, shine=0),
           at(34, 1, solid(star(0, 0, 26, .55, rounding=3), WHITE, edge="#c08060", line=3), rotate=14),
           sparkle(66, -13, 9, "#ff60a0"), sparkle(65, 15, 7, "#20e0ff"), sparkle(0, -17, 7, "#ff60a0")))
centred("Paint_brush2.png", (24, 24), fill(circle(0, 0, 11), WHITE))
