# SPDX-License-Identifier: GPL-3.0-or-later
"""Waiting for the tool: a condition polled until it holds or time runs out,
never a fixed sleep."""

import time

POLL_INTERVAL = 0.02


def wait_until(condition, timeout, describe):
    """Returns the first truthy value of condition(); fails after `timeout` s.

    `describe` is a text or a function giving one, called on failure so it
    can show the last state seen."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            text = describe() if callable(describe) else describe
            raise AssertionError(f"not within {timeout:.1f} s: {text}")
        time.sleep(POLL_INTERVAL)


def holds_throughout(condition, duration, describe):
    """Fails as soon as condition() is false during the next `duration` s.

    For what must not happen, such as a second report after a debounced one:
    only watching for a while can show it."""
    deadline = time.monotonic() + duration
    while time.monotonic() < deadline:
        if not condition():
            text = describe() if callable(describe) else describe
            raise AssertionError(text)
        time.sleep(POLL_INTERVAL)
