"""What the asset list keeps of a rig's setup pose: its box, worked out as the game works out a skeleton's box, and
its bones."""

import json
import math


def setup_bounds(skeleton_text, atlas_text):
    """(left, bottom, right, top) of the parts shown at rest, at scale 1, in the game's space; None if none are."""
    sizes = {}
    for line in atlas_text.splitlines():
        fields = line.split("\t")
        if len(fields) == 6 and fields[0] == "region":
            sizes[fields[1]] = (int(fields[4]), int(fields[5]))
    skeleton = json.loads(skeleton_text)
    worlds = {}
    for bone in skeleton["bones"]:
        parent = bone.get("parent")
        worlds[bone["name"]] = _times(worlds[parent], _placing(bone)) if parent else _placing(bone)
    corners = []
    for slot in skeleton["slots"]:
        shown = slot.get("attachment")
        if shown is None:
            continue
        attachment = skeleton["attachments"][slot["name"]][shown]
        width, height = sizes[attachment["region"]]
        # The unit square, stretched to the region's size about its centre, and placed on the bone.
        square = _times(_placing(attachment), ((width, 0), (0, height), (-width / 2, -height / 2)))
        world = _times(worlds[slot["bone"]], square)
        corners += [_apply(world, corner) for corner in ((0, 0), (1, 1), (0, 1), (1, 0))]
    if not corners:
        return None
    xs, ys = zip(*corners)
    return min(xs), min(ys), max(xs), max(ys)


def setup_bones(skeleton_text):
    """Each bone in the file's order, which puts parents first: its name, its parent's number among them (-1 for a
    root), and its x, y, rotation, x scale and y scale, at scale 1."""
    bones = json.loads(skeleton_text)["bones"]
    numbers = {bone["name"]: number for number, bone in enumerate(bones)}
    return [[bone["name"], numbers[bone["parent"]] if "parent" in bone else -1,
             *(bone.get(field, default) for field, default in _SETUP_FIELDS)] for bone in bones]


_SETUP_FIELDS = (("x", 0), ("y", 0), ("rotation", 0), ("scaleX", 1), ("scaleY", 1))


def _placing(placement):
    """Scales, then turns anticlockwise, then moves: as (x axis, y axis, origin)."""
    scale_x, scale_y = placement.get("scaleX", 1), placement.get("scaleY", 1)
    turn = math.radians(placement.get("rotation", 0))
    cosine, sine = math.cos(turn), math.sin(turn)
    return ((cosine * scale_x, sine * scale_x), (-sine * scale_y, cosine * scale_y),
            (placement.get("x", 0), placement.get("y", 0)))


def _direction(transform, offset):
    (ax, ay), (bx, by), _ = transform
    return ax * offset[0] + bx * offset[1], ay * offset[0] + by * offset[1]


def _apply(transform, point):
    dx, dy = _direction(transform, point)
    return dx + transform[2][0], dy + transform[2][1]


def _times(outer, inner):
    """The map that applies `inner` first."""
    return _direction(outer, inner[0]), _direction(outer, inner[1]), _apply(outer, inner[2])
