"""Plays levels as a child who listens would, records what the sound device hears through SDL's disk driver, and
finds each spoken line in the recording: whether it sounded to its end, how far above the music, and what stopped it
if something did. Draws a spectrogram of each level with every line marked.

Run by hand. For each level it writes into the output folder the player's script, the game's report, the recording
(LEVEL.raw: 44.1 kHz, 16 bit, stereo), LEVEL-1.png, LEVEL-2.png, ... of 30 s each and LEVEL-lines.png with its lines
close up; then lines.tsv for them all. A level plays in real time: all ten are about 17 minutes of play, which --jobs
shares out.
"""

import argparse
import csv
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from project import PROJECT, spoken_lines

from assetkit.mixer import Mixer

LEVELS = "trip hospital cleaning repair lost-and-found spa smoothie lunch puppy dress-up".split()
RATE = 44100
FRAME = 1 / 60
PIECE = 0.02  # Lines are compared with the recording in pieces this long,
SOUNDING = 0.1  # where the line is at least this share of its loudest piece,
TAIL = 0.1  # and its last sounds, so long, must be there for it to count as heard to its end.
SEARCH = 0.6  # A line is sought this far around the time that the line before it gives.
STRIP = 30.0
PIXELS_A_SECOND = 40
TOP_FREQUENCY = 8000


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", nargs="*", default=LEVELS, help="of " + ", ".join(LEVELS))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--listen", type=float, default=4, help="how long the player waits for a line to end")
    parser.add_argument("--build", type=Path, default=PROJECT / "build")
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--jobs", type=int, default=2, help="levels played at once")
    parser.add_argument("--measure-only", action="store_true", help="measure the recordings already in --out")
    return parser.parse_args()


@dataclass
class Play:
    """One spoken line, as the game's report tells it and as the recording holds it."""
    start: float
    name: str
    words: str
    length: float
    stopped: float | None = None
    stopped_by: str = ""
    over: list = field(default_factory=list)  # lines that began while this one sounded
    found: float | None = None  # where it begins in the recording, in seconds
    above_rest: float | None = None  # decibels above everything else that sounded with it
    # How strongly its last words are in the recording, as a share of how strongly the whole line is: near 1 if they
    # sounded, near 0 if they did not, whatever other sounds played over them.
    tail: float | None = None
    in_word: bool = False  # whether the game stopped it while a word was sounding

    @property
    def played(self):
        return (self.stopped if self.stopped is not None else self.start + self.length) - self.start

    @property
    def heard_to_its_end(self):
        return self.stopped is None and self.tail is not None and self.tail > 0.6

    def verdict(self):
        if self.found is None:
            return "not found in the recording"
        if self.stopped is None:
            return "whole" if self.heard_to_its_end else "cut short in the recording"
        where = "mid-word" if self.in_word else "between words"
        return f"stopped {where} after {self.played:.2f} s of {self.length:.2f} s by {self.stopped_by}"


def play_level(options, level):
    out = options.out
    script, report, raw = (out / f"{level}.{kind}" for kind in ("script", "timeline", "raw"))
    seed = ["--seed", str(options.seed)]
    played = subprocess.run([options.build / "autoplay", level, *seed, "--listen", str(options.listen)],
                            stdout=script.open("w"), stderr=subprocess.PIPE, text=True)
    if played.returncode != 0:
        raise RuntimeError(f"{level}: the player got stuck: {played.stderr.strip()}")
    environment = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(raw))
    subprocess.run([options.build / "aloud", *seed, script], stdout=report.open("w"), stderr=subprocess.DEVNULL,
                   env=environment, check=True)
    return level


def touch_times(script):
    """Game times of the touches that the player's script makes, as `replay` runs it."""
    times, now = [], 0.0
    for line in script.read_text().splitlines():
        verb, *numbers = line.split() or [""]
        if verb == "wait":
            now += float(numbers[0])
        elif verb in ("down", "up", "tap", "drag"):
            times.append((round(now, 3), verb))
            now += {"tap": 2 * FRAME, "drag": float(numbers[-1]) + FRAME if numbers else 0}.get(verb, 0)
    return times


def read_report(report, script, lines):
    """The spoken lines that the game played, what each overlapped, and the time the device opened."""
    events = [line.split("\t") for line in report.read_text().splitlines()]
    events = [(float(time), kind, rest[0] if rest else "") for time, kind, *rest in events if kind != "ok"]
    opened = next(time for time, kind, _ in events if kind in ("sound", "music"))
    touches = touch_times(script)
    plays, playing = [], {}
    for time, kind, subject in events:
        if kind == "sound" and subject in lines:
            words, length = lines[subject]
            play = Play(time, subject, words, length)
            for other in plays:
                if other.start < time < other.start + other.played:
                    other.over.append(subject)
            plays.append(play)
            playing.setdefault(subject, []).append(play)
        elif kind == "stop":
            open_plays = [p for p in playing.get(subject, []) if p.stopped is None and time < p.start + p.length]
            if open_plays:
                play = open_plays[-1]
                play.stopped = time
                play.stopped_by = cause(time, events, touches, subject)
    return plays, opened


def cause(time, events, touches, stopped):
    """What happened in the frame that stopped a line: a touch, a new scene, or the sounds that began."""
    near = lambda at: abs(at - time) < FRAME * 1.5
    reasons = [f"a touch ({verb})" for at, verb in touches if near(at)]
    reasons += [f"the {subject} scene" for at, kind, subject in events if kind == "scene" and near(at)]
    # A scene reports itself to the host as it is built, before its transition.
    reasons += ["the next scene, as it was built" for at, kind, subject in events
                if kind == "host" and subject == "sendScreen" and near(at)][:1]
    begun = [subject for at, kind, subject in events if kind == "sound" and near(at) and subject != stopped]
    if begun:
        reasons.append("what began then: " + ", ".join(dict.fromkeys(begun)))
    return "; ".join(reasons) or "nothing that the report shows"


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


PALETTE = np.array([(0, 0, 0), (20, 20, 90), (40, 60, 170), (150, 40, 150), (230, 80, 40), (250, 200, 40),
                    (255, 255, 230)], float)


def colours(levels, floor=-75):
    """Decibels from `floor` to 0 as colours, dark to bright."""
    where = np.clip((levels - floor) / -floor, 0, 1) * (len(PALETTE) - 1)
    low = np.floor(where).astype(int).clip(0, len(PALETTE) - 2)
    share = (where - low)[..., None]
    return (PALETTE[low] * (1 - share) + PALETTE[low + 1] * share).astype(np.uint8)


def spectrogram(signal, pixels_a_second=PIXELS_A_SECOND):
    """Decibels below the loudest, rows from the top frequency down to 0, a column each 1/pixels_a_second s."""
    hop, size = RATE // pixels_a_second, 2048
    window = np.hanning(size)
    count = max((len(signal) - size) // hop + 1, 0)
    frames = np.lib.stride_tricks.sliding_window_view(signal, size)[::hop][:count] * window
    power = np.abs(np.fft.rfft(frames, axis=1)) ** 2
    rows = int(TOP_FREQUENCY / (RATE / size))
    levels = 10 * np.log10(power[:, :rows].T[::-1] + 1e-9)
    return (levels - levels.max()).astype(np.float32)


def draw_strips(level, recording, plays, out):
    font = ImageFont.load_default()
    seconds = len(recording) / RATE
    picture = spectrogram(recording)
    band, axis, height = 46, 16, picture.shape[0]
    for number, start in enumerate(np.arange(0, seconds, STRIP), 1):
        columns = picture[:, int(start * PIXELS_A_SECOND):int((start + STRIP) * PIXELS_A_SECOND)]
        page = Image.new("RGB", (columns.shape[1] + 30, height + band + axis), "white")
        page.paste(Image.fromarray(colours(columns)), (30, band))
        draw = ImageDraw.Draw(page)
        x = lambda t: 30 + (t - start) * PIXELS_A_SECOND
        for khz in range(0, TOP_FREQUENCY // 1000 + 1, 2):
            draw.text((2, band + height - khz * 1000 / TOP_FREQUENCY * height - 5), f"{khz}k", fill="black",
                      font=font)
        for tick in range(int(start), int(start + STRIP) + 1):
            draw.line([(x(tick), band + height), (x(tick), band + height + 3)], fill="black")
            if tick % 5 == 0:
                draw.text((x(tick) + 2, band + height + 3), f"{tick} s", fill="black", font=font)
        for index, play in enumerate(plays, 1):
            if play.found is None or not start - 5 < play.found < start + STRIP:
                continue
            colour = "green" if play.heard_to_its_end else "darkorange" if play.stopped is not None else "red"
            row = 4 + (index % 3) * 13
            begin, end = x(play.found), x(play.found + play.played)
            draw.rectangle([begin, row, end, row + 9], fill=colour)
            draw.text((begin + 2, row - 1), str(index), fill="white", font=font)
            draw.line([(begin, band), (begin, band + height)], fill=colour)
            draw.line([(end, band), (end, band + height)], fill=colour)
        page.save(out / f"{level}-{number}.png")


def draw_lines(level, recording, plays, out):
    """Each line close up, from a little before it to a little after, in rows of three."""
    font = ImageFont.load_default()
    before, after, pixels_a_second = 0.3, 0.5, 160
    found = [(index, play) for index, play in enumerate(plays, 1) if play.found is not None]
    if not found:
        return
    width, height, title = 3.6 * pixels_a_second, 200, 28
    page = Image.new("RGB", (int(3 * width), int(-(-len(found) // 3) * (height + title))), "white")
    for place, (index, play) in enumerate(found):
        left, top = int(place % 3 * width), int(place // 3 * (height + title))
        begin = max(int((play.found - before) * RATE), 0)
        piece = recording[begin:int((play.found + play.played + after) * RATE)]
        columns = spectrogram(piece, pixels_a_second)[:, :int(width) - 4]
        picture = Image.fromarray(colours(columns))
        page.paste(picture.resize((picture.width, height)), (left, top + title))
        draw = ImageDraw.Draw(page)
        x = lambda t: left + (t - begin / RATE) * pixels_a_second
        colour = "green" if play.heard_to_its_end else "darkorange" if play.stopped is not None else "red"
        for t in (play.found, play.found + play.played):
            draw.line([(x(t), top + title), (x(t), top + title + height)], fill=colour, width=2)
        draw.text((left + 2, top + 2), f"{index}. {play.words}", fill="black", font=font)
        draw.text((left + 2, top + 14), play.verdict()[:90], fill=colour, font=font)
    page.save(out / f"{level}-lines.png")


def main():
    options = parse_arguments()
    options.out.mkdir(parents=True, exist_ok=True)
    mixer = Mixer(RATE)
    takes, lines = {}, {}
    for name, cue in spoken_lines().items():
        takes[name] = np.array(mixer.decode(options.build / "assets" / name), np.float32)
        lines[name] = cue.words, len(takes[name]) / RATE

    if not options.measure_only:
        with ThreadPoolExecutor(options.jobs) as pool:
            for level in pool.map(lambda level: play_level(options, level), options.levels):
                print(f"{level}: played", file=sys.stderr)

    rows = []
    for level in options.levels:
        plays, opened = read_report(options.out / f"{level}.timeline", options.out / f"{level}.script", lines)
        stereo = np.fromfile(options.out / f"{level}.raw", np.int16).astype(np.float32).reshape(-1, 2)
        recording = stereo.mean(axis=1)
        follow(recording, plays, opened, takes)
        draw_strips(level, recording, plays, options.out)
        draw_lines(level, recording, plays, options.out)
        for index, play in enumerate(plays, 1):
            rows.append([level, index, f"{play.start:.3f}", "" if play.found is None else f"{play.found:.3f}",
                         play.name, play.words, f"{play.length:.2f}", f"{play.played:.2f}",
                         "" if play.above_rest is None else f"{play.above_rest:.1f}",
                         "" if play.tail is None else f"{play.tail:.2f}", ", ".join(play.over), play.verdict()])

    header = ["level", "line", "game time", "in recording", "file", "words", "length", "played", "dB above the rest",
              "last words", "lines begun over it", "verdict"]
    with (options.out / "lines.tsv").open("w", newline="") as table:
        csv.writer(table, delimiter="\t", lineterminator="\n").writerows([header, *rows])
    verdicts = [row[-1] for row in rows]
    whole = sum(verdict == "whole" for verdict in verdicts)
    print(f"{len(rows)} lines played; {whole} whole")
    for row in rows:
        if row[-1] != "whole" or row[10]:
            print(f"{row[0]} {row[1]} at {row[2]} s: {row[5]!r} {row[-1]}" + (f"; begun over it: {row[10]}"
                                                                              if row[10] else ""))
    levels = [float(row[8]) for row in rows if row[8]]
    if levels:
        print(f"above the music and the rest: median {np.median(levels):.1f} dB, lowest {min(levels):.1f} dB")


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


if __name__ == "__main__":
    main()
