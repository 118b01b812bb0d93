#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The udev rule shipped in resources/udev/ must be what `ombrel
--print-udev-rule` prints: the tool builds it from the vendor and product
IDs in its code, so a changed ID cannot leave a stale rule behind."""

import argparse
import difflib
import subprocess
import sys
from pathlib import Path

REGENERATE = "build/<dir>/ombrel --print-udev-rule > resources/udev/70-ombrel.rules"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tool", type=Path, required=True)
    parser.add_argument("--rule", type=Path, required=True)
    options = parser.parse_args()
    printed = subprocess.run([str(options.tool), "--print-udev-rule"], check=True,
                             capture_output=True, text=True, timeout=60).stdout
    shipped = options.rule.read_text(encoding="utf-8")
    if printed == shipped:
        return 0
    sys.stdout.writelines(difflib.unified_diff(shipped.splitlines(True), printed.splitlines(True),
                                               str(options.rule), "ombrel --print-udev-rule"))
    print(f"\nThe shipped rule is stale; regenerate it: {REGENERATE}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
