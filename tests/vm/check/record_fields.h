// SPDX-License-Identifier: GPL-3.0-or-later
// The record's fields by name, so a failed comparison says which differ.
#pragma once

#include <string>

#include "device/device_record.h"

namespace ombrel::vmcheck {

// "alarmMinute 5 != 15, ledRed 4660 != 0", in the record's order; empty
// when the records are equal.
std::string DifferingFields(const device::DeviceRecord& got, const device::DeviceRecord& expected);

}  // namespace ombrel::vmcheck
