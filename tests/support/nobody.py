"""The user whom a folder's modes stop: we run as root, whom they do not, so a folder that cannot be read is tried as
this user."""

import os
import subprocess

AS_NOBODY = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]


def nobody_can_run(*commands):
    """Whether we are root, and each command runs as nobody."""
    try:
        return os.geteuid() == 0 and all(
            subprocess.run([*AS_NOBODY, *command], capture_output=True, check=False).returncode == 0
            for command in commands)
    except OSError:
        return False
