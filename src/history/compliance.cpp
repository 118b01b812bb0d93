// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/compliance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ombrel::history {
namespace {

constexpr double kWholePercent = 100.0;

// Earliest counted day among the dated uses of the programme; invalid uses cannot start the
// period.
std::optional<CalendarDate> FirstDay(std::span<const ArchivedUse> uses, Programme programme,
                                     int splitMinute) {
  std::optional<CalendarDate> first;
  for (const ArchivedUse& use : uses) {
    if (use.programme != programme) continue;
    const auto start = use.Start();
    if (!start) continue;
    const CalendarDate day = DayOfUse(*start, splitMinute);
    if (!first || day < *first) first = day;
  }
  return first;
}

}  // namespace

Compliance EvaluateCompliance(std::span<const ArchivedUse> uses, Programme programme,
                              const ComplianceRule& rule, int splitMinute,
                              const CalendarDate& today) {
  Compliance compliance;
  const auto first = FirstDay(uses, programme, splitMinute);
  if (!first) return compliance;
  // A non-positive withinDays still gives a one-day period. The window is held inside 1..period,
  // so the per-day buffer below always holds at least one full window.
  const long periodDays = std::max(1L, rule.withinDays);
  const long windowDays = std::clamp(rule.windowDays, 1L, periodDays);
  const DateRange period{*first, AddDays(*first, periodDays - 1)};
  compliance.period = period;
  // Rounds up, so 70 % of 7 days needs 5. The small epsilon keeps a product that should be whole,
  // but lands a hair above it in floating point, from asking for one day too many.
  compliance.daysNeeded =
      static_cast<long>(std::ceil(rule.percentOfDays * static_cast<double>(windowDays) / kWholePercent -
                                  1e-9));
  // One flag per day of the period: did its minutes reach the rule's.
  std::vector<int> atMinutes(static_cast<std::size_t>(periodDays), 0);
  for (const DayMinutes& day : MinutesPerDay(uses, programme, period, splitMinute)) {
    if (day.minutes >= rule.minutesPerDay) {
      // MinutesPerDay yields every day of the period in order, so the inclusive count minus one is
      // that day's 0-based index.
      atMinutes[static_cast<std::size_t>(DaysInclusive(period.from, day.date) - 1)] = 1;
    }
  }
  long inWindow = 0;
  for (long day = 0; day < periodDays; ++day) {
    inWindow += atMinutes[static_cast<std::size_t>(day)];
    // Sliding sum: once the window is full, the day that leaves it is subtracted.
    if (day >= windowDays) inWindow -= atMinutes[static_cast<std::size_t>(day - windowDays)];
    // Only full windows are judged; with a 30-day window the first one covers days 0..29.
    if (day < windowDays - 1) continue;
    if (!compliance.bestWindow || inWindow > compliance.bestDays) {
      compliance.bestDays = inWindow;
      compliance.bestWindow = DateRange{AddDays(period.from, day - windowDays + 1),
                                        AddDays(period.from, day)};
    }
  }
  compliance.bestPercent =
      kWholePercent * static_cast<double>(compliance.bestDays) / static_cast<double>(windowDays);
  if (compliance.bestDays >= compliance.daysNeeded) {
    compliance.verdict = ComplianceVerdict::Met;
  } else {
    // A period that ends today or later can still be met, hence NotYet rather than NotMet.
    compliance.verdict = period.to < today ? ComplianceVerdict::NotMet : ComplianceVerdict::NotYet;
  }
  return compliance;
}

}  // namespace ombrel::history
