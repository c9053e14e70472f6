"""A small synthesiser for mono sounds.

Times are seconds and pitches are hertz. Wherever a value may move, it is a *curve*: a number, a tuple of values spread
evenly over the sound's length, or a function of the time. Sources peak at 1, so that their gains in a mix compare.
"""

import math
import operator
import random
from itertools import accumulate

RATE = 44100

# Seeded with the file's name before each sound is made, so that every build gives the same result.
chance = random.Random()


def count(seconds):
    return round(seconds * RATE)


def trace(curve, length):
    """A curve's value at each of `length` samples."""
    if callable(curve):
        return [curve(i / RATE) for i in range(length)]
    if not isinstance(curve, tuple):
        return [curve] * length
    values, steps = [], len(curve) - 1
    for step in range(steps):
        start, end, span = curve[step], curve[step + 1], length * (step + 1) // steps - len(values)
        values += [start + (end - start) * i / span for i in range(span)]
    return values


class Sound:
    """Samples that never change. `a + b` mixes two sounds, and `a * 0.5` halves one."""

    def __init__(self, samples=()):
        self.samples = list(samples)

    def __len__(self):
        return len(self.samples)

    def __add__(self, other):
        return mix([self, other])

    def __mul__(self, gain):
        return Sound([x * gain for x in self.samples])

    @property
    def seconds(self):
        return len(self) / RATE

    @property
    def peak(self):
        return max(max(self.samples), -min(self.samples))

    def normalised(self):
        return self * (1 / self.peak)

    def at(self, start):
        return Sound([0.0] * count(start) + self.samples)

    def then(self, other, gap=0.0):
        return Sound(self.samples + other.at(gap).samples)

    def shaped(self, curve):
        return Sound(map(operator.mul, self.samples, trace(curve, len(self))))

    def faded(self, rise=0.004, fall=0.02):
        samples = self.samples[:]
        for i, gain in enumerate(trace((0, 1), min(count(rise), len(self)))):
            samples[i] *= gain
        for i, gain in enumerate(trace((0, 1), min(count(fall), len(self)))):
            samples[-1 - i] *= gain
        return Sound(samples)

    def struck(self, rise=0.002):
        """Starts at once and dies away over its length."""
        speed = 5 / self.seconds
        return self.shaped(lambda t: math.exp(-speed * t)).faded(rise, self.seconds / 5)

    def swelled(self):
        speed = math.pi / self.seconds
        return self.shaped(lambda t: math.sin(speed * t) ** 2)

    def fluttered(self, rate, depth=1.0):
        return Sound(x * (1 - depth * (1 + math.cos(phase)) / 2)
                     for x, phase in zip(self.samples, _phases(rate, len(self))))

    def cut(self, seconds):
        """Fades out so as to end by then."""
        return Sound(self.samples[:count(seconds)]).faded(0, seconds * 0.4)

    def trimmed(self, floor=0.004):
        """Without the near silence at both ends."""
        least = self.peak * floor
        first = next(i for i, x in enumerate(self.samples) if abs(x) > least)
        last = next(i for i in reversed(range(len(self))) if abs(self.samples[i]) > least)
        return Sound(self.samples[first:last + 1]).faded(0.001, 0.008)

    def lowpass(self, pitch):
        return self._filtered(pitch, 0.7, low=1)

    def highpass(self, pitch):
        return self._filtered(pitch, 0.7, high=1)

    def band(self, pitch, sharpness):
        return self._filtered(pitch, sharpness, middle=1).normalised()

    def wrapped(self, seconds):
        """A loop of separate events: whatever rings on past the end is heard over the beginning."""
        period = count(seconds)
        laps = [Sound(self.samples[start:start + period]) for start in range(0, len(self), period)]
        return mix([Sound([0.0] * period), *laps])

    def blended(self, seconds):
        """A loop of a steady sound: what lies past the end is cross-faded into the beginning at constant power."""
        period = count(seconds)
        tail = self.samples[period:]
        head = self.samples[:len(tail)]
        likeness = sum(map(operator.mul, head, tail)) / (math.hypot(*head) * math.hypot(*tail))
        joint = [(new * x + old * (1 - x)) / math.sqrt(1 - 2 * x * (1 - x) * (1 - max(likeness, 0)))
                 for new, old, x in zip(head, tail, trace((0, 1), len(tail)))]
        return Sound(joint + self.samples[len(tail):period])

    def _filtered(self, pitch, sharpness, low=0, middle=0, high=0):
        # A state-variable filter, which stays stable however fast its pitch moves.
        damping, first, second, result = 1 / sharpness, 0.0, 0.0, []
        for x, hertz in zip(self.samples, trace(pitch, len(self))):
            g = math.tan(math.pi * hertz / RATE)
            banded = (first + g * (x - second)) / (1 + g * (g + damping))
            lowered = second + g * banded
            first, second = 2 * banded - first, 2 * lowered - second
            result.append(low * lowered + middle * banded + high * (x - damping * banded - lowered))
        return Sound(result)


def mix(sounds):
    return arrange((0, sound) for sound in sounds)


def arrange(events):
    """Mixes (start, sound) pairs."""
    total = []
    for start, sound in events:
        first = count(start)
        last = first + len(sound)
        total += [0.0] * (last - len(total))
        total[first:last] = map(operator.add, total[first:last], sound.samples)
    return Sound(total)


def series(gap, sounds):
    return arrange((gap * i, sound) for i, sound in enumerate(sounds))


def scatter(seconds, number, make, thinning=1.0):
    """`number` sounds from `make()` at uneven times and strengths. A `thinning` above 1 crowds them to the start."""
    return arrange((seconds * ((i + chance.random()) / number) ** thinning, make() * chance.uniform(0.35, 1))
                   for i in range(number)).normalised()


def between(low, high):
    return chance.uniform(low, high)


def tone(seconds, pitch, harmonics=(1,), vibrato=(0, 0)):
    """`harmonics` are the strengths of the overtones; `vibrato` is a rate, and a depth as a share of the pitch."""
    phases = _phases(pitch, count(seconds), vibrato)
    return mix(Sound([strength * math.sin(number * phase) for phase in phases])
               for number, strength in enumerate(harmonics, 1) if strength).normalised()


def hiss(seconds, pitch, sharpness=1.0):
    """Noise round a pitch, with the piercing top taken off."""
    white = Sound(chance.uniform(-1, 1) for _ in range(count(seconds)))
    return white.band(pitch, sharpness).lowpass(6500).normalised()


def voice(seconds, pitch, mouth, tongue, vibrato=(0, 0), breath=0.04):
    """An animal's call. The resonances `mouth` and `tongue` make its vowel: (900, 1500) "ah", (400, 900) "oo"."""
    throat = tone(seconds, pitch, [1 / n ** 0.8 for n in range(1, 11)], vibrato) + hiss(seconds, 2000, 0.6) * breath
    return (throat.band(mouth, 3) + throat.band(tongue, 5) * 0.6 + throat.band(3600, 5) * 0.1).normalised()


def _phases(pitch, length, vibrato=(0, 0)):
    step, (rate, depth) = math.tau / RATE, vibrato
    return list(accumulate(step * hertz * (1 + depth * math.sin(step * rate * i))
                           for i, hertz in enumerate(trace(pitch, length))))
