#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs scenario modules against the built ombrel on an Xvfb of their own.

Usage: run_suite.py --tool BIN --resources DIR --artifacts DIR test_module.py...
Exit codes: 0 passed, 1 failed, 77 skipped because Xvfb or xdotool cannot run.
"""

import argparse
import shutil
import sys
import unittest
from pathlib import Path

SUITE_DIRECTORY = Path(__file__).resolve().parent
sys.path.insert(0, str(SUITE_DIRECTORY))

from harness import settings  # noqa: E402
from harness.x_input import XInput, XInputUnavailable  # noqa: E402
from harness.x_server import XServer, XServerUnavailable  # noqa: E402

SKIPPED = 77
# Needed by the scenarios themselves; their absence is a failure, not a skip.
HELPERS = ("xwd", "xclip")


def arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tool", type=Path, required=True)
    parser.add_argument("--resources", type=Path, required=True)
    parser.add_argument("--artifacts", type=Path, required=True)
    parser.add_argument("modules", nargs="+")
    return parser.parse_args()


def load(modules):
    loader = unittest.TestLoader()
    return unittest.TestSuite(loader.loadTestsFromName(Path(module).stem) for module in modules)


def main():
    options = arguments()
    if shutil.which("Xvfb") is None or shutil.which("xdotool") is None:
        print("skipped: Xvfb or xdotool is not installed")
        return SKIPPED
    missing = [helper for helper in HELPERS if shutil.which(helper) is None]
    if missing:
        print(f"missing {', '.join(missing)}: scripts/install_dependencies.sh test installs them")
        return 1
    try:
        with XServer() as server:
            XInput(server.display).check_display()
            settings.publish(settings.Settings(options.tool.resolve(),
                                               options.resources.resolve(),
                                               options.artifacts.resolve(), server.display))
            print(f"Evidence of failed scenarios goes to {options.artifacts.resolve()}")
            result = unittest.TextTestRunner(verbosity=2).run(load(options.modules))
    except (XServerUnavailable, XInputUnavailable) as reason:
        print(f"skipped: {reason}")
        return SKIPPED
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
