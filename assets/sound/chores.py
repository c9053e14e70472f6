"""Things breaking, the tools that mend them, and cleaning up."""

from assetkit.studio import *


def shards(seconds, number):
    return scatter(seconds, number, lambda: knock(TILE, between(900, 2000), between(0.05, 0.11)), thinning=1.6)


@effect("chair break.mp3", within=0.5)
def chair_breaks():
    snap = crackle(0.07, 9, 900, 2600) + knock(WOOD, 310, 0.15)
    clatter = series(0.08, [knock(WOOD, 430), knock(WOOD, 370)])
    return creak(0.15, 130, 220) * 0.5 + snap.at(0.12) + clatter.at(0.28) * 0.5


@effect("speaker break.mp3", within=0.5)
def speaker_breaks():
    winding_down = motor(0.42, (330, 200, 110, 70), (14, 0.06)).faded(0.005, 0.2)
    return winding_down * 0.6 + crackle(0.3, 14, 1500, 3500, 1.5) * 0.6 + thump(200)


@effect("tiles break.mp3")
def tiles_break():
    return thump(170, 0.25) + crackle(0.12, 12, 1000, 3000) * 0.7 + shards(0.7, 16).shaped((1, 0.4)).at(0.04)


@effect("tiles break with drill.mp3", within=0.5)
def tile_crumbles():
    return knock(TILE, 700) + hiss(0.3, (1500, 600)).struck() * 0.6 + shards(0.33, 9).at(0.03) * 0.8


@loop("Drill new.mp3")
def drill():
    chisel = series(1 / 15, [knock(TILE, between(560, 640), 0.06) for _ in range(15)]).at(0.02).wrapped(1)
    return (motor(1.2, 180, (3, 0.025)) * 0.5 + hiss(1.2, 1600) * 0.15).blended(1) + chisel * 0.8


@effect("cement.mp3", within=1.0)
def cement():
    trowel = rasp(0.38, 70, (900, 1900)).swelled().then(rasp(0.32, 60, (1800, 1000)).swelled())
    return thump(190) * 0.6 + squelch(0.25, 400, 800) + trowel.at(0.15) * 0.7


@effect("joint tile.mp3")
def tile_fits():
    return rasp(0.1, 90, 1500).swelled() * 0.3 + (knock(TILE, 1047) + thump(260) * 0.6).at(0.09) \
        + knock(TILE, 1568, 0.2).at(0.19) * 0.6


@effect("Hammer.mp3", within=0.65)
def hammer():
    return knock(METAL, 1320, 0.35) * 0.6 + knock(WOOD, 300, 0.16) + thump(160) * 0.6 \
        + knock(METAL, 1320, 0.15).at(0.13) * 0.15


@effect("wood cut with jigsaw.mp3", Kind.STEADY, within=2.5)
def saw():
    def stroke(pitch):
        return (rasp(0.3, (55, 95, 60), (pitch, pitch * 1.3, pitch)) + motor(0.3, (110, 150, 115)) * 0.2).swelled()
    return series(0.3, [stroke(pitch) for pitch in (1100, 1600) * 4])


@loop("screwdriver.mp3")
def screwdriver():
    ratchet = series(0.036, [knock(METAL, 1100 + 45 * tooth, 0.035) for tooth in range(7)])
    thread = rasp(0.52, 100, 1400).blended(0.42)
    return (ratchet.at(0.01) + squeak(0.18, 900, 1250).at(0.25) * 0.25).wrapped(0.42) + thread * 0.1


@effect("cable joint.mp3", Kind.STEADY, within=0.45)
def wire_pulled():
    return motor(0.3, (196, 262, 392)).fluttered(32, 0.7).swelled() + crackle(0.26, 7, 2000, 3800) * 0.45


@effect("objects pick.mp3")
def grabber():
    return knock(PLASTIC, 760, 0.05) + rustle(0.16, 1400) * 0.4 + slide(0.14, 523, 880).at(0.05) * 0.4


@effect("LEAVES COLLECT.mp3")
def net_scoops():
    return whoosh(0.3, 400, 1100) * 0.6 + splash(0.45, 1200).at(0.1) * 0.7 + rustle(0.3, 2800).at(0.2) * 0.4


@effect("leaves drag.mp3", Kind.STEADY, within=3.0)
def leaves_shaken():
    return series(0.2, [rustle(0.33, pitch) for pitch in (2400, 3000, 2200)])


@effect("LEAVES DROP.mp3")
def dropped_on_heap():
    return thump(210) * 0.7 + rustle(0.4, 2300).shaped((1, 1, 0.4)) + crackle(0.2, 8, 1500, 3200, 2) * 0.5


@effect("mop sweep.mp3", Kind.STEADY, within=0.6)
def mop():
    return whoosh(0.3, 900, 2300) + whoosh(0.28, 2000, 800).at(0.27) * 0.8 + rustle(0.5, 1800) * 0.25


@effect("scrubber.mp3", Kind.STEADY, within=1.02)
def sponge():
    rubs = series(0.24, [rasp(0.25, 110, pitches).swelled() + squeak(0.14, *pitches).at(0.06) * 0.16
                         for pitches in ((1000, 1500), (1400, 950)) * 2])
    return rubs + bubbles(0.88, 16, 900, 2400) * 0.3


# Played once for a weed, and looped for the branch.
@loop("Scissor cut.mp3", Kind.EFFECT)
def shears():
    def snip(pitch):
        return rasp(0.1, 160, (2200, 3800), 4).shaped((0, 0.6)).faded() + knock(METAL, pitch, 0.07).at(0.09)
    return (snip(1500).at(0.01) + snip(1680).at(0.26)).wrapped(0.5)
