# SPDX-License-Identifier: GPL-3.0-or-later
"""The device list opened as a user opens it, with a click: each opening
rebuilds it, and closing it on a device that has gone leaves it showing an
entry, not a blank box."""

from harness import hid_trace, ids
from harness.e2e_case import E2ECase

MAIN = ids.kMainDialogId
FIRST = 0
BOTH_DEVICES = 2


class OpeningTheDeviceList(E2ECase):
    def open_list(self):
        """Clicks the list's arrow and returns its dropped list."""
        return self.click_for_new_window(self.point_in(MAIN, ids.kDeviceList, "arrow"))

    def test_a_product_that_became_readable_is_listed_at_the_next_opening(self):
        self.control.ok("fault 1 readProduct")
        self.open_list()
        # The first device's name cannot be read: the rebuilt list leaves it out.
        self.wait_for_state(MAIN, ids.kDeviceList, text="Ombrel Cabinet (2)")
        # Closing without a choice connects the selected device.
        self.x.key("Escape")
        self.wait_for_state(MAIN, ids.kConnectButton, text="Abmelden", checked=1)

        self.control.ok("fault 1 clear")
        mark = self.trace.mark()
        popup = self.open_list()
        # Opening disconnected; the selection follows the remembered device.
        self.wait_for_state(MAIN, ids.kConnectButton, text="Verbinden", checked=0)
        self.assertEqual(self.text(MAIN, ids.kDeviceList), "Ombrel Cabinet (2)")
        self.click_item(popup, FIRST, BOTH_DEVICES)
        self.wait_for_state(MAIN, ids.kConnectButton, text="Déconnecter", checked=1)
        self.assertEqual(self.text(MAIN, ids.kDeviceList), "Ombrel (1)")
        opens = hid_trace.calls_named(self.trace.since(mark), hid_trace.OPEN)
        self.assertEqual([(call["index"], call["status"]) for call in opens], [(FIRST, 0)])

    def test_closing_on_a_device_that_has_gone_selects_the_first_entry(self):
        self.connect_from_list(FIRST)
        popup = self.open_list()
        self.wait_for_state(MAIN, ids.kConnectButton, text="Connecter", checked=0)
        # Unplugged while the list is open: the open list is left as it was,
        # and the user closes it on the selected entry, now gone.
        self.control.ok("unplug 1")
        self.click_item(popup, FIRST, BOTH_DEVICES)
        self.wait_for_state(MAIN, ids.kDeviceList, text="Ombrel Cabinet (1)")
        self.assertEqual(self.state(MAIN, ids.kConnectButton)["checked"], 0)
        # The entry shown is the one the next closing connects.
        self.open_list()
        self.x.key("Escape")
        self.wait_for_state(MAIN, ids.kConnectButton, text="Abmelden", checked=1)
        self.assertEqual(self.text(MAIN, ids.kDeviceList), "Ombrel Cabinet (1)")
