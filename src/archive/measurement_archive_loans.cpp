// SPDX-License-Identifier: GPL-3.0-or-later
// The archive's patients and loans: who had a device when.
#include <QSqlQuery>
#include <QVariant>

#include "archive/texts/archive_texts.h"
#include "archive/guards/stored_values.h"
#include "archive/measurement_archive.h"

namespace ombrel::archive {
namespace {

QString LoanText(const std::string& text) { return QString::fromStdString(text); }
// Converts through Qt's UTF-8 reading of std::string; every text bound to a statement in this file
// goes through here.
QString LoanDayText(const history::CalendarDate& day) {
  // A loan's day is stored as this ISO text, which Loans parses back, so the two must agree on the
  // format.
  return LoanText(history::FormatIsoDate(day));
}

const QString kLoansTable = QStringLiteral("loans");
const QString kPatientsTable = QStringLiteral("patients");
// The longest from_date text Loans accepts: a year-month-day ISO day is ten characters; longer
// text is reported as damage.
constexpr std::size_t kLoanDayLength = 10;

}  // namespace

// Reads every patient in the order the query sets; the first row whose name or clinic identifier
// is not text within kLongestLabel ends the read with a Damaged result and an empty list, never a
// partial one.
PatientsResult MeasurementArchive::Patients() const {
  PatientsResult result;
  if (!open_) {
    result.result = Problem(ArchiveProblem::CannotOpen, LoanText(path_));
    return result;
  }
  QSqlQuery query(database_);
  if (!Exec(query, QStringLiteral("SELECT id, display_name, clinic_id FROM patients"
                                  " ORDER BY display_name, clinic_id"))) {
    result.result = Failure(query.lastError());
    return result;
  }
  while (query.next()) {
    const auto name = TextUpTo(query.value(1), kLongestLabel);
    const auto clinicId = TextUpTo(query.value(2), kLongestLabel);
    if (!name || !clinicId) {
      result.patients.clear();
      // The detail names display_name when the name fails, even if the clinic identifier fails
      // too, and shows the value of that same column.
      result.result = Damaged(ImpossibleValueDetail(kPatientsTable, query.value(0).toString(),
                                                    name ? "clinic_id" : "display_name",
                                                    query.value(name ? 2 : 1)));
      return result;
    }
    result.patients.push_back({name->toStdString(), clinicId->toStdString()});
  }
  return result;
}

// Builds the loan book only after every row has passed its checks, so any damaged row leaves
// result.loans empty.
LoansResult MeasurementArchive::Loans() const {
  LoansResult result;
  if (!open_) {
    result.result = Problem(ArchiveProblem::CannotOpen, LoanText(path_));
    return result;
  }
  QSqlQuery query(database_);
  // The LEFT JOIN keeps loans whose patient_id is NULL or names no patient row; an inner join
  // would drop the latter silently instead of letting the checks below report them.
  if (!Exec(query, QStringLiteral("SELECT l.id, l.device_identity, l.from_date, l.patient_id,"
                                  " p.display_name, p.clinic_id FROM loans l"
                                  " LEFT JOIN patients p ON p.id = l.patient_id"))) {
    result.result = Failure(query.lastError());
    return result;
  }
  std::vector<history::Loan> loans;
  while (query.next()) {
    const QString row = query.value(0).toString();
    // Stores the Damaged result and returns a copy of the whole result, whose loans are still
    // empty at this point.
    const auto refuse = [&](const QString& table, const char* column, int index) {
      result.result = Damaged(ImpossibleValueDetail(table, row, column, query.value(index)));
      return result;
    };
    history::Loan loan;
    const auto identity = TextUpTo(query.value(1), kLongestIdentity);
    if (!identity) return refuse(kLoansTable, "device_identity", 1);
    loan.deviceIdentity = identity->toStdString();
    const auto fromText = TextUpTo(query.value(2), static_cast<qsizetype>(kLoanDayLength));
    const auto from = fromText ? history::ParseIsoDate(fromText->toStdString()) : std::nullopt;
    if (!from) return refuse(kLoansTable, "from_date", 2);
    loan.from = *from;
    // A NULL patient_id is a loan to nobody, as EndLoan writes it: loan.patient stays empty.
    if (!query.value(3).isNull()) {
      // A loan naming a patient the archive lacks is damage, not "lent to nobody".
      if (query.value(4).isNull()) return refuse(kLoansTable, "patient_id", 3);
      const auto name = TextUpTo(query.value(4), kLongestLabel);
      const auto clinicId = TextUpTo(query.value(5), kLongestLabel);
      if (!name) return refuse(kPatientsTable, "display_name", 4);
      if (!clinicId) return refuse(kPatientsTable, "clinic_id", 5);
      loan.patient = history::Patient{name->toStdString(), clinicId->toStdString()};
    }
    loans.push_back(std::move(loan));
  }
  result.loans = history::LoanBook(std::move(loans));
  return result;
}

// Sets `held` to whether a devices row has this identity; `held` is left untouched when the
// statement fails.
ArchiveResult MeasurementArchive::HoldsDevice(const std::string& deviceIdentity, bool& held) const {
  QSqlQuery query(database_);
  if (!Prepare(query, QStringLiteral("SELECT 1 FROM devices WHERE identity = ?"))) {
    return Failure(query.lastError());
  }
  query.addBindValue(LoanText(deviceIdentity));
  if (!Exec(query)) return Failure(query.lastError());
  held = query.next();
  return {};
}

// Without a usable day the loan starts at kEarliestLoanDay, so a device with no measurements still
// gets a first loan.
ArchiveResult MeasurementArchive::FirstDayOfUse(const std::string& deviceIdentity,
                                                history::CalendarDate& day) const {
  day = history::kEarliestLoanDay;
  QSqlQuery query(database_);
  // Both minimums come from one aggregate row; a device with no measurements gets NULL in both,
  // which parses as no day below.
  if (!Prepare(query, QStringLiteral("SELECT MIN(substr(used_at, 1, 10)),"
                                     " MIN(substr(first_downloaded_at, 1, 10))"
                                     " FROM measurements WHERE device_identity = ?"))) {
    return Failure(query.lastError());
  }
  query.addBindValue(LoanText(deviceIdentity));
  if (!Exec(query)) return Failure(query.lastError());
  if (!query.next()) return {};
  std::optional<history::CalendarDate> first;
  // Takes the earlier of the two days: when the earliest download falls before the earliest dated
  // use, the download's day wins; a column that is NULL or not a date is skipped.
  for (int column = 0; column < 2; ++column) {
    const auto parsed = history::ParseIsoDate(query.value(column).toString().toStdString());
    if (parsed && (!first || *parsed < *first)) first = parsed;
  }
  if (first) day = *first;
  return {};
}

// Finds the patient by name alone only for NameOnly with an empty clinic identifier; otherwise
// name and identifier must both match.
ArchiveResult MeasurementArchive::PatientId(const history::Patient& patient, PatientMatch match,
                                            qlonglong& id) {
  QSqlQuery query(database_);
  // For NameOnly with an identifier given, the lookup is exact, so a new identifier adds a new
  // patient even when the name is known.
  const bool byName = match == PatientMatch::NameOnly && patient.clinicId.empty();
  if (!Prepare(query, byName ? QStringLiteral("SELECT id FROM patients WHERE display_name = ?")
                             : QStringLiteral("SELECT id FROM patients WHERE display_name = ?"
                                              " AND clinic_id = ?"))) {
    return Failure(query.lastError());
  }
  query.addBindValue(LoanText(patient.name));
  if (!byName) query.addBindValue(LoanText(patient.clinicId));
  if (!Exec(query)) return Failure(query.lastError());
  if (query.next()) {
    id = query.value(0).toLongLong();
    // More than one matching row gives no way to choose, so the loan is refused and names the
    // patient rather than picking one.
    if (query.next()) {
      return Problem(ArchiveProblem::LoanRefused, LoanText(path_),
                     NamesakesDetail(LoanText(patient.name)));
    }
    return {};
  }
  // No match: the patient is added with the identifier as given (empty for a name-only search),
  // then its id is read back by name and identifier.
  if (!Prepare(query, QStringLiteral("INSERT INTO patients (display_name, clinic_id) VALUES (?, ?)"))) {
    return Failure(query.lastError());
  }
  query.addBindValue(LoanText(patient.name));
  query.addBindValue(LoanText(patient.clinicId));
  if (!Exec(query)) return Failure(query.lastError());
  if (!Prepare(query, QStringLiteral("SELECT id FROM patients WHERE display_name = ?"
                                     " AND clinic_id = ?"))) {
    return Failure(query.lastError());
  }
  query.addBindValue(LoanText(patient.name));
  query.addBindValue(LoanText(patient.clinicId));
  if (!Exec(query) || !query.next()) return Failure(query.lastError());
  id = query.value(0).toLongLong();
  return {};
}

// Writes the loan of `deviceIdentity` starting on `from`, to `patient`'s row or, for nullptr, to
// nobody. With `replace` a loan already starting that day gets the new patient; without it that
// loan is kept as it is.
ArchiveResult MeasurementArchive::PlaceLoan(const std::string& deviceIdentity,
                                            const history::Patient* patient,
                                            const history::CalendarDate& from, PatientMatch match,
                                            bool replace) {
  // A null of integer type, so a loan to nobody binds a typed NULL for patient_id.
  QVariant patientId(QMetaType::fromType<qlonglong>());
  if (patient != nullptr) {
    qlonglong id = 0;
    if (const ArchiveResult found = PatientId(*patient, match, id); !found.ok()) return found;
    patientId = id;
  }
  QSqlQuery query(database_);
  if (!Prepare(query,
               replace ? QStringLiteral("INSERT INTO loans (device_identity, from_date, patient_id)"
                                        " VALUES (?, ?, ?) ON CONFLICT (device_identity, from_date)"
                                        " DO UPDATE SET patient_id = excluded.patient_id")
                       : QStringLiteral("INSERT INTO loans (device_identity, from_date, patient_id)"
                                        " VALUES (?, ?, ?) ON CONFLICT DO NOTHING"))) {
    return Failure(query.lastError());
  }
  query.addBindValue(LoanText(deviceIdentity));
  query.addBindValue(LoanDayText(from));
  query.addBindValue(patientId);
  if (!Exec(query)) return Failure(query.lastError());
  return {};
}

// The name and identifier are trimmed first; a name that is empty after trimming is refused before
// any transaction starts.
ArchiveResult MeasurementArchive::Lend(const std::string& deviceIdentity,
                                       const history::Patient& patient,
                                       const history::CalendarDate& from, PatientMatch match) {
  if (!open_) return Problem(ArchiveProblem::CannotOpen, LoanText(path_));
  history::Patient named = patient;
  named.name = LoanText(patient.name).trimmed().toStdString();
  named.clinicId = LoanText(patient.clinicId).trimmed().toStdString();
  if (named.name.empty()) {
    return Problem(ArchiveProblem::LoanRefused, LoanText(path_), NamelessPatientDetail());
  }
  // The device check, the loan read and the write share one transaction, so the current loan that
  // is checked is the one the write follows.
  return RunInWriteTransaction([&]() -> ArchiveResult {
    bool held = false;
    if (const ArchiveResult looked = HoldsDevice(deviceIdentity, held); !looked.ok()) return looked;
    if (!held) {
      return Problem(ArchiveProblem::LoanRefused, LoanText(path_),
                     UnknownDeviceDetail(LoanText(deviceIdentity)));
    }
    const LoansResult loans = Loans();
    if (!loans.result.ok()) return loans.result;
    const history::Loan* current = loans.loans.Current(deviceIdentity);
    // Starting on the current loan's first day is allowed: the upsert then changes that loan's
    // patient instead of adding another.
    if (current != nullptr && from < current->from) {
      return Problem(ArchiveProblem::LoanRefused, LoanText(path_),
                     LoanBeforeCurrentDetail(LoanDayText(current->from)));
    }
    return PlaceLoan(deviceIdentity, &named, from, match, true);
  });
}

// Ending writes a loan to nobody from `from`; on the current loan's first day the upsert makes
// that loan nobody's.
ArchiveResult MeasurementArchive::EndLoan(const std::string& deviceIdentity,
                                          const history::CalendarDate& from) {
  if (!open_) return Problem(ArchiveProblem::CannotOpen, LoanText(path_));
  return RunInWriteTransaction([&]() -> ArchiveResult {
    const LoansResult loans = Loans();
    if (!loans.result.ok()) return loans.result;
    const history::Loan* current = loans.loans.Current(deviceIdentity);
    // Nothing is lent: there is no loan to end.
    if (current == nullptr || !current->patient) return {};
    if (from < current->from) {
      return Problem(ArchiveProblem::LoanRefused, LoanText(path_),
                     LoanBeforeCurrentDetail(LoanDayText(current->from)));
    }
    return PlaceLoan(deviceIdentity, nullptr, from, PatientMatch::Exact, true);
  });
}

// Never replaces: when the device already has a loan starting that day, that loan and its patient
// stay, so keeping the same loan twice adds nothing. Its patient is found or added by exact match.
ArchiveResult MeasurementArchive::KeepLoan(const history::Loan& loan) {
  if (!open_) return Problem(ArchiveProblem::CannotOpen, LoanText(path_));
  return RunInWriteTransaction([&]() -> ArchiveResult {
    return PlaceLoan(loan.deviceIdentity, loan.patient ? &*loan.patient : nullptr, loan.from,
                     PatientMatch::Exact, false);
  });
}

// The label is trimmed, and the patient it names has an empty clinic identifier, found or added by
// exact match.
ArchiveResult MeasurementArchive::SetPatientLabel(const std::string& deviceIdentity,
                                                  const std::string& label) {
  if (!open_) return Problem(ArchiveProblem::CannotOpen, LoanText(path_));
  const std::string name = LoanText(label).trimmed().toStdString();
  return RunInWriteTransaction([&]() -> ArchiveResult {
    QSqlQuery query(database_);
    // The device row is made first so that a device with no downloads can still be labelled.
    if (!Prepare(query, QStringLiteral("INSERT INTO devices (identity) VALUES (?)"
                                       " ON CONFLICT DO NOTHING"))) {
      return Failure(query.lastError());
    }
    query.addBindValue(LoanText(deviceIdentity));
    if (!Exec(query)) return Failure(query.lastError());
    const LoansResult loans = Loans();
    if (!loans.result.ok()) return loans.result;
    const history::Loan* current = loans.loans.Current(deviceIdentity);
    history::CalendarDate from;
    // A current loan is relabelled on its own first day, so the upsert changes only that loan and
    // earlier loans keep their patients.
    if (current != nullptr) {
      from = current->from;
    } else {
      // No loan and no name: only the device row is written, since there is nothing to relabel.
      if (name.empty()) return {};
      if (const ArchiveResult first = FirstDayOfUse(deviceIdentity, from); !first.ok()) return first;
    }
    const history::Patient patient{name, {}};
    // An empty label with a current loan makes that loan nobody's.
    return PlaceLoan(deviceIdentity, name.empty() ? nullptr : &patient, from, PatientMatch::Exact,
                     true);
  });
}

}  // namespace ombrel::archive
