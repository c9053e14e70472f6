"""Everything that a picture recipe needs: `from assetkit.draw import *`."""

from .colours import *
from .geometry import (bounds, capsule, circle, droplet, ellipse, heart, polar, polygon, polyline, rect, smooth,
                       star)
from .particles import particles
from .pictures import CANVAS, centred, copies, cutout, on_canvas, picture
from .svg import (at, blurred, clipped, erased, faded, fill, join, lettering, linear, mirrored, radial, stroke,
                  tiled)
from .toon import flat, ground_shadow, solid, sparkle, tube
