"""Registers pictures: SVG markup, rendered to PNG."""

import re
import shutil
from pathlib import Path

from .catalogue import AssetError, register, run_tool
from .svg import definitions, join

CANVAS = (1024, 768)

# The program that writes each rendered picture again with no row filtered, which decodes faster. Set by the command
# line; its source is part of every picture's inputs.
flat_png = None
ENCODER = (Path(__file__).resolve().parent.parent / "flat_png" / "flat_png.cpp").read_text()


def picture(name, size, *content, origin=(0, 0)):
    """A picture of `size` pixels. The drawing's (0, 0) lies `origin` from the top-left corner; y points down."""
    copies([name], size, content, origin=origin)


def copies(names, size, *content, origin=(0, 0)):
    """One picture under several names, rendered once: for the frames that an animation repeats."""
    svg = document(size, content, origin)

    def make(folder):
        render(svg, folder / names[0])
        for name in names[1:]:
            shutil.copyfile(folder / names[0], folder / name)
    register(names, (svg, ENCODER), make)


def centred(name, size, *content):
    """A picture whose drawing has its (0, 0) in the middle, where a sprite's position is."""
    picture(name, size, content, origin=(size[0] / 2, size[1] / 2))


def cutout(name, size, position, *content):
    """The part of a whole-canvas drawing that a sprite centred at `position` (game units, y up) covers."""
    x, y = on_canvas(*position)
    picture(name, size, content, origin=(size[0] / 2 - x, size[1] / 2 - y))


def on_canvas(x, y):
    """Where a game point (y up) lies in a whole-canvas drawing (y down)."""
    return x, CANVAS[1] - y


def document(size, content, origin=(0, 0)):
    """A complete SVG document, with the gradients, clips and masks that `content` refers to."""
    body = join(content)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
            f'viewBox="{-origin[0]} {-origin[1]} {size[0]} {size[1]}" stroke-linejoin="round" stroke-linecap="round">'
            f'<defs>{_definitions_for(body)}</defs>{body}</svg>')


def render(svg, path):
    if not flat_png or not Path(flat_png).is_file():
        raise AssetError(f"no picture writer at {flat_png}: build it first (cmake --build build --target flat_png)")
    path.write_bytes(run_tool(flat_png, stdin=run_tool("rsvg-convert", "--unlimited", stdin=svg.encode())))


def _definitions_for(body):
    # The renderer passes over a broken reference in silence, so it is caught here.
    if outside := re.search(r'href="(?!#|data:)([^"]*)', body):
        raise AssetError(f'reference to "{outside[1]}", outside the picture')
    own = set(re.findall(r'\bid="([^"]+)"', body))
    needed, unread = {}, [body]
    while unread:
        for key in re.findall(r'(?:url\(|href=")#([^)"]+)', unread.pop()):
            if key in own or key in needed:
                continue
            if key not in definitions:
                raise AssetError(f'broken reference "#{key}"')
            needed[key] = definitions[key]
            unread.append(definitions[key])
    return "".join(needed.values())
