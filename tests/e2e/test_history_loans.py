# SPDX-License-Identifier: GPL-3.0-or-later
"""The history window as a clinic uses it: a device read in the patient
dialog is lent to one patient, then to the next, who is relabelled; the
returned device is read by ombrelctl into the same archive, F5 shows it;
a range without use says so; the window's CSV export follows the loans and
the day split. Every figure is worked out here from the scenario's records."""

import csv
import datetime
import json
import os
import sqlite3
import subprocess

from harness import ids
from harness.e2e_case import E2ECase
from harness.settings import SCENARIO_DIRECTORY
from harness.user_actions import ACTION_TIMEOUT
from harness.waiting import wait_until

PATIENT = ids.kPatientDialogId
TRANSFER_TIMEOUT = 15.0
CTL_TIMEOUT = 60
RETURNED_SCENARIO = "loans_returned.json"
# The device's serial names it in the archive, whoever reads it.
DEVICE = "serial:E2E-LOANS-1"
FIRST_PATIENT = ("Dupont", "C-17", datetime.date(2024, 3, 1))
SECOND_PATIENT = ("Martin", "", datetime.date(2024, 3, 20))
SECOND_RELABELLED = "Martin B"
EMPTY_RANGE = (datetime.date(2024, 3, 8), datetime.date(2024, 3, 15))
# Positions in the range list.
RANGE_ALL = 4
RANGE_FROM_TO = 6
# The statistics checked, in the table's order, at the default threshold.
STATISTICS_ROWS = ("Days with use", "Days at or above the threshold", "Sessions",
                   "Mean minutes per day used", "Median minutes per day used",
                   "Longest stretch without use (days)")
THRESHOLD_MINUTES = 10
PROGRAMMES = {"sleepInductionRecords": "sleep_induction", "lightTherapyRecords": "light_therapy"}


def records_of(scenario):
    """(programme, start, seconds) of every record of the scenario's device."""
    device = json.loads((SCENARIO_DIRECTORY / scenario).read_text())["devices"][0]
    uses = []
    for key, programme in PROGRAMMES.items():
        for record in device.get(key, []):
            month, year = divmod(record["monthYear"], 100)
            hour, minute = divmod(record["hourMinute"], 100)
            start = datetime.datetime(2000 + year, month, record["day"], hour, minute)
            uses.append((programme, start, record["durationSeconds"]))
    return uses


def counted_day(start, split_hour):
    """The day a use counts for: one that starts before the split is the previous day's."""
    return (start - datetime.timedelta(hours=split_hour)).date()


def expected_rows(uses, split_hour):
    """The CSV rows as (patient, clinic_id, loan_from, programme, date, time, seconds, day)."""
    rows = []
    for programme, start, seconds in uses:
        if start.date() >= SECOND_PATIENT[2]:
            patient, clinic, since = SECOND_RELABELLED, SECOND_PATIENT[1], SECOND_PATIENT[2]
        else:
            patient, clinic, since = FIRST_PATIENT
        rows.append((patient, clinic, since.isoformat(), programme, start.date().isoformat(),
                     start.strftime("%H:%M"), str(seconds),
                     counted_day(start, split_hour).isoformat()))
    return sorted(rows)


def plural_days(count):
    return f"{count} {'day' if count == 1 else 'days'}"


def statistics_column(uses, programme, split_hour, first, last, threshold):
    """The first rows of the statistics table for one programme over first..last."""
    minutes = {}
    sessions = 0
    for used, start, seconds in uses:
        day = counted_day(start, split_hour)
        if used == programme and first <= day <= last:
            minutes[day] = minutes.get(day, 0) + seconds / 60
            sessions += 1
    days = (last - first).days + 1
    at_threshold = sum(value >= threshold for value in minutes.values())
    ordered = sorted(minutes.values())
    middle = len(ordered) // 2
    median = ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2
    longest = stretch = 0
    for offset in range(days):
        stretch = 0 if first + datetime.timedelta(days=offset) in minutes else stretch + 1
        longest = max(longest, stretch)
    return [f"{len(minutes)} of {days}",
            f"{100 * at_threshold / days:.1f} % ({plural_days(at_threshold)})",
            str(sessions), f"{sum(ordered) / len(ordered):.1f}", f"{median:.1f}", str(longest)]


def shown_date(date):
    """A date as the window writes it under the cases' C.UTF-8 locale: the
    tool speaks English (United States) there, M/D/YYYY."""
    return f"{date.month}/{date.day}/{date.year}"


def range_text(first, last):
    days = (last - first).days + 1
    return f"{shown_date(first)} to {shown_date(last)} ({plural_days(days)})"


class HistoryLoans(E2ECase):
    scenario = "loans.json"

    # The window's widgets, found by name through the control channel.

    def widget(self, name):
        return self.control.ok(f"widget {name}")

    def shown(self, name):
        answer = self.control.ask(f"widget {name}")
        return answer.startswith("ok ")

    def widget_point(self, name, part="centre"):
        rect = self.widget(name)["rect"]
        height = rect["bottom"] - rect["top"]
        y = rect["top"] + height // 2
        if part == "arrow":
            return rect["right"] - height // 2, y
        return (rect["left"] + rect["right"]) // 2, y

    def wait_for_widget(self, name, timeout=ACTION_TIMEOUT, **expected):
        seen = {}

        def matches():
            if not self.shown(name):
                seen.clear()
                return False
            seen.update(self.widget(name))
            return all(seen.get(field) == value for field, value in expected.items())

        wait_until(matches, timeout, lambda: f"widget {name} is {seen or 'not shown'}, "
                                             f"expected {expected}")
        return seen

    def wait_for_text_containing(self, name, part, timeout=ACTION_TIMEOUT):
        seen = {}

        def holds():
            seen.update(self.widget(name) if self.shown(name) else {"text": None})
            return seen["text"] is not None and part in seen["text"]

        wait_until(holds, timeout, lambda: f"widget {name} shows {seen.get('text')!r}, "
                                           f"expected it to hold {part!r}")

    def click_widget(self, name, part="centre"):
        self.x.click(*self.widget_point(name, part))

    def type_fields(self, name, digits, shown):
        """Fills the date or time edit that Tab has just focused: Tab selects its first
        field, and each field full of digits hands over to the next."""
        self.x.type(digits)
        self.wait_for_widget(name, text=shown)

    def enter_date(self, name, date):
        # Typed field by field, each full of digits, as the edit shows them
        # until it loses the focus.
        self.type_fields(name, date.strftime("%m%d%Y"), date.strftime("%m/%d/%Y"))

    def choose_range(self, position):
        self.click_for_new_window(self.widget_point("range", "arrow"))
        self.x.key("Home", *(["Down"] * position), "Return")

    # The user's errands.

    def open_history(self, uses):
        self.connect_from_list(devices=1)
        self.open_service_dialog(ids.kCmdPatient, PATIENT)
        self.wait_for_state(PATIENT, ids.kSleepInductionReceivedCount, TRANSFER_TIMEOUT, text="4")
        self.wait_for_state(PATIENT, ids.kLightTherapyReceivedCount, TRANSFER_TIMEOUT, text="1")
        # The patient dialog stores the lists on a writer thread: the window reads them once there.
        wait_until(lambda: self.archived_uses_count() == uses, TRANSFER_TIMEOUT,
                   lambda: f"{self.archived_uses_count()} of {uses} uses archived")
        before = self.window_ids()
        self.click(PATIENT, ids.kHistoryButton)
        self.wait_for_new_window(before)
        # The window loads its module and reads the archive before it takes input.
        self.wait_for_widget("lend", TRANSFER_TIMEOUT, enabled=True)

    def lend(self, name, clinic, since):
        before = self.window_ids()
        self.click_widget("lend")
        self.wait_for_new_window(before)
        self.wait_for_widget("lendDialog")
        # The patient field has the focus; the form's order leads on.
        self.x.type(name)
        self.x.key("Tab")
        if clinic:
            self.x.type(clinic)
        self.wait_for_widget("lendPatient", text=name)
        self.wait_for_widget("lendClinicId", text=clinic)
        self.x.key("Tab")
        self.enter_date("lendFrom", since)
        self.x.key("Return")
        wait_until(lambda: not self.shown("lendDialog"), ACTION_TIMEOUT,
                   "the lend dialog did not close")
        self.wait_for_widget("loan", text=f"Lent to {name} since {shown_date(since)}")

    def relabel(self, label):
        self.click_widget("patientLabel")
        self.x.key("ctrl+a")
        self.x.type(label)
        self.x.key("Return")

    def export_csv(self, name):
        path = self.ombrel.archive_path.with_name(name)
        before = self.window_ids()
        self.click_widget("exportCsv")
        self.wait_for_new_window(before)
        self.wait_for_widget("fileNameEdit")
        # Over the proposed name; no file of this folder starts like the typed
        # name, so no completion is offered when Return goes.
        self.click_widget("fileNameEdit")
        self.x.key("ctrl+a")
        self.x.type(str(path))
        self.x.key("Return")
        wait_until(lambda: not self.shown("exportDialog") and path.exists(), ACTION_TIMEOUT,
                   f"{path} was not written")
        with open(path, newline="", encoding="utf-8") as rows:
            return list(csv.DictReader(rows))

    def download_with_ombrelctl(self):
        ctl = self.settings.tool.with_name("ombrelctl")
        self.assertTrue(ctl.exists(), f"{ctl} is not built")
        done = subprocess.run(
            [str(ctl), f"--simulate={SCENARIO_DIRECTORY / RETURNED_SCENARIO}",
             "measurements", "download", f"--archive={self.ombrel.archive_path}"],
            capture_output=True, text=True, timeout=CTL_TIMEOUT,
            env={**os.environ, "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"})
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)

    # What the archive holds, read with SQLite itself.

    def query(self, sql, *parameters):
        with sqlite3.connect(f"file:{self.ombrel.archive_path}?mode=ro", uri=True) as archive:
            return archive.execute(sql, parameters).fetchall()

    def archived_uses_count(self):
        if not self.ombrel.archive_path.exists():
            return 0
        try:
            tables = {row[0] for row in self.query("SELECT name FROM sqlite_master")}
            if "measurements" not in tables:
                return 0
            return self.query("SELECT COUNT(*) FROM measurements")[0][0]
        except sqlite3.OperationalError:  # written meanwhile
            return 0

    def check_statistics(self, uses, split_hour, first, last):
        """The range's column of each programme, against the figures worked out here."""
        table = self.widget("statistics")
        periods = len(table["columns"]) // len(PROGRAMMES)
        self.assertEqual(table["rows"][:len(STATISTICS_ROWS)], list(STATISTICS_ROWS))
        for index, programme in enumerate(PROGRAMMES.values()):
            column = index * periods
            self.assertTrue(table["columns"][column].endswith("Range"), table["columns"])
            shown = [row[column] for row in table["cells"][:len(STATISTICS_ROWS)]]
            self.assertEqual(shown, statistics_column(uses, programme, split_hour, first, last,
                                                      THRESHOLD_MINUTES), programme)

    @staticmethod
    def csv_rows(rows):
        return sorted((row["patient"], row["clinic_id"], row["loan_from"], row["programme"],
                       row["date"], row["time"], row["duration_seconds"], row["day"])
                      for row in rows)

    def test_two_loans_a_returned_device_an_empty_range_and_the_day_split(self):
        first = records_of(self.scenario)
        returned = records_of(RETURNED_SCENARIO)
        self.open_history(len(first))

        self.lend(*FIRST_PATIENT)
        self.lend(*SECOND_PATIENT)
        self.relabel(SECOND_RELABELLED)
        self.wait_for_widget("loan", text=f"Lent to {SECOND_RELABELLED} since "
                                          f"{shown_date(SECOND_PATIENT[2])}")
        # The second loan holds no use yet: its range is its first day alone.
        self.wait_for_text_containing("rangeText", range_text(SECOND_PATIENT[2], SECOND_PATIENT[2]))

        self.download_with_ombrelctl()
        self.click_widget("rangeText")
        self.x.key("F5")
        new_uses = [use for use in returned if use not in first]
        last_night = max(counted_day(start, 12) for _, start, _ in new_uses)
        self.wait_for_text_containing("rangeText", range_text(SECOND_PATIENT[2], last_night))

        # A range without use says so, and offers the last use.
        self.choose_range(RANGE_FROM_TO)
        self.wait_for_widget("from", enabled=True)
        # From the range list, Tab walks to its two dates.
        self.x.key("Tab")
        self.enter_date("from", EMPTY_RANGE[0])
        self.x.key("Tab")
        self.enter_date("to", EMPTY_RANGE[1])
        self.wait_for_text_containing(
            "rangeText", f"No use in this range; the last use was on {shown_date(last_night)}.")
        self.wait_for_widget("showLastUse", enabled=True)

        self.choose_range(RANGE_ALL)
        first_night = min(counted_day(start, 12) for _, start, _ in returned)
        self.wait_for_text_containing("rangeText", range_text(first_night, last_night))
        self.assertFalse(self.shown("showLastUse"))
        self.check_statistics(returned, 12, first_night, last_night)
        self.assertEqual(self.csv_rows(self.export_csv("noon.csv")), expected_rows(returned, 12))

        # Days from midnight: the nights after midnight move to their calendar day.
        # The split follows the light threshold in Tab order.
        self.click_widget("lightThreshold")
        self.x.key("Tab")
        self.type_fields("daySplit", "0000", "00:00")
        self.wait_for_text_containing("rangeText", "days run from 00:00 to 00:00")
        last_day = max(start.date() for _, start, _ in returned)
        self.wait_for_text_containing("rangeText", range_text(first_night, last_day))
        self.check_statistics(returned, 0, first_night, last_day)
        self.assertEqual(self.csv_rows(self.export_csv("midnight.csv")),
                         expected_rows(returned, 0))

        # The archive: two loans of the device, the first patient's untouched by the relabel.
        loans = self.query(
            "SELECT patients.display_name, patients.clinic_id, loans.from_date FROM loans"
            " LEFT JOIN patients ON patients.id = loans.patient_id"
            " WHERE loans.device_identity = ? ORDER BY loans.from_date", DEVICE)
        self.assertEqual(loans, [(FIRST_PATIENT[0], FIRST_PATIENT[1], FIRST_PATIENT[2].isoformat()),
                                 (SECOND_RELABELLED, "", SECOND_PATIENT[2].isoformat())])
        self.assertEqual(self.archived_uses_count(), len(returned))
