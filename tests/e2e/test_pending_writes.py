# SPDX-License-Identifier: GPL-3.0-or-later
"""An edit still waiting for the user's pause when the program ends: Enter
right after typing sends it before the device is closed."""

from harness import hid_trace, ids
from harness.e2e_case import E2ECase
from harness.waiting import wait_until

MAIN = ids.kMainDialogId
# The tool flushes, closes the device and exits; a debug build may be slow.
EXIT_TIMEOUT = 10.0
# The first bench device: alarm 07:30, on, dawn off.
ALARM_BYTE1, ALARM_HOUR, ALARM_BYTE4, ALARM_BYTE5, ALARM_ON, DAWN_OFF = 0, 7, 1, 1, 0x80, 0


class PendingWritesOnExit(E2ECase):
    def setUp(self):
        super().setUp()
        self.connect_from_list()
        self.wait_for_state(MAIN, ids.kAlarmMinuteEdit, text="30", enabled=True)

    def test_enter_right_after_typing_sends_the_typed_alarm_before_closing(self):
        mark = self.trace.mark()
        self.type_into(MAIN, ids.kAlarmMinuteEdit, "45")
        # At once: far sooner than the 60 ticks the write waits for a pause.
        self.x.key("Return")
        wait_until(lambda: not self.ombrel.running(), EXIT_TIMEOUT,
                   "Enter did not end the program")

        calls = self.trace.since(mark)
        self.assertEqual(hid_trace.output_reports(calls),
                         [bytes([ids.kReportAlarmOut, ALARM_BYTE1, 45, ALARM_HOUR, ALARM_BYTE4,
                                 ALARM_BYTE5, ALARM_ON, DAWN_OFF])])
        operations = [call["op"] for call in calls]
        self.assertLess(operations.index(hid_trace.OUTPUT_REPORT),
                        operations.index(hid_trace.CLOSE),
                        "the report was sent after the device was closed")
