"""The voice's tools need packages from PyPI that the game's build must never need: they run in a virtual environment
of their own, in the user's cache, made on the first run from the lock file beside this one, and made again, from
nothing, whenever the lock file changes."""

import importlib.util
import os
import platform
import re
import subprocess
import sys
import venv
from pathlib import Path

CACHE = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "larkmeadow"
LOCK = Path(__file__).with_name("requirements.lock")
# The lock pins PyTorch's CUDA libraries and its compiler Triton, which are built for x86-64 Linux alone.
MACHINES = {"x86_64"}
# What pip says when it cannot reach the package index at all.
UNREACHABLE = re.compile(r"Failed to establish a new connection|Temporary failure in name resolution|Network is "
                         r"unreachable|Read timed out|Connection to \S+ timed out")


def run(script):
    """Replaces this process with `script`, run by the environment's Python with this process's arguments."""
    home = CACHE / "voice" / "env"
    installed, wanted = home / "installed.txt", LOCK.read_text()
    if not installed.exists() or installed.read_text() != wanted:
        set_up(home)
        installed.write_text(wanted)
    python = home / "bin" / "python"
    os.execv(python, [python, script, *sys.argv[1:]])


def set_up(home):
    if platform.machine() not in MACHINES:
        sys.exit(f"The voice's tools cannot be set up on this {platform.machine()} machine: {LOCK.name} pins builds "
                 f"of PyTorch's CUDA libraries and of Triton that are made for x86-64 Linux only.")
    # Debian leaves ensurepip, which a virtual environment gets its pip from, to a package of its own.
    needs_venv = "The voice's tools need Python's ensurepip to make their environment: apt-get install python3-venv"
    if importlib.util.find_spec("ensurepip") is None:
        sys.exit(needs_venv)
    print(f"Setting up {home} from {LOCK.name}; it takes some minutes", file=sys.stderr)
    try:
        venv.create(home, with_pip=True, clear=True)
    except subprocess.CalledProcessError:
        sys.exit(needs_venv)
    log = home.parent / "setup.log"
    pip = [home / "bin" / "python", "-m", "pip"]
    with log.open("w") as out:
        steps = [[*pip, "install", "--no-deps", "--only-binary", ":all:", "-r", LOCK], [*pip, "check"]]
        failed = next((step for step in steps if subprocess.run(step, stdout=out, stderr=out).returncode), None)
    if failed == steps[0]:
        sys.exit(f"The voice's tools could not install their packages: {why_not_installed(log.read_text())} ({log} "
                 f"has pip's words)")
    if failed:
        sys.exit(f"The packages of {LOCK.name} do not fit together: {log} says which")


def why_not_installed(said):
    """What stopped pip installing the lock, from its own words."""
    if unreachable := UNREACHABLE.search(said):
        return f"PyPI could not be reached ({unreachable[0]})"
    if missing := re.search(r"No matching distribution found for (\S+)", said):
        return f"there is no build of {missing[1]} for Python {platform.python_version()} on {platform.machine()}"
    errors = [line.removeprefix("ERROR: ") for line in said.splitlines() if line.startswith("ERROR: ")]
    return errors[-1].rstrip(".") if errors else "pip stopped without saying why"
