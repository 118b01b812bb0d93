# SPDX-License-Identifier: GPL-3.0-or-later
"""Alarm and clock fields: spin clicks, arrow keys and typing, each written
to the device once the user has paused."""

import time

from harness import hid_trace, ids
from harness.e2e_case import E2ECase
from harness.waiting import holds_throughout

MAIN = ids.kMainDialogId
# The pauses the tool waits for: 35 ticks after a spin step, 60 after a
# keystroke, of 10 ms each; a little is allowed for timer jitter.
SPIN_PAUSE = 0.30
TYPING_PAUSE = 0.52
# Nor much later: the program sleeps through the ticks between, and must
# wake for the one that writes (it never sleeps more than 100 ticks).
SPIN_PAUSE_LATEST = 0.35 + 0.3
TYPING_PAUSE_LATEST = 0.6 + 0.3
# The clock is read every 40 ticks while the user leaves it alone.
CLOCK_POLL = 0.4
CLOCK_POLLS_TIMED = 5
# Long enough for a second, undebounced report to show up.
QUIET_AFTER_WRITE = 0.6
# The first bench device as its scenario sets it: 10:30:05 on Friday
# 15 March 2024, alarm 07:30 on, dawn off.
ALARM_BYTE1, ALARM_BYTE4, ALARM_BYTE5, ALARM_ON, DAWN_OFF = 0, 1, 1, 0x80, 0
CLOCK_SECOND, CLOCK_MINUTE, CLOCK_WEEKDAY, CLOCK_DAY, CLOCK_MONTH, CLOCK_YEAR = 5, 30, 5, 15, 3, 24


def alarm_report(minute, hour):
    return bytes([ids.kReportAlarmOut, ALARM_BYTE1, minute, hour, ALARM_BYTE4, ALARM_BYTE5,
                  ALARM_ON, DAWN_OFF])


def clock_report(hour):
    return bytes([ids.kReportClockOut, CLOCK_SECOND, CLOCK_MINUTE, hour, CLOCK_WEEKDAY, CLOCK_DAY,
                  CLOCK_MONTH, CLOCK_YEAR])


class AlarmAndClockEditing(E2ECase):
    def setUp(self):
        super().setUp()
        self.connect_from_list()
        self.wait_for_state(MAIN, ids.kAlarmMinuteEdit, text="30", enabled=True)

    def assert_one_report_after_pause(self, mark, report_id, pause, action_time,
                                      latest=None, action_end=None):
        """The single report `report_id` since `mark`, sent no sooner than `pause`
        after the action began and, when `latest` is given, no later than that
        after it ended."""
        report = self.wait_for_output_reports(mark, report_id)[0]
        seen = time.monotonic()
        self.assertGreaterEqual(seen - action_time, pause,
                                "the report did not wait for the user's pause")
        if latest is not None:
            self.assertLessEqual(seen - action_end, latest, "the report came late")
        holds_throughout(
            lambda: len(hid_trace.output_reports(self.trace.since(mark), report_id)) == 1,
            QUIET_AFTER_WRITE, f"more than one report {report_id:#04x} for one edit")
        return report

    def test_a_spin_click_sends_one_alarm_report_after_the_pause(self):
        cases = [("one step up", "upper", 1, 31), ("three steps down", "lower", 3, 28)]
        for name, arrow, clicks, minute in cases:
            with self.subTest(name):
                mark = self.trace.mark()
                started = time.monotonic()
                self.click(MAIN, ids.kAlarmMinuteSpin, arrow, count=clicks)
                report = self.assert_one_report_after_pause(
                    mark, ids.kReportAlarmOut, SPIN_PAUSE, started,
                    SPIN_PAUSE_LATEST, time.monotonic())
                self.assertEqual(report, alarm_report(minute, 7))
                self.assertEqual(self.text(MAIN, ids.kAlarmMinuteEdit), str(minute))

    def test_an_arrow_key_in_the_alarm_hour_steps_it(self):
        self.click(MAIN, ids.kAlarmHourEdit)
        mark = self.trace.mark()
        started = time.monotonic()
        self.x.key("Up")
        report = self.assert_one_report_after_pause(mark, ids.kReportAlarmOut, SPIN_PAUSE, started)
        self.assertEqual(report, alarm_report(30, 8))
        self.assertEqual(int(self.text(MAIN, ids.kAlarmHourEdit)), 8)

    def test_a_typed_hour_is_sent_after_the_pause_and_rewritten_in_two_digits(self):
        cases = [("one digit", "7", 7, "07"), ("two digits", "19", 19, "19"),
                 ("beyond the range", "75", 23, "23")]
        for name, typed, hour, shown in cases:
            with self.subTest(name):
                # Entering the field anew holds the clock poll off, which would
                # otherwise rewrite the field under the typing.
                self.click(MAIN, ids.kMinuteEdit)
                mark = self.trace.mark()
                started = time.monotonic()
                self.type_into(MAIN, ids.kHourEdit, typed)
                typed_at = time.monotonic()
                self.assertEqual(self.text(MAIN, ids.kHourEdit), typed)
                report = self.assert_one_report_after_pause(
                    mark, ids.kReportClockOut, TYPING_PAUSE, started,
                    TYPING_PAUSE_LATEST, typed_at)
                self.assertEqual(report, clock_report(hour))
                # The century follows the clock on the same tick.
                written = hid_trace.output_reports(self.trace.since(mark))
                self.assertEqual(written, [clock_report(hour), bytes([ids.kReportCenturyOut]) +
                                           bytes(7)])
                self.wait_for_state(MAIN, ids.kHourEdit, text=shown)

    def test_the_clock_is_read_every_400_ms_while_left_alone(self):
        def clock_reads(calls):
            return [report for report in hid_trace.input_report_requests(calls)
                    if report == ids.kReportClockIn]
        mark = self.trace.mark()
        started = time.monotonic()
        self.wait_for_calls(mark, clock_reads, count=CLOCK_POLLS_TIMED + 1,
                            timeout=(CLOCK_POLLS_TIMED + 3) * CLOCK_POLL)
        elapsed = time.monotonic() - started
        # Six reads span five periods, and the first may come at once.
        self.assertGreaterEqual(elapsed, CLOCK_POLLS_TIMED * CLOCK_POLL - 0.05)
        self.assertLessEqual(elapsed, (CLOCK_POLLS_TIMED + 1) * CLOCK_POLL + 0.2)
