"""Buttons, panels and bubbles that every scene draws alike. Each is centred on (0, 0). Registers nothing."""

from assetkit.draw import *
from assetkit.svg import define

BUTTON = (84, 84)
SWITCHED_OFF = "#a9b2c6"
BUBBLE_EDGE = BLUE


def round_button(colour, *glyph, r=39):
    """A glossy button in a white ring. The glyph is drawn for r = 39, where it may reach 22 from the middle."""
    return at(0, 0,
              fill(circle(0, 2.5, 39), SHADOW, 0.22),
              fill(circle(0, 0, 39), WHITE),
              flat(circle(0, 0, 33), colour,
                   fill(circle(0, 0, 33), darker(colour, 0.1)), fill(circle(-1, -5, 32), colour),
                   fill("M-25-12A28 28 0 0 1 25-12Q0-24-25-12Z", WHITE, 0.45), edge=darker(colour, 0.24)),
              glyph, scale=r / 39)


def embossed(outline, colour):
    """A white glyph raised from a button of `colour`."""
    deep = darker(colour, 0.26)
    return join(at(0, 1.8, fill(outline, deep), stroke(outline, deep, 3)), fill(outline, WHITE),
                stroke(outline, WHITE, 2))


def glyph_button(colour, outline, r=39):
    return round_button(colour, embossed(outline, colour), r=r)


HOME = "M0-21L22-1H15V18H5V6Q0 1-5 6V18H-15V-1H-22Z"
ARROW = polygon([(-19, -7.5), (0, -7.5), (0, -20), (23, 0), (0, 20), (0, 7.5), (-19, 7.5)], 3)
PLAY = polygon([(-12, -21), (23, 0), (-12, 21)], 6)
TICK = [capsule(-14, 1, -5, 11, 4.5), capsule(-5, 11, 15, -11, 4.5)]
CROSS = [capsule(-11, -11, 11, 11, 4.5), capsule(-11, 11, 11, -11, 4.5)]
PAW = ["M0-2C7-2 9 4 13 8C18 15 10 21 4 18Q0 17-4 18C-10 21-18 15-13 8C-9 4-7-2 0-2Z",
       ellipse(-17, -4, 4.5, 6), ellipse(-7, -14, 5, 6.5), ellipse(7, -14, 5, 6.5), ellipse(17, -4, 4.5, 6)]
NOTES = [ellipse(-12, 13, 7, 5.5), ellipse(9, 9, 7, 5.5), "M-8 13V-14L16-20V9H13V-10L-5-5.5V13Z"]
LOUDSPEAKER = polygon([(-20, -7), (-11, -7), (2, -18), (2, 18), (-11, 7), (-20, 7)], 2)


def music_button(on):
    return _switch(PINK, NOTES, on)


def effects_button(on):
    return _switch(PURPLE, LOUDSPEAKER, on, stroke(["M9-7Q14 0 9 7", "M15-14Q25 0 15 14"], WHITE, 4))


def _switch(colour, glyph, on, *extra):
    colour = colour if on else SWITCHED_OFF
    bar = "M-20 20L20-20"
    return round_button(colour, embossed(glyph, colour), extra, not on and [stroke(bar, WHITE, 9), stroke(bar, RED, 5)])


def paw_print(x, y, r, colour, rotate=0, opacity=1):
    return at(x, y, fill(PAW, colour, opacity), scale=r / 21, rotate=rotate)


def panel(width, height, *inside, colour=GOLD, face=PAPER, border=14, radius=36):
    """A pop-up or tray: a coloured frame round a pale, stitched face, to which `inside` is clipped.

    Its shadow falls 6 below it.
    """
    def inset(by):
        return rect(by - width / 2, by - height / 2, width - 2 * by, height - 2 * by, max(6, radius - by * 0.8))
    return join(at(0, 6, fill(inset(0), SHADOW, 0.2)),
                solid(inset(2), colour, shade=0.4, shine=0),
                stroke(inset(border / 2 + 1), WHITE, 2.5, 0.7, dash="9 9"),
                flat(inset(border), face, inside, at(0, 3, stroke(inset(border), SHADOW, 7, 0.07)),
                     edge=darker(colour, 0.2)))


def tile(width, height, *inside, colour=SKY, radius=20):
    """A pale, rounded card for one item of a tray or catalogue. Its shadow falls 4 below it."""
    outline = rect(2 - width / 2, 2 - height / 2, width - 4, height - 4, radius)
    face = rect(8 - width / 2, 8 - height / 2, width - 16, height - 16, radius - 6)
    return join(at(0, 5, fill(outline, SHADOW, 0.18)), flat(outline, colour, edge=darker(colour, 0.22)),
                fill(face, radial(WHITE, lighter(colour, 0.75))), clipped(face, inside))


def thought_bubble(width, height, *inside, tail=(-1, 1), edge=BUBBLE_EDGE):
    """A cloud that fills `width` × `height`, with two puffs trailing to the corner that `tail` points at."""
    rx, ry, lobe = width / 2, height / 2, min(width, height) * 0.2
    lobes = [circle(x * (rx - lobe - 4), y * (ry - lobe - 4), lobe)
             for x, y in (polar(0, 0, 1, 36 * i + 18) for i in range(10))]
    puffs = [circle(tail[0] * rx * far, tail[1] * ry * far, lobe * size)
             for far, size in ((0.76, 0.3), (0.91, 0.17))] if tail else []
    return join((flat(puff, WHITE, edge=edge) for puff in puffs),
                solid([ellipse(0, 0, rx - lobe, ry - lobe), *lobes], WHITE, line=3.5, edge=edge, shade=0.5, shine=0),
                inside)


def wish_bubble(width, height):
    """A thought bubble that spotlights a small thing, and stands out from a white cat or a crowded shelf."""
    r = min(width, height) * 0.4
    glow = [fill(ellipse(0, 0, width * 0.42, r), radial("#fff3a6", "#fff3a6", ("#fff3a6", 0))),
            clipped(ellipse(0, 0, width * 0.39, r * 0.95), sunburst(width, WHITE, 10, 0.6))]
    return sticker(thought_bubble(width, height, glow), border=2, colour=BUBBLE_EDGE)


def sticker(*content, border=5, colour=WHITE):
    """Content with a white die-cut border and a soft shadow, so that it stands out from any background."""
    rim = define("filter", 'x="-30%" y="-30%" width="160%" height="160%" color-interpolation-filters="sRGB"',
                 f'<feGaussianBlur in="SourceAlpha" stdDeviation="{border * 0.6:g}"/>'
                 '<feComponentTransfer result="rim"><feFuncA type="linear" slope="16" intercept="-0.5"/>'
                 f'</feComponentTransfer><feOffset dy="{border * 0.7:g}" result="drop"/>'
                 f'<feFlood flood-color="{SHADOW}" flood-opacity="0.22"/>'
                 '<feComposite in2="drop" operator="in" result="shadow"/>'
                 f'<feFlood flood-color="{colour}"/><feComposite in2="rim" operator="in" result="border"/>'
                 '<feMerge><feMergeNode in="shadow"/><feMergeNode in="border"/></feMerge>')
    markup = join(content)
    return f'<g filter="{rim}">{markup}</g>{markup}'


def sunburst(r, colour=WHITE, rays=14, opacity=0.3):
    step = 360 / rays
    return fill([polygon([(0, 0), polar(0, 0, r, i * step), polar(0, 0, r, (i + 0.5) * step)]) for i in range(rays)],
                colour, opacity)
