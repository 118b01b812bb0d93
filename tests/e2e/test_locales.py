# SPDX-License-Identifier: GPL-3.0-or-later
"""The languages a user meets: a German device's patient dialog says in
German that its archive is unavailable, and asks its erase question with
German buttons, whatever the user's locale: the box opened over the modal
dialog captures black under Xvfb, so its buttons are checked as a user's
keyboard finds them ("&Nein", "&Ja"). The history window opened from the
dialog speaks the user's locale."""

from harness import hid_trace, ids
from harness.e2e_case import E2ECase
from harness.user_actions import ACTION_TIMEOUT
from harness.waiting import wait_until

PATIENT = ids.kPatientDialogId
MAIN = ids.kMainDialogId
TRANSFER_TIMEOUT = 15.0
ERASE_SLEEP_INDUCTION = 3
SLEEP_RECORDS = 5  # of german_patient.json
UNAVAILABLE = ("Das Messarchiv ist nicht verfügbar, daher werden die hier aufgeführten "
               "Einträge nicht gespeichert.")


class GermanEraseQuestion(E2ECase):
    scenario = "german_patient.json"
    archive_usable = False  # nothing downloaded is saved, so erasing asks first

    def erase_commands(self, mark):
        return [report for report in hid_trace.feature_reports(self.trace.since(mark))
                if report[:2] == bytes([ids.kReportMeasurementCommand, ERASE_SLEEP_INDUCTION])]

    def ask(self):
        """Clicks the erase button and waits for the question's box."""
        before = self.window_ids()
        self.click(PATIENT, ids.kEraseSleepInductionButton)
        self.wait_for_new_window(before)

    def box_closed(self, before):
        wait_until(lambda: self.window_ids() <= before, ACTION_TIMEOUT,
                   "the message box did not close")

    def test_the_erase_question_and_its_buttons_are_german(self):
        self.connect_from_list()
        self.wait_for_state(MAIN, ids.kConnectButton, text="Abmelden")
        before = self.window_ids()
        dialog = self.open_service_dialog(ids.kCmdPatient, PATIENT)
        # The box may open before the dialog's window is seen mapped.
        with_dialog = before | {dialog.id}
        # The archive cannot be made: said once, in the device's language.
        self.assertTrue(self.read_message_box(with_dialog).startswith(UNAVAILABLE))
        self.x.key("Return")
        self.box_closed(with_dialog)
        self.wait_for_state(PATIENT, ids.kSleepInductionReceivedCount, TRANSFER_TIMEOUT,
                            text=str(SLEEP_RECORDS))

        mark = self.trace.mark()
        self.ask()
        # "&Nein": the list stays on the device.
        self.x.key("alt+n")
        self.box_closed(with_dialog)
        self.assertEqual(self.text(PATIENT, ids.kSleepInductionReceivedCount), str(SLEEP_RECORDS))
        self.assertEqual(self.erase_commands(mark), [])

        # "&Ja" answers yes: only a German button has that accelerator.
        self.ask()
        self.x.key("alt+j")
        self.wait_for_calls(mark, lambda calls: [
            report for report in hid_trace.feature_reports(calls)
            if report[:2] == bytes([ids.kReportMeasurementCommand, ERASE_SLEEP_INDUCTION])])
        self.wait_for_state(PATIENT, ids.kSleepInductionReceivedCount, text="0")
        self.assertTrue(before <= self.window_ids())


class HistoryWindowUnderLocales:
    """The history window's title, as X shows it, in the user's language."""
    scenario = "patient.json"
    title = None

    def test_the_history_window_speaks_the_users_locale(self):
        self.connect_from_list()
        self.open_service_dialog(ids.kCmdPatient, PATIENT)
        self.wait_for_state(PATIENT, ids.kLightTherapyReceivedCount, TRANSFER_TIMEOUT, text="20")
        before = self.window_ids()
        self.click(PATIENT, ids.kHistoryButton)
        history = self.wait_for_new_window(before)
        self.assertEqual(history.name, self.title)
        self.x.click(history.x + history.width // 2, history.y + 10)
        self.x.key("Escape")
        wait_until(lambda: history.id not in self.window_ids(), ACTION_TIMEOUT,
                   "the history window did not close")


class HistoryUnderGerman(HistoryWindowUnderLocales, E2ECase):
    locale = "de_DE.UTF-8"
    title = "Nutzungsverlauf"


class HistoryUnderHungarian(HistoryWindowUnderLocales, E2ECase):
    locale = "hu_HU.UTF-8"
    title = "Használati előzmények"


class HistoryUnderSerbian(HistoryWindowUnderLocales, E2ECase):
    locale = "sr_RS"
    title = "Istorija korišćenja"
