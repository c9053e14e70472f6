"""The puppy's skeleton and its motions.

The rescue finds thorns and scratches with probes that stand still, and its tape does not follow the leg. So the
near front leg never moves, and the two calm loops keep everything else close to where it rests.
"""

from assetkit.draw import *
from assetkit.rig import Rig, bounce, held, pulse, wave

from . import face, puppy

SECONDS = 2
EYES = ("open", "left", "right", "up", "down", "closed", "happy", "sad", "sad_left", "sad_right", "sad_down",
        "sad_closed")
EARS = {"Ear_L": -1, "Ear_R": 1}

# The bones that thorns, scratches and band-aids ride on: the bones that carry each, and where it is.
MARKS = {"Eyebrows": (("Head",), (8, -480)), "Face": (("Chest",), (-24, -183)), "bone2": (("Chest",), (35, -151)),
         "bone6": (("root",), (98, -108)), "bone13": (("Leg_L",), (-81, -38)),
         "bone19": (("Head", "Ear_R"), (142, -358)), "bone21": (("Head", "Ear_R"), (119, -290)),
         "bone28": (("Head", "Ear_L"), (-165, -399)), "bone29": (("Head", "Ear_L"), (-184, -370))}


def on_head(*content):
    return at(*puppy.HEAD, content)


def head_point(x, y):
    return puppy.HEAD[0] + x, puppy.HEAD[1] + y


def add_bones(rig):
    rig.bone("Chest", "root", (-30, -60))
    rig.bone("Leg_L", "root", (puppy.FAR_LEG, -170))
    rig.bone("Tail", "root", puppy.TAIL_PIVOT)
    rig.bone("Tag", "Chest", puppy.TAG_PIVOT)
    rig.bone("Head", "root", head_point(0, 100))
    rig.bone("Features", "Head", puppy.HEAD)
    rig.bone("Snout", "Features", head_point(0, 60))
    rig.bone("Nose", "Snout", head_point(0, 44))
    rig.bone("Tongue", "Snout", head_point(0, 98))
    rig.bone("Tear", "Features", head_point(-80, 40))
    for name, side in EARS.items():
        rig.bone(name, "Head", head_point(side * puppy.EAR_PIVOT[0], puppy.EAR_PIVOT[1]))
    for name, (carriers, place) in MARKS.items():
        rig.bone(name, carriers[-1], place)


def add_parts(rig):
    rig.slot("Tail", "Tail", puppy.tail())
    rig.slot("Hind_L", "root", puppy.hind_leg(-1))
    rig.slot("Torso", "Chest", puppy.torso())
    rig.slot("Hind_R", "root", puppy.hind_leg(1))
    rig.slot("Leg_L", "Leg_L", puppy.front_leg(puppy.FAR_LEG))
    rig.slot("Leg_R", "root", puppy.front_leg(puppy.NEAR_LEG))
    rig.slot("Bib", "Chest", puppy.bib(), puppy.collar())
    rig.slot("Tag", "Tag", puppy.name_tag())
    rig.slot("Skull", "Head", on_head(puppy.skull()))
    rig.slot("Muzzle", "Snout", on_head(puppy.muzzle()))
    rig.slot("Eyes", "Features", {kind: on_head(puppy.eyes(kind)) for kind in EYES})
    rig.slot("Brows", "Features", {kind: on_head(puppy.brow_spots(kind)) for kind in puppy.BROWS})
    rig.slot("Eyebrow_Normal", "Features", on_head(puppy.brow_lines("calm")))
    rig.slot("Eyebrow_Sad", "Features", on_head(puppy.brow_lines("sad")), hidden=True)
    rig.slot("Mouth", "Snout", {kind: on_head(puppy.mouth(kind)) for kind in puppy.MOUTHS})
    rig.slot("Tongue", "Tongue", on_head(puppy.tongue()), hidden=True)
    rig.slot("Nose", "Nose", on_head(puppy.nose()))
    for name, side in EARS.items():
        rig.slot(name, name, on_head(puppy.ear(side)))
    rig.slot("Tear", "Tear", on_head(at(-80, 40, face.teardrop(0, 0), scale=1.3)), hidden=True)


def breathe(motion, cycles=1, depth=1):
    motion.stretch("Chest", x=pulse(0.012 * depth, cycles), y=pulse(0.012 * depth, cycles))
    motion.move("Head", y=pulse(-3 * depth, cycles))


def lift_ears(motion, track_for):
    """`track_for(1)` is how far an ear swings away from the head."""
    for name, side in EARS.items():
        motion.turn(name, track_for(-side))


def look(motion, x=0, y=0, tilt=0):
    """Turns the face, the snout further than the eyes. The ears go on hanging straight."""
    motion.move("Features", x=held(9 * x), y=held(9 * y))
    motion.move("Snout", x=held(6 * x), y=held(3 * y))
    motion.move("Head", x=held(4 * x), y=held(5 * y))
    motion.turn("Head", held(tilt))
    for name in EARS:
        motion.turn(name, held(-tilt * 0.6, 0.3, 0.85))


def sniff(motion, start):
    twitch = {start + i * 0.04: 0.1 * (i % 2) for i in range(5)}
    motion.stretch("Nose", x=twitch, y=twitch)


def be_sad(motion, eyes="sad"):
    breathe(motion, cycles=2, depth=0.7)
    motion.move("Head", x=wave(0.9, cycles=10), y=5)
    lift_ears(motion, lambda way: -3 * way)
    motion.turn("Tail", 34)
    motion.turn("Tail", wave(2))
    motion.show("Brows", "sad")
    motion.show("Eyebrow_Normal", None)
    motion.show("Eyebrow_Sad", "Eyebrow_Sad")
    motion.show("Eyes", {0: "sad", 0.1: eyes, 0.86: "sad_closed", 0.94: "sad"})
    motion.show("Mouth", {0: "sad", 0.35: "whimper", 0.65: "sad"})


def weep(motion):
    be_sad(motion)
    look(motion, y=0.7)
    sniff(motion, 0.15)
    motion.show("Eyes", {0.3: "sad_down", 0.7: "sad"})
    motion.show("Tear", {0.25: "Tear", 0.9: None})
    motion.move("Tear", y={0.35: 0, 0.9: 56})
    motion.stretch("Tear", x={0.25: -0.8, 0.4: 0}, y={0.25: -0.8, 0.4: 0})


def whine(motion):
    be_sad(motion)
    look(motion, y=-1.3, tilt=-3)
    motion.show("Eyes", {0.3: "sad_closed", 0.7: "sad"})
    motion.show("Mouth", {0.28: "oh", 0.35: "oh", 0.65: "whimper", 0.78: "sad"})


def look_for_help(motion, way):
    be_sad(motion, "sad_left" if way < 0 else "sad_right")
    look(motion, x=way, tilt=5 * way)


def be_happy(motion, eyes, barks=False):
    breathe(motion, cycles=4)
    motion.turn("Tail", wave(17, cycles=6))
    motion.turn("Tag", wave(12, cycles=4))
    lift_ears(motion, lambda way: pulse(5 * way, cycles=4))
    motion.stretch("Tongue", y=pulse(0.16, cycles=8))
    motion.show("Brows", "raised")
    motion.show("Eyes", {0.06: eyes, 0.62: "happy", 0.9: "open"})
    motion.show("Mouth", {0: "bark", 0.1: "pant", 0.15: "bark", 0.27: "pant"} if barks else "pant")
    motion.show("Tongue", {0.27 if barks else 0: "Tongue"})


def beam(motion):
    be_happy(motion, "happy")
    motion.show("Eyes", {0.36: "open"})
    motion.turn("Head", wave(5))
    lift_ears(motion, lambda way: bounce(7 * way, cycles=2))
    motion.move("Leg_L", y=pulse(-13, cycles=4))


def bark_at(motion, eyes, **way):
    be_happy(motion, eyes, barks=True)
    look(motion, **way)
    lift_ears(motion, lambda side: {0: 0, 0.1: 12 * side, 0.4: 0})


def rest(motion):
    breathe(motion)
    sniff(motion, 0.2)
    motion.turn("Head", wave(1))
    motion.turn("Tail", wave(9, cycles=2))
    motion.turn("Tag", wave(4))
    lift_ears(motion, lambda way: pulse(1.5 * way))
    motion.show("Eyes", {0.72: "closed", 0.78: "open"})


def hold_still(motion):
    breathe(motion, depth=0.5)
    motion.turn("Tail", wave(3, cycles=2))
    motion.show("Brows", "raised")
    motion.show("Mouth", {0.4: "oh", 0.68: "smile"})
    motion.show("Eyes", {0: "left", 0.35: "down", 0.7: "closed", 0.76: "left"})


MOTIONS = {"Idle": rest, "Idle_X-Ray": hold_still,
           "Sad_Idle": weep, "Sad_Up": whine,
           "Sad_Left": lambda motion: look_for_help(motion, -1), "Sad_Right": lambda motion: look_for_help(motion, 1),
           "Happy_Idle": beam,
           "Happy_Up": lambda motion: bark_at(motion, "up", y=-1.3),
           "Happy_Down": lambda motion: bark_at(motion, "down", y=1.1),
           "Happy_Left": lambda motion: bark_at(motion, "left", x=-1, tilt=-5),
           "Happy_Right": lambda motion: bark_at(motion, "right", x=1, tilt=5)}


def build():
    rig = Rig()
    add_bones(rig)
    add_parts(rig)
    for name, act in MOTIONS.items():
        motion = rig.motion(name, SECONDS)
        act(motion)
        # A picture on a bone takes that bone's own turn, not its parents'.
        for mark, (carriers, _) in MARKS.items():
            motion.turn(mark, motion.angle_so_far(*carriers))
    rig.save("puppy")


build()
