"""Plain SVG building blocks. Content is markup: a string, or any nesting of lists and generators of it."""

import hashlib
from xml.sax.saxutils import escape

# Gradients, clips and masks by a key derived from their markup. A picture takes those it refers to.
definitions = {}

EVERYWHERE = 'x="-4000" y="-4000" width="8000" height="8000"'


def join(*content):
    """Content as one string. None and False are left out, so `happy and smile` draws it or nothing."""
    return "".join(part if isinstance(part, str) else join(*part) for part in content if part)


def define(tag, attributes, body):
    key = "d" + hashlib.sha1(f"{tag}{attributes}{body}".encode()).hexdigest()[:12]
    definitions[key] = f'<{tag} id="{key}" {attributes}>{body}</{tag}>'
    return f"url(#{key})"


def paths(outline):
    """An outline is path data, or a list of it that stands for the union."""
    return [outline] if isinstance(outline, str) else list(outline)


def fill(outline, paint, opacity=1):
    """Flat paint with no outline."""
    return faded(opacity, (f'<path d="{path}" fill="{paint}"/>' for path in paths(outline)))


def stroke(outline, paint, width=3, opacity=1, dash=None, cap="round"):
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    return faded(opacity, (f'<path d="{path}" fill="none" stroke="{paint}" stroke-width="{width:g}" '
                           f'stroke-linecap="{cap}"{dashes}/>' for path in paths(outline)))


def at(x, y, *content, scale=1, rotate=0, flip=False):
    """Content moved to (x, y), turned clockwise and scaled (by a number or an x, y pair) about its own (0, 0)."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return (f'<g transform="translate({x:g} {y:g})rotate({rotate:g})scale({-sx if flip else sx:g} {sy:g})">'
            f'{join(content)}</g>')


def mirrored(*content):
    """Content and its mirror image across x = 0."""
    markup = join(content)
    return markup + at(0, 0, markup, flip=True)


def faded(opacity, *content):
    return join(content) if opacity == 1 else f'<g opacity="{opacity:g}">{join(content)}</g>'


def clipped(outline, *content):
    """Only what lies inside the outline."""
    if len(paths(outline)) > 1:
        # As one clip, paths that wind opposite ways would cancel where they overlap.
        mask = define("mask", f'maskUnits="userSpaceOnUse" {EVERYWHERE}', fill(outline, "#fff"))
        return f'<g mask="{mask}">{join(content)}</g>'
    return f'<g clip-path="{define("clipPath", "", fill(outline, "#000"))}">{join(content)}</g>'


def erased(eraser, *content):
    """Content with a hole wherever `eraser`, markup drawn in black, lies."""
    mask = define("mask", f'maskUnits="userSpaceOnUse" {EVERYWHERE}', f'<rect {EVERYWHERE} fill="#fff"/>{join(eraser)}')
    return f'<g mask="{mask}">{join(content)}</g>'


def blurred(radius, *content):
    blur = define("filter", f'filterUnits="userSpaceOnUse" {EVERYWHERE}', f'<feGaussianBlur stdDeviation="{radius}"/>')
    return f'<g filter="{blur}">{join(content)}</g>'


def linear(*colours, across=False):
    """A gradient from top to bottom, or left to right. A colour may be a (colour, opacity) pair."""
    return define("linearGradient", "" if across else 'x2="0" y2="1"', _stops(colours))


def radial(*colours):
    """A gradient from the middle outwards."""
    return define("radialGradient", "", _stops(colours))


def tiled(width, height, *content, transform=""):
    """Paint that repeats `content`, for floors, wallpaper and cloth."""
    return define("pattern", f'width="{width}" height="{height}" patternUnits="userSpaceOnUse" '
                             f'patternTransform="{transform or "scale(1)"}"', join(content))


def lettering(x, y, words, size, paint, edge=None, edge_width=6):
    """Words centred on x with their baseline at y."""
    text = (f'<text x="{x:g}" y="{y:g}" font-family="Quicksand" font-weight="bold" font-size="{size}" '
            f'text-anchor="middle" %s>{escape(words).replace("%", "%%")}</text>')
    return join(edge and text % f'fill="{edge}" stroke="{edge}" stroke-width="{edge_width}"', text % f'fill="{paint}"')


def _stops(colours):
    pairs = [colour if isinstance(colour, tuple) else (colour, 1) for colour in colours]
    return "".join(f'<stop offset="{i / (len(pairs) - 1):g}" stop-color="{colour}" stop-opacity="{opacity}"/>'
                   for i, (colour, opacity) in enumerate(pairs))
