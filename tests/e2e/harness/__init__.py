# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the built ombrel under Xvfb with real X input and watches it
through its device trace and its control channel."""
