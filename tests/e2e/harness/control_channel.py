# SPDX-License-Identifier: GPL-3.0-or-later
"""A client of the tool's control channel: one command line out, one answer
line back ("ok", "ok <JSON>" or "error <reason>")."""

import json
import socket
import time

CONNECT_RETRY = 0.05
ANSWER_TIMEOUT = 20.0


class ControlError(Exception):
    """The tool answered "error <reason>"."""


class ControlChannel:
    def __init__(self, path, timeout, tool_running):
        """Connects to the socket at `path` once the tool has created it."""
        deadline = time.monotonic() + timeout
        while True:
            self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                self._socket.connect(str(path))
                break
            except OSError:
                self._socket.close()
                if not tool_running():
                    raise RuntimeError("the tool ended before serving its control channel")
                if time.monotonic() >= deadline:
                    raise
                time.sleep(CONNECT_RETRY)
        self._socket.settimeout(ANSWER_TIMEOUT)
        self._lines = self._socket.makefile("r", encoding="utf-8", newline="\n")

    def close(self):
        self._lines.close()
        self._socket.close()

    def ask(self, line):
        self._socket.sendall((line + "\n").encode("utf-8"))
        answer = self._lines.readline()
        if not answer:
            raise ConnectionError(f"no answer to {line!r}: the tool closed the channel")
        return answer.rstrip("\n")

    def ok(self, line):
        """The JSON detail of an "ok" answer (None for a bare "ok")."""
        answer = self.ask(line)
        if answer == "ok":
            return None
        if answer.startswith("ok "):
            return json.loads(answer[3:])
        raise ControlError(f"{line!r}: {answer}")

    def control(self, dialog, control_id):
        """Text, enabled, checked and screen rectangle of one control."""
        return self.ok(f"control {dialog} {control_id}")

    def dialogs(self):
        return self.ok("dialogs")
