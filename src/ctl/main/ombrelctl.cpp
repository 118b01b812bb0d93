// SPDX-License-Identifier: GPL-3.0-or-later
// ombrelctl: the Ombrel from the command line, for technicians, scripts and
// a shelf of devices. No display and no toolkit: the device layer, the
// report operations and the codecs of the Configurator's dialogs.
#include <unistd.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ctl/ctl_arguments.h"
#include "ctl/ctl_commands.h"
#include "ctl/ctl_help.h"
#include "ctl/exit_codes.h"
#include "archive/archive_location.h"
#include "archive/archive_target.h"
#include "archive/ctl_archive_sink.h"
#include "archive/ctl_history_command.h"
#include "device/stack/device_backend.h"

namespace {

int Usage(const std::string& error) {
  std::cerr << "ombrelctl: " << error << "\nTry ombrelctl --help.\n";
  return ombrel::ctl::kExitUsageError;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ombrel;
  const std::vector<std::string> raw(argv + 1, argv + argc);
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
    std::cout << "ombrelctl " << OMBREL_VERSION << "\n";
    return ctl::kExitSuccess;
  }
  if (arguments.help) {
    if (arguments.words.empty()) {
      std::cout << ctl::ToolHelp();
      return ctl::kExitSuccess;
    }
    const std::string help = ctl::CommandHelp(arguments.words[0]);
    if (help.empty()) return Usage("no help for " + arguments.words[0]);
    std::cout << help;
    return ctl::kExitSuccess;
  }
  if (arguments.words.empty()) return Usage("no command given");
  if (std::string error = ctl::CheckCommand(arguments); !error.empty()) return Usage(error);

  std::string error;
  const auto backend = device::DeviceBackend::Create(
      {arguments.simulate, arguments.scenarioPath, arguments.hidTracePath, 1}, &error);
  // A scenario or trace file the command line names and the tool cannot use.
  if (!backend) return Usage(error);
  ctl::CtlEnvironment environment;
  environment.stderrIsTerminal = isatty(STDERR_FILENO) == 1;
  const auto archiveOption = arguments.options.find("archive");
  // A server keeps the default file for what it cannot take now.
  const archive::ArchiveChoice archiveChoice = archive::ChooseArchive(
      archiveOption != arguments.options.end() ? std::optional(archiveOption->second)
                                               : std::nullopt);
  archive::CtlArchiveSink archive(archiveChoice, std::cerr);
  environment.archive = &archive;
  const std::string toolPath = argc > 0 ? argv[0] : "";
  environment.history = [&archiveChoice, &toolPath](const ctl::CtlArguments& given,
                                                    std::ostream& out, std::ostream& err) {
    return archive::RunCtlHistory(given, archiveChoice, toolPath, out, err);
  };
  return ctl::RunCommand(arguments, backend->library(), std::cout, std::cerr, environment);
}
