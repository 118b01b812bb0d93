# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a shown message box the way a user copies its text: a mouse drag
over the text selects it, and X hands the selection to anyone who asks."""

from . import screenshot, x_selection
from .waiting import wait_until

# Text is drawn near black; the warning icon's outline too, but left of a wide gap.
INK_LEVEL = 110
ICON_GAP = 10
# The button row at the bottom holds "OK", which is not part of the message.
BUTTON_ROW_HEIGHT = 40
SELECTION_TIMEOUT = 5.0


def _is_ink(pixel):
    return max(pixel) < INK_LEVEL


def _text_start(image):
    """Left edge and first line's middle of the message text, in the window;
    None while the box is still blank."""
    rows = range(image.height - BUTTON_ROW_HEIGHT)
    inked_columns = [x for x in range(image.width)
                     if any(_is_ink(image.pixel(x, y)) for y in rows)]
    if not inked_columns:
        return None  # not painted yet
    # The first run of inked columns is the icon; the text starts after the gap.
    left = inked_columns[0]
    for previous, column in zip(inked_columns, inked_columns[1:]):
        if column - previous > ICON_GAP:
            left = column
            break
    text_rows = [y for y in rows
                 if any(_is_ink(image.pixel(x, y)) for x in range(left, image.width))]
    top = text_rows[0]
    bottom = top
    while bottom + 1 in text_rows:
        bottom += 1
    return left, (top + bottom) // 2


def read_text(display, x_input, window):
    """The whole text of the message box `window` (an XWindow)."""
    left, middle = wait_until(lambda: _text_start(screenshot.grab(display, window.id)),
                              SELECTION_TIMEOUT, "the message box shows no text")
    x_selection.clear_primary(display)
    # From the first character to past the end: the label clamps to its last line.
    x_input.drag((window.x + left + 1, window.y + middle),
                 (window.x + window.width - 3, window.y + window.height - BUTTON_ROW_HEIGHT))
    # The label claims the selection once it has handled the button's release.
    return wait_until(lambda: x_selection.read_primary(display), SELECTION_TIMEOUT,
                      "the message box's text could not be selected")
