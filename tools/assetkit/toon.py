"""The game's look: an outline in a darker tone of the fill, one shade, one highlight, light from the upper left."""

import math

from .colours import SHADOW, WHITE, outline_of
from .geometry import bounds, ellipse, flatten, polyline
from .svg import at, clipped, erased, faded, fill, join, paths, stroke


def solid(outline, colour, *inside, line=4, edge=None, paint=None, shade=1, shine=1):
    """A lit, outlined body.

    `inside` (stripes, dots, labels) is clipped to it and lies under the shade. `line` is the outline's width and
    `edge` its colour; `paint` replaces the flat fill, say with a gradient. `shade` and `shine` scale the two
    lighting effects, and 0 leaves them out.
    """
    parts = paths(outline)
    edge = edge or outline_of(colour)
    left, top, right, bottom = bounds(" ".join(parts))
    girth = min(right - left, bottom - top)
    depth = min(girth * 0.13, 5 + girth * 0.045) * shade
    lit = join(inside,
               shade and faded(0.14, erased(at(-depth, -depth * 0.85, fill(parts, "#000")), fill(parts, SHADOW))),
               shine and girth > 12 and _highlight(parts, girth, line, shine))
    body = join(fill(parts, paint or colour), lit and clipped(parts, lit))
    if not line:
        return body
    # A union is outlined from behind, so that no line runs through it where its parts overlap.
    return body + stroke(parts, edge, line) if len(parts) == 1 else stroke(parts, edge, line * 2) + body


def flat(outline, colour, *inside, line=3, edge=None, paint=None):
    """An outlined body with no lighting, for small details and flat faces."""
    return solid(outline, colour, *inside, line=line, edge=edge, paint=paint, shade=0, shine=0)


def tube(path, colour, width, line=3, edge=None, shine=True):
    """An outlined hose, handle, stem or wire along an open path."""
    return join(stroke(path, edge or outline_of(colour), width + 2 * line), stroke(path, colour, width),
                shine and width >= 6 and at(-width * 0.16, -width * 0.16, stroke(path, WHITE, width * 0.24, 0.45)))


def ground_shadow(x, y, rx, ry=None):
    return fill(ellipse(x, y, rx, ry or rx * 0.2), SHADOW, 0.15)


def sparkle(x, y, r=14, colour=WHITE):
    return at(x, y, fill("M0-14Q2-2 14 0Q2 2 0 14Q-2 2-14 0Q-2-2 0-14Z", colour), scale=r / 14)


def _highlight(parts, girth, line, strength):
    """A streak just inside the longest stretch of the outline that faces the light."""
    width = min(girth * 0.085, 3 + girth * 0.025, 10)
    inset = line / 2 + width * 1.25
    best = max((run for part in parts for contour in flatten(part) for run in _lit_runs(contour, inset)),
               key=len, default=[])
    middle, reach = len(best) // 2, min(round(len(best) * 0.36), 30)
    if reach < 1:
        return ""
    return stroke(polyline(best[middle - reach:middle + reach + 1]), WHITE, width, min(1, 0.55 * strength))


def _lit_runs(contour, inset):
    points = _evenly_spaced(contour + contour[:1], spacing=2)
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1]))
    runs, run = [], []
    # Twice round, so that a stretch which passes the contour's start is found whole.
    for i in range(2 * len(points)):
        before, (x, y), after = (points[(i + k) % len(points)] for k in (-2, 0, 2))
        length = math.copysign(math.dist(before, after) or 1, area)
        outward = (after[1] - before[1]) / length, (before[0] - after[0]) / length
        if -0.7 * outward[0] - 0.71 * outward[1] > 0.66:
            run.append((x - outward[0] * inset, y - outward[1] * inset))
        elif run:
            runs.append(run)
            run = []
    return runs


def _evenly_spaced(points, spacing):
    spaced, ahead = [], 0
    for a, b in zip(points, points[1:]):
        length = math.dist(a, b)
        while ahead < length:
            spaced.append((a[0] + (b[0] - a[0]) * ahead / length, a[1] + (b[1] - a[1]) * ahead / length))
            ahead += spacing
        ahead -= length
    return spaced
