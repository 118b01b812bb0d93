# SPDX-License-Identifier: GPL-3.0-or-later
"""The parameters dialog, opened through its service command: the LED test
switched on and a colour stepped, and the intensity edits and spins used
with the mouse."""

from harness import hid_trace, ids
from harness.e2e_case import E2ECase

MAIN = ids.kMainDialogId
PARAMETERS = ids.kParametersDialogId
# The bench device's LED levels: red 1000 (big-endian), green 100, blue 50.
RED, GREEN, BLUE = 1000, 100, 50
DAWN_MODE_OFF, RGB_MODE_ON = 0, 1
# The settings report carries the intensities one below their percentages.
INTENSITY_MAX_BYTE, INTENSITY_MIN_BYTE = 6, 7
LED_COLOUR_CONTROLS = (ids.kRedEdit, ids.kGreenEdit, ids.kBlueEdit, ids.kRedSpin,
                       ids.kGreenSpin, ids.kBlueSpin, ids.kLedRgbRadio, ids.kLedDawnRadio)


def led_report(red, green):
    return bytes([ids.kReportLedTestOut, DAWN_MODE_OFF, RGB_MODE_ON, red >> 8, red & 0xFF, green,
                  BLUE, 0])


def intensities(report):
    """The maximum and minimum percentages a settings report carries."""
    return report[INTENSITY_MAX_BYTE] + 1, report[INTENSITY_MIN_BYTE] + 1


class ParametersDialog(E2ECase):
    def test_the_led_test_goes_on_and_a_colour_step_is_sent_at_once(self):
        self.connect_from_list()
        self.open_service_dialog(ids.kCmdParameters, PARAMETERS)
        self.assertFalse(self.state(PARAMETERS, ids.kGreenEdit)["enabled"])

        mark = self.trace.mark()
        self.click(PARAMETERS, ids.kLedTestCheck)
        # RGB mode: the settings, then the LED block twice.
        written = self.wait_for_calls(mark, hid_trace.output_reports, count=3)
        self.assertEqual([report[0] for report in written],
                         [ids.kReportSettingsOut, ids.kReportLedTestOut, ids.kReportLedTestOut])
        self.assertEqual(written[1:], [led_report(RED, GREEN)] * 2)
        self.assertEqual(self.state(PARAMETERS, ids.kLedTestCheck)["checked"], 1)
        self.assertEqual(self.state(PARAMETERS, ids.kLedRgbRadio)["checked"], 1)
        for control in LED_COLOUR_CONTROLS:
            self.assertTrue(self.state(PARAMETERS, control)["enabled"], control)

        mark = self.trace.mark()
        self.click(PARAMETERS, ids.kGreenSpin, "upper")
        self.assertEqual(self.wait_for_output_reports(mark, ids.kReportLedTestOut),
                         [led_report(RED, GREEN + 1)])
        self.wait_for_state(PARAMETERS, ids.kGreenEdit, text=str(GREEN + 1))

        # One click on the red spin is one unit, not its held step of 100.
        mark = self.trace.mark()
        self.click(PARAMETERS, ids.kRedSpin, "upper")
        self.assertEqual(self.wait_for_output_reports(mark, ids.kReportLedTestOut),
                         [led_report(RED + 1, GREEN + 1)])
        self.wait_for_state(PARAMETERS, ids.kRedEdit, text=str(RED + 1))

        # Escape closes the dialog and sends nothing.
        mark = self.trace.mark()
        self.x.key("Escape")
        self.wait_for_dialogs([MAIN])
        self.assertEqual(hid_trace.output_reports(self.trace.since(mark)), [])

    def test_the_intensity_spins_and_edits_answer_the_mouse(self):
        self.connect_from_list()
        self.open_service_dialog(ids.kCmdParameters, PARAMETERS)
        maximum = int(self.text(PARAMETERS, ids.kIntensityMaxEdit))
        minimum = int(self.text(PARAMETERS, ids.kIntensityMinEdit))

        # A spin step sends the settings at once.
        steps = [(ids.kIntensityMaxSpin, "upper", ids.kIntensityMaxEdit, maximum + 1, minimum),
                 (ids.kIntensityMinSpin, "lower", ids.kIntensityMinEdit, maximum + 1, minimum - 1)]
        for spin, arrow, edit, new_maximum, new_minimum in steps:
            with self.subTest(f"spin {spin} {arrow}"):
                mark = self.trace.mark()
                self.click(PARAMETERS, spin, arrow)
                written = self.wait_for_output_reports(mark, ids.kReportSettingsOut)
                self.assertEqual([intensities(report) for report in written],
                                 [(new_maximum, new_minimum)])
                shown = new_maximum if edit == ids.kIntensityMaxEdit else new_minimum
                self.wait_for_state(PARAMETERS, edit, text=str(shown))

        # The click moves the caret out of the other edit; the typed value
        # follows once typing pauses.
        typed = [(ids.kIntensityMaxEdit, "90", (90, minimum - 1)),
                 (ids.kIntensityMinEdit, "25", (90, 25))]
        for edit, text, sent in typed:
            with self.subTest(f"edit {edit}"):
                mark = self.trace.mark()
                self.type_into(PARAMETERS, edit, text)
                self.wait_for_state(PARAMETERS, edit, text=text)
                written = self.wait_for_output_reports(mark, ids.kReportSettingsOut)
                self.assertEqual(intensities(written[-1]), sent)
