"""The hospital, the spa and the puppy's treatments. Nothing here may sound as if it hurt."""

from assetkit.studio import *


def tape(seconds, rate, pitch):
    """Something sticky being peeled."""
    return (rasp(seconds, rate, pitch) + crackle(seconds, round(seconds * 60), 1500, 3200) * 0.4).faded(0.04, 0.04)


def pats(number, pitch):
    return series(0.12, [thump(pitch + 25 * pat, 0.1) for pat in range(number)])


@loop("alovera.mp3")
def rubbing_gel():
    return series(0.3, [squelch(0.45, *pitches) for pitches in ((600, 1300), (1200, 650), (700, 1500), (1300, 600))]) \
        .wrapped(1.2)


@loop("X-ray.mp3")
def scanner():
    hum = tone(1.7, 262, (1, 0.4, 0.3), (2 / 1.5, 0.04)).fluttered(8, 0.4).blended(1.5)
    pips = series(0.375, [tone(0.25, pitch, (1, 0.1)).struck(0.01) for pitch in (784, 1047, 1319, 1047)])
    return hum * 0.4 + pips.at(0.05).wrapped(1.5)


@effect("iv pit in hand.mp3")
def drip_connected():
    return knock(PLASTIC, 880, 0.06) + series(0.13, [bubble(784, 0.1), bubble(1047, 0.1)]).at(0.12) * 0.7


@effect("bottle press.mp3")
def bag_squeezed():
    return squeak(0.2, 420, 620, 520) * 0.5 + squelch(0.28, 500, 1000) * 0.6 + bubbles(0.25, 5, 400, 800).at(0.18)


@effect("injection.mp3")
def syringe():
    return slide(0.45, 880, 740, 523) * 0.5 + hiss(0.45, (2800, 1600), 3).swelled() * 0.3 + pop(784).at(0.47)


@effect("bandage tape.mp3")
def sticking_plaster():
    return tape(0.2, (90, 170), (1500, 2500)) * 0.7 + pats(2, 290).at(0.26)


@effect("fascia tape put.mp3", within=2.0)
def bandage_wound():
    turns = series(0.24, [tape(0.22, 120, (pitch, pitch * 1.5)).swelled() for pitch in (1100, 1300, 1550)])
    return turns + pats(1, 300).at(0.75)


@effect("new plaster joint put.mp3")
def cast_fitted():
    snug = knock(WOOD, 392) + thump(220) * 0.6
    return rustle(0.25, 1200) * 0.6 + snug.at(0.2) + play(MARIMBA, "e g", 0.4).at(0.32) * 0.6


@loop("color draw.mp3")
def paintbrush():
    strokes = [whoosh(0.42, *pitches) + squelch(0.42, *pitches) * 0.25
               for pitches in ((1300, 2300), (2100, 1200), (1500, 2600), (2300, 1400))]
    return series(0.27, strokes).wrapped(1.08)


@effect("tea bag put.mp3")
def tea_bag_on():
    return rustle(0.14, 2200) * 0.4 + (thump(250, 0.12) * 0.7 + squelch(0.22, 900, 500)).at(0.08)


@effect("tea bag pick out.mp3")
def tea_bag_off():
    return squelch(0.2, 500, 1200) + rustle(0.2, 2400).at(0.12) * 0.4 + bubble(990).at(0.3) * 0.5


@effect("Cucumber put.mp3")
def cucumber_on():
    return clap(1700) * 0.6 + bubble(440, 0.12) + play(KALIMBA, "c", 0.35).at(0.05) * 0.5


@effect("Cucumber pick out.mp3")
def cucumber_off():
    return squelch(0.12, 800, 1900) * 0.5 + pop(700).at(0.1) + whoosh(0.25, 1200, 2400).at(0.13) * 0.3


@effect("pimple push.mp3")
def spot_pops():
    return squeak(0.13, 600, 1000) * 0.4 + pop(880, 0.11).at(0.12) + knock(GLASS, 2093, 0.2).at(0.17) * 0.15


@loop("blower.mp3")
def dryer():
    air = hiss(1.8, 900, 0.7) + hiss(1.8, 2400, 1.5) * 0.35
    return (air.fluttered(2, 0.15) + motor(1.8, 262, (2, 0.004)) * 0.13).blended(1.5)


@effect("blue mask.mp3", Kind.STEADY, within=0.5)
def cream():
    return squelch(0.42, 700, 1500, 900) + whoosh(0.42, 1200, 2000) * 0.25


@effect("wax mask.mp3", Kind.STEADY, within=0.5)
def wax():
    return squelch(0.42, 750, 400, 550) + rasp(0.4, 35, 900).swelled() * 0.35


@effect("wax remove.mp3")
def strip_pulled():
    return tape(0.24, (60, 220), (1000, 3000)) + boing(0.35, 523, 784, 784).at(0.22) * 0.6


@effect("thorn pick.mp3")
def thorn_out():
    return knock(METAL, 1900, 0.04) * 0.4 + slide(0.12, 600, 1100).at(0.03) * 0.35 + play(PIZZICATO, "g", 0.3).at(0.13)


@effect("thorn put in plate.mp3")
def thorn_in_dish():
    bounces = ((0, 1), (0.11, 0.55), (0.18, 0.35), (0.23, 0.2))
    return arrange((start, knock(METAL, 1568, 0.25) * strength) for start, strength in bounces)


@effect("insect kill.mp3")
def louse_shooed():
    buzz = motor(0.35, (330, 420, 700), (26, 0.06)).shaped((0.6, 1, 0)).faded()
    return pop(740) + buzz.at(0.06) * 0.4
