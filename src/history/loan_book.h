// SPDX-License-Identifier: GPL-3.0-or-later
// Whose uses are whose: a device is lent to one patient after another, each
// loan running from its first day until the device's next loan. A use
// belongs to the loan whose period holds the day it starts (an undated use:
// the day it was first downloaded).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "history/archived_use.h"
#include "history/calendar_date.h"

namespace ombrel::history {

struct Patient {
  std::string name;      // as the clinic shows it
  std::string clinicId;  // the clinic's own identifier, or empty
  friend bool operator==(const Patient&, const Patient&) = default;
};

struct Loan {
  std::string deviceIdentity;
  CalendarDate from;
  std::optional<Patient> patient;  // none: the device came back and is lent to nobody
};

// The first day a loan may start: every use of a device lent "from the start".
inline constexpr CalendarDate kEarliestLoanDay{1, 1, 1};

class LoanBook {
 public:
  LoanBook() = default;
  explicit LoanBook(std::vector<Loan> loans);

  // The loan `use` belongs to, or none when it predates the device's first loan.
  const Loan* LoanOf(const ArchivedUse& use) const;
  const Loan* LoanOn(const std::string& deviceIdentity, const CalendarDate& day) const;
  // The device's latest loan, or none when it was never lent.
  const Loan* Current(const std::string& deviceIdentity) const;
  // The device's loans, oldest first.
  std::vector<Loan> LoansOf(const std::string& deviceIdentity) const;
  // The last day of `loan` (the day before the next one), none while it is current.
  std::optional<CalendarDate> LastDayOf(const Loan& loan) const;

 private:
  std::map<std::string, std::vector<Loan>> byDevice_;  // each by start
};

// The day a use counts toward a loan: its start, else the day it was first downloaded.
std::optional<CalendarDate> LoanDayOf(const ArchivedUse& use);

}  // namespace ombrel::history
