// SPDX-License-Identifier: GPL-3.0-or-later
// What the history window shows and the printed report holds for one device
// over one range: its uses, the figures per programme and the sessions
// listed. No toolkit: the window, the PDF and the printer all draw from it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "history/archived_use.h"
#include "history/calendar_date.h"
#include "history/statistics.h"

namespace ombrel::history_window {

// Minutes of use a day must reach to count as a compliant day, until the
// user moves the threshold.
inline constexpr double kDefaultThresholdMinutes = 10;

struct RangeRequest {
  history::RangeChoice choice = history::RangeChoice::Last30Days;
  std::optional<history::DateRange> custom;  // for RangeChoice::Custom
};

struct HistoryReport {
  std::string deviceIdentity;
  std::string patientLabel;
  // None when the range cannot be resolved: "all" with no dated use, or a
  // custom range that ends before it starts.
  std::optional<history::DateRange> range;
  double thresholdMinutes = kDefaultThresholdMinutes;
  std::vector<history::ArchivedUse> uses;  // every use of the device, invalid ones too
  // Indexed like history::kProgrammes; zero when there is no range.
  std::array<history::ProgrammeStatistics, 2> statistics{};
  int invalidLeftOut = 0;  // of both programmes

  // The dated uses in the range by start, then every invalid use (they have
  // no date to place them in a range, and are listed so nothing is hidden).
  std::vector<history::ArchivedUse> ListedUses() const;
};

HistoryReport BuildHistoryReport(std::string deviceIdentity, std::string patientLabel,
                                 std::vector<history::ArchivedUse> uses,
                                 const RangeRequest& request, const history::CalendarDate& today,
                                 double thresholdMinutes);

std::size_t ProgrammeIndex(history::Programme programme);

}  // namespace ombrel::history_window
