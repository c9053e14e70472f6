"""Buttons, pop-ups, things coming and going, and rewards. All are in C major, like the music that they sound over."""

from assetkit.studio import *


@effect("tap button.mp3", Kind.STEADY)
def tap():
    return pop(620) + knock(WOOD, 1047, 0.07) * 0.35


@effect("Other button.mp3")
def button():
    return play(MARIMBA, "G/ c", 0.35) + pop(520) * 0.4


@effect("color tap.mp3")
def dab_of_paint():
    return bubble(520, 0.12) + squelch(0.12, 900, 1800) * 0.3 + play(KALIMBA, "e", 0.3).at(0.03) * 0.5


@effect("camera click.mp3")
def camera():
    shutter = click(2600) + knock(PLASTIC, 900, 0.05) * 0.7 + (click(1900, 0.04) + knock(PLASTIC, 620, 0.07)).at(0.08)
    return shutter + motor(0.22, (300, 420, 400)).swelled().at(0.17) * 0.15


@effect("pop up.mp3")
def tray_in():
    return slide(0.26, 392, 523, 784) * 0.6 + whoosh(0.3, 500, 1600) * 0.3 + pop(784).at(0.25)


@effect("pop down.mp3")
def tray_out():
    return slide(0.28, 784, 587, 392) * 0.6 + whoosh(0.3, 1600, 500) * 0.3 + thump(260).at(0.26) * 0.7


@effect("POP UP.mp3", within=1.0)
def wish_appears():
    return pop(523, 0.12) + play(VIBRAPHONE, "g c'2", 0.7).at(0.06) * 0.7


@effect("THINKING BUBBLE.mp3", within=1.0)
def thought():
    return series(0.12, [bubble(pitch, 0.15) for pitch in (392, 523, 659)]) + play(CELESTA, "g2", 0.5).at(0.38) * 0.5


@effect("pop up open.mp3", within=2.0)
def close_up_opens():
    return play(HARP, "C/E/G/c/e/g2", 0.9) + whoosh(0.4, 400, 900, 2200) * 0.35


@effect("pop up close.mp3", within=2.0)
def close_up_closes():
    return play(HARP, "g/e/c/G/C2", 0.7) + whoosh(0.35, 2000, 900, 400) * 0.35


@effect("window pop up open.mp3")
def window_opens():
    return play(PIZZICATO, "C G c", 0.6) + whoosh(0.3, 600, 1800) * 0.3


@effect("window pop up close.mp3")
def window_closes():
    return play(PIZZICATO, "c G C", 0.6) + whoosh(0.3, 1800, 600) * 0.3


@effect("entry effect.mp3", within=0.26)
def entrance():
    return whoosh(0.24, 500, 1100, 2600) + slide(0.2, 440, 600, 1047).swelled().at(0.03) * 0.35


@effect("tool entry.mp3")
def tool_arrives():
    return whoosh(0.25, 700, 2000) * 0.6 + boing(0.35, 392, 523, 523).at(0.18)


@effect("object in .mp3", within=0.44)
def thing_slides_in():
    return whoosh(0.28, 400, 800, 1700) * 0.7 + play(MARIMBA, "g", 0.18).at(0.23)


@effect("object out.mp3", within=3.0)
def thing_slides_out():
    return play(MARIMBA, "e/c/", 0.25) * 0.7 + whoosh(0.45, 1900, 900, 350)


@effect("put sound.mp3")
def put_down():
    return thump(240) + knock(WOOD, 523) * 0.6


@effect("Picture in.mp3", within=0.5)
def picture_in():
    return whoosh(0.3, 900, 2800) * 0.7 + rustle(0.25, 2600) * 0.3 + play(XYLOPHONE, "G/c/", 0.24).at(0.22) * 0.8


@effect("Picture out.mp3", within=0.5)
def picture_out():
    return play(XYLOPHONE, "c/G/", 0.24) * 0.7 + (whoosh(0.35, 2800, 800) * 0.7 + rustle(0.3, 2200) * 0.3).at(0.08)


@effect("Right tick.mp3", within=0.5)
def tick():
    return play(VIBRAPHONE, "e c'2", 0.46) + click(2200) * 0.3


def glitter(seconds):
    """Tiny bells on the notes of the pentatonic scale."""
    def bell():
        return tone(0.16, (2093, 2349, 2637, 3136, 3520, 4186)[int(between(0, 6))]).struck()
    return scatter(seconds, round(seconds * 28), bell).shaped((1, 0.7, 0.1))


def sparkle(name, instrument, notes, seconds):
    effect(name, within=1.0)(lambda: play(instrument, notes, seconds) + glitter(seconds - 0.2) * 0.22)


sparkle("Sparkle 2.mp3", CELESTA, "c/e/g/c'2", 0.8)
sparkle("Sparkle 3.mp3", GLOCKENSPIEL, "c/G/e/c/g2", 0.85)
sparkle("Sparkle 4.mp3", MUSIC_BOX, "e'/d'/c'/g/c'2", 0.9)
sparkle("Sparkle 5.mp3", HARP, "g/a/c'/d'/e'/g'2", 0.9)
sparkle("dress up sparkle.mp3", CELESTA, "G/A/c/d/e/g/a/c'2", 0.95)
sparkle("object tap sparkle.mp3", MUSIC_BOX, "g/e'2", 0.55)


@effect("particle 1.mp3", within=1.0)
def small_reward():
    return pop(660) * 0.5 + play(VIBRAPHONE, "e/g/c'3", 0.85) + glitter(0.6).at(0.1) * 0.25


@effect("particle 2.mp3")
def big_reward():
    band = perform([Part(STEEL_DRUM, "G c e g z e [egc']6"), Part(GLOCKENSPIEL, "z6 [ce]6", 65),
                    Part(PIZZICATO, "C2 E2 G2 [C,C]6", 85)], tempo=300)
    return band.trimmed().cut(1.6).normalised() + pop(440) * 0.4 + glitter(0.9).at(0.6) * 0.18


# Looped in the hospital, and struck every 0.7 s in the spa.
@loop("Time clock.mp3")
def clock():
    return (knock(WOOD, 1175, 0.08).at(0.01) + knock(WOOD, 784, 0.1).at(0.36)).wrapped(0.7)


@effect("door knock.mp3", within=0.8)
def door_knock():
    return series(0.17, [knock(WOOD, pitch, 0.14) + thump(170, 0.12) * 0.6 for pitch in (350, 335, 365)])


@effect("Door open.mp3")
def door_opens():
    latch = knock(METAL, 950, 0.06) + knock(WOOD, 420).at(0.07)
    shop_bell = series(0.09, [knock(GLASS, pitch, 0.5) for pitch in (1568, 2093, 1568)])
    return latch + creak(0.45, 110, 170, 240).at(0.15) * 0.5 + shop_bell.at(0.4) * 0.3
