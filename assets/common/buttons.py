"""The buttons that several scenes show."""

from assetkit.draw import *

from assets.common.widgets import (ARROW, BUTTON, CROSS, HOME, TICK, effects_button, embossed, glyph_button,
                                   music_button, round_button)

GEAR = polygon([polar(0, 0, r, tooth * 45 + turn) for tooth in range(8)
                for r, turn in ((15, -15), (21, -9), (21, 9), (15, 15))], 1.5)


def camera(colour):
    body = [rect(-21, -11, 42, 28, 6), polygon([(-11, -10), (-7, -18), (7, -18), (11, -10)], 2)]
    return round_button(colour, embossed(body, colour), fill(circle(0, 3, 10.5), darker(colour, 0.2)),
                        fill(circle(0, 3, 7), AQUA), fill(circle(-2.5, 0.5, 2.4), WHITE),
                        fill(circle(15, -5, 2.4), GOLD))


def share_button():
    photo = at(-3, 2, embossed(rect(-17, -14, 34, 30, 4), TEAL), fill(rect(-13, -10, 26, 19, 2), SKY),
               fill("M-13 9L-5-2L1 5L5 1L13 9Z", GREEN), fill(circle(-8, -5, 2.6), YELLOW), rotate=-8)
    away = flat("M4-2Q3-16 14-17V-23L26-13L14-3V-9Q8-9 4-2Z", YELLOW, line=2)
    return round_button(TEAL, photo, away)


def scroll_arrow(turn):
    outline = polygon([(-42, 22), (0, -29), (42, 22)], 14)
    return at(0, 0, stroke(outline, WHITE, 10), solid(outline, ORANGE, line=3, shade=0.6),
              rotate=turn, scale=(0.94, 0.84))


centred("Setting_menu.png", BUTTON, glyph_button(GOLD, HOME))
centred("Setting_done.png", BUTTON, glyph_button(GREEN, TICK))

# The settings panel is seen only on the title, which is drawn at 0.8 of its width: there these come out round.
for name, button in {"setting": [glyph_button(BLUE, GEAR), fill(circle(0, 0, 7), darker(BLUE))],
                     "share": share_button(), "sound-on": music_button(True), "sound-off": music_button(False),
                     "sfx_on": effects_button(True), "sfx_off": effects_button(False)}.items():
    centred(f"Setting_{name}.png", BUTTON, at(0, 0, button, scale=(1.07, 0.856)))

# Scenes centre this on the canvas's very edge, so the button sits in the half that stays in view.
centred("level_next_previous.png", (160, 84), at(-40, 0, glyph_button(GREEN, ARROW)))

centred("Paint_Close.png", BUTTON, glyph_button(RED, CROSS))
centred("SpaView_Close.png", (90, 90), glyph_button(RED, CROSS, r=41))
centred("VoteView_camera.png", (108, 108), at(0, 0, camera(PURPLE), scale=1.28))
centred("poolDesign_arrow_up.png", (84, 48), scroll_arrow(0))
centred("poolDesign_arrow_down.png", (84, 48), scroll_arrow(180))
