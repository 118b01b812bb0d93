#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The translation check over a small tree of its own: it passes on six
finished files and fails on a text missing from one, an unfinished entry, an
obsolete entry and an unfinished Qt text kept for Serbian."""
import argparse
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ARGS = None
LANGUAGES = ["fr", "de", "en", "it", "sr", "hu"]

SOURCE = """
#include <QCoreApplication>
namespace ombrel::archive {
QString Tr(const char* text);
QString One() { return Tr("The archive is full."); }
}
"""


def ts_file(messages, language):
    body = "".join(
        f"<context><name>{context}</name><message><source>{source}</source>"
        f"<translation{'' if state == 'finished' else f' type={chr(34)}{state}{chr(34)}'}>"
        f"{text}</translation></message></context>"
        for context, source, text, state in messages)
    return (f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="{language}">{body}</TS>\n')


class CheckTranslationsTest(unittest.TestCase):
    def run_check(self, change=None):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "src").mkdir()
            (root / "src" / "one.cpp").write_text(SOURCE)
            translations = root / "translations"
            translations.mkdir()
            files = {language: [("ombrel::archive", "The archive is full.", f"[{language}] full",
                                  "finished")] for language in LANGUAGES}
            files["qt_sr"] = [("QPlatformTheme", "&amp;Yes", "&amp;Da", "finished")]
            if change:
                change(files)
            for name, messages in files.items():
                file_name = "qt_sr.ts" if name == "qt_sr" else f"ombrel_{name}.ts"
                (translations / file_name).write_text(ts_file(messages, name), encoding="utf-8")
            return subprocess.run([sys.executable, ARGS.script, ARGS.lupdate, str(root / "src"),
                                   str(translations)], capture_output=True, text=True)

    def test_six_finished_files_pass(self):
        run = self.run_check()
        self.assertEqual(run.returncode, 0, run.stderr)

    def test_each_fault_fails_and_is_named(self):
        def missing_in_hungarian(files):
            files["hu"] = []

        def unfinished_in_german(files):
            files["de"][0] = files["de"][0][:3] + ("unfinished",)

        def obsolete_in_italian(files):
            files["it"].append(("ombrel::archive", "Gone.", "Andato.", "finished"))

        def unfinished_qt_text(files):
            files["qt_sr"][0] = files["qt_sr"][0][:3] + ("unfinished",)

        for change, expected in ((missing_in_hungarian, "ombrel_hu.ts: no translation"),
                                 (unfinished_in_german, "ombrel_de.ts: unfinished"),
                                 (obsolete_in_italian, "ombrel_it.ts: obsolete entry"),
                                 (unfinished_qt_text, "qt_sr.ts: unfinished")):
            with self.subTest(change.__name__):
                run = self.run_check(change)
                self.assertEqual(run.returncode, 1, run.stderr)
                self.assertIn(expected, run.stderr)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--script", required=True)
    parser.add_argument("--lupdate", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])
