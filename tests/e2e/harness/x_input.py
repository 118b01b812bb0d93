# SPDX-License-Identifier: GPL-3.0-or-later
"""Real X input through xdotool: pointer moves, button clicks and key
strokes reach the tool exactly as a user's would."""

import os
import subprocess
from dataclasses import dataclass

COMMAND_TIMEOUT = 20
# Between the strokes of one gesture: long enough for the tool to take each.
STROKE_DELAY_MS = "60"


class XInputUnavailable(Exception):
    """xdotool is missing or cannot talk to the display."""


@dataclass(frozen=True)
class XWindow:
    id: int
    name: str
    x: int
    y: int
    width: int
    height: int


class XInput:
    def __init__(self, display):
        self._environment = dict(os.environ, DISPLAY=display)

    def _run(self, *arguments, check=True):
        try:
            done = subprocess.run(["xdotool", *arguments], env=self._environment,
                                  capture_output=True, text=True, timeout=COMMAND_TIMEOUT)
        except OSError as error:
            raise XInputUnavailable(f"cannot run xdotool: {error}") from error
        if check and done.returncode != 0:
            raise RuntimeError(f"xdotool {' '.join(arguments)}: {done.stderr.strip()}")
        return done

    def check_display(self):
        """Raises XInputUnavailable unless xdotool reaches the display."""
        if self._run("getdisplaygeometry", check=False).returncode != 0:
            raise XInputUnavailable("xdotool cannot reach the X display")

    def click(self, x, y, count=1):
        self._run("mousemove", str(x), str(y),
                  "click", "--repeat", str(count), "--delay", STROKE_DELAY_MS, "1")

    def drag(self, start, end):
        self._run("mousemove", str(start[0]), str(start[1]), "mousedown", "1",
                  "mousemove", str(end[0]), str(end[1]), "mouseup", "1")

    def key(self, *names):
        self._run("key", "--delay", STROKE_DELAY_MS, *names)

    def type(self, text):
        self._run("type", "--delay", STROKE_DELAY_MS, text)

    def windows(self, class_name):
        """The visible top-level windows of that X class, oldest first."""
        found = self._run("search", "--onlyvisible", "--class", class_name, check=False)
        ids = sorted(int(line) for line in found.stdout.split())
        return [window for window in map(self._describe, ids) if window is not None]

    def _describe(self, window_id):
        name = self._run("getwindowname", str(window_id), check=False)
        geometry = self._run("getwindowgeometry", "--shell", str(window_id), check=False)
        if name.returncode != 0 or geometry.returncode != 0:
            return None  # gone meanwhile
        fields = dict(line.split("=", 1) for line in geometry.stdout.split())
        return XWindow(window_id, name.stdout.rstrip("\n"), int(fields["X"]), int(fields["Y"]),
                       int(fields["WIDTH"]), int(fields["HEIGHT"]))
