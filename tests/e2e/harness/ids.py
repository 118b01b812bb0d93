# SPDX-License-Identifier: GPL-3.0-or-later
"""The tool's numbers, read from its own headers so the suite can never
drift from them: control IDs and menu commands (ids.kDeviceList), dialog
templates (ids.kMainDialogId), report IDs (ids.kReportAlarmOut) and the
device library's statuses (ids.kHidAccessDenied)."""

import re
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[3] / "src"
HEADERS = ("ui/resource_ids.h", "ui/dialog_template.h", "device/hid_constants.h",
           "device/hid_library.h")
CONSTANT = re.compile(r"inline constexpr [\w:]+ (k\w+) = (0x[0-9A-Fa-f]+|\d+);")

_constants = {}
for _header in HEADERS:
    for _name, _value in CONSTANT.findall((SOURCE / _header).read_text(encoding="utf-8")):
        _constants[_name] = int(_value, 0)
globals().update(_constants)

# Enabled only while a device is connected and no hardware test runs.
DEVICE_CONTROLS = tuple(_constants[name] for name in (
    "kSleepInductionList", "kMelodyList", "kWeekdayList", "kLightTherapyCheck", "kAlarmOnCheck",
    "kDawnCheck", "kMelodyTestButton", "kSystemTimeButton", "kAlarmHourEdit", "kAlarmMinuteEdit",
    "kHourEdit", "kMinuteEdit", "kSecondEdit", "kDayEdit", "kMonthEdit", "kYearEdit",
    "kAlarmColon"))
