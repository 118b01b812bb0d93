// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/measurement_archive.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <map>

#include "archive/archive_schema.h"
#include "archive/archive_texts.h"

namespace ombrel::archive {
namespace {

std::atomic<int> connectionCount{0};

QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "YYYY-MM-DDTHH:MM", which sorts and compares as text in every engine.
QString UsedAtText(const history::UseStart& start) {
  return Text(history::FormatIsoDate(start.date)) + QStringLiteral("T%1:%2")
                                                        .arg(start.hour, 2, 10, QLatin1Char('0'))
                                                        .arg(start.minute, 2, 10, QLatin1Char('0'));
}

QString NowUtc() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate); }

using StoredFields = std::map<int, device::MeasurementRecord>;

device::MeasurementRecord RecordAt(const QSqlQuery& query, int first) {
  device::MeasurementRecord record;
  record.hourMinute = static_cast<std::uint16_t>(query.value(first).toUInt());
  record.monthYear = static_cast<std::uint16_t>(query.value(first + 1).toUInt());
  record.day = static_cast<std::uint8_t>(query.value(first + 2).toUInt());
  record.durationSeconds = static_cast<std::uint16_t>(query.value(first + 3).toUInt());
  return record;
}

}  // namespace

MeasurementArchive::MeasurementArchive(const SqlDialect& dialect)
    : chosenDialect_(dialect),
      dialect_(&dialect),
      connectionName_(QStringLiteral("ombrel-archive-%1").arg(++connectionCount)) {}

MeasurementArchive::~MeasurementArchive() { Close(); }

void MeasurementArchive::Close() {
  open_ = false;
  if (!database_.isValid()) return;
  database_.close();
  database_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(connectionName_);
}

ArchiveResult MeasurementArchive::Failure(const QSqlError& error) const {
  const std::string detail = MaskPassword(error.text().toStdString(), password_);
  return Problem(dialect_->problemOf(error), Text(path_), Text(detail));
}

ArchiveResult MeasurementArchive::Open(const std::string& path, OpenMode mode,
                                       const ArchiveOptions& options) {
  Close();
  password_.reset();
  dialect_ = &chosenDialect_;
  const ArchiveResult result =
      IsServerUrl(path) ? OpenServer(path, mode, options) : OpenFile(path, mode, options);
  if (!result.ok()) Close();
  open_ = result.ok();
  return result;
}

ArchiveResult MeasurementArchive::OpenFile(const std::string& path, OpenMode mode,
                                           const ArchiveOptions& options) {
  path_ = path;
  const QString file = Text(path);
  if (path.empty()) return Problem(ArchiveProblem::NoLocation, file);
  const bool readOnly = mode == OpenMode::ReadOnly;
  if (readOnly && !QFileInfo::exists(file)) {
    return Problem(ArchiveProblem::CannotOpen, file, MissingFileDetail());
  }
  const QString folder = QFileInfo(file).absolutePath();
  if (!readOnly && !QDir().mkpath(folder)) {
    return Problem(ArchiveProblem::CannotOpen, file, FolderNotMadeDetail(folder));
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
  dialect_ = &PostgresDialect();
  const ServerAddressResult parsed = ParseServerUrl(url);
  if (!parsed.address) {
    path_ = MaskUrlPassword(url);
    return Problem(ArchiveProblem::NoLocation, Text(path_), Text(parsed.error));
  }
  const ServerAddress& address = *parsed.address;
  password_ = address.password;
  path_ = DisplayUrl(address);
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
  QString connectOptions = dialect_->connectOptions(options.serverMilliseconds, false);
  if (!address.sslMode.empty()) {
    connectOptions += QStringLiteral(";sslmode=") + Text(address.sslMode);
  }
  database_.setConnectOptions(connectOptions);
  return Connect(mode, options.serverMilliseconds);
}

ArchiveResult MeasurementArchive::Connect(OpenMode mode, int statementMilliseconds) {
  if (!database_.open()) return Failure(database_.lastError());
  QSqlQuery setup(database_);
  for (const QString& statement : dialect_->sessionSetup(statementMilliseconds)) {
    if (!setup.exec(statement)) return Failure(setup.lastError());
  }
  ArchiveResult result = BringSchemaUpToDate(mode);
  if (result.ok() && mode == OpenMode::ReadWrite) result = ProbeWrite();
  return result;
}

// Reads the schema version: 0 for an empty database. Within a transaction
// it asks for the table first, as a failing statement would spoil a server's
// transaction.
ArchiveResult MeasurementArchive::ReadVersion(int& version, bool inTransaction) const {
  version = 0;
  if (inTransaction && !database_.tables().contains(QStringLiteral("archive_schema"))) {
    return {};
  }
  QSqlQuery query(database_);
  if (query.exec(QStringLiteral("SELECT version FROM archive_schema"))) {
    if (!query.next()) return Problem(ArchiveProblem::NotAnArchive, Text(path_));
    version = query.value(0).toInt();
    return {};
  }
  const ArchiveResult failure = Failure(query.lastError());
  if (failure.problem != ArchiveProblem::Failed) return failure;
  // No version table: an empty database is new, anything else is not ours.
  const QStringList tables = database_.tables();
  if (tables.isEmpty()) return {};
  // Another desk committed the schema between the two looks: read it now.
  if (tables.contains(QStringLiteral("archive_schema")) &&
      query.exec(QStringLiteral("SELECT version FROM archive_schema")) && query.next()) {
    version = query.value(0).toInt();
    return {};
  }
  return Problem(ArchiveProblem::NotAnArchive, Text(path_));
}

ArchiveResult MeasurementArchive::BringSchemaUpToDate(OpenMode mode) {
  int version = 0;
  if (const ArchiveResult read = ReadVersion(version, false); !read.ok()) return read;
  if (version > kArchiveSchemaVersion) {
    return Problem(ArchiveProblem::NewerVersion, Text(path_),
                   NewerVersionDetail(version, kArchiveSchemaVersion));
  }
  if (version == kArchiveSchemaVersion) return {};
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
    for (int target = version + 1; target <= kArchiveSchemaVersion; ++target) {
      for (const QString& statement : MigrationTo(target, *dialect_)) {
        if (!query.exec(statement)) return Failure(query.lastError());
      }
    }
    query.prepare(QStringLiteral("UPDATE archive_schema SET version = ?"));
    query.addBindValue(kArchiveSchemaVersion);
    if (!query.exec()) return Failure(query.lastError());
    return {};
  });
}

ArchiveResult MeasurementArchive::ProbeWrite() {
  return RunInWriteTransaction([&]() -> ArchiveResult {
    QSqlQuery query(database_);
    if (!query.exec(QStringLiteral("UPDATE archive_schema SET version = version"))) {
      return Failure(query.lastError());
    }
    return {};
  });
}

ArchiveResult MeasurementArchive::RunInWriteTransaction(
    const std::function<ArchiveResult()>& work) {
  QSqlQuery control(database_);
  if (!control.exec(dialect_->beginWrite)) return Failure(control.lastError());
  if (!dialect_->writeLock.isEmpty() && !control.exec(dialect_->writeLock)) {
    const ArchiveResult failure = Failure(control.lastError());
    control.exec(QStringLiteral("ROLLBACK"));
    return failure;
  }
  ArchiveResult result = work();
  if (result.ok() && !control.exec(QStringLiteral("COMMIT"))) result = Failure(control.lastError());
  if (!result.ok()) control.exec(QStringLiteral("ROLLBACK"));
  return result;
}

StoreOutcome MeasurementArchive::Store(const DownloadedList& list) { return StoreList(list, false); }

StoreOutcome MeasurementArchive::StoreKept(const DownloadedList& list) { return StoreList(list, true); }

std::optional<int> MeasurementArchive::GenerationHolding(const DownloadedList& list,
                                                         ArchiveResult& result) {
  QSqlQuery query(database_);
  query.prepare(QStringLiteral(
      "SELECT list_generation, position, hour_minute, month_year, day, duration_seconds"
      " FROM measurements WHERE device_identity = ? AND programme = ? AND position < ?"));
  query.addBindValue(Text(list.deviceIdentity));
  query.addBindValue(Text(history::ProgrammeName(list.programme)));
  query.addBindValue(static_cast<int>(list.records.size()));
  if (!query.exec()) {
    result = Failure(query.lastError());
    return std::nullopt;
  }
  std::map<int, bool> holds;  // generation: every record it has matches
  while (query.next()) {
    const int generation = query.value(0).toInt();
    const auto position = static_cast<std::size_t>(query.value(1).toInt());
    const bool same = RecordAt(query, 2) == list.records[position];
    const auto [entry, added] = holds.emplace(generation, same);
    if (!added) entry->second = entry->second && same;
  }
  for (auto it = holds.rbegin(); it != holds.rend(); ++it) {
    if (it->second) return it->first;
  }
  return std::nullopt;
}

StoreOutcome MeasurementArchive::StoreList(const DownloadedList& list, bool anyGeneration) {
  StoreOutcome outcome;
  if (!open_) {
    outcome.result = Problem(ArchiveProblem::CannotOpen, Text(path_));
    return outcome;
  }
  const ArchiveResult result =
      RunInWriteTransaction([&] { return StoreInTransaction(list, anyGeneration, outcome); });
  if (!result.ok()) outcome = StoreOutcome{result, 0, 0, 0};
  return outcome;
}

ArchiveResult MeasurementArchive::StoreInTransaction(const DownloadedList& list,
                                                     bool anyGeneration, StoreOutcome& outcome) {
  const QString device = Text(list.deviceIdentity);
  const QString programme = Text(history::ProgrammeName(list.programme));
  QSqlQuery query(database_);
  query.prepare(QStringLiteral("INSERT INTO devices (identity) VALUES (?) ON CONFLICT DO NOTHING"));
  query.addBindValue(device);
  if (!query.exec()) return Failure(query.lastError());
  query.prepare(
      QStringLiteral("INSERT INTO list_generations (device_identity, programme, "
                     "generation) VALUES (?, ?, 0) ON CONFLICT DO NOTHING"));
  query.addBindValue(device);
  query.addBindValue(programme);
  if (!query.exec()) return Failure(query.lastError());
  query.prepare(QStringLiteral(
      "SELECT generation FROM list_generations WHERE device_identity = ? AND programme = ?"));
  query.addBindValue(device);
  query.addBindValue(programme);
  if (!query.exec() || !query.next()) return Failure(query.lastError());
  int generation = query.value(0).toInt();
  if (anyGeneration) {
    ArchiveResult failure;
    const std::optional<int> holding = GenerationHolding(list, failure);
    if (!failure.ok()) return failure;
    if (holding) generation = *holding;
  }

  // What the current generation holds, position by position.
  query.prepare(QStringLiteral(
      "SELECT position, hour_minute, month_year, day, duration_seconds FROM measurements"
      " WHERE device_identity = ? AND programme = ? AND list_generation = ?"));
  query.addBindValue(device);
  query.addBindValue(programme);
  query.addBindValue(generation);
  if (!query.exec()) return Failure(query.lastError());
  StoredFields stored;
  while (query.next()) stored[query.value(0).toInt()] = RecordAt(query, 1);
  bool erasedUnseen = false;
  for (std::size_t position = 0; position < list.records.size(); ++position) {
    const auto found = stored.find(static_cast<int>(position));
    if (found != stored.end() && !(found->second == list.records[position])) erasedUnseen = true;
  }
  if (erasedUnseen) {
    query.prepare(
        QStringLiteral("UPDATE list_generations SET generation = generation + 1"
                       " WHERE device_identity = ? AND programme = ?"));
    query.addBindValue(device);
    query.addBindValue(programme);
    if (!query.exec()) return Failure(query.lastError());
    ++generation;
  }
  outcome.listGeneration = generation;

  const QString downloadedAt = list.downloadedAt.empty() ? NowUtc() : Text(list.downloadedAt);
  query.prepare(QStringLiteral(
      "INSERT INTO measurements (device_identity, programme, list_generation, position,"
      " hour_minute, month_year, day, duration_seconds, clock_century, used_at, valid,"
      " first_downloaded_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
      " ON CONFLICT DO NOTHING"));
  for (std::size_t position = 0; position < list.records.size(); ++position) {
    const device::MeasurementRecord& record = list.records[position];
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
    if (!query.exec()) return Failure(query.lastError());
    if (query.numRowsAffected() > 0) {
      ++outcome.added;
    } else {
      ++outcome.alreadyKept;
    }
  }
  return {};
}

ArchiveResult MeasurementArchive::NoteListErased(const std::string& deviceIdentity,
                                                 history::Programme programme) {
  if (!open_) return Problem(ArchiveProblem::CannotOpen, Text(path_));
  return RunInWriteTransaction([&]() -> ArchiveResult {
    QSqlQuery query(database_);
    query.prepare(QStringLiteral(
        "INSERT INTO list_generations (device_identity, programme, generation) VALUES (?, ?, 1)"
        " ON CONFLICT (device_identity, programme) DO UPDATE"
        " SET generation = list_generations.generation + 1"));
    query.addBindValue(Text(deviceIdentity));
    query.addBindValue(Text(history::ProgrammeName(programme)));
    if (!query.exec()) return Failure(query.lastError());
    return {};
  });
}

UsesResult MeasurementArchive::Uses(const UseFilter& filter) const {
  UsesResult result;
  if (!open_) {
    result.result = Problem(ArchiveProblem::CannotOpen, Text(path_));
    return result;
  }
  QString sql = QStringLiteral(
      "SELECT device_identity, programme, list_generation, position, hour_minute, month_year,"
      " day, duration_seconds, clock_century, first_downloaded_at FROM measurements WHERE 1 = 1");
  if (filter.deviceIdentity) sql += QStringLiteral(" AND device_identity = ?");
  if (filter.range) sql += QStringLiteral(" AND used_at >= ? AND used_at < ?");
  sql += QStringLiteral(" ORDER BY device_identity, programme, list_generation, position, id");
  QSqlQuery query(database_);
  query.prepare(sql);
  if (filter.deviceIdentity) query.addBindValue(Text(*filter.deviceIdentity));
  if (filter.range) {
    query.addBindValue(Text(history::FormatIsoDate(filter.range->from)));
    query.addBindValue(Text(history::FormatIsoDate(history::AddDays(filter.range->to, 1))));
  }
  if (!query.exec()) {
    result.result = Failure(query.lastError());
    return result;
  }
  while (query.next()) {
    const auto programme = history::ProgrammeFromName(query.value(1).toString().toStdString());
    if (!programme) continue;  // written by a later version; this one cannot place it
    history::ArchivedUse use;
    use.deviceIdentity = query.value(0).toString().toStdString();
    use.programme = *programme;
    use.listGeneration = query.value(2).toInt();
    use.position = query.value(3).toInt();
    use.record = RecordAt(query, 4);
    use.clockCentury = query.value(8).toInt();
    use.firstDownloadedAt = query.value(9).toString().toStdString();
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
  if (!query.exec(
          QStringLiteral("SELECT identity, patient_label FROM devices ORDER BY identity"))) {
    result.result = Failure(query.lastError());
    return result;
  }
  while (query.next()) {
    result.devices.push_back(
        {query.value(0).toString().toStdString(), query.value(1).toString().toStdString()});
  }
  return result;
}

history::PatientLabels MeasurementArchive::PatientLabels() const {
  history::PatientLabels labels;
  for (const ArchivedDevice& device : Devices().devices) {
    labels[device.identity] = device.patientLabel;
  }
  return labels;
}

ArchiveResult MeasurementArchive::SetPatientLabel(const std::string& deviceIdentity,
                                                  const std::string& label) {
  if (!open_) return Problem(ArchiveProblem::CannotOpen, Text(path_));
  return RunInWriteTransaction([&]() -> ArchiveResult {
    QSqlQuery query(database_);
    query.prepare(QStringLiteral(
        "INSERT INTO devices (identity, patient_label) VALUES (?, ?)"
        " ON CONFLICT (identity) DO UPDATE SET patient_label = excluded.patient_label"));
    query.addBindValue(Text(deviceIdentity));
    query.addBindValue(Text(label));
    if (!query.exec()) return Failure(query.lastError());
    return {};
  });
}

}  // namespace ombrel::archive
