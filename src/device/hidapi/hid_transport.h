// SPDX-License-Identifier: GPL-3.0-or-later
// The blocking calls on one open device, in hidapi's own terms, so the
// time-out logic around them can be driven by a fake in tests.
#pragma once

#include <cstdint>
#include <span>

namespace ombrel::device {

// Each call returns the number of bytes moved, or -1 on failure. The object
// closes the device when destroyed; it is used by one thread at a time.
class HidTransport {
 public:
  virtual ~HidTransport() = default;

  // Byte 0 holds the report ID.
  virtual int WriteOutputReport(std::span<const std::uint8_t> report) = 0;
  virtual int SendFeatureReport(std::span<const std::uint8_t> report) = 0;
  // Byte 0 holds the wanted ID; may block in the kernel for seconds.
  virtual int GetInputReport(std::span<std::uint8_t> report) = 0;
  // One interrupt input report; 0 when none came within `timeoutMs`.
  virtual int ReadInputReport(std::span<std::uint8_t> report, int timeoutMs) = 0;
};

}  // namespace ombrel::device
