"""The bones and slots of a cat, standing or seated, in the coordinates of body.py. Nothing is registered here.

Bones: root > Body (the whole cat) > Hips > Chest > Head > Features (eyes, nose and mouth, which slide as the head
turns). Chest also carries Arm_L > Forearm_L, Head carries Ear_L, and Hips carries Tail1 > Tail2 > Tail3. A standing
cat's legs and feet are one piece on Hips. _L and _R are the left and right of the picture.

Slots to put clothes `after`: "Legs" (shoes, on Hips), "Torso" (tops on Chest, skirts on Hips), "Arm_R" (over the
shoulders, on Chest) and "Brows" (glasses on Features, hats on Head). The forearms are in front of everything.
"""

import math

from assetkit.draw import *
from assetkit.rig import Rig

from . import body, face, swimwear
from .coats import fading, furry, rim

SIDES = {"L": -1, "R": 1}
STANDING_ORIGIN = (-10, 0)  # the doctor's and the spa's overlays expect the cat this far right of its position
_CAP = (0, -688)
_CAP_OFFSET = 100           # the lunch break hangs a cap this far to the right of the bone "Face"
_TOWEL = (3, -400)

# Where each leg of a seated cat leaves its shorts, and where its foot is.
_SEATED_LEGS = {"L": ((-56, -298), (-172, -206)), "R": ((34, -288), (-60, -168))}
_SEAT = "M-96-366Q0-346 96-366C116-330 122-262 66-246C20-234-50-238-88-254C-118-272-110-332-96-366Z"


def on_head(*content):
    """Moves a drawing from the head's coordinates (see face.py) into the figure's."""
    return at(*body.HEAD, content)


def standing_rig(coat, dressed=True, origin=STANDING_ORIGIN, tail=body.RAISED_TAIL, **options):
    """A standing cat with no motions yet. `options` are those of `Rig`."""
    rig = Rig(origin, **options)
    _add_trunk(rig, coat, ground=(0, 0), tail=tail)
    rig.slot("Legs", "Hips", body.legs(coat), before="Torso")
    if dressed:
        rig.slot("Shorts", "Hips", swimwear.shorts(coat), after="Torso")
    _add_head_and_arms(rig, coat, dressed)
    return rig


def seated_rig(coat, origin, **options):
    """A cat sitting at y -245 with its legs stretched out to the left, and no motions yet."""
    rig = Rig(origin, **options)
    _add_trunk(rig, coat, ground=(0, -245))
    rig.bone("bone3", "Chest", _TOWEL)
    rig.slot("Shorts", "Hips", swimwear.cloth(coat, _SEAT))
    for name, (hip, foot) in _SEATED_LEGS.items():
        rig.bone(f"Leg_{name}", "Hips", hip)
        rig.bone(f"Foot_{name}", f"Leg_{name}", foot)
        rig.slot(f"Leg_{name}", f"Leg_{name}", _seated_leg(coat, hip, foot))
        rig.slot(f"Foot_{name}", f"Foot_{name}", at(*foot, _sole(coat), rotate=-22))
    rig.slot("Waistband", "Hips", swimwear.waistband(coat), after="Leg_R")
    _add_head_and_arms(rig, coat, dressed=True)
    return rig


def add_sore_eyes(rig):
    for name, side in SIDES.items():
        rig.slot(f"Red_Part_{name}", "Features", on_head(face.sore_eye(side)), after="Eye_Whites")


def add_head(rig, coat, parent, ornament=True):
    def in_figure(x, y):
        return body.HEAD[0] + x, body.HEAD[1] + y

    rig.bone("Head", parent, body.NECK)
    rig.bone("Features", "Head", body.HEAD)
    rig.bone("Mouth", "Features", in_figure(0, face.NOSE_Y))
    rig.bone("Tear", "Features", in_figure(72, 36))
    rig.bone("Crown", "Head", _CAP)
    rig.bone("Face", "Crown", (_CAP[0] - _CAP_OFFSET, _CAP[1]))
    for name, side in SIDES.items():
        rig.bone(f"Ear_{name}", "Head", in_figure(side * face.EAR_PIVOT[0], face.EAR_PIVOT[1]))
        rig.slot(f"Ear_{name}", f"Ear_{name}", on_head(face.ear(coat, side)))
    rig.slot("Skull", "Head", on_head(face.skull(coat), ornament and swimwear.hair_ornament(coat)))
    rig.slot("Muzzle", "Features", on_head(face.muzzle(coat)))
    rig.slot("Mouth", "Mouth", {kind: on_head(face.cat_mouth(kind)) for kind in face.MOUTHS})
    rig.slot("Eye_Whites", "Features", {kind: on_head(white) for kind in face.EYES if (white := face.eye_whites(kind))})
    rig.slot("Eyes", "Features", {kind: on_head(face.eye_fronts(coat, kind)) for kind in face.EYES})
    rig.slot("Tear", "Tear", on_head(face.teardrop(72, 40)), hidden=True)
    rig.slot("Brows", "Features", {kind: on_head(face.eyebrows(coat, kind)) for kind in face.BROWS})


def _add_trunk(rig, coat, ground, tail=body.RAISED_TAIL):
    rig.bone("Body", "root", ground)
    rig.bone("Hips", "Body", body.WAIST)
    rig.bone("Chest", "Hips", body.WAIST)
    tail_bones = ["Tail1", "Tail2", "Tail3"]
    for bone, parent, joint in zip(tail_bones, ["Hips", *tail_bones], tail.joints):
        rig.bone(bone, parent, joint)
    for suffix, pieces in zip(("_Back", ""), zip(*body.tail_pieces(coat, tail))):
        for bone, piece in zip(tail_bones, pieces):
            rig.slot(bone + suffix, bone, piece)
    rig.slot("Torso", "Chest", body.torso(coat))


def _add_head_and_arms(rig, coat, dressed):
    for name, side in SIDES.items():
        shoulder, elbow, _ = body.arm_joints(side)
        behind, (elbow_behind, upper), _ = body.arm(coat, side)
        rig.bone(f"Arm_{name}", "Chest", shoulder)
        rig.bone(f"Forearm_{name}", f"Arm_{name}", elbow)
        rig.slot(f"Arm_{name}_Back", f"Arm_{name}", behind, after="Tail3")
        rig.slot(f"Forearm_{name}_Back", f"Forearm_{name}", elbow_behind)
        rig.slot(f"Arm_{name}", f"Arm_{name}", upper)
    if dressed:
        rig.slot("Neckwear", "Chest", swimwear.neckwear(coat))
    add_head(rig, coat, "Chest", ornament=dressed)
    for name, side in SIDES.items():
        rig.slot(f"Forearm_{name}", f"Forearm_{name}",
                 {"toes": body.arm(coat, side)[2], "pads": body.arm(coat, side, pads=True)[2]})


def _seated_leg(coat, hip, foot):
    """The leg in its leg of the shorts, drawn hanging down and then turned to the foot."""
    outfit = swimwear.OUTFITS[coat.outfit]
    turn = math.degrees(math.atan2(hip[0] - foot[0], foot[1] - hip[1]))
    shin = capsule(0, 20, 0, math.dist(hip, foot), 39, 33)
    thigh = "M-46 0A46 46 0 0 1 46 0L48 46Q0 72-48 46Z"
    print_ = at(0, 0, at(-hip[0], 18 - hip[1], outfit.pattern), rotate=-turn)
    return at(*hip, rim(shin, coat), furry(shin, coat, body.fur_marks(coat, [(40, 76)], 180)),
              fading(-14, 8, stroke(thigh, outline_of(outfit.cloth), 8)),
              fill(thigh, outfit.cloth), clipped(thigh, print_), rotate=turn)


def _sole(coat):
    outline = "M0-66C32-66 47-42 46-14C45 18 32 44 0 44C-32 44-45 18-46-14C-47-42-32-66 0-66Z"
    beans = ["M0-14C12-14 26 4 24 16C22 28 8 23 0 23C-8 23-22 28-24 16C-26 4-12-14 0-14Z",
             ellipse(-25, -27, 8.5, 11), ellipse(0, -41, 9.5, 12), ellipse(25, -27, 8.5, 11)]
    return rim(outline, coat) + furry(outline, coat, fill(beans, "#ff9db6"), colour=coat.pale, depth=8)
