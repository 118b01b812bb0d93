"""The hardware test, opened through its service command: a full run with
the virtual device acknowledging each of the four steps."""

from harness import hid_trace, ids
from harness.e2e_case import E2ECase

MAIN = ids.kMainDialogId
TEST = ids.kTestDialogId
TEST_STATE_BYTE = 3
# What the virtual device reports while a step runs.
BUSY = 0xFE
# Four steps of 150 ms each on the device, and the polling between them.
RUN_TIMEOUT = 10.0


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
