"""The pool's floor: the damage as the pool side shows it, and the close-up with its cells and new pieces."""

import random

from assetkit.draw import *
from assets.common import toys
from assets.common.widgets import panel, sticker

OLD_TILE, GROUT, EARTH, CEMENT = "#a9e2f5", "#f2fbfd", "#c2905f", "#c9c8da"
DEEP_EARTH = "#8a5a3a"
COLUMNS, ROWS = (223, 312, 400, 486, 573, 661, 752), (198, 298, 398, 499, 600)
CELL_SCALE = 1.1
CELL = rect(-40, -45, 80, 90, 5)


def face(x, y):
    return at(x, y, mirrored(fill(circle(5.5, 0, 2.6), INK), fill(ellipse(10, 5, 3.2, 2.2), PINK, 0.6)),
              stroke("M-3.5 5Q0 9 3.5 5", INK, 2))


def fish():
    return at(-2, 4, toys.fish(SKY), toys.soap_bubble(34, -34, 6), toys.soap_bubble(22, -46, 4), scale=0.72)


def starfish():
    return [solid(star(0, 3, 37, 0.52, rounding=8), YELLOW, line=2.5, shade=0.6, shine=0), face(0, 0)]


def shell():
    rim = "".join("A10 10 0 0 1 {:.1f} {:.1f}".format(*polar(0, 8, 32, a)) for a in range(222, 360, 32))
    ribs = stroke([polyline([polar(0, 8, 17, a), polar(0, 8, 32, a)]) for a in range(222, 330, 32)], PINK, 2)
    edge = darker(PURPLE, 0.35)
    return [flat(rect(-15, 18, 30, 13, 5), ROSE, line=2.5, edge=edge),
            flat(f"M-31 2{rim}Q22 20 0 27Q-22 20-31 2Z", "#fff0f4", ribs, line=2.5, edge=edge), face(0, 4)]


def turtle():
    limbs = [ellipse(x, y, 8, 6) for x in (-20, 20) for y in (-2, 25)]
    plate = polygon([polar(0, 12, 10, degrees) for degrees in range(30, 390, 60)])
    return [flat([*limbs, ellipse(0, -21, 16, 14)], "#e4fab4", line=2, edge=outline_of(GREEN)), face(0, -24),
            solid(circle(0, 12, 21), GOLD, flat(plate, YELLOW, line=2, edge=ORANGE), line=2.5, shade=0.6, shine=0)]


def glaze(index):
    """The faint pattern of a sound tile."""
    bubbles = [toys.soap_bubble(*bubble) for bubble in ((-7, 12, 11), (13, -8, 7), (-3, -19, 4))]
    return faded(0.7, sparkle(-4, 5, 16), sparkle(14, -15, 7)) if index % 2 else bubbles


# Colour, emblem, cells as (column, row), and where the piece's sprite is when it lies exactly over them.
PIECES = [(ORANGE, fish, [(0, 2), (0, 1), (1, 1), (2, 1), (3, 1)], (370, 356)),
          (PINK, starfish, [(2, 3), (1, 4)], (368, 546)),
          (PURPLE, shell, [(4, 2), (4, 3), (5, 3)], (585, 480)),
          (GREEN, turtle, [(6, 4)], (718, 589))]


def floor_tile(column, row, colour, *emblem, line=2):
    return at(*on_canvas(COLUMNS[column], ROWS[row]),
              solid(rect(-40, -46, 80, 92, 8), colour, emblem, line=line, edge=darker(colour, 0.07 * line), shade=0.5))


def new_tiles(colour, emblem, cells):
    return [floor_tile(column, row, colour, emblem(), line=3) for column, row in cells]


def piece(colour, emblem, cells):
    """New tiles on the backing that holds them together."""
    centres = [on_canvas(COLUMNS[column], ROWS[row]) for column, row in cells]
    backing = [rect(x - 45, y - 51, 90, 102, 10) for x, y in centres]
    return [stroke(polyline(centres), WHITE, 30), fill(backing, WHITE), new_tiles(colour, emblem, cells)]


def finished_floor():
    plain = [floor_tile(column, row, lighter(OLD_TILE, 0.3 * ((column + row) % 2)), glaze(column + row))
             for column in range(len(COLUMNS)) for row in range(len(ROWS))]
    waves = [fill(rect(140, 40, 720, 74), "#5dbfea"), stroke("M150 86" + "q14-18 28 0t28 0" * 13, WHITE, 5, 0.8)]
    return [plain, waves, [new_tiles(colour, emblem, cells) for colour, emblem, cells, _ in PIECES]]


def jagged(chance, rx, ry, corners=12):
    points = [polar(0, 0, chance.uniform(0.6, 0.8) if i % 2 else 1, i * 360 / corners + chance.uniform(-9, 9))
              for i in range(corners)]
    return polygon([(x * rx, y * ry) for x, y in points])


def cracks(chance, reach, count):
    for i in range(count):
        heading = i * 360 / count + chance.uniform(-20, 20)
        yield polyline([(0, 0)] + [polar(0, 0, reach * step / 3, heading + chance.uniform(-16, 16))
                                   for step in (1, 2, 3)])


def pebbles(chance, rx, ry, count, colours):
    return [at(chance.uniform(-rx, rx), chance.uniform(-ry, ry),
               flat(jagged(chance, 6, 5, 6), chance.choice(colours), line=1.5), rotate=chance.uniform(0, 360))
            for _ in range(count)]


def broken_cell(number):
    chance = random.Random(number)
    damage = at(chance.uniform(-12, 12), chance.uniform(-14, 14), stroke(list(cracks(chance, 66, 5)), SLATE, 3),
                flat(jagged(chance, 21, 23), EARTH, pebbles(chance, 8, 8, 2, [SAND]), line=2.5, edge=INK))
    stain = fill(ellipse(chance.uniform(-25, 25), 34, 30, 16), BROWN, 0.25)
    return [fill(CELL, "#b4d3e0"), clipped(CELL, stain, damage), stroke(rect(-38.5, -43.5, 77, 87, 5), SLATE, 3)]


def drilled_cell():
    chance = random.Random(3)
    rubble = [at(x, y, pebbles(chance, 7, 6, 1, [SAND, WOOD, OLD_TILE])) for x in (-22, 0, 22) for y in (-24, 2, 28)]
    return [fill(CELL, EARTH), clipped(CELL, rubble, at(4, 5, stroke(CELL, DEEP_EARTH, 16, 0.45))),
            stroke(rect(-38.5, -43.5, 77, 87, 5), DEEP_EARTH, 3)]


def cemented_cell():
    sweeps = [f"M-28 {y}q14-12 28-3t28-5" for y in (-20, 2, 24)]
    return [fill(CELL, CEMENT), stroke(sweeps, lighter(CEMENT, 0.5), 5), at(0, 4, stroke(sweeps, darker(CEMENT), 1.5)),
            stroke(rect(-38.5, -43.5, 77, 87, 5), darker(CEMENT, 0.2), 3)]


def pothole(seed, rx):
    """Missing tiles, foreshortened on the pool's floor."""
    chance = random.Random(seed)
    hole = jagged(chance, rx, rx * 0.45, 14)
    return [at(0, 0, stroke(list(cracks(chance, rx * 1.4, 7)), "#5b8299", 3), scale=(1, 0.48)),
            flat(hole, DEEP_EARTH, at(0, 7, fill(hole, EARTH)), pebbles(chance, rx * 0.5, rx * 0.15, 4, [SAND, WOOD]),
                 edge="#5b8299")]


def shard(x, y, points, turn):
    face = polygon(points, 3)
    return at(x, y, at(1, 5, flat(face, darker(SKY, 0.2), edge=outline_of(SKY))), solid(face, SKY, line=3, shade=0),
              rotate=turn)


HALF_TILE = [(-24, -14), (16, -14), (6, -4), (16, 3), (4, 14), (-30, 14)]
CORNER = [(-16, 10), (-4, -12), (4, -4), (18, -6), (14, 10)]

for number, radius in enumerate((58, 52, 80, 42), 1):
    centred(f"poolRepair_tiles0{number}_demaged.png", (240, 120), pothole(number, radius))
centred("poolRepair_tile_01.png", (60, 50), shard(0, 0, CORNER, 14))
centred("poolRepair_tile_02.png", (60, 50), shard(0, 0, CORNER, -24))
centred("poolRepair_tile_04.png", (80, 60), shard(4, 0, HALF_TILE, -12))
# The one that opens the repair: padded to cover the big hole beside it too.
centred("poolRepair_tile_03.png", (230, 130),
        at(0, 0, shard(-16, -2, HALF_TILE, -14), shard(24, 2, HALF_TILE, 188), shard(2, 20, CORNER, 8), scale=1.3))
centred("poolRepair_tileDirt.png", (80, 40), fill([ellipse(0, 2, 26, 9), ellipse(-14, -3, 14, 7)], BROWN, 0.3),
        fill([ellipse(32, 8, 4, 2.5), ellipse(-30, 10, 5, 3), ellipse(18, -11, 4, 2)], BROWN, 0.5))

centred("poolRepair_tilesPopupBack.png", (700, 600),
        panel(690, 580, at(-495, 438 - CANVAS[1], finished_floor()), face=GROUT))
for number in range(1, 12):
    centred(f"poolRepair_tile_{number}.png", (80, 90), broken_cell(number))
centred("poolRepair_tiles_04_demaged.png", (80, 90), drilled_cell())
centred("poolRepair_tile_11cement.png", (80, 90), cemented_cell())

for number, (colour, emblem, cells, position) in enumerate(PIECES, 1):
    xs, ys = zip(*(on_canvas(COLUMNS[column], ROWS[row]) for column, row in cells))
    width, height = max(xs) - min(xs) + 90, max(ys) - min(ys) + 102
    drawing = piece(colour, emblem, cells)
    small = 0.85 if len(cells) == 1 else 0.58
    box = round(width * small) + 30, round(height * small) + 30
    fitted = min((box[0] - 10) / width, (box[1] - 12) / height)
    centred(f"poolRepair_tiles0{number}_puzzle.png", box,
            sticker(at(0, 0, at(-(min(xs) + max(xs)) / 2, -(min(ys) + max(ys)) / 2, drawing), scale=fitted), border=3))
    x, y = on_canvas(*position)
    centred(f"poolRepair_tiles_0{number}_puzzle.png", (width + 70, height + 70),
            sticker(at(0, 0, at(-x, -y, drawing), scale=1 / CELL_SCALE), border=3))
