// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <vector>

namespace ombrel::app {
namespace {

const QString kHidTraceOption = QStringLiteral("hid-trace");
const QString kControlOption = QStringLiteral("control");
const QString kOpenOption = QStringLiteral("open");
const QString kExitWhenReadyOption = QStringLiteral("exit-when-ready");
const QString kPrintUdevRuleOption = QStringLiteral("print-udev-rule");
const QString kHistoryOption = QStringLiteral("history");
const QString kArchiveOption = QStringLiteral("archive");
const QString kExportHistoryOption = QStringLiteral("export-history");
const QString kDeviceOption = QStringLiteral("device");
const QString kFromOption = QStringLiteral("from");
const QString kToOption = QStringLiteral("to");
const QString kDaySplitOption = QStringLiteral("day-split");

// Each entry is compared whole against an option argument, so only these exact spellings count:
// "--version=1" or "-hv" do not match. "--print-udev-rule" is listed on every platform, including
// Windows, where the option is hidden from help.
const QStringList kTextOnlyArguments{QStringLiteral("-h"),
                                     QStringLiteral("-?"),
                                     QStringLiteral("--help"),
                                     QStringLiteral("--help-all"),
                                     QStringLiteral("-v"),
                                     QStringLiteral("--version"),
                                     QStringLiteral("--print-udev-rule")};

// The help's texts are read when the parser is made, after the
// translators are installed: none is kept from before.
#ifdef _WIN32
QString ControlHelp() {
  // The doubled backslashes are C++ escapes; the help shows the pipe prefix as \\.\pipe\NAME.
  return QCoreApplication::translate(
      "ombrel::app",
      "Serve the control channel on the named pipe <path> (\\\\.\\pipe\\NAME, this user only).");
}
QString ArchiveHelp() {
  return QCoreApplication::translate(
      "ombrel::app",
      "The measurement archive to use instead of %APPDATA%\\Ombrel\\archive.sqlite: a file, or a "
      "postgresql:// URL. Give the server's password in %APPDATA%\\postgresql\\pgpass.conf or "
      "PGPASSWORD, not in the URL.");
}
#else
QString ControlHelp() {
  return QCoreApplication::translate(
      "ombrel::app", "Serve the control channel on the UNIX socket <path> (this user only).");
}
QString ArchiveHelp() {
  return QCoreApplication::translate(
      "ombrel::app",
      "The measurement archive to use instead of $XDG_DATA_HOME/ombrel/archive.sqlite: a file, or "
      "a postgresql:// URL. Give the server's password in ~/.pgpass or PGPASSWORD, not in the "
      "URL.");
}
#endif

// Help and version are added as ordinary options rather than through the parser's own helpers.
// ParseCommandLine checks them by the names "help", "help-all" and "version", so those names must
// stay. On Windows, "?" joins the help names so that "-?" also asks for help.
void AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QCoreApplication::translate(
      "ombrel::app",
      "Configures an Ombrel (USB HID 10c4:aa02): its clock, alarm, programme and language.\n"
      "Options with an optional value take it after '=' only: --simulate=FILE, --connect=N."));
  // Qt's own help and version options, with texts of the tool's: Qt's
  // translation files lack these for French, Italian and Hungarian.
  QStringList helpNames{QStringLiteral("h"), QStringLiteral("help")};
#ifdef _WIN32
  helpNames.prepend(QStringLiteral("?"));
#endif
  parser.addOption({helpNames, QCoreApplication::translate(
                                   "ombrel::app", "Displays help on commandline options.")});
  parser.addOption(
      {QStringLiteral("help-all"),
       QCoreApplication::translate("ombrel::app", "Displays help including Qt specific options.")});
  parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                    QCoreApplication::translate("ombrel::app", "Displays version information.")});
  // Added with no value name, so the parser takes it as a flag. Its "=FILE" value has already been
  // split off by ExtractOptionalValueOptions before parsing; this entry mainly gives the option
  // its line in the help.
  parser.addOption(
      {QString::fromUtf8(kSimulateOption.data(), kSimulateOption.size()),
       QCoreApplication::translate("ombrel::app",
                                   "--simulate[=FILE]: run on virtual Ombrels instead of USB "
                                   "devices; FILE is a JSON scenario, without it the built-in "
                                   "one (two devices).")});
  // The value name "file" makes this a value option. Options of this kind must also appear in
  // OptionArguments' list, or their separate value is taken for an option.
  parser.addOption(
      {kHidTraceOption,
       QCoreApplication::translate(
           "ombrel::app", "Write every device library call to <file>, one JSON line each."),
       QStringLiteral("file")});
  parser.addOption({kControlOption, ControlHelp(), QStringLiteral("path")});
  // ReadRaw reads this with parser.values(), so each repetition of --open adds one value in the
  // order given.
  parser.addOption(
      {kOpenOption,
       QCoreApplication::translate("ombrel::app",
                                   "Once the main dialog shows, open <dialogs>: test, parameters "
                                   "or patient; repeat the option or separate with commas."),
       QStringLiteral("dialogs")});
  parser.addOption(
      {QString::fromUtf8(kConnectOption.data(), kConnectOption.size()),
       QCoreApplication::translate("ombrel::app",
                                   "--connect[=N]: once the main dialog shows, choose entry N "
                                   "(default 1) of the device list and connect.")});
  parser.addOption(
      {kExitWhenReadyOption,
       QCoreApplication::translate("ombrel::app",
                                   "Print \"ready\" and quit once the main dialog shows with its "
                                   "device list filled (after --connect and --open).")});
  // Built as a named object, rather than inline like the others, so that its flags can be set
  // before it is added.
  QCommandLineOption printUdevRule(
      kPrintUdevRuleOption,
      QCoreApplication::translate("ombrel::app",
                                  "Print the udev rule that gives the logged-in user "
                                  "access to the device, and exit."));
#ifdef _WIN32
  // Known, so that main says why there is none, but not offered.
  printUdevRule.setFlags(QCommandLineOption::HiddenFromHelp);
#endif
  parser.addOption(printUdevRule);
  parser.addOption(
      {kHistoryOption,
       QCoreApplication::translate("ombrel::app",
                                   "Open the history window on the measurement archive: on the "
                                   "device and range --device, --from and --to give, else on the "
                                   "most recent download.")});
  parser.addOption({kArchiveOption, ArchiveHelp(), QStringLiteral("file")});
  parser.addOption({kExportHistoryOption,
                    QCoreApplication::translate(
                        "ombrel::app",
                        "Write the archived measurements to <file> (.csv, .json or .pdf) "
                        "and exit, without a window or a display."),
                    QStringLiteral("file")});
  parser.addOption(
      {kDeviceOption,
       QCoreApplication::translate("ombrel::app",
                                   "With --export-history: only the device <id>. With --history: "
                                   "open on it."),
       QStringLiteral("id")});
  parser.addOption(
      {kFromOption,
       QCoreApplication::translate("ombrel::app",
                                   "With --export-history or --history: only uses from <date> "
                                   "(YYYY-MM-DD)."),
       QStringLiteral("date")});
  parser.addOption(
      {kToOption,
       QCoreApplication::translate("ombrel::app",
                                   "With --export-history or --history: only uses up to <date> "
                                   "(YYYY-MM-DD)."),
       QStringLiteral("date")});
  parser.addOption({kDaySplitOption,
                    QCoreApplication::translate(
                        "ombrel::app",
                        "With --export-history: days of the report run from <time> "
                        "(HH:MM, default 12:00) to the next day's, so a night is one day."),
                    QStringLiteral("time")});
}

// Converts each item with toStdString(), which encodes as UTF-8. ToQStrings undoes this, so a list
// survives the round trip through ExtractOptionalValueOptions.
std::vector<std::string> ToStrings(const QStringList& list) {
  std::vector<std::string> strings;
  for (const QString& item : list) strings.push_back(item.toStdString());
  return strings;
}

QStringList ToQStrings(const std::vector<std::string>& strings) {
  QStringList list;
  for (const auto& item : strings) list.push_back(QString::fromStdString(item));
  return list;
}

// Returns nullopt only when the option is absent. A given but empty value, such as "--archive=",
// gives an empty string, so callers can tell the two apart.
std::optional<std::string> ValueOf(const QCommandLineParser& parser, const QString& option) {
  if (!parser.isSet(option)) return std::nullopt;
  return parser.value(option).toStdString();
}

// Only copies the parser's state; no value is checked here. Simulate and connect are absent from
// the parser and are filled in later by ApplyOptionalValueOptions.
RawLaunchArguments ReadRaw(const QCommandLineParser& parser) {
  RawLaunchArguments raw;
  raw.hidTracePath = ValueOf(parser, kHidTraceOption);
  raw.controlPath = ValueOf(parser, kControlOption);
  raw.openValues = ToStrings(parser.values(kOpenOption));
  raw.exitWhenReady = parser.isSet(kExitWhenReadyOption);
  raw.printUdevRule = parser.isSet(kPrintUdevRuleOption);
  raw.showHistory = parser.isSet(kHistoryOption);
  raw.archivePath = ValueOf(parser, kArchiveOption);
  // Brace initialisation pairs these values with the fields by position, so their order must
  // follow the type's declaration order.
  raw.historyExport = {ValueOf(parser, kExportHistoryOption), ValueOf(parser, kDeviceOption),
                       ValueOf(parser, kFromOption), ValueOf(parser, kToOption),
                       ValueOf(parser, kDaySplitOption)};
  raw.positional = ToStrings(parser.positionalArguments());
  return raw;
}

// The arguments the parser reads as options, as it will read them: without
// the optional-value options taken out before it, up to "--", without the
// values written apart from their option ("--archive --help" names an
// archive called "--help").
QStringList OptionArguments(const QStringList& arguments) {
  // These options consume the next argument when written apart from their value. An option missing
  // from this list has its separate value read as another option.
  const QStringList valueOptions{kHidTraceOption,      kControlOption, kOpenOption, kArchiveOption,
                                 kExportHistoryOption, kDeviceOption,  kFromOption, kToOption};
  const QStringList parsed = ToQStrings(
      ExtractOptionalValueOptions(ToStrings(arguments), {kSimulateOption, kConnectOption})
          .remaining);
  QStringList options;
  // Starts at 1 because entry 0 is the program name, which QCommandLineParser::parse also skips.
  // Example: "ombrel --archive --help" pushes "--archive", skips "--help" as its value, and
  // returns {"--archive"}. AsksForTextOnly then answers false.
  for (qsizetype i = 1; i < parsed.size(); ++i) {
    const QString& argument = parsed[i];
    if (argument == QStringLiteral("--")) break;
    options.push_back(argument);
    // Only the "--name" form written alone skips the next argument. "--archive=x" gives mid(2)
    // "archive=x", which is not in the list, and single-dash spellings never skip.
    if (argument.startsWith(QStringLiteral("--")) && valueOptions.contains(argument.mid(2))) ++i;
  }
  return options;
}

// Writes the error and the translated hint to stderr and returns no options with kUsageExitCode.
// Every failure in ParseCommandLine ends here.
CommandLineOutcome Refuse(const std::string& error) {
  std::fprintf(stderr, "ombrel: %s\n%s\n", error.c_str(),
               qPrintable(QCoreApplication::translate("ombrel::app", "Try --help.")));
  return {std::nullopt, kUsageExitCode};
}

}  // namespace

// The order of steps is: take out the optional-value options, parse the rest, answer help or
// version, report parse errors, apply the taken-out values, then interpret. Only a full success
// returns options, with exit code 0.
CommandLineOutcome ParseCommandLine(const QStringList& arguments) {
  const OptionalValueScan scan =
      ExtractOptionalValueOptions(ToStrings(arguments), {kSimulateOption, kConnectOption});
  QCommandLineParser parser;
  AddOptions(parser);
  // The optional-value options were taken out above; the parser sees the rest.
  const bool parsed = parser.parse(ToQStrings(scan.remaining));
  // Both help and help-all print the same parser.helpText(). They are checked before the parse
  // result, so "--help --bogus" prints help and exits with 0 instead of failing.
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    return {std::nullopt, 0};
  }
  // Like help, version wins over any parse error and exits with 0 without building options.
  if (parser.isSet(QStringLiteral("version"))) {
    std::printf("ombrel %s\n", kToolVersion);
    return {std::nullopt, 0};
  }
  if (!parsed) return Refuse(parser.errorText().toStdString());
  RawLaunchArguments raw = ReadRaw(parser);
  std::string error;
  // Must run after ReadRaw: raw holds only what the parser saw, and this step adds the --simulate
  // and --connect values from the earlier scan. A malformed value is refused like a parse error.
  if (!ApplyOptionalValueOptions(scan, raw, error)) return Refuse(error);
  LaunchOptionsResult result = InterpretLaunchArguments(raw);
  if (!result.options) return Refuse(result.error);
  return {std::move(result.options), 0};
}

// Decides from the argument list alone, with no parser or translations. Both "--export-history"
// and "--export-history=FILE" count. After "--", or as the separate value of a value option, it
// does not.
bool AsksForHistoryExport(const QStringList& arguments) {
  for (const QString& argument : OptionArguments(arguments)) {
    if (argument == QStringLiteral("--export-history") ||
        argument.startsWith(QStringLiteral("--export-history="))) {
      return true;
    }
  }
  return false;
}

// Like AsksForHistoryExport, this scans the option arguments without a parser and stops at "--".
// Any exact help, version or udev-rule spelling is enough to answer true.
bool AsksForTextOnly(const QStringList& arguments) {
  for (const QString& argument : OptionArguments(arguments)) {
    if (kTextOnlyArguments.contains(argument)) return true;
  }
  // An export writes a file and ends: no window, so no display either.
  return AsksForHistoryExport(arguments);
}

}  // namespace ombrel::app
