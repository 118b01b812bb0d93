// SPDX-License-Identifier: GPL-3.0-or-later
// The items of `ombrelctl set`: each checks its values against what the
// dialogs accept, changes the record as the dialog's control does, and
// sends the same reports, then reads them back.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/device_record.h"
#include "device/device_record_fields.h"
#include "device/report_operations.h"
#include "core/local_time.h"

namespace ombrel::ctl {

// The reports an item sends, named in the order they go out.
enum class SetReport { clock, century, alarm, settings, ledTest };

struct SetChange {
  std::string item;
  // Changes the record, which holds the device's state as just read; an
  // error text when the value does not fit that state (nothing is sent then).
  std::function<std::string(device::DeviceRecord&)> apply;
  // The reports the dialog's control sends; each is read back after them.
  std::vector<SetReport> writes;
  // The fields the read-back must give back as written.
  std::vector<device::RecordField> verified;
  // The device clock runs on: its read-back may be this many seconds later.
  int clockToleranceSeconds = -1;  // -1: not the clock
};

struct SetItemParse {
  std::optional<SetChange> change;  // none: `error` says what is accepted
  std::string error;
};

// `words` follow "set": the item and its values. `options` are the
// command's options; `clock` gives "now".
SetItemParse ParseSetItem(const std::vector<std::string>& words,
                          const std::map<std::string, std::string>& options,
                          main_window::LocalClock clock);

// The fields of `verified` whose read-back differs from what was written,
// as "alarm_minute: wrote 30, read 31".
std::vector<std::string> SetMismatches(const SetChange& change,
                                       const device::DeviceRecord& written,
                                       const device::DeviceRecord& readBack);

// The items' names, for help and completion.
const std::vector<std::string>& SetItemNames();

}  // namespace ombrel::ctl
