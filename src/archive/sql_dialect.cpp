// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/sql_dialect.h"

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

}  // namespace

const SqlDialect& SqliteDialect() {
  static const SqlDialect dialect{
      QStringLiteral("QSQLITE"),
      QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"),
      QStringLiteral("BEGIN IMMEDIATE"),
      &SqliteConnectOptions,
      &SqliteProblemOf,
  };
  return dialect;
}

}  // namespace ombrel::archive
