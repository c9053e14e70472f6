"""Registers particle effects: a property list and the picture that its particles show."""

import plistlib

from .catalogue import register
from .colours import WHITE, channels
from .pictures import centred


def particles(name, *look, count, life, size, duration=None, rate=None, end_size=None, speed=0, direction=(0, 360),
              offset=(0, 0), area=(0, 0), gravity=(0, 0), drag=0, rotation=0, spin=0, colours=(WHITE,), opacity=1,
              fade=0.4, additive=False):
    """A particle effect whose `look` is drawn about (0, 0) in a 64 × 64 box.

    `life` (seconds), `size` and `end_size` (units), `speed` (units a second), `direction` (degrees anticlockwise
    from the right, 90 is up), `rotation` and `spin` (degrees, and degrees a second) are each a number or a
    (least, most) range. At most `count` particles live at once; they are born over `duration` seconds, or without
    end, within `area` of the point at `offset` from the emitter. Each is tinted with one of `colours` and fades over
    the last `fade` of its life. `drag` is how quickly speed is lost, a second.
    """
    picture_name = name.removesuffix(".plist") + ".particle.png"
    centred(picture_name, (64, 64), look)
    ranges = dict(life=life, startSize=size, speed=speed, direction=direction, rotation=rotation, spin=spin)
    if end_size is not None:
        ranges["endSize"] = end_size
    effect = {key: _range(value) for key, value in ranges.items()}
    if any(offset):
        effect["offset"] = _range(offset)
    effect.update(picture=picture_name, capacity=count, duration=float(duration or -1),
                  rate=float(rate or count / (duration or effect["life"][1])), area=_range(area),
                  gravity=_range(gravity), drag=float(drag), colours=[channels(colour) for colour in colours],
                  opacity=float(opacity), fade=float(fade), additive=additive)
    property_list(name, effect)


def property_list(name, content):
    data = plistlib.dumps(content)
    register([name], data, lambda folder: (folder / name).write_bytes(data))


def _range(value):
    return [float(n) for n in (value if isinstance(value, tuple) else (value, value))]
