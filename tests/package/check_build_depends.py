#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""debian/control's Build-Depends are the build set of
scripts/install_dependencies.sh, less what the package build does not use,
so a dependency added to or dropped from the build is not forgotten in the
package (dpkg-buildpackage would refuse to start, or pull in a stale one)."""

import argparse
import re
import sys
import unittest
from pathlib import Path

# In the build set but not what debian/rules needs to build the packages.
NOT_FOR_THE_PACKAGE = {
    "g++": "build-essential, which every Debian build has",
    "ninja-build": "the presets' generator; dh's cmake build system uses make",
    "fonts-dejavu-core": "runtime: the dialogs' fallback face",
    "fonts-liberation": "runtime: a Recommends of ombrel",
    "libqt6sql6-sqlite": "runtime: a Depends of ombrel",
    "libqt6sql6-psql": "runtime: a Recommends of ombrel",
}
# In Build-Depends and not a package of the build set.
PACKAGING_ONLY = {"debhelper-compat"}
OPTIONS = None


def build_set(script):
    text = script.read_text(encoding="utf-8")
    listed = re.search(r"^packages=\(([^)]*)\)", text, re.M).group(1)
    return set(re.sub(r"#.*", "", listed).split())


def build_depends(control):
    text = control.read_text(encoding="utf-8")
    field = re.search(r"^Build-Depends:((?:.*\n)(?:[ \t].*\n)*)", text, re.M).group(1)
    names = set()
    for item in field.split(","):
        name = re.sub(r"\(.*?\)|\[.*?\]|<.*?>", "", item).split("|")[0].strip()
        if name:
            names.add(name)
    return names


class BuildDepends(unittest.TestCase):
    def test_build_depends_are_the_build_set(self):
        wanted = build_set(OPTIONS.source / "scripts" / "install_dependencies.sh")
        declared = build_depends(OPTIONS.source / "debian" / "control")
        self.assertEqual(sorted(wanted - set(NOT_FOR_THE_PACKAGE) - declared), [],
                         "in the build set, missing from debian/control's Build-Depends")
        self.assertEqual(sorted(declared - PACKAGING_ONLY - wanted), [],
                         "in debian/control's Build-Depends, no longer in the build set")


def main():
    global OPTIONS
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, required=True)
    OPTIONS = parser.parse_args()
    suite = unittest.TestLoader().loadTestsFromTestCase(BuildDepends)
    return 0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
