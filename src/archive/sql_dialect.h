// SPDX-License-Identifier: GPL-3.0-or-later
// Everything in the archive's SQL that differs from one database engine to
// another, in one place. The schema and the queries are written in the
// subset SQLite and PostgreSQL share (ON CONFLICT DO NOTHING included); only
// what is here changes with the engine.
#pragma once

#include <QSqlError>
#include <QString>
#include <QStringList>
#include <map>
#include <string>

#include "archive/archive_result.h"

namespace ombrel::archive {

struct SqlDialect {
  QString driverName;
  // The type of a surrogate key column that numbers itself.
  QString autoIdColumn;
  // Starts a transaction that takes the write lock at once, so what it reads
  // cannot change before it writes.
  QString beginWrite;
  // Run right after beginWrite when not empty: the lock that makes writers
  // from many processes take turns (SQLite's BEGIN IMMEDIATE does it alone).
  QString writeLock;
  // Connection options: a wait of `waitMilliseconds` on a locked file, or
  // for a server to answer.
  QString (*connectOptions)(int waitMilliseconds, bool readOnly);
  // Statements run once on a new connection; none for an embedded file.
  QStringList (*sessionSetup)(int statementMilliseconds);
  // The kind of a refusal, from the engine's own error code.
  ArchiveProblem (*problemOf)(const QSqlError& error);
  // Lists every object of the database as rows of (kind, name); see schema_objects.h.
  QString schemaObjects;
};

// The embedded default: Qt's QSQLITE driver, one file.
const SqlDialect& SqliteDialect();
// A shared server: Qt's QPSQL driver over libpq.
const SqlDialect& PostgresDialect();

// libpq's options for a server connection: the tool's own limits (the
// connect time-out from `waitMilliseconds`, TCP keepalives and a TCP user
// time-out, so a silent peer is noticed), each replaced by the URL's
// `given` one, and the URL's sslmode.
QString ServerConnectOptions(int waitMilliseconds, const std::map<std::string, std::string>& given,
                             const std::string& sslMode);

}  // namespace ombrel::archive
