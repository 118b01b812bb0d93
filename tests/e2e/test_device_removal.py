# SPDX-License-Identifier: GPL-3.0-or-later
"""The open device unplugged while its measurements are being transferred:
the service dialogs end and the device controls are disabled."""

from harness import hid_trace, ids
from harness.e2e_case import E2ECase

MAIN = ids.kMainDialogId
TEST = ids.kTestDialogId
PATIENT = ids.kPatientDialogId
TRANSFER_TIMEOUT = 10.0


class DeviceRemoval(E2ECase):
    # The device sends a record every 150 ms, so the transfer is still running.
    scenario = "slow_transfer.json"

    def test_unplugging_during_a_transfer_ends_the_dialogs_and_disables_the_controls(self):
        self.connect_from_list()
        self.open_service_dialog(ids.kCmdTest, TEST)
        mark = self.trace.mark()
        self.open_service_dialog(ids.kCmdPatient, PATIENT)
        self.wait_for_calls(mark, hid_trace.measurement_reports, timeout=TRANSFER_TIMEOUT)
        self.assertEqual(self.text(PATIENT, ids.kSleepInductionReceivedCount), "",
                         "the transfer ended before the device was unplugged")

        mark = self.trace.mark()
        self.control.ok("unplug 1")
        self.wait_for_dialogs([MAIN, TEST])
        self.assertEqual(len(hid_trace.calls_named(self.trace.since(mark), hid_trace.CLOSE)), 1)
        self.wait_for_state(MAIN, ids.kConnectButton, text="Connecter", checked=0)
        self.assertFalse(self.state(TEST, ids.kTestButton)["enabled"])
        for control in ids.DEVICE_CONTROLS:
            self.assertFalse(self.state(MAIN, control)["enabled"], control)
        # Only the other device is left in the list.
        self.assertEqual(self.text(MAIN, ids.kDeviceList), "Ombrel Cabinet (1)")
