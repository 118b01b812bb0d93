#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/debian_mirror.sh finds the archive of the machine's Debian entry in
apt's configuration, in either format, so the deb-src line and the fresh root
use the same (possibly local) mirror as apt does."""

import argparse
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = None

# (what /etc/apt holds, file name -> text), the addresses expected for bookworm.
CASES = {
    "deb822 with a local mirror, security apart": (
        {"sources.list.d/debian.sources":
         "Types: deb\n# a comment\nURIs: http://mirror.clinic.lan/debian/\n"
         "Suites: bookworm bookworm-updates\nComponents: main\n\n"
         "Types: deb\nURIs: http://security.debian.org/debian-security\n"
         "Suites: bookworm-security\nComponents: main\n"},
        ["http://mirror.clinic.lan/debian"]),
    "one-line format with options": (
        {"sources.list": "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] "
                         "http://ftp.ch.debian.org/debian bookworm main contrib\n"
                         "deb http://security.debian.org bookworm-security main\n"},
        ["http://ftp.ch.debian.org/debian"]),
    "a disabled stanza, a source-only one and another vendor's are passed over": (
        {"sources.list.d/off.sources":
         "Types: deb\nEnabled: no\nURIs: http://old.lan/debian\nSuites: bookworm\n\n"
         "Types: deb-src\nURIs: http://src.lan/debian\nSuites: bookworm\n",
         "sources.list.d/vendor.list": "deb https://apt.vendor.example stable-bookworm main\n",
         "sources.list.d/debian.sources":
         "types: deb deb-src\nuris: http://a.lan/debian http://b.lan/debian\nsuites: bookworm\n"},
        ["http://a.lan/debian", "http://b.lan/debian"]),
    "the same archive in both formats once": (
        {"sources.list": "deb http://deb.debian.org/debian bookworm main\n",
         "sources.list.d/debian.sources":
         "Types: deb\nURIs: http://deb.debian.org/debian\nSuites: bookworm\n"},
        ["http://deb.debian.org/debian"]),
}


class DebianMirror(unittest.TestCase):
    def find(self, files):
        with tempfile.TemporaryDirectory() as etc:
            (Path(etc) / "sources.list.d").mkdir()
            for name, text in files.items():
                (Path(etc) / name).write_text(text, encoding="utf-8")
            return subprocess.run(["bash", str(SCRIPT), "bookworm"], capture_output=True,
                                  text=True, env=dict(os.environ, OMBREL_APT_SOURCES_DIR=etc))

    def test_the_debian_entry_is_found(self):
        for name, (files, expected) in CASES.items():
            with self.subTest(name):
                found = self.find(files)
                self.assertEqual((found.returncode, found.stdout.split()), (0, expected),
                                 found.stderr)

    def test_no_debian_entry_is_said_and_fails(self):
        found = self.find({"sources.list": "deb http://deb.debian.org/debian trixie main\n"})
        self.assertEqual((found.returncode, found.stdout), (1, ""))
        self.assertIn("no apt source of type deb for suite bookworm", found.stderr)


def main():
    global SCRIPT
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--script", type=Path, required=True)
    SCRIPT = parser.parse_args().script
    suite = unittest.TestLoader().loadTestsFromTestCase(DebianMirror)
    return 0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
