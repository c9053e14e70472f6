"""Water: pouring, splashing and lapping."""

from assetkit.studio import *


def stream(seconds, rush, low, high, density):
    """A loop of running water: a rush of noise round one pitch, full of bubbles between two others."""
    noise = hiss(seconds + 0.3, rush, 0.7).blended(seconds)
    return noise * 0.4 + bubbles(seconds, round(seconds * density), low, high).wrapped(seconds)


def lapping(seconds):
    def wave():
        length = between(1.1, 1.7)
        return (hiss(length, (350, between(700, 1200), 450)) * 0.7 + bubbles(length, 12, 350, 1300) * 0.6).swelled()
    return scatter(seconds, round(seconds * 1.3), wave)


@loop("Water Splash.mp3", Kind.AMBIENCE)
def paddling():
    splashes = arrange((start, splash(0.8, between(1100, 1600))) for start in (0.5, 2.1, 3.0, 4.7))
    return (lapping(6) + splashes * 0.6).wrapped(6) + stream(6, 900, 500, 1600, 9) * 0.2


@loop("water pour in pool.mp3")
def hose():
    return stream(2, 1100, 300, 1500, 70)


@loop("shower.mp3")
def shower():
    return stream(2, 3200, 1400, 3200, 110) + hiss(2.3, 1500, 0.6).blended(2) * 0.3


@effect("die splash.mp3", within=2.0)
def dive():
    plunge = thump(140, 0.25) * 0.5 + bubble(210, 0.25).at(0.05) * 0.7
    return plunge + splash(1.1) + splash(0.6, 2100).at(0.38) * 0.35 + bubbles(0.8, 12, 300, 800).at(0.5) * 0.25


@effect("water pour in jar.mp3", within=1.0)
def pouring():
    glugs = series(0.11, [bubble(300 + 42 * glug, 0.13) for glug in range(8)])
    filling = hiss(0.92, (700, 1500), 5) * 0.4 + bubbles(0.85, 30, 900, 2200) * 0.3
    return glugs + filling.faded(0.05, 0.25)


@effect("Fish in tank.mp3")
def fish_plops():
    return bubble(330, 0.16) + splash(0.3, 1900) * 0.3 + series(0.08, map(bubble, (660, 840, 1050))).at(0.18) * 0.45


@effect("glass tank put.mp3")
def tank_set_down():
    slosh = whoosh(0.5, 400, 1000, 500) + bubbles(0.45, 10, 400, 1200) * 0.7
    return thump(180) * 0.8 + knock(GLASS, 784, 0.45) * 0.7 + slosh.at(0.08) * 0.45


@effect("eye drop.mp3")
def drop():
    return squeak(0.1, 700, 950) * 0.2 + bubble(900, 0.13).at(0.16) + bubble(1350, 0.08).at(0.29) * 0.3


@effect("Pool Ambiance.mp3", Kind.AMBIENCE, within=26)
def afternoon_by_the_pool():
    songs = [play(BIRDS, note, 1.6, tempo=60) for note in ("C3", "E3", "G,3")]
    birds = arrange((start, songs[i % 3]) for i, start in enumerate((1.5, 5.8, 8.4, 13.1, 17.6, 20.3)))
    splashes = arrange((start, splash(0.9, between(1000, 1600))) for start in (3.9, 10.8, 15.2, 21.9))
    return (lapping(24) + birds * 0.3 + splashes * 0.4).faded(1, 3)
