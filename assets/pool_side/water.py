"""The pool's water: its eight levels, the light on it, and a splash."""

import math
import random

from assetkit.draw import *
from assets.pool_side.basin import oval

# Scenes stack two to four copies, and the cats stand between them: each copy is half clear.
SURFACE = (364, 139)
WATER_PAINT = linear(("#129fe6", 0.56), ("#35c3f0", 0.5), ("#62e2f5", 0.5))
RIPPLE_FRAMES = 20
SPLASH_FRAMES = 13
FOAM, SPRAY, SPRAY_EDGE = "#f2fdff", "#9fe9fb", "#3fb4e6"


def water_level(level):
    """Level 1 is a last few drops, 2 to 4 a spreading puddle, and from 5 the water climbs the wall."""
    if level == 1:
        return fill([ellipse(30, 104, 16, 4), ellipse(96, 110, 10, 3)], WATER, 0.25)
    if level <= 4:
        body = oval(*{2: (130, 30, 50, 88), 3: (235, 62, 25, 66), 4: (325, 92, 5, 42)}[level])
    else:
        body = oval(*SURFACE, y=(8 - level) * 19)
    return clipped(oval(*SURFACE), fill(body, WATER_PAINT), level < 8 and stroke(body, WHITE, 3, 0.5))


def ripples(phase):
    """Wavelets that swell, drift and die away, each at its own point of the loop."""
    spots = [(-380, -8), (-290, 48), (-250, -52), (-140, 4), (-90, 66), (-40, -62), (50, 20), (150, -38), (170, 68),
             (280, 14), (330, -50), (390, 40)]
    for index, (x, y) in enumerate(spots):
        age = (phase + index * 0.382) % 1
        swell = math.sin(age * math.pi)
        bend = 11 * swell
        wave = f"M-48 0q16 {-bend:.1f} 32 0t32 0" + ("t32 0" if index % 2 else "")
        yield at(x + 30 * (age - 0.5), y, stroke(wave, WHITE, 5, round(0.75 * swell, 2)))
        if index % 3 == 0:
            yield sparkle(x + 52, y - 22, 1 + 12 * math.sin((age + 0.4) % 1 * math.pi) ** 3)


def light_net():
    """The net of sunlight under the surface, fading out towards its edge."""
    chance = random.Random(4)
    cells = [smooth(polar(0, 0, chance.uniform(40, 50), degrees) for degrees in range(30, 390, 60)) for _ in range(7)]
    net = [at(column * 96 + row % 2 * 48, row * 36, stroke(chance.choice(cells), WHITE, 5), scale=(1.05, 0.42))
           for row in range(-3, 4) for column in range(-5, 6)]
    fade = fill(ellipse(0, 0, 470, 92), radial(("#000", 0.35), ("#000", 0.35), ("#000", 0.55), ("#000", 1)))
    return clipped(ellipse(0, 0, 468, 91), erased(fade, net))


def _crown(width, height):
    """A sheet of water thrown up in rounded fingers."""
    points = [(-width * 0.6, 0)]
    for i, reach in enumerate((0.55, 0.85, 0.7, 1, 0.75, 0.9, 0.55)):
        x = (i - 3) / 3 * width
        points += [(x - 13, -height * reach), (x + 13, -height * reach - 4)]
        if i < 6:
            points.append(((i - 2.5) / 3 * width * 0.72, -height * 0.36))
    return smooth(points + [(width * 0.6, 0), (0, 22)])


def _spray(age):
    chance = random.Random(9)
    for i in range(18):
        across, up, size = (i - 8.5) * 32, chance.uniform(240, 470), chance.uniform(9, 17)
        x, y = across * (0.25 + 0.75 * age), -up * 4 * age * (1 - age) * (1 - abs(across) / 700)
        lean = math.degrees(math.atan2(-across, -up * 4 * (1 - 2 * age)))
        yield at(x, y, solid(droplet(0, 0, size), SPRAY, line=3, edge=SPRAY_EDGE, shade=0), rotate=lean)


def splash(age):
    """`age` runs from 0 to 1; the water's surface is at (0, 0)."""
    rise = math.sin(min(1, age * 1.3) * math.pi)
    spread = 120 + 170 * age
    rings = stroke([ellipse(0, 4, spread * share, spread * share * 0.2) for share in (1, 0.7)], WHITE, 9, 0.8)
    sheet = rise > 0.15 and [flat(_crown(120 + 130 * age, 330 * rise), SPRAY, line=5, edge=SPRAY_EDGE),
                             fill(_crown(80 + 80 * age, 190 * rise), FOAM, 0.85)]
    foam = fill([circle(x * (0.7 + age), 8 - abs(x) * 0.08, 12 + 20 * rise) for x in range(-100, 101, 33)], WHITE)
    return faded(round(min(1, 3.2 * (1 - age)), 2), rings, sheet, foam, _spray(age))


for number in range(1, 9):
    centred(f"poolDesign_waterFilled{number}.png", (740, 290), water_level(number))
for frame in range(RIPPLE_FRAMES):
    centred(f"Water {frame + 1}.png", (960, 190), ripples(frame / RIPPLE_FRAMES))
centred("line.png", (960, 190), light_net())
for number in range(1, SPLASH_FRAMES + 1):
    # Scenes centre the splash about 110 units (at half scale) above the water.
    picture(f"Water_Jump_Animation_{number}.png", (640, 640), splash(number / (SPLASH_FRAMES + 0.6)), origin=(320, 540))
