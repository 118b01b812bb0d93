// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/virtual/record_sender.h"

#include <algorithm>

namespace ombrel::device {

void RecordSender::Queue(std::uint8_t reportId, const std::vector<MeasurementRecord>& records,
                         std::uint64_t nowMs, std::uint32_t intervalMs) {
  // Starting from the last queued due time keeps due times non-decreasing across lists, which lets
  // TakeDue look only at the front. Example: at now 100 with interval 2, three records are due at
  // 102, 104 and 106; a second list queued at 103 starts from 106.
  std::uint64_t dueMs = queue_.empty() ? nowMs : std::max(nowMs, queue_.back().dueMs);
  for (const MeasurementRecord& record : records) {
    dueMs += intervalMs;
    Queued queued{dueMs, {}};
    EncodeMeasurementRecord(reportId, record, queued.report);
    queue_.push_back(queued);
  }
}

void RecordSender::Drop(std::uint8_t reportId) {
  // A queued report counts as the list's when its first byte equals reportId.
  std::erase_if(queue_, [reportId](const Queued& queued) { return queued.report[0] == reportId; });
}

std::optional<InterruptReport> RecordSender::TakeDue(std::uint64_t nowMs) {
  if (queue_.empty() || queue_.front().dueMs > nowMs) return std::nullopt;
  const InterruptReport report = queue_.front().report;
  queue_.pop_front();
  return report;
}

}  // namespace ombrel::device
