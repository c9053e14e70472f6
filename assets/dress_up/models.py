"""The four cats of the dressing room. Each wears every garment at once; the game hides all but the chosen ones."""

from functools import partial

from assetkit.draw import *
from assetkit.rig import Page, held, wave

from assets.cast.body import LOW_TAIL
from assets.cast.cat import COATS, WHITE_CAT, paw_position
from assets.cast.cat_rig import on_head, standing_rig
from assets.cast.gestures import arm, blink, cheer, eyes, flick_ear, grin, look, perform
from assets.cast.swimwear import bow

from .bags import BAGS
from .glasses import GLASSES
from .outfits import FOREARMS
from .shoes import SHOES
from .skirts import SKIRTS, gingham
from .swimsuits import SWIMSUITS, underwear
from .tailoring import UPPER_ARM_ANGLE
from .tops import TOPS

SIZE = 0.93  # leaves room above the ears for a hop, and for the photograph's frame
ORIGIN = (-10, 14)  # a little under the soles, where the roller skates' wheels are
LEFT, RIGHT = FOREARMS


def numbered(pattern, garments):
    return [(pattern % number, garment()) for number, garment in enumerate(garments, 1)]


def swimsuit_slots():
    return [(name if number < 5 else f"Inner/0{number}", drawing)
            for number, (name, drawing) in enumerate(numbered("Inner/Inner_1 (%d)", SWIMSUITS), 1)]


def skirt_slots():
    """The wardrobe's first skirt has a slot out of the series, whose own first slot holds a spare."""
    return [("Bottom_Dress/08 Bottoum", SKIRTS[0]()),
            *numbered("Bottom_Dress/Bottom_Dress_1 (%d)", [gingham, *SKIRTS[1:]])]


# (bone, slots), from the skin outwards.
BODY_CLOTHES = [("Hips", numbered("Shoe_Use/Shoe_1 (%d)", SHOES)),
                ("Chest", [("Underwear", underwear()), *swimsuit_slots(), *numbered("Top/Top_1 (%d)", TOPS)]),
                ("Hips", skirt_slots()),
                ("Bag", [(name, at(*paw_position(1), bag))
                         for name, bag in numbered("Bag and Glass/Bag_1 (%d)", BAGS)])]
HEAD_CLOTHES = numbered("Eye Glass and Bow_Use/%d", GLASSES)
PAGES = {bone: Page(f"Wardrobe_{bone}", SIZE) for bone in ("Hips", "Chest", "Bag", "Features")}


def model(coat):
    rig = standing_rig(coat, dressed=False, origin=ORIGIN, tail=LOW_TAIL, scale=(SIZE, SIZE), resolution=SIZE)
    rig.bone("Bag", "Forearm_R", paw_position(1))
    for bone, slots in BODY_CLOTHES:
        for name, drawing in slots:
            rig.slot(name, bone, drawing, before="Ear_L", page=PAGES[bone])
    if coat is WHITE_CAT:
        rig.slot("rib", "Head", on_head(bow(-72, -80, 34, PINK, -26)), after="Skull")
    for name, drawing in HEAD_CLOTHES:
        rig.slot(name, "Features", on_head(drawing), before="Forearm_L", page=PAGES["Features"])
    return rig


def forearms(m, left, right):
    """Takes each forearm through a {phase: degrees} table, while the upper arms stay in their sleeves."""
    for name, angles in (("L", left), ("R", right)):
        arm(m, name, {phase: (UPPER_ARM_ANGLE, angle) for phase, angle in angles.items()})


def pose(m):
    forearms(m, {0: LEFT, 0.5: LEFT + 4, 1: LEFT}, {0: RIGHT, 0.5: RIGHT + 4, 1: RIGHT})


def wink(m):
    eyes(m, {0.1: "wink", 0.8: "open"})
    grin(m)
    m.turn("Head", held(7, 0.18, 0.7))
    m.turn("Ear_R", held(12, 0.18, 0.7))
    forearms(m, {0: LEFT, 0.25: 160, 0.42: 128, 0.58: 160, 0.74: 128, 1: LEFT}, {0: RIGHT})


def hurrah(m):
    forearms(m, {0: LEFT, 0.28: 156, 0.5: 126, 0.7: 156, 1: LEFT},
             {0: RIGHT, 0.28: 146, 0.5: RIGHT, 0.7: 146, 1: RIGHT})
    m.turn("Bag", wave(9, 2))


def dangle_bag(m):
    """Last of all: it undoes every turn above the bag, which then hangs straight down and sways."""
    lean = m.angle_so_far("Body", "Hips", "Chest", "Arm_R", "Forearm_R")
    m.turn("Bag", lambda phase: -lean(phase))
    m.turn("Bag", wave(2.5))


# The scene queues two of the idle motions every 2.5 s, so none may last more than half of that.
MOTIONS = [("Idle", 1.2, [pose, flick_ear]),
           ("Idle_EB", 1.2, [pose, blink]),
           *((way.title(), 1.2, [pose, partial(look, way=way)]) for way in ("up", "down", "left", "right")),
           ("Wink", 1.2, [wink]),
           ("Happy", 1.1, [partial(cheer, paws_up=False), hurrah])]

RIGS = [model(coat) for coat in COATS]
for page in PAGES.values():
    page.save()
for number, (coat, rig) in enumerate(zip(COATS, RIGS), 1):
    for name, seconds, gestures in MOTIONS:
        perform(rig, name, seconds, *gestures, dangle_bag)
    rig.save(f"Dressup_Character_{number}_{coat.name}")
