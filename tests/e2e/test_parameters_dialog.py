"""The parameters dialog, opened through its service command: the LED test
switched on and a colour stepped."""

from harness import hid_trace, ids
from harness.e2e_case import E2ECase

MAIN = ids.kMainDialogId
PARAMETERS = ids.kParametersDialogId
# The bench device's LED levels: red 1000 (big-endian), green 100, blue 50.
RED_HIGH, RED_LOW, GREEN, BLUE = 0x03, 0xE8, 100, 50
DAWN_MODE_OFF, RGB_MODE_ON = 0, 1
LED_COLOUR_CONTROLS = (ids.kRedEdit, ids.kGreenEdit, ids.kBlueEdit, ids.kRedSpin,
                       ids.kGreenSpin, ids.kBlueSpin, ids.kLedRgbRadio, ids.kLedDawnRadio)


def led_report(green):
    return bytes([ids.kReportLedTestOut, DAWN_MODE_OFF, RGB_MODE_ON, RED_HIGH, RED_LOW, green,
                  BLUE, 0])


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
        self.assertEqual(written[1:], [led_report(GREEN)] * 2)
        self.assertEqual(self.state(PARAMETERS, ids.kLedTestCheck)["checked"], 1)
        self.assertEqual(self.state(PARAMETERS, ids.kLedRgbRadio)["checked"], 1)
        for control in LED_COLOUR_CONTROLS:
            self.assertTrue(self.state(PARAMETERS, control)["enabled"], control)

        mark = self.trace.mark()
        self.click(PARAMETERS, ids.kGreenSpin, "upper")
        self.assertEqual(self.wait_for_output_reports(mark, ids.kReportLedTestOut),
                         [led_report(GREEN + 1)])
        self.wait_for_state(PARAMETERS, ids.kGreenEdit, text=str(GREEN + 1))

        # Escape closes the dialog and sends nothing.
        mark = self.trace.mark()
        self.x.key("Escape")
        self.wait_for_dialogs([MAIN])
        self.assertEqual(hid_trace.output_reports(self.trace.since(mark)), [])
