// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/measurement_plans.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "ctl/ctl_texts.h"
#include "ctl/json_envelope.h"
#include "ctl/measurement_download.h"
#include "ctl/measurement_output.h"
#include "device/device_identity.h"
#include "device/device_strings.h"
#include "device/hid_library.h"

namespace ombrel::ctl {
namespace {

using nlohmann::json;

std::string NotArchivedNote() {
  return translate(
      "ombrel::ctl",
      "the lists were not archived: no archive is available (--no-archive silences this note)");
}

constexpr std::uint16_t kOmbrelVendorId = 0x10C4;
constexpr std::uint16_t kOmbrelProductId = 0xAA02;

// Returns an empty string when the HID library reports anything but success, and the identity rule
// then works without that string.
std::string OpenDeviceString(OpenOmbrel& ombrel, std::uint8_t type) {
  std::array<char, device::kSerialBufferSize> buffer{};
  if (ombrel.library().GetString(ombrel.handle(), type, buffer) != device::kHidSuccess) return {};
  return device::BufferText(buffer);
}

// The records of `list` as this run has them: downloaded by the command, or
// fetched now when the identity rule reads them and the command did not.
std::vector<device::MeasurementRecord> RecordsForIdentity(OpenOmbrel& ombrel,
                                                          const std::vector<ListDownload>& lists,
                                                          MeasurementList list, bool needed) {
  // A list the command downloaded is reused as it is, even if its download stopped short.
  for (const ListDownload& download : lists) {
    if (download.list == list) return download.records;
  }
  if (!needed) return {};
  DownloadRequest request;
  request.lists = {list};
  // A separate transfer with the default silence limit and no progress line; its error is ignored,
  // and whatever records arrived feed the identity.
  DownloadResult fetched = DownloadMeasurements(ombrel, request);
  return fetched.lists.empty() ? std::vector<device::MeasurementRecord>{}
                               : std::move(fetched.lists[0].records);
}

// The device's key in the archive, by the rule every front end uses
// (device::IdentifyDevice); empty for a device that has none.
std::string ArchiveIdentity(OpenOmbrel& ombrel, const std::vector<ListDownload>& lists) {
  const std::string serial = OpenDeviceString(ombrel, device::kHidSerialString);
  const std::string product = OpenDeviceString(ombrel, device::kHidProductString);
  device::IdentityFacts facts;
  facts.serial = serial;
  facts.product = product;
  facts.vendorId = kOmbrelVendorId;
  facts.productId = kOmbrelProductId;
  // Shared when more than one attached device with these IDs reports the same serial, as happens
  // when the serial string is empty or repeated; that fact is passed to the identity rule.
  facts.serialShared = device::AttachedDevicesReportingSerial(ombrel.library(), kOmbrelVendorId,
                                                              kOmbrelProductId, serial) > 1;
  // Whether the identity rule looks at records at all decides whether the lists that were not
  // downloaded get fetched below.
  const bool readsRecords = device::IdentityReadsRecords(facts);
  // Both lists count, whichever the command downloaded: the light-therapy
  // list only when the sleep-induction list is too short to identify alone.
  const auto sleepInduction =
      RecordsForIdentity(ombrel, lists, MeasurementList::SleepInduction, readsRecords);
  const auto lightTherapy =
      RecordsForIdentity(ombrel, lists, MeasurementList::LightTherapy,
                         readsRecords && sleepInduction.size() < device::kIdentityRecords);
  facts.sleepInduction = sleepInduction;
  facts.lightTherapy = lightTherapy;
  // No identity yields an empty key, which ArchiveLists treats as nothing to store.
  const auto identity = device::IdentifyDevice(facts);
  return identity ? identity->key : std::string{};
}

// Any value but sleep, light or both gives no lists, and callers turn that into a refusal.
std::optional<std::vector<MeasurementList>> ListsOf(std::string_view value) {
  if (value == "sleep") return std::vector{MeasurementList::SleepInduction};
  if (value == "light") return std::vector{MeasurementList::LightTherapy};
  if (value == "both") {
    return std::vector{MeasurementList::SleepInduction, MeasurementList::LightTherapy};
  }
  return std::nullopt;
}

// A progress line on stderr, rewritten in place.
std::function<void(const DownloadProgress&)> ProgressLine(std::ostream& err) {
  // The leading \r brings the cursor back to the start of the same terminal line, e.g. "sleep
  // induction 3/10  light therapy 0/4  ". The flush makes each update show at once.
  return [&err](const DownloadProgress& progress) {
    std::string line = "\r";
    for (const ListDownload& list : progress.lists) {
      line += Fill(translate("ombrel::ctl", "%1 %2/%3"),
                   {MeasurementListWords(list.list), std::to_string(list.records.size()),
                    std::to_string(list.announced)}) +
              "  ";
    }
    err << line << std::flush;
  };
}

// Hands every complete list to the archive; false with `error` at the first
// it could not store. Without an archive nothing is stored and `noted` is set.
bool ArchiveLists(OpenOmbrel& ombrel, const device::DeviceRecord& record,
                  const std::vector<ListDownload>& lists, MeasurementArchiveSink* archive,
                  std::string* error, json& archived) {
  // Computed once for every list and before the checks below, so it may run an extra transfer even
  // when nothing will be stored.
  const std::string identity = ArchiveIdentity(ombrel, lists);
  for (const ListDownload& list : lists) {
    // A serial-less device without records has no identity: nothing to keep.
    if (!list.complete() || archive == nullptr || identity.empty()) continue;
    CompleteList complete{identity, list.list, record.clockCentury, list.records};
    // Lists stored before a failure stay stored and stay named in `archived`.
    if (!archive->StoreList(complete, error)) return false;
    archived.push_back(MeasurementListName(list.list));
  }
  return true;
}

// notedUnarchived is a shared_ptr so that every copy of these settings shares one flag; the note
// about a missing archive is then printed at most once per command, across all the devices it runs
// on. The flag starts as --quiet, so a quiet run never prints it.
struct DownloadSettings {
  bool archive = true;
  bool progress = false;
  MeasurementArchiveSink* sink = nullptr;
  std::shared_ptr<bool> notedUnarchived;
};

// archiveError stays empty when archiving was skipped (by --no-archive or with no archive), so
// callers check `archived` to tell whether anything was stored.
struct DownloadStep {
  DownloadResult result;
  json archived = json::array();
  std::string archiveError;
};

DownloadStep DownloadAndArchive(OpenOmbrel& ombrel, std::vector<MeasurementList> lists,
                                const DownloadSettings& settings, std::ostream& err) {
  DownloadStep step;
  DownloadRequest request;
  request.lists = std::move(lists);
  if (settings.progress) request.progress = ProgressLine(err);
  step.result = DownloadMeasurements(ombrel, request);
  // Ends the progress line so that later messages start on a line of their own.
  if (settings.progress) err << "\n";
  // With --no-archive the download result is returned as it is, with no note and no archive step.
  if (!settings.archive) return step;
  if (settings.sink == nullptr) {
    if (!*settings.notedUnarchived) err << kToolName << ": " << NotArchivedNote() << "\n";
    *settings.notedUnarchived = true;
    return step;
  }
  // The boolean result is dropped; a failure shows up only as a non-empty archiveError.
  ArchiveLists(ombrel, ombrel.record(), step.result.lists, settings.sink, &step.archiveError,
               step.archived);
  return step;
}

// "received" may be lower than "announced" after a failed transfer, and then "complete" is false.
json ListsDocument(const std::vector<ListDownload>& lists) {
  json document = json::array();
  for (const ListDownload& list : lists) {
    document.push_back({{"programme", MeasurementListName(list.list)},
                        {"announced", list.announced},
                        {"received", list.records.size()},
                        {"complete", list.complete()}});
  }
  return document;
}

}  // namespace

// Options and words are checked before any device is opened; --list defaults to both and --format
// to table.
Plan DownloadPlan(const CtlArguments& arguments, const CtlEnvironment& environment,
                  std::ostream& err) {
  if (auto error = OnlyOptions(arguments, "measurements download",
                               {"list", "format", "no-archive", "archive"});
      !error.empty()) {
    return Refuse(error);
  }
  if (auto error = ExtraWords(arguments, 2, "measurements download"); !error.empty()) {
    return Refuse(error);
  }
  const auto listOption = arguments.options.find("list");
  const auto lists = ListsOf(listOption == arguments.options.end() ? "both" : listOption->second);
  if (!lists) return Refuse(translate("ombrel::ctl", "--list takes sleep, light or both"));
  const auto formatOption = arguments.options.find("format");
  const std::string format =
      formatOption == arguments.options.end() ? "table" : formatOption->second;
  if (format != "table" && format != "csv" && format != "json") {
    return Refuse(translate("ombrel::ctl", "--format takes table, csv or json"));
  }
  DownloadSettings settings;
  settings.archive = !arguments.options.contains("no-archive");
  // The progress line only goes to a terminal, so redirected stderr and --quiet runs get no \r
  // lines.
  settings.progress = environment.stderrIsTerminal && !arguments.quiet;
  settings.sink = environment.archive;
  settings.notedUnarchived = std::make_shared<bool>(arguments.quiet);
  Plan plan;
  // --json takes precedence over --format=csv, and only a CSV run writes the header as its
  // preamble, once for all devices.
  const bool csv = format == "csv" && !arguments.json;
  plan.labelled = !csv;
  if (csv) plan.preamble = std::string(kMeasurementCsvHeader) + "\r\n";
  // lists and settings are copied into the closure, but err is captured by reference and must
  // outlive every call of run.
  plan.run = [lists = *lists, settings, csv, json = arguments.json, &err](OpenOmbrel& ombrel,
                                                                          std::ostream&) {
    DownloadStep step = DownloadAndArchive(ombrel, lists, settings, err);
    DeviceOutcome outcome;
    // The device column holds what the history export holds: the archive's key.
    const std::vector<MeasurementRow> rows =
        MeasurementRows(ArchiveIdentity(ombrel, step.result.lists), ombrel.record().clockCentury,
                        step.result.lists);
    outcome.document = {{"lists", ListsDocument(step.result.lists)}, {"archived", step.archived}};
    // Only a JSON run prints the uses as JSON: a shelf's CSV need not build them.
    if (json) outcome.document["uses"] = MeasurementJson(rows);
    // Every format but csv gets the table text.
    if (csv) {
      outcome.text = MeasurementCsvRows(rows);
    } else {
      outcome.text = MeasurementTable(step.result.lists);
    }
    // A transfer error takes precedence over an archive error, and only one of them is reported. A
    // transfer error without a timeout keeps the outcome's default error code.
    if (!step.result.error.empty()) {
      outcome.exitCode = kExitDeviceError;
      outcome.error = step.result.error;
      if (step.result.timedOut) outcome.errorCode = kErrorTimeout;
    } else if (!step.archiveError.empty()) {
      outcome.exitCode = kExitDeviceError;
      outcome.error = Fill(translate("ombrel::ctl", "cannot archive: %1"), {step.archiveError});
      outcome.errorCode = kErrorArchive;
    }
    return outcome;
  };
  return plan;
}

// Refuses without --yes and with anything other than exactly one of sleep or light after the
// command words.
Plan ErasePlan(const CtlArguments& arguments, const CtlEnvironment& environment,
               std::ostream& err) {
  if (auto error =
          OnlyOptions(arguments, "measurements erase", {"yes", "force", "no-archive", "archive"});
      !error.empty()) {
    return Refuse(error);
  }
  if (arguments.words.size() != 3 ||
      (arguments.words[2] != "sleep" && arguments.words[2] != "light")) {
    return Refuse(translate("ombrel::ctl", "measurements erase takes sleep or light"));
  }
  if (!arguments.options.contains("yes")) {
    return Refuse(
        Fill(translate("ombrel::ctl", "erasing cannot be undone: add --yes to erase the %1 list"),
             {arguments.words[2]}));
  }
  // The dereference holds because the word was just checked to be sleep or light.
  const MeasurementList list = (*ListsOf(arguments.words[2]))[0];
  DownloadSettings settings;
  settings.archive = !arguments.options.contains("no-archive");
  settings.progress = environment.stderrIsTerminal && !arguments.quiet;
  settings.sink = environment.archive;
  settings.notedUnarchived = std::make_shared<bool>(arguments.quiet);
  const bool force = arguments.options.contains("force");
  Plan plan;
  plan.run = [list, settings, force, &err](OpenOmbrel& ombrel, std::ostream&) {
    // Only what came whole (and, with an archive, was archived) in this run may go.
    DownloadStep step = DownloadAndArchive(ombrel, {list}, settings, err);
    const ListDownload& downloaded =
        step.result.lists.empty() ? ListDownload{} : step.result.lists[0];
    // The checks run in order and keep the first problem found. With --no-archive or no archive,
    // `archived` is empty, so erasing then always needs --force.
    std::string problem = step.result.error;
    if (problem.empty() && !step.archiveError.empty())
      problem = Fill(translate("ombrel::ctl", "cannot archive: %1"), {step.archiveError});
    const std::string name(MeasurementListName(list));
    if (problem.empty() && !downloaded.complete())
      problem = translate("ombrel::ctl", "its download did not complete");
    if (problem.empty() && step.archived.empty())
      problem = translate("ombrel::ctl", "it was not archived");
    if (!problem.empty() && !force) {
      // With a complete download and no transfer error, the problem can only lie in the archive
      // step, so the error code blames the archive.
      const bool archiveAtFault = step.result.error.empty() && downloaded.complete();
      return Failed(
          kExitDeviceError,
          Fill(translate("ombrel::ctl", "the %1 list was not erased: %2 (--force erases anyway)"),
               {MeasurementListWords(list), problem}),
          archiveAtFault ? kErrorArchive
                         : (step.result.timedOut ? kErrorTimeout : kErrorDeviceError));
    }
    DeviceOutcome outcome;
    // The erase runs with its default 10 s limit, and also runs with --force after any of the
    // problems above.
    const std::string eraseError = EraseMeasurements(ombrel, list);
    // Later records at the same positions are new uses.
    std::string noteError;
    // NoteErased is called only after a confirmed erase with an archive in use. Its failure is a
    // warning on stderr and leaves the exit code alone.
    if (eraseError.empty() && settings.archive && settings.sink != nullptr &&
        !settings.sink->NoteErased(ArchiveIdentity(ombrel, step.result.lists), list, &noteError)) {
      err << kToolName << ": "
          << Fill(translate("ombrel::ctl", "the archive did not note the erase: %1"), {noteError})
          << "\n";
    }
    outcome.document = {{"programme", name},
                        {"announced", downloaded.announced},
                        {"downloaded", downloaded.records.size()},
                        {"archived", !step.archived.empty()},
                        {"erased", eraseError.empty()},
                        {"uses", MeasurementJson(MeasurementRows(
                                     ArchiveIdentity(ombrel, step.result.lists),
                                     ombrel.record().clockCentury, step.result.lists))}};
    // The table shows what was downloaded before the erase; the "erased" line is added only when
    // the device reported the list empty.
    outcome.text =
        MeasurementTable(step.result.lists) + (eraseError.empty() ? "erased " + name + "\n" : "");
    // An erase failure sets the exit code, but the outcome still carries the download and archive
    // results.
    if (!eraseError.empty()) {
      outcome.exitCode = kExitDeviceError;
      outcome.error = eraseError;
    }
    return outcome;
  };
  return plan;
}

}  // namespace ombrel::ctl
