"""The voice's tools need packages from PyPI that the game's build must never need: they run in a virtual environment
of their own, in the user's cache, made on the first run and made again when the requirements change."""

import os
import subprocess
import sys
import venv
from pathlib import Path

CACHE = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "larkmeadow"
REQUIREMENTS = ["piper-tts==1.8.0", "librosa==0.11.0", "numpy==2.4.6", "pillow==13.0.0", "torch==2.16.0",
                "transformers==5.27.1"]


def run(script):
    """Replaces this process with `script`, run by the environment's Python with this process's arguments."""
    home, requirements = CACHE / "voice" / "env", REQUIREMENTS
    installed = home / "installed.txt"
    if not installed.exists() or installed.read_text().split() != requirements:
        print(f"Setting up {home}", file=sys.stderr)
        venv.create(home, with_pip=True)
        subprocess.run([home / "bin" / "python", "-m", "pip", "install", "--quiet", *requirements], check=True)
        installed.write_text("\n".join(requirements))
    python = home / "bin" / "python"
    os.execv(python, [python, script, *sys.argv[1:]])
