"""The palette, and the tones derived from a colour."""

import colorsys

INK = "#43283a"      # eyes, mouths and lettering
SHADOW = "#40204a"   # every shade is this, thinned
WHITE = "#ffffff"
PAPER = "#fffaf3"
CREAM = "#fff1dc"
SAND = "#ffdba6"
WOOD = "#d99a5b"
BROWN = "#a8693a"
RED = "#f4524d"
CORAL = "#ff6f61"
ORANGE = "#ff9f38"
GOLD = "#ffb938"
YELLOW = "#ffe466"
LIME = "#9be05a"
GREEN = "#4cc56a"
MINT = "#8fe6c4"
TEAL = "#38b6a0"
AQUA = "#7ae6f5"
SKY = "#6ccbff"
WATER = "#27aee8"
BLUE = "#4c8dff"
NAVY = "#4a4a8f"
PURPLE = "#9b6be8"
LILAC = "#cdb4f6"
PINK = "#ff6f91"
ROSE = "#ffa9bd"
SILVER = "#d3dce8"
STEEL = "#94a3b8"
SLATE = "#58526b"


def channels(colour):
    """Red, green and blue of "#rgb" or "#rrggbb", each from 0 to 1."""
    digits = colour.lstrip("#")
    if len(digits) == 3:
        digits = "".join(digit * 2 for digit in digits)
    return [int(digits[i:i + 2], 16) / 255 for i in (0, 2, 4)]


def _from_channels(values):
    return "#" + "".join(f"{round(value * 255):02x}" for value in values)


def mix(colour, other, amount=0.5):
    return _from_channels(a + (b - a) * amount for a, b in zip(channels(colour), channels(other)))


def lighter(colour, amount=0.35):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.15):
    """A deeper, slightly richer tone: plain black would turn it muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*channels(colour))
    richness = 0.7
    if saturation < 0.06:
        hue, richness = 0.72, 0.45  # whites and greys deepen towards lavender
    elif hue < 0.19:
        hue = (hue - amount * hue * 0.6) % 1  # yellows deepen towards amber, not olive
    return _from_channels(colorsys.hsv_to_rgb(hue, min(1, saturation + amount * richness), value * (1 - amount)))


def outline_of(colour):
    return darker(colour, 0.34)
