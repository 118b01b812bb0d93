// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/loan_book.h"

#include <algorithm>

namespace ombrel::history {
namespace {

constexpr std::size_t kLoanIsoDateLength = 10;

}  // namespace

LoanBook::LoanBook(std::vector<Loan> loans) {
  // Groups the loans by device, consuming the input vector.
  for (Loan& loan : loans) byDevice_[loan.deviceIdentity].push_back(std::move(loan));
  for (auto& [device, list] : byDevice_) {
    // stable_sort keeps the given order among a device's loans that start on the same day, so the
    // last one given is the one LoanOn finds.
    std::stable_sort(list.begin(), list.end(),
                     [](const Loan& a, const Loan& b) { return a.from < b.from; });
  }
}

std::optional<CalendarDate> LoanDayOf(const ArchivedUse& use) {
  if (const auto start = use.Start()) return start->date;
  // For an undated use, the first ten characters of the download time are read as a date; a
  // shorter or empty timestamp parses to none.
  return ParseIsoDate(std::string_view(use.firstDownloadedAt).substr(0, kLoanIsoDateLength));
}

const Loan* LoanBook::LoanOn(const std::string& deviceIdentity, const CalendarDate& day) const {
  const auto found = byDevice_.find(deviceIdentity);
  if (found == byDevice_.end()) return nullptr;
  const std::vector<Loan>& list = found->second;
  // The last loan that starts on or before the day.
  const auto after = std::upper_bound(list.begin(), list.end(), day,
                                      [](const CalendarDate& d, const Loan& l) { return d < l.from; });
  // Example: with loans from 03-01 and 06-01, day 05-31 lands on the first loan and 06-01 on the
  // second, while a day before 03-01 finds none.
  if (after == list.begin()) return nullptr;
  return &*std::prev(after);
}

const Loan* LoanBook::LoanOf(const ArchivedUse& use) const {
  const auto day = LoanDayOf(use);
  return day ? LoanOn(use.deviceIdentity, *day) : nullptr;
}

const Loan* LoanBook::Current(const std::string& deviceIdentity) const {
  const auto found = byDevice_.find(deviceIdentity);
  if (found == byDevice_.end() || found->second.empty()) return nullptr;
  // The back of the sorted list is the latest start, even when that loan has no patient.
  return &found->second.back();
}

std::vector<Loan> LoanBook::LoansOf(const std::string& deviceIdentity) const {
  const auto found = byDevice_.find(deviceIdentity);
  // Returns a copy; an unknown device gives an empty list.
  return found == byDevice_.end() ? std::vector<Loan>{} : found->second;
}

std::optional<CalendarDate> LoanBook::LastDayOf(const Loan& loan) const {
  const auto found = byDevice_.find(loan.deviceIdentity);
  if (found == byDevice_.end()) return std::nullopt;
  const std::vector<Loan>& list = found->second;
  // Looks for the first loan starting strictly after this one, so loans that share its start day
  // are skipped.
  const auto next = std::upper_bound(
      list.begin(), list.end(), loan.from,
      [](const CalendarDate& d, const Loan& l) { return d < l.from; });
  if (next == list.end()) return std::nullopt;
  return AddDays(next->from, -1);
}

}  // namespace ombrel::history
