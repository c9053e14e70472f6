"""The standing cat, cut into the loose parts of the two sprite-built cats. Nothing is registered here.

The game fixes where each part's sprite is centred. Each picture is padded so that, centred there, its ink lands where
it belongs in the one whole cat.
"""

import math
from collections import namedtuple
from dataclasses import dataclass

from assetkit.draw import *

from assets.cast import body, face, swimwear
from assets.cast.coats import furry, rim

# Markup in the standing cat's coordinates, and the (left, top, right, bottom) that its ink stays within.
Part = namedtuple("Part", "markup extent")
SIDES = {-1: "L", 1: "R"}
_UPPER_ARM_SWING = body.RESTING_ARM[0]
_FOREARM_SWINGS = (-126, -144, -170)  # paws together, parting and apart


@dataclass(frozen=True)
class Figure:
    """How large the cat is, and the game point at the middle of its head."""
    head: tuple[int, int]
    scale: float

    def cut(self, names, position, part, squeeze=1):
        """Registers a part for a sprite at `position`, whose width the game multiplies by `squeeze`."""
        x = self.head[0] - position[0]
        y = position[1] - self.head[1] - body.HEAD[1] * self.scale
        left, top, right, bottom = (edge * self.scale for edge in part.extent)
        half = math.ceil(max(-x - left, x + right) / squeeze), math.ceil(max(-y - top, y + bottom))
        copies([names] if isinstance(names, str) else names, (2 * half[0], 2 * half[1]),
               at(0, 0, at(x, y, part.markup, scale=self.scale), scale=(1 / squeeze, 1)), origin=half)

    def cut_eye(self, prefix, coat, side, places, lids):
        """`places` are those of the white, the eyeball and the lid, and `lids` the kinds of eye in a blink."""
        letter = SIDES[side]
        self.cut(f"{prefix}white_part_{letter}.png", places[0], _eye_part(side, face.eye_whites()))
        self.cut(f"{prefix}eyeball_{letter}.png", places[1], _eyeball(coat, side))
        for frame, kind in enumerate(lids, 1):
            self.cut(f"{prefix}eye_ani_{letter}_{frame}.png", places[2], _lid(coat, side, kind))


def _on_head(extent, *content):
    left, top, right, bottom = extent
    return Part(at(*body.HEAD, content), (left, top + body.HEAD[1], right, bottom + body.HEAD[1]))


def _on_side(side, inner, top, outer, bottom):
    return min(side * inner, side * outer), top, max(side * inner, side * outer), bottom


def head(coat):
    """The bare head, with what is worn round the neck, since that lies over the arms."""
    return Part(swimwear.neckwear(coat) + at(*body.HEAD, face.skull(coat)), (-146, -720, 146, -462))


def ear(coat, side):
    return _on_head(_on_side(side, 18, -148, 124, -26), face.ear(coat, side))


def nose(coat):
    return _on_head((-156, 14, 156, 64), face.muzzle(coat))


def mouth(kind):
    return _on_head((-32, 34, 32, 86), face.cat_mouth(kind))


def brows(coat, kind, drop=0):
    return _on_head((-76, -72, 76, -32), at(0, drop, face.eyebrows(coat, kind)))


def hair(coat):
    """A forelock over the crown's own tuft, and the flower or bow."""
    lock = ("M-27-92Q-38-108-32-121Q-24-111-15-109Q-13-124 2-131Q0-119 8-112Q20-124 35-119Q25-112 31-104"
            "Q33-97 27-92")
    return _on_head((-116, -136, 116, -44), furry(lock + "Q0-84-27-92Z", coat, depth=0,
                                                  colour=coat.mark if coat.markings == "tabby" else None),
                    stroke(lock, coat.edge, 4.2), swimwear.hair_ornament(coat))


def _eye_part(side, *content):
    left, top, right, bottom = extent = _on_side(side, 0, -58, 104, 52)
    return _on_head(extent, clipped(rect(left, top, right - left, bottom - top), content))


def _eyeball(coat, side):
    return _eye_part(side, at(side * (face.EYE_X - 2), face.EYE_Y, face.iris(coat), scale=0.89))


def _lid(coat, side, kind):
    """With a ring of the face's own fur, under which a wandering eyeball slides."""
    # Erased rather than clipped: a clip cuts each layer of fur by itself, and the lower ones show along its edge.
    beyond = stroke(ellipse(side * face.EYE_X, face.EYE_Y, 81, 80), "#000", 60)
    ring = erased([beyond, face.eye_whites(kind, "#000")], face.skull(coat))
    return _eye_part(side, ring, face.eye_fronts(coat, kind, irises=False))


def trunk(coat, wearing="", arm_offsets=((0, 0), (0, 0))):
    """Everything below the neck but the arms. Its shoulders reach out to meet arms that are set `arm_offsets` off."""
    shoulders = []
    for side, (dx, dy) in zip(SIDES, arm_offsets):
        x, y = side * body.SHOULDER[0] + dx, body.SHOULDER[1] + dy
        shoulders.append(capsule(x, y, *polar(x, y, 26, 90 - side * _UPPER_ARM_SWING), 26, 25.4))
    return Part(join(body.tail(coat), rim(shoulders, coat), body.legs(coat), body.torso(coat),
                     fill(shoulders, coat.fur), swimwear.shorts(coat), wearing), (-136, -538, 212, 8))


def arm(coat, side):
    _, over_torso, over_head = body.arm(coat, side)
    return Part(join(over_torso, over_head), _on_side(side, 26, -498, 162, -272))


def arms_behind(coat):
    """The outlines of the clapping arms, which go behind the body."""
    return Part(join(body.arm(coat, side)[0] for side in SIDES), (-134, -500, 134, -362))


def clapping_arms(coat, spread):
    """`spread` is 0, 1 or 2."""
    layers = (body.arm(coat, side, (_UPPER_ARM_SWING, _FOREARM_SWINGS[spread]), pads=spread == 2)[1:] for side in SIDES)
    return Part(join(layers), (-136, -518, 136, -362))
