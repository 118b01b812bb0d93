// SPDX-License-Identifier: GPL-3.0-or-later
// "Lend to…": the patient who takes the device in hand, one the archive
// knows (picked from the list) or a new one (typed), and the first day of
// the loan, today unless changed. OK stays off until the patient has a name.
#pragma once

#include <QDate>
#include <QDialog>
#include <vector>

#include "history/loan_book.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace ombrel::history_window {

namespace names {
inline constexpr char kLendDialog[] = "lendDialog";
inline constexpr char kLendPatient[] = "lendPatient";    // editable: a known name, or a new one
inline constexpr char kLendClinicId[] = "lendClinicId";  // optional
inline constexpr char kLendFrom[] = "lendFrom";
}  // namespace names

class LendDialog : public QDialog {
  Q_OBJECT

 public:
  LendDialog(std::vector<history::Patient> known, const QDate& today, QWidget* parent);

  // As typed, trimmed.
  history::Patient patient() const;
  history::CalendarDate from() const;

 private:
  void TakeKnownPatient(int index);

  std::vector<history::Patient> known_;
  QComboBox* patient_ = nullptr;
  QLineEdit* clinicId_ = nullptr;
  QDateEdit* from_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace ombrel::history_window
