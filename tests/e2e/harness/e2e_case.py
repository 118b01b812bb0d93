# SPDX-License-Identifier: GPL-3.0-or-later
"""The base of every scenario: a fresh tool on the scenario's virtual
devices, the user's actions as X input on the controls the control channel
locates, and on failure a screenshot, the trace and the tool's output kept
in the artefacts folder."""

import contextlib
import functools
import re
import shutil
import unittest

from . import hid_trace, screenshot, settings
from .ombrel_session import OmbrelSession
from .user_actions import ACTION_TIMEOUT, UserActions
from .waiting import wait_until
from .x_input import XInput


def _keeps_evidence(test_method):
    @functools.wraps(test_method)
    def run(self, *arguments, **keywords):
        try:
            return test_method(self, *arguments, **keywords)
        except unittest.SkipTest:
            raise
        except BaseException:
            self.keep_evidence()
            raise
    return run


class E2ECase(UserActions, unittest.TestCase):
    scenario = "bench.json"
    # The user's locale the tool starts under, and whether its archive can be made.
    locale = "C.UTF-8"
    archive_usable = True

    def __init_subclass__(cls, **keywords):
        super().__init_subclass__(**keywords)
        # The tool must still be running when the evidence is taken, so before
        # the clean-up ends it.
        for name, member in list(vars(cls).items()):
            if name.startswith("test") and callable(member):
                setattr(cls, name, _keeps_evidence(member))

    def setUp(self):
        self.settings = settings.current()
        self._remove_old_evidence()
        self.x = XInput(self.settings.display)
        self.ombrel = OmbrelSession(self.settings, self.x, self.scenario, self.locale,
                                    self.archive_usable)
        self.addCleanup(self._end_tool)
        try:
            self.ombrel.start()
        except BaseException:
            self.keep_evidence()
            raise
        self.control = self.ombrel.control
        self.trace = self.ombrel.trace

    def _end_tool(self):
        code = self.ombrel.stop()
        if code != 0:
            self.ombrel.keep_evidence(self._evidence_directory())
            raise AssertionError(f"the tool ended with {code} on quit:\n{self.ombrel.log()}")
        self.ombrel.remove_directory()

    @contextlib.contextmanager
    def subTest(self, msg=None, **params):  # noqa: N802 (unittest's name)
        """A case of a table: its failure keeps its own evidence, taken before
        the next case changes the screen."""
        with super().subTest(msg, **params):
            try:
                yield
            except unittest.SkipTest:
                raise
            except BaseException:
                self.keep_evidence(msg)
                raise

    def _evidence_directory(self, case=None):
        name = self.id() if case is None else f"{self.id()}.{case}"
        return self.settings.artifacts / re.sub(r"[^\w.]+", "_", name)

    def _remove_old_evidence(self):
        """An earlier run's evidence would pass for this run's."""
        own = self._evidence_directory().name
        if self.settings.artifacts.is_dir():
            for kept in self.settings.artifacts.iterdir():
                if kept.name == own or kept.name.startswith(own + "."):
                    shutil.rmtree(kept, ignore_errors=True)

    def keep_evidence(self, case=None):
        directory = self._evidence_directory(case)
        self.ombrel.keep_evidence(directory)
        try:
            screenshot.save_screen(self.settings.display, self.ombrel.windows(),
                                   directory / "screen.png")
        except Exception as error:  # the evidence must not hide the failure
            (directory / "screen-error.txt").write_text(repr(error))

    # What the control channel tells.

    def state(self, dialog, control_id):
        return self.control.control(dialog, control_id)

    def text(self, dialog, control_id):
        return self.state(dialog, control_id)["text"]

    def wait_for_state(self, dialog, control_id, timeout=ACTION_TIMEOUT, **expected):
        """Waits until the control shows every expected field (text, enabled, checked)."""
        seen = {}

        def matches():
            seen.update(self.state(dialog, control_id))
            return all(seen[field] == value for field, value in expected.items())

        wait_until(matches, timeout, lambda: f"control {dialog} {control_id} is {seen}, "
                                             f"expected {expected}")
        return seen

    def wait_for_dialogs(self, expected, timeout=ACTION_TIMEOUT):
        shown = []

        def matches():
            shown[:] = self.control.dialogs()
            return shown == expected

        wait_until(matches, timeout, lambda: f"dialogs {shown}, expected {expected}")

    # What the trace tells.

    def wait_for_calls(self, mark, select, count=1, timeout=ACTION_TIMEOUT):
        """The device calls since `mark` once select(calls) yields `count` items."""
        found = []

        def enough():
            found[:] = select(self.trace.since(mark))
            return len(found) >= count

        def describe():
            shown = [item.hex() if isinstance(item, bytes) else item for item in found]
            return f"{len(found)} of {count} awaited device calls: {shown}"

        wait_until(enough, timeout, describe)
        return found

    def wait_for_output_reports(self, mark, report_id, count=1, timeout=ACTION_TIMEOUT):
        return self.wait_for_calls(mark, lambda calls: hid_trace.output_reports(calls, report_id),
                                   count, timeout)
