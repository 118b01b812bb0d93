// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/ctl_history_command.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>
#include <map>
#include <nlohmann/json.hpp>

#include "archive/ctl_history_report.h"
#include "archive/archive_sync.h"
#include "archive/archive_target.h"
#include "archive/history_export_file.h"
#include "archive/measurement_archive.h"
#include "ctl/exit_codes.h"
#include "device/device_strings.h"

namespace ombrel::archive {
namespace {

// Always returns `code`, so callers can return its result directly.
int Failed(std::ostream& err, int code, const std::string& error) {
  err << "ombrelctl: " << error << "\n";
  return code;
}

// Opens the archive read-only. Devices without uses get 0 because map operator[] inserts a zero.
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
    // replace turns invalid UTF-8 in identities or labels into replacement characters instead of
    // throwing.
    out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  }
  return ctl::kExitSuccess;
}

int Export(const ctl::CtlArguments& arguments, const std::string& archivePath, std::ostream& err) {
  // The three words are "history", "export" and the output file.
  if (arguments.words.size() != 3) {
    return Failed(err, ctl::kExitUsageError, "history export takes one file: OUT.csv or OUT.json");
  }
  const std::string& outPath = arguments.words[2];
  const auto format = history::ExportFormatOf(outPath);
  if (!format) return Failed(err, ctl::kExitUsageError, "the export file must end in .csv or .json");
  // Export takes the device from `arguments`, which RunCtlHistory may already have mapped to an
  // archive identity.
  const std::string error =
      WriteHistoryExportFile(archivePath, {*format, outPath, arguments.device, std::nullopt});
  if (!error.empty()) return Failed(err, ctl::kExitDeviceError, error);
  return ctl::kExitSuccess;
}

// Pushes the lists kept locally (or --from=FILE's) into the archive, each
// use once however often it runs.
int Sync(const ctl::CtlArguments& arguments, const ArchiveChoice& archive, std::ostream& out,
         std::ostream& err) {
  if (arguments.words.size() != 2)
    return Failed(err, ctl::kExitUsageError, "history sync takes no file; use --from=FILE");
  const auto given = arguments.options.find("from");
  const bool fromGiven = given != arguments.options.end();
  // Without --from, it pushes the archive's fallback file.
  const std::string from = fromGiven ? given->second : archive.fallbackPath;
  if (from.empty()) {
    return Failed(err, ctl::kExitUsageError,
                  "history sync needs --archive=postgresql://... (to push what was kept "
                  "locally) or --from=FILE");
  }
  if (IsServerUrl(from))
    return Failed(err, ctl::kExitUsageError, "--from takes a local archive file");
  std::error_code ignored;
  // With the error_code, a missing file or any error counts as not equivalent.
  if (std::filesystem::equivalent(from, archive.location, ignored)) {
    return Failed(err, ctl::kExitUsageError, "--from names the archive it would push into");
  }
  // The target is masked for display, since the location may carry a password.
  const std::string target = MaskUrlPassword(archive.location);
  // Only a default fallback file that is absent counts as nothing to do. A missing --from file
  // goes to SyncArchive, which reports it.
  if (!fromGiven && !std::filesystem::exists(from, ignored)) {
    if (arguments.json) {
      out << nlohmann::json{{"lists", 0}, {"added", 0}, {"already_kept", 0}}.dump(2) << "\n";
    } else if (!arguments.quiet) {
      out << "nothing kept locally to push into " << target << "\n";
    }
    return ctl::kExitSuccess;
  }
  const SyncOutcome outcome = SyncArchive(from, archive.location);
  if (arguments.json) {
    nlohmann::json document{
        {"lists", outcome.lists}, {"added", outcome.added}, {"already_kept", outcome.alreadyKept}};
    // "unplaced" appears only when some uses were left out.
    if (outcome.unplaced > 0) document["unplaced"] = outcome.unplaced;
    if (!outcome.result.ok()) document["error"] = outcome.result.reason;
    out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  } else if (!arguments.quiet && outcome.result.ok()) {
    out << outcome.lists << " lists pushed into " << target << ": " << outcome.added
        << " new uses, " << outcome.alreadyKept << " there already\n";
  }
  if (!outcome.result.ok()) return Failed(err, ctl::kExitDeviceError, outcome.result.reason);
  // Uses left unplaced make the command fail even though the rest was pushed.
  if (outcome.unplaced > 0) {
    return Failed(err, ctl::kExitDeviceError,
                  std::to_string(outcome.unplaced) + " uses of " + from +
                      " follow a gap in their list and were not pushed");
  }
  return ctl::kExitSuccess;
}

constexpr std::string_view kSerialIdentityPrefix = "serial:";

struct DeviceNaming {
  std::optional<std::string> identity;  // what the archive files the device under
  std::string error;                    // a device named that has no identity to give
};

// The archive's identity a --device value stands for; an unknown value is
// kept, so the export or report names it in its own refusal.
DeviceNaming ArchiveIdentityFor(const std::string& device, const std::string& archivePath,
                                const AttachedSerial& attachedSerial) {
  // When the archive cannot be opened the list stays empty, so only the attached-serial lookup can
  // change the value.
  std::vector<std::string> identities;
  MeasurementArchive archive;
  if (archive.Open(archivePath, OpenMode::ReadOnly).ok()) {
    for (const ArchivedDevice& archived : archive.Devices().devices) {
      identities.push_back(archived.identity);
    }
  }
  const auto archived = [&identities](const std::string& identity) {
    return std::find(identities.begin(), identities.end(), identity) != identities.end();
  };
  // The order is: an archived identity as given, then the serial of an attached device, then
  // "serial:" plus the value if archived, and finally the value unchanged. For example, "ABC"
  // becomes "serial:ABC" when only that is archived.
  if (archived(device)) return {device, ""};
  // attachedSerial may be empty; no value from it means no attached device by that name.
  if (const std::optional<std::string> serial = attachedSerial ? attachedSerial(device) : std::nullopt) {
    if (serial->empty()) {
      return {std::nullopt, "the Ombrel " + device::DisplayText(device) +
                                " has no serial; give its identity as `ombrelctl history list` "
                                "names it"};
    }
    return {std::string(kSerialIdentityPrefix) + *serial, ""};
  }
  if (const std::string bySerial = std::string(kSerialIdentityPrefix) + device; archived(bySerial)) {
    return {bySerial, ""};
  }
  return {device, ""};
}

}  // namespace

// Works on a copy of the arguments, so `given` is left as it was.
int RunCtlHistory(const ctl::CtlArguments& given, const ArchiveChoice& archive,
                  const std::string& toolPath, const AttachedSerial& attachedSerial,
                  std::ostream& out, std::ostream& err) {
  const std::string action = given.words.size() > 1 ? given.words[1] : "";
  const std::string& archivePath = archive.location;
  ctl::CtlArguments arguments = given;
  // Only export and report have their device mapped to an archive identity.
  if (arguments.device && (action == "export" || action == "report")) {
    const DeviceNaming naming = ArchiveIdentityFor(*arguments.device, archivePath, attachedSerial);
    if (!naming.identity) return Failed(err, ctl::kExitUsageError, naming.error);
    arguments.device = naming.identity;
  }
  if (action == "sync") return Sync(arguments, archive, out, err);
  if (action == "list") return List(arguments, archivePath, out, err);
  if (action == "export") return Export(arguments, archivePath, err);
  if (action == "report") return RunCtlHistoryReport(arguments, archivePath, toolPath, err);
  // An unknown or missing action is a usage error.
  return Failed(err, ctl::kExitUsageError, "history takes list, export, report or sync");
}

}  // namespace ombrel::archive
