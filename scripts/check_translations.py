#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a translatable text of the tool lacks a translation in one of
the six languages, or when a translation file holds an unfinished or an
obsolete entry.

Usage: check_translations.py LUPDATE SOURCE_DIR TRANSLATIONS_DIR [STAMP]

Each resources/translations/ombrel_<lang>.ts is copied and brought up to
date with lupdate over the sources, with the options the build uses; the
copy must then hold exactly the entries of the file, each finished. The Qt
texts kept for Serbian (qt_sr.ts) are not from these sources: they only
need to be finished.
"""
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

LANGUAGES = ["fr", "de", "en", "it", "sr", "hu"]
# The archive's texts go through a one-argument Tr() in their namespace.
LUPDATE_OPTIONS = ["-silent", "-tr-function-alias", "tr+=Tr", "-locations", "none"]


def entries(path):
    """(context, source, comment) -> translation state of every message."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            translation = message.find("translation")
            state = translation.get("type") or "finished"
            texts = [translation.text or ""] + [form.text or "" for form in translation.iter("numerusform")]
            if state == "finished" and not any(texts):
                state = "empty"
            found[key] = state
    return found


def describe(key):
    context, source, comment = key
    return f"[{context}] {source!r}" + (f" ({comment})" if comment else "")


def check_language(lupdate, sources, translations, language, scratch):
    original = translations / f"ombrel_{language}.ts"
    if not original.is_file():
        return [f"{original}: missing"]
    updated = scratch / original.name
    shutil.copyfile(original, updated)
    run = subprocess.run([lupdate, *LUPDATE_OPTIONS, str(sources), "-ts", str(updated)],
                         capture_output=True, text=True)
    if run.returncode != 0:
        return [f"{original}: lupdate failed: {run.stderr.strip()}"]
    before, after = entries(original), entries(updated)
    problems = []
    for key, state in sorted(after.items()):
        if key not in before:
            problems.append(f"{original.name}: no translation for {describe(key)}")
        elif state in ("vanished", "obsolete"):
            problems.append(f"{original.name}: obsolete entry {describe(key)}")
        elif state != "finished":
            problems.append(f"{original.name}: {state} entry {describe(key)}")
    return problems


def main():
    if len(sys.argv) not in (4, 5):
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, sources, translations = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        for language in LANGUAGES:
            problems += check_language(lupdate, sources, translations, language, Path(folder))
    for key, state in sorted(entries(translations / "qt_sr.ts").items()):
        if state != "finished":
            problems.append(f"qt_sr.ts: {state} entry {describe(key)}")
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"{len(problems)} translation problems: run lupdate with the options in "
              f"{Path(__file__).name} and finish every entry in the six files", file=sys.stderr)
        return 1
    if len(sys.argv) == 5:
        Path(sys.argv[4]).touch()
    return 0


if __name__ == "__main__":
    sys.exit(main())
