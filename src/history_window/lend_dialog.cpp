// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/lend_dialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "history_window/history_texts.h"
#include "history_window/shown_dates.h"

namespace ombrel::history_window {

// The combo's items are added in the order of known_, so an index the combo reports maps straight
// back to the Patient at that position in known_.
LendDialog::LendDialog(std::vector<history::Patient> known, const QDate& today, QWidget* parent)
    : QDialog(parent), known_(std::move(known)) {
  setObjectName(QString::fromLatin1(names::kLendDialog));
  setWindowTitle(HistoryTexts::tr("Lend the device"));
  patient_ = new QComboBox(this);
  patient_->setObjectName(QString::fromLatin1(names::kLendPatient));
  patient_->setEditable(true);
  // With NoInsert, pressing Enter on a typed name does not add an item, so the combo's items stay
  // exactly the entries of known_.
  patient_->setInsertPolicy(QComboBox::NoInsert);
  for (const history::Patient& patient : known_) {
    QString shown = QString::fromStdString(patient.name);
    // A patient "Anna" with clinic identifier "K7" is listed as "Anna (K7)"; one without an
    // identifier shows the name alone.
    if (!patient.clinicId.empty()) shown += QStringLiteral(" (%1)").arg(QString::fromStdString(patient.clinicId));
    patient_->addItem(shown);
  }
  // A new patient unless one is picked: the field starts empty.
  patient_->setCurrentIndex(-1);
  patient_->setEditText({});
  clinicId_ = new QLineEdit(this);
  clinicId_->setObjectName(QString::fromLatin1(names::kLendClinicId));
  clinicId_->setPlaceholderText(HistoryTexts::tr("optional"));
  from_ = new QDateEdit(today, this);
  from_->setObjectName(QString::fromLatin1(names::kLendFrom));
  from_->setDisplayFormat(ShownDateFormat());
  from_->setCalendarPopup(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setText(HistoryTexts::tr("Lend"));
  // OK is enabled only by the editTextChanged handler below, so it stays off until the trimmed
  // name is non-empty; a name of spaces alone keeps it off.
  ok_->setEnabled(false);
  auto* layout = new QFormLayout(this);
  layout->addRow(HistoryTexts::tr("Patient (new or known):"), patient_);
  layout->addRow(HistoryTexts::tr("Clinic identifier:"), clinicId_);
  layout->addRow(HistoryTexts::tr("Lent from:"), from_);
  layout->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // TakeKnownPatient runs on activation of an item and overwrites both the name and the clinic
  // identifier with the chosen patient's.
  connect(patient_, &QComboBox::activated, this, [this](int index) { TakeKnownPatient(index); });
  connect(patient_, &QComboBox::editTextChanged, this,
          [this](const QString& text) { ok_->setEnabled(!text.trimmed().isEmpty()); });
}

void LendDialog::TakeKnownPatient(int index) {
  // An index outside known_, such as -1, changes nothing and leaves the typed text as it is.
  if (index < 0 || index >= static_cast<int>(known_.size())) return;
  const history::Patient& chosen = known_[static_cast<std::size_t>(index)];
  // The list shows "name (identifier)": the field keeps the name alone.
  patient_->setEditText(QString::fromStdString(chosen.name));
  // Any identifier typed before is replaced; a known patient without one clears the field.
  clinicId_->setText(QString::fromStdString(chosen.clinicId));
}

history::Patient LendDialog::patient() const {
  // Only the texts are returned: a typed name that equals a known patient's is not linked to that
  // entry here.
  return {patient_->currentText().trimmed().toStdString(), clinicId_->text().trimmed().toStdString()};
}

history::CalendarDate LendDialog::from() const {
  const QDate date = from_->date();
  return {date.year(), date.month(), date.day()};
}

}  // namespace ombrel::history_window
