"""Trims a skeleton's drawings to their ink and packs them into one page picture."""

import math
import struct
import zlib
from dataclasses import dataclass

from .catalogue import AssetError, run_tool
from .pictures import document
from .svg import at

GUTTER = 2
LARGEST_PAGE = 2048
_REACH = 800     # how far from (0, 0) a drawing may go
_COARSENESS = 4  # drawings are measured at this many units to a pixel


@dataclass
class Region:
    """A drawing's ink, `left` and `top` in the drawing at the page's resolution, and its place on the page."""
    name: str
    markup: str
    left: int
    top: int
    width: int
    height: int
    x: int = 0
    y: int = 0


def trimmed(name, markup, resolution):
    side = 2 * _REACH // _COARSENESS
    svg = document((side, side), at(0, 0, markup, scale=1 / _COARSENESS), origin=(side / 2, side / 2))
    box = ink_box(run_tool("rsvg-convert", "--unlimited", stdin=svg.encode()))
    if not box or min(box) == 0 or max(box) == side:
        raise AssetError(f'the drawing "{name}" is empty or reaches beyond {_REACH} from (0, 0)')
    left, top, right, bottom = ((edge * _COARSENESS - _REACH) * resolution for edge in box)
    # One clear pixel all round keeps the edges smooth when the region is turned.
    left, top = math.floor(left) - 1, math.floor(top) - 1
    return Region(name, markup, left, top, math.ceil(right) + 1 - left, math.ceil(bottom) + 1 - top)


def ink_box(png):
    """(left, top, right, bottom) of what is drawn in an RGBA picture, to a pixel, or None if nothing is.

    The rows need no unfiltering, which is slow in Python: a filtered row differs from zero where ink begins or ends.
    """
    width, height = struct.unpack(">II", png[16:24])
    packed, offset = b"", 8
    while offset < len(png):
        length, kind = struct.unpack(">I4s", png[offset:offset + 8])
        if kind == b"IDAT":
            packed += png[offset + 8:offset + 8 + length]
        offset += length + 12
    data, stride = zlib.decompress(packed), 4 * width + 1
    left, right, inked = width, 0, []
    for y in range(height):
        looks_up, row = data[y * stride] >= 2, data[y * stride + 1:(y + 1) * stride]
        if used := len(row.rstrip(b"\0")):
            left, right = min(left, (len(row) - len(row.lstrip(b"\0"))) // 4), max(right, (used + 3) // 4)
        if used or (looks_up and inked[-1:] == [y - 1]):
            inked.append(y)
    return (left, inked[0], right, inked[-1] + 1) if inked else None


def pack(regions):
    """Places the regions on shelves, tallest first, and returns the smallest page size that this finds."""
    ordered = sorted(regions, key=lambda region: -region.height)
    narrowest = max(region.width for region in regions) + 2 * GUTTER
    sizes = [_shelve(ordered, width) for width in range(narrowest, LARGEST_PAGE + 1, 16)]
    fitting = [size for size in sizes if size[1] <= LARGEST_PAGE]
    if not fitting:
        raise AssetError(f"the drawings do not fit on a page of {LARGEST_PAGE} pixels square")
    return _shelve(ordered, min(fitting, key=math.prod)[0])


def _shelve(regions, width):
    shelves, bottom = [], GUTTER  # each shelf is [next free x, y]
    for region in regions:
        shelf = next((shelf for shelf in shelves if shelf[0] + region.width + GUTTER <= width), None)
        if not shelf:
            shelf = [GUTTER, bottom]
            shelves.append(shelf)
            bottom += region.height + GUTTER
        region.x, region.y = shelf
        shelf[0] += region.width + GUTTER
    return width, bottom


def laid_out(drawings, resolution):
    """The regions of a {markup: name} table, by markup, and the size of the page that they are packed on."""
    regions = {markup: trimmed(name, markup, resolution) for markup, name in drawings.items()}
    return regions, pack(regions.values())


def page_document(regions, size, resolution):
    return document(size, [at(r.x - r.left, r.y - r.top, r.markup, scale=resolution) for r in regions])


def atlas_text(page_name, regions):
    return f"page\t{page_name}\n" + "".join(f"region\t{r.name}\t{r.x}\t{r.y}\t{r.width}\t{r.height}\n" for r in regions)
