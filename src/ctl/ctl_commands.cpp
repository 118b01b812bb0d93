// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/ctl_commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <memory>

#include "ctl/attached_ombrels.h"
#include "ctl/device_state.h"
#include "ctl/device_words.h"
#include "ctl/exit_codes.h"
#include "ctl/measurement_download.h"
#include "ctl/measurement_output.h"
#include "ctl/open_ombrel.h"
#include "ctl/self_test_run.h"
#include "ctl/set_items.h"
#include "device/device_strings.h"
#include "parameters/counter_resets.h"

namespace ombrel::ctl {
namespace {

using nlohmann::json;

constexpr std::string_view kToolName = "ombrelctl";
constexpr std::string_view kNotArchivedNote =
    "the lists were not archived: the history archive is not available yet (--no-archive "
    "silences this note)";
// The longest --step-timeout: a day.
constexpr double kMaxStepTimeoutSeconds = 86400;

struct DeviceOutcome {
  int exitCode = kExitSuccess;
  json document = json::object();
  std::string text;
  std::string error;
};

struct Plan {
  std::string error;  // a usage error: nothing runs
  bool labelled = true;
  std::string preamble;
  std::function<DeviceOutcome(OpenOmbrel&, std::ostream& live)> run;
};

Plan Refuse(std::string error) {
  Plan plan;
  plan.error = std::move(error);
  return plan;
}

std::string OnlyOptions(const CtlArguments& arguments, std::string_view command,
                        std::initializer_list<std::string_view> allowed) {
  for (const auto& [name, value] : arguments.options) {
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
      return std::string(command) + " takes no --" + name;
    }
  }
  return "";
}

std::string ExtraWords(const CtlArguments& arguments, std::size_t expected,
                       std::string_view command) {
  if (arguments.words.size() <= expected) return "";
  return std::string(command) + " does not take \"" + arguments.words[expected] + "\"";
}

DeviceOutcome Failed(int exitCode, std::string error) {
  DeviceOutcome outcome;
  outcome.exitCode = exitCode;
  outcome.error = std::move(error);
  return outcome;
}

// The listed fields of `record`, as `show` prints them.
json FieldsDocument(const device::DeviceRecord& record,
                    const std::vector<device::RecordField>& fields, bool withClock) {
  const json whole = StateDocument(record);
  json chosen = json::object();
  for (device::RecordField field : fields) {
    const std::string key(device::FieldInfo(field).key);
    chosen[key] = whole[key];
  }
  for (const char* word : {"language_name", "melody_name", "weekday_name"}) {
    const bool wanted =
        (std::string_view(word) == "language_name" &&
         std::find(fields.begin(), fields.end(), device::RecordField::languageIndex) != fields.end()) ||
        (std::string_view(word) == "melody_name" &&
         std::find(fields.begin(), fields.end(), device::RecordField::melodyIndex) != fields.end()) ||
        (std::string_view(word) == "weekday_name" && withClock);
    if (wanted) chosen[word] = whole[word];
  }
  if (withClock) chosen["clock"] = whole["clock"];
  return chosen;
}

// The state a write starts from: the device's own, so every report carries
// back what the device holds beside the changed fields.
std::string ReadStateFirst(OpenOmbrel& ombrel) {
  const std::vector<std::string> unread = ReadWholeState(ombrel.reports());
  if (unread.empty()) return "";
  std::string groups;
  for (const std::string& group : unread) groups += (groups.empty() ? "" : ", ") + group;
  return "cannot read the device's state (" + groups + "); nothing was written";
}

Plan ShowPlan(const CtlArguments& arguments) {
  if (auto error = OnlyOptions(arguments, "show", {}); !error.empty()) return Refuse(error);
  if (auto error = ExtraWords(arguments, 1, "show"); !error.empty()) return Refuse(error);
  Plan plan;
  plan.run = [](OpenOmbrel& ombrel, std::ostream&) {
    DeviceOutcome outcome;
    const std::vector<std::string> unread = ReadWholeState(ombrel.reports());
    outcome.document = StateDocument(ombrel.record(), unread);
    outcome.text = StateText(ombrel.record(), unread);
    if (!unread.empty()) {
      outcome.exitCode = kExitDeviceError;
      std::string groups;
      for (const std::string& group : unread) groups += (groups.empty() ? "" : ", ") + group;
      outcome.error = "could not read " + groups;
    }
    return outcome;
  };
  return plan;
}

Plan SetPlan(const CtlArguments& arguments, const CtlEnvironment& environment) {
  const std::vector<std::string> words(arguments.words.begin() + 1, arguments.words.end());
  SetItemParse parsed = ParseSetItem(words, arguments.options, environment.clock);
  if (!parsed.change) return Refuse(parsed.error);
  Plan plan;
  plan.run = [change = *parsed.change](OpenOmbrel& ombrel, std::ostream&) {
    if (std::string error = ReadStateFirst(ombrel); !error.empty()) {
      return Failed(kExitDeviceError, error);
    }
    if (std::string refused = change.apply(ombrel.record()); !refused.empty()) {
      return Failed(kExitUsageError, refused + "; nothing was written");
    }
    const device::DeviceRecord written = ombrel.record();
    if (!change.exchange(ombrel.reports())) {
      return Failed(kExitDeviceError, "the device did not take the " + change.item + " reports");
    }
    DeviceOutcome outcome;
    const std::vector<std::string> mismatches = SetMismatches(change, written, ombrel.record());
    const json values =
        FieldsDocument(ombrel.record(), change.verified, change.clockToleranceSeconds >= 0);
    outcome.document = {{"item", change.item},
                        {"values", values},
                        {"verified", mismatches.empty()},
                        {"mismatches", mismatches}};
    outcome.text = FieldLines(ombrel.record(), change.verified, change.clockToleranceSeconds >= 0);
    if (!mismatches.empty()) {
      outcome.exitCode = kExitVerificationFailed;
      outcome.error = "the device holds another value than was written: ";
      for (std::size_t i = 0; i < mismatches.size(); ++i) {
        outcome.error += (i == 0 ? "" : "; ") + mismatches[i];
      }
    }
    return outcome;
  };
  return plan;
}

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
  return [&err](const DownloadProgress& progress) {
    std::string line = "\r";
    for (const ListDownload& list : progress.lists) {
      line += std::string(MeasurementListName(list.list)) + " " +
              std::to_string(list.records.size()) + "/" + std::to_string(list.announced) + "  ";
    }
    err << line << std::flush;
  };
}

// Hands every complete list to the archive; false with `error` at the first
// it could not store. Without an archive nothing is stored and `noted` is set.
bool ArchiveLists(const OpenOmbrel& ombrel, const device::DeviceRecord& record,
                  const std::vector<ListDownload>& lists, MeasurementArchiveSink* archive,
                  std::string* error, json& archived) {
  for (const ListDownload& list : lists) {
    if (!list.complete() || archive == nullptr) continue;
    CompleteList complete{ombrel.identity().path, list.list, record.clockCentury, list.records};
    if (!archive->StoreList(complete, error)) return false;
    archived.push_back(MeasurementListName(list.list));
  }
  return true;
}

struct DownloadSettings {
  bool archive = true;
  bool progress = false;
  MeasurementArchiveSink* sink = nullptr;
  std::shared_ptr<bool> notedUnarchived;
};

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
  if (settings.progress) err << "\n";
  if (!settings.archive) return step;
  if (settings.sink == nullptr) {
    if (!*settings.notedUnarchived) err << kToolName << ": " << kNotArchivedNote << "\n";
    *settings.notedUnarchived = true;
    return step;
  }
  ArchiveLists(ombrel, ombrel.record(), step.result.lists, settings.sink, &step.archiveError,
               step.archived);
  return step;
}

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

Plan DownloadPlan(const CtlArguments& arguments, const CtlEnvironment& environment,
                  std::ostream& err) {
  if (auto error = OnlyOptions(arguments, "measurements download", {"list", "format", "no-archive"});
      !error.empty()) {
    return Refuse(error);
  }
  if (auto error = ExtraWords(arguments, 2, "measurements download"); !error.empty()) {
    return Refuse(error);
  }
  const auto listOption = arguments.options.find("list");
  const auto lists = ListsOf(listOption == arguments.options.end() ? "both" : listOption->second);
  if (!lists) return Refuse("--list takes sleep, light or both");
  const auto formatOption = arguments.options.find("format");
  const std::string format =
      formatOption == arguments.options.end() ? "table" : formatOption->second;
  if (format != "table" && format != "csv" && format != "json") {
    return Refuse("--format takes table, csv or json");
  }
  DownloadSettings settings;
  settings.archive = !arguments.options.contains("no-archive");
  settings.progress = environment.stderrIsTerminal && !arguments.quiet;
  settings.sink = environment.archive;
  settings.notedUnarchived = std::make_shared<bool>(arguments.quiet);
  Plan plan;
  const bool csv = format == "csv" && !arguments.json;
  plan.labelled = !csv;
  if (csv) plan.preamble = std::string(kMeasurementCsvHeader) + "\r\n";
  plan.run = [lists = *lists, settings, csv, &err](OpenOmbrel& ombrel, std::ostream&) {
    DownloadStep step = DownloadAndArchive(ombrel, lists, settings, err);
    DeviceOutcome outcome;
    const std::string device = device::DisplayText(ombrel.identity().path);
    const std::vector<MeasurementRow> rows =
        MeasurementRows(device, ombrel.record().clockCentury, step.result.lists);
    outcome.document = {{"lists", ListsDocument(step.result.lists)},
                        {"uses", MeasurementJson(rows)},
                        {"archived", step.archived}};
    if (csv) {
      outcome.text = MeasurementCsvRows(rows);
    } else {
      outcome.text = MeasurementTable(step.result.lists);
    }
    if (!step.result.error.empty()) {
      outcome.exitCode = kExitDeviceError;
      outcome.error = step.result.error;
    } else if (!step.archiveError.empty()) {
      outcome.exitCode = kExitDeviceError;
      outcome.error = "cannot archive: " + step.archiveError;
    }
    return outcome;
  };
  return plan;
}

Plan ErasePlan(const CtlArguments& arguments, const CtlEnvironment& environment,
               std::ostream& err) {
  if (auto error = OnlyOptions(arguments, "measurements erase", {"yes", "force", "no-archive"});
      !error.empty()) {
    return Refuse(error);
  }
  if (arguments.words.size() != 3 || (arguments.words[2] != "sleep" && arguments.words[2] != "light")) {
    return Refuse("measurements erase takes sleep or light");
  }
  if (!arguments.options.contains("yes")) {
    return Refuse("erasing cannot be undone: add --yes to erase the " + arguments.words[2] +
                  " list");
  }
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
    const ListDownload& downloaded = step.result.lists.empty() ? ListDownload{} : step.result.lists[0];
    std::string problem = step.result.error;
    if (problem.empty() && !step.archiveError.empty()) problem = "cannot archive: " + step.archiveError;
    const std::string name(MeasurementListName(list));
    if (!problem.empty() && !force) {
      return Failed(kExitDeviceError, "the " + name + " list was not erased: " + problem +
                                          " (--force erases anyway)");
    }
    DeviceOutcome outcome;
    const std::string eraseError = EraseMeasurements(ombrel, list);
    outcome.document = {{"programme", name},
                        {"announced", downloaded.announced},
                        {"downloaded", downloaded.records.size()},
                        {"archived", !step.archived.empty()},
                        {"erased", eraseError.empty()},
                        {"uses", MeasurementJson(MeasurementRows(device::DisplayText(ombrel.identity().path),
                                                                 ombrel.record().clockCentury,
                                                                 step.result.lists))}};
    outcome.text = MeasurementTable(step.result.lists) +
                   (eraseError.empty() ? "erased " + name + "\n" : "");
    if (!eraseError.empty()) {
      outcome.exitCode = kExitDeviceError;
      outcome.error = eraseError;
    }
    return outcome;
  };
  return plan;
}

Plan ResetPlan(const CtlArguments& arguments) {
  const std::string& what = arguments.words[0];
  const std::string command = what + " reset";
  if (arguments.words.size() < 2 || arguments.words[1] != "reset") {
    return Refuse(what + " takes reset: ombrelctl " + command + " --yes");
  }
  if (auto error = OnlyOptions(arguments, command, {"yes"}); !error.empty()) return Refuse(error);
  if (auto error = ExtraWords(arguments, 2, command); !error.empty()) return Refuse(error);
  if (!arguments.options.contains("yes")) {
    return Refuse("a reset cannot be undone: add --yes to " + command);
  }
  using device::RecordField;
  const bool usage = what == "usage";
  const std::vector<RecordField> fields =
      usage ? std::vector{RecordField::sleepInductionUsageDays, RecordField::sleepInductionUsageHours,
                          RecordField::sleepInductionUsageMinutes,
                          RecordField::lightTherapyUsageDays, RecordField::lightTherapyUsageHours,
                          RecordField::lightTherapyUsageMinutes}
            : std::vector{RecordField::batteryConnectionCount, RecordField::batteryFullChargeCount};
  Plan plan;
  plan.run = [usage, fields, command](OpenOmbrel& ombrel, std::ostream&) {
    if (std::string error = ReadStateFirst(ombrel); !error.empty()) {
      return Failed(kExitDeviceError, error);
    }
    const bool done = usage ? parameters::ResetUsageCounters(ombrel.reports())
                            : parameters::ResetBatteryCounters(ombrel.record(), ombrel.reports());
    if (!done) return Failed(kExitDeviceError, "the device did not take the " + command);
    DeviceOutcome outcome;
    const json values = FieldsDocument(ombrel.record(), fields, false);
    bool cleared = true;
    for (RecordField field : fields) cleared = cleared && device::FieldValue(ombrel.record(), field) == 0;
    outcome.document = {{"values", values}, {"verified", cleared}};
    outcome.text = FieldLines(ombrel.record(), fields, false);
    if (!cleared) {
      outcome.exitCode = kExitVerificationFailed;
      outcome.error = "the device still reports counts after the " + command;
    }
    return outcome;
  };
  return plan;
}

std::optional<std::chrono::milliseconds> Seconds(const std::string& text) {
  double seconds = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (problem != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) ||
      seconds <= 0 || seconds > kMaxStepTimeoutSeconds) {
    return std::nullopt;
  }
  return std::chrono::milliseconds(static_cast<long long>(std::ceil(seconds * 1000)));
}

Plan SelfTestPlan(const CtlArguments& arguments, const CtlEnvironment& environment) {
  if (auto error = OnlyOptions(arguments, "selftest", {"step-timeout"}); !error.empty()) {
    return Refuse(error);
  }
  if (auto error = ExtraWords(arguments, 1, "selftest"); !error.empty()) return Refuse(error);
  SelfTestRequest request;
  request.clock = environment.clock;
  if (const auto found = arguments.options.find("step-timeout"); found != arguments.options.end()) {
    const auto timeout = Seconds(found->second);
    if (!timeout) return Refuse("--step-timeout takes a number of seconds above 0, at most 86400");
    request.stepTimeout = *timeout;
  }
  const bool printSteps = !arguments.json && !arguments.quiet;
  Plan plan;
  plan.run = [request, printSteps](OpenOmbrel& ombrel, std::ostream& live) mutable {
    json steps = json::array();
    request.acknowledged = [&](const SelfTestStepReport& step) {
      steps.push_back({{"step", step.number}, {"what", step.what}, {"acknowledged", true}});
      if (printSteps) {
        live << "step " << step.number << " of " << kSelfTestSteps << " (" << step.what
             << "): acknowledged" << std::endl;
      }
    };
    const SelfTestResult result = RunSelfTest(ombrel, request);
    DeviceOutcome outcome;
    outcome.document = {{"steps", steps},
                        {"acknowledged_steps", result.acknowledgedSteps},
                        {"passed", result.error.empty()},
                        {"aborted", result.aborted}};
    if (!result.error.empty()) {
      outcome.exitCode = kExitDeviceError;
      outcome.error = result.error + (result.aborted ? "; the test was aborted (0xEF)" : "");
    } else {
      outcome.text = "every step was acknowledged\n";
    }
    return outcome;
  };
  return plan;
}

Plan MakePlan(const CtlArguments& arguments, const CtlEnvironment& environment, std::ostream& err) {
  if (arguments.words.empty()) return Refuse("no command given; see ombrelctl --help");
  const std::string& command = arguments.words[0];
  if (command == "show") return ShowPlan(arguments);
  if (command == "set") return SetPlan(arguments, environment);
  if (command == "measurements") {
    const std::string action = arguments.words.size() > 1 ? arguments.words[1] : "";
    if (action == "download") return DownloadPlan(arguments, environment, err);
    if (action == "erase") return ErasePlan(arguments, environment, err);
    return Refuse("measurements takes download or erase");
  }
  if (command == "usage" || command == "battery") return ResetPlan(arguments);
  if (command == "selftest") return SelfTestPlan(arguments, environment);
  return Refuse("unknown command " + command + "; see ombrelctl --help");
}

json DeviceDocument(const AttachedOmbrel& ombrel) {
  return {{"entry", ombrel.entry},
          {"path", device::DisplayText(ombrel.path)},
          {"product", ombrel.product}};
}

int ListCommand(const CtlArguments& arguments, device::HidLibrary& library, std::ostream& out,
                std::ostream& err) {
  if (auto error = OnlyOptions(arguments, "list", {}); !error.empty()) {
    err << kToolName << ": " << error << "\n";
    return kExitUsageError;
  }
  const std::vector<AttachedOmbrel> attached = ListAttachedOmbrels(library);
  if (arguments.json) {
    json devices = json::array();
    for (const AttachedOmbrel& ombrel : attached) devices.push_back(DeviceDocument(ombrel));
    out << JsonText({{"devices", devices}}) << "\n";
  } else if (!arguments.quiet) {
    for (const AttachedOmbrel& ombrel : attached) out << DeviceLine(ombrel) << "\n";
  }
  if (attached.empty() && !arguments.quiet) {
    err << kToolName << ": " << ChooseOmbrels(attached, std::nullopt, false).error << "\n";
  }
  return kExitSuccess;
}

void PrintError(std::ostream& err, const std::string& error) {
  err << kToolName << ": " << error << "\n";
}

}  // namespace

std::string JsonText(const json& document) {
  return document.dump(2, ' ', false, json::error_handler_t::replace);
}

std::string CheckCommand(const CtlArguments& arguments) {
  if (!arguments.words.empty() && (arguments.words[0] == "list" || arguments.words[0] == "history")) {
    return "";
  }
  std::ostream discard(nullptr);
  return MakePlan(arguments, CtlEnvironment{}, discard).error;
}

int RunCommand(const CtlArguments& given, device::HidLibrary& library, std::ostream& out,
               std::ostream& err, const CtlEnvironment& environment) {
  CtlArguments arguments = given;
  // Downloads in JSON form make the one JSON document of the run.
  if (const auto format = arguments.options.find("format");
      format != arguments.options.end() && format->second == "json") {
    arguments.json = true;
  }
  if (!arguments.words.empty() && arguments.words[0] == "list") {
    return ListCommand(arguments, library, out, err);
  }
  if (!arguments.words.empty() && arguments.words[0] == "history") {
    PrintError(err, "history is not available yet: the archive it reads is not part of this build");
    return kExitDeviceError;
  }
  const Plan plan = MakePlan(arguments, environment, err);
  if (!plan.error.empty()) {
    PrintError(err, plan.error);
    return kExitUsageError;
  }
  const OmbrelChoice choice =
      ChooseOmbrels(ListAttachedOmbrels(library), arguments.device, arguments.all);
  if (choice.chosen.empty()) {
    PrintError(err, choice.error);
    if (arguments.json) out << JsonText({{"error", choice.error}}) << "\n";
    return choice.exitCode;
  }
  const bool text = !arguments.json && !arguments.quiet;
  if (text) out << plan.preamble;
  int exitCode = kExitSuccess;
  json results = json::array();
  json single;
  for (const AttachedOmbrel& attached : choice.chosen) {
    if (text && arguments.all && plan.labelled) out << "== " << DeviceLine(attached) << " ==\n";
    std::string openError;
    DeviceOutcome outcome;
    if (auto ombrel = OpenOmbrel::Open(library, attached, &openError)) {
      outcome = plan.run(*ombrel, out);
    } else {
      outcome = Failed(kExitDeviceError, openError);
    }
    if (text) out << outcome.text << std::flush;
    if (!outcome.error.empty()) {
      PrintError(err, (arguments.all ? DeviceLine(attached) + ": " : std::string()) + outcome.error);
    }
    // The highest code wins: a failed check outweighs a device error, which outweighs success.
    exitCode = std::max(exitCode, outcome.exitCode);
    json result = outcome.document;
    if (!outcome.error.empty()) result["error"] = outcome.error;
    result["exit_code"] = outcome.exitCode;
    if (arguments.all) {
      results.push_back({{"device", DeviceDocument(attached)}, {"result", result}});
    } else {
      result["device"] = DeviceDocument(attached);
      single = result;
    }
  }
  if (arguments.json) out << JsonText(arguments.all ? json{{"devices", results}} : single) << "\n";
  return exitCode;
}

}  // namespace ombrel::ctl
