#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""ombrel.exe under wine on an Xvfb of its own, with Qt's `windows` platform,
driven through the named pipe of the control channel and real X input: the
main dialog shows and connects to the simulated Ombrel, the parameters
dialog takes a click and closes, the patient dialog downloads into the
archive (read with sqlite3), its history button opens the usage history,
whose "Export PDF..." writes a report that pdftotext reads. Screenshots of
the main dialog and of the history window are kept as artifacts and must not
be blank. Usage: windows_gui_check.py BIN CLIENT WINE ARTIFACTS (WINEPREFIX
set): BIN the installed tool's folder, CLIENT the built ombrel-pipe-client.exe."""

import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))
from harness import ids  # noqa: E402
from harness.screenshot import grab  # noqa: E402
from harness.x_input import XInput  # noqa: E402
from harness.x_server import XServer  # noqa: E402

STEP_TIMEOUT = 120.0
# From the history window's first control back to "Export PDF...": the
# button row ends with "Export PDF...", "Print..." and "Close".
TABS_BACK_TO_EXPORT_PDF = 3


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


def black_share(image):
    """How much of the image is unpainted (Xvfb shows what no window drew as black)."""
    step = max(1, image.width * image.height // 20000)
    samples = range(0, image.width * image.height, step)
    black = sum(image.pixel(i % image.width, i // image.width) == (0, 0, 0) for i in samples)
    return black / len(samples)


def until(condition, describe):
    """The first truthy value of condition(), polled for STEP_TIMEOUT s."""
    deadline = time.monotonic() + STEP_TIMEOUT
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise RuntimeError(describe() if callable(describe) else describe)
        time.sleep(0.2)


def windows_path(path):
    """A Unix path as wine's programs name it: drive Z: is the root."""
    return "Z:" + str(path).replace("/", "\\")


class Session:
    """The tool's control channel, the X input and the screen of one run."""

    def __init__(self, client, pipe, display):
        self.client, self.pipe, self.display = client, pipe, display
        self.x = XInput(display)

    def ask(self, *lines):
        return ask(self.client, self.pipe, *lines)

    def state(self, dialog, control):
        return detail(self.ask(f"control {dialog} {control}")[0])

    def dialogs(self):
        return detail(self.ask("dialogs")[0])

    def click(self, dialog, control):
        rect = self.state(dialog, control)["rect"]
        self.x.click((rect["left"] + rect["right"]) // 2, (rect["top"] + rect["bottom"]) // 2)

    def window_named(self, name):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                               env=dict(os.environ, DISPLAY=self.display),
                               capture_output=True, text=True, timeout=STEP_TIMEOUT)
        ids_found = [int(line) for line in found.stdout.split()]
        return ids_found[-1] if ids_found else None

    def shot(self, path, window_id=None, most_black=1.0):
        """Waits until the screen (or the window, then mostly painted) shows
        something, keeps it, checks it."""
        deadline = time.monotonic() + STEP_TIMEOUT
        while True:
            image = grab(self.display, window_id)
            colours, black = distinct_colours(image), black_share(image)
            painted = colours >= 8 and black <= most_black
            if painted or time.monotonic() > deadline:
                break
            time.sleep(0.3)
        path.write_bytes(image.png())
        if not painted:
            raise RuntimeError(f"the screenshot {path} is blank ({colours} colours, "
                               f"{black:.0%} black)")
        print(f"screenshot {path}: {colours} colours, {black:.0%} black")


def archived_measurements(archive):
    if not archive.exists():
        return 0
    with sqlite3.connect(f"file:{archive}?mode=ro", uri=True) as db:
        try:
            return db.execute("SELECT count(*) FROM measurements").fetchone()[0]
        except sqlite3.Error:
            return 0  # the schema is still being written


def check_main_dialog(session, artifacts):
    devices = detail(session.ask("devices")[0])
    print(f"ombrel.exe on wine's windows platform lists {devices}")
    detail(session.ask("connect 1")[0])
    # Connected: the connect button is down (and says "disconnect").
    state = until(lambda: (lambda s: s if s["checked"] == 1 else None)(
        session.state(ids.kMainDialogId, ids.kConnectButton)), "connect 1 did not connect")
    print(f"connected through the named pipe: the button says {state['text']!r}")
    # Connected before painted: under load wine maps the window late.
    session.shot(artifacts / "windows-main-dialog.png")


def check_parameters_dialog(session):
    # The service menu's commands come through the channel; the user closes it.
    detail(session.ask(f"menu {ids.kCmdParameters}")[0])
    until(lambda: ids.kParametersDialogId in session.dialogs(), "the parameters dialog did not open")
    # A click on the LED test box ticks it: the dialog takes the pointer.
    before = session.state(ids.kParametersDialogId, ids.kLedTestCheck)["checked"]
    session.click(ids.kParametersDialogId, ids.kLedTestCheck)
    until(lambda: session.state(ids.kParametersDialogId, ids.kLedTestCheck)["checked"] != before,
          "a click on the LED test box did not change it")
    session.x.key("Escape")
    until(lambda: ids.kParametersDialogId not in session.dialogs(),
          "the parameters dialog did not close on Escape")
    print("the parameters dialog opened, took a click and closed on Escape")


def check_patient_download(session, archive):
    detail(session.ask(f"menu {ids.kCmdPatient}")[0])
    until(lambda: ids.kPatientDialogId in session.dialogs(), "the patient dialog did not open")
    stored = until(lambda: archived_measurements(archive),
                   f"the patient dialog's download never reached {archive}")
    print(f"the patient dialog downloaded: {stored} measurements in {archive.name} (sqlite3)")


def check_history_window(session, artifacts, work):
    session.click(ids.kPatientDialogId, ids.kHistoryButton)
    history = until(lambda: session.window_named("Usage history"),
                    "the history button opened no \"Usage history\" window")
    # To "Export PDF..." from the keyboard, as a user may; Space presses it.
    session.x.click(*window_corner(session, history))
    session.x.key(*(["shift+Tab"] * TABS_BACK_TO_EXPORT_PDF), "space")
    dialog = until(lambda: session.window_named("Export history"),
                   "\"Export PDF...\" opened no \"Export history\" dialog")
    report = work / "history-report.pdf"
    # The proposed name replaced: wine's edit takes no Ctrl+A, a selection to its start it does.
    session.x.key("End", "shift+Home")
    session.x.type(windows_path(report))
    session.x.key("Return")
    until(lambda: session.window_named("Export history") != dialog,
          "the \"Export history\" dialog did not close on Return")
    text = until(lambda: pdf_text(report), f"pdftotext reads no text in {report}")
    # The report of the simulated Ombrel's downloaded uses.
    missing = [words for words in ("Usage report", "VIRT-0001", "Sleep induction") if words not in text]
    if missing:
        raise RuntimeError(f"the PDF report lacks {missing}: {text[:300]!r}")
    print(f"the history window wrote {report.name}: {len(text.split())} words (pdftotext)")
    session.shot(artifacts / "windows-history-window.png", history, most_black=0.02)
    session.x.key("Escape")
    until(lambda: session.window_named("Usage history") is None, "the history window did not close")


def window_corner(session, window):
    """A point inside the window's client area where no control lies (its top margin)."""
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)],
                              env=dict(os.environ, DISPLAY=session.display), capture_output=True,
                              text=True, check=True, timeout=STEP_TIMEOUT).stdout
    fields = dict(line.split("=", 1) for line in geometry.split())
    return int(fields["X"]) + int(fields["WIDTH"]) // 2, int(fields["Y"]) + 3


def pdf_text(report):
    if not report.exists():
        return None
    done = subprocess.run(["pdftotext", str(report), "-"], capture_output=True, text=True,
                          timeout=STEP_TIMEOUT)
    return done.stdout if done.returncode == 0 and done.stdout.strip() else None


def main():
    binary, wine = Path(sys.argv[1]).resolve(), sys.argv[3]
    artifacts = Path(sys.argv[4]).resolve()
    artifacts.mkdir(parents=True, exist_ok=True)
    pipe = f"\\\\.\\pipe\\ombrel-gui-check-{os.getpid()}"
    client = [wine, str(Path(sys.argv[2]).resolve()), str(binary)]
    with XServer() as x, tempfile.TemporaryDirectory() as scratch:
        work = Path(scratch)
        archive = work / "archive.sqlite"
        environment = dict(os.environ, DISPLAY=x.display)
        environment.pop("WINEQT_QPA_PLATFORM", None)
        # A wineserver left by the checks before (started without a display)
        # would put the window on no screen: this run starts its own.
        wineserver = str(Path(wine).parent / "wineserver")
        subprocess.run([wineserver, "-k"], env=environment, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run([wineserver, "-w"], env=environment, check=False, timeout=STEP_TIMEOUT)
        tool = subprocess.Popen([wine, str(binary / "ombrel.exe"), "--simulate",
                                 f"--control={pipe}", f"--archive={windows_path(archive)}"],
                                env=environment, cwd=binary,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            os.environ["DISPLAY"] = x.display
            session = Session(client, pipe, x.display)
            check_main_dialog(session, artifacts)
            check_parameters_dialog(session)
            check_patient_download(session, archive)
            check_history_window(session, artifacts, work)
            session.ask("quit")
            tool.wait(timeout=STEP_TIMEOUT)
        finally:
            if tool.poll() is None:
                tool.kill()
                tool.wait()
            subprocess.run([wineserver, "-k"], env=environment, check=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
