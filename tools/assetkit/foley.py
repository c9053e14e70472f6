"""The small noises that effects are layered from."""

from .synth import between, hiss, mix, scatter, tone

# The partials of a struck thing: (multiple of its pitch, strength, share of the time that it rings).
WOOD = ((1, 1, 1), (1.58, 0.5, 0.7), (2.76, 0.4, 0.5), (4.2, 0.2, 0.3))
PLASTIC = ((1, 1, 1), (1.9, 0.5, 0.5), (3.3, 0.3, 0.3))
METAL = ((1, 1, 1), (1.47, 0.5, 0.8), (2.09, 0.4, 0.6), (2.9, 0.2, 0.4))
GLASS = ((1, 1, 1), (2.32, 0.35, 0.6), (3.9, 0.1, 0.3))
TILE = ((1, 1, 1), (1.34, 0.7, 0.8), (1.83, 0.5, 0.6), (2.4, 0.3, 0.5))


def knock(material, pitch, seconds=0.12):
    partials = [tone(seconds * ring, pitch * ratio).struck(0.001) * strength for ratio, strength, ring in material]
    return (mix(partials) + click(min(pitch * 3, 3500)) * 0.5).normalised()


def click(pitch, seconds=0.02):
    return hiss(seconds, pitch, 3).struck(0.0005).normalised()


def thump(pitch, seconds=0.16):
    """Something soft landing. The overtones let a tablet's small speaker carry it."""
    body = tone(seconds, (pitch * 1.6, pitch, pitch * 0.85, pitch * 0.8), (1, 0.5, 0.25)).struck(0.003)
    return body + hiss(seconds / 2, pitch * 4).struck() * 0.4


def pop(pitch, seconds=0.09):
    return tone(seconds, (pitch * 0.55, pitch * 1.2, pitch * 1.5, pitch * 1.6), (1, 0.15)).struck() + click(1500) * 0.2


def bubble(pitch, seconds=0.07):
    """A bubble's note rises as it nears the surface."""
    return tone(seconds, (pitch, pitch * 1.2, pitch * 1.9)).struck(0.003)


def bubbles(seconds, number, low, high, thinning=1.0):
    def one():
        pitch = low * (high / low) ** between(0, 1)
        return bubble(pitch, between(1, 1.8) * pitch ** -0.5 * 1.5)
    return scatter(seconds, number, one, thinning)


def splash(seconds, pitch=1500):
    spray = hiss(seconds, (pitch * 0.6, pitch * 1.5, pitch * 1.2, pitch), 0.8).struck(0.025).normalised()
    drops = bubbles(seconds * 0.85, round(seconds * 45), pitch * 0.3, pitch * 1.5, 1.5).shaped((1, 0.7, 0.25))
    return spray + drops * 0.55


def whoosh(seconds, *pitches):
    return hiss(seconds, pitches, 2.2).swelled().normalised()


def slide(seconds, *pitches):
    """A slide whistle."""
    return (tone(seconds, pitches, (1, 0.12, 0.06), (7, 0.012)) + hiss(seconds, pitches, 9) * 0.2).faded(0.02, 0.07)


def boing(seconds, *pitches):
    return tone(seconds, pitches, (1, 0.45, 0.2, 0.1), (17, 0.12)).struck(0.005)


def squeak(seconds, *pitches):
    return tone(seconds, pitches, (1, 0.35, 0.15), (38, 0.025)).swelled()


def rasp(seconds, rate, pitch, sharpness=2.0):
    """Teeth, ridges or threads passing `rate` times a second."""
    return hiss(seconds, pitch, sharpness).fluttered(rate).fluttered(rate).normalised()


def crackle(seconds, number, low, high, thinning=1.0):
    return scatter(seconds, number, lambda: click(between(low, high), between(0.012, 0.035)), thinning)


def rustle(seconds, pitch):
    """Leaves or paper when high, cloth when low."""
    grains = crackle(seconds, round(seconds * 130), pitch * 0.6, pitch * 1.5)
    return (grains + hiss(seconds, pitch) * 0.45).swelled().normalised()


def squelch(seconds, *pitches):
    smear = hiss(seconds, pitches, 5).fluttered((24, 40), 0.6)
    return (smear + bubbles(seconds * 0.85, round(seconds * 40), min(pitches), max(pitches)) * 0.5).swelled()


def creak(seconds, *pitches):
    """Wood that sticks and slips; `pitches` are the slips per second."""
    slips = tone(seconds, pitches, [1] * 14, (11, 0.04))
    return (slips.band(750, 5) + slips.band(1350, 6) * 0.6).normalised().faded(seconds / 4, seconds / 3)


def motor(seconds, pitch, vibrato=(0, 0)):
    return tone(seconds, pitch, (0.6, 1, 0.7, 0.6, 0.35, 0.3, 0.15, 0.15, 0.08, 0.06), vibrato)


def clap(pitch=1300):
    """Two padded paws, which never meet quite evenly."""
    return (hiss(0.012, pitch, 1.6).struck() * 0.6 + hiss(0.085, pitch, 1.6).struck(0.001).at(0.008)
            + thump(pitch / 4, 0.05).at(0.008) * 0.25)
