# SPDX-License-Identifier: GPL-3.0-or-later
"""The patient dialog, opened through its service command: both lists
downloaded, then one erased."""

import json

from harness import hid_trace, ids
from harness.e2e_case import E2ECase
from harness.settings import SCENARIO_DIRECTORY

PATIENT = ids.kPatientDialogId
MAIN = ids.kMainDialogId
RECORDS_PER_LIST = 20
TRANSFER_TIMEOUT = 15.0
# Byte 1 of the measurement command.
SEND_SLEEP_INDUCTION, SEND_LIGHT_THERAPY, ERASE_SLEEP_INDUCTION = 1, 2, 3


def record_report(report_id, record):
    """A measurement report as the device sends it: big-endian fields."""
    return (bytes([report_id]) + record["hourMinute"].to_bytes(2, "big") +
            record["monthYear"].to_bytes(2, "big") + bytes([record["day"]]) +
            record["durationSeconds"].to_bytes(2, "big"))


class PatientDialog(E2ECase):
    scenario = "patient.json"

    def test_both_lists_download_and_one_is_erased(self):
        device = json.loads((SCENARIO_DIRECTORY / self.scenario).read_text())["devices"][0]
        self.connect_from_list()
        mark = self.trace.mark()
        self.open_service_dialog(ids.kCmdPatient, PATIENT)
        for count in (ids.kSleepInductionReceivedCount, ids.kLightTherapyReceivedCount):
            self.wait_for_state(PATIENT, count, TRANSFER_TIMEOUT, text=str(RECORDS_PER_LIST))
        calls = self.trace.since(mark)
        self.assertEqual([report[:2] for report in hid_trace.feature_reports(calls)],
                         [bytes([ids.kReportMeasurementCommand, SEND_SLEEP_INDUCTION]),
                          bytes([ids.kReportMeasurementCommand, SEND_LIGHT_THERAPY])])
        arrived = hid_trace.measurement_reports(calls)
        self.assertEqual(
            [report for report in arrived if report[0] == ids.kReportSleepInductionRecord],
            [record_report(ids.kReportSleepInductionRecord, record)
             for record in device["sleepInductionRecords"]])
        self.assertEqual(
            [report for report in arrived if report[0] == ids.kReportLightTherapyRecord],
            [record_report(ids.kReportLightTherapyRecord, record)
             for record in device["lightTherapyRecords"]])

        mark = self.trace.mark()
        self.click(PATIENT, ids.kEraseSleepInductionButton)
        erase = self.wait_for_calls(mark, hid_trace.feature_reports)[0]
        self.assertEqual(erase[:2], bytes([ids.kReportMeasurementCommand, ERASE_SLEEP_INDUCTION]))
        self.wait_for_state(PATIENT, ids.kSleepInductionDeviceCount, text="0")
        self.wait_for_state(PATIENT, ids.kSleepInductionReceivedCount, text="0")
        self.assertEqual(self.text(PATIENT, ids.kLightTherapyDeviceCount), str(RECORDS_PER_LIST))
        self.assertEqual(self.text(PATIENT, ids.kLightTherapyReceivedCount),
                         str(RECORDS_PER_LIST))

        self.x.key("Escape")
        self.wait_for_dialogs([MAIN])
