// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/measurement_buffer.h"

#include <cstddef>

namespace ombrel::measurements {

void StoreReceivedRecord(std::vector<device::MeasurementRecord>& buffer, int& received,
                         const device::MeasurementRecord& record) {
  const auto position = static_cast<std::size_t>(received);
  // An existing slot at `received` is overwritten, so a presized buffer keeps its size; past the
  // end, the record is appended instead.
  if (position < buffer.size()) {
    buffer[position] = record;
  } else {
    buffer.push_back(record);
  }
  ++received;
}

}  // namespace ombrel::measurements
