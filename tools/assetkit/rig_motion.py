"""A skeleton's motions. Time is a phase: 0 at the start of a motion and 1 at its end, however long it lasts.

A track gives a number for each phase. It is a constant, a function such as `wave(3)`, or a {phase: value} table that
is eased from key to key. Tracks on the same bone add up, so a nod can be laid over breathing.
"""

import math

from .catalogue import AssetError

_SAMPLES_PER_SECOND = 40


def wave(size, cycles=1, lag=0):
    """Swings between -size and size. `lag` delays it by that share of a cycle."""
    return lambda phase: size * math.sin(math.tau * (phase * cycles - lag))


def pulse(size, cycles=1):
    """Swells smoothly from 0 to `size` and back."""
    return lambda phase: size * math.sin(math.pi * phase * cycles) ** 2


def bounce(size, cycles=1):
    """Leaves 0 and lands on it again like a ball."""
    return lambda phase: size * abs(math.sin(math.pi * phase * cycles))


def held(value, start=0.2, end=0.8):
    """Eases from 0 to `value`, stays there from `start` to `end`, and eases back."""
    return {0: 0, start: value, end: value, 1: 0}


def as_function(track):
    if callable(track):
        return track
    keys = sorted(track.items()) if isinstance(track, dict) else [(0, track)]

    def eased(phase):
        for (start, a), (end, b) in zip(keys, keys[1:]):
            if phase < end:
                share = max(0, (phase - start) / (end - start))
                return a + (b - a) * share * share * (3 - 2 * share)
        return keys[-1][1]
    return eased


class Motion:
    """Made by `Rig.motion`. As in a drawing, y points down and angles are clockwise."""

    def __init__(self, rig, seconds):
        self.rig, self.seconds = rig, seconds
        self._tracks = {}  # (bone, channel): [function]
        self._shown = {}   # slot: {phase: attachment}

    def turn(self, bone, degrees):
        self._add(bone, angle=degrees)

    def move(self, bone, x=0, y=0):
        self._add(bone, x=x, y=y)

    def stretch(self, bone, x=0, y=0):
        """0 is the bone's own size, 0.1 a tenth larger and -1 flat."""
        self._add(bone, width=x, height=y)

    def show(self, slot, attachments):
        """Shows one attachment throughout, or those of a {phase: attachment} table. None shows nothing."""
        attachments = attachments if isinstance(attachments, dict) else {0: attachments}
        for name in attachments.values():
            self.rig.require_attachment(slot, name)
        self._shown.setdefault(slot, {0: self.rig.slots[slot].shown}).update(attachments)

    def angle_so_far(self, *bones):
        """The track of these bones' turns added together."""
        tracks = [track for bone in bones for track in self._tracks.get((bone, "angle"), [])]
        return lambda phase: sum(track(phase) for track in tracks)

    def to_json(self):
        bones = {}
        for bone in self.rig.bones:
            timelines = {
                "rotate": self._keys(bone, ["angle"], 0.08, lambda angle: {"angle": -angle}),
                "translate": self._keys(bone, ["x", "y"], 0.12, lambda x, y: {"x": x, "y": -y}),
                "scale": self._keys(bone, ["width", "height"], 0.001, lambda x, y: {"x": 1 + x, "y": 1 + y})}
            if any(timelines.values()):
                bones[bone] = {kind: keys for kind, keys in timelines.items() if keys}
        if not bones:
            raise AssetError("a motion must move a bone")
        slots = {slot: {"attachment": [{"time": self._time(phase), "name": shown[phase]} for phase in sorted(shown)]}
                 for slot, shown in self._shown.items()}
        return {"bones": bones, "slots": slots}

    def _add(self, bone, **channels):
        self.rig.require_bone(bone)
        for channel, track in channels.items():
            if track != 0:
                self._tracks.setdefault((bone, channel), []).append(as_function(track))

    def _keys(self, bone, channels, tolerance, fields):
        tracks = [self._tracks.get((bone, channel), []) for channel in channels]
        if not any(tracks):
            return []
        steps = round(self.seconds * _SAMPLES_PER_SECOND)
        phases = [i / steps for i in range(steps + 1)]
        curves = [list(map(sum, zip([0] * len(phases), *(map(track, phases) for track in layers))))
                  for layers in tracks]
        kept = {0, steps}.union(*(_corners(curve, 0, steps, tolerance) for curve in curves))
        return [{"time": self._time(phases[i]),
                 **{name: round(value, 3) for name, value in fields(*(curve[i] for curve in curves)).items()}}
                for i in sorted(kept)]

    def _time(self, phase):
        return round(phase * self.seconds, 4)


def _corners(samples, first, last, tolerance):
    """The samples between two that must be kept for straight lines to stay within `tolerance` of them all."""
    slope = (samples[last] - samples[first]) / (last - first)
    errors = [abs(samples[first] + slope * i - value) for i, value in enumerate(samples[first:last])]
    if max(errors) <= tolerance:
        return []
    worst = first + errors.index(max(errors))
    return [*_corners(samples, first, worst, tolerance), worst, *_corners(samples, worst, last, tolerance)]
