// SPDX-License-Identifier: GPL-3.0-or-later
// The device's state as people read it, one line per item of `set` and
// `get` ("alarm: 07:30, on, dawn on (held at 07:20)"), with the read-only
// counters after them; the codec's fields stay for `--raw`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "device/device_record.h"
#include "device/device_record_fields.h"

namespace ombrel::ctl {

struct SummaryItem {
  std::string name;                        // as `set` and `get` take it
  std::string group;                       // the read group it comes from (device_state.h)
  std::vector<device::RecordField> fields;  // what --raw and JSON show of it
  bool settable = true;
};

// Every item, in the order `show` prints them.
const std::vector<SummaryItem>& SummaryItems();
const SummaryItem* FindSummaryItem(const std::string& name);

// The item's value as `show` writes it, without its name.
std::string ItemValueText(const SummaryItem& item, const device::DeviceRecord& record);
// "alarm: 07:30, on, dawn on (held at 07:20)\n"
std::string ItemLine(const SummaryItem& item, const device::DeviceRecord& record);

// Every item whose group was read, then the groups that were not.
std::string SummaryText(const device::DeviceRecord& record, const std::vector<std::string>& unread);

}  // namespace ombrel::ctl
