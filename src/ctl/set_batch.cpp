// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/set_batch.h"

#include "ctl/ctl_texts.h"

#include <algorithm>
#include <set>

namespace ombrel::ctl {
namespace {

using Options = std::map<std::string, std::string>;

// The item an option belongs to, by the setting table's options.
std::string OwnerOf(const std::string& option) {
  // This returns the first setting, in table order, whose options include `option`. An empty
  // result means no setting owns it, which ParseSetBatch reports as an option `set` does not take.
  for (const core::Setting& setting : core::Settings()) {
    if (std::find(setting.options.begin(), setting.options.end(), option) !=
        setting.options.end()) {
      return std::string(setting.name);
    }
  }
  return "";
}

bool IsItem(const std::string& word) {
  const auto& names = SetItemNames();
  return std::find(names.begin(), names.end(), word) != names.end();
}

// The setting table's order, which is the order the dialogs send their reports in.
std::size_t ReportOrder(const std::string& item) {
  // An item that is not in SetItemNames gives names.size(), which sorts it after every known item.
  const auto& names = SetItemNames();
  return static_cast<std::size_t>(std::find(names.begin(), names.end(), item) - names.begin());
}

struct ReportStep {
  const char* name;
  // These are member-function pointers, so ExchangeBatch can call a report's write and read
  // through one table entry.
  bool (device::ReportOperations::*write)();
  bool (device::ReportOperations::*read)();
};

ReportStep StepOf(SetReport report) {
  using Operations = device::ReportOperations;
  switch (report) {
    case SetReport::clock: return {"clock", &Operations::WriteClock, &Operations::ReadClock};
    case SetReport::century:
      return {"century", &Operations::WriteCentury, &Operations::ReadCentury};
    case SetReport::alarm: return {"alarm", &Operations::WriteAlarm, &Operations::ReadAlarm};
    case SetReport::settings:
      return {"settings", &Operations::WriteSettings, &Operations::ReadSettings};
    // ledTest breaks out to the shared return below, which also catches any value not listed in
    // the switch.
    case SetReport::ledTest: break;
  }
  return {"LED test", &Operations::WriteLedTest, &Operations::ReadLedTest};
}

}  // namespace

SetBatchParse ParseSetBatch(const std::vector<std::string>& words, const Options& options,
                            main_window::LocalClock clock) {
  // A new group starts at the first word and at each item name. For example, "alarm 07:30 language
  // fr" gives [alarm, 07:30] and [language, fr]. A leading word that is not an item still opens a
  // group, which ParseSetItem later refuses.
  std::vector<std::vector<std::string>> items;
  for (const std::string& word : words) {
    if (items.empty() || IsItem(word)) items.emplace_back();
    items.back().push_back(word);
  }
  // One item keeps every option, so its own check names what it does not take.
  if (items.size() <= 1) {
    // With no words at all, this also reaches ParseSetItem, which refuses and lists the items.
    SetItemParse parsed = ParseSetItem(words, options, std::move(clock));
    if (!parsed.change) return {std::nullopt, parsed.error};
    return {SetBatch{{*parsed.change}}, ""};
  }
  std::set<std::string> given;
  for (const auto& item : items) {
    // A repeated item name is refused before anything is parsed; for example, "clock now clock
    // now".
    if (!given.insert(item[0]).second)
      return {std::nullopt, Fill(translate("ombrel::ctl", "set gives %1 twice"), {item[0]})};
  }
  // Every option must be owned by some setting, and its owner must be among the given items. This
  // is checked before any item is parsed.
  for (const auto& [name, value] : options) {
    const std::string owner = OwnerOf(name);
    if (owner.empty())
      return {std::nullopt, Fill(translate("ombrel::ctl", "%1 takes no --%2"), {"set", name})};
    if (!given.contains(owner)) {
      return {std::nullopt,
              Fill(translate("ombrel::ctl", "--%1 belongs to set %2, which is not given"),
                   {name, owner})};
    }
  }
  SetBatch batch;
  for (const auto& item : items) {
    Options own;
    for (const auto& [name, value] : options) {
      // Each item receives only the options its setting owns. The single-item path above passes
      // every option instead.
      if (OwnerOf(name) == item[0]) own[name] = value;
    }
    // `clock` is copied rather than moved, because later items in the loop still need it.
    SetItemParse parsed = ParseSetItem(item, own, clock);
    if (!parsed.change) return {std::nullopt, parsed.error};
    batch.changes.push_back(*parsed.change);
  }
  // The changes are reordered by their position in SetItemNames. Duplicates were refused above, so
  // each position occurs once.
  std::stable_sort(batch.changes.begin(), batch.changes.end(),
                   [](const SetChange& a, const SetChange& b) {
                     return ReportOrder(a.item) < ReportOrder(b.item);
                   });
  return {batch, ""};
}

std::string ApplyBatch(const SetBatch& batch, device::DeviceRecord& record) {
  for (const SetChange& change : batch.changes) {
    // This stops at the first refusal. Changes applied before it stay in `record`.
    if (std::string refused = change.apply(record); !refused.empty()) return refused;
  }
  return "";
}

std::string ExchangeBatch(const SetBatch& batch, device::ReportOperations& reports) {
  // The set removes duplicates, so a report needed by several changes goes out once. For example,
  // language plus melody sends one settings report.
  std::set<SetReport> needed;
  for (const SetChange& change : batch.changes) {
    needed.insert(change.writes.begin(), change.writes.end());
  }
  // Every write comes before any read, in core::ReportOrder. The first failed write ends the
  // exchange with nothing read back.
  for (SetReport report : core::ReportOrder()) {
    const ReportStep step = StepOf(report);
    if (needed.contains(report) && !(reports.*step.write)()) {
      return Fill(translate("ombrel::ctl", "the device did not take the %1 report"), {step.name});
    }
  }
  // The reports are read back in the same order, and the first failed read ends the exchange.
  for (SetReport report : core::ReportOrder()) {
    const ReportStep step = StepOf(report);
    if (needed.contains(report) && !(reports.*step.read)()) {
      return Fill(translate("ombrel::ctl", "the device did not give back the %1 report"),
                  {step.name});
    }
  }
  return "";
}

void FailOnMismatches(const std::vector<std::string>& mismatches, DeviceOutcome& outcome) {
  if (mismatches.empty()) return;
  // All differences go into one message, separated by "; ".
  outcome.exitCode = kExitVerificationFailed;
  outcome.error = translate("ombrel::ctl", "the device holds another value than was written: ");
  for (std::size_t i = 0; i < mismatches.size(); ++i) {
    outcome.error += (i == 0 ? "" : "; ") + mismatches[i];
  }
}

}  // namespace ombrel::ctl
