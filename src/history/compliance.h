// SPDX-License-Identifier: GPL-3.0-or-later
// A clinic's compliance rule: at least `minutesPerDay` on at least
// `percentOfDays` of the days of some `windowDays` consecutive days within the
// first `withinDays` days of use (the usual CPAP rule: 4 h, 70 %, 30 of 90).
#pragma once

#include <optional>
#include <span>

#include "history/archived_use.h"
#include "history/statistics.h"

namespace ombrel::history {

struct ComplianceRule {
  double minutesPerDay = 240;
  double percentOfDays = 70;
  long windowDays = 30;
  long withinDays = 90;
  friend bool operator==(const ComplianceRule&, const ComplianceRule&) = default;
};

enum class ComplianceVerdict {
  NoUse,     // nothing to measure from
  Met,       // some window reaches the share
  NotYet,    // no window does, but the measured period runs past today
  NotMet,    // the whole period is past and no window reaches the share
};

struct Compliance {
  ComplianceVerdict verdict = ComplianceVerdict::NoUse;
  std::optional<DateRange> period;      // the first `withinDays` days, from the first use
  std::optional<DateRange> bestWindow;  // the window with the most days at the minutes; earliest on a tie
  long bestDays = 0;                    // its days at or above the minutes
  double bestPercent = 0;               // of the window's days
  long daysNeeded = 0;                  // days at the minutes a window must hold
};

// Measured from the first dated use of `programme` in `uses` on (days split
// at `splitMinute`). A window longer than the period is cut to the period.
Compliance EvaluateCompliance(std::span<const ArchivedUse> uses, Programme programme,
                              const ComplianceRule& rule, int splitMinute,
                              const CalendarDate& today);

}  // namespace ombrel::history
