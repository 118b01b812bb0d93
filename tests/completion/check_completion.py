#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the shipped completion of ombrelctl and ombrel in one shell with
prepared command lines and checks what the shell would offer."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

OPTIONS = None
SKIPPED = 77

# (command line up to the cursor, what the last word may become, exact?)
# Words in `want` are the whole last word after completion, as the user sees it.
CTL_CASES = [
    ("ombrelctl ", {"list", "show", "get", "set", "apply", "measurements", "usage",
                    "battery", "selftest", "history"}, True),
    ("ombrelctl -", {"--device=", "--all", "--simulate", "--simulate=", "--hid-trace=",
                     "--json", "--quiet", "-V", "--version", "--help"}, False),
    ("ombrelctl measurements download --format=", {"--format=table", "--format=csv",
                                                   "--format=json"}, True),
    ("ombrelctl measurements download --format=c", {"--format=csv"}, True),
    ("ombrelctl measurements download --list=", {"--list=sleep", "--list=light",
                                                 "--list=both"}, True),
    ("ombrelctl measurements download --", {"--list=", "--format=", "--no-archive",
                                            "--archive="}, False),
    ("ombrelctl measurements erase ", {"sleep", "light"}, True),
    ("ombrelctl --simulate=cl", {"--simulate=clinic.json"}, True),
    ("ombrelctl history list --archive=pl", {"--archive=plan.json"}, True),
    ("ombrelctl apply cl", {"clinic.json"}, True),
    ("ombrelctl history export ", {"clinic.json", "plan.json", "out/"}, False),
    ("ombrelctl history report pl", {"plan.json"}, True),
    ("ombrelctl history ", {"list", "export", "report", "lend", "sync"}, True),
    ("ombrelctl history lend --", {"--device=", "--patient=", "--clinic-id=", "--from=", "--archive="},
     False),
    ("ombrelctl history export out.csv --", {"--device=", "--day-split=", "--archive="}, False),
    ("ombrelctl history report out.pdf --", {"--device=", "--archive="}, False),
    ("ombrelctl history sync --", {"--from=", "--archive="}, False),
    ("ombrelctl set lang", {"language"}, True),
    ("ombrelctl set language ", {"fr", "de", "en", "it", "sr", "hu"}, True),
    ("ombrelctl set alarm 07:30 --", {"--on", "--off", "--dawn="}, False),
    ("ombrelctl set alarm 07:30 --dawn=", {"--dawn=on", "--dawn=off"}, True),
    ("ombrelctl set alarm 07:30 --on lang", {"language"}, True),
    ("ombrelctl set alarm 07:30 --on language f", {"fr"}, True),
    ("ombrelctl set clock ", {"now"}, True),
    ("ombrelctl set led ", {"off", "dawn", "rgb"}, True),
    ("ombrelctl set led rgb --", {"--red=", "--green=", "--blue="}, False),
    ("ombrelctl set intensity --", {"--min=", "--max="}, False),
    ("ombrelctl set intensity --min=20 mel", {"melody"}, True),
    ("ombrelctl get ", {"clock", "alarm", "language", "sleep-induction", "melody",
                        "light-therapy", "led", "intensity", "usage", "battery",
                        "records"}, True),
    ("ombrelctl show --", {"--raw"}, False),
    ("ombrelctl apply clinic.json --", {"--dry-run"}, False),
    ("ombrelctl usage ", {"reset"}, True),
    ("ombrelctl --simulate --device=", {"--device=1"}, True),
]

TOOL_CASES = [
    ("ombrel --open=", {"--open=test", "--open=parameters", "--open=patient"}, True),
    ("ombrel --simulate=cl", {"--simulate=clinic.json"}, True),
    ("ombrel --archive=pl", {"--archive=plan.json"}, True),
    ("ombrel --export-history=cl", {"--export-history=clinic.json"}, True),
]


def help_options(program, section=""):
    """Every long option the program's --help names (from SECTION on), as written there."""
    text = subprocess.run([str(program), "--help"], capture_output=True, text=True,
                          env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}).stdout
    text = text[text.find(section):]
    options = set()
    for found in re.findall(r"(--[a-z][a-z-]*)(\[?=)?", text):
        options.add(found[0] + ("=" if found[1] else ""))
    return options


class Shell:
    """How one shell is asked for the candidates of a command line."""

    def __init__(self, name, folder, environment):
        self.name = name
        self.folder = folder
        self.environment = environment

    def run(self, arguments, **more):
        return subprocess.run(arguments, capture_output=True, text=True, cwd=self.folder,
                              env=self.environment, timeout=60, **more)

    def complete_many(self, lines, command):
        return [self.complete(line, command) for line in lines]


class BashShell(Shell):
    BREAKS = " \t\n\"'><=;|&(:"

    @staticmethod
    def split(line):
        """COMP_WORDS as bash cuts the line: a run of COMP_WORDBREAKS characters
        other than blanks is a word of its own."""
        words, word, kind = [], "", None
        for character in line:
            if character in " \t\n":
                if word:
                    words.append(word)
                word, kind = "", None
                continue
            now = "break" if character in BashShell.BREAKS else "text"
            if word and now != kind:
                words.append(word)
                word = ""
            word, kind = word + character, now
        if word:
            words.append(word)
        if not line or line[-1] in " \t\n":
            words.append("")
        return words

    def complete(self, line, command):
        words = self.split(line)
        script = OPTIONS.source / "resources" / "completion" / f"{command}.bash"
        harness = Path(__file__).with_name("bash_harness.sh")
        done = self.run(["bash", "--norc", "--noprofile", str(harness), str(script),
                         f"_{command}"],
                        env_more={"HARNESS_WORDS": " ".join(shlex_quote(w) for w in words),
                                  "HARNESS_CWORD": str(len(words) - 1),
                                  "HARNESS_LINE": line})
        replies = [reply for reply in done.stdout.split("\n") if reply]
        # Readline replaces the text after the line's last word-break character.
        start = max(line.rfind(c) for c in self.BREAKS) + 1
        word_start = max(line.rfind(c) for c in " \t\n") + 1
        return {line[word_start:start] + reply for reply in replies}, done.stderr

    def run(self, arguments, env_more=None, **more):
        return subprocess.run(arguments, capture_output=True, text=True, cwd=self.folder,
                              env={**self.environment, **(env_more or {})}, timeout=20,
                              **more)


def shlex_quote(word):
    return "'" + word.replace("'", "'\\''") + "'"


class ZshShell(Shell):
    def complete_many(self, lines, command=None):
        harness = Path(__file__).with_name("zsh_harness.zsh")
        folder = OPTIONS.source / "resources" / "completion"
        done = self.run(["zsh", "-f", str(harness), str(folder), *lines])
        answers = done.stdout.split("--end--\n")[:len(lines)]
        answers += [""] * (len(lines) - len(answers))
        return [({reply for reply in answer.split("\n") if reply}, done.stderr)
                for answer in answers]

    def complete(self, line, command):
        return self.complete_many([line])[0]


class FishShell(Shell):
    def complete(self, line, command):
        script = OPTIONS.source / "resources" / "completion" / f"{command}.fish"
        done = self.run(["fish", "--no-config", "-c",
                         f"source {shlex_quote(str(script))}; complete -C {shlex_quote(line)}"])
        word_start = max(line.rfind(c) for c in " \t\n") + 1
        replies = set()
        for reply in done.stdout.split("\n"):
            if reply:
                candidate = reply.split("\t")[0]
                # fish answers with the whole word, or with the text after "--opt=".
                if not candidate.startswith(line[word_start:]) and "=" in line[word_start:]:
                    candidate = line[word_start:].split("=")[0] + "=" + candidate
                replies.add(candidate)
        return replies, done.stderr


SHELLS = {"bash": BashShell, "zsh": ZshShell, "fish": FishShell}


class CompletionTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(tempfile.mkdtemp(prefix="ombrel-completion-"))
        for name in ("clinic.json", "plan.json"):
            (cls.folder / name).write_text("{}\n", encoding="utf-8")
        (cls.folder / "out").mkdir()
        # A stand-in that never answers, to show the prompt is not held.
        slow = cls.folder / "slow"
        slow.mkdir()
        (slow / "ombrelctl").write_text("#!/bin/sh\nsleep 30\n", encoding="utf-8")
        (slow / "ombrelctl").chmod(0o755)
        path = os.pathsep.join([str(OPTIONS.ctl.parent), str(OPTIONS.tool.parent),
                                os.environ.get("PATH", "")])
        environment = {**os.environ, "PATH": path, "HOME": str(cls.folder),
                       "XDG_DATA_HOME": str(cls.folder / "data"),
                       "QT_QPA_PLATFORM": "offscreen",
                       "ZSH_HARNESS_DUMP": str(cls.folder / "zcompdump")}
        cls.shell = SHELLS[OPTIONS.shell](OPTIONS.shell, cls.folder, environment)
        slow_path = os.pathsep.join([str(slow), path])
        cls.slow_shell = SHELLS[OPTIONS.shell](OPTIONS.shell, cls.folder,
                                               {**environment, "PATH": slow_path})

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def check_cases(self, cases, command):
        answers = self.shell.complete_many([line for line, _, _ in cases], command)
        for (line, want, exact), (got, errors) in zip(cases, answers):
            with self.subTest(line=line):
                self.assertEqual(errors, "")
                if exact:
                    self.assertEqual(got, want)
                else:
                    self.assertLessEqual(want, got)

    def test_ombrelctl_lines(self):
        self.check_cases(CTL_CASES, "ombrelctl")

    def test_ombrel_lines(self):
        self.check_cases(TOOL_CASES, "ombrel")

    def test_ombrel_offers_every_option_of_its_help(self):
        # Qt's help writes "--from <DATE>": the names are compared.
        options = {option.rstrip("=") for option in help_options(OPTIONS.tool)}
        self.assertGreater(len(options), 8, options)
        got, errors = self.shell.complete("ombrel --", "ombrel")
        self.assertEqual(errors, "")
        self.assertLessEqual(options, {option.rstrip("=") for option in got})

    def test_ombrelctl_offers_every_common_option_of_its_help(self):
        options = help_options(OPTIONS.ctl, "Common options:")
        self.assertGreater(len(options), 5, options)
        got, errors = self.shell.complete("ombrelctl --", "ombrelctl")
        self.assertEqual(errors, "")
        self.assertLessEqual(options, got)

    def test_a_device_that_does_not_answer_offers_nothing(self):
        got, errors = self.slow_shell.complete("ombrelctl --device=", "ombrelctl")
        self.assertEqual((got, errors), (set(), ""))


def main():
    global OPTIONS
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--shell", choices=sorted(SHELLS), required=True)
    parser.add_argument("--ctl", type=Path, required=True)
    parser.add_argument("--tool", type=Path, required=True)
    parser.add_argument("--source", type=Path, required=True)
    OPTIONS, rest = parser.parse_known_args()
    OPTIONS.source = OPTIONS.source.resolve()
    OPTIONS.ctl, OPTIONS.tool = OPTIONS.ctl.resolve(), OPTIONS.tool.resolve()
    if shutil.which(OPTIONS.shell) is None:
        print(f"{OPTIONS.shell} is not installed: its completion is not checked")
        return SKIPPED
    program = unittest.main(argv=[sys.argv[0], *rest], exit=False, verbosity=2)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
