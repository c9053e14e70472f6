"""What a cat can do. Each gesture fills in a motion of any length on a rig from cat_rig.py:

    perform(rig, "Wink", 1.0, wink)
    perform(rig, "Left", 1.0, partial(look, way="left"), blink)
"""

from assetkit.rig import held, pulse, wave

from .body import RESTING_ARM
from .cat import ARMS
from .cat_rig import SIDES

# Arm poses beside those of ARMS: degrees that the upper arm and the forearm swing out from hanging straight down.
_POSES = {**ARMS, "apart": (30, -204), "together": (8, -150), "mouth": (-22, -183), "cup": (16, -138),
          "offer": (30, 104), "wave_in": (66, 172), "wave_out": (72, 140), "cheer": (108, 156), "back": (46, 52),
          "bent": (22, 134), "eye": (126, 236)}
_BLINK_SECONDS = 0.16
_SYLLABLE_SECONDS = 0.1


def perform(rig, names, seconds, *gestures):
    """Adds a motion made of `gestures`, laid over the breathing and tail-swaying that never stop."""
    motion = rig.motion(names, seconds)
    _live(motion)
    for gesture in gestures:
        gesture(motion)
    # The cap's offset from "Face" is not turned with the head, so that bone is kept level with the crown.
    tilt = motion.angle_so_far("Body", "Hips", "Chest", "Head")
    motion.turn("Crown", lambda phase: -tilt(phase))
    motion.turn("Face", tilt)
    return motion


def _live(m):
    breaths = max(1, round(m.seconds / 2))
    depth = min(1, m.seconds / 1.5)
    m.move("Chest", y=pulse(-2.5 * depth, breaths))
    m.move("Head", y=pulse(-1.5 * depth, breaths))
    for bone, size in (("Tail1", 2), ("Tail2", 5), ("Tail3", 11)):
        m.turn(bone, wave(-size * depth, breaths))
    if "Foot_L" in m.rig.bones:
        for name, side in SIDES.items():
            m.turn(f"Foot_{name}", wave(9 * side * depth, breaths))


# Small movements, which the gestures are made of.

def eyes(m, kinds):
    """One kind of eyes throughout, or a {phase: kind} table."""
    kinds = kinds if isinstance(kinds, dict) else {0: kinds}
    whites = m.rig.slots["Eye_Whites"].drawings
    m.show("Eyes", kinds)
    m.show("Eye_Whites", {phase: kind if kind in whites else None for phase, kind in kinds.items()})


def arm(m, name, poses):
    """Takes arm "L" or "R" through a {phase: pose} table. A pose is a name or a pair of angles."""
    angles = {phase: _POSES.get(pose, pose) for phase, pose in poses.items()}
    outward = -SIDES[name]
    rest_upper, rest_lower = RESTING_ARM
    m.turn(f"Arm_{name}", {phase: outward * (upper - rest_upper) for phase, (upper, _) in angles.items()})
    m.turn(f"Forearm_{name}", {phase: outward * (lower - rest_lower - upper + rest_upper)
                               for phase, (upper, lower) in angles.items()})
    # The palm turns to face us half-way through a swing outwards.
    phases = sorted(angles)
    m.show(f"Forearm_{name}", {(before + phase) / 2: "pads" if 60 < angles[phase][1] < 200 else "toes"
                               for before, phase in zip([0, *phases], phases)})


def arms(m, poses):
    for name in SIDES:
        arm(m, name, poses)


def ears(m, droop):
    """`droop(side)` gives the track of each ear."""
    for name, side in SIDES.items():
        m.turn(f"Ear_{name}", droop(side))


def blink(m, when=0.35, rest="open"):
    """Blinks `when` seconds in."""
    start, length = when / m.seconds, _BLINK_SECONDS / m.seconds
    half, shut = ("sad_down", "sad_closed") if rest.startswith("sad") else ("half", "closed")
    eyes(m, {start: half, start + length * 0.2: shut, start + length * 0.8: half, start + length: rest})


def flick_ear(m, name="R", phase=0.6):
    step = 0.08 / m.seconds
    m.turn(f"Ear_{name}", {phase + i * step: SIDES[name] * angle for i, angle in enumerate((0, 13, -2, 8, 0))})


def wag(m, cycles=2):
    for bone, size in (("Tail2", 5), ("Tail3", 12)):
        m.turn(bone, wave(size, cycles))


def _chatter(m, shapes, start, end):
    count = round((end - start) * m.seconds / _SYLLABLE_SECONDS)
    m.show("Mouth", {start + (end - start) * i / count: shapes[i % len(shapes)] for i in range(count)})
    m.show("Mouth", {end: "smile"})


# Gestures.

def idle(m):
    """Nearly still, since plasters and cream that are fixed on the screen must stay on the cat."""
    m.turn("Head", wave(1.3))
    for name, side in SIDES.items():
        m.turn(f"Forearm_{name}", pulse(-2 * side))
    flick_ear(m)


def paws_on_hips(m):
    arms(m, {0: "down", 0.18: "hip", 0.84: "hip", 1: "down"})
    m.turn("Chest", wave(3))
    m.turn("Head", wave(-6))


def look(m, way):
    """Glances "left", "right", "up" or "down" and back."""
    x, y = {"left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1)}[way]
    eyes(m, {0.06: way, 0.86: "open"})
    _face_towards(m, x, y, lambda value: held(value, 0.24, 0.76))
    if way == "up":
        m.show("Brows", {0.1: "raised", 0.86: "calm"})


def look_around(m):
    eyes(m, {0.04: "left", 0.45: "half", 0.47: "closed", 0.51: "right", 0.92: "open"})
    _face_towards(m, 1, 0, lambda value: {0: 0, 0.14: -value, 0.4: -value, 0.6: value, 0.86: value, 1: 0})


def _face_towards(m, x, y, shape):
    m.move("Features", x=shape(11 * x), y=shape(8 * y))
    m.move("Head", x=shape(5 * x), y=shape(4 * y))
    m.turn("Head", shape(5 * x))
    m.turn("Chest", shape(1.5 * x))
    for name in SIDES:
        m.move(f"Ear_{name}", x=shape(-4 * x), y=shape(-4 * y))


def grin(m):
    m.show("Mouth", {0.1: "open", 0.9: "smile"})
    m.show("Brows", {0.1: "raised", 0.9: "calm"})
    wag(m)


def speak(m):
    _chatter(m, ("talk", "open", "talk", "smile", "oh", "talk", "open", "smile"), 0, 0.97)
    m.show("Brows", {0.1: "raised", 0.4: "calm", 0.6: "raised", 0.8: "calm"})
    m.move("Head", y=pulse(3, round(m.seconds * 2.5)))
    m.turn("Head", wave(2))


def explain(m, name):
    """Holds out a paw while talking."""
    arm(m, name, {0: "down", 0.25: "offer", 0.5: (34, 84), 0.75: "offer", 1: "down"})


def wave_paw(m, name):
    arm(m, name, {0: "down", 0.24: "wave_in", 0.42: "wave_out", 0.58: "wave_in", 0.74: "wave_out", 1: "down"})


def cheer(m, paws_up=True):
    """Two hops, with both paws in the air unless another gesture has the arms."""
    eyes(m, {0.06: "happy", 0.92: "open"})
    m.show("Mouth", {0.04: "open", 0.12: "laugh", 0.86: "open", 0.95: "smile"})
    m.show("Brows", {0.06: "raised", 0.92: "calm"})
    if paws_up:
        arms(m, {0: "down", 0.13: "bent", 0.28: "cheer", 0.5: (84, 160), 0.7: "cheer", 0.86: "bent", 1: "down"})
    m.move("Body", y={0.08: 0, 0.28: -20, 0.46: 0, 0.52: 0, 0.7: -20, 0.88: 0})
    squash = {0: 0, 0.08: 0.03, 0.22: -0.015, 0.4: 0, 0.49: 0.03, 0.64: -0.015, 0.82: 0, 0.9: 0.02, 1: 0}
    m.stretch("Body", x=squash, y={phase: -amount for phase, amount in squash.items()})
    m.turn("Head", wave(5))
    ears(m, lambda side: pulse(9 * side, 2))
    _kick(m, 2)
    wag(m)


def delight(m):
    """Clasps its paws and sways."""
    eyes(m, {0.08: "happy", 0.9: "open"})
    grin(m)
    arms(m, {0: "down", 0.22: "together", 0.8: "together", 1: "down"})
    m.turn("Chest", wave(3, 2))
    m.turn("Head", wave(6, 2))


def wink(m):
    """The arm on the left of the picture stays down: it may be in plaster."""
    eyes(m, {0.1: "wink", 0.78: "open"})
    grin(m)
    m.turn("Head", held(7, 0.18, 0.7))
    m.turn("Ear_R", held(12, 0.18, 0.7))
    wave_paw(m, "R")


def clap(m, claps=1):
    """The paws meet six tenths through each clap, which is when its sound is played."""
    beat = {0: (24, -186), 0.28: "apart", 0.58: "together", 0.68: "together", 1: (24, -186)}
    arms(m, {(i + phase) / claps: pose for i in range(claps) for phase, pose in beat.items()})
    eyes(m, "happy")
    m.show("Mouth", "laugh")
    m.show("Brows", "raised")
    m.move("Head", y=pulse(4, claps))
    m.stretch("Body", y=pulse(-0.012, claps))
    ears(m, lambda side: pulse(6 * side, claps))


def eat(m):
    arms(m, {0: "down", 0.14: "mouth", 0.32: "mouth", 0.46: "cup", 0.8: "cup", 1: "down"})
    reach = {0: 0, 0.14: 1, 0.32: 1, 0.46: 0}
    m.move("Head", y={phase: 10 * share for phase, share in reach.items()})
    for name in SIDES:
        m.move(f"Arm_{name}", y={phase: -10 * share for phase, share in reach.items()})
        m.stretch(f"Forearm_{name}", y={phase: 0.14 * share for phase, share in reach.items()})
    m.show("Mouth", {0.02: "open", 0.08: "laugh"})
    chew(m, 0.3, 0.8)
    eyes(m, {0.04: "down", 0.3: "happy", 0.94: "open"})
    m.show("Mouth", {0.8: "lick", 0.95: "smile"})
    wag(m, 3)


def chew(m, start, end):
    bites = max(1, round((end - start) * m.seconds * 4))
    jaw = {start + (end - start) * i / (2 * bites): i % 2 for i in range(2 * bites + 1)}
    m.show("Mouth", {phase: "talk" if is_open else "chew" for phase, is_open in jaw.items()})
    m.move("Head", y={phase: 3 * is_open for phase, is_open in jaw.items()})


def drink(m):
    """Cups its paws round a glass held under its mouth, and sips."""
    arms(m, {0: "down", 0.14: "cup", 0.3: (-4, -166), 0.84: (-4, -166), 1: "down"})
    eyes(m, {0.04: "down", 0.24: "closed", 0.84: "happy", 0.97: "open"})
    m.show("Mouth", {0.04: "oh", 0.16: "sip", 0.86: "lick", 0.98: "smile"})
    m.move("Features", y=held(4))
    m.move("Head", y=pulse(4, 5))
    m.stretch("Mouth", x=pulse(0.16, 5))
    ears(m, lambda side: pulse(5 * side, 5))


def lean(m, reach):
    """Brings its mouth `reach` to the right, for as long as a drink lasts. Best up to about 90."""
    for bone, degrees in (("Chest", 0.17), ("Head", -0.03)):
        m.turn(bone, held(degrees * reach, 0.26, 0.86))
    for bone, share in (("Hips", 0.12), ("Head", 0.14), ("Features", 0.14)):
        m.move(bone, x=held(share * reach, 0.26, 0.86))


def mope(m, way=None):
    """Sad from start to end, looking ahead or "left", "right" or "down". The body keeps still."""
    gaze = f"sad_{way}" if way else "sad"
    eyes(m, gaze)
    m.show("Brows", "sad")
    m.show("Mouth", {0: "sad", 0.55: "sob", 0.8: "sad"})
    m.move("Mouth", x=wave(0.8, 8))
    m.turn("Head", wave(1.2))
    ears(m, lambda side: {0: 24 * side, 0.6: 30 * side, 1: 24 * side})
    for bone, droop in (("Tail1", 9), ("Tail2", 18), ("Tail3", 22)):
        m.turn(bone, droop)
    m.show("Tear", {0: None, 0.1: "Tear", 0.8: None})
    m.move("Tear", y={0.3: 0, 0.8: 38, 1: 0})
    swelling = {0.1: -0.8, 0.3: 0, 0.7: 0, 0.8: -0.6, 1: -0.8}
    m.stretch("Tear", x=swelling, y=swelling)
    if way:
        _face_towards(m, {"left": -1, "right": 1}.get(way, 0), way == "down", lambda value: value)


def tuck_tail(m):
    """Draws a low tail in behind the legs."""
    for bone, turn in (("Tail1", 14), ("Tail2", -14), ("Tail3", -30)):
        m.turn(bone, {0: 0, 0.3: turn, 1: turn})


def rub_eye(m):
    arm(m, "L", {0: "eye", 0.25: (122, 243), 0.5: "eye", 0.75: (122, 243), 1: "eye"})


def _kick(m, cycles):
    if "Leg_L" in m.rig.bones:
        for name, side in SIDES.items():
            m.turn(f"Leg_{name}", wave(10 * side, cycles))


def spring(m):
    """A seated cat gathers itself and takes off; `fly` carries on from its last pose."""
    arms(m, {0: "down", 0.5: "back", 1: "cheer"})
    eyes(m, {0: "down", 0.65: "happy"})
    m.show("Mouth", {0.3: "oh", 0.65: "laugh"})
    m.stretch("Body", x={0: 0, 0.55: 0.08, 1: -0.04}, y={0: 0, 0.55: -0.14, 1: 0.06})
    m.move("Body", y={0.6: 0, 1: -50})
    m.turn("Chest", {0: 0, 0.55: -9, 1: 0})
    for name, hang in (("L", -38), ("R", -44)):
        m.turn(f"Leg_{name}", {0: 0, 0.55: hang / 3, 1: hang})
        m.turn(f"Foot_{name}", {0: 0, 1: -hang})


def fly(m):
    """Through the air into the pool, paws up and feet kicking."""
    arms(m, {0: "cheer", 0.3: (96, 132), 0.6: "cheer", 1: (104, 146)})
    eyes(m, "happy")
    m.show("Mouth", "laugh")
    m.show("Brows", "raised")
    m.stretch("Body", x={0: -0.04, 0.4: 0}, y={0: 0.06, 0.4: 0})
    m.move("Body", y={0: -50, 0.3: -80, 1: 0})
    m.turn("Body", pulse(-7))
    m.turn("Leg_L", {0: -38, 0.4: 36, 0.7: 18, 1: 32})
    m.turn("Foot_L", {0: 38, 0.4: -16})
    m.turn("Leg_R", {0: -44, 0.4: 6, 0.7: 26, 1: 10})
    m.turn("Foot_R", {0: 44, 0.4: 0})
    ears(m, lambda side: pulse(14 * side))
    wag(m)
