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
from pathlib import Path

import numpy as np

from drawing import draw_lines, draw_strips
from measures import RATE, follow
from project import PROJECT, spoken_lines
from report import read_report

from assetkit.mixer import Mixer

LEVELS = "trip hospital cleaning repair lost-and-found spa smoothie lunch puppy dress-up".split()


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


if __name__ == "__main__":
    main()
