#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""ombrel.exe under wine on an Xvfb of its own, with Qt's `windows` platform:
the main dialog shows, connects to the simulated Ombrel through the named
pipe of the control channel, and its screenshot (kept as an artifact) is not
blank. Usage: windows_gui_check.py BIN CLIENT WINE ARTIFACTS (WINEPREFIX set):
BIN the installed tool's folder, CLIENT the built ombrel-pipe-client.exe."""

import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))
from harness import ids  # noqa: E402
from harness.screenshot import grab  # noqa: E402
from harness.x_server import XServer  # noqa: E402

STEP_TIMEOUT = 120.0


def ask(client, pipe, *lines):
    # MinGW's runtime DLLs lie beside the installed tool.
    environment = dict(os.environ, WINEPATH=f"Z:{client[2]}")
    # Files, not pipes: the wine processes the first start leaves behind
    # (explorer, services) inherit its output and would hold a pipe open.
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        status = subprocess.run(client[:2] + [pipe, *lines], stdout=out, stderr=err,
                                timeout=STEP_TIMEOUT, env=environment).returncode
        out.seek(0)
        err.seek(0)
        if status != 0:
            raise RuntimeError(f"the control channel did not answer {lines}: {err.read()}")
        return [line.rstrip("\r") for line in out.read().decode().splitlines()]


def detail(answer):
    if not answer.startswith("ok"):
        raise RuntimeError(f"the tool answered: {answer}")
    return json.loads(answer[3:]) if len(answer) > 2 else None


def distinct_colours(image):
    step = max(1, image.width * image.height // 20000)
    seen = set()
    for index in range(0, image.width * image.height, step):
        seen.add(image.pixel(index % image.width, index // image.width))
    return len(seen)


def main():
    binary, wine = Path(sys.argv[1]).resolve(), sys.argv[3]
    artifacts = Path(sys.argv[4])
    artifacts.mkdir(parents=True, exist_ok=True)
    pipe = f"\\\\.\\pipe\\ombrel-gui-check-{os.getpid()}"
    client = [wine, str(Path(sys.argv[2]).resolve()), str(binary)]
    with XServer() as x:
        environment = dict(os.environ, DISPLAY=x.display)
        environment.pop("WINEQT_QPA_PLATFORM", None)
        # A wineserver left by the checks before (started without a display)
        # would put the window on no screen: this run starts its own.
        wineserver = str(Path(wine).parent / "wineserver")
        subprocess.run([wineserver, "-k"], env=environment, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run([wineserver, "-w"], env=environment, check=False, timeout=STEP_TIMEOUT)
        tool = subprocess.Popen([wine, str(binary / "ombrel.exe"), "--simulate",
                                 f"--control={pipe}"], env=environment, cwd=binary,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            os.environ["DISPLAY"] = x.display
            devices = detail(ask(client, pipe, "devices")[0])
            print(f"ombrel.exe on wine's windows platform lists {devices}")
            detail(ask(client, pipe, "connect 1")[0])
            # Connected: the connect button is down (and says "disconnect").
            state_query = f"control {ids.kMainDialogId} {ids.kConnectButton}"
            deadline = time.monotonic() + STEP_TIMEOUT
            while True:
                state = detail(ask(client, pipe, state_query)[0])
                if state["checked"] == 1:
                    break
                if time.monotonic() > deadline:
                    raise RuntimeError(f"connect 1 did not connect: {state}")
                time.sleep(0.2)
            print(f"connected through the named pipe: the button says {state['text']!r}")
            # Connected before painted: under load wine maps the window late.
            deadline = time.monotonic() + STEP_TIMEOUT
            while True:
                screen = grab(x.display)
                colours = distinct_colours(screen)
                if colours >= 8 or time.monotonic() > deadline:
                    break
                time.sleep(0.3)
            shot = artifacts / "windows-main-dialog.png"
            shot.write_bytes(screen.png())
            if colours < 8:
                raise RuntimeError(f"the screenshot {shot} is blank ({colours} colours)")
            print(f"screenshot {shot}: {colours} colours")
            ask(client, pipe, "quit")
            tool.wait(timeout=STEP_TIMEOUT)
        finally:
            if tool.poll() is None:
                tool.kill()
                tool.wait()
            subprocess.run([str(Path(wine).parent / "wineserver"), "-k"], env=environment,
                           check=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
