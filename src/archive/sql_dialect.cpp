// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/sql_dialect.h"

#include <algorithm>

namespace ombrel::archive {
namespace {

// SQLite's primary result codes (sqlite3.h), the low byte of an extended code.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteNotADatabase = 26;
constexpr int kPrimaryCodeMask = 0xFF;

QString SqliteConnectOptions(int busyMilliseconds, bool readOnly) {
  QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMilliseconds);
  if (readOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
  return options;
}

ArchiveProblem SqliteProblemOf(const QSqlError& error) {
  bool isNumber = false;
  const int code = error.nativeErrorCode().toInt(&isNumber) & kPrimaryCodeMask;
  if (!isNumber) return ArchiveProblem::Failed;
  switch (code) {
    case kSqliteBusy:
    case kSqliteLocked:
      return ArchiveProblem::Locked;
    case kSqliteReadOnly:
      return ArchiveProblem::ReadOnly;
    case kSqliteFull:
      return ArchiveProblem::DiskFull;
    case kSqliteCantOpen:
      return ArchiveProblem::CannotOpen;
    case kSqliteCorrupt:
    case kSqliteNotADatabase:
      return ArchiveProblem::NotAnArchive;
    default:
      return ArchiveProblem::Failed;
  }
}

// A commit is durable before it returns, the journal's removal included
// (EXTRA syncs the folder too): the patient dialog allows the erase then.
QStringList SqliteSessionSetup(int /*statementMilliseconds*/) {
  return {QStringLiteral("PRAGMA synchronous = EXTRA")};
}

// libpq counts its connect time-out in whole seconds, at least 2.
constexpr int kLeastConnectSeconds = 2;
constexpr int kMillisecondsPerSecond = 1000;
// Any fixed number: the key of the one server-wide lock writers take turns on.
constexpr qint64 kWriteLockKey = 0x4F4D4252;  // "OMBR"

// A connection idle this long is probed, every interval, until count probes
// went unanswered; data left unacknowledged for the user time-out ends it.
constexpr char kKeepalivesIdleSeconds[] = "10";
constexpr char kKeepalivesIntervalSeconds[] = "5";
constexpr char kKeepalivesCount[] = "3";
constexpr char kTcpUserTimeoutMilliseconds[] = "20000";

QString PostgresConnectOptions(int waitMilliseconds, bool /*readOnly*/) {
  return ServerConnectOptions(waitMilliseconds, {}, {});
}

QStringList PostgresSessionSetup(int statementMilliseconds) {
  return {QStringLiteral("SET statement_timeout = %1").arg(statementMilliseconds)};
}

// SQLSTATE classes and codes (PostgreSQL's errcodes.txt).
ArchiveProblem PostgresProblemOf(const QSqlError& error) {
  const QString state = error.nativeErrorCode();
  if (state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01") ||
      state == QLatin1String("57P02") || state == QLatin1String("57P03") ||
      state == QLatin1String("57014")) {
    return ArchiveProblem::Unreachable;  // connection lost, server shut down, statement time-out
  }
  if (state.startsWith(QLatin1String("28"))) return ArchiveProblem::CannotOpen;  // refused login
  if (state == QLatin1String("42501") || state == QLatin1String("25006")) {
    return ArchiveProblem::ReadOnly;  // no right to write, or a read-only server
  }
  if (state == QLatin1String("53100")) return ArchiveProblem::DiskFull;
  if (state == QLatin1String("55P03") || state == QLatin1String("40P01") ||
      state == QLatin1String("40001")) {
    return ArchiveProblem::Locked;
  }
  if (state == QLatin1String("3D000")) return ArchiveProblem::NoSuchDatabase;
  if (state.isEmpty() && error.type() == QSqlError::ConnectionError) {
    // libpq gives no code when it cannot log in at all; its words tell why.
    const QString text = error.text();
    if (text.contains(QLatin1String("database")) && text.contains(QLatin1String("does not exist"))) {
      return ArchiveProblem::NoSuchDatabase;
    }
    if (text.contains(QLatin1String("password")) ||
        text.contains(QLatin1String("authentication"))) {
      return ArchiveProblem::CannotOpen;
    }
    return ArchiveProblem::Unreachable;
  }
  return ArchiveProblem::Failed;
}

// Tables, indexes, sequences and views of the schema the session works in,
// its own triggers and rules: what schema_objects.h checks.
constexpr char kPostgresSchemaObjects[] =
    "SELECT CASE c.relkind WHEN 'r' THEN 'table' WHEN 'p' THEN 'table' WHEN 'i' THEN 'index'"
    " WHEN 'I' THEN 'index' WHEN 'S' THEN 'sequence' WHEN 'v' THEN 'view' WHEN 'm' THEN 'view'"
    " ELSE 'other' END, c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
    " WHERE n.nspname = current_schema()"
    " UNION ALL SELECT 'trigger', t.tgname FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid"
    " JOIN pg_namespace n ON n.oid = c.relnamespace"
    " WHERE NOT t.tgisinternal AND n.nspname = current_schema()"
    " UNION ALL SELECT 'rule', r.rulename FROM pg_rules r WHERE r.schemaname = current_schema()";

}  // namespace

QString ServerConnectOptions(int waitMilliseconds, const std::map<std::string, std::string>& given,
                             const std::string& sslMode) {
  const int seconds = std::max(
      kLeastConnectSeconds, (waitMilliseconds + kMillisecondsPerSecond - 1) / kMillisecondsPerSecond);
  std::map<std::string, std::string> options{
      {"connect_timeout", std::to_string(seconds)},
      {"keepalives", "1"},
      {"keepalives_idle", kKeepalivesIdleSeconds},
      {"keepalives_interval", kKeepalivesIntervalSeconds},
      {"keepalives_count", kKeepalivesCount},
      {"tcp_user_timeout", kTcpUserTimeoutMilliseconds},
  };
  for (const auto& [key, value] : given) options[key] = value;
  if (!sslMode.empty()) options["sslmode"] = sslMode;
  QStringList joined;
  for (const auto& [key, value] : options) {
    joined.push_back(QString::fromStdString(key) + QLatin1Char('=') + QString::fromStdString(value));
  }
  return joined.join(QLatin1Char(';'));
}

const SqlDialect& PostgresDialect() {
  static const SqlDialect dialect{
      QStringLiteral("QPSQL"),
      QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"),
      QStringLiteral("BEGIN"),
      QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kWriteLockKey),
      &PostgresConnectOptions,
      &PostgresSessionSetup,
      &PostgresProblemOf,
      QString::fromLatin1(kPostgresSchemaObjects),
  };
  return dialect;
}

const SqlDialect& SqliteDialect() {
  static const SqlDialect dialect{
      QStringLiteral("QSQLITE"),
      QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"),
      QStringLiteral("BEGIN IMMEDIATE"),
      QString(),
      &SqliteConnectOptions,
      &SqliteSessionSetup,
      &SqliteProblemOf,
      QStringLiteral("SELECT type, name FROM sqlite_master"),
  };
  return dialect;
}

}  // namespace ombrel::archive
