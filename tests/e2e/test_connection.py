# SPDX-License-Identifier: GPL-3.0-or-later
"""Connecting from the device list and failing to connect."""

from harness import hid_trace, ids
from harness.e2e_case import E2ECase

MAIN = ids.kMainDialogId
# ReadAll reads the whole device, one input report of each kind in this order.
READ_ALL = [ids.kReportClockIn, ids.kReportCenturyIn, ids.kReportAlarmIn, ids.kReportSettingsIn,
            ids.kReportStatusIn, ids.kReportLedTestIn, ids.kReportUsageIn]
SECOND_DEVICE = 1  # "Ombrel Cabinet", which speaks German
ACCESS_DENIED_FIX = (
    "No permission to open the device. Install the udev rule, then reload udev:\n"
    "ombrel --print-udev-rule | sudo tee /etc/udev/rules.d/70-ombrel.rules\n"
    "sudo udevadm control --reload-rules && sudo udevadm trigger")


class ConnectionFromTheDeviceList(E2ECase):
    def test_choosing_a_device_opens_it_and_reads_the_whole_device(self):
        mark = self.trace.mark()
        self.connect_from_list(SECOND_DEVICE)
        calls = self.trace.since(mark)
        opens = hid_trace.calls_named(calls, hid_trace.OPEN)
        self.assertEqual([(call["index"], call["status"]) for call in opens], [(SECOND_DEVICE, 0)])
        after_open = calls[calls.index(opens[0]):]
        self.assertEqual(hid_trace.input_report_requests(after_open)[:len(READ_ALL)], READ_ALL)
        # ReadAll relabelled the dialog in the device's language.
        self.wait_for_state(MAIN, ids.kConnectButton, text="Abmelden", checked=1)
        self.assertEqual(self.text(MAIN, ids.kConnectionGroup), "Verbindung")
        for control in ids.DEVICE_CONTROLS:
            self.assertTrue(self.state(MAIN, control)["enabled"], control)


class ConnectionFailure(E2ECase):
    def test_the_message_speaks_the_devices_language(self):
        failure = "Kein Verbindungsaufbau an Ombrel Cabinet (2) möglich."
        cases = [("device error", ids.kHidDeviceError, failure),
                 ("access denied", ids.kHidAccessDenied, failure + "\n\n" + ACCESS_DENIED_FIX)]
        self.connect_from_list(SECOND_DEVICE)
        self.wait_for_state(MAIN, ids.kConnectButton, text="Abmelden")
        for name, status, expected in cases:
            with self.subTest(name):
                self.click(MAIN, ids.kConnectButton)
                self.wait_for_state(MAIN, ids.kConnectButton, text="Verbinden", checked=0)
                self.control.ok(f"fault 2 open status {status} calls 1")
                before = self.window_ids()
                self.click(MAIN, ids.kConnectButton)
                self.assertEqual(self.read_message_box(before), expected)
                self.x.key("Return")
                self.wait_for_state(MAIN, ids.kConnectButton, text="Verbinden", checked=0)
                for control in ids.DEVICE_CONTROLS:
                    self.assertFalse(self.state(MAIN, control)["enabled"], control)
                # The fault was for one call: the next click connects.
                self.click(MAIN, ids.kConnectButton)
                self.wait_for_state(MAIN, ids.kConnectButton, text="Abmelden", checked=1)
