# SPDX-License-Identifier: GPL-3.0-or-later
"""One run of the built ombrel on virtual devices from a scenario file, on
the suite's X display, with its device trace, control socket and output in
a directory of its own."""

import os
import shutil
import subprocess
import tempfile
from pathlib import Path

from .control_channel import ControlChannel
from .hid_trace import HidTrace
from .settings import SCENARIO_DIRECTORY
from .waiting import wait_until

LEAK_SUPPRESSIONS = Path(__file__).resolve().parent / "lsan_suppressions.txt"
# A debug build starting on a busy machine can take a while.
START_TIMEOUT = 30.0
EXIT_TIMEOUT = 15.0
MAIN_DIALOG = 102
MAIN_CAPTION = "OmbrelCR"
# Qt names the tool's windows after the program file.
WINDOW_CLASS = "ombrel"
# A developer's desktop settings that would move or restyle the tool's windows.
DESKTOP_SETTINGS = ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                    "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_FONT_DPI")


class OmbrelSession:
    def __init__(self, settings, x_input, scenario, locale="C.UTF-8", archive_usable=True):
        self._settings = settings
        self._x_input = x_input
        self._scenario = SCENARIO_DIRECTORY / scenario
        self._locale = locale
        self._directory = Path(tempfile.mkdtemp(prefix="ombrel-e2e-"))
        self.trace = HidTrace(self._directory / "trace.jsonl")
        self._log_path = self._directory / "ombrel.log"
        # The session's own archive: never the user's.
        self.archive_path = self._directory / "archive.sqlite"
        if not archive_usable:
            # Its folder would be a plain file: the archive can never be made.
            (self._directory / "blocked").write_text("")
            self.archive_path = self._directory / "blocked" / "archive.sqlite"
        self._process = None
        self.control = None

    def start(self):
        runtime = self._directory / "runtime"
        runtime.mkdir(mode=0o700)
        environment = {name: value for name, value in os.environ.items()
                       if name not in DESKTOP_SETTINGS}
        # Screen pixels as the control channel gives them, and Fusion's message
        # boxes, whose text the mouse can select.
        environment.update(DISPLAY=self._settings.display, QT_QPA_PLATFORM="xcb",
                           QT_STYLE_OVERRIDE="Fusion", LANG="C.UTF-8", LC_ALL=self._locale,
                           XDG_RUNTIME_DIR=str(runtime),
                           # What the windows remember (the history window's range and
                           # split) stays with this run, never the next one.
                           XDG_CONFIG_HOME=str(self._directory / "config"))
        # Read only by a sanitizer build, which would else fail on a system library's leak.
        environment["LSAN_OPTIONS"] = ":".join(filter(None, (
            os.environ.get("LSAN_OPTIONS"), f"suppressions={LEAK_SUPPRESSIONS}")))
        socket_path = self._directory / "control.sock"
        with open(self._log_path, "wb") as log:
            # From the resources folder: the hardware test loads Images/ from there.
            self._process = subprocess.Popen(
                [str(self._settings.tool), f"--simulate={self._scenario}",
                 f"--hid-trace={self.trace.path}", f"--control={socket_path}",
                 f"--archive={self.archive_path}"],
                cwd=self._settings.resources, env=environment, stdin=subprocess.DEVNULL,
                stdout=log, stderr=subprocess.STDOUT)
        self.control = ControlChannel(socket_path, START_TIMEOUT, self.running)
        wait_until(lambda: self.control.dialogs() == [MAIN_DIALOG] and self.main_window(),
                   START_TIMEOUT, "the main dialog did not show")

    def running(self):
        return self._process is not None and self._process.poll() is None

    def windows(self):
        return self._x_input.windows(WINDOW_CLASS)

    def main_window(self):
        return next((window for window in self.windows() if window.name == MAIN_CAPTION), None)

    def log(self):
        return self._log_path.read_text(encoding="utf-8", errors="replace")

    def keep_evidence(self, destination):
        """Copies the trace and the tool's output to `destination`."""
        destination.mkdir(parents=True, exist_ok=True)
        for kept in (self.trace.path, self._log_path):
            if kept.exists():
                shutil.copy(kept, destination / kept.name)

    def stop(self):
        """Ends the run as `quit` does; returns the exit code."""
        if self._process is None:
            return None
        try:
            if self.running() and self.control is not None:
                self.control.ask("quit")
            code = self._process.wait(timeout=EXIT_TIMEOUT)
        except (OSError, subprocess.TimeoutExpired):  # ConnectionError is an OSError
            self._process.kill()
            code = self._process.wait()
        if self.control is not None:
            self.control.close()
        self._process = None
        return code

    def remove_directory(self):
        shutil.rmtree(self._directory, ignore_errors=True)
