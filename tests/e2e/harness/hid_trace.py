# SPDX-License-Identifier: GPL-3.0-or-later
"""The tool's --hid-trace file: one JSON line per device library call, in
the order the tool made them."""

import json

OUTPUT_REPORT = "SetOutputReport_Interrupt"
FEATURE_REPORT = "SetFeatureReport_Control"
INPUT_REPORT = "GetInputReport_Control"
INTERRUPT_READ = "GetInputReport_Interrupt"
INPUT_REPORT_SIZE = "GetInputReportBufferLength"
OPEN = "Open"
CLOSE = "Close"
READ_TIMED_OUT = 4


class HidTrace:
    def __init__(self, path):
        self.path = path

    def calls(self):
        """Every call written so far; a line still being written is left out."""
        try:
            text = self.path.read_text(encoding="utf-8")
        except FileNotFoundError:
            return []
        complete = text[:text.rfind("\n") + 1]
        return [json.loads(line) for line in complete.splitlines() if line]

    def mark(self):
        """A position to look from, taken before a user action."""
        return len(self.calls())

    def since(self, mark):
        return self.calls()[mark:]


def report_bytes(call):
    return bytes.fromhex(call["report"])


def output_reports(calls, report_id=None):
    """Output reports sent, optionally only those with `report_id`."""
    return [report_bytes(call) for call in calls if call["op"] == OUTPUT_REPORT and
            (report_id is None or report_bytes(call)[0] == report_id)]


def feature_reports(calls):
    return [report_bytes(call) for call in calls if call["op"] == FEATURE_REPORT]


def input_report_answers(calls, report_id=None):
    """Input reports the device answered with, optionally only `report_id`."""
    return [report_bytes(call) for call in calls
            if call["op"] == INPUT_REPORT and call["status"] == 0 and
            (report_id is None or bytes.fromhex(call["request"])[0] == report_id)]


def input_report_requests(calls):
    """The report IDs the tool asked for, in order."""
    return [bytes.fromhex(call["request"])[0] for call in calls if call["op"] == INPUT_REPORT]


def measurement_reports(calls):
    """Every report that arrived through the interrupt reads, in order."""
    reports = []
    size = None
    for call in calls:
        if call["op"] == INPUT_REPORT_SIZE:
            size = call["result"]
        elif call["op"] == INTERRUPT_READ and call["status"] in (0, READ_TIMED_OUT):
            if size is None:
                raise ValueError("an interrupt read without the input report size before it")
            arrived = report_bytes(call)
            reports += [arrived[at:at + size] for at in range(0, len(arrived), size)]
    return reports


def calls_named(calls, operation):
    return [call for call in calls if call["op"] == operation]
