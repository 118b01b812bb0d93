# SPDX-License-Identifier: GPL-3.0-or-later
"""The patient dialog archives what it lists: download, erase, download
again, and the archive's export holds every record once."""

import csv
import json
import os
import subprocess
import time

from harness import hid_trace, ids
from harness.e2e_case import E2ECase
from harness.settings import SCENARIO_DIRECTORY
from harness.user_actions import ACTION_TIMEOUT
from harness.waiting import wait_until

PATIENT = ids.kPatientDialogId
MAIN = ids.kMainDialogId
RECORDS_PER_LIST = 20
TRANSFER_TIMEOUT = 15.0
ERASE_SLEEP_INDUCTION = 3
# The writer thread stores a list well within this.
ARCHIVE_SETTLE_SECONDS = 1.0


class PatientArchive(E2ECase):
    scenario = "patient.json"

    def download(self):
        self.open_service_dialog(ids.kCmdPatient, PATIENT)
        self.wait_for_state(PATIENT, ids.kLightTherapyReceivedCount, TRANSFER_TIMEOUT,
                            text=str(RECORDS_PER_LIST))
        time.sleep(ARCHIVE_SETTLE_SECONDS)

    def export(self):
        out = self.ombrel.archive_path.with_name("history.csv")
        subprocess.run([str(self.settings.tool), f"--archive={self.ombrel.archive_path}",
                        f"--export-history={out}"], check=True, timeout=30,
                       env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
        with open(out, newline="", encoding="utf-8") as rows:
            return list(csv.DictReader(rows))

    def test_every_listed_record_is_archived_once_across_an_erase(self):
        device = json.loads((SCENARIO_DIRECTORY / self.scenario).read_text())["devices"][0]
        self.connect_from_list()
        self.download()
        self.wait_for_state(PATIENT, ids.kSleepInductionReceivedCount, text=str(RECORDS_PER_LIST))

        # Archived: the erase goes out with no question.
        mark = self.trace.mark()
        self.click(PATIENT, ids.kEraseSleepInductionButton)
        erase = self.wait_for_calls(mark, hid_trace.feature_reports)[0]
        self.assertEqual(erase[:2], bytes([ids.kReportMeasurementCommand, ERASE_SLEEP_INDUCTION]))
        self.wait_for_state(PATIENT, ids.kSleepInductionReceivedCount, text="0")

        # Again: the lists are downloaded afresh and archived again.
        self.x.key("Escape")
        self.wait_for_dialogs([MAIN])
        self.download()
        self.x.key("Escape")
        self.wait_for_dialogs([MAIN])

        rows = self.export()
        expected = len(device["sleepInductionRecords"]) + len(device["lightTherapyRecords"])
        self.assertEqual(len(rows), expected)
        keys = [(row["programme"], row["date"], row["time"], row["duration_seconds"])
                for row in rows]
        self.assertEqual(len(set(keys)), expected, "a record is in the export twice")
        self.assertEqual(sum(row["programme"] == "sleep_induction" for row in rows),
                         len(device["sleepInductionRecords"]))

    def test_the_history_button_opens_the_archived_history_over_the_dialog(self):
        self.connect_from_list()
        self.download()
        before = self.window_ids()
        self.click(PATIENT, ids.kHistoryButton)
        history = self.wait_for_new_window(before)
        self.assertEqual(history.name, "Usage history")
        # Owned by the modal patient dialog, it still takes input: a click
        # into it, then Escape closes it and leaves the patient dialog open.
        self.x.click(history.x + history.width // 2, history.y + 10)
        self.x.key("Escape")
        wait_until(lambda: history.id not in self.window_ids(), ACTION_TIMEOUT,
                   "the history window did not close")
        self.assertIn(PATIENT, self.control.dialogs())

