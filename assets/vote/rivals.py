"""The rivals' entries: eight pools and four outfits, each in a photograph's white border."""

from typing import NamedTuple

from assetkit.draw import *

from assets.cast.cat import coat_of
from assets.common import scenery
from assets.common.widgets import sunburst
from assets.dress_up.outfits import LOOKS, dressed_cat
from assets.pool_decoration import centre_pieces, chairs, floats, food_stands, umbrellas
from assets.pool_side.basin import oval

from .prizes import confetti

PHOTO_SIZE = (364, 396)
WINDOW = rect(-166, -181, 332, 360, 18)


def photograph(name, colour, *content):
    border = rect(-178, -193, 356, 384, 28)
    centred(name, PHOTO_SIZE, at(0, 5, fill(border, SHADOW, 0.2)), flat(border, WHITE, line=4, edge=darker(colour)),
            clipped(WINDOW, content), stroke(WINDOW, darker(colour), 2.5))


def day():
    return [fill(WINDOW, linear(SKY, "#dcf6ff", WHITE)), scenery.sun(-10, -146, 20), scenery.cloud(120, -156, 0.4)]


def sunset():
    return [fill(WINDOW, linear("#ff9fb4", "#ffe9a0", WHITE)), scenery.sun(0, -118, 30),
            scenery.cloud(-110, -158, 0.4)]


def night():
    stars = [sparkle(x, y, r, YELLOW) for x, y, r in ((-140, -164, 7), (-60, -168, 5), (52, -160, 8), (140, -166, 6))]
    return [fill(WINDOW, linear("#45449b", "#a98be8", WHITE)), stars,
            flat("M2-168A24 24 0 1 0 20-132A20 20 0 0 1 2-168Z", YELLOW, line=2)]


def rainbow():
    colours = (CORAL, YELLOW, LIME, SKY, LILAC)
    arcs = [stroke(circle(0, -50, 116 - 9 * i), colour, 10) for i, colour in enumerate(colours)]
    return [fill(WINDOW, linear("#a9e2ff", "#effbff", WHITE)), arcs]


class Pool(NamedTuple):
    """The furniture goes by its place in the decoration's catalogues, from 1."""
    sky: object
    deck: str
    rim: str
    centre_piece: int
    chair: int
    floats: int
    food_stand: int
    umbrella: int


LEFT_POOLS = (Pool(day, SAND, CORAL, 2, 1, 3, 2, 1), Pool(sunset, "#ffd9e4", PINK, 1, 7, 7, 5, 4),
              Pool(night, "#c9c3f2", PURPLE, 6, 3, 8, 8, 8), Pool(rainbow, "#c4efa6", GREEN, 4, 4, 1, 4, 5))
RIGHT_POOLS = (Pool(rainbow, "#e9d9ff", PINK, 7, 8, 5, 7, 7), Pool(day, "#c4efa6", GOLD, 3, 5, 4, 1, 3),
               Pool(night, "#f2c9e4", GOLD, 5, 6, 7, 3, 6), Pool(sunset, SAND, TEAL, 4, 2, 6, 6, 2))


def basin(rim):
    water = oval(146, 70)
    waves = ["M-120 6q9-7 18 0t18 0", "M-10 52q9-7 18 0t18 0", "M88-22q9-7 18 0t18 0"]
    return [fill(oval(162, 84, y=5), SHADOW, 0.12), flat(oval(162, 84), PAPER, line=2),
            stroke(oval(154, 77), rim, 9, dash="16 16", cap="butt"),
            flat(water, WATER, stroke(oval(150, 74, y=8), "#1b8fd2", 16, 0.6), stroke(waves, WHITE, 3, 0.7),
                 paint=linear("#2db3ee", AQUA), line=2)]


def pool_side(pool):
    small, large = floats.FLOATS[pool.floats - 1]
    paving = [f"M-170 {y}H170" for y in (-26, 6, 48, 100, 160)] + [f"M{x * 44}-52L{x * 76} 180" for x in range(-4, 5)]
    return [pool.sky(), at(-180, -52, scenery.hills(0), scenery.fence(0, 1024, 0, 80), scale=0.36),
            fill(rect(-170, -52, 340, 240), pool.deck), stroke(paving, darker(pool.deck, 0.1), 1.5, 0.6),
            at(-104, -88, umbrellas.UMBRELLAS[pool.umbrella - 1](), scale=0.62),
            at(-108, -42, chairs.CHAIRS[pool.chair - 1](), scale=0.56, flip=True),
            at(104, -70, food_stands.FOOD_STANDS[pool.food_stand - 1](), scale=0.56),
            at(0, 84, basin(pool.rim)), at(-4, 22, centre_pieces.CENTRE_PIECES[pool.centre_piece - 1](), scale=0.76),
            at(-88, 98, large(), scale=0.52), at(104, 92, small(0), scale=0.62), at(6, 124, small(1), scale=0.56)]


for files, pools in (("VoteView_Designing_right0%d.png", LEFT_POOLS), ("VoteView_Designing0%d.png", RIGHT_POOLS)):
    for number, pool in enumerate(pools, 1):
        photograph(files % number, pool.rim, pool_side(pool))


class Model(NamedTuple):
    coat: object
    outfit: object
    backdrop: str
    face: dict


MODELS = (Model(coat_of("#ffb066", "tabby", GREEN, lashes=True), LOOKS[1], SKY, {"mouth": "open"}),
          Model(coat_of("#b9bfd0", "spotted", BLUE, lashes=True), LOOKS[0], YELLOW, {"eyes": "wink", "tilt": 5}),
          Model(coat_of("#9c6b52", "tuxedo", GOLD, lashes=True), LOOKS[2], ROSE, {"mouth": "laugh", "tilt": -5}),
          Model(coat_of("#ffe3bd", "patched", PURPLE, lashes=True), LOOKS[5], MINT, {"eyes": "happy", "mouth": "open"}))


def studio(colour):
    return [fill(WINDOW, radial(WHITE, lighter(colour, 0.2))), at(0, -40, sunburst(320)),
            confetti(22, -160, -170, 160, 110, 3, 0.8), fill(rect(-170, 128, 340, 60), colour),
            flat(ellipse(-34, 160, 104, 17), WHITE, line=2)]


for number, model in enumerate(MODELS, 1):
    # Left of the middle, so that the vote button does not hide the shoes.
    photograph(f"VoteView_Dressup0{number}.png", model.backdrop, studio(model.backdrop),
               at(-40, 162, dressed_cat(model.coat, model.outfit, (150, 122), **model.face), scale=0.445))
    # The podium's steps are narrow: there the bag is put down, and both paws are up.
    cheering = dressed_cat(model.coat, model.outfit._replace(bag=0), (158, 158), **model.face)
    centred(f"Contest_char_{number}.png", (270, 460), at(0, 214, cheering, scale=0.57))
