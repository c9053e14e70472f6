"""The title's three cats: a kitten with a slice of melon, a yellow cat that claps, and a swimmer."""

from functools import partial

from assetkit.draw import *
from assetkit.rig import Rig, wave

from . import body
from .cat import BLACK_CAT, WHITE_CAT, coat_of
from .cat_rig import SIDES, add_head, on_head, seated_rig, standing_rig
from .gestures import arms, blink, chew, clap, eyes, flick_ear, idle, perform, wag

# The title is drawn at 0.8 of its width. It widens the kitten again itself; the other two come wide.
WIDENED = 1.25
MELON = (0, -420)
HOLDING, BITING = (42, -44), (52, -100)


def melon(bites):
    flesh = "M-92-34H92A92 84 0 0 1-92-34Z"
    seeds = [at(x, y, fill(droplet(0, 0, 4), INK), rotate=-x * 0.6)
             for x, y in ((-50, -12), (-24, 6), (0, -12), (4, 16), (28, 4), (52, -12))]
    inside = [fill(ellipse(0, -34, 81, 73), "#eaffd9"), fill(ellipse(0, -34, 74, 66), "#ff5f6d"), seeds]
    gaps = [circle(x, y, 21) for x, y in ((-14, -38), (14, -38), (-36, -34), (36, -34), (0, -20))[:bites]]
    whole = solid(flesh, GREEN, inside, gaps and stroke(gaps, "#c23a4c", 7), shine=0)
    return at(*MELON, erased(fill(gaps, "#000"), whole) if gaps else whole)


def hold_melon(m):
    arms(m, {0: HOLDING})


def eat_melon(m):
    lifted = {0: 0, 0.1: 1, 0.17: 1, 0.27: 0, 0.42: 0, 0.52: 1, 0.59: 1, 0.69: 0}
    arms(m, {phase: BITING if is_up else HOLDING for phase, is_up in lifted.items()})
    m.move("Melon", y={phase: -80 * is_up for phase, is_up in lifted.items()})
    m.show("Melon", {0.16: "bitten", 0.58: "nibbled"})
    chew(m, 0.16, 0.42)
    chew(m, 0.58, 0.86)
    m.show("Mouth", {0.02: "laugh", 0.44: "laugh", 0.86: "lick", 0.97: "smile"})
    eyes(m, {0: "down", 0.14: "happy", 0.42: "down", 0.56: "happy", 0.96: "open"})
    wag(m, 5)


def kitten():
    """It sits on the rim of the pool, low enough for its ears to clear the title."""
    rig = seated_rig(WHITE_CAT, origin=(0, -335), scale=(0.41, 0.41), resolution=0.55)
    rig.slot("Shadow", "root", ground_shadow(10, -256, 150, 26), before="Tail1_Back")
    rig.bones["Head"].scale = (1.2, 1.2)
    rig.bone("Melon", "Chest", MELON)
    rig.slot("Melon", "Melon", {"whole": melon(0), "bitten": melon(2), "nibbled": melon(5)}, after="Brows")
    perform(rig, "Idle_EB", 3.0, idle, hold_melon, partial(blink, when=1.2))
    perform(rig, "Eating", 3.2, eat_melon)
    rig.save("cat_baby_front_2")


def clapper():
    coat = coat_of("#ffd45c", iris=SKY, outfit="stripes").but(mark="#f2a93b", edge="#b06f22")
    rig = standing_rig(coat, origin=(36, 0), scale=(0.6 * WIDENED, 0.6), resolution=0.6)
    rig.slot("Shadow", "root", ground_shadow(0, -6, 150, 26), before="Tail1_Back")
    rig.bones["Head"].scale = (1.2, 1.2)
    perform(rig, "Idle_EB", 2.6, idle, blink)
    perform(rig, "Clap", 2.5, partial(clap, claps=5), partial(wag, cycles=5))
    rig.save("Cat_Yelow")


def swim_ring(x, y):
    """The (back, front) of a ring that lies on the water."""
    spine = f"M{x - 142} {y}A142 38 0 1 1 {x + 142} {y}A142 38 0 1 1 {x - 142} {y}Z"
    ring = join(stroke(spine, "#c98518", 74), stroke(spine, YELLOW, 65),
                stroke(spine, ORANGE, 65, dash="38 64", cap="butt"),
                stroke(f"M{x - 112} {y + 10}Q{x - 76} {y + 22} {x - 30} {y + 23}", WHITE, 9, 0.6))
    return ring, clipped(rect(x - 200, y, 400, 100), ring)


def swimmer():
    waterline = -462
    rig = Rig((0, waterline + 30), scale=(0.5 * WIDENED, 0.5), resolution=0.62)
    rig.bone("Float", "root", (0, waterline))
    rig.bone("Ripple", "root", (0, waterline + 44))
    ring_back, ring_front = swim_ring(0, waterline - 10)
    rig.slot("Ripple", "Ripple", fill(ellipse(0, waterline + 34, 206, 50), WHITE, 0.35),
             stroke(ellipse(0, waterline + 36, 226, 60), WHITE, 6, 0.7, dash="150 40 60 40"))
    rig.slot("Ring_Back", "Float", ring_back)
    rig.slot("Torso", "Float", clipped(rect(-120, -540, 240, 100), body.torso(BLACK_CAT)))
    rig.slot("Ring_Front", "Float", ring_front)
    add_head(rig, BLACK_CAT, "Float")
    goggles = [tube("M-108-44Q0-96 108-44", CORAL, 9, shine=False),
               mirrored(at(33, -78, solid(ellipse(0, 0, 28, 20), AQUA, line=7, edge=CORAL), rotate=10))]
    rig.slot("Goggles", "Head", on_head(goggles))

    paddling = rig.motion("Idle_EB", 2.0)
    for name, side in SIDES.items():
        rig.bone(f"Paw_{name}", "Float", (side * 64, waterline - 26))
        rig.slot(f"Paw_{name}", f"Paw_{name}", resting_paw(side * 72, waterline + 4), before="Ear_L")
        paddling.move(f"Paw_{name}", y=wave(4 * side, 4))
    paddling.move("Float", y=wave(6, 2))
    paddling.turn("Float", wave(3))
    paddling.turn("Head", wave(-5, lag=0.1))
    paddling.stretch("Ripple", x=wave(0.05, 2), y=wave(0.08, 2))
    paddling.show("Mouth", {0.45: "open", 0.55: "laugh", 0.8: "open", 0.88: "smile"})
    eyes(paddling, {0.55: "happy", 0.8: "open"})
    blink(paddling, when=0.3)
    flick_ear(paddling, phase=0.25)
    rig.save("Cat_Face")


def resting_paw(x, y):
    toes = stroke(["M-10 27Q-12 19-10 12", "M10 27Q12 19 10 12"], BLACK_CAT.edge, 3.2)
    return at(x, y, solid(ellipse(0, 0, 33, 29), BLACK_CAT.pale, toes, edge=BLACK_CAT.edge, shine=0))


kitten()
clapper()
swimmer()
