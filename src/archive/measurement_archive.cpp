// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/measurement_archive.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <chrono>

#include "archive/archive_schema.h"
#include "archive/texts/archive_texts.h"
#include "archive/guards/archive_file.h"
#include "archive/guards/schema_objects.h"
#include "archive/guards/stored_values.h"

#if defined(OMBREL_LIBPQ)
#include <libpq-fe.h>
#endif

namespace ombrel::archive {
namespace {

// Qt SQL names connections process-wide, while every binary that links this
// code (the tool, the history module) has its own statics: a random name is
// unique whichever copy makes it.
QString UniqueConnectionName() {
  // A random UUID suffix gives each archive object its own connection; Close removes the
  // connection by the same name.
  return QStringLiteral("ombrel-archive-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// A write that found the archive locked waits its turn again, this many times in all.
constexpr int kWriteAttempts = 3;
constexpr int kMillisecondsInASecond = 1000;

QString Text(const std::string& text) { return QString::fromStdString(text); }
// The explicit length means the view need not be null-terminated.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "YYYY-MM-DDTHH:MM", which sorts and compares as text in every engine.
QString UsedAtText(const history::UseStart& start) {
  // Hours and minutes are padded to two digits, so the text order equals the time order. A use at
  // 9:05 gives the ISO date, then "T09:05".
  return Text(history::FormatIsoDate(start.date)) + QStringLiteral("T%1:%2")
                                                        .arg(start.hour, 2, 10, QLatin1Char('0'))
                                                        .arg(start.minute, 2, 10, QLatin1Char('0'));
}

QString NowUtc() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate); }

const QString kMeasurements = QStringLiteral("measurements");

// The columns a stored use's fields are read from, in this order.
constexpr const char* kRecordColumns[] = {"hour_minute", "month_year", "day", "duration_seconds"};

// The record at columns `first`.. of `query`; an empty text, or the detail
// naming the first impossible value (`row` names the row for it).
QString ReadRecord(const QSqlQuery& query, int first, const QString& row,
                   device::MeasurementRecord& record) {
  // The day column is a byte and the other three are 16-bit words. These bounds match the record's
  // field types, so the casts below cannot truncate.
  constexpr qint64 kMostOfByte = 0xFF;
  constexpr qint64 kMostOfWord = 0xFFFF;
  std::optional<qint64> fields[4];
  for (int i = 0; i < 4; ++i) {
    const QVariant value = query.value(first + i);
    // For example, a stored day of 300 or an hour_minute of 70000 is refused and named by its
    // column.
    fields[i] = WholeNumberIn(value, 0, i == 2 ? kMostOfByte : kMostOfWord);
    if (!fields[i]) return ImpossibleValueDetail(kMeasurements, row, kRecordColumns[i], value);
  }
  record.hourMinute = static_cast<std::uint16_t>(*fields[0]);
  record.monthYear = static_cast<std::uint16_t>(*fields[1]);
  record.day = static_cast<std::uint8_t>(*fields[2]);
  record.durationSeconds = static_cast<std::uint16_t>(*fields[3]);
  return {};
}

}  // namespace

// chosenDialect_ keeps the constructor's dialect so each Open can restore dialect_ after a server
// opening switched it to PostgreSQL.
MeasurementArchive::MeasurementArchive(const SqlDialect& dialect)
    : chosenDialect_(dialect), dialect_(&dialect), connectionName_(UniqueConnectionName()) {}

MeasurementArchive::~MeasurementArchive() { Close(); }

// open_ and the libpq pointer are cleared first. The QSqlDatabase handle is dropped before
// removeDatabase, because Qt expects no handle to a connection that is being removed.
void MeasurementArchive::Close() {
  open_ = false;
  serverConnection_ = nullptr;
  if (!database_.isValid()) return;
  database_.close();
  database_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(connectionName_);
}

// Returns -1 when no libpq connection was found; ArmedStatement then arms nothing, so SQLite
// statements run without a deadline.
int MeasurementArchive::ServerSocket() const {
#if defined(OMBREL_LIBPQ)
  if (serverConnection_ == nullptr) return -1;
  return PQsocket(static_cast<PGconn*>(serverConnection_));
#else
  return -1;
#endif
}

// libpq reports a connection the server dropped (or the deadline cut)
// without an SQLSTATE: its status says it is gone.
bool MeasurementArchive::ServerConnectionLost() const {
#if defined(OMBREL_LIBPQ)
  return serverConnection_ != nullptr &&
         PQstatus(static_cast<PGconn*>(serverConnection_)) == CONNECTION_BAD;
#else
  return false;
#endif
}

// Each statement is armed for exactly the time exec blocks; the ArmedStatement destructor disarms
// it when exec returns.
bool MeasurementArchive::Exec(QSqlQuery& query) const {
  const ArmedStatement armed(&deadline_, ServerSocket(),
                             std::chrono::milliseconds(statementMilliseconds_));
  return query.exec();
}

bool MeasurementArchive::Exec(QSqlQuery& query, const QString& sql) const {
  const ArmedStatement armed(&deadline_, ServerSocket(),
                             std::chrono::milliseconds(statementMilliseconds_));
  return query.exec(sql);
}

// A server prepares a statement in a round trip of its own: bounded as a statement.
bool MeasurementArchive::Prepare(QSqlQuery& query, const QString& sql) const {
  const ArmedStatement armed(&deadline_, ServerSocket(),
                             std::chrono::milliseconds(statementMilliseconds_));
  return query.prepare(sql);
}

// Listing tables asks the server too, so it is bounded like a statement.
QStringList MeasurementArchive::Tables() const {
  const ArmedStatement armed(&deadline_, ServerSocket(),
                             std::chrono::milliseconds(statementMilliseconds_));
  return database_.tables();
}

// The password is masked in the driver's text before anything shows it. A cut by the deadline
// overrides the driver's classification and reports the server as silent for the limit in whole
// seconds, rounded up: 2500 ms gives 3.
ArchiveResult MeasurementArchive::Failure(const QSqlError& error) const {
  const std::string detail = MaskPassword(error.text().toStdString(), password_);
  ArchiveProblem problem = dialect_->problemOf(error);
  QString shown = Text(detail);
  if (serverConnection_ != nullptr && deadline_.cut()) {
    problem = ArchiveProblem::Unreachable;
    shown = ServerSilentDetail((statementMilliseconds_ + kMillisecondsInASecond - 1) /
                               kMillisecondsInASecond);
  } else if (problem == ArchiveProblem::Failed && error.nativeErrorCode().isEmpty() &&
             ServerConnectionLost()) {
    problem = ArchiveProblem::Unreachable;  // "server closed the connection unexpectedly"
  }
  return Problem(problem, Text(path_), shown);
}

ArchiveResult MeasurementArchive::Damaged(const QString& detail) const {
  return Problem(ArchiveProblem::NotAnArchive, Text(path_), detail);
}

ArchiveResult MeasurementArchive::Open(const std::string& path, OpenMode mode,
                                       const ArchiveOptions& options) {
  // Open closes first so the same object can be reopened. The password and dialect are reset so
  // nothing from an earlier server opening carries over.
  Close();
  password_.reset();
  dialect_ = &chosenDialect_;
  statementMilliseconds_ = options.serverMilliseconds;
  const ArchiveResult result =
      IsServerUrl(path) ? OpenServer(path, mode, options) : OpenFile(path, mode, options);
  // A failed opening is closed again, so its connection name is freed and open_ stays false.
  if (!result.ok()) Close();
  open_ = result.ok();
  return result;
}

ArchiveResult MeasurementArchive::OpenFile(const std::string& path, OpenMode mode,
                                           const ArchiveOptions& options) {
  path_ = path;
  const QString file = Text(path);
  if (path.empty()) return Problem(ArchiveProblem::NoLocation, file);
  // Before SQLite opens it: a FIFO would block the open for ever.
  if (const QString notAFile = NotAFileDetail(path); !notAFile.isEmpty()) {
    return Problem(ArchiveProblem::CannotOpen, file, notAFile);
  }
  const bool readOnly = mode == OpenMode::ReadOnly;
  // Read-only never creates anything: a missing file is refused instead of being made empty.
  if (readOnly && !QFileInfo::exists(file)) {
    return Problem(ArchiveProblem::CannotOpen, file, MissingFileDetail());
  }
  if (!readOnly) {
    // Read-write makes the folders and a private empty file first, so SQLite opens a 0600 file
    // rather than creating one with default rights.
    if (const QString notMade = CreatePrivateArchiveFile(path); !notMade.isEmpty()) {
      return Problem(ArchiveProblem::CannotOpen, file, notMade);
    }
  }
  // Runs in both modes, so an old archive with wider rights is narrowed even when it is only read.
  NarrowArchiveFile(path);
  // A connection already registered under this name is refused rather than replaced.
  if (QSqlDatabase::contains(connectionName_)) {
    return Problem(ArchiveProblem::Failed, file, ConnectionTakenDetail(connectionName_));
  }
  database_ = QSqlDatabase::addDatabase(dialect_->driverName, connectionName_);
  if (!database_.isValid()) {
    return Problem(ArchiveProblem::Failed, file, MissingDriverDetail(dialect_->driverName));
  }
  database_.setDatabaseName(file);
  database_.setConnectOptions(dialect_->connectOptions(options.busyMilliseconds, readOnly));
  return Connect(mode, options.serverMilliseconds);
}

ArchiveResult MeasurementArchive::OpenServer(const std::string& url, OpenMode mode,
                                             const ArchiveOptions& options) {
  // A server URL always uses the PostgreSQL dialect, whatever dialect the constructor was given.
  dialect_ = &PostgresDialect();
  const ServerAddressResult parsed = ParseServerUrl(url);
  if (!parsed.address) {
    // A URL that fails to parse is still shown with its password masked.
    path_ = MaskUrlPassword(url);
    return Problem(ArchiveProblem::BadUrl, Text(path_), Text(parsed.error));
  }
  const ServerAddress& address = *parsed.address;
  // Kept so Failure can mask the password wherever a driver message repeats it.
  password_ = address.password;
  path_ = DisplayUrl(address);
  if (QSqlDatabase::contains(connectionName_)) {
    return Problem(ArchiveProblem::Failed, Text(path_), ConnectionTakenDetail(connectionName_));
  }
  database_ = QSqlDatabase::addDatabase(dialect_->driverName, connectionName_);
  if (!database_.isValid()) {
    return Problem(ArchiveProblem::Failed, Text(path_), MissingDriverDetail(dialect_->driverName));
  }
  database_.setHostName(Text(address.host));
  if (address.port) database_.setPort(*address.port);
  if (!address.user.empty()) database_.setUserName(Text(address.user));
  // Without one in the URL libpq reads PGPASSWORD or ~/.pgpass itself.
  if (address.password) database_.setPassword(Text(*address.password));
  database_.setDatabaseName(Text(address.database));
  database_.setConnectOptions(
      ServerConnectOptions(options.serverMilliseconds, address.limits, address.sslMode));
  return Connect(mode, options.serverMilliseconds);
}

ArchiveResult MeasurementArchive::Connect(OpenMode mode, int statementMilliseconds) {
  if (!database_.open()) return Failure(database_.lastError());
  // The raw libpq handle is taken only for PostgreSQL. Without it, serverConnection_ stays null
  // and neither the deadline nor lost-connection detection applies.
  if (dialect_ == &PostgresDialect() && database_.driver() != nullptr) {
    const QVariant handle = database_.driver()->handle();
    // Qt names the type as libpq declares it: "PGconn*" or "pg_conn*".
    if (handle.isValid() && (qstrcmp(handle.typeName(), "PGconn*") == 0 ||
                             qstrcmp(handle.typeName(), "pg_conn*") == 0)) {
      // The QVariant holds the connection pointer itself, so constData points at that pointer.
      serverConnection_ = *static_cast<void* const*>(handle.constData());
    }
  }
  QSqlQuery setup(database_);
  for (const QString& statement : dialect_->sessionSetup(statementMilliseconds)) {
    if (!Exec(setup, statement)) return Failure(setup.lastError());
  }
  // Foreign objects are checked before any migration or write probe, so no foreign trigger runs on
  // them. ProbeWrite runs only for read-write, so a read-only file or a held lock shows at opening
  // rather than at the first Store.
  ArchiveResult result = CheckSchemaObjects();
  if (result.ok()) result = BringSchemaUpToDate(mode);
  if (result.ok() && mode == OpenMode::ReadWrite) result = ProbeWrite();
  return result;
}

ArchiveResult MeasurementArchive::CheckSchemaObjects() const {
  QSqlQuery query(database_);
  if (!Exec(query, dialect_->schemaObjects)) return Failure(query.lastError());
  // A trigger, view or rule is named before a mere extra table: it is what acts.
  std::optional<SchemaObject> stranger;
  // The first foreign table or index is kept unless an acting object turns up, which replaces it
  // and stops the scan. For example, rows for an extra table T and then a view V name V.
  while (query.next()) {
    const SchemaObject object{query.value(0).toString(), query.value(1).toString()};
    if (IsArchiveObject(object)) continue;
    const bool acts =
        object.kind != QLatin1String("table") && object.kind != QLatin1String("index");
    if (!stranger || acts) stranger = object;
    if (acts) break;
  }
  if (stranger) return Damaged(StrangerDetail(*stranger));
  return {};
}

// Reads the schema version: 0 for an empty database. Within a transaction
// it asks for the table first, as a failing statement would spoil a server's
// transaction.
ArchiveResult MeasurementArchive::ReadVersion(int& version, bool inTransaction) const {
  version = 0;
  // Inside a transaction, a missing version table gives version 0 without running a SELECT that
  // would fail.
  if (inTransaction && !Tables().contains(QStringLiteral("archive_schema"))) return {};
  const QString archiveSchema = QStringLiteral("archive_schema");
  const auto readRow = [&](QSqlQuery& query) -> ArchiveResult {
    if (!query.next()) return Problem(ArchiveProblem::NotAnArchive, Text(path_));
    const QVariant value = query.value(0);
    const auto number = WholeNumberIn(value, 0, INT_MAX);
    if (!number) return Damaged(ImpossibleValueDetail(archiveSchema, {}, "version", value));
    // A second row is damage too, and its value is the one quoted.
    if (query.next()) {
      return Damaged(ImpossibleValueDetail(archiveSchema, {}, "version", query.value(0)));
    }
    version = static_cast<int>(*number);
    return {};
  };
  QSqlQuery query(database_);
  if (Exec(query, QStringLiteral("SELECT version FROM archive_schema"))) return readRow(query);
  const ArchiveResult failure = Failure(query.lastError());
  // Problems other than a generic failure, such as a lock or an unreachable server, are returned
  // as they are. Only a generic failure is taken to mean the table is missing.
  if (failure.problem != ArchiveProblem::Failed) return failure;
  // No version table: an empty database is new, anything else is not ours.
  const QStringList tables = Tables();
  // A database with no tables at all is new: version 0.
  if (tables.isEmpty()) return {};
  // Another desk committed the schema between the two looks: read it now.
  if (tables.contains(archiveSchema) &&
      Exec(query, QStringLiteral("SELECT version FROM archive_schema"))) {
    return readRow(query);
  }
  return Problem(ArchiveProblem::NotAnArchive, Text(path_));
}

ArchiveResult MeasurementArchive::BringSchemaUpToDate(OpenMode mode) {
  int version = 0;
  // The first read runs outside any transaction, so an up-to-date archive opens without taking the
  // write lock. A newer version is refused in both modes.
  if (const ArchiveResult read = ReadVersion(version, false); !read.ok()) return read;
  if (version > kArchiveSchemaVersion) {
    return Problem(ArchiveProblem::NewerVersion, Text(path_),
                   NewerVersionDetail(version, kArchiveSchemaVersion));
  }
  if (version == kArchiveSchemaVersion) return {};
  // Read-only cannot migrate. An empty database is reported as not an archive, and an older one as
  // needing an update.
  if (mode == OpenMode::ReadOnly) {
    return Problem(
        version == 0 ? ArchiveProblem::NotAnArchive : ArchiveProblem::OlderVersionReadOnly,
        Text(path_));
  }
  return RunInWriteTransaction([&]() -> ArchiveResult {
    // Another program may have updated it while this one waited for the lock.
    if (const ArchiveResult read = ReadVersion(version, true); !read.ok()) return read;
    if (version >= kArchiveSchemaVersion) return {};
    QSqlQuery query(database_);
    // Migrations run step by step inside one transaction. For example, from version 1 to a current
    // version of 3, MigrationTo(2) and then MigrationTo(3) run, and any failure rolls all of it
    // back.
    for (int target = version + 1; target <= kArchiveSchemaVersion; ++target) {
      for (const QString& statement : MigrationTo(target, *dialect_)) {
        if (!Exec(query, statement)) return Failure(query.lastError());
      }
    }
    if (!Prepare(query, QStringLiteral("UPDATE archive_schema SET version = ?")))
      return Failure(query.lastError());
    query.addBindValue(kArchiveSchemaVersion);
    if (!Exec(query)) return Failure(query.lastError());
    return {};
  });
}

ArchiveResult MeasurementArchive::ProbeWrite() {
  return RunInWriteTransaction([&]() -> ArchiveResult {
    QSqlQuery query(database_);
    // A no-op update that needs both the write lock and write access, yet changes no value.
    if (!Exec(query, QStringLiteral("UPDATE archive_schema SET version = version"))) {
      return Failure(query.lastError());
    }
    return {};
  });
}

// Each attempt begins, takes the dialect's extra write lock when it has one, runs work and
// commits; any failure rolls back. Only a Locked result is tried again, so work may run up to
// three times and must start afresh each time.
ArchiveResult MeasurementArchive::RunInWriteTransaction(
    const std::function<ArchiveResult()>& work) {
  ArchiveResult result;
  // A lock that outlasts the wait is waited for again: a list is not given
  // up because many downloads arrived at once.
  for (int attempt = 1; attempt <= kWriteAttempts; ++attempt) {
    QSqlQuery control(database_);
    if (!Exec(control, dialect_->beginWrite)) {
      result = Failure(control.lastError());
    } else if (!dialect_->writeLock.isEmpty() && !Exec(control, dialect_->writeLock)) {
      result = Failure(control.lastError());
      Exec(control, QStringLiteral("ROLLBACK"));
    } else {
      result = work();
      if (result.ok() && !Exec(control, QStringLiteral("COMMIT"))) {
        result = Failure(control.lastError());
      }
      if (!result.ok()) Exec(control, QStringLiteral("ROLLBACK"));
    }
    if (result.problem != ArchiveProblem::Locked) return result;
  }
  // Reached only when every attempt found the archive locked.
  result.reason += ' ' + StoreRetriedDetail(kWriteAttempts).toStdString();
  return result;
}

StoreOutcome MeasurementArchive::Store(const DownloadedList& list) {
  return StoreList(list, false);
}

// StoreKept passes anyGeneration as true, so a list that matches an existing generation is filed
// there even when the current generation does not conflict.
StoreOutcome MeasurementArchive::StoreKept(const DownloadedList& list) {
  return StoreList(list, true);
}

// For each stored generation of this device and programme, records whether every record it holds
// below the list's length equals the list's record at the same position. For example, generation 0
// matching positions 0 to 4 of a 6-record list gives {0: true}; one differing record gives {0:
// false}.
ArchiveResult MeasurementArchive::GenerationsMeeting(const DownloadedList& list,
                                                     std::map<int, bool>& meeting) const {
  QSqlQuery query(database_);
  if (!Prepare(
          query,
          QStringLiteral(
              "SELECT id, list_generation, position, hour_minute, month_year, day, duration_seconds"
              " FROM measurements WHERE device_identity = ? AND programme = ? AND position < ?")))
    return Failure(query.lastError());
  query.addBindValue(Text(list.deviceIdentity));
  query.addBindValue(Text(history::ProgrammeName(list.programme)));
  // Only positions the new list also has are compared, so a longer stored generation is judged on
  // the common part.
  query.addBindValue(static_cast<int>(list.records.size()));
  if (!Exec(query)) return Failure(query.lastError());
  while (query.next()) {
    const QString row = query.value(0).toString();
    const QVariant generationValue = query.value(1);
    const QVariant positionValue = query.value(2);
    const auto generation = WholeNumberIn(generationValue, 0, kLastGeneration);
    if (!generation) {
      return Damaged(ImpossibleValueDetail(kMeasurements, row, "list_generation", generationValue));
    }
    const auto position =
        WholeNumberIn(positionValue, 0, static_cast<qint64>(list.records.size()) - 1);
    if (!position) {
      return Damaged(ImpossibleValueDetail(kMeasurements, row, "position", positionValue));
    }
    device::MeasurementRecord record;
    if (const QString bad = ReadRecord(query, 3, row, record); !bad.isEmpty()) return Damaged(bad);
    const bool same = record == list.records[static_cast<std::size_t>(*position)];
    // The first row sets a generation's entry; each later row can only turn it false.
    const auto [entry, added] = meeting.emplace(static_cast<int>(*generation), same);
    if (!added) entry->second = entry->second && same;
  }
  return {};
}

StoreOutcome MeasurementArchive::StoreList(const DownloadedList& list, bool anyGeneration) {
  StoreOutcome outcome;
  if (!open_) {
    outcome.result = Problem(ArchiveProblem::CannotOpen, Text(path_));
    return outcome;
  }
  // A list longer than the position range is refused before anything is written.
  if (static_cast<qint64>(list.records.size()) > kListPositions) {
    outcome.result = Problem(ArchiveProblem::Failed, Text(path_));
    return outcome;
  }
  const ArchiveResult result =
      RunInWriteTransaction([&] { return StoreInTransaction(list, anyGeneration, outcome); });
  // On failure the counts are zeroed, so nothing from a failed attempt is reported as stored.
  if (!result.ok()) outcome = StoreOutcome{result, 0, 0, 0};
  return outcome;
}

ArchiveResult MeasurementArchive::StoreInTransaction(const DownloadedList& list, bool anyGeneration,
                                                     StoreOutcome& outcome) {
  outcome = StoreOutcome{};  // a try after a lock starts afresh
  const QString device = Text(list.deviceIdentity);
  const QString programme = Text(history::ProgrammeName(list.programme));
  QSqlQuery query(database_);
  // The device row and the generation row are made when missing. ON CONFLICT DO NOTHING keeps
  // existing ones, so a new device and programme pair starts at generation 0.
  if (!Prepare(query,
               QStringLiteral("INSERT INTO devices (identity) VALUES (?) ON CONFLICT DO NOTHING")))
    return Failure(query.lastError());
  query.addBindValue(device);
  if (!Exec(query)) return Failure(query.lastError());
  if (!Prepare(query, QStringLiteral("INSERT INTO list_generations (device_identity, programme, "
                                     "generation) VALUES (?, ?, 0) ON CONFLICT DO NOTHING")))
    return Failure(query.lastError());
  query.addBindValue(device);
  query.addBindValue(programme);
  if (!Exec(query)) return Failure(query.lastError());
  if (!Prepare(query, QStringLiteral("SELECT generation FROM list_generations WHERE "
                                     "device_identity = ? AND programme = ?")))
    return Failure(query.lastError());
  query.addBindValue(device);
  query.addBindValue(programme);
  if (!Exec(query) || !query.next()) return Failure(query.lastError());
  const QVariant currentValue = query.value(0);
  const auto current = WholeNumberIn(currentValue, 0, kLastGeneration);
  if (!current) {
    return Damaged(ImpossibleValueDetail(QStringLiteral("list_generations"), device, "generation",
                                         currentValue));
  }
  int generation = static_cast<int>(*current);

  std::map<int, bool> meeting;
  if (const ArchiveResult read = GenerationsMeeting(list, meeting); !read.ok()) return read;
  std::optional<int> holding;  // the latest generation the list continues
  // Walks from the highest generation down and keeps the newest one that the list fully continues.
  for (auto it = meeting.rbegin(); it != meeting.rend() && !holding; ++it) {
    if (it->second) holding = it->first;
  }
  const auto currentMeets = meeting.find(generation);
  // The current generation conflicts when at least one of its records at these positions differs
  // from the list.
  const bool conflicts = currentMeets != meeting.end() && !currentMeets->second;
  // With a matching generation, a kept list or a conflict files it there. With a conflict and no
  // match, the current generation is advanced. Otherwise the current generation stays, because it
  // matches or holds no records at these positions. For example, current generation 2 differs at
  // position 0 while generation 1 matches, so the list is stored under 1.
  if (holding && (anyGeneration || conflicts)) {
    // Another list of the same identity, or one kept elsewhere: filed where it is.
    generation = *holding;
  } else if (conflicts) {
    // Other fields where the current generation has records: erased unseen.
    if (!Prepare(query, QStringLiteral("UPDATE list_generations SET generation = generation + 1"
                                       " WHERE device_identity = ? AND programme = ?")))
      return Failure(query.lastError());
    query.addBindValue(device);
    query.addBindValue(programme);
    if (!Exec(query)) return Failure(query.lastError());
    // The local value follows the row's increment so the inserts below use the new generation.
    ++generation;
  }
  outcome.listGeneration = generation;

  // One timestamp serves the whole list, so all its new records share it.
  const QString downloadedAt = list.downloadedAt.empty() ? NowUtc() : Text(list.downloadedAt);
  if (!Prepare(
          query,
          QStringLiteral(
              "INSERT INTO measurements (device_identity, programme, list_generation, position,"
              " hour_minute, month_year, day, duration_seconds, clock_century, used_at, valid,"
              " first_downloaded_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
              " ON CONFLICT DO NOTHING")))
    return Failure(query.lastError());
  for (std::size_t position = 0; position < list.records.size(); ++position) {
    const device::MeasurementRecord& record = list.records[position];
    // A record whose start cannot be decoded is still stored, with used_at NULL and valid 0.
    // Date-range reads in Uses never match a NULL used_at.
    const auto start = history::DecodeUseStart(record, list.clockCentury);
    query.addBindValue(device);
    query.addBindValue(programme);
    query.addBindValue(generation);
    query.addBindValue(static_cast<int>(position));
    query.addBindValue(record.hourMinute);
    query.addBindValue(record.monthYear);
    query.addBindValue(record.day);
    query.addBindValue(record.durationSeconds);
    query.addBindValue(list.clockCentury);
    query.addBindValue(start ? QVariant(UsedAtText(*start))
                             : QVariant(QMetaType::fromType<QString>()));
    query.addBindValue(start ? 1 : 0);
    query.addBindValue(downloadedAt);
    if (!Exec(query)) return Failure(query.lastError());
    // An existing row skipped by ON CONFLICT affects no rows and counts as already kept. Storing
    // the same 10 records again gives 0 added and 10 already kept.
    if (query.numRowsAffected() > 0) {
      ++outcome.added;
    } else {
      ++outcome.alreadyKept;
    }
  }
  return {};
}

// A new pair starts at 1, the generation after an erased 0. An existing one advances by one only
// while it lies from 0 up to below kLastGeneration; otherwise no row changes and the generation is
// reported as impossible.
ArchiveResult MeasurementArchive::NoteListErased(const std::string& deviceIdentity,
                                                 history::Programme programme) {
  if (!open_) return Problem(ArchiveProblem::CannotOpen, Text(path_));
  return RunInWriteTransaction([&]() -> ArchiveResult {
    QSqlQuery query(database_);
    // Past the last generation the note is refused, not wrapped round.
    if (!Prepare(
            query,
            QStringLiteral(
                "INSERT INTO list_generations (device_identity, programme, generation) VALUES (?, "
                "?, 1)"
                " ON CONFLICT (device_identity, programme) DO UPDATE"
                " SET generation = list_generations.generation + 1"
                " WHERE list_generations.generation >= 0 AND list_generations.generation < ?")))
      return Failure(query.lastError());
    query.addBindValue(Text(deviceIdentity));
    query.addBindValue(Text(history::ProgrammeName(programme)));
    query.addBindValue(static_cast<qlonglong>(kLastGeneration));
    if (!Exec(query)) return Failure(query.lastError());
    if (query.numRowsAffected() == 0) {
      return Damaged(ImpossibleValueDetail(QStringLiteral("list_generations"), Text(deviceIdentity),
                                           "generation", QVariant()));
    }
    return {};
  });
}

UsesResult MeasurementArchive::Uses(const UseFilter& filter) const {
  UsesResult result;
  if (!open_) {
    result.result = Problem(ArchiveProblem::CannotOpen, Text(path_));
    return result;
  }
  // WHERE 1 = 1 lets each optional filter simply append an AND clause.
  QString sql = QStringLiteral(
      "SELECT id, device_identity, programme, list_generation, position, hour_minute, month_year,"
      " day, duration_seconds, clock_century, first_downloaded_at FROM measurements WHERE 1 = 1");
  if (filter.deviceIdentity) sql += QStringLiteral(" AND device_identity = ?");
  // The range's end is exclusive at the day after `to`, so every minute of `to` is included. The
  // text comparison relies on the "YYYY-MM-DDTHH:MM" form written by UsedAtText.
  if (filter.range) sql += QStringLiteral(" AND used_at >= ? AND used_at < ?");
  // Sorting by id last makes the order deterministic when the other keys tie.
  sql += QStringLiteral(" ORDER BY device_identity, programme, list_generation, position, id");
  QSqlQuery query(database_);
  if (!Prepare(query, sql)) {
    result.result = Failure(query.lastError());
    return result;
  }
  if (filter.deviceIdentity) query.addBindValue(Text(*filter.deviceIdentity));
  if (filter.range) {
    query.addBindValue(Text(history::FormatIsoDate(filter.range->from)));
    query.addBindValue(Text(history::FormatIsoDate(history::AddDays(filter.range->to, 1))));
  }
  if (!Exec(query)) {
    result.result = Failure(query.lastError());
    return result;
  }
  constexpr qint64 kMostCentury = 0xFF;  // a byte of the device's clock
  constexpr qsizetype kLongestTimestamp = 64;
  while (query.next()) {
    const QString row = query.value(0).toString();
    // Clears the uses so a partial list is never returned with the refusal.
    const auto refuse = [&](const char* column, int index) {
      result.uses.clear();
      result.result =
          Damaged(ImpossibleValueDetail(kMeasurements, row, column, query.value(index)));
      return result;
    };
    history::ArchivedUse use;
    const auto identity = TextUpTo(query.value(1), kLongestIdentity);
    if (!identity) return refuse("device_identity", 1);
    use.deviceIdentity = identity->toStdString();
    // A programme name the history module does not know is refused as damage.
    const auto programme = history::ProgrammeFromName(query.value(2).toString().toStdString());
    if (!programme) return refuse("programme", 2);
    use.programme = *programme;
    const auto generation = WholeNumberIn(query.value(3), 0, kLastGeneration);
    if (!generation) return refuse("list_generation", 3);
    use.listGeneration = static_cast<int>(*generation);
    // Positions are read back within the same 0 to 65534 range the writer allows.
    const auto position = WholeNumberIn(query.value(4), 0, kListPositions - 1);
    if (!position) return refuse("position", 4);
    use.position = static_cast<int>(*position);
    if (const QString bad = ReadRecord(query, 5, row, use.record); !bad.isEmpty()) {
      result.uses.clear();
      result.result = Damaged(bad);
      return result;
    }
    const auto century = WholeNumberIn(query.value(9), 0, kMostCentury);
    if (!century) return refuse("clock_century", 9);
    use.clockCentury = static_cast<int>(*century);
    // first_downloaded_at must be text of at most 64 bytes.
    const auto downloadedAt = TextUpTo(query.value(10), kLongestTimestamp);
    if (!downloadedAt) return refuse("first_downloaded_at", 10);
    use.firstDownloadedAt = downloadedAt->toStdString();
    result.uses.push_back(std::move(use));
  }
  return result;
}

DevicesResult MeasurementArchive::Devices() const {
  DevicesResult result;
  if (!open_) {
    result.result = Problem(ArchiveProblem::CannotOpen, Text(path_));
    return result;
  }
  QSqlQuery query(database_);
  if (!Exec(query, QStringLiteral("SELECT identity FROM devices ORDER BY identity"))) {
    result.result = Failure(query.lastError());
    return result;
  }
  const QString devices = QStringLiteral("devices");
  while (query.next()) {
    const auto identity = TextUpTo(query.value(0), kLongestIdentity);
    if (!identity) {
      result.devices.clear();
      result.result = Damaged(ImpossibleValueDetail(devices, QString(), "identity", query.value(0)));
      return result;
    }
    // The label is filled below from the loans, once all identities have been read.
    result.devices.push_back({identity->toStdString(), {}});
  }
  // If the loans cannot be read, the devices are dropped and that failure is returned.
  const LoansResult loans = Loans();
  if (!loans.result.ok()) {
    result.devices.clear();
    result.result = loans.result;
    return result;
  }
  for (ArchivedDevice& device : result.devices) {
    // The patient's name is used only when the device has a current loan that has a patient.
    const history::Loan* current = loans.loans.Current(device.identity);
    if (current != nullptr && current->patient) device.patientLabel = current->patient->name;
  }
  return result;
}

// A failure in Devices leaves its list empty, so the labels come back empty too. Each device
// listed gets an entry, holding whatever label Devices left for it.
history::PatientLabels MeasurementArchive::PatientLabels() const {
  history::PatientLabels labels;
  for (const ArchivedDevice& device : Devices().devices) {
    labels[device.identity] = device.patientLabel;
  }
  return labels;
}

}  // namespace ombrel::archive
