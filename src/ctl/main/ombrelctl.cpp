// SPDX-License-Identifier: GPL-3.0-or-later
// ombrelctl: the Ombrel from the command line, for technicians, scripts and
// a shelf of devices. No display and no toolkit: the device layer, the
// report operations and the codecs of the Configurator's dialogs.
#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <algorithm>
#include <QCoreApplication>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ctl/attached_ombrels.h"
#include "ctl/checked_output.h"
#include "ctl/ctl_arguments.h"
#include "ctl/ctl_commands.h"
#include "ctl/ctl_help.h"
#include "ctl/exit_codes.h"
#include "ctl/json_envelope.h"
#include "archive/archive_location.h"
#include "archive/archive_target.h"
#include "ctl/ctl_archive_sink.h"
#include "ctl/ctl_history_command.h"
#include "device/stack/device_backend.h"
#include "platform/mingw_thread_exit.h"

namespace {

// --json among the options, read without the parser: a line the parser
// refuses still gets its error as JSON.
bool AsksForJson(const std::vector<std::string>& raw) {
  for (const std::string& argument : raw) {
    if (argument == "--") return false;
    if (argument == "--json" || argument == "--format=json") return true;
  }
  return false;
}

int Run(int argc, char** argv, std::ostream& out) {
  using namespace ombrel;
#ifdef _WIN32
  // The bytes Linux writes: text mode would turn CSV's CRLF into CR CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  const std::vector<std::string> raw(argv + 1, argv + argc);
  const auto Usage = [&out, json = AsksForJson(raw)](const std::string& error) {
    std::cerr << "ombrelctl: " << error << "\nTry ombrelctl --help.\n";
    if (json) {
      out << ctl::JsonText(ctl::Envelope(OMBREL_VERSION, nlohmann::json::array(), nullptr,
                                         ctl::ErrorObject(ctl::kErrorUsage, error)))
          << "\n";
    }
    return ctl::kExitUsageError;
  };
  // Copied: a server password is no longer shown by ps.
  archive::HidePasswordsInArguments(argc, argv);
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
    if (help.empty()) return Usage("no help for " + arguments.words[0]);
    out << help;
    return ctl::kExitSuccess;
  }
  if (arguments.words.empty()) return Usage("no command given");
  if (std::string error = ctl::CheckCommand(arguments); !error.empty()) return Usage(error);

  // Qt finds its SQL drivers from the application object: on Windows in
  // sqldrivers\ beside the executable.
  platform::AvoidThreadExitCrashes();
  QCoreApplication application(argc, argv);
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
  const std::string toolPath = argc > 0 ? argv[0] : "";
  device::HidLibrary& library = backend->library();
  const archive::AttachedSerial attachedSerial =
      [&library](const std::string& device) -> std::optional<std::string> {
    const auto named = ctl::AttachedByEntryOrPath(ctl::ListAttachedOmbrels(library), device);
    if (!named) return std::nullopt;
    return named->serial;
  };
  environment.history = [&archiveChoice, &toolPath, &attachedSerial](
                            const ctl::CtlArguments& given, std::ostream& output, std::ostream& err) {
    return archive::RunCtlHistory(given, archiveChoice, toolPath, attachedSerial, OMBREL_VERSION,
                                  output, err);
  };
  return ctl::RunCommand(arguments, library, out, std::cerr, environment);
}

}  // namespace

int main(int argc, char** argv) {
  ombrel::ctl::CheckedOutput checked(STDOUT_FILENO);
  std::ostream out(&checked);
  int exitCode = Run(argc, argv, out);
  out.flush();
  // What the run printed is its result: a result cut short is a failure.
  if (const std::string reason = checked.Finish(); !reason.empty()) {
    std::cerr << "ombrelctl: cannot write to standard output: " << reason << "\n";
    exitCode = std::max(exitCode, ombrel::ctl::kExitDeviceError);
  }
  return exitCode;
}
