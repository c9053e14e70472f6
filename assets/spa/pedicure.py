"""The fish pedicure: the tank round the cat's feet, its fish, and the panel that they are chosen from."""

from assetkit.draw import *

from assets.spa.motifs import fish, pebbles, soap_bubble, waterweed

GLASS = rect(-138, -62, 276, 126, 20)
GLASS_EDGE = "#2a86c0"

centred("SpaView_aquarion_back.png", (300, 160), ground_shadow(0, 68, 148, 10),
        flat(rect(-134, -76, 268, 40, 16), "#d2f2ff", line=4, edge=outline_of(BLUE)), fill(GLASS, "#dff7ff"))

centred("SpaView_aquarion_front.png", (300, 160),
        clipped(GLASS, fill(rect(-140, -38, 280, 110), WATER, 0.22), pebbles(-130, 134, 55),
                stroke(["M-122-36V6", "M-122 18V22"], WHITE, 7, 0.7), fill("M84-62h26L66 64H40Z", WHITE, 0.16)),
        stroke(GLASS, GLASS_EDGE, 4), solid(rect(-145, -68, 290, 15, 7), BLUE, line=3),
        solid(rect(-132, 60, 264, 12, 6), BLUE, line=3))


def tank_water(phase):
    surface = smooth([(x, -42 + polar(0, 0, 4, x * 5 + phase * 90)[1]) for x in range(-144, 145, 12)], closed=False)
    bubbles = [soap_bubble(x, 40 - (phase * 18 + start) % 72, r, WHITE)
               for x, start, r in ((-88, 0, 5), (-78, 40, 3.5), (88, 20, 5), (2, 50, 4))]
    return clipped(GLASS, fill(surface + "V70H-144Z", linear(AQUA, "#45bdf0")), stroke(surface, WHITE, 3),
                   [at(x, 58, waterweed(height), rotate=(0, 3, 0, -3)[phase]) for x, height in ((-108, 70), (112, 80))],
                   bubbles)


for phase, number in enumerate((1, 2, 4, 5)):
    centred(f"Spaview_water_0{number}.png", (290, 140), at(-2, 3, tank_water(phase)))

for kind in range(4):
    centred(f"SpaView_pannelFish0{kind}.png", (130, 92), at(2, 2, fish(kind), scale=1.08))
    centred(f"SpaView_smallFish0{kind}.png", (60, 46), at(0, 0, fish(kind), scale=0.54))


def fish_panel():
    water = rect(-74, -204, 148, 420, 26)
    return join(solid(rect(-86, -216, 172, 444, 36), BLUE),
                flat(water, AQUA, [stroke(f"M-80 {y}q13-8 26 0t26 0t26 0t26 0t26 0t26 0", WHITE, 3, 0.8)
                                   for y in (-98, 6, 112)], pebbles(-66, 70, 208),
                     [soap_bubble(x, y, r) for x, y, r in ((58, -178, 6), (-56, -84, 4), (60, 30, 5), (58, 128, 6))],
                     edge=outline_of(BLUE), paint=linear("#e8fbff", "#a8e6fb")))


centred("SpaView_Fishpanel.png", (184, 468), fish_panel())
