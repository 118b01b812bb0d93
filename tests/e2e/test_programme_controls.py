# SPDX-License-Identifier: GPL-3.0-or-later
"""The sleep-induction duration and the melody: chosen from their lists,
written to the device at once and read back."""

from harness import hid_trace, ids
from harness.e2e_case import E2ECase

MAIN = ids.kMainDialogId
DURATIONS = ("10", "20", "30", "40", "50")
MELODIES = ("Lettre à Elise", "Les Sardines", "Indiana Jones", "Hymne CH", "Hymne AUS",
            "La Marseillaise", "G'Day G'Day")
DURATION_BYTE = 1
MELODY_BYTE = 2


class ProgrammeControls(E2ECase):
    def setUp(self):
        super().setUp()
        self.connect_from_list()
        self.wait_for_state(MAIN, ids.kSleepInductionList, text="30", enabled=True)

    def test_a_sleep_induction_duration_chosen_with_the_keys_is_written_and_read_back(self):
        mark = self.trace.mark()
        self.choose_by_keys(MAIN, ids.kSleepInductionList, DURATIONS.index("40"))
        report = self.wait_for_output_reports(mark, ids.kReportSettingsOut)[0]
        self.assertEqual(report[DURATION_BYTE], 40)
        # The read-back, then the extra read the duration always makes.
        reads = self.wait_for_calls(mark, lambda calls: [
            request for request in hid_trace.input_report_requests(calls)
            if request == ids.kReportSettingsIn], count=2)
        self.assertEqual(len(reads), 2)
        self.assertEqual(self.text(MAIN, ids.kSleepInductionList), "40")

    def test_a_melody_chosen_with_the_mouse_is_written_by_its_position(self):
        position = MELODIES.index("Hymne AUS")
        mark = self.trace.mark()
        self.choose_by_click(MAIN, ids.kMelodyList, position, len(MELODIES))
        report = self.wait_for_output_reports(mark, ids.kReportSettingsOut)[0]
        self.assertEqual(report[MELODY_BYTE], position)
        self.assertEqual(report[DURATION_BYTE], 30, "the rest of the block is sent as it was")
        self.assertEqual(self.text(MAIN, ids.kMelodyList), "Hymne AUS")
        self.assertEqual(
            hid_trace.output_reports(self.trace.since(mark), ids.kReportSettingsOut), [report])
