"""Has a speech recogniser listen to every built line, and says how many of its words it heard wrong.

Run by hand after recording: it fetches the recogniser by its model-hub name (openai/whisper-small by default). Give a
second folder of built lines, an older voice's, to compare the two side by side. What it has heard is kept by each
file's digest, since a recogniser on a CPU is slow, so a second run listens only to lines that changed.
"""

import argparse
import json
from pathlib import Path

import numpy as np

from environment import CACHE
from listening import RATE, Recogniser
from project import PROJECT, spoken_lines
from words import errors, normalised

from assetkit.mixer import Mixer
from assetkit.speech import digest

BATCH = 8


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=Path, default=PROJECT / "build" / "assets", help="the built lines")
    parser.add_argument("--old", type=Path, help="the same lines in another voice")
    parser.add_argument("--model", default="openai/whisper-small", help="the recogniser, by its model-hub name")
    parser.add_argument("--worst", type=int, default=10, help="how many of the worst lines to list")
    return parser.parse_args()


class Listener:
    def __init__(self, model):
        self.model_name, self.recognise = model, Recogniser(model)
        self.mixer = Mixer(RATE)
        self.memory_file = CACHE / "voice" / "heard.json"
        self.memory = json.loads(self.memory_file.read_text()) if self.memory_file.exists() else {}

    def hear(self, paths):
        """What was heard in each file, and how long it lasts."""
        sounds = [np.array(self.mixer.decode(path), np.float32) / 32768 for path in paths]
        keys = [f"{self.model_name} {digest(path)}" for path in paths]
        unheard = [(key, sound) for key, sound in zip(keys, sounds) if key not in self.memory]
        for start in range(0, len(unheard), BATCH):
            batch = unheard[start:start + BATCH]
            self.memory.update(zip((key for key, _ in batch), self.recognise([sound for _, sound in batch])))
            self.memory_file.write_text(json.dumps(self.memory))
        return [(self.memory[key], len(sound) / RATE) for key, sound in zip(keys, sounds)]


def main():
    options = parse_arguments()
    lines = {name: cue.words for name, cue in spoken_lines().items()}
    names = sorted(lines)
    listener = Listener(options.model)
    folders = {"new": options.assets} | ({"old": options.old} if options.old else {})
    results = {}  # (voice, name): (words heard wrong, words said, what was heard, seconds)
    for voice, folder in folders.items():
        for name, (text, seconds) in zip(names, listener.hear([folder / name for name in names])):
            results[voice, name] = errors(lines[name], text), len(normalised(lines[name])), text, seconds

    print("\t".join(["line", "words"] + [f"{voice} wrong\t{voice} words/s\t{voice} heard" for voice in folders]))
    for name in names:
        row = [name, lines[name]]
        for voice in folders:
            wrong, count, text, seconds = results[voice, name]
            row += [f"{wrong / count:.0%}", f"{count / seconds:.2f}", text]
        print("\t".join(row))
    for voice in folders:
        ours = [results[voice, name] for name in names]
        wrong, count, seconds = (sum(value[i] for value in ours) for i in (0, 1, 3))
        print(f"\n{voice}: {wrong} of {count} words heard wrong ({wrong / count:.1%}), {count / seconds:.2f} words a "
              f"second")
    for voice in folders:
        print(f"\nThe worst {options.worst} lines of the {voice} voice:")
        ranked = sorted(names, key=lambda name: results[voice, name][0] / results[voice, name][1], reverse=True)
        for name in ranked[:options.worst]:
            wrong, count, text, _ = results[voice, name]
            print(f"{wrong / count:5.0%}  {lines[name]!r} heard as {text!r}")


if __name__ == "__main__":
    main()
