"""Brings the flat asset folder up to date, running the stale jobs side by side."""

import json
import multiprocessing
import os
import tempfile
from pathlib import Path

from .catalogue import AssetError

# Jobs hold closures, which cannot be sent to a worker: the workers inherit this list when they fork.
_stale = []


def build(jobs, out, workers=None, prune=False):
    """Returns how many jobs ran. With `prune`, files that no job makes any more are removed."""
    out.mkdir(parents=True, exist_ok=True)
    ledger_file = out.with_name(out.name + ".ledger.json")
    ledger = _read_ledger(ledger_file)
    if prune:
        for name in ledger.keys() - {name for job in jobs for name in job.names}:
            (out / name).unlink(missing_ok=True)
            del ledger[name]

    _stale[:] = [job for job in jobs
                 if any(ledger.get(name) != job.fingerprint or not (out / name).exists() for name in job.names)]
    failures = []
    try:
        with multiprocessing.get_context("fork").Pool(workers) as pool:
            for index, failure in pool.imap_unordered(_make, [(i, out) for i in range(len(_stale))]):
                job = _stale[index]
                if failure:
                    failures.append(f'{job.source}: "{job.names[0]}": {failure}')
                else:
                    ledger.update(dict.fromkeys(job.names, job.fingerprint))
    finally:
        ledger_file.write_text(json.dumps(ledger))
    if failures:
        raise AssetError("\n".join(failures))
    return len(_stale)


def _read_ledger(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def _make(task):
    index, out = task
    job = _stale[index]
    try:
        # A scratch folder, so that an interrupted job never leaves half a file among the assets.
        with tempfile.TemporaryDirectory(dir=out.parent, prefix=".asset-") as scratch:
            job.make(Path(scratch))
            for name in job.names:
                os.replace(Path(scratch, name), out / name)
    except (AssetError, OSError) as error:
        return index, str(error)
    return index, None
