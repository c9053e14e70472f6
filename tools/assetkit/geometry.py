"""Outlines as SVG path data, and measuring them."""

import math
import re

from .catalogue import AssetError


def circle(x, y, r):
    return ellipse(x, y, r, r)


def ellipse(x, y, rx, ry):
    return f"M{x - rx:g} {y:g}A{rx:g} {ry:g} 0 1 1 {x + rx:g} {y:g}A{rx:g} {ry:g} 0 1 1 {x - rx:g} {y:g}Z"


def rect(x, y, w, h, r=0):
    """A rectangle from its top-left corner, with corners of radius `r`."""
    r = min(r, w / 2, h / 2)
    if r <= 0:
        return f"M{x:g} {y:g}h{w:g}v{h:g}h{-w:g}Z"
    arc = f"A{r:g} {r:g} 0 0 1"
    return (f"M{x + r:g} {y:g}H{x + w - r:g}{arc} {x + w:g} {y + r:g}V{y + h - r:g}{arc} {x + w - r:g} {y + h:g}"
            f"H{x + r:g}{arc} {x:g} {y + h - r:g}V{y + r:g}{arc} {x + r:g} {y:g}Z")


def polygon(points, r=0):
    """Straight sides through `points`, the corners rounded over `r` units."""
    if r <= 0:
        return polyline(points) + "Z"
    corners = [f"{_xy(_towards(point, before, r))}Q{_xy(point)} {_xy(_towards(point, after, r))}"
               for before, point, after in _neighbours(points)]
    return "M" + "L".join(corners) + "Z"


def polyline(points):
    return "M" + "L".join(map(_xy, points))


def smooth(points, closed=True):
    """A flowing curve through `points`."""
    points = list(points)
    ring = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    path = "M" + _xy(points[0])
    for a, b, c, d in zip(ring, ring[1:], ring[2:], ring[3:]):
        leave = (b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6)
        arrive = (c[0] - (d[0] - b[0]) / 6, c[1] - (d[1] - b[1]) / 6)
        path += f"C{_xy(leave)} {_xy(arrive)} {_xy(c)}"
    return path + ("Z" if closed else "")


def capsule(x1, y1, x2, y2, r, r2=None):
    """A rod with round ends of radius `r` and `r2`."""
    r2 = r if r2 is None else r2
    side = math.degrees(math.atan2(y2 - y1, x2 - x1)) + 90
    return (f"M{_xy(polar(x1, y1, r, side))}A{r:g} {r:g} 0 0 1 {_xy(polar(x1, y1, -r, side))}"
            f"L{_xy(polar(x2, y2, -r2, side))}A{r2:g} {r2:g} 0 0 1 {_xy(polar(x2, y2, r2, side))}Z")


def star(x, y, r, inner=0.5, points=5, rounding=0):
    return polygon([polar(x, y, r * (inner if i % 2 else 1), i * 180 / points - 90) for i in range(points * 2)],
                   rounding)


def heart(x, y, r):
    def at(u, v):
        return _xy((x + u * r, y + v * r))
    return (f"M{at(0, -.45)}C{at(.3, -1.15)} {at(1.1, -.85)} {at(1, -.15)}C{at(.94, .3)} {at(.4, .65)} {at(0, .95)}"
            f"C{at(-.4, .65)} {at(-.94, .3)} {at(-1, -.15)}C{at(-1.1, -.85)} {at(-.3, -1.15)} {at(0, -.45)}Z")


def droplet(x, y, r):
    """A drop whose round belly is centred at (x, y), its tip above."""
    return (f"M{x:g} {y - 1.9 * r:g}Q{x + r:g} {y - .7 * r:g} {x + r:g} {y:g}A{r:g} {r:g} 0 0 1 {x - r:g} {y:g}"
            f"Q{x - r:g} {y - .7 * r:g} {x:g} {y - 1.9 * r:g}Z")


def polar(x, y, r, degrees):
    """The point `r` from (x, y); 0 degrees is to the right and 90 is down."""
    return x + r * math.cos(math.radians(degrees)), y + r * math.sin(math.radians(degrees))


def bounds(path):
    """(left, top, right, bottom) of path data."""
    xs, ys = zip(*(point for contour in flatten(path) for point in contour))
    return min(xs), min(ys), max(xs), max(ys)


_ARGUMENT_COUNTS = dict(M=2, L=2, H=1, V=1, C=6, S=4, Q=4, T=2, A=7)
_CURVE_STEPS = 10


def flatten(path):
    """Path data as lists of points, one list for each contour."""
    contours, here, control = [], (0, 0), None
    for letter, arguments in _commands(path):
        kind = letter.upper()
        dx, dy = here if letter.islower() else (0, 0)
        points = [(x + dx, y + dy) for x, y in zip(arguments[::2], arguments[1::2])]
        if kind in "ST":
            points.insert(0, (2 * here[0] - control[0], 2 * here[1] - control[1]) if control else here)
        control = points[-2] if kind in "CSQT" else None
        if kind == "M":
            contours.append(points)
        elif kind == "Z":
            contours[-1].append(contours[-1][0])
        elif kind == "H":
            contours[-1].append((arguments[0] + dx, here[1]))
        elif kind == "V":
            contours[-1].append((here[0], arguments[0] + dy))
        elif kind == "L":
            contours[-1] += points
        elif kind == "A":
            contours[-1] += _arc(here, *arguments[:5], (arguments[5] + dx, arguments[6] + dy))
        else:
            contours[-1] += [_bezier([here, *points], (i + 1) / _CURVE_STEPS) for i in range(_CURVE_STEPS)]
        here = contours[-1][-1]
    return contours


def _commands(path):
    if not path.lstrip().startswith(("M", "m")):
        raise AssetError(f'path data must start with a move: "{path[:40]}"')
    for letter, text in re.findall(r"([MLHVCSQTAZ])([^MLHVCSQTAZ]*)", path, re.IGNORECASE):
        numbers = [float(n) for n in re.findall(r"[-+]?(?:\d*\.\d+|\d+\.?)(?:e[-+]?\d+)?", text)]
        if letter in "Zz":
            yield letter, []
            continue
        count = _ARGUMENT_COUNTS[letter.upper()]
        if not numbers or len(numbers) % count:
            raise AssetError(f'"{letter}{text}" needs {count} numbers')
        for start in range(0, len(numbers), count):
            yield letter, numbers[start:start + count]
            letter = {"M": "L", "m": "l"}.get(letter, letter)


def _bezier(points, t):
    while len(points) > 1:
        points = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(points, points[1:])]
    return points[0]


def _arc(start, rx, ry, degrees, large, sweep, end):
    if not rx or not ry or start == end:
        return [end]
    # In a frame where the ellipse is the unit circle, the centre lies on the chord's perpendicular.
    tilt = complex(*polar(0, 0, 1, degrees))
    half = (complex(*start) - complex(*end)) / 2 / tilt
    half = complex(half.real / rx, half.imag / ry)
    stretch = max(1, abs(half))
    half /= stretch
    centre = half * 1j * math.sqrt(max(0, 1 / abs(half) ** 2 - 1)) * (1 if large == sweep else -1)
    first, last = (math.atan2(z.imag, z.real) for z in (half - centre, -half - centre))
    turn = (last - first) % math.tau - (0 if sweep else math.tau)
    middle = (complex(*start) + complex(*end)) / 2
    points = []
    for i in range(1, 2 * _CURVE_STEPS + 1):
        z = centre + complex(*polar(0, 0, stretch, math.degrees(first + turn * i / (2 * _CURVE_STEPS))))
        z = middle + complex(z.real * rx, z.imag * ry) * tilt
        points.append((z.real, z.imag))
    return points


def _neighbours(points):
    points = list(points)
    return zip(points[-1:] + points[:-1], points, points[1:] + points[:1])


def _towards(point, other, distance):
    share = min(0.5, distance / (math.dist(point, other) or 1))
    return point[0] + (other[0] - point[0]) * share, point[1] + (other[1] - point[1]) * share


def _xy(point):
    return f"{round(point[0], 2):g} {round(point[1], 2):g}"
