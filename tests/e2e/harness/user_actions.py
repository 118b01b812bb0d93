# SPDX-License-Identifier: GPL-3.0-or-later
"""The user's actions as real X input: clicks on the controls the control
channel locates, typing, lists opened and their items chosen, the language
menu, and reading a message box. Mixed into E2ECase, whose tool, control
channel and X input they use."""

from . import ids, message_box
from .waiting import wait_until

# Long enough for a debug build on a shared machine, short enough to fail fast.
ACTION_TIMEOUT = 5.0
# Where "&Langue", the first title of the menu bar, lies in the main window.
LANGUAGE_MENU_OFFSET = (20, 10)
# Items of the language popup, in menu order.
LANGUAGE_MENU_ITEMS = 6


class UserActions:
    def point_in(self, dialog, control_id, part="centre"):
        """A screen point of the control: its centre, the middle of its upper or
        lower half (the two arrows of a spin) or its right end (a list's arrow)."""
        rect = self.state(dialog, control_id)["rect"]
        height = rect["bottom"] - rect["top"]
        x = rect["right"] - height // 2 if part == "arrow" else (rect["left"] + rect["right"]) // 2
        y = {"upper": rect["top"] + height // 4,
             "lower": rect["bottom"] - 1 - height // 4}.get(part, rect["top"] + height // 2)
        return x, y

    def click(self, dialog, control_id, part="centre", count=1):
        self.x.click(*self.point_in(dialog, control_id, part), count=count)

    def type_into(self, dialog, control_id, text):
        """Replaces the edit's text by typing, as a user does after selecting it."""
        self.click(dialog, control_id)
        self.x.key("ctrl+a")
        self.x.type(text)

    def click_for_new_window(self, point):
        """Clicks and returns the window the click opened (a list, a menu, a box)."""
        before = self.window_ids()
        self.x.click(*point)
        return self.wait_for_new_window(before)

    def wait_for_new_window(self, before):
        def opened():
            return next((window for window in self.ombrel.windows()
                         if window.id not in before), None)
        return wait_until(opened, ACTION_TIMEOUT, "no window opened")

    def choose_by_click(self, dialog, combo_id, position, items):
        """Opens the combo's list and clicks its item at `position` of `items`."""
        # By its arrow: a second click near the first would be a double click.
        popup = self.click_for_new_window(self.point_in(dialog, combo_id, "arrow"))
        self.click_item(popup, position, items)

    def choose_by_keys(self, dialog, combo_id, position):
        """Opens the combo's list and walks to the item with the arrow keys."""
        self.click_for_new_window(self.point_in(dialog, combo_id, "arrow"))
        self.x.key("Home", *(["Down"] * position), "Return")

    def click_item(self, popup, position, items):
        # The items share the popup's height evenly.
        self.x.click(popup.x + popup.width // 2,
                     popup.y + (2 * position + 1) * popup.height // (2 * items))

    def choose_language(self, position):
        """Clicks "&Langue" in the menu bar, then the language at `position`."""
        main = self.ombrel.main_window()
        popup = self.click_for_new_window((main.x + LANGUAGE_MENU_OFFSET[0],
                                           main.y + LANGUAGE_MENU_OFFSET[1]))
        self.click_item(popup, position, LANGUAGE_MENU_ITEMS)

    def read_message_box(self, before):
        """The text of the message box that opened since the windows `before`."""
        box = self.wait_for_new_window(before)
        return message_box.read_text(self.settings.display, self.x, box).replace("\r", "")

    def window_ids(self):
        return {window.id for window in self.ombrel.windows()}

    def connect_from_list(self, position=0, devices=2):
        """Connects to a device by choosing it in the device list."""
        self.choose_by_click(ids.kMainDialogId, ids.kDeviceList, position, devices)
        self.wait_for_state(ids.kMainDialogId, ids.kConnectButton, checked=1)

    def open_service_dialog(self, command, dialog):
        """The service menu items are removed; their commands arrive through the channel."""
        before = self.window_ids()
        self.control.ok(f"menu {command}")
        wait_until(lambda: dialog in self.control.dialogs(), ACTION_TIMEOUT,
                   f"dialog {dialog} did not open")
        # Shown for Qt is not yet mapped for X: clicks wait for the window.
        return self.wait_for_new_window(before)
