// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/ctl_history_command.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>
#include <map>
#include <sstream>
#include <nlohmann/json.hpp>

#include "ctl/ctl_history_report.h"
#include "archive/archive_sync.h"
#include "archive/archive_target.h"
#include "archive/history_export_file.h"
#include "archive/measurement_archive.h"
#include "ctl/exit_codes.h"
#include "ctl/json_envelope.h"
#include "device/device_strings.h"

namespace ombrel::archive {
namespace {

using nlohmann::json;

// What one history action came to: its exit code, what it found, and why
// it failed (a code of the JSON document and a message).
struct Answer {
  // A default Answer is a success that found nothing: exit code success, an empty device array and
  // a null result. In the shown code, errorCode is only ever given one of the ctl::kError
  // constants.
  int exitCode = ctl::kExitSuccess;
  json devices = json::array();
  json result = nullptr;
  std::string_view errorCode;
  std::string message;
  std::string text;  // for people, on stdout
};

// Failed leaves devices as an empty array. Sync passes its counts as `result`, so a JSON reader
// still sees how far a failed push got.
Answer Failed(int exitCode, std::string_view code, std::string message, json result = nullptr) {
  Answer answer;
  answer.exitCode = exitCode;
  answer.errorCode = code;
  answer.message = std::move(message);
  answer.result = std::move(result);
  return answer;
}

// Every argument mistake of history shares the exit code kExitUsageError and the JSON code
// kErrorUsage.
Answer Usage(std::string message) {
  return Failed(ctl::kExitUsageError, ctl::kErrorUsage, std::move(message));
}

// The serial an archive identity names, or null.
json SerialOf(const std::string& identity) {
  // For example, "serial:ABC1" gives DisplayText("ABC1"), and an identity without that prefix
  // gives JSON null.
  constexpr std::string_view kPrefix = "serial:";
  if (!identity.starts_with(kPrefix)) return nullptr;
  return device::DisplayText(identity.substr(kPrefix.size()));
}

// The archive is only read. A failure to open it, or of Devices() or Uses(), becomes
// kExitDeviceError carrying the archive's own reason.
Answer List(const std::string& archivePath) {
  MeasurementArchive archive;
  const ArchiveResult opened = archive.Open(archivePath, OpenMode::ReadOnly);
  if (!opened.ok()) return Failed(ctl::kExitDeviceError, ctl::kErrorArchive, opened.reason);
  const DevicesResult devices = archive.Devices();
  const UsesResult uses = archive.Uses();
  if (!devices.result.ok()) {
    return Failed(ctl::kExitDeviceError, ctl::kErrorArchive, devices.result.reason);
  }
  if (!uses.result.ok()) return Failed(ctl::kExitDeviceError, ctl::kErrorArchive, uses.result.reason);
  // Counts the uses per device identity. A device with no use reads 0, because operator[] inserts
  // a zero; three uses filed under "serial:X" give 3.
  std::map<std::string, int> counts;
  for (const auto& use : uses.uses) ++counts[use.deviceIdentity];
  Answer answer;
  for (const ArchivedDevice& device : devices.devices) {
    // Each device takes the envelope's per-device shape. Entry, path and product stay null because
    // the archive gives only the identity and the patient label.
    answer.devices.push_back(
        {{"device",
          {{"entry", nullptr},
           {"path", nullptr},
           {"product", nullptr},
           {"serial", SerialOf(device.identity)},
           {"identity", device.identity}}},
         {"result", {{"patient", device.patientLabel}, {"uses", counts[device.identity]}}},
         {"error", nullptr},
         {"exit_code", ctl::kExitSuccess}});
    // One line per device: the identity, its count, then the patient only when one is filed. For
    // example: "serial:X  3 uses  P1".
    answer.text += device::DisplayText(device.identity) + "  " +
                   std::to_string(counts[device.identity]) + " uses" +
                   (device.patientLabel.empty() ? "" : "  " + device::DisplayText(device.patientLabel)) +
                   "\n";
  }
  return answer;
}

Answer Export(const ctl::CtlArguments& arguments, const std::string& archivePath) {
  // The words are "history", "export" and OUT, so there must be exactly three. A wrong extension
  // is refused before the archive is touched.
  if (arguments.words.size() != 3) return Usage("history export takes one file: OUT.csv or OUT.json");
  const std::string& outPath = arguments.words[2];
  const auto format = history::ExportFormatOf(outPath);
  if (!format) return Usage("the export file must end in .csv or .json");
  const std::string error =
      WriteHistoryExportFile(archivePath, {*format, outPath, arguments.device, std::nullopt});
  // WriteHistoryExportFile reports success as an empty string. Any text it returns is the reason
  // for the failure.
  if (!error.empty()) return Failed(ctl::kExitDeviceError, ctl::kErrorArchive, error);
  Answer answer;
  // By this point, --device already holds the archive identity that RunCtlHistory resolved. It is
  // null when no --device was given.
  answer.result = {{"file", outPath}, {"device", arguments.device ? json(*arguments.device) : json()}};
  return answer;
}

// Pushes the lists kept locally (or --from=FILE's) into the archive, each
// use once however often it runs.
Answer Sync(const ctl::CtlArguments& arguments, const ArchiveChoice& archive) {
  // The words must be exactly "history sync". The source is --from's file or, without it,
  // archive.fallbackPath. An empty fallback is only a usage error when --from is absent.
  if (arguments.words.size() != 2) return Usage("history sync takes no file; use --from=FILE");
  const auto given = arguments.options.find("from");
  const bool fromGiven = given != arguments.options.end();
  const std::string from = fromGiven ? given->second : archive.fallbackPath;
  if (from.empty()) {
    return Usage(
        "history sync needs --archive=postgresql://... (to push what was kept locally) or "
        "--from=FILE");
  }
  if (IsServerUrl(from)) return Usage("--from takes a local archive file");
  std::error_code ignored;
  // With an error_code, equivalent() returns false instead of throwing when a path is missing. So
  // this refuses only when both paths name the same existing file.
  if (std::filesystem::equivalent(from, archive.location, ignored)) {
    return Usage("--from names the archive it would push into");
  }
  // The password is masked so it never reaches the printed text.
  const std::string target = MaskUrlPassword(archive.location);
  Answer answer;
  // Only a missing fallback file counts as "nothing to push" and succeeds with all counts at zero.
  // A missing --from file is not excused and goes on to SyncArchive.
  if (!fromGiven && !std::filesystem::exists(from, ignored)) {
    answer.result = {{"lists", 0}, {"added", 0}, {"already_kept", 0}, {"unplaced", 0}};
    answer.text = "nothing kept locally to push into " + target + "\n";
    return answer;
  }
  const SyncOutcome outcome = SyncArchive(from, archive.location);
  answer.result = {{"lists", outcome.lists},
                   {"added", outcome.added},
                   {"already_kept", outcome.alreadyKept},
                   {"unplaced", outcome.unplaced}};
  // The counts stay in the failure so JSON shows what was pushed before it stopped.
  if (!outcome.result.ok()) {
    return Failed(ctl::kExitDeviceError, ctl::kErrorArchive, outcome.result.reason, answer.result);
  }
  // Any unplaced use fails the whole command, even though the other uses were pushed. For example,
  // 2 gives "2 uses of FILE follow a gap…".
  if (outcome.unplaced > 0) {
    return Failed(ctl::kExitDeviceError, ctl::kErrorArchive,
                  std::to_string(outcome.unplaced) + " uses of " + from +
                      " follow a gap in their list and were not pushed",
                  answer.result);
  }
  answer.text = std::to_string(outcome.lists) + " lists pushed into " + target + ": " +
                std::to_string(outcome.added) + " new uses, " + std::to_string(outcome.alreadyKept) +
                " there already\n";
  return answer;
}

// The printed report, written by ombrel, which says on stderr why it could not.
Answer Report(const ctl::CtlArguments& arguments, const std::string& archivePath,
              const std::string& toolPath, std::ostream& err) {
  // RunCtlHistoryReport writes into `said` rather than into err. Its words can then go to stderr
  // and also be kept for the JSON error.
  std::ostringstream said;
  const int exitCode = RunCtlHistoryReport(arguments, archivePath, toolPath, said);
  err << said.str();
  if (exitCode == ctl::kExitSuccess) {
    Answer answer;
    // words[2] exists here: RunCtlHistoryReport only returns success after checking for exactly
    // three words.
    answer.result = {{"file", arguments.words[2]},
                     {"device", arguments.device ? json(*arguments.device) : json()}};
    return answer;
  }
  // Said on stderr already: the message is left empty, the text keeps it for JSON.
  Answer answer = Failed(exitCode,
                         exitCode == ctl::kExitUsageError ? ctl::kErrorUsage : ctl::kErrorArchive, "");
  // When ombrel itself exits non-zero, RunCtlHistoryReport writes nothing (ombrel's own messages
  // go to the forwarded channels). That is why `said` can be empty here.
  answer.text = said.str().empty() ? "the report was not written; ombrel said why on stderr"
                                   : said.str();
  return answer;
}

constexpr std::string_view kSerialIdentityPrefix = "serial:";

// When identity is set, error is empty. When identity is empty, error holds the refusal.
struct DeviceNaming {
  std::optional<std::string> identity;  // what the archive files the device under
  std::string error;                    // a device named that has no identity to give
};

// The archive's identity a --device value stands for; an unknown value is
// kept, so the export or report names it in its own refusal.
DeviceNaming ArchiveIdentityFor(const std::string& device, const std::string& archivePath,
                                const AttachedSerial& attachedSerial) {
  // If the archive cannot be opened, the list stays empty and only the attached-serial rule can
  // change the value. The order is: an archived identity as given, then an attached Ombrel's
  // serial, then "serial:"+value if that is archived, else the value unchanged. For example, "ABC"
  // that is not attached, with "serial:ABC" in the archive, becomes "serial:ABC".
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
  if (archived(device)) return {device, ""};
  if (const std::optional<std::string> serial = attachedSerial ? attachedSerial(device) : std::nullopt) {
    // An attached Ombrel with an empty serial has no identity to build, so it is refused rather
    // than guessed.
    if (serial->empty()) {
      return {std::nullopt, "the Ombrel " + device::DisplayText(device) +
                                " has no serial; give its identity as `ombrelctl history list` "
                                "names it"};
    }
    // An attached device's serial identity is used even when the archive holds nothing under it
    // yet.
    return {std::string(kSerialIdentityPrefix) + *serial, ""};
  }
  if (const std::string bySerial = std::string(kSerialIdentityPrefix) + device; archived(bySerial)) {
    return {bySerial, ""};
  }
  return {device, ""};
}

}  // namespace

int RunCtlHistory(const ctl::CtlArguments& given, const ArchiveChoice& archive,
                  const std::string& toolPath, const AttachedSerial& attachedSerial,
                  std::string_view version, std::ostream& out, std::ostream& err) {
  // With only "history" given, the action is "" and falls through to the usage error.
  const std::string action = given.words.size() > 1 ? given.words[1] : "";
  const std::string& archivePath = archive.location;
  // The arguments are copied so --device can be swapped for the resolved identity. Only export and
  // report resolve it.
  ctl::CtlArguments arguments = given;
  Answer answer;
  if (arguments.device && (action == "export" || action == "report")) {
    const DeviceNaming naming = ArchiveIdentityFor(*arguments.device, archivePath, attachedSerial);
    if (naming.identity) {
      arguments.device = naming.identity;
    } else {
      answer = Failed(ctl::kExitUsageError, ctl::kErrorNoDevice, naming.error);
    }
  }
  // Deliberately empty: a failed device naming skips every action and keeps its own answer.
  if (answer.exitCode != ctl::kExitSuccess) {
  } else if (action == "sync") {
    answer = Sync(arguments, archive);
  } else if (action == "list") {
    answer = List(archivePath);
  } else if (action == "export") {
    answer = Export(arguments, archivePath);
  } else if (action == "report") {
    answer = Report(arguments, archivePath, toolPath, err);
  } else {
    answer = Usage("history takes list, export, report or sync");
  }
  // A failed report with an empty message has already written its reason to err. Printing again
  // would add a bare "ombrelctl: " line.
  const bool reportSaidWhy = action == "report" && answer.message.empty();
  if (answer.exitCode != ctl::kExitSuccess && !reportSaidWhy) {
    err << "ombrelctl: " << answer.message << "\n";
  }
  // With --json, the envelope is written for both success and failure. Otherwise stdout gets the
  // text only on success without --quiet.
  if (arguments.json) {
    json error = nullptr;
    if (answer.exitCode != ctl::kExitSuccess) {
      // For a report, the JSON message is the text gathered from stderr, since the message itself
      // was left empty.
      error = ctl::ErrorObject(answer.errorCode, reportSaidWhy ? answer.text : answer.message);
    }
    out << ctl::EnvelopeText(ctl::Envelope(version, answer.devices, answer.result, error)) << "\n";
  } else if (!arguments.quiet && answer.exitCode == ctl::kExitSuccess) {
    out << answer.text;
  }
  return answer.exitCode;
}

}  // namespace ombrel::archive
