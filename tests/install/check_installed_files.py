#!/usr/bin/env python3
"""Installs the build tree with prefix /usr into a scratch DESTDIR and checks
that every file is where a Linux desktop and udev look for it."""

import argparse
import configparser
import os
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

PREFIX = "/usr"
IMAGES = ("RedCircle.bmp", "GreenCircle.bmp", "BlueCircle.bmp", "Point8.bmp", "Speaker.bmp")
ICON_SIZES = (16, 32, 64)
OPTIONS = None


def staged(path):
    """Where an installed absolute path lies in the scratch tree."""
    return OPTIONS.stage / Path(path).relative_to("/")


class InstalledFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(OPTIONS.stage, ignore_errors=True)
        subprocess.run([OPTIONS.cmake, "--install", str(OPTIONS.build), "--prefix", PREFIX],
                       env=dict(os.environ, DESTDIR=str(OPTIONS.stage)), check=True,
                       stdout=subprocess.DEVNULL, timeout=300)
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str  # desktop keys are case-sensitive
        entry.read(staged(f"{PREFIX}/share/applications/ombrel.desktop"), encoding="utf-8")
        cls.desktop = entry["Desktop Entry"]

    def assert_same_file(self, installed, source):
        self.assertTrue(installed.is_file(), installed)
        self.assertEqual(installed.read_bytes(), source.read_bytes(), installed)

    def test_the_binary_is_on_the_path(self):
        binary = staged(f"{PREFIX}/bin/ombrel")
        self.assertTrue(binary.is_file())
        self.assertTrue(os.access(binary, os.X_OK))

    def test_the_desktop_entry_starts_the_tool_where_its_images_resolve(self):
        self.assertEqual(self.desktop["Type"], "Application")
        self.assertEqual(self.desktop["Exec"], f"{PREFIX}/bin/ombrel")
        self.assertEqual(self.desktop["Icon"], "ombrel")
        self.assertTrue(staged(self.desktop["Exec"]).is_file())
        # The hardware test opens Images/<name>.bmp from the working directory.
        working_directory = staged(self.desktop["Path"])
        for image in IMAGES:
            self.assert_same_file(working_directory / "Images" / image,
                                  OPTIONS.source / "resources" / "Images" / image)

    def test_the_icon_is_in_the_hicolor_theme_at_each_size(self):
        for size in ICON_SIZES:
            with self.subTest(size=size):
                self.assert_same_file(
                    staged(f"{PREFIX}/share/icons/hicolor/{size}x{size}/apps/ombrel.xpm"),
                    OPTIONS.source / "resources" / "icons" / f"ombrel_icon_{size}.xpm")

    def test_the_udev_rule_is_where_udev_reads_the_systems_rules(self):
        self.assert_same_file(staged(f"{PREFIX}/lib/udev/rules.d/70-ombrel.rules"),
                              OPTIONS.source / "resources" / "udev" / "70-ombrel.rules")

    def test_nothing_lands_outside_the_prefix(self):
        self.assertEqual(sorted(path.name for path in OPTIONS.stage.iterdir()), ["usr"])


def main():
    global OPTIONS
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build", type=Path, required=True)
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--stage", type=Path, required=True)
    OPTIONS = parser.parse_args()
    suite = unittest.TestLoader().loadTestsFromTestCase(InstalledFiles)
    return 0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
