// SPDX-License-Identifier: GPL-3.0-or-later
// ombrelctl: the Ombrel from the command line, for technicians, scripts and
// a shelf of devices. No display and no widgets: the device core shared with
// the Configurator's dialogs, and the archive on Qt Core and Sql.
#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <QCoreApplication>
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ctl/attached_ombrels.h"
#include "ctl/checked_output.h"
#include "ctl/ctl_arguments.h"
#include "ctl/ctl_commands.h"
#include "ctl/ctl_help.h"
#include "ctl/ctl_texts.h"
#include "ctl/exit_codes.h"
#include "ctl/json_envelope.h"
#include "archive/archive_location.h"
#include "archive/archive_target.h"
#include "ctl/ctl_archive_sink.h"
#include "ctl/ctl_history_command.h"
#include "device/stack/device_backend.h"
#include "platform/mingw_thread_exit.h"
#include "translations/tool_translations.h"
#include "translations/user_language.h"

namespace {

// --json among the options, read without the parser: a line the parser
// refuses still gets its error as JSON.
bool AsksForJson(const std::vector<std::string>& raw) {
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == "--") return false;
    if (raw[i] == "--json" || raw[i] == "--format=json") return true;
    if (raw[i] == "--format" && i + 1 < raw.size() && raw[i + 1] == "json") return true;
  }
  return false;
}

// The user's language, or English for a run that prints JSON: its errors,
// in the document and on stderr alike, read the same under every locale.
void SpeakTheUsersLanguage(bool json) {
  using namespace ombrel;
  const int language = json ? translations::kEnglish : translations::UserLanguage();
  translations::InstallToolTranslations(language);
  ctl::SetMessageLanguage(language);
}

int Run(const std::vector<std::string>& raw, int argc, char** argv, std::ostream& out) {
  using namespace ombrel;
  const auto Usage = [&out, json = AsksForJson(raw)](const std::string& error) {
    std::cerr << "ombrelctl: " << error << "\n"
              << ctl::translate("ombrel::ctl", "Try ombrelctl --help.") << "\n";
    if (json) {
      out << ctl::JsonText(ctl::Envelope(OMBREL_VERSION, nlohmann::json::array(), nullptr,
                                         ctl::ErrorObject(ctl::kErrorUsage, error)))
          << "\n";
    }
    return ctl::kExitUsageError;
  };
  const ctl::ParsedArguments parsed = ctl::ParseArguments(raw);
  if (!parsed.arguments) return Usage(parsed.error);
  ctl::CtlArguments arguments = *parsed.arguments;
  if (!arguments.words.empty() && arguments.words[0] == "help") {
    arguments.help = true;
    arguments.words.erase(arguments.words.begin());
  }
  if (arguments.version) {
    if (arguments.json) {
      out << ctl::JsonText(ctl::Envelope(OMBREL_VERSION)) << "\n";
    } else {
      out << "ombrelctl " << OMBREL_VERSION << "\n";
    }
    return ctl::kExitSuccess;
  }
  if (arguments.help) {
    if (arguments.words.empty()) {
      out << ctl::ToolHelp();
      return ctl::kExitSuccess;
    }
    const std::string help = ctl::CommandHelp(arguments.words[0]);
    if (help.empty())
      return Usage(
          ctl::Fill(ctl::translate("ombrel::ctl", "no help for %1"), {arguments.words[0]}));
    out << help;
    return ctl::kExitSuccess;
  }
  if (arguments.words.empty()) return Usage(ctl::translate("ombrel::ctl", "no command given"));
  if (std::string error = ctl::CheckCommand(arguments); !error.empty()) return Usage(error);

  std::string error;
  const auto backend = device::DeviceBackend::Create(
      {arguments.simulate, arguments.scenarioPath, arguments.hidTracePath, 1}, &error);
  // A scenario or trace file the command line names and the tool cannot use.
  if (!backend) return Usage(error);
  ctl::CtlEnvironment environment;
  environment.version = OMBREL_VERSION;
  environment.stderrIsTerminal = isatty(STDERR_FILENO) == 1;
  const auto archiveOption = arguments.options.find("archive");
  // A server keeps the default file for what it cannot take now.
  const archive::ArchiveChoice archiveChoice = archive::ChooseArchive(
      archiveOption != arguments.options.end() ? std::optional(archiveOption->second)
                                               : std::nullopt);
  archive::CtlArchiveSink archive(archiveChoice, std::cerr);
  environment.archive = &archive;
  environment.historyArchive = &archiveChoice;
  environment.toolPath = argc > 0 ? argv[0] : "";
  return ctl::RunCommand(arguments, backend->library(), out, std::cerr, environment);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // The bytes Linux writes: text mode would turn CSV's CRLF into CR CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  const std::vector<std::string> raw(argv + 1, argv + argc);
  // Copied: a server password is no longer shown by ps.
  ombrel::archive::HidePasswordsInArguments(argc, argv);
  // Qt finds its SQL drivers from the application object (on Windows in
  // sqldrivers\ beside the executable); the translators need it too.
  ombrel::platform::AvoidThreadExitCrashes();
  QCoreApplication application(argc, argv);
  SpeakTheUsersLanguage(AsksForJson(raw));
  ombrel::ctl::CheckedOutput checked(STDOUT_FILENO);
  std::ostream out(&checked);
  int exitCode = Run(raw, argc, argv, out);
  out.flush();
  // What the run printed is its result: a result cut short is a failure.
  if (const std::string reason = checked.Finish(); !reason.empty()) {
    std::cerr << "ombrelctl: "
              << ombrel::ctl::Fill(
                     ombrel::ctl::translate("ombrel::ctl", "cannot write to standard output: %1"),
                     {reason})
              << "\n";
    exitCode = std::max(exitCode, ombrel::ctl::kExitDeviceError);
  }
  return exitCode;
}
