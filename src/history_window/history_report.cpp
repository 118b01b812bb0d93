// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/history_report.h"

#include <algorithm>
#include <utility>

namespace ombrel::history_window {

std::size_t ProgrammeIndex(history::Programme programme) {
  return programme == history::Programme::SleepInduction ? 0 : 1;
}

double HistoryReport::ThresholdMinutes(history::Programme programme) const {
  return settings.thresholdMinutes[ProgrammeIndex(programme)];
}

// True only when the device has at least one dated use and yet the range is unresolved or holds no
// session of either programme. With no dated use at all it stays false, so the window shows its
// no-use note and not the "show the last use" offer.
bool HistoryReport::RangeMissesTheUses() const {
  if (!usedSpan) return false;
  return !range || statistics[0].sessions + statistics[1].sessions == 0;
}

std::vector<history::ArchivedUse> HistoryReport::ListedUses() const {
  std::vector<history::ArchivedUse> dated;
  std::vector<history::ArchivedUse> invalid;
  for (const history::ArchivedUse& use : uses) {
    const auto start = use.Start();
    // A use whose start cannot be read has no day to test against the range, so it is kept
    // whatever the range is, and even when there is no range.
    if (!start) {
      invalid.push_back(use);
    } else if (range && range->Contains(history::DayOfUse(*start, settings.splitMinute))) {
      // Membership is decided on the use's day after the day split, so a use just past midnight
      // can belong to the day before.
      dated.push_back(use);
    }
  }
  // Stable: two uses starting in the same minute keep the archive's order.
  std::stable_sort(dated.begin(), dated.end(),
                   [](const history::ArchivedUse& a, const history::ArchivedUse& b) {
                     return *a.Start() < *b.Start();
                   });
  // Invalid uses go after the sorted dated ones and keep the archive's order among themselves.
  dated.insert(dated.end(), invalid.begin(), invalid.end());
  return dated;
}

HistoryReport BuildHistoryReport(std::string deviceIdentity, std::string patientLabel,
                                 std::vector<history::ArchivedUse> uses,
                                 const RangeRequest& request, const history::CalendarDate& today,
                                 const ReportSettings& settings) {
  HistoryReport report;
  report.deviceIdentity = std::move(deviceIdentity);
  report.patientLabel = std::move(patientLabel);
  report.settings = settings;
  report.uses = std::move(uses);
  // The same split minute is passed to every call below, so the range, the used span, compliance
  // and statistics all place each use on the same day.
  const int split = settings.splitMinute;
  report.range = history::ResolveRange(request.choice, today, report.uses, split, request.custom);
  report.usedSpan = history::UsedSpan(report.uses, split);
  for (history::Programme programme : history::kProgrammes) {
    report.compliance[ProgrammeIndex(programme)] =
        history::EvaluateCompliance(report.uses, programme, settings.rule, split, today);
  }
  // The chosen range goes in first, with lastDays 0, so periods.front() is always the chosen
  // range; the last step of this function relies on that.
  report.periods.push_back({0, report.range, {}});
  for (long days : kStatisticsPeriods) {
    // Each fixed period ends on the last used day, not on today: a device unused for months still
    // shows its last 7, 30, 90 and 365 days of use. A device with no dated use gets no range for
    // every period.
    report.periods.push_back(
        {days, report.usedSpan ? std::optional(history::DaysEndingOn(report.usedSpan->to, days))
                               : std::nullopt,
         {}});
  }
  // The invalid counts go into report.statistics for now; they are read back per programme below,
  // before that array is replaced.
  for (const history::ArchivedUse& use : report.uses) {
    if (use.valid()) continue;
    ++report.invalidLeftOut;
    // Counted here too, so the count shows when there is no range to compute over.
    ++report.statistics[ProgrammeIndex(use.programme)].invalidLeftOut;
  }
  for (PeriodFigures& period : report.periods) {
    for (history::Programme programme : history::kProgrammes) {
      history::ProgrammeStatistics& statistics = period.statistics[ProgrammeIndex(programme)];
      // Read before the period's statistics are overwritten, because ComputeStatistics returns a
      // fresh struct that does not carry this count.
      const int invalid = report.statistics[ProgrammeIndex(programme)].invalidLeftOut;
      if (period.range) {
        statistics = history::ComputeStatistics(report.uses, programme, *period.range,
                                                report.ThresholdMinutes(programme), split);
      }
      // Set even when the period has no range, so a column of zero figures still shows how many
      // records were left out.
      statistics.invalidLeftOut = invalid;
    }
  }
  // The temporary counts are replaced by the chosen range's figures, which carry the same invalid
  // counts.
  report.statistics = report.periods.front().statistics;
  return report;
}

void AttachLoans(HistoryReport& report, history::LoanBook loans) {
  report.loans = std::move(loans);
  const std::vector<history::Loan> held = report.loans.LoansOf(report.deviceIdentity);
  // A device never lent keeps the label given to BuildHistoryReport.
  if (held.empty()) return;
  std::vector<std::string> names;
  const auto add = [&names](const history::Loan& loan) {
    // A loan with no patient (the device back in hand) adds no name, and a patient met over two
    // loans is named once.
    if (loan.patient && std::find(names.begin(), names.end(), loan.patient->name) == names.end()) {
      names.push_back(loan.patient->name);
    }
  };
  if (!report.range) {
    // With no range only the newest loan counts; if it has no patient the names stay empty and the
    // label becomes an empty string.
    add(held.back());
  } else {
    for (const history::Loan& loan : held) {
      // No last day means the loan still runs, so it is open towards the future.
      const auto last = report.loans.LastDayOf(loan);
      // Inclusive overlap on both ends: a loan ending on the range's first day still meets the
      // range.
      if (loan.from <= report.range->to && (!last || report.range->from <= *last)) add(loan);
    }
  }
  std::string label;
  for (const std::string& name : names) label += (label.empty() ? "" : ", ") + name;
  report.patientLabel = label;
}

}  // namespace ombrel::history_window
