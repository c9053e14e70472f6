"""The cats' and the puppy's own noises."""

from assetkit.studio import *


def mew(seconds, *pitches, quiver=0.012):
    """The mouth opens from "m" through "ee" to "ah", and closes on "oo"."""
    call = voice(seconds, pitches, (450, 800, 1250, 1150, 750, 550), (2500, 2900, 2200, 1800, 1400, 1100), (8, quiver))
    return call.shaped((0.25, 0.8, 1, 0.9, 0.6, 0)).faded(0.025)


def trill(seconds, *pitches):
    """The rolled "prrp" of a pleased cat."""
    return voice(seconds, pitches, (500, 800), (1500, 2100)).fluttered(28, 0.75).faded(0.04, 0.05)


def hum(seconds, *pitches):
    return tone(seconds, pitches, (1, 0.35, 0.12, 0.08, 0.04), (6, 0.012)).faded(0.05, seconds / 2)


def nom(pitch):
    jaw = voice(0.2, (pitch, pitch * 1.12, pitch * 0.9), (400, 1000, 450, 350), (1500, 1500, 1000, 900))
    return jaw.shaped((0.3, 1, 0.45, 0)).faded(0.015) + crackle(0.07, 7, 1100, 2600).at(0.04) * 0.35


def yap(pitch, seconds=0.15):
    call = voice(seconds, (pitch * 0.75, pitch * 1.15, pitch, pitch * 0.8, pitch * 0.6), (600, 1150, 1000, 550),
                 (1300, 1900, 1600, 1100), vibrato=(70, 0.035), breath=0.45)
    return call.shaped((0.5, 1, 0.8, 0.35, 0)).faded(0.008)


def panting(breaths):
    return series(0.13, [hiss(0.11, (1250, 1700)[breath % 2], 3).swelled() for breath in range(breaths)]) * 0.25


@effect("Character 1_Happy.mp3", Kind.ANIMAL)
def cat_happy():
    return mew(0.24, 620, 800, 760).then(mew(0.5, 680, 900, 960, 820, 700), gap=0.04)


@effect("Character 1_Sad.mp3", Kind.ANIMAL, within=1.67)
def cat_sad():
    return mew(0.95, 560, 660, 610, 530, 460, 400, quiver=0.03)


@effect("Character 1_Wink.mp3", Kind.ANIMAL)
def cat_winks():
    twinkle = knock(GLASS, 2093, 0.4)
    return trill(0.2, 430, 520, 680) * 0.7 + mew(0.26, 700, 860, 1000).at(0.17) + twinkle.at(0.4) * 0.25


@effect("Character 1_Eating.mp3", Kind.ANIMAL)
def cat_eats():
    return series(0.27, map(nom, (440, 410, 470))).then(hum(0.42, 420, 540, 400) * 0.5, gap=0.08)


@effect("Character 1_Drinking.mp3", Kind.ANIMAL)
def cat_drinks():
    gulps = series(0.28, [bubble(pitch, 0.15) + squelch(0.12, 900, 1600) * 0.3 for pitch in (280, 310, 345)])
    return gulps.then(voice(0.45, (560, 520, 400), 1050, 1650, breath=0.5).swelled() * 0.6, gap=0.3)


@effect("Cat Baby Front 2_Eating.mp3", Kind.ANIMAL)
def kitten_eats():
    return series(0.25, map(nom, (600, 560, 640, 580))).then(mew(0.42, 850, 1100, 1080, 900), gap=0.12)


@effect("Cat Red_Clap.mp3", Kind.ANIMAL)
def cat_applauds():
    return series(0.3, map(clap, (1250, 1400, 1300, 1450, 1350))) * 1.6 + mew(0.55, 600, 820, 880, 700).at(0.4) * 0.6


@effect("SINGLE CLAP.mp3", within=0.1)
def single_clap():
    return clap()


@effect("Puppy_Happy_Down.mp3", Kind.ANIMAL)
def puppy_woofs():
    return series(0.26, [yap(470, 0.19), yap(430, 0.21)]).then(panting(4), gap=0.06)


@effect("Puppy_Happy_Up.mp3", Kind.ANIMAL)
def puppy_howls():
    howl = voice(0.5, (560, 780, 840, 800, 700), (1000, 750, 550), (1700, 1200, 1000), (7, 0.015), breath=0.1)
    return yap(620).then(howl.faded(0.03, 0.25) * 0.7, gap=0.05)


@effect("Puppy_Happy_Left.mp3", Kind.ANIMAL)
def puppy_yips():
    return series(0.18, [yap(pitch, 0.12) for pitch in (680, 720, 800)])


@effect("Puppy_Happy_Right.mp3", Kind.ANIMAL)
def puppy_pants_and_yaps():
    return panting(2).then(series(0.2, [yap(560), yap(690)]), gap=0.03)
