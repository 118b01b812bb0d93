// SPDX-License-Identifier: GPL-3.0-or-later
// An archive of the version before loans, on both engines: its labels become
// loans, and from then on relabelling a device never rewrites an earlier
// patient's uses.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "archive/archive_schema.h"
#include "archive/measurement_archive.h"
#include "archive_fixture.h"
#include "history/history_export.h"

namespace ombrel::archive {
namespace {

using history::CalendarDate;
using history::Programme;

// Schema version whose archive keeps labels per device and has no loans; opening it read-write
// must migrate it.
constexpr int kVersionBeforeLoans = 2;

// A use as version 2 stored it, dated 20YY-MM-DD HH:MM (or undated: valid 0).
std::string UseRow(const char* device, const char* programme, int position, int year, int month,
                   int day, int hour, int minute, const char* downloaded) {
  // Only the month decides validity here, so the row with month 13 gets NULL for used_at and valid
  // 0 while its other fields are written unchanged.
  const bool valid = month >= 1 && month <= 12;
  char usedAt[32];
  // Formats the quoted timestamp, e.g. year 24, month 3, day 10, 22:50 gives '2024-03-10T22:50'.
  std::snprintf(usedAt, sizeof usedAt, "'20%02d-%02d-%02dT%02d:%02d'", year, month, day, hour, minute);
  std::ostringstream sql;
  // hour_minute is hour*100 + minute and month_year is month*100 + year, so 22:50 in March 2024 is
  // stored as 2250 and 324; generation is 0 and duration 1800 for every row.
  sql << "INSERT INTO measurements (device_identity, programme, list_generation, position,"
         " hour_minute, month_year, day, duration_seconds, clock_century, used_at, valid,"
         " first_downloaded_at) VALUES ('"
      << device << "', '" << programme << "', 0, " << position << ", " << hour * 100 + minute
      << ", " << month * 100 + year << ", " << day << ", 1800, 0, " << (valid ? usedAt : "NULL")
      << ", " << (valid ? 1 : 0) << ", '" << downloaded << "')";
  return sql.str();
}

// Today's archive as its own released steps make it, with four devices:
// Dupont's (uses from 5 March, one undated), an unlabelled one, a second of
// Dupont's, and Martin's that was never downloaded.
std::vector<std::string> ArchiveBeforeLoans(const SqlDialect& dialect) {
  // Replays the released migrations up to version 2 in each engine's dialect, then sets the schema
  // version to 2 so the archive opens as the older one.
  std::vector<std::string> statements;
  for (int version = 1; version <= kVersionBeforeLoans; ++version) {
    for (const QString& statement : MigrationTo(version, dialect)) {
      statements.push_back(statement.toStdString());
    }
  }
  statements.push_back("UPDATE archive_schema SET version = " +
                       std::to_string(kVersionBeforeLoans));
  // SN-B has an empty label, and SN-D has a label but no uses, which the loan test expects to be
  // lent from the earliest loan day.
  for (const char* device : {"INSERT INTO devices VALUES ('SN-A', 'Dupont')",
                             "INSERT INTO devices VALUES ('SN-B', '')",
                             "INSERT INTO devices VALUES ('SN-C', 'Dupont')",
                             "INSERT INTO devices VALUES ('SN-D', 'Martin')"}) {
    statements.emplace_back(device);
  }
  // SN-A's earliest dated use is 5 March 2024 (the light use); the use at 420 has month 13 and no
  // date, but was downloaded on 12 March.
  statements.push_back(UseRow("SN-A", "sleep_induction", 0, 24, 3, 10, 22, 50, "2024-03-12T08:00:00Z"));
  statements.push_back(UseRow("SN-A", "light_therapy", 0, 24, 3, 5, 23, 10, "2024-03-12T08:00:00Z"));
  statements.push_back(UseRow("SN-A", "sleep_induction", 1, 24, 13, 40, 25, 0, "2024-03-12T08:00:00Z"));
  statements.push_back(UseRow("SN-B", "sleep_induction", 0, 24, 2, 1, 21, 0, "2024-02-02T08:00:00Z"));
  statements.push_back(UseRow("SN-C", "sleep_induction", 0, 23, 12, 24, 1, 15, "2024-01-02T08:00:00Z"));
  return statements;
}

class LoanMigrationTest : public ArchiveEngineTest {
 protected:
  // Postgres gets the statements through the server's admin connection on the location's database;
  // SQLite gets them through a raw connection on the file.
  void SetUp() override {
    ArchiveEngineTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (GetParam() == Engine::Postgres) {
      PostgresServer& server = PostgresServer::Shared();
      const std::string database = PostgresServer::DatabaseOf(ArchiveLocation());
      for (const std::string& sql : ArchiveBeforeLoans(PostgresDialect())) {
        ASSERT_TRUE(server.Admin(sql, database)) << sql << ": " << server.lastAdminError();
      }
    } else {
      RawConnection raw(ArchiveLocation());
      for (const std::string& sql : ArchiveBeforeLoans(SqliteDialect())) {
        ASSERT_EQ(raw.Run({sql.c_str()}), "");
      }
    }
  }

  // Every use's patient as the CSV export names it, in the archive's order.
  static std::vector<std::string> PatientsOfUses(const MeasurementArchive& archive) {
    const UsesResult uses = archive.Uses();
    const LoansResult loans = archive.Loans();
    EXPECT_TRUE(uses.result.ok() && loans.result.ok()) << uses.result.reason << loans.result.reason;
    std::ostringstream csv;
    history::WriteHistoryCsv(csv, uses.uses, history::ExportContext{loans.loans});
    std::vector<std::string> patients;
    std::istringstream lines(csv.str());
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
      const std::size_t first = line.find(',');
      patients.push_back(line.substr(first + 1, line.find(',', first + 1) - first - 1));
    }
    return patients;
  }

};

// A read-only open refuses to migrate and reports the older version; only the read-write open that
// follows converts labels into loans.
TEST_P(LoanMigrationTest, EachLabelBecomesOneLoanFromTheDevicesFirstUse) {
  {
    MeasurementArchive readOnly;
    EXPECT_EQ(readOnly.Open(ArchiveLocation(), OpenMode::ReadOnly).problem,
              ArchiveProblem::OlderVersionReadOnly);
  }
  MeasurementArchive archive;
  const ArchiveResult opened = archive.Open(ArchiveLocation(), OpenMode::ReadWrite);
  ASSERT_TRUE(opened.ok()) << opened.reason;

  const LoansResult loans = archive.Loans();
  ASSERT_TRUE(loans.result.ok()) << loans.result.reason;
  // Expected loans: SN-A from its earliest dated use, SN-C from its only use, SN-B none because
  // its label is empty, and SN-D from the earliest loan day.
  const struct {
    const char* device;
    std::optional<CalendarDate> from;  // none: never lent
    const char* patient;
  } kExpected[] = {
      {"SN-A", CalendarDate{2024, 3, 5}, "Dupont"},
      {"SN-B", std::nullopt, ""},
      {"SN-C", CalendarDate{2023, 12, 24}, "Dupont"},
      // Never downloaded: lent from the start, so whatever it brings is Martin's.
      {"SN-D", history::kEarliestLoanDay, "Martin"},
  };
  for (const auto& expected : kExpected) {
    SCOPED_TRACE(expected.device);
    const std::vector<history::Loan> held = loans.loans.LoansOf(expected.device);
    ASSERT_EQ(held.size(), expected.from ? 1u : 0u);
    if (!expected.from) continue;
    EXPECT_EQ(held[0].from, *expected.from);
    ASSERT_TRUE(held[0].patient);
    EXPECT_EQ(held[0].patient->name, expected.patient);
  }
  const PatientsResult patients = archive.Patients();
  ASSERT_TRUE(patients.result.ok()) << patients.result.reason;
  // Patients are merged by name, so the two Dupont devices share one patient and the count is two.
  ASSERT_EQ(patients.patients.size(), 2u);  // one Dupont for both of her devices
  EXPECT_EQ(patients.patients[0], (history::Patient{"Dupont", ""}));
  EXPECT_EQ(patients.patients[1], (history::Patient{"Martin", ""}));
  // By device, programme, position: the undated use is Dupont's too (its download day).
  EXPECT_EQ(PatientsOfUses(archive),
            (std::vector<std::string>{"Dupont", "Dupont", "Dupont", "", "Dupont"}));
}

// After the erase SN-A is lent to Martin from 1 April, gets one use on 2 April, and then has that
// loan relabelled; Dupont's earlier uses must keep her name.
TEST_P(LoanMigrationTest, RelabellingTheNextPatientsLoanLeavesTheEarlierUsesAlone) {
  MeasurementArchive archive;
  ASSERT_TRUE(archive.Open(ArchiveLocation(), OpenMode::ReadWrite).ok());
  ASSERT_TRUE(archive.NoteListErased("SN-A", Programme::SleepInduction).ok());
  // The new use, 22:15 on 2 April 2024, falls inside Martin's loan and takes the new label; the
  // uses from before 1 April stay Dupont's.
  const ArchiveResult lent = archive.Lend("SN-A", {"Martin", "C-7"}, {2024, 4, 1});
  ASSERT_TRUE(lent.ok()) << lent.reason;
  ASSERT_TRUE(archive.Store(ListOf(Programme::SleepInduction, {{2215, 424, 2, 600}}, "SN-A"))
                  .AllKept(1));
  ASSERT_TRUE(archive.SetPatientLabel("SN-A", "Martin bed 4").ok());
  EXPECT_EQ(PatientsOfUses(archive),
            (std::vector<std::string>{"Dupont", "Dupont", "Dupont", "Martin bed 4", "",
                                      "Dupont"}));
  // PatientLabels follows the device's current loan, so it shows the new label.
  EXPECT_EQ(archive.PatientLabels().at("SN-A"), "Martin bed 4");

  // What would take uses from a loan, or names nobody or nothing, is refused.
  const struct {
    const char* what;
    std::function<ArchiveResult()> call;
    const char* said;
  } kRefused[] = {
      {"before the current loan",
       [&] { return archive.Lend("SN-A", {"Durand", ""}, {2024, 3, 31}); }, "2024-04-01"},
      {"an end before the current loan", [&] { return archive.EndLoan("SN-A", {2024, 3, 1}); },
       "2024-04-01"},
      {"a device the archive lacks", [&] { return archive.Lend("SN-Z", {"Durand", ""}, {2024, 5, 1}); },
       "SN-Z"},
      {"a patient with no name", [&] { return archive.Lend("SN-A", {"  ", "C-8"}, {2024, 5, 1}); },
       "name"},
  };
  // Each call must fail as LoanRefused with the conflicting date, the unknown device or the word
  // "name" in its reason; a name of spaces counts as no name.
  for (const auto& refused : kRefused) {
    SCOPED_TRACE(refused.what);
    const ArchiveResult result = refused.call();
    EXPECT_EQ(result.problem, ArchiveProblem::LoanRefused) << result.reason;
    EXPECT_NE(result.reason.find(refused.said), std::string::npos) << result.reason;
  }
  // The device comes back: its later uses are nobody's until its next loan.
  ASSERT_TRUE(archive.EndLoan("SN-A", {2024, 5, 1}).ok());
  // The first record is the one already kept at position 0, so only the second, on 3 May after the
  // loan ended, is new and gets no patient.
  ASSERT_TRUE(archive.Store(ListOf(Programme::SleepInduction, {{2215, 424, 2, 600}, {2000, 524, 3, 60}},
                                   "SN-A"))
                  .AllKept(2));
  EXPECT_EQ(PatientsOfUses(archive),
            (std::vector<std::string>{"Dupont", "Dupont", "Dupont", "Martin bed 4", "", "",
                                      "Dupont"}));
  // With no current loan, SN-A's label reads as empty.
  EXPECT_EQ(archive.PatientLabels().at("SN-A"), "");
}

OMBREL_ON_EVERY_ENGINE(LoanMigrationTest);

}  // namespace
}  // namespace ombrel::archive
