# SPDX-License-Identifier: GPL-3.0-or-later
"""The X PRIMARY selection, which a Qt label fills when the user selects its
text with the mouse: the one way to read a message box from outside."""

import os
import subprocess

COMMAND_TIMEOUT = 10


def _environment(display):
    return dict(os.environ, DISPLAY=display)


def clear_primary(display):
    """Makes the selection empty, so a stale text can never pass for a new one."""
    # xclip keeps serving the empty text in the background until the tool takes
    # the selection over or the X server ends.
    subprocess.run(["xclip", "-selection", "primary", "-i", "/dev/null"],
                   env=_environment(display), check=True, timeout=COMMAND_TIMEOUT,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def read_primary(display):
    done = subprocess.run(["xclip", "-selection", "primary", "-o"], env=_environment(display),
                          capture_output=True, timeout=COMMAND_TIMEOUT)
    return done.stdout.decode("utf-8", errors="replace") if done.returncode == 0 else ""
