// SPDX-License-Identifier: GPL-3.0-or-later
// The firmware's measurement sender: after a send command it puts out the
// list's records as interrupt reports, one every interval.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "device/measurement_reports.h"

namespace ombrel::device {

using InterruptReport = std::array<std::uint8_t, kMeasurementRecordReportBytes>;

class RecordSender {
 public:
  // Queues every record of a list behind those still queued; the k-th
  // (from 0) becomes due (k + 1) intervals after the later of now and the
  // last queued one. An interval of 0 makes them all due at once.
  void Queue(std::uint8_t reportId, const std::vector<MeasurementRecord>& records,
             std::uint64_t nowMs, std::uint32_t intervalMs);
  // Drops the queued records of one list (the list was erased).
  void Drop(std::uint8_t reportId);
  // The oldest report that is due, removed from the queue.
  std::optional<InterruptReport> TakeDue(std::uint64_t nowMs);
  std::size_t Pending() const { return queue_.size(); }

 private:
  struct Queued {
    std::uint64_t dueMs;
    InterruptReport report;
  };
  std::deque<Queued> queue_;
};

}  // namespace ombrel::device
