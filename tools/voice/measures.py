"""Finds each spoken line in the recording of a play-through, and measures it there: how far it stood above everything
else that sounded, whether its last sounds were heard, and whether a word was sounding where the game stopped it."""

import numpy as np

RATE = 44100  # The recording's, and the takes', as they are decoded for it.
PIECE = 0.02  # Lines are compared with the recording in pieces this long,
SOUNDING = 0.1  # where the line is at least this share of its loudest piece,
TAIL = 0.1  # and its last sounds, so long, must be there for it to count as heard to its end.
SEARCH = 0.6  # A line is sought this far around the time that the line before it gives.


def follow(recording, plays, opened, takes):
    """Finds the lines in the recording one after another, each near where the one before it puts it. A frame that
    takes long, one that saves a photograph say, starts the sounds that it asks for late, and the frames after it
    catch up."""
    anchor = (opened, 0)  # The device opens as the first sound plays.
    for play in plays:
        predicted = anchor[1] + int(round((play.start - anchor[0]) * RATE))
        found = measure(recording, play, takes[play.name], predicted)
        if found is not None:
            anchor = (play.start, found)


def pieces(signal, size):
    count = len(signal) // size
    return np.sqrt(np.mean(signal[:count * size].reshape(count, size) ** 2, axis=1))


def measure(recording, play, take, position, search=SEARCH):
    """Finds the line within `search` seconds of `position` (in samples) and measures it there."""
    played = min(len(take), int(round(play.played * RATE)))
    sought = take[:played]
    reach = int(search * RATE)
    begin = max(position - reach, 0)
    heard = recording[begin:position + reach + played]
    if len(heard) < played or not np.any(sought):
        return None
    size = 1 << int(np.ceil(np.log2(len(heard) + played)))
    correlation = np.fft.irfft(np.fft.rfft(heard, size) * np.conj(np.fft.rfft(sought, size)), size)
    lag = int(np.argmax(correlation[:len(heard) - played + 1]))
    there = heard[lag:lag + played]
    gain = float(np.dot(there, sought) / np.dot(sought, sought))
    line, left = gain * sought, there - gain * sought

    size = int(PIECE * RATE)
    loudness = pieces(sought, size)
    sounding = np.flatnonzero(loudness >= SOUNDING * loudness.max())
    line_level, left_level = pieces(line, size)[sounding], pieces(left, size)[sounding]
    play.found = (begin + lag) / RATE
    play.above_rest = 20 * np.log10(np.sqrt(np.mean(line_level ** 2)) / max(np.sqrt(np.mean(left_level ** 2)), 1e-9))
    last = sounding[sounding * PIECE >= sounding[-1] * PIECE - TAIL]
    samples = np.concatenate([np.arange(piece * size, (piece + 1) * size) for piece in last])
    play.tail = float(np.dot(there[samples], sought[samples]) / np.dot(sought[samples], sought[samples]) / gain)
    if play.stopped is not None:
        whole = pieces(take, size)
        at = min(int(play.played / PIECE), len(whole) - 1)
        play.in_word = bool(whole[max(at - 1, 0):at + 1].max() >= 10 ** (-30 / 20) * whole.max())
    return begin + lag
