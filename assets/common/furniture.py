"""Walls, floors and shelving for indoor scenes, in whole-canvas coordinates. Registers nothing."""

from assetkit.draw import *

PINE = "#f0c48d"


def plain(outline, colour, *inside):
    """A piece of furniture: softer in line and light than the things that stand on it."""
    return solid(outline, colour, *inside, line=2.5, edge=darker(colour, 0.22), shade=0.45, shine=0)


def plank_floor(top, colour="#f7d7a8"):
    seam = darker(colour, 0.1)
    rows, y, depth = [], top, 22
    while y < CANVAS[1]:
        joints = [f"M{x} {y}l{(x - 512) * 0.02:g} {depth}" for x in range(len(rows) * 83 % 190, CANVAS[0], 190)]
        rows.append(join(fill(rect(0, y, CANVAS[0], depth + 1), lighter(colour, 0.18 * (len(rows) % 2))),
                         stroke([f"M0 {y}H{CANVAS[0]}", *joints], seam, 1.6, 0.7)))
        y, depth = y + depth, depth + 5
    return join(rows, fill(rect(0, top, CANVAS[0], 26), linear((SHADOW, 0.14), (SHADOW, 0))))


def panelling(top, bottom, colour):
    """Boards on the lower wall, between a rail and a skirting board."""
    edge = darker(colour, 0.12)
    return join(fill(rect(0, top, CANVAS[0], bottom - top), colour),
                stroke([f"M{x} {top}V{bottom}" for x in range(14, CANVAS[0], 34)], edge, 1.6, 0.6),
                flat(rect(-5, top - 8, CANVAS[0] + 10, 12, 3), PAPER, line=2, edge=edge),
                flat(rect(-5, bottom - 18, CANVAS[0] + 10, 18), PAPER, line=2, edge=edge))


def shelving(left, right, top, shelves, colour=PINE, back=CREAM, side=10, board=8):
    """An open case. `shelves` are the heights that things stand at, from the top down; the last is its floor."""
    inner_left, inner_width = left + side, right - left - 2 * side
    ceilings = [top + side] + [y + board for y in shelves[:-1]]
    bays = [flat(rect(inner_left, ceiling, inner_width, floor - ceiling + 1, 3), back,
                 fill(rect(inner_left, ceiling, inner_width, 14), linear((SHADOW, 0.17), (SHADOW, 0))),
                 fill(rect(inner_left, ceiling, 6, floor - ceiling), SHADOW, 0.07),
                 fill(rect(inner_left, floor - 7, inner_width, 9), lighter(colour, 0.4)),
                 line=2, edge=darker(colour, 0.2))
            for ceiling, floor in zip(ceilings, shelves)]
    return join(plain(rect(left, top, right - left, shelves[-1] + side - top, 5), colour), bays)


def drawer(x, y, width, height, colour, knob=PAPER):
    return join(plain(rect(x, y, width, height, 6), colour),
                flat(circle(x + width / 2, y + height / 2, 5), knob, line=2, edge=darker(colour, 0.25)))


def foot(x, y, colour=PINE, height=14):
    """A stubby leg that hangs from (x, y)."""
    return plain(polygon([(x - 10, y - 4), (x + 10, y - 4), (x + 6, y + height), (x - 6, y + height)], 4),
                 darker(colour, 0.08))


def framed(x, y, width, height, *content, colour=PINE):
    """A picture on the wall, centred on (x, y), with `content` drawn about its middle."""
    w, h = width / 2, height / 2
    return at(x, y, stroke(f"M{-w / 2} {-h}L0 {-h - 16}L{w / 2} {-h}", STEEL, 1.6), fill(circle(0, -h - 16, 3), STEEL),
              fill(rect(3 - w, 4 - h, width, height, 6), SHADOW, 0.1), plain(rect(-w, -h, width, height, 6), colour),
              flat(rect(7 - w, 7 - h, width - 14, height - 14, 3), "#d9f2ff", content, line=2,
                   edge=darker(colour, 0.2)))


def round_rug(x, y, rx, ry, colour):
    return join(flat(ellipse(x, y, rx, ry), colour, line=2.5, edge=darker(colour, 0.12)),
                stroke(ellipse(x, y, rx - 12, ry - 8), WHITE, 3, 0.8, dash="10 10"),
                fill(ellipse(x, y, rx * 0.74, ry * 0.68), lighter(colour, 0.4)),
                fill(ellipse(x, y, rx * 0.46, ry * 0.4), colour))
