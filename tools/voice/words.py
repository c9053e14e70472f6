"""How many of a line's words a listener got wrong."""

import re

# Two spellings of one thing, and the game's name, which a listener cannot know is one word.
SAME_WORDS = {"alright": "all right", "ok": "okay", "1": "one", "2": "two", "3": "three", "lark meadow": "larkmeadow",
              "x ray": "xray", "bye bye": "byebye", "aloe vera": "aloevera", "suncream": "sun cream",
              "eyemask": "eye mask", "eyedrops": "eye drops"}


def normalised(text):
    """Lower-case words without punctuation, where two spellings of one word are one."""
    text = " " + re.sub(r"[^a-z0-9' ]+", " ", text.lower().replace("-", " ")) + " "
    for spelling, word in SAME_WORDS.items():
        text = text.replace(f" {spelling} ", f" {word} ")
    return text.split()


def errors(said, heard):
    """How many words must be put in, left out or changed to make `heard` of `said`: the edit distance."""
    said, heard = normalised(said), normalised(heard)
    row = list(range(len(heard) + 1))
    for i, word in enumerate(said, 1):
        previous, row[0] = row[0], i
        for j, other in enumerate(heard, 1):
            previous, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, previous + (word != other))
    return row[-1]
