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
#include "history/compliance.h"
#include "history/day_split.h"
#include "history/loan_book.h"
#include "history/statistics.h"

namespace ombrel::history_window {

// Minutes of use a day must reach to count as a compliant day, until the
// user moves the threshold.
inline constexpr double kDefaultThresholdMinutes = 10;

struct RangeRequest {
  history::RangeChoice choice = history::RangeChoice::Last30Days;
  std::optional<history::DateRange> custom;  // for RangeChoice::Custom
};

// What the user sets beside the range: thresholds per programme (indexed
// like history::kProgrammes), where days split, the clinic's rule.
struct ReportSettings {
  std::array<double, 2> thresholdMinutes{kDefaultThresholdMinutes, kDefaultThresholdMinutes};
  int splitMinute = history::kDefaultDaySplitMinute;
  history::ComplianceRule rule;
};

// The periods the statistics show beside the chosen range: the last N days
// ending on the day of the last use, as sleep-therapy reports do.
inline constexpr long kStatisticsPeriods[] = {7, 30, 90, 365};

struct PeriodFigures {
  long lastDays = 0;  // 0 for the chosen range
  std::optional<history::DateRange> range;
  std::array<history::ProgrammeStatistics, 2> statistics{};  // zero when there is no range
};

struct HistoryReport {
  std::string deviceIdentity;
  std::string patientLabel;
  // The device's loans: each listed use is exported with its loan's patient.
  history::LoanBook loans;
  // None when the range cannot be resolved: "all" with no dated use, or a
  // custom range that ends before it starts.
  std::optional<history::DateRange> range;
  ReportSettings settings;
  std::vector<history::ArchivedUse> uses;  // every use of the device, invalid ones too
  // Indexed like history::kProgrammes; zero when there is no range.
  std::array<history::ProgrammeStatistics, 2> statistics{};
  // The chosen range first, then each of kStatisticsPeriods.
  std::vector<PeriodFigures> periods;
  std::array<history::Compliance, 2> compliance{};  // per programme, from its first use
  std::optional<history::DateRange> usedSpan;       // first to last day with a use
  int invalidLeftOut = 0;  // of both programmes

  double ThresholdMinutes(history::Programme programme) const;
  // A range that holds no use while the device has some: the window offers the last use.
  bool RangeMissesTheUses() const;

  // The dated uses in the range by start, then every invalid use (they have
  // no date to place them in a range, and are listed so nothing is hidden).
  std::vector<history::ArchivedUse> ListedUses() const;
};

HistoryReport BuildHistoryReport(std::string deviceIdentity, std::string patientLabel,
                                 std::vector<history::ArchivedUse> uses,
                                 const RangeRequest& request, const history::CalendarDate& today,
                                 const ReportSettings& settings);

std::size_t ProgrammeIndex(history::Programme programme);

// Gives the report the device's loans; its patient label becomes the
// patients of the loans its range meets, oldest first (the current one's
// when there is no range), and stays as it was for a device never lent.
void AttachLoans(HistoryReport& report, history::LoanBook loans);

}  // namespace ombrel::history_window
