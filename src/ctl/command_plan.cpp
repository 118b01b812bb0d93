// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/command_plan.h"

#include <algorithm>

#include "ctl/ctl_texts.h"
#include "ctl/device_state.h"
#include "ctl/json_envelope.h"

namespace ombrel::ctl {

using nlohmann::json;

// A plan holding only an error: its run stays empty.
Plan Refuse(std::string error) {
  Plan plan;
  plan.error = std::move(error);
  return plan;
}

// Options are checked in the order the map gives them; the first one not in `allowed` names the
// error, and when every option is allowed the result is empty.
std::string OnlyOptions(const CtlArguments& arguments, std::string_view command,
                        std::initializer_list<std::string_view> allowed) {
  for (const auto& [name, value] : arguments.options) {
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
      return Fill(translate("ombrel::ctl", "%1 takes no --%2"), {command, name});
    }
  }
  return "";
}

// `expected` counts the command word too: with expected 1, the words {"get", "x"} give an error
// naming "x".
std::string ExtraWords(const CtlArguments& arguments, std::size_t expected,
                       std::string_view command) {
  if (arguments.words.size() <= expected) return "";
  return Fill(translate("ombrel::ctl", "%1 does not take \"%2\""),
              {command, arguments.words[expected]});
}

DeviceOutcome Failed(int exitCode, std::string error, std::string_view errorCode) {
  DeviceOutcome outcome;
  outcome.exitCode = exitCode;
  outcome.error = std::move(error);
  outcome.errorCode = errorCode;
  return outcome;
}

// An explicit code wins; otherwise usage and verification exit codes map to their codes, and any
// other exit code counts as a device error.
std::string_view ErrorCodeOf(const DeviceOutcome& outcome) {
  if (!outcome.errorCode.empty()) return outcome.errorCode;
  if (outcome.exitCode == kExitUsageError) return kErrorUsage;
  if (outcome.exitCode == kExitVerificationFailed) return kErrorReadBackMismatch;
  return kErrorDeviceError;
}

// The listed fields of `record`, as `show` prints them.
json FieldsDocument(const device::DeviceRecord& record,
                    const std::vector<device::RecordField>& fields, bool withClock) {
  // The whole state is built once and only the asked keys are copied; a name word is added only
  // when its index field, or the clock for the weekday, is asked for.
  const json whole = StateDocument(record);
  json chosen = json::object();
  for (device::RecordField field : fields) {
    const std::string key(device::FieldInfo(field).key);
    chosen[key] = whole[key];
  }
  for (const char* word : {"language_name", "melody_name", "weekday_name"}) {
    const bool wanted = (std::string_view(word) == "language_name" &&
                         std::find(fields.begin(), fields.end(),
                                   device::RecordField::languageIndex) != fields.end()) ||
                        (std::string_view(word) == "melody_name" &&
                         std::find(fields.begin(), fields.end(),
                                   device::RecordField::melodyIndex) != fields.end()) ||
                        (std::string_view(word) == "weekday_name" && withClock);
    if (wanted) chosen[word] = whole[word];
  }
  if (withClock) chosen["clock"] = whole["clock"];
  return chosen;
}

// The state a write starts from: the device's own, so every report carries
// back what the device holds beside the changed fields.
std::string ReadStateFirst(OpenOmbrel& ombrel) {
  // An empty list means every group was read; otherwise the unread group names are joined by ", "
  // into the refusal.
  const std::vector<std::string> unread = ReadWholeState(ombrel.reports());
  if (unread.empty()) return "";
  std::string groups;
  for (const std::string& group : unread) groups += (groups.empty() ? "" : ", ") + group;
  return Fill(translate("ombrel::ctl", "cannot read the device's state (%1); nothing was written"),
              {groups});
}

}  // namespace ombrel::ctl
