// SPDX-License-Identifier: GPL-3.0-or-later
// Where the records of one list land during a transfer.
#pragma once

#include <vector>

#include "device/measurement_reports.h"

namespace ombrel::measurements {

// Puts `record` at position `received` and counts it. A device that sends
// more records than it announced grows the buffer instead of overrunning it.
void StoreReceivedRecord(std::vector<device::MeasurementRecord>& buffer, int& received,
                         const device::MeasurementRecord& record);

}  // namespace ombrel::measurements
