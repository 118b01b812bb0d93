// SPDX-License-Identifier: GPL-3.0-or-later
// The archive of every measurement downloaded from every device, on Qt SQL
// (SQLite by default, one file). Synchronous: use it on one thread, the one
// that opened it (Qt SQL's rule); ArchiveWriter runs one on a worker thread
// so the user-interface thread never waits for the disk.
//
// When two records are the same use. The device sends a whole list at every
// request, in the same order, so a use keeps its position in the list until
// the list is erased; after an erase positions restart at 0. Two uses may
// share day and time and differ in duration. A use is therefore identified by
//   (device, programme, list generation, position, hourMinute, monthYear,
//    day, durationSeconds)
// where the list generation advances at each erase. That tuple is the
// table's unique key and records are inserted with ON CONFLICT DO NOTHING:
// a list downloaded again adds nothing, and no two uses are ever merged,
// whatever their fields. The generation advances when the caller reports an
// erase (NoteListErased) and also when a download finds, at a position the
// current generation holds, a record with other fields: the list was erased
// where this tool did not see it, unless the list continues another stored
// generation of the device (its records match that generation's at every
// position it holds): then it goes there, so two devices that report one
// serial, downloaded in turn, never store their lists again.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "archive/archive_result.h"
#include "archive/archive_target.h"
#include "archive/downloaded_list.h"
#include "archive/guards/statement_deadline.h"
#include "archive/sql_dialect.h"
#include "history/archived_use.h"
#include "history/history_export.h"
#include "history/loan_book.h"
#include "history/statistics.h"

namespace ombrel::archive {

enum class OpenMode {
  ReadWrite,  // creates the file and its directory, updates an older schema
  ReadOnly,   // the file must exist at the current schema; nothing is written
};

struct ArchiveOptions {
  // How long to wait for another program's lock, at each of the tries a
  // write gets: many downloads at once each wait their turn.
  int busyMilliseconds = 30000;
  // How long a server may take to accept the connection, and each statement
  // (bounded on this side too: a frozen server cannot hold a statement).
  int serverMilliseconds = 5000;
  // For a writer to a server: the local file that keeps what the server
  // cannot take now, pushed to it at the next connection. Empty: none.
  std::string fallbackPath{};
};

struct StoreOutcome {
  ArchiveResult result;
  int added = 0;           // uses new to the archive
  int alreadyKept = 0;     // uses it held already
  int listGeneration = 0;  // the generation the list was stored under
  // Every record of the list is in the archive now.
  bool AllKept(std::size_t records) const {
    return result.ok() && static_cast<std::size_t>(added + alreadyKept) == records;
  }
};

struct UseFilter {
  std::optional<std::string> deviceIdentity;  // none: every device
  // None: every use, invalid ones too. A range: the dated uses in it only.
  std::optional<history::DateRange> range;
};

struct UsesResult {
  ArchiveResult result;
  std::vector<history::ArchivedUse> uses;  // by device, programme, generation, position
};

struct ArchivedDevice {
  std::string identity;
  std::string patientLabel;  // the patient of its current loan, or empty
};

struct DevicesResult {
  ArchiveResult result;
  std::vector<ArchivedDevice> devices;  // by identity
};

struct LoansResult {
  ArchiveResult result;
  history::LoanBook loans;
};

struct PatientsResult {
  ArchiveResult result;
  std::vector<history::Patient> patients;  // by name, then clinic identifier
};

// How Lend finds the patient it is given among those the archive knows.
enum class PatientMatch {
  Exact,     // name and clinic identifier; a new patient when none matches
  NameOnly,  // the one patient of that name when the identifier is left empty
};

class MeasurementArchive {
 public:
  explicit MeasurementArchive(const SqlDialect& dialect = SqliteDialect());
  ~MeasurementArchive();
  MeasurementArchive(const MeasurementArchive&) = delete;
  MeasurementArchive& operator=(const MeasurementArchive&) = delete;

  // Opens (ReadWrite: creates) the archive at `path` and brings its schema
  // to the current version. A postgresql:// URL opens that server's
  // database instead, whatever dialect the archive was made with. ReadWrite also checks that the file can be
  // written now, so a read-only or locked file is reported here, not at the
  // first download.
  ArchiveResult Open(const std::string& path, OpenMode mode, const ArchiveOptions& options = {});
  bool isOpen() const { return open_; }
  void Close();
  // Cuts the server statement under way and every later one, from any
  // thread: for a quit that may not wait for a silent server. The archive
  // must be opened again afterwards.
  void Interrupt() { deadline_.CutNow(); }
  // The file, or the server's URL with its password masked.
  const std::string& path() const { return path_; }

  // Stores a downloaded list in one transaction: all of it or nothing.
  StoreOutcome Store(const DownloadedList& list);
  // Stores a list another archive kept: into the latest generation that
  // holds it already (a list pushed again adds nothing, even one of an
  // older generation), else as Store does.
  StoreOutcome StoreKept(const DownloadedList& list);
  // The device's list was erased: uses stored from now on are new, even at
  // a position and with fields the archive holds.
  ArchiveResult NoteListErased(const std::string& deviceIdentity, history::Programme programme);

  UsesResult Uses(const UseFilter& filter = {}) const;
  DevicesResult Devices() const;
  // Each device's current patient; empty when it cannot be read.
  history::PatientLabels PatientLabels() const;
  // Relabels the device's current loan: it goes to the patient of that name
  // (found or added; none for an empty label), so no earlier loan's uses
  // change. A device never lent gets its first loan, from its first use.
  // Creates the device's entry when it has none.
  ArchiveResult SetPatientLabel(const std::string& deviceIdentity, const std::string& label);

  LoansResult Loans() const;
  PatientsResult Patients() const;
  // Lends the device to `patient` from `from` until its next loan. Refused
  // before the current loan's first day (that would take uses from it) and
  // for a device the archive does not hold; on the current loan's first day
  // it changes that loan's patient.
  ArchiveResult Lend(const std::string& deviceIdentity, const history::Patient& patient,
                     const history::CalendarDate& from, PatientMatch match = PatientMatch::Exact);
  // The device came back: from `from` its uses are nobody's, until its next loan.
  ArchiveResult EndLoan(const std::string& deviceIdentity, const history::CalendarDate& from);
  // Records a loan as another archive keeps it, unless the device has one starting that day.
  ArchiveResult KeepLoan(const history::Loan& loan);

 private:
  ArchiveResult Failure(const QSqlError& error) const;
  // The archive holds what this program never writes: `detail` says what.
  ArchiveResult Damaged(const QString& detail) const;
  // Runs a statement (prepared, or `sql`) under the server's client-side deadline.
  bool Exec(QSqlQuery& query) const;
  bool Exec(QSqlQuery& query, const QString& sql) const;
  bool Prepare(QSqlQuery& query, const QString& sql) const;
  QStringList Tables() const;
  int ServerSocket() const;
  bool ServerConnectionLost() const;
  ArchiveResult CheckSchemaObjects() const;
  ArchiveResult OpenFile(const std::string& path, OpenMode mode, const ArchiveOptions& options);
  ArchiveResult OpenServer(const std::string& url, OpenMode mode, const ArchiveOptions& options);
  ArchiveResult Connect(OpenMode mode, int statementMilliseconds);
  ArchiveResult ReadVersion(int& version, bool inTransaction) const;
  ArchiveResult BringSchemaUpToDate(OpenMode mode);
  ArchiveResult ProbeWrite();
  ArchiveResult RunInWriteTransaction(const std::function<ArchiveResult()>& work);
  StoreOutcome StoreList(const DownloadedList& list, bool anyGeneration);
  ArchiveResult StoreInTransaction(const DownloadedList& list, bool anyGeneration,
                                   StoreOutcome& outcome);
  ArchiveResult PlaceLoan(const std::string& deviceIdentity, const history::Patient* patient,
                          const history::CalendarDate& from, PatientMatch match, bool replace);
  // The patient's row, added when none matches; its id in `id`.
  ArchiveResult PatientId(const history::Patient& patient, PatientMatch match, qlonglong& id);
  ArchiveResult HoldsDevice(const std::string& deviceIdentity, bool& held) const;
  // The first day of the device's uses (or downloads), for a first loan.
  ArchiveResult FirstDayOfUse(const std::string& deviceIdentity, history::CalendarDate& day) const;
  // How each stored generation meets `list`: for every generation that has
  // a record at one of the list's positions, whether all it has there match.
  ArchiveResult GenerationsMeeting(const DownloadedList& list, std::map<int, bool>& meeting) const;

  const SqlDialect& chosenDialect_;
  const SqlDialect* dialect_;  // the chosen one, or PostgreSQL's for a server URL
  QString connectionName_;
  QSqlDatabase database_;
  std::string path_;
  std::optional<std::string> password_;  // masked in every message
  int statementMilliseconds_ = 0;
  void* serverConnection_ = nullptr;  // libpq's PGconn, while a server is open
  mutable StatementDeadline deadline_;
  bool open_ = false;
};

}  // namespace ombrel::archive
