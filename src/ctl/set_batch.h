// SPDX-License-Identifier: GPL-3.0-or-later
// Several `set` items in one run ("set alarm 07:30 --on language fr clock
// now"): every item is checked, then applied to the record, before anything
// is sent; their reports then go out once each in the setting table's
// order and are read back once.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ctl/command_plan.h"
#include "ctl/set_items.h"

namespace ombrel::ctl {

struct SetBatch {
  std::vector<SetChange> changes;  // in the setting table's order
};

struct SetBatchParse {
  std::optional<SetBatch> batch;  // none: `error` says why
  std::string error;
};

// `words` follow "set": item names each followed by their values. Each
// option goes to the item it belongs to (--on to alarm, --red to led ...).
SetBatchParse ParseSetBatch(const std::vector<std::string>& words,
                            const std::map<std::string, std::string>& options,
                            main_window::LocalClock clock);

// Applies every change to `record`; the first refusal, or empty.
std::string ApplyBatch(const SetBatch& batch, device::DeviceRecord& record);

// Sends each report the changes need once, in report order, then reads
// each back; empty when every exchange succeeded, else the failed report.
// A read-back that differs from what was written fails the device's run,
// naming every difference. Nothing when `mismatches` is empty.
void FailOnMismatches(const std::vector<std::string>& mismatches, DeviceOutcome& outcome);

std::string ExchangeBatch(const SetBatch& batch, device::ReportOperations& reports);

}  // namespace ombrel::ctl
