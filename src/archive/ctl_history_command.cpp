// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/ctl_history_command.h"

#include <map>
#include <nlohmann/json.hpp>

#include "archive/history_export_file.h"
#include "archive/measurement_archive.h"
#include "ctl/exit_codes.h"
#include "device/device_strings.h"

namespace ombrel::archive {
namespace {

int Failed(std::ostream& err, int code, const std::string& error) {
  err << "ombrelctl: " << error << "\n";
  return code;
}

int List(const ctl::CtlArguments& arguments, const std::string& archivePath, std::ostream& out,
         std::ostream& err) {
  MeasurementArchive archive;
  const ArchiveResult opened = archive.Open(archivePath, OpenMode::ReadOnly);
  if (!opened.ok()) return Failed(err, ctl::kExitDeviceError, opened.reason);
  const DevicesResult devices = archive.Devices();
  const UsesResult uses = archive.Uses();
  if (!devices.result.ok()) return Failed(err, ctl::kExitDeviceError, devices.result.reason);
  if (!uses.result.ok()) return Failed(err, ctl::kExitDeviceError, uses.result.reason);
  std::map<std::string, int> counts;
  for (const auto& use : uses.uses) ++counts[use.deviceIdentity];
  nlohmann::json document = nlohmann::json::array();
  for (const ArchivedDevice& device : devices.devices) {
    if (arguments.json) {
      document.push_back({{"device", device.identity},
                          {"patient", device.patientLabel},
                          {"uses", counts[device.identity]}});
    } else {
      out << device::DisplayText(device.identity) << "  " << counts[device.identity] << " uses"
          << (device.patientLabel.empty() ? "" : "  " + device::DisplayText(device.patientLabel))
          << "\n";
    }
  }
  if (arguments.json) {
    out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  }
  return ctl::kExitSuccess;
}

int Export(const ctl::CtlArguments& arguments, const std::string& archivePath, std::ostream& err) {
  if (arguments.words.size() != 3) {
    return Failed(err, ctl::kExitUsageError, "history export takes one file: OUT.csv or OUT.json");
  }
  const std::string& outPath = arguments.words[2];
  const auto format = history::ExportFormatOf(outPath);
  if (!format) return Failed(err, ctl::kExitUsageError, "the export file must end in .csv or .json");
  const std::string error =
      WriteHistoryExportFile(archivePath, {*format, outPath, arguments.device, std::nullopt});
  if (!error.empty()) return Failed(err, ctl::kExitDeviceError, error);
  return ctl::kExitSuccess;
}

}  // namespace

int RunCtlHistory(const ctl::CtlArguments& arguments, const std::string& archivePath,
                  std::ostream& out, std::ostream& err) {
  const std::string action = arguments.words.size() > 1 ? arguments.words[1] : "";
  if (action == "list") return List(arguments, archivePath, out, err);
  if (action == "export") return Export(arguments, archivePath, err);
  if (action == "report") {
    return Failed(err, ctl::kExitDeviceError,
                  "the PDF report needs the history window's report code, not in this build yet");
  }
  return Failed(err, ctl::kExitUsageError, "history takes list, export or report");
}

}  // namespace ombrel::archive
