// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/report_inbox.h"

#include <algorithm>

namespace ombrel::device {

// Counting takes the same lock as Add and TakeInto, so the result is a consistent snapshot, though
// another thread may change it right after.
std::size_t ReportInbox::Count() const {
  std::lock_guard lock(mutex_);
  return reports_.size();
}

bool ReportInbox::Add(std::vector<std::uint8_t> report) {
  std::lock_guard lock(mutex_);
  // The check and the push share one lock, so threads adding together never push the deque past
  // `capacity_`; a capacity of 0 turns every report away.
  if (reports_.size() >= capacity_) return false;
  reports_.push_back(std::move(report));
  return true;
}

std::size_t ReportInbox::TakeInto(std::span<std::uint8_t> buffer, std::size_t reportSize,
                                  std::size_t maxReports) {
  // A zero slot size would divide by zero in the slot count below, so it returns before taking the
  // lock.
  if (reportSize == 0) return 0;
  std::lock_guard lock(mutex_);
  // For example, a 130-byte buffer, 64-byte slots, `maxReports` 4 and 5 queued reports give min(4,
  // 2, 5) = 2 moved; the other 3 stay queued, oldest first.
  const std::size_t count = std::min({maxReports, buffer.size() / reportSize, reports_.size()});
  for (std::size_t i = 0; i < count; ++i) {
    const std::vector<std::uint8_t>& report = reports_.front();
    const std::span<std::uint8_t> slot = buffer.subspan(i * reportSize, reportSize);
    const std::size_t copied = std::min(report.size(), reportSize);
    std::copy_n(report.begin(), copied, slot.begin());
    // A 3-byte report in a 64-byte slot gets bytes 3 to 63 zeroed, so no stale buffer content
    // survives in the slot.
    std::fill(slot.begin() + static_cast<std::ptrdiff_t>(copied), slot.end(), 0);
    reports_.pop_front();
  }
  return count;
}

}  // namespace ombrel::device
