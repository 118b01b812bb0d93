// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/device_plans.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "ctl/clock_range.h"
#include "ctl/device_profile.h"
#include "ctl/device_state.h"
#include "ctl/item_summary.h"
#include "ctl/json_envelope.h"
#include "ctl/self_test_run.h"
#include "ctl/set_batch.h"
#include "ctl/set_items.h"
#include "core/counter_resets.h"

namespace ombrel::ctl {
namespace {

using nlohmann::json;

// The longest --step-timeout: a day.
constexpr double kMaxStepTimeoutSeconds = 86400;

// The whole text must be a number, finite, above 0 and at most a day. Milliseconds are rounded up:
// "1.5" gives 1500, and "0.0001" gives 1 rather than 0. "2s" is refused because parsing stops
// before the end.
std::optional<std::chrono::milliseconds> Seconds(const std::string& text) {
  double seconds = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (problem != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) ||
      seconds <= 0 || seconds > kMaxStepTimeoutSeconds) {
    return std::nullopt;
  }
  return std::chrono::milliseconds(static_cast<long long>(std::ceil(seconds * 1000)));
}

}  // namespace

// Each item's value as `show` writes it, for the JSON documents.
json SummaryDocument(const device::DeviceRecord& record, const std::vector<std::string>& unread) {
  json summary = json::object();
  for (const SummaryItem& item : SummaryItems()) {
    // Items of an unread group are left out, so the summary has no keys whose values could not be
    // read.
    if (std::find(unread.begin(), unread.end(), item.group) == unread.end()) {
      summary[item.name] = ItemValueText(item, record);
    }
  }
  return summary;
}

Plan ShowPlan(const CtlArguments& arguments) {
  // These refusals happen while the plan is built, before run is given the open device.
  if (auto error = OnlyOptions(arguments, "show", {"raw"}); !error.empty()) return Refuse(error);
  if (auto error = ExtraWords(arguments, 1, "show"); !error.empty()) return Refuse(error);
  Plan plan;
  plan.run = [raw = arguments.options.contains("raw")](OpenOmbrel& ombrel, std::ostream&) {
    DeviceOutcome outcome;
    // ReadWholeState returns the groups it could not read. The partial state is still documented
    // and printed, but the command then fails.
    const std::vector<std::string> unread = ReadWholeState(ombrel.reports());
    outcome.document = StateDocument(ombrel.record(), unread);
    outcome.document["summary"] = SummaryDocument(ombrel.record(), unread);
    // What `apply` takes to prepare another device the same way.
    if (unread.empty()) outcome.document["profile"] = ProfileOf(ombrel.record());
    outcome.text = raw ? StateText(ombrel.record(), unread) : SummaryText(ombrel.record(), unread);
    if (!unread.empty()) {
      outcome.exitCode = kExitDeviceError;
      std::string groups;
      // The groups are joined with commas, for example "could not read clock, battery".
      for (const std::string& group : unread) groups += (groups.empty() ? "" : ", ") + group;
      outcome.error = "could not read " + groups;
    }
    return outcome;
  };
  return plan;
}

Plan GetPlan(const CtlArguments& arguments) {
  std::string names;
  // The item names are gathered first so both refusals below can list them.
  for (const SummaryItem& item : SummaryItems()) names += (names.empty() ? "" : ", ") + item.name;
  if (arguments.words.size() != 2) return Refuse("get takes one item: " + names);
  const SummaryItem* item = FindSummaryItem(arguments.words[1]);
  if (item == nullptr) return Refuse("unknown item " + arguments.words[1] + " of get; items: " + names);
  if (auto error = OnlyOptions(arguments, "get", {"raw"}); !error.empty()) return Refuse(error);
  Plan plan;
  plan.run = [item, raw = arguments.options.contains("raw")](OpenOmbrel& ombrel, std::ostream&) {
    const std::vector<std::string> unread = ReadWholeState(ombrel.reports());
    // Only the asked item's group has to be read. Other unread groups do not fail get.
    if (std::find(unread.begin(), unread.end(), item->group) != unread.end()) {
      return Failed(kExitDeviceError, "could not read " + item->group);
    }
    const bool clock = item->name == "clock";
    DeviceOutcome outcome;
    outcome.document = {{"item", item->name},
                        {"value", ItemValueText(*item, ombrel.record())},
                        {"values", FieldsDocument(ombrel.record(), item->fields, clock)}};
    outcome.text = raw ? FieldLines(ombrel.record(), item->fields, clock)
                       : ItemLine(*item, ombrel.record());
    return outcome;
  };
  return plan;
}

Plan SetPlan(const CtlArguments& arguments, const CtlEnvironment& environment) {
  // The words after "set" are the items, and --raw is removed from the options so ParseSetBatch
  // sees only item options.
  const std::vector<std::string> words(arguments.words.begin() + 1, arguments.words.end());
  CtlArguments::Options itemOptions = arguments.options;
  const bool raw = itemOptions.erase("raw") > 0;
  SetBatchParse parsed = ParseSetBatch(words, itemOptions, environment.clock);
  if (!parsed.batch) return Refuse(parsed.error);
  Plan plan;
  plan.run = [batch = *parsed.batch, raw](OpenOmbrel& ombrel, std::ostream&) {
    if (std::string error = ReadStateFirst(ombrel); !error.empty()) {
      return Failed(kExitDeviceError, error);
    }
    // Every item is applied before the first report goes.
    if (std::string refused = ApplyBatch(batch, ombrel.record()); !refused.empty()) {
      return Failed(kExitUsageError, refused + "; nothing was written");
    }
    // A copy of what was sent, compared after the exchange with what the device gave back.
    const device::DeviceRecord written = ombrel.record();
    if (std::string failed = ExchangeBatch(batch, ombrel.reports()); !failed.empty()) {
      return Failed(kExitDeviceError, failed);
    }
    DeviceOutcome outcome;
    std::vector<std::string> mismatches;
    json items = json::array();
    for (const SetChange& change : batch.changes) {
      for (std::string& mismatch : SetMismatches(change, written, ombrel.record())) {
        mismatches.push_back(std::move(mismatch));
      }
      // A negative tolerance marks an item that is not the clock.
      const bool clock = change.clockToleranceSeconds >= 0;
      const SummaryItem* item = FindSummaryItem(change.item);
      items.push_back({{"item", change.item},
                       {"value", item != nullptr ? ItemValueText(*item, ombrel.record()) : ""},
                       {"values", FieldsDocument(ombrel.record(), change.verified, clock)}});
      // The item as `show` writes it, from what the device gave back.
      outcome.text += raw || item == nullptr ? FieldLines(ombrel.record(), change.verified, clock)
                                             : ItemLine(*item, ombrel.record());
    }
    outcome.document = {{"items", items}, {"verified", mismatches.empty()}, {"mismatches", mismatches}};
    // FailOnMismatches decides the failure; "verified" is true only when no mismatch was found.
    FailOnMismatches(mismatches, outcome);
    return outcome;
  };
  return plan;
}

Plan ResetPlan(const CtlArguments& arguments) {
  // words[0] names what is reset ("usage" or otherwise the battery counters). The command must
  // read "usage reset --yes" or its battery form.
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
  // A usage reset clears six usage fields; any other reset clears the two battery counters.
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
    // The usage reset needs only the reports; the battery reset also takes the record.
    const bool done = usage ? parameters::ResetUsageCounters(ombrel.reports())
                            : parameters::ResetBatteryCounters(ombrel.record(), ombrel.reports());
    if (!done) return Failed(kExitDeviceError, "the device did not take the " + command);
    DeviceOutcome outcome;
    const json values = FieldsDocument(ombrel.record(), fields, false);
    bool cleared = true;
    // Verified only if every listed field reads 0 afterwards. The device may take the command and
    // still fail this check with kExitVerificationFailed.
    for (RecordField field : fields) cleared = cleared && device::FieldValue(ombrel.record(), field) == 0;
    outcome.document = {{"values", values}, {"verified", cleared}};
    outcome.text = ItemLine(*FindSummaryItem(usage ? "usage" : "battery"), ombrel.record());
    if (!cleared) {
      outcome.exitCode = kExitVerificationFailed;
      outcome.error = "the device still reports counts after the " + command;
    }
    return outcome;
  };
  return plan;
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
  // Without an injected clock, the computer's local time is used.
  const main_window::LocalClock computerClock =
      environment.clock ? environment.clock : main_window::LocalClock(main_window::SystemLocalTime);
  // The test starts by setting the device clock from the computer's.
  if (std::string problem = ClockProblem(computerClock(), "the computer's clock");
      !problem.empty()) {
    // The clock is checked here before any device is opened, and again inside run just before
    // writing.
    return Refuse(problem);
  }
  // Steps are printed live only for plain, non-quiet output. endl flushes each line as the step is
  // acknowledged.
  const bool printSteps = !arguments.json && !arguments.quiet;
  Plan plan;
  plan.run = [request, printSteps, computerClock](OpenOmbrel& ombrel, std::ostream& live) mutable {
    const main_window::LocalTime now = computerClock();
    if (std::string problem = ClockProblem(now, "the computer's clock"); !problem.empty()) {
      return Failed(kExitUsageError, problem + "; nothing was written");
    }
    // The device clock is fixed at `now`, converted for the device, so each step that asks for it
    // gets the same instant.
    request.clock = [time = ClockForDevice(now)] { return time; };
    json steps = json::array();
    // The callback holds `steps` by reference, so it is only valid while RunSelfTest runs inside
    // this lambda.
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
      // Only a timeout gets kErrorTimeout; other failures keep the outcome's default error code.
      if (result.timedOut) outcome.errorCode = kErrorTimeout;
    } else {
      outcome.text = "every step was acknowledged\n";
    }
    return outcome;
  };
  return plan;
}

}  // namespace ombrel::ctl
