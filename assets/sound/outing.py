"""Packing bags, making smoothies and lunch by the pool."""

from assetkit.studio import *


def zipper(rate, pitch):
    return (rasp(0.5, rate, pitch, 3) + tone(0.5, rate, [1] * 16).band(pitch, 2) * 0.6).faded(0.06, 0.05)


@effect("Zip open.mp3")
def zip_opens():
    return knock(METAL, 1700, 0.05) * 0.5 + zipper((55, 120, 170), (1300, 2600)).at(0.04)


@effect("Zip close.mp3")
def zip_closes():
    return zipper((160, 130, 65), (2500, 1300)) + knock(METAL, 1400, 0.08).at(0.48) * 0.9


@effect("Object Put in bag.mp3")
def into_bag():
    return slide(0.16, 784, 440) * 0.3 + rustle(0.3, 1100).at(0.08) * 0.5 + thump(200, 0.2).at(0.15)


@effect("fruit put in jar.mp3")
def fruit_into_jug():
    return thump(260, 0.12) + knock(GLASS, 698, 0.3) * 0.45 + bubble(392, 0.12).at(0.12) * 0.7 \
        + thump(320, 0.08).at(0.22) * 0.35


@effect("Fruit put in jar.mp3")
def fruit_spins_home():
    return whoosh(0.35, 1600, 700).fluttered(14, 0.7) * 0.6 + boing(0.32, 440, 330, 330).at(0.2)


@effect("lead open.mp3", within=3.0)
def lid_off():
    return squeak(0.11, 500, 720) * 0.35 + (pop(380, 0.14) + knock(PLASTIC, 700, 0.06) * 0.5).at(0.1)


@effect("lead close.mp3", within=3.0)
def lid_on():
    return knock(PLASTIC, 420, 0.1) + thump(220) * 0.5 + knock(PLASTIC, 840, 0.06).at(0.1) * 0.8


@effect("switch on.mp3")
def switch_on():
    return knock(PLASTIC, 1100, 0.04) + tone(0.16, (523, 784, 784), (1, 0.2)).struck(0.01).at(0.04) * 0.6


@effect("switch off.mp3")
def switch_off():
    return knock(PLASTIC, 800, 0.05) + motor(0.4, (196, 110, 70)).struck(0.01).at(0.02) * 0.5


@loop("mixer.mp3")
def blender():
    churn = bubbles(1, 40, 300, 900).wrapped(1) + crackle(1, 12, 900, 1800).wrapped(1) * 0.5
    return (motor(1.2, 196, (4, 0.03)) + hiss(1.2, 1300).fluttered(12, 0.5) * 0.6).blended(1) + churn * 0.7


@effect("drink.mp3", within=0.8)
def straw():
    slurp = hiss(0.48, (900, 1500, 2100), 6).fluttered((22, 36), 0.8) + bubbles(0.42, 22, 700, 1800) * 0.7
    return slurp.faded(0.08, 0.1) + bubble(260, 0.16).at(0.55) * 0.9


@effect("eating.mp3", within=1.0)
def crunching():
    bites = [crackle(0.14, 18, pitch, pitch * 2.6, 1.6) + thump(210, 0.1) * 0.4 for pitch in (1200, 950, 750)]
    return series(0.3, bites)


@effect("Glass put in bin.mp3", within=0.5)
def into_bin():
    rattle = series(0.07, [knock(PLASTIC, pitch, 0.07) for pitch in (620, 540, 700)])
    return rattle * 0.7 + (thump(170) + knock(METAL, 440, 0.25) * 0.6).at(0.21)


@effect("seat on chair.mp3")
def sitting_down():
    return thump(190, 0.2) + hiss(0.25, (1100, 500)).struck(0.02) * 0.5 + creak(0.26, 190, 130, 160).at(0.09) * 0.4


@effect("Spray.mp3", Kind.STEADY)
def spray():
    def puff(seconds):
        return click(1400) * 0.6 + hiss(seconds, (3200, 4200), 1.3).shaped((1, 0.9, 0.6, 0)).faded(0.015)
    return puff(0.22).then(puff(0.45), gap=0.08)


@effect("Umbrella open tap.mp3")
def umbrella_opens():
    canvas = thump(170, 0.2) + hiss(0.22, 900).fluttered(30, 0.6).struck() * 0.8
    return knock(METAL, 1250, 0.04) * 0.5 + whoosh(0.34, 400, 700, 1700).at(0.03) * 0.7 + canvas.at(0.32)


@effect("towel put.mp3")
def towel():
    return whoosh(0.32, 1300, 500).fluttered(13, 0.5) + rustle(0.3, 900).at(0.12) * 0.5 + thump(200).at(0.25) * 0.5


@effect("hat put.mp3")
def cap():
    return whoosh(0.14, 1700, 800) * 0.4 + thump(300, 0.1).at(0.1) + boing(0.3, 587, 659, 659).at(0.14) * 0.5
