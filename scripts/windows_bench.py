#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up under wine, side by side: `ombrel.exe --simulate --exit-when-ready`
against the empty and the plain Qt main dialog of bench/ built with the same
Qt, each timed from exec to its "ready" line on Xvfb with Qt's windows
platform, in turns, after one unmeasured start of each. Prints the table
rows of docs/benchmarks.md. Usage: windows_bench.py BIN BENCH_DIR WINE [RUNS]
(WINEPREFIX set): BIN the installed tool's folder, BENCH_DIR the Windows
build's bench/ folder with ombrel-minimal-dialog.exe and
ombrel-plain-main-dialog.exe."""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))
from harness.x_server import XServer  # noqa: E402

START_TIMEOUT = 120.0


def timed_start(command, environment, folder):
    """Milliseconds from exec to the program's "ready" line; it must then end with 0."""
    started = time.monotonic()
    program = subprocess.Popen(command, env=environment, cwd=folder, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL)
    try:
        for line in program.stdout:
            if line.strip() == b"ready":
                ready = (time.monotonic() - started) * 1000.0
                break
        else:
            raise RuntimeError(f"{command[1]} ended without printing ready")
        if program.wait(timeout=START_TIMEOUT) != 0:
            raise RuntimeError(f"{command[1]} ended with {program.returncode}")
        return ready
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def main():
    binary, bench, wine = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve(), sys.argv[3]
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 10
    with XServer() as x, tempfile.TemporaryDirectory() as scratch:
        # The floors beside the tool, so all three load the same Qt and plugins.
        folder = Path(scratch) / "bin"
        shutil.copytree(binary, folder)
        for floor in ("ombrel-minimal-dialog.exe", "ombrel-plain-main-dialog.exe"):
            shutil.copy2(bench / floor, folder)
        environment = dict(os.environ, DISPLAY=x.display)
        environment.pop("WINEQT_QPA_PLATFORM", None)
        wineserver = str(Path(wine).parent / "wineserver")
        subprocess.run([wineserver, "-k"], env=environment, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A wineserver that stays up between the starts, as on a running desk.
        keeper = subprocess.Popen([wineserver, "-f", "-p"], env=environment)
        try:
            programs = {
                "tool": [wine, str(folder / "ombrel.exe"), "--simulate", "--exit-when-ready"],
                "minimal Qt dialog": [wine, str(folder / "ombrel-minimal-dialog.exe")],
                "plain Qt main dialog": [wine, str(folder / "ombrel-plain-main-dialog.exe")],
            }
            names = list(programs)
            for name in names:
                timed_start(programs[name], environment, folder)
            samples = {name: [] for name in names}
            for run in range(runs):
                # Rotating which goes first, so none always follows another.
                for turn in range(len(names)):
                    name = names[(run + turn) % len(names)]
                    samples[name].append(timed_start(programs[name], environment, folder))
        finally:
            subprocess.run([wineserver, "-k"], env=environment, check=False)
            keeper.wait(timeout=START_TIMEOUT)
    tool = statistics.median(samples["tool"])
    print("| figure | unit | tool | floor | floor is | ratio | excess |")
    print("|---|---|---:|---:|---|---:|---:|")
    for floor in names[1:]:
        value = statistics.median(samples[floor])
        print(f"| start-up under wine, exec to ready | ms | {tool:.0f} | {value:.0f} | {floor} | "
              f"{tool / value:.2f}x | {tool - value:.0f} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
