# SPDX-License-Identifier: GPL-3.0-or-later
"""An Xvfb of the suite's own, on a display number the server picks itself
(-displayfd), so parallel runs never race for one."""

import os
import select
import subprocess
import time

SCREEN_GEOMETRY = "1280x1024x24"
START_TIMEOUT = 15.0


class XServerUnavailable(Exception):
    """Xvfb is missing or cannot start on this machine."""


class XServer:
    def __init__(self):
        self.display = None
        self._process = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exception):
        self.stop()

    def start(self):
        read_end, write_end = os.pipe()
        try:
            self._process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN_GEOMETRY,
                 "-nolisten", "tcp"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except OSError as error:
            os.close(read_end)
            raise XServerUnavailable(f"cannot run Xvfb: {error}") from error
        finally:
            os.close(write_end)
        try:
            self.display = ":" + self._read_display_number(read_end)
        finally:
            os.close(read_end)

    def _read_display_number(self, read_end):
        # Xvfb writes the number and a newline once it accepts connections.
        received = b""
        deadline = time.monotonic() + START_TIMEOUT
        while not received.endswith(b"\n"):
            left = deadline - time.monotonic()
            ready, _, _ = select.select([read_end], [], [], max(left, 0))
            chunk = os.read(read_end, 64) if ready else b""
            if not chunk:
                self.stop()
                raise XServerUnavailable("Xvfb ended or did not start in time")
            received += chunk
        return received.decode().strip()

    def stop(self):
        if self._process is None:
            return
        self._process.terminate()
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        self._process = None
