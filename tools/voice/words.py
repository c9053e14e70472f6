"""How many of a line's words a listener got wrong."""

import re

# Two spellings of one thing, and the game's name, which a listener cannot know is one word.
SAME_WORDS = {"alright": "all right", "ok": "okay", "1": "one", "2": "two", "3": "three", "lark meadow": "larkmeadow",
              "x ray": "xray", "bye bye": "byebye", "aloe vera": "aloevera", "suncream": "sun cream",
              "eyemask": "eye mask", "eyedrops": "eye drops"}
LONGEST_SPELLING = max(len(spelling.split()) for spelling in SAME_WORDS)


def normalised(text):
    """Lower-case words without punctuation, where two spellings of one word are one."""
    # A listener may write "it’s" with a typographer's apostrophe: the same word as "it's".
    text = text.lower().replace("’", "'").replace("‘", "'").replace("-", " ")
    words = [word.strip("'") for word in re.sub(r"[^a-z0-9' ]+", " ", text).split()]
    return same_spellings([word for word in words if word])


def same_spellings(words):
    """The words, with each spelling of `SAME_WORDS` replaced, the longest first, every time that it occurs."""
    result, at = [], 0
    while at < len(words):
        for length in range(min(LONGEST_SPELLING, len(words) - at), 0, -1):
            spelling = " ".join(words[at:at + length])
            if spelling in SAME_WORDS:
                result += SAME_WORDS[spelling].split()
                at += length
                break
        else:
            result.append(words[at])
            at += 1
    return result


def errors(said, heard):
    """How many words must be put in, left out or changed to make `heard` of `said`: the edit distance."""
    said, heard = normalised(said), normalised(heard)
    row = list(range(len(heard) + 1))
    for i, word in enumerate(said, 1):
        previous, row[0] = row[0], i
        for j, other in enumerate(heard, 1):
            previous, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, previous + (word != other))
    return row[-1]
