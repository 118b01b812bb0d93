// SPDX-License-Identifier: GPL-3.0-or-later
// `apply FILE`: a profile written to each device where it differs from what
// the device holds, then read back; --dry-run says what would change.
#include <algorithm>

#include "ctl/ctl_texts.h"
#include "ctl/device_plans.h"
#include "ctl/device_profile.h"
#include "ctl/item_summary.h"
#include "ctl/set_batch.h"

namespace ombrel::ctl {
namespace {

using nlohmann::json;

// Compares only the fields the change verifies, before and after applying it, so a change that
// leaves them as they were is dropped by the caller.
bool Differs(const SetChange& change, const device::DeviceRecord& before,
             const device::DeviceRecord& after) {
  // The clock runs on: a clock in the profile is always set.
  if (change.clockToleranceSeconds >= 0) return true;
  return std::any_of(change.verified.begin(), change.verified.end(),
                     [&](device::RecordField field) {
                       return device::FieldValue(before, field) != device::FieldValue(after, field);
                     });
}

// The summary's text of an item, used in the from and to of each change; an item with no summary
// entry shows as an empty string.
std::string ValueOf(const std::string& item, const device::DeviceRecord& record) {
  const SummaryItem* summary = FindSummaryItem(item);
  return summary != nullptr ? ItemValueText(*summary, record) : "";
}

}  // namespace

// Every check that needs no device runs here: the allowed option, exactly one file word after the
// command, loading the profile, turning it into set words and parsing the batch; any failure
// returns a refusal with no run.
Plan ApplyPlan(const CtlArguments& arguments, const CtlEnvironment& environment) {
  if (auto error = OnlyOptions(arguments, "apply", {"dry-run"}); !error.empty())
    return Refuse(error);
  if (arguments.words.size() != 2)
    return Refuse(translate("ombrel::ctl", "apply takes one profile file: apply FILE"));
  std::string error;
  const std::optional<json> profile = LoadProfile(arguments.words[1], &error);
  if (!profile) return Refuse(error);
  const ProfileSet set = ProfileToSet(*profile);
  if (!set.error.empty()) return Refuse(set.error);
  SetBatchParse parsed = ParseSetBatch(set.words, set.options, environment.clock);
  if (!parsed.batch)
    return Refuse(
        Fill(translate("ombrel::ctl", "the profile %1: %2"), {arguments.words[1], parsed.error}));
  Plan plan;
  // The run holds its own copy of the parsed batch and of the dry-run flag, so it does not depend
  // on the parse results once the plan is built.
  plan.run = [batch = *parsed.batch, dryRun = arguments.options.contains("dry-run")](
                 OpenOmbrel& ombrel, std::ostream&) {
    if (std::string failed = ReadStateFirst(ombrel); !failed.empty()) {
      return Failed(kExitDeviceError, failed);
    }
    const device::DeviceRecord before = ombrel.record();
    // Grows change by change, so each change is tried on top of the earlier ones and compared with
    // that combined state rather than with the device's own.
    device::DeviceRecord after = before;
    SetBatch differing;
    DeviceOutcome outcome;
    json changes = json::array();
    // Checked in full against the device before anything is written.
    for (const SetChange& change : batch.changes) {
      // Each change is tried on a copy: a refused change leaves `after` as it was, and returning
      // at once means one refusal stops the whole profile before any write.
      device::DeviceRecord trial = after;
      if (std::string refused = change.apply(trial); !refused.empty()) {
        return Failed(kExitUsageError, Fill(translate("ombrel::ctl", "%1: %2; nothing was written"),
                                            {change.item, refused}));
      }
      // A change that moves none of its verified fields is neither written nor listed in the text
      // or the document.
      if (!Differs(change, after, trial)) continue;
      differing.changes.push_back(change);
      changes.push_back({{"item", change.item},
                         {"from", ValueOf(change.item, after)},
                         {"to", ValueOf(change.item, trial)}});
      outcome.text += change.item + ": " + ValueOf(change.item, after) + " -> " +
                      ValueOf(change.item, trial) + "\n";
      after = trial;
    }
    // "written" stays false until the exchange succeeds, so a dry run and a profile already
    // matched both report nothing written.
    outcome.document = {{"changes", changes}, {"written", false}};
    // Nothing differs: the device already matches, so it counts as verified without a write or a
    // read-back.
    if (differing.changes.empty()) {
      outcome.text = translate("ombrel::ctl", "already as the profile") + "\n";
      outcome.document["verified"] = true;
      return outcome;
    }
    // A dry run returns the from and to list only, with no "verified" key.
    if (dryRun) return outcome;
    // The record is given the combined state before the exchange, which carries only the differing
    // changes.
    ombrel.record() = after;
    if (std::string failed = ExchangeBatch(differing, ombrel.reports()); !failed.empty()) {
      return Failed(kExitDeviceError, failed);
    }
    outcome.document["written"] = true;
    // Each written change is checked against what was written (`after`) and the record as it
    // stands after the exchange; the mismatches of all changes are gathered into one list.
    std::vector<std::string> mismatches;
    for (const SetChange& change : differing.changes) {
      for (std::string& mismatch : SetMismatches(change, after, ombrel.record())) {
        mismatches.push_back(std::move(mismatch));
      }
    }
    outcome.document["verified"] = mismatches.empty();
    outcome.document["mismatches"] = mismatches;
    FailOnMismatches(mismatches, outcome);
    return outcome;
  };
  return plan;
}

}  // namespace ombrel::ctl
