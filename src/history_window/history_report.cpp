// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/history_report.h"

#include <algorithm>
#include <utility>

namespace ombrel::history_window {

std::size_t ProgrammeIndex(history::Programme programme) {
  return programme == history::Programme::SleepInduction ? 0 : 1;
}

std::vector<history::ArchivedUse> HistoryReport::ListedUses() const {
  std::vector<history::ArchivedUse> dated;
  std::vector<history::ArchivedUse> invalid;
  for (const history::ArchivedUse& use : uses) {
    const auto start = use.Start();
    if (!start) {
      invalid.push_back(use);
    } else if (range && range->Contains(start->date)) {
      dated.push_back(use);
    }
  }
  // Stable: two uses starting in the same minute keep the archive's order.
  std::stable_sort(dated.begin(), dated.end(),
                   [](const history::ArchivedUse& a, const history::ArchivedUse& b) {
                     return *a.Start() < *b.Start();
                   });
  dated.insert(dated.end(), invalid.begin(), invalid.end());
  return dated;
}

HistoryReport BuildHistoryReport(std::string deviceIdentity, std::string patientLabel,
                                 std::vector<history::ArchivedUse> uses,
                                 const RangeRequest& request, const history::CalendarDate& today,
                                 double thresholdMinutes) {
  HistoryReport report;
  report.deviceIdentity = std::move(deviceIdentity);
  report.patientLabel = std::move(patientLabel);
  report.thresholdMinutes = thresholdMinutes;
  report.uses = std::move(uses);
  report.range = history::ResolveRange(request.choice, today, report.uses, request.custom);
  for (const history::ArchivedUse& use : report.uses) {
    if (use.valid()) continue;
    ++report.invalidLeftOut;
    // Counted here too, so the count shows when there is no range to compute over.
    ++report.statistics[ProgrammeIndex(use.programme)].invalidLeftOut;
  }
  if (!report.range) return report;
  for (history::Programme programme : history::kProgrammes) {
    report.statistics[ProgrammeIndex(programme)] =
        history::ComputeStatistics(report.uses, programme, *report.range, thresholdMinutes);
  }
  return report;
}

}  // namespace ombrel::history_window
