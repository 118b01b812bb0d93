# SPDX-License-Identifier: GPL-3.0-or-later
"""The hardware test, opened through its service command: a full run with
the virtual device acknowledging each of the four steps, and a run the
device never acknowledges, closed on its first step."""

from harness import hid_trace, ids, screenshot
from harness.e2e_case import E2ECase
from harness.waiting import wait_until

MAIN = ids.kMainDialogId
TEST = ids.kTestDialogId
TEST_STATE_BYTE = 3
# What the virtual device reports while a step runs.
BUSY = 0xFE
# Four steps of 150 ms each on the device, and the polling between them.
RUN_TIMEOUT = 10.0
# Images/RedCircle.bmp is a red disc filling about half of its square.
RED_SHARE_SHOWN = 0.2
RED_SHARE_NONE = 0.01


class HardwareTest(E2ECase):
    scenario = "hardware_test.json"

    def test_a_full_run_sets_the_clock_then_steps_through_four_acknowledgements(self):
        self.connect_from_list()
        self.open_service_dialog(ids.kCmdTest, TEST)
        self.wait_for_state(TEST, ids.kTestButton, enabled=True)

        mark = self.trace.mark()
        self.click(TEST, ids.kTestButton)
        self.wait_for_state(MAIN, ids.kSleepInductionList, enabled=False)
        self.assertFalse(self.state(TEST, ids.kTestButton)["enabled"])
        # Finished: the Test button and the device controls come back.
        self.wait_for_state(TEST, ids.kTestButton, RUN_TIMEOUT, enabled=True)
        for control in ids.DEVICE_CONTROLS:
            self.assertTrue(self.state(MAIN, control)["enabled"], control)

        calls = self.trace.since(mark)
        written = [report[0] for report in hid_trace.output_reports(calls)]
        # The clock is set from the computer's first, then one command per step.
        self.assertEqual(written[:2], [ids.kReportClockOut, ids.kReportCenturyOut])
        # Each step command waits for the device's acknowledgement of the one before.
        self.assertEqual(distinct_in_order(status_exchanges(calls)),
                         ["step", BUSY, 0, "step", BUSY, 1, "step", BUSY, 2, "step", BUSY, 3])

        # Closing an idle test sends no abort.
        mark = self.trace.mark()
        self.x.key("Escape")
        self.wait_for_dialogs([MAIN])
        self.assertEqual(hid_trace.output_reports(self.trace.since(mark), ids.kReportStatusOut),
                         [])


class StalledHardwareTest(E2ECase):
    # The device never acknowledges: the test stays on its first step.
    scenario = "silent_self_test.json"

    def red_share(self, window, frame):
        """How much of the frame's area is the red of the first step's picture."""
        rect = self.state(TEST, frame)["rect"]
        image = screenshot.grab(self.settings.display, window.id)
        pixels = [image.pixel(x - window.x, y - window.y)
                  for y in range(rect["top"], rect["bottom"])
                  for x in range(rect["left"], rect["right"])]
        red = sum(1 for r, g, b in pixels if r > 150 and g < 80 and b < 80)
        return red / len(pixels)

    def test_the_first_step_shows_its_picture_and_closing_aborts_the_test(self):
        self.connect_from_list()
        window = self.open_service_dialog(ids.kCmdTest, TEST)
        self.wait_for_state(TEST, ids.kTestButton, enabled=True)
        self.assertLess(self.red_share(window, ids.kTestLeftFrame), RED_SHARE_NONE)

        self.click(TEST, ids.kTestButton)
        # The picture comes from Images/ under the working directory.
        wait_until(lambda: self.red_share(window, ids.kTestLeftFrame) > RED_SHARE_SHOWN,
                   RUN_TIMEOUT, "the first step's red circle did not show")
        self.assertFalse(self.state(MAIN, ids.kSleepInductionList)["enabled"])

        mark = self.trace.mark()
        self.x.key("Escape")
        self.wait_for_dialogs([MAIN])
        aborts = [report[TEST_STATE_BYTE]
                  for report in hid_trace.output_reports(self.trace.since(mark),
                                                         ids.kReportStatusOut)]
        self.assertEqual(aborts, [ids.kTestStateAbort])
        for control in ids.DEVICE_CONTROLS:
            self.assertTrue(self.state(MAIN, control)["enabled"], control)


def status_exchanges(calls):
    """The status traffic: "step" for each step command, then the test state
    each status read brought back."""
    exchanges = []
    for call in calls:
        if call["op"] == hid_trace.OUTPUT_REPORT:
            report = hid_trace.report_bytes(call)
            if report[0] == ids.kReportStatusOut:
                exchanges.append("step" if report[TEST_STATE_BYTE] == ids.kTestStateNextStep
                                 else report[TEST_STATE_BYTE])
        elif call["op"] == hid_trace.INPUT_REPORT and call["status"] == 0:
            report = hid_trace.report_bytes(call)
            if report[0] == ids.kReportStatusIn:
                exchanges.append(report[TEST_STATE_BYTE])
    return exchanges


def distinct_in_order(values):
    """The values with each run of repeats taken once: 0 0 1 1 2 gives 0 1 2."""
    return [value for index, value in enumerate(values) if index == 0 or values[index - 1] != value]
