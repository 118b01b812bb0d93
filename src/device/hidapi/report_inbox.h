// SPDX-License-Identifier: GPL-3.0-or-later
// Interrupt input reports read from the device but not yet handed to a
// caller. A read that outlives its caller's time-out leaves its reports
// here for the next read, so none is lost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <vector>

namespace ombrel::device {

class ReportInbox {
 public:
  explicit ReportInbox(std::size_t capacity) : capacity_(capacity) {}

  std::size_t capacity() const { return capacity_; }
  std::size_t Count() const;

  // False, and the report is not kept, when the inbox is full; the reader
  // stops before that, so the kernel keeps further reports queued.
  bool Add(std::vector<std::uint8_t> report);

  // Moves up to `maxReports` of the oldest reports into consecutive slots
  // of `reportSize` bytes, each cut or zero-padded to the slot; returns how
  // many were moved.
  std::size_t TakeInto(std::span<std::uint8_t> buffer, std::size_t reportSize,
                       std::size_t maxReports);

 private:
  const std::size_t capacity_;
  mutable std::mutex mutex_;
  std::deque<std::vector<std::uint8_t>> reports_;
};

}  // namespace ombrel::device
