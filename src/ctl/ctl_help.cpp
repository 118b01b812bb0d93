// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/ctl_help.h"

#include <QtGlobal>
#include <array>
#include <utility>

#include "ctl/ctl_texts.h"

namespace ombrel::ctl {
namespace {

// QT_TRANSLATE_NOOP marks the literal for extraction under the context "ombrel::ctl" and leaves
// the pointer as the untranslated text. translate looks the text up under the same context at run
// time. Any change to a character, spaces included, changes the lookup key, so existing
// translations stop matching. The raw string keeps the column layout exactly as written. The exit
// codes listed are plain text, kept in step by hand.
constexpr const char* kCommonOptions = QT_TRANSLATE_NOOP("ombrel::ctl", R"(Common options:
  --device=N|PATH|SERIAL
                     the Ombrel at entry N of `ombrelctl list`, at PATH, or
                     with that serial number (also as serial:SERIAL); a
                     number names an entry first; default: the only one
  --all              every attached Ombrel, all at once, each result labelled
                     and said on stderr as it ends, then "14 ok, 2 failed:
                     ..."; the run goes on after a device that fails
  --simulate[=FILE]  virtual Ombrels: one built-in Ombrel, or a scenario file
  --hid-trace=FILE   write every device library call to FILE (JSON lines)
  --json             one JSON document on stdout, the same layout for every
                     command (see the manual page): {"tool", "version",
                     "format", "devices": [{"device", "result", "error",
                     "exit_code"}], "result", "error"}
  --quiet            nothing on stdout but JSON; errors still on stderr
  -V, --version      print the version and end (--json: as a JSON object)
  --help             this help; `ombrelctl COMMAND --help` for a command's

Exit codes:
  0  success
  1  device error: none attached, access denied (the udev rule's commands
     are printed), a failed exchange, a time-out; or stdout could not be
     written (a full disk)
  2  usage error: a command line or a value the dialogs do not accept;
     nothing is written
  3  verification failed: the value read back differs from the value written
)");

// The tool's summary, ending in an empty line so that the common options, appended directly by
// ToolHelp, follow after one blank line.
constexpr const char* kSummary =
    QT_TRANSLATE_NOOP("ombrel::ctl", R"(Usage: ombrelctl [OPTIONS] COMMAND [ARGUMENTS]

The Ombrel from the command line, through the same device layer, report
operations and codecs as the Ombrel Configurator's dialogs.

Commands:
  list                       the attached Ombrels: entry, path, product, serial
  show [--raw]               the device's state, one line per item; --raw:
                             every field of the settings codec
  get ITEM [--raw]           one item, as show writes it
  apply FILE [--dry-run]     write a profile where the device differs
  set ITEM VALUE... [ITEM VALUE...]
                             write settings, read them back, print them
  measurements download      the stored measurements
  measurements erase LIST    erase one list after downloading it
  usage reset --yes          clear the usage times
  battery reset --yes        clear the battery counters
  selftest                   run the hardware self-test
  history list|export|report the archive
  history lend               lend a device to a patient from a day
  history sync               push the records kept locally into the server

)");

// Command name paired with help text; the array size must equal the entry count. CommandHelp
// compares names to the command word exactly and returns the first match, so a duplicated name's
// later entry is never shown. Each command in kSummary's list has an entry, plus help. usage and
// battery are found by their first word; "reset" has no entry.
constexpr std::array<std::pair<std::string_view, const char*>, 11> kCommands{{
    {"list", QT_TRANSLATE_NOOP("ombrel::ctl", R"(Usage: ombrelctl list [--json]

One line per attached Ombrel: its entry (what --device=N takes), its path
and its product string.
)")},
    {"show",
     QT_TRANSLATE_NOOP("ombrel::ctl",
                       R"(Usage: ombrelctl show [--raw] [--device=N|PATH|SERIAL | --all] [--json]

Reads the device's whole state as the Configurator does at connection and
prints one line per item: the clock with its weekday, the alarm (07:30,
on, dawn on, held at 07:20), melody, language, sleep induction, light
therapy, LED mode and levels, intensity range, usage times, battery
counters and the records in each list. --raw prints the settings codec's
fields instead (clock_hour, alarm_minute, language_index ...), with the
language, melody and weekday names beside them. The JSON result holds
the fields and, under "summary", each item's line.
)")},
    {"apply", QT_TRANSLATE_NOOP("ombrel::ctl", R"(Usage: ombrelctl apply FILE [--dry-run]

Writes the profile FILE, a JSON object of set's items and values, to the
device where it differs from what the device holds, then reads it back:
  {"alarm": {"time": "07:30", "on": true, "dawn": false}, "melody": 2,
   "language": "fr", "sleep-induction": 30, "light-therapy": false,
   "led": {"mode": "off"}, "intensity": {"min": 20, "max": 80},
   "clock": "now"}
Every item is optional. The whole profile is checked against the device's
state before anything is written. `ombrelctl show --json` of one device
is a profile (without the clock). --dry-run prints what would change.
`ombrelctl --all apply clinic.json` prepares a shelf.
)")},
    {"get", QT_TRANSLATE_NOOP("ombrel::ctl", R"(Usage: ombrelctl get ITEM [--raw]

Reads one item, by the names `set` takes (clock, alarm, melody, language,
sleep-induction, light-therapy, led, intensity) or one of the counters
(usage, battery, records), and prints it as `show` does; --raw prints its
codec fields. Nothing is written.
)")},
    {"set", QT_TRANSLATE_NOOP("ombrel::ctl",
                              R"(Usage: ombrelctl set ITEM VALUE [OPTIONS] [ITEM VALUE [OPTIONS]]...

Each item sends the reports the dialog's control sends for the same change,
then reads them back and prints what the device now holds, as `show`
writes the item (--raw: its codec fields). A value the dialogs or the
device do not accept is refused and nothing is written.

Items:
  clock now|YYYY-MM-DDTHH:MM:SS    the weekday follows from the date; years
                                   2000 to 2399, the computer's clock too
  alarm HH:MM [--on|--off] [--dawn=on|off]
                                   the wake-up time; --dawn needs the alarm on
  language fr|de|en|it|sr|hu
  sleep-induction MINUTES          10, 20, 30, 40 or 50
  melody N|NAME                    N is the melody index 0..6 of `show`
  light-therapy on|off
  led off|dawn|rgb [--red=0..65535 --green=0..255 --blue=0..255]
  intensity [--min=1..100] [--max=1..100]   the minimum not above the maximum

Several items in one run (set alarm 07:30 --on language fr clock now) are
all checked against the device's state before anything is written; each
report then goes out once, in the dialogs' order (clock, alarm, settings,
LED test), and is read back once. An option goes to the item it belongs to.

Exit code 3 when the value read back differs from the value written.
)")},
    {"measurements",
     QT_TRANSLATE_NOOP("ombrel::ctl",
                       R"(Usage: ombrelctl measurements download [--list=sleep|light|both]
                                      [--format=table|csv|json] [--no-archive]
                                      [--archive=FILE|URL]
       ombrelctl measurements erase sleep|light --yes [--force] [--archive=FILE|URL]

download  asks the device for its lists (feature report 0x11) and collects
          the records it sends (interrupt reports 0x0F and 0x10), with a
          progress line on stderr when stderr is a terminal. CSV has the
          columns device,patient,programme,date,time,duration_seconds,valid.
erase     first downloads that list in the same run and erases it only when
          it came complete and was archived; --force erases anyway.

Every complete list goes into the archive of the patient dialog and the
history window ($XDG_DATA_HOME/ombrel/archive.sqlite, or --archive=FILE|URL);
a list downloaded again adds nothing. --no-archive skips the archive.
With a server (postgresql://[user[:password]@]host[:port]/dbname[?sslmode=...],
the password best in PGPASSWORD or ~/.pgpass) that cannot be reached, the
lists are kept in the default file, said once on stderr, until `history sync`.
)")},
    {"usage", QT_TRANSLATE_NOOP("ombrel::ctl", R"(Usage: ombrelctl usage reset --yes

Clears the device's usage times as the parameters dialog's Reset does
(report 0x07, then the usage read back). Exit code 3 when the device still
reports a usage time afterwards.
)")},
    {"battery", QT_TRANSLATE_NOOP("ombrel::ctl", R"(Usage: ombrelctl battery reset --yes

Clears the battery counters as the parameters dialog's Reset does (report
0x05 with both counters 0, then the status read back). Exit code 3 when the
device still reports a count afterwards.
)")},
    {"selftest",
     QT_TRANSLATE_NOOP("ombrel::ctl", R"(Usage: ombrelctl selftest [--step-timeout=SECONDS]

Runs the hardware test's four steps (red, green and blue light, loudspeaker)
as the test dialog does, after setting the device clock from the computer's,
and prints each step as the device acknowledges it. A step not acknowledged
within --step-timeout (default 10 seconds) aborts the test with 0xEF, as
closing the dialog does. Exit code 0 when every step was acknowledged.
)")},
    {"history",
     QT_TRANSLATE_NOOP("ombrel::ctl", R"(Usage: ombrelctl history list [--json] [--archive=FILE|URL]
       ombrelctl history export OUT.csv|OUT.json [--device=ID] [--day-split=HH:MM]
                [--archive=FILE|URL]
       ombrelctl history report OUT.pdf [--device=ID] [--archive=FILE|URL]
       ombrelctl history lend --device=ID --patient=NAME [--clinic-id=ID]
                [--from=YYYY-MM-DD] [--json] [--archive=FILE|URL]
       ombrelctl history sync [--from=FILE] [--json] --archive=URL

list      every device in the archive, with its current patient and its uses.
export    the archive's uses as `ombrel --export-history` writes them, each
          with the patient of its loan and the day it counts for (days start
          at --day-split, 12:00 by default); --device takes a device as
          `history list` names it, or the entry, path or serial of an
          attached Ombrel, as the common --device does.
report    the history window's printed report of one device (the only one, or
          --device), written by the ombrel installed beside ombrelctl.
lend      lends the device to the patient from --from (today by default) until
          its next loan: its uses from that day are the patient's. The
          patient is the one of that name (and --clinic-id), else a new one.
          A day before the current loan's first day is refused.
sync      pushes into the server the lists kept in the default file
          ($XDG_DATA_HOME/ombrel/archive.sqlite) while it could not be
          reached, or with --from=FILE a local archive moving into it. Each
          use goes in once, however often sync runs. Exit code 1 when the
          server refuses or some uses could not be pushed.

URL is postgresql://[user[:password]@]host[:port]/dbname[?sslmode=...], which
may also set connect_timeout, keepalives, keepalives_idle, keepalives_interval,
keepalives_count and tcp_user_timeout. Give the password in ~/.pgpass or
PGPASSWORD: one in the URL is hidden from ps once read, not from the shell.
)")},
    {"help", QT_TRANSLATE_NOOP("ombrel::ctl", R"(Usage: ombrelctl help [COMMAND]
)")},
}};

}  // namespace

// The summary and the common options are translated as two separate messages and joined with
// nothing between them, because the summary already ends in a blank line.
std::string ToolHelp() {
  return translate("ombrel::ctl", kSummary) + translate("ombrel::ctl", kCommonOptions);
}

// Returns the command's text, a newline and the common options; an unknown name gives "", which
// callers can test for. For example, CommandHelp("reset") is "".
std::string CommandHelp(std::string_view command) {
  for (const auto& [name, text] : kCommands) {
    if (name == command) {
      // The command texts end in one newline, so this added newline leaves one blank line before
      // "Common options:".
      return translate("ombrel::ctl", text) + "\n" + translate("ombrel::ctl", kCommonOptions);
    }
  }
  return "";
}

}  // namespace ombrel::ctl
