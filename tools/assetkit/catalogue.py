"""What there is to build: recipes register jobs here when they are imported."""

import hashlib
import importlib
import subprocess
import sys
import traceback
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class AssetError(Exception):
    """A fault in a recipe, worded for the person who wrote it."""


# The build lists what it made in this file of the asset folder, which the game reads at start.
LIST_NAME = "asset-list.txt"


@dataclass(frozen=True)
class Job:
    names: tuple[str, ...]
    source: Path
    fingerprint: str
    make: Callable[[Path], None]


_jobs: list[Job] = []
_source_of: dict[str, Path] = {}
_root = Path()


def register(names, inputs, make):
    """Adds a job. `make(folder)` writes the files `names` there, and runs again when `inputs` change."""
    source = calling_recipe()
    for name in names:
        if not name or any(letter in name for letter in "/\t\n") or name.startswith("."):
            raise AssetError(f'"{name}" is not a plain file name')
        if name == LIST_NAME:
            raise AssetError(f'"{name}" is the name of the list of assets')
        if name in _source_of:
            raise AssetError(f'"{name}" is already made by {_source_of[name]}')
        _source_of[name] = source
    fingerprint = hashlib.sha1(repr((names, inputs)).encode()).hexdigest()
    _jobs.append(Job(tuple(names), source, fingerprint, make))


def run_tool(*command, stdin=b""):
    """Runs a program, never through a shell, and returns its output."""
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if done.returncode != 0:
        raise AssetError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def load(root, within=None):
    """Imports every recipe under `root`, or only those `within` one file or folder of it."""
    global _root
    _root = root.resolve()
    within = (within or root).resolve()
    sys.path.insert(0, str(_root.parent))
    for recipe in [within] if within.is_file() else sorted(within.rglob("*.py")):
        try:
            importlib.import_module(".".join(recipe.relative_to(_root.parent).with_suffix("").parts))
        except Exception as error:
            raise AssetError(f"{_place_of(error, recipe)}: {type(error).__name__}: {error}") from error
    return [job for job in _jobs if job.source.is_relative_to(within)]


def calling_recipe():
    """The recipe being imported, even when it registers through another recipe's function."""
    for frame, _ in traceback.walk_stack(sys._getframe()):
        path = Path(frame.f_code.co_filename)
        if frame.f_code.co_name == "<module>" and path.is_relative_to(_root):
            return path
    return _root


def _place_of(error, recipe):
    places = [f"{frame.filename}:{frame.lineno}" for frame in traceback.extract_tb(error.__traceback__)
              if Path(frame.filename).is_relative_to(_root)]
    return " > ".join(places) or recipe
