#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The version and release day live in the top CMakeLists.txt; debian/changelog
must repeat them, as dpkg reads only that file (the tools print the CMake
version, which the process tests check)."""

import argparse
import email.utils
import re
import sys
import unittest
from pathlib import Path

OPTIONS = None


def cmake_release(source):
    text = (source / "CMakeLists.txt").read_text(encoding="utf-8")
    version = re.search(r"^project\(ombrel VERSION ([0-9.]+)\b", text, re.M).group(1)
    day = re.search(r"^set\(OMBREL_RELEASE_DATE (\d{4}-\d{2}-\d{2})\)", text, re.M).group(1)
    return version, day


def changelog_top_entry(source):
    """The version and date of the newest entry, read as dpkg-parsechangelog does."""
    text = (source / "debian" / "changelog").read_text(encoding="utf-8")
    version = re.match(r"ombrel \(([^)]+)\) ", text).group(1)
    date = re.search(r"^ -- .+?>  (.+)$", text, re.M).group(1)
    return version, date


class ReleasePlaces(unittest.TestCase):
    def test_the_changelog_names_the_version_and_day_of_the_build(self):
        version, day = cmake_release(OPTIONS.source)
        logged_version, logged_date = changelog_top_entry(OPTIONS.source)
        self.assertEqual(logged_version, version,
                         "the top entry of debian/changelog is not project(VERSION)")
        stamp = email.utils.parsedate_to_datetime(logged_date)
        self.assertEqual(stamp.date().isoformat(), day,
                         "debian/changelog's top entry is not dated OMBREL_RELEASE_DATE")


def main():
    global OPTIONS
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, required=True)
    OPTIONS = parser.parse_args()
    suite = unittest.TestLoader().loadTestsFromTestCase(ReleasePlaces)
    return 0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
