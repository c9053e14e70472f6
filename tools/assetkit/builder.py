"""Brings the flat asset folder up to date, running the stale jobs side by side, and lists what is in it."""

import json
import multiprocessing
import os
import struct
import tempfile
import zlib
from pathlib import Path

from .catalogue import AssetError, LIST_NAME
from .rig_bounds import setup_bones, setup_bounds

# Jobs hold closures, which cannot be sent to a worker: the workers inherit this list when they fork.
_stale = []

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def build(jobs, out, workers=None, prune=False):
    """Returns how many jobs ran. With `prune`, files that no job makes any more are removed."""
    out.mkdir(parents=True, exist_ok=True)
    ledger_file = out.with_name(out.name + ".ledger.json")
    ledger = _read_ledger(ledger_file)
    if prune:
        for name in ledger.keys() - {name for job in jobs for name in job.names}:
            (out / name).unlink(missing_ok=True)
            del ledger[name]

    _stale[:] = [job for job in jobs if not all(_is_current(ledger.get(name), job, out / name) for name in job.names)]
    failures = []
    try:
        with multiprocessing.get_context("fork").Pool(workers) as pool:
            for index, made in pool.imap_unordered(_make, [(i, out) for i in range(len(_stale))]):
                job = _stale[index]
                if isinstance(made, str):
                    failures.append(f'{job.source}: "{job.names[0]}": {made}')
                else:
                    ledger.update(made)
    finally:
        ledger_file.write_text(json.dumps(ledger))
        _write_list(out, ledger)
    if failures:
        raise AssetError("\n".join(failures))
    return len(_stale)


def _read_ledger(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def _entry(fingerprint, path):
    """What the ledger keeps of a file that a job has made: its inputs, its size and checksum to tell it from a
    damaged copy, a picture's size, and a rig's box and bones, which the game gives a rig that it cannot read."""
    data = path.read_bytes()
    entry = {"fingerprint": fingerprint, "bytes": len(data), "crc32": zlib.crc32(data)}
    if data.startswith(PNG_SIGNATURE) and len(data) >= 24:
        entry["pixels"] = list(struct.unpack(">II", data[16:24]))
    atlas = path.with_suffix(".atlas")
    if path.suffix == ".json" and atlas.is_file():
        try:
            bounds = setup_bounds(data.decode(), atlas.read_text())
            entry["bones"] = setup_bones(data.decode())
        except (ValueError, KeyError, TypeError, IndexError) as error:
            raise AssetError(f'"{path.name}" is not a rig that can be measured: {error}') from error
        if bounds:
            entry["bounds"] = list(bounds)
    return entry


def _is_current(entry, job, path):
    """A file is made again when its inputs change, and when its bytes are not those it was made with: an entry without
    a checksum cannot tell a damaged copy, so its file is made again too."""
    try:
        return isinstance(entry, dict) and entry["fingerprint"] == job.fingerprint and "crc32" in entry and \
            path.stat().st_size == entry["bytes"] and zlib.crc32(path.read_bytes()) == entry["crc32"]
    except OSError:
        return False


def _write_list(out, ledger):
    """The game checks the folder by this list, and a picture that it cannot decode keeps the size listed here."""
    lines = ["# Each file that the asset build made: its name, its size in bytes and, for a picture, its width and",
             "# height in pixels; then crc32 and the CRC-32 of its bytes; then, for a rig, bounds and the left, bottom,",
             "# right and top of its setup pose, and for each of its bones, parents first, bone, its name, the number of",
             "# its parent among them (-1 for none), and its x, y, rotation, x scale and y scale in the setup pose. The",
             "# fields are separated by tabs."]
    for name, entry in sorted(ledger.items()):
        if isinstance(entry, dict):
            fields = [name, str(entry["bytes"]), *map(str, entry.get("pixels", []))]
            if "crc32" in entry:
                fields += ["crc32", str(entry["crc32"])]
            if "bounds" in entry:
                fields += ["bounds", *(f"{edge:.2f}" for edge in entry["bounds"])]
            for bone, *numbers in entry.get("bones", []):
                fields += ["bone", bone, *map(str, numbers)]
            lines.append("\t".join(fields))
    text = "\n".join(lines) + "\n"
    path = out / LIST_NAME
    if not path.is_file() or path.read_bytes() != text.encode():
        scratch = path.with_name("." + LIST_NAME)
        scratch.write_bytes(text.encode())
        os.replace(scratch, path)


def _make(task):
    """Makes a job's files and measures them in a scratch folder, so that an interrupted job, or one whose files cannot
    be measured, never leaves a file among the assets that the ledger does not vouch for. Returns the ledger's entries,
    or why there are none."""
    index, out = task
    job = _stale[index]
    try:
        with tempfile.TemporaryDirectory(dir=out.parent, prefix=".asset-") as scratch:
            job.make(Path(scratch))
            entries = {name: _entry(job.fingerprint, Path(scratch, name)) for name in job.names}
            for name in job.names:
                os.replace(Path(scratch, name), out / name)
    except (AssetError, OSError) as error:
        return index, str(error)
    return index, entries
