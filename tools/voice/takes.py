"""The bookkeeping of the takes: which take still says its line, and keeping a new one so that no interruption
leaves a take that its index does not vouch for."""

import json

from assetkit.sounds import SPARE_TIME
from assetkit.speech import digest

MARGIN = 0.05  # Left before and after the words, for the build to trim.
SAFETY = 0.03  # The build's trimming and resampling may leave a little more than the words.


def is_recorded(name, cue):
    """Whether the take says the words in the voice, is the file that was recorded, and still ends before the game
    cuts it off: what the build asks of it."""
    entry, path = cue.takes.index.get(name), cue.takes.file(name)
    return bool(entry) and entry["words"] == cue.words and entry["voice"] == cue.voice.settings() and \
        entry["seconds"] - 2 * MARGIN <= cue.within - SPARE_TIME - SAFETY and path.exists() and \
        entry.get("sha1") == digest(path)


def scratch_file(path):
    """Where a take is written before it is moved into place, beside it so that the move is a rename."""
    return path.with_name(f".{path.name}.part")


def written(path, write):
    """Has `write` make the file in a scratch file, and moves it into place when whole: until then, what stood at
    `path` stands, and nothing at all if nothing did."""
    scratch = scratch_file(path)
    try:
        write(scratch)
        scratch.replace(path)
    finally:
        scratch.unlink(missing_ok=True)


def keep(takes, name, write, entry):
    """Has `write` make the take of `name`, and records `entry` for it with its digest. Until the take is whole the
    old one stands; after it the index is saved at once, and a take that an interruption leaves between the two does
    not match its digest, so it is recorded again."""
    path = takes.file(name)
    written(path, write)
    takes.index[name] = entry | {"sha1": digest(path)}
    save(takes)


def forget(takes, names):
    """Removes the takes of lines that are gone, and what an interrupted run left half written."""
    takes.folder.mkdir(parents=True, exist_ok=True)
    for name in takes.index.keys() - names:
        takes.file(name).unlink(missing_ok=True)
        del takes.index[name]
    for scratch in takes.folder.glob(".*.part"):
        scratch.unlink()


def save(takes):
    """One take a line, so that a retake shows as one changed line."""
    entries = (f"{json.dumps(name, ensure_ascii=False)}: {json.dumps(entry, ensure_ascii=False)}"
               for name, entry in sorted(takes.index.items()))
    scratch = takes.index_file.with_name(takes.index_file.name + ".new")
    scratch.write_text("{\n" + ",\n".join(entries) + "\n}\n")
    scratch.replace(takes.index_file)
