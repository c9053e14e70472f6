"""The parts of `Characters`, the sprite-built cat that pulls faces and claps."""

from assetkit.draw import *

from assets.cast import swimwear
from assets.cast.coats import COATS

from . import parts

FIGURE = parts.Figure(head=(289, 592), scale=0.8)
cut = FIGURE.cut

# For each cat: hair, clapping arms and the back of those arms.
PLACES = (((316, 565), (282, 490), (271, 494)), ((299, 587), (280, 488), (268, 495)),
          ((317, 580), (280, 485), (268, 495)), ((299, 579), (279, 486), (269, 495)))
# Mouth, brows, and how far the brows sink.
MOODS = {"normal": ("smile", "calm", 0), "happy": ("laugh", "raised", 0), "sad": ("sad", "sad", 0),
         "pain": ("sob", "sad", 5)}
CLAP_FRAMES = 21
FRAMES_PER_CLAP = 4.3  # the pace of the sound


def spread_in(frame):
    claps = frame / FRAMES_PER_CLAP
    return round(4 * abs(claps - round(claps)))


def dress_up_trunk(number, coat):
    """In a top that matches the shorts. Dress-up holds the arms a little higher and wider."""
    # Drawn at the height of the shorts, where the cloth has its print, and then lifted.
    top = "M-44-340Q0-316 44-340Q52-306 80-290Q92-262 98-226Q0-206-98-226Q-92-262-80-290Q-52-306-44-340Z"
    straps = mirrored(tube("M41-466L37-506", WHITE, 8, edge=STEEL, shine=False))
    wearing = [straps, at(0, -130, swimwear.cloth(coat, top)), swimwear.waistband(coat)]
    offsets = ((-2, -6), (0, -5) if number > 3 else (9, -6))
    return parts.trunk(coat, wearing, [(x / FIGURE.scale, y / FIGURE.scale) for x, y in offsets])


def cut_body(number, coat):
    _, clapping, behind = PLACES[number - 1]
    cut(f"char{number}body.png", (302, 311), parts.trunk(coat))
    cut(f"DressChar{number}body.png", (302, 311), dress_up_trunk(number, coat))
    cut(f"char{number}_left_hand.png", (217, 472), parts.arm(coat, -1))
    cut(f"char{number}_right_hand.png", (346, 435), parts.arm(coat, 1))
    cut(f"char{number}_back_hand.png", behind, parts.arms_behind(coat))
    for spread in range(3):
        names = [f"char_{number}-new clapping{frame}.png" for frame in range(CLAP_FRAMES) if spread_in(frame) == spread]
        cut(names, clapping, parts.clapping_arms(coat, spread))


def cut_head(number, coat):
    prefix = f"char{number}_"
    cut(f"{prefix}face.png", (291, 598), parts.head(coat))
    cut(f"{prefix}ear_L.png", (254, 593), parts.ear(coat, -1))
    cut(f"{prefix}ear_R.png", (324, 589), parts.ear(coat, 1))
    cut(f"{prefix}nose.png", (286, 579), parts.nose(coat))
    cut(f"{prefix}hair.png", PLACES[number - 1][0], parts.hair(coat), squeeze=0.95 if number == 2 else 1)
    FIGURE.cut_eye(prefix, coat, -1, [(272, 596), (272, 595), (272, 596)], ("open", "closed"))
    FIGURE.cut_eye(prefix, coat, 1, [(305, 592), (306, 591), (306, 594)], ("open", "closed"))
    for mood, (mouth, brows, drop) in MOODS.items():
        cut(f"{prefix}{mood}.png", (286, 564), parts.mouth(mouth))
        cut(f"eyebrow_{prefix}{mood}.png", (290, 604), parts.brows(coat, brows, drop))


for cat in enumerate(COATS, 1):
    cut_body(*cat)
    cut_head(*cat)
