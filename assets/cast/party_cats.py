"""The four cats of the party, standing and seated, and the names by which the scenes ask for their motions."""

from functools import partial

from .body import LOW_TAIL
from .cat import COATS
from .cat_rig import add_sore_eyes, seated_rig, standing_rig
from .gestures import (blink, cheer, clap, delight, drink, eat, explain, fly, grin, idle, lean, look, look_around,
                       mope, paws_on_hips, perform, rub_eye, speak, spring, tuck_tail, wave_paw, wink)

look_left, look_right, look_up = (partial(look, way=way) for way in ("left", "right", "up"))

# (names, seconds, gestures). The scenes cut to the next motion on a timer, mostly after 1 s at the speed they play it.
SHARED = [
    (["Idle", "Idel", "Straight_Hand_Idle"], 4.0, [idle, partial(blink, when=2.2)]),
    (["Idle_EB", "idel_EB", "Straight_Hand_Idle_Eb"], 2.4, [idle, blink]),
    ("Left", 1.0, [look_left]),
    ("Right", 1.0, [look_right]),
    ("Speaking", 1.6, [speak]),
    ("Speaking_EB", 1.6, [speak, blink]),
    ("Happy", 1.0, [cheer]),
    ("Eating", 2.0, [eat]),
]
STANDING = [
    ("Drinking", 2.4, [drink]),
    ("Idle_EB_Eb", 2.4, [idle, blink, partial(blink, when=0.7)]),
    ("Bum_Hand_Idle_Eb", 1.5, [paws_on_hips, blink]),
    ("idel_happy", 1.2, [delight]),
    ("Wink", 1.0, [wink]),
    ("Clapping", 0.5, [clap]),
    ("standing_arround", 2.0, [look_around]),
    ("Straight_Hand_Lipsing_Left_Right", 2.0, [look_around, speak]),
    ("looking_arround_happy", 1.5, [look_around, grin]),
    ("left_side_looking_happy", 1.5, [look_left, grin]),
    (["right_side_looking_happy", "right_side_looking"], 1.5, [look_right, grin]),
    ("Sad", 3.0, [mope, partial(blink, when=2.6, rest="sad")]),
    ("Sad_EB", 2.4, [mope, partial(blink, rest="sad")]),
    # With its tail in, the cat that slinks off from the broken pool is out of sight where it stops.
    ("Sad_Left", 2.0, [partial(mope, way="left"), tuck_tail]),
    ("Sad_Right", 2.0, [partial(mope, way="right"), partial(blink, rest="sad_right")]),
    ("Sad_Down", 2.0, [partial(mope, way="down"), rub_eye]),
]
SEATED = [
    ("Left_Spaeking_2", 1.0, [look_left, speak, partial(explain, name="L")]),
    ("Left_Speaking_3", 1.4, [look_left, speak, partial(wave_paw, name="L")]),
    ("Right_Speaking", 1.4, [look_right, speak, partial(explain, name="R")]),
    ("Right_Speaking_3", 1.0, [look_right, speak, partial(wave_paw, name="R")]),
    ("Up_Speaking", 1.4, [look_up, speak]),
    ("Jump_Step_1", 0.6, [spring]),
    ("Jump_Step_2", 0.6, [fly]),
]

# Each seated cat's file; its mouth's place from the skeleton's origin, where the lunch break brings the food; and how
# much further right it finds the straw.
SEATS = [("Sitting_Character_1_Brown", 88, 430, 28), ("Sitting_Character_2_White", 98, 455, 90),
         ("Sitting_Character_3_Black", 84, 472, 22), ("Sitting_Cat_Character_4_Blue", 86, 500, 90)]
MOUTH_HEIGHT = 549


def save(rig, name, motions):
    for names, seconds, gestures in motions:
        perform(rig, names, seconds, *gestures)
    rig.save(name)


for number, (coat, (seated_name, mouth_x, mouth_y, to_straw)) in enumerate(zip(COATS, SEATS), 1):
    standing = standing_rig(coat, tail=LOW_TAIL)
    add_sore_eyes(standing)
    save(standing, f"Cat_Character_{number}_{coat.name}", SHARED + STANDING)
    seated = seated_rig(coat, (-mouth_x, mouth_y - MOUTH_HEIGHT), resolution=0.6)
    save(seated, seated_name, SHARED + SEATED + [("Drinking", 2.4, [drink, partial(lean, reach=to_straw)])])
