#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs the build tree with prefix /usr into a scratch DESTDIR, stripped,
as the README says, and checks that every file is where a Linux desktop,
AppStream, man and udev look for it, and is well formed."""

import argparse
import configparser
import os
import re
import shutil
import struct
import subprocess
import tempfile
import sys
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PREFIX = "/usr"
IMAGES = ("RedCircle.bmp", "GreenCircle.bmp", "BlueCircle.bmp", "Point8.bmp", "Speaker.bmp")
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
METAINFO_ID = "ch.ombrel.configurator"
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
OPTIONS = None


def staged(path):
    """Where an installed absolute path lies in the scratch tree."""
    return OPTIONS.stage / Path(path).relative_to("/")


def png_size(path):
    data = path.read_bytes()
    if not data.startswith(PNG_SIGNATURE) or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", data[16:24])


def man_page_outline(page):
    """What a translation keeps of a page: its title line's name, section,
    date and version, the entries of each section, and the option names it
    gives (written untranslated in every language)."""
    text = page.read_text(encoding="utf-8")
    title = re.search(r'^\.TH (\S+) (\d) "([^"]*)" "([^"]*)"', text, re.MULTILINE)
    sections = re.split(r"^\.SH .*$", text, flags=re.MULTILINE)[1:]
    return {
        "header": title.groups() if title else None,
        "entries": [len(re.findall(r"^\.T[PQ]$", section, re.MULTILINE)) for section in sections],
        "options": set(re.findall(r"--[a-z][a-z-]*[a-z]", text.replace("\\-", "-"))),
    }


class InstalledFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(OPTIONS.stage, ignore_errors=True)
        subprocess.run([OPTIONS.cmake, "--install", str(OPTIONS.build), "--prefix", PREFIX,
                        "--strip"],
                       env=dict(os.environ, DESTDIR=str(OPTIONS.stage)), check=True,
                       stdout=subprocess.DEVNULL, timeout=300)
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str  # desktop keys are case-sensitive
        entry.read(staged(f"{PREFIX}/share/applications/ombrel.desktop"), encoding="utf-8")
        cls.desktop = entry["Desktop Entry"]

    def assert_same_file(self, installed, source):
        self.assertTrue(installed.is_file(), installed)
        self.assertEqual(installed.read_bytes(), source.read_bytes(), installed)

    def test_the_binary_is_on_the_path_stripped(self):
        binary = staged(f"{PREFIX}/bin/ombrel")
        self.assertTrue(binary.is_file())
        self.assertTrue(os.access(binary, os.X_OK))
        sections = subprocess.run(["readelf", "--section-headers", "--wide", str(binary)],
                                  check=True, capture_output=True, text=True).stdout
        self.assertNotIn(".debug_info", sections)
        self.assertNotIn(".symtab", sections)

    def test_the_developer_bridge_stays_out_unless_asked_for(self):
        self.assertFalse(staged(f"{PREFIX}/bin/ombrel-uhid").exists())

    def test_the_desktop_entry_starts_the_tool_in_the_six_languages(self):
        self.assertEqual(self.desktop["Type"], "Application")
        self.assertEqual(self.desktop["Exec"], f"{PREFIX}/bin/ombrel")
        self.assertEqual(self.desktop["Icon"], "ombrel")
        self.assertTrue(staged(self.desktop["Exec"]).is_file())
        self.assertEqual(self.desktop["Name"], "Ombrel Configurator")
        self.assertEqual(self.desktop["Name[fr]"], "Configurateur Ombrel")
        self.assertTrue(self.desktop["Comment"])
        self.assertIn("Ombrel", self.desktop["Comment[fr]"])
        self.assertIn("sommeil", self.desktop["Keywords[fr]"])
        for language in ("fr", "de", "it", "sr", "hu"):
            for key in ("Name", "GenericName", "Comment", "Keywords"):
                self.assertTrue(self.desktop.get(f"{key}[{language}]"), f"{key}[{language}]")
        entry = staged(f"{PREFIX}/share/applications/ombrel.desktop")
        checked = subprocess.run(["desktop-file-validate", str(entry)], capture_output=True,
                                 text=True)
        self.assertEqual((checked.returncode, checked.stdout + checked.stderr), (0, ""))

    def test_the_pictures_lie_where_the_tool_looks_from_its_own_place(self):
        # The tool looks under <its folder>/<data-from-bindir>/Images after the
        # working directory, so neither the entry nor a shell must start it there.
        data = staged(self.desktop["Exec"]).parent / OPTIONS.data_from_bindir
        for image in IMAGES:
            self.assert_same_file(data / "Images" / image,
                                  OPTIONS.source / "resources" / "Images" / image)

    def test_the_staged_tool_loads_its_history_module_from_its_own_place(self):
        tool = staged(self.desktop["Exec"])
        module = tool.parent / OPTIONS.module_from_bindir / OPTIONS.module_file
        self.assertTrue(module.is_file(), module)
        # The report is drawn by the module: with it loaded, what is left to
        # say is about the archive, here one that does not exist.
        with tempfile.TemporaryDirectory() as scratch:
            report = subprocess.run(
                [str(tool), f"--archive={scratch}/none.sqlite",
                 f"--export-history={scratch}/report.pdf"],
                capture_output=True, text=True, timeout=60,
                env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        self.assertEqual(report.returncode, 1, report.stderr)
        self.assertNotIn("history module", report.stderr)
        self.assertIn("none.sqlite", report.stderr)

    def test_the_icon_is_in_the_hicolor_theme_as_png_at_each_size_and_as_svg(self):
        theme = staged(f"{PREFIX}/share/icons/hicolor")
        for size in ICON_SIZES:
            with self.subTest(size=size):
                self.assertEqual(png_size(theme / f"{size}x{size}" / "apps" / "ombrel.png"),
                                 (size, size))
        svg = ElementTree.parse(theme / "scalable" / "apps" / "ombrel.svg").getroot()
        self.assertEqual(svg.tag, "{http://www.w3.org/2000/svg}svg")
        self.assertEqual(sorted(path.suffix for path in theme.rglob("ombrel.*")),
                         [".png"] * len(ICON_SIZES) + [".svg"])

    def test_the_appstream_metainfo_validates_and_names_the_entry(self):
        metainfo = staged(f"{PREFIX}/share/metainfo/{METAINFO_ID}.metainfo.xml")
        component = ElementTree.parse(metainfo).getroot()
        self.assertEqual(component.findtext("id"), METAINFO_ID)
        launchable = component.findtext("launchable")
        self.assertTrue(staged(f"{PREFIX}/share/applications/{launchable}").is_file())
        self.assertEqual([binary.text for binary in component.findall("provides/binary")],
                         ["ombrel", "ombrelctl"])
        # The newest release named is the version the tool prints.
        version = subprocess.run([str(OPTIONS.tool), "--version"], capture_output=True,
                                 text=True, check=True).stdout.split()[-1]
        release = component.find("releases/release")
        self.assertEqual(release.get("version"), version)
        self.assertRegex(release.get("date"), r"^\d{4}-\d{2}-\d{2}$")
        # Name, summary and every paragraph of the description in the six languages.
        lang = "{http://www.w3.org/XML/1998/namespace}lang"
        paragraphs = component.findall("description/p")
        english = [p for p in paragraphs if p.get(lang) is None]
        self.assertTrue(english)
        for language in ("fr", "de", "it", "sr", "hu"):
            with self.subTest(language=language):
                for tag in ("name", "summary"):
                    translated = [e.text for e in component.findall(tag) if e.get(lang) == language]
                    self.assertEqual(len(translated), 1, tag)
                    self.assertNotEqual(translated[0], component.findtext(tag))
                translated = [p for p in paragraphs if p.get(lang) == language]
                self.assertEqual(len(translated), len(english))
        for command in (["validate", "--no-net", str(metainfo)],
                        ["validate-tree", "--no-net", str(staged(PREFIX))]):
            checked = subprocess.run(["appstreamcli", *command], capture_output=True, text=True)
            self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

    def assert_man_page_covers_the_help(self, page, tool):
        """The page is clean roff and names every option the tool's --help lists."""
        checked = subprocess.run(["groff", "-man", "-ww", "-z", str(page)],
                                 capture_output=True, text=True)
        self.assertEqual((checked.returncode, checked.stderr), (0, ""))
        text = page.read_text(encoding="utf-8").replace("\\-", "-")
        help_text = subprocess.run([str(tool), "--help"], capture_output=True,
                                   text=True, check=True).stdout
        options = set(re.findall(r"--[a-z][a-z-]+", help_text))
        self.assertGreater(len(options), 5, help_text)
        for option in sorted(options):
            with self.subTest(option=option):
                self.assertIn(option, text)

    def test_the_man_page_is_clean_roff_and_covers_every_option(self):
        self.assert_man_page_covers_the_help(staged(f"{PREFIX}/share/man/man1/ombrel.1"),
                                             OPTIONS.tool)

    def test_every_man_page_in_every_language_passes_mandoc_lint(self):
        pages = sorted(staged(f"{PREFIX}/share/man").rglob("*.1"))
        for command in ("ombrel", "ombrelctl"):
            self.assertIn(staged(f"{PREFIX}/share/man/fr/man1/{command}.1"), pages)
        # The bridge stays out of this install; its pages are linted as the build made them.
        built = OPTIONS.build / "man"
        self.assertTrue((built / "fr" / "ombrel-uhid.1").is_file())
        pages += [built / "ombrel-uhid.1", built / "fr" / "ombrel-uhid.1"]
        for page in pages:
            with self.subTest(page=page.name, folder=page.parent.parent.name):
                linted = subprocess.run(["mandoc", "-Tlint", "-W", "warning", str(page)],
                                        capture_output=True, text=True)
                self.assertEqual((linted.returncode, linted.stdout + linted.stderr), (0, ""))

    def test_each_french_man_page_keeps_the_english_pages_entries_and_options(self):
        built = OPTIONS.build / "man"
        english_pages = sorted(built.glob("*.1"))
        self.assertEqual([page.name for page in english_pages],
                         ["ombrel-uhid.1", "ombrel.1", "ombrelctl.1"])
        for english in english_pages:
            french = built / "fr" / english.name
            with self.subTest(page=english.name):
                self.assertTrue(french.is_file(), french)
                source, translated = (man_page_outline(page) for page in (english, french))
                self.assertEqual(translated["entries"], source["entries"], "entries per section")
                self.assertEqual(translated["options"], source["options"])
                self.assertEqual(translated["header"], source["header"])
                english_installed = staged(f"{PREFIX}/share/man/man1/{english.name}")
                if english_installed.exists():
                    self.assertTrue(staged(f"{PREFIX}/share/man/fr/man1/{english.name}").is_file())

    def test_ombrelctl_comes_with_its_man_page_and_completion(self):
        binary = staged(f"{PREFIX}/bin/ombrelctl")
        self.assertTrue(os.access(binary, os.X_OK))
        self.assert_man_page_covers_the_help(staged(f"{PREFIX}/share/man/man1/ombrelctl.1"),
                                             OPTIONS.ctl)
        completion = staged(f"{PREFIX}/share/bash-completion/completions/ombrelctl")
        self.assert_same_file(completion,
                              OPTIONS.source / "resources" / "completion" / "ombrelctl.bash")
        checked = subprocess.run(["bash", "-n", str(completion)], capture_output=True, text=True)
        self.assertEqual((checked.returncode, checked.stderr), (0, ""))

    def test_each_shell_finds_the_completion_of_both_commands(self):
        folder = OPTIONS.source / "resources" / "completion"
        for command in ("ombrelctl", "ombrel"):
            for installed, shipped in (
                    (f"bash-completion/completions/{command}", f"{command}.bash"),
                    (f"zsh/vendor-completions/_{command}", f"_{command}"),
                    (f"fish/vendor_completions.d/{command}.fish", f"{command}.fish")):
                with self.subTest(installed=installed):
                    self.assert_same_file(staged(f"{PREFIX}/share/{installed}"), folder / shipped)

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
    parser.add_argument("--ctl", type=Path, required=True)
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--stage", type=Path, required=True)
    parser.add_argument("--tool", type=Path, required=True)
    parser.add_argument("--data-from-bindir", type=Path, required=True)
    parser.add_argument("--module-from-bindir", type=Path, required=True)
    parser.add_argument("--module-file", required=True)
    OPTIONS = parser.parse_args()
    suite = unittest.TestLoader().loadTestsFromTestCase(InstalledFiles)
    return 0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
