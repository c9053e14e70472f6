"""Saw, hammer, nail, screwdriver, screws, drill and trowel, each drawn round the point where it does its work."""

from assetkit.draw import *
from assets.common.widgets import paw_print, sticker

CEMENT = "#b9b7c6"


def saw():
    """Teeth along y = 0, the blade to the right of x = 0 and the handle to its left."""
    teeth = [(x + step, y) for x in range(164, 0, -14) for step, y in ((0, -7), (-5, 3))]
    blade = polygon([(-4, -62), (170, -34), *teeth, (-4, -6)])
    grip = "M14-60Q0-72-30-70L-66-76Q-80-72-70-58Q-80-34-70-12Q-76 2-60 2L-20-2Q14 0 14-16Z"
    hole = rect(-54, -55, 24, 38, 12)
    return [solid(blade, SILVER, fill("M50-70H72L50 10H28Z", WHITE, 0.6), fill(circle(154, -24, 4), STEEL), line=3.5,
                  edge=SLATE, shine=0),
            erased(fill(hole, "#000"), solid(grip, TEAL)), stroke(hole, outline_of(TEAL), 4),
            [flat(circle(-4, y, 5), YELLOW, line=2) for y in (-48, -20)]]


def hammer():
    """The striking face at (0, 0), looking left; the handle hangs down."""
    head = "M16-12Q28-12 32-20H62Q92-18 104 16Q84 0 62 6V18H32Q28 12 16 12Z"
    return [solid(capsule(47, -22, 47, 150, 10, 13), WOOD), solid(capsule(47, 84, 47, 152, 15, 17), BLUE,
                  stroke([f"M28 {y}H66" for y in (98, 116, 134)], darker(BLUE), 3)),
            solid(head, STEEL, edge=SLATE, line=5), solid(rect(0, -21, 21, 42, 7), SILVER, edge=SLATE, line=5)]


def nail(length):
    """It goes in at (0, 0); `length` of it still stands out to the right."""
    if not length:
        return solid(circle(0, 0, 12), STEEL, line=3.5, edge=INK)
    point = -22 if length > 50 else -3
    shank = polygon([(point, 0), (0, -7), (length, -7), (length, 7), (0, 7)])
    return [flat(shank, STEEL, stroke(f"M2-2H{length}", WHITE, 2.5), line=3.5, edge=INK),
            solid(rect(length - 7, -20, 13, 40, 6), STEEL, line=3.5, edge=INK)]


def screwdriver(turn):
    """Upright, the blade at y = -74 and the grip round y = 65. `turn` is 0, 1 or 2 thirds of a twist."""
    blade = (9, 6, 3.5)[turn]
    flutes = stroke([f"M{x + turn * 5} 34V96" for x in (-25, -10, 5, 20)], lighter(BLUE, 0.5), 6)
    shaft = polygon([(-blade + 2, -74), (blade - 2, -74), (blade, -58), (5, -46), (5, 10), (-5, 10), (-5, -46),
                     (-blade, -58)])
    grip = "M-15 4H15Q19 14 12 22Q21 30 21 46V74Q21 93 0 93Q-21 93-21 74V46Q-21 30-12 22Q-19 14-15 4Z"
    return [flat(shaft, SILVER, stroke("M-2-66V4", WHITE, 2), edge=SLATE), solid(grip, BLUE, flutes)]


def screw(out):
    """Seen from below, its head drawn `out` of the hole at (0, 0)."""
    tip = -out * 1.5 - 4
    thread = flat(polygon([(0, tip), (8, tip + 11), (8, out), (-8, out), (-8, tip + 11)]), YELLOW,
                  fill(rect(3, tip, 6, 60), GOLD), line=2.5, edge=BROWN)
    ridges = stroke([f"M-9.5 {y + 2}L9.5 {y - 2}" for y in range(round(tip) + 12, out - 8, 6)], BROWN, 2.5)
    head = solid(circle(0, 0, 13.6), GOLD, at(0, 0, stroke(["M-6.5 0H6.5", "M0-6.5V6.5"], INK, 4), rotate=out * 3),
                 line=2.5, edge="#7a4520", paint=linear("#fff3a6", GOLD), shade=0.6, shine=0)
    return [out > 0 and [thread, ridges], at(0, out, head, scale=(1, 1 - out * 0.01))]


def screw_base():
    """Bright and as large as its picture, so that the small screw in it is seen from afar."""
    nut = polygon([polar(0, 0, 27, degrees) for degrees in range(0, 360, 60)], 5)
    return [solid(nut, AQUA, line=3, edge=NAVY), fill(circle(0, 1, 18), WHITE),
            flat(circle(0, 1, 9), INK, line=3, edge=STEEL)]


def drill(turn):
    """The bit's point at (0, 0), looking left; the grip hangs down and the side handle stands up."""
    twist = stroke([f"M{x + turn * 6} 7l8-14" for x in range(0, 52, 12)], SLATE, 3)
    vents = stroke([f"M{x}-12V4" for x in (150, 159)], darker(ORANGE, 0.3), 3.5)
    whirl = turn and stroke(["M22-17q8 17 0 34", "M38-20q9 20 0 40"], WHITE, 3, 0.9)
    return [flat(polygon([(0, 0), (10, -6), (56, -6), (56, 6), (10, 6)]), SILVER, twist, edge=SLATE), whirl,
            tube("M62-12V-44", STEEL, 10, edge=SLATE), solid(rect(43, -46, 38, 10, 5), RED, line=3.5),
            solid(capsule(62, -56, 62, -92, 13, 14), RED,
                  stroke([f"M46 {y}H78" for y in (-64, -77, -90)], darker(RED, 0.3), 3)),
            solid(rect(104, 24, 18, 24, 6), RED, line=3),
            solid(polygon([(114, 16), (152, 16), (160, 92), (124, 92)], 8), ORANGE,
                  fill(polygon([(140, 16), (160, 16), (168, 92), (148, 92)]), SLATE)),
            solid(rect(104, 84, 70, 30, 10), ORANGE, fill(rect(100, 104, 80, 12), SLATE)),
            solid(polygon([(48, -10), (76, -18), (76, 18), (48, 10)], 5), SLATE,
                  stroke([f"M50 {y + turn * 4}H76" for y in (-10, -2, 6)], STEEL, 2), edge=INK),
            solid("M74-20Q80-30 100-30H150Q174-30 174-2Q174 28 150 28H100Q80 28 74 20Z", ORANGE, vents,
                  paw_print(116, 0, 14, WHITE))]


def trowel(loaded):
    """The middle of the blade at (0, 0), its point to the left."""
    dollop = [circle(-14, 0, 17), circle(8, -8, 19), circle(10, 12, 15)]
    return [solid(polygon([(-66, 0), (26, -42), (44, 0), (26, 42)], 10), SILVER, fill("M-66 0H50V50H20Z", STEEL, 0.35),
                  edge=SLATE),
            tube("M22 0H62", STEEL, 8, edge=SLATE), solid(capsule(68, 0, 116, 0, 12, 15), GREEN),
            flat(rect(54, -11, 12, 22, 3), GOLD),
            loaded and solid(dollop, CEMENT, fill([circle(-10, 4, 2), circle(12, -6, 2.5)], SLATE, 0.5), line=2.5)]


centred("poolRepair_woodSaw_icon.png", (250, 140), sticker(at(-38, 34, saw(), scale=0.91, rotate=3)))
# The saw's sprite is turned 20 degrees; its teeth then lie level, along the cut 43 above it.
centred("poolRepair_woodSaw_tool.png", (350, 280), at(0, 0, sticker(at(-8, -38, saw()), border=3), rotate=-20))
centred("poolRepair_hammer_tool.png", (300, 270), sticker(at(-16, -58, hammer(), rotate=-30, scale=1.18), border=4))
for number, length in enumerate((52, 34, 18, 0), 1):
    centred(f"poolRepair_nail0{number}.png", (140, 110),
            sticker(at(-3, 12, nail(length), rotate=-30), border=3))

for frame in range(3):
    # The game turns it 125 degrees to stand it under a screw.
    centred(f"poolRepair_screwdriver_0{frame + 1}.png", (174, 165), at(0, 0, screwdriver(frame), rotate=-125))
    centred(f"poolRepair_screw_0{frame + 1}.png", (30, 76), screw((0, 7, 14)[frame]))
centred("poolRepair_hexagonScrewBase.png", (56, 56), at(0.5, 3, screw_base()))

for frame in range(2):
    # Held by its anchor at (221, 115) from the top left, with the bit 110 to the left and 112 above. It stands
    # upright, so that its side handle reaches the hand that points it out.
    picture(f"poolRepair_drill_tool_{frame + 1}.png", (260, 640),
            sticker(at(-110, -110, at(0, 0, drill(frame), scale=(1, -1)), rotate=90), border=3), origin=(221, 115))
    centred(f"poolRepair_spatula_tool_0{frame}.png", (200, 200), at(-5, -8, trowel(frame), rotate=45))
