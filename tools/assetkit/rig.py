"""Describes a skeleton and registers its three files.

The whole figure is one drawing at rest, cut into parts: bones and parts are all placed in that drawing's coordinates
(y down), and nothing is given relative to a parent.
"""

import json
from dataclasses import dataclass
from pathlib import Path

from . import rig_page
from .catalogue import AssetError, register
from .pictures import ENCODER, render
from .rig_motion import Motion, bounce, held, pulse, wave
from .svg import join

__all__ = ["Rig", "Page", "bounce", "held", "pulse", "wave"]

# A change to how the files are written makes every skeleton stale.
_KIT = [path.read_text() for path in sorted(Path(__file__).parent.glob("rig*.py"))] + [ENCODER]


@dataclass
class Bone:
    parent: str | None
    pivot: tuple[float, float]
    scale: tuple[float, float] = (1, 1)


class Page:
    """A picture that parts are packed on. Each rig has its own.

    Parts that several rigs have in common can go on a shared one, so that the game holds them once. Give every rig its
    slots before saving any of them or the page.
    """

    def __init__(self, name, resolution=1):
        self.file = f"{name}.page.png"
        self.resolution = resolution
        self.drawings = {}  # names by markup

    def __repr__(self):
        return self.file

    def save(self):
        register([self.file], (self.drawings, self.resolution, _KIT), lambda folder: self.draw(folder, *self.layout()))

    def layout(self):
        return rig_page.laid_out(self.drawings, self.resolution)

    def draw(self, folder, regions, size):
        render(rig_page.page_document(regions.values(), size, self.resolution), folder / self.file)


@dataclass
class Slot:
    bone: str
    drawings: dict[str, str]
    shown: str | None
    page: Page | None


class Rig:
    def __init__(self, origin=(0, 0), scale=(1, 1), resolution=1):
        """`origin` is the point of the drawing that the game positions, and where the bone "root" is.

        `scale` sizes the whole figure. `resolution` is the page's pixels to a unit of the drawing: lower it for a
        figure that is only ever shown small, which would shimmer otherwise.
        """
        self.bones = {"root": Bone(None, origin, scale)}
        self.slots = {}
        self.motions = {}
        self.resolution = resolution

    def bone(self, name, parent, pivot):
        self.require_bone(parent)
        _require_new("bone", name, self.bones)
        self.bones[name] = Bone(parent, pivot)

    def slot(self, name, bone, *drawing, before=None, after=None, hidden=False, page=None):
        """A part that follows `bone`, in front of all so far unless it goes just `before` or `after` another slot.

        The drawing may be a {name: drawing} table for motions to choose from. The first is shown at rest, or none
        if the slot is `hidden`. It goes on the rig's own page unless given a shared `page` of the same resolution.
        """
        self.require_bone(bone)
        _require_new("slot", name, self.slots)
        choices = drawing[0] if isinstance(drawing[0], dict) else {name: drawing}
        slot = Slot(bone, {key: join(content) for key, content in choices.items()},
                    None if hidden else next(iter(choices)), page)
        if page:
            page.drawings.update(_names_by_markup(name, slot))
        order = list(self.slots.items())
        place = len(order)
        if before or after:
            _require("slot", before or after, self.slots)
            place = list(self.slots).index(before or after) + bool(after)
        order.insert(place, (name, slot))
        self.slots = dict(order)

    def motion(self, names, seconds):
        """A new, still motion to fill in. `names` is one name, or a list of names that mean the same."""
        motion = Motion(self, seconds)
        for name in [names] if isinstance(names, str) else names:
            _require_new("motion", name, self.motions)
            self.motions[name] = motion
        return motion

    def require_bone(self, name):
        _require("bone", name, self.bones)

    def require_attachment(self, slot, name):
        _require("slot", slot, self.slots)
        if name is not None:
            _require(f'"{slot}" attachment', name, self.slots[slot].drawings)

    def save(self, name):
        """Registers NAME.json, NAME.atlas and NAME.page.png."""
        animations = {key: motion.to_json() for key, motion in self.motions.items()}
        own = Page(name, self.resolution)
        for slot_name, slot in self.slots.items():
            if not slot.page:
                own.drawings.update(_names_by_markup(slot_name, slot))
        pages = [own, *dict.fromkeys(slot.page for slot in self.slots.values() if slot.page)]
        inputs = self.bones, self.slots, [page.drawings for page in pages], self.resolution, animations, _KIT
        register([f"{name}.json", f"{name}.atlas", own.file], inputs,
                 lambda folder: self._write(folder, name, pages, animations))

    def _write(self, folder, name, pages, animations):
        layouts = [page.layout() for page in pages]
        pages[0].draw(folder, *layouts[0])
        (folder / f"{name}.atlas").write_text("".join(rig_page.atlas_text(page.file, placed.values())
                                                      for page, (placed, _) in zip(pages, layouts)))
        regions = {markup: region for placed, _ in layouts for markup, region in placed.items()}
        (folder / f"{name}.json").write_text(json.dumps({
            "bones": [self._bone_json(name, bone) for name, bone in self.bones.items()],
            "slots": [{"name": name, "bone": slot.bone, **({"attachment": slot.shown} if slot.shown else {})}
                      for name, slot in self.slots.items()],
            "attachments": {slot_name: {name: self._attachment_json(regions[markup], slot.bone)
                                        for name, markup in slot.drawings.items()}
                            for slot_name, slot in self.slots.items()},
            "animations": animations}, separators=(",", ":")))

    def _bone_json(self, name, bone):
        placed = {"parent": bone.parent, **self._offset(bone.parent, *bone.pivot)} if bone.parent else {}
        return {"name": name, **placed, "scaleX": bone.scale[0], "scaleY": bone.scale[1]}

    def _attachment_json(self, region, bone):
        unit = 1 / self.resolution
        centre = (region.left + region.width / 2) * unit, (region.top + region.height / 2) * unit
        return {"region": region.name, **self._offset(bone, *centre), "scaleX": unit, "scaleY": unit}

    def _offset(self, bone, x, y):
        pivot = self.bones[bone].pivot
        return {"x": round(x - pivot[0], 2), "y": round(pivot[1] - y, 2)}


def _names_by_markup(slot_name, slot):
    """By markup, so that a drawing used twice is on its page once."""
    return {markup: f"{slot_name}:{name}" for name, markup in slot.drawings.items()}


def _require(kind, name, known):
    if name not in known:
        raise AssetError(f'there is no {kind} "{name}", only: {", ".join(known)}')


def _require_new(kind, name, known):
    if name in known:
        raise AssetError(f'there is a {kind} "{name}" already')
