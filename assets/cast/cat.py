"""The cats as still drawings, for icons, close-ups and portraits. Nothing is registered here.

    from assets.cast.cat import COATS, head, standing_cat

    for number, coat in enumerate(COATS, 1):    # brown, white, black, blue
        centred(f"portrait{number}.png", (200, 200), at(0, 14, head(coat, eyes="happy", mouth="laugh"), scale=0.6))

A coat has the colours `fur`, `pale`, `mark`, `edge` and `iris`; `coat_of(colour)` makes one for any other cat.
Single parts (an ear, an arm, the legs) are in face.py and body.py, and clothes in swimwear.py.
"""

from assetkit.draw import *

from . import body, face, swimwear
from .coats import BLACK_CAT, BLUE_CAT, BROWN_CAT, COATS, WHITE_CAT, coat_of
from .face import BROWS, EYES, MOUTHS

__all__ = ["BLACK_CAT", "BLUE_CAT", "BROWN_CAT", "WHITE_CAT", "COATS", "coat_of", "BROWS", "EYES", "MOUTHS", "ARMS",
           "head", "standing_cat", "paw", "paw_position"]

# Degrees that the upper arm and the forearm swing out from hanging straight down.
ARMS = {"down": body.RESTING_ARM, "out": (52, 72), "wave": (78, 150), "up": (104, 142), "hip": (56, -24),
        "tummy": (26, -46), "chest": (20, -122), "cheek": (52, 192)}


def head(coat, eyes="open", mouth="smile", brows=None, sore=False, ornament=True):
    """A head with its middle at (0, 0).

    Landmarks: eyes (±52, -3), each 60 wide and 68 high; brows (±52, -57); nose (0, 27); mouth (0, 48); cheeks
    (±80, 42); chin y 99; crown y -98; ear tips (±105, -144); the fur reaches x ±142 and the whiskers ±153.

    eyes: open, left, right, up, down, half, closed, happy, wink, sad, sad_left, sad_right, sad_down, sad_closed.
    mouth: smile, talk, open, laugh, oh, sip, chew, lick, sad, sob.
    brows: calm, raised, sad; by default they suit the eyes. None for `eyes` or `mouth` leaves that feature out.
    `sore` reddens both eyes, or only the sides listed (-1 left, 1 right). `ornament` is the flower or bow.
    """
    is_sad = bool(eyes) and eyes.startswith("sad")
    droop = 16 if is_sad else 0
    x, y = face.EAR_PIVOT
    ears = [at(side * x, y, at(-side * x, -y, face.ear(coat, side)), rotate=side * droop) for side in (-1, 1)]
    sore_sides = (-1, 1) if sore is True else sore or ()
    return join(ears, face.skull(coat), face.muzzle(coat), eyes and face.eye_whites(eyes),
                map(face.sore_eye, sore_sides), eyes and face.eye_fronts(coat, eyes),
                face.eyebrows(coat, brows or ("sad" if is_sad else "calm")), mouth and face.cat_mouth(mouth),
                ornament and swimwear.hair_ornament(coat))


def standing_cat(coat, arms="down", dressed=True, wearing="", tilt=0, over_shoulders="", headwear="",
                 tail=body.RAISED_TAIL, **expression):
    """A whole cat with (0, 0) on the ground between its feet. `expression` is passed to `head`.

    Landmarks: ear tips y -741; head (0, -597); neck (0, -505); shoulders (±58, -466); chest (0, -450); waist y -360,
    200 wide; hem y -250; legs x ±48, 80 wide; feet (±55, -28); the tail reaches (208, -435). The skeletons show this
    same drawing 10 to the right of their origin.

    `arms` is a key of ARMS or a pair of angles, or a list of two of those for the picture's left and right arm.
    `wearing` is drawn over the body but under the arms and head, and `over_shoulders` over the upper arms too.
    `tilt` turns the head clockwise, and with it `headwear`, which is in the head's coordinates.
    """
    poses = [ARMS.get(pose, pose) for pose in (arms if isinstance(arms, list) else [arms, arms])]
    behind, over_torso, over_head = zip(*(body.arm(coat, side, pose, pads=pose[1] > 60)
                                          for side, pose in zip((-1, 1), poses)))
    face_on = at(0, body.HEAD[1] - body.NECK[1], head(coat, **{"ornament": dressed, **expression}), headwear)
    return join(body.tail(coat, tail), behind, body.legs(coat), body.torso(coat), dressed and swimwear.shorts(coat),
                wearing, over_torso, over_shoulders, dressed and swimwear.neckwear(coat),
                at(*body.NECK, face_on, rotate=tilt), over_head)


def paw_position(side, pose="down"):
    """Where `standing_cat` has the paw on the left (-1) or right (1) of the picture, for things it holds."""
    return body.arm_joints(side, ARMS.get(pose, pose))[2]


def paw(coat, pads=True):
    """A raised forearm, 60 wide: the middle of the paw is at (0, 0) and the elbow at (0, 86)."""
    return at(0, body.FOREARM, body.forearm(coat, pads), rotate=180)
