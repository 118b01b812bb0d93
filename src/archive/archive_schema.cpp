// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive_schema.h"

namespace ombrel::archive {
namespace {

QStringList Version1() {
  return {
      QStringLiteral("CREATE TABLE archive_schema (version INTEGER NOT NULL)"),
      QStringLiteral("INSERT INTO archive_schema (version) VALUES (0)"),
      QStringLiteral("CREATE TABLE devices ("
                     " identity TEXT PRIMARY KEY,"
                     " patient_label TEXT NOT NULL DEFAULT '')"),
      QStringLiteral("CREATE TABLE measurements ("
                     " id %ID%,"
                     " device_identity TEXT NOT NULL,"
                     " programme TEXT NOT NULL,"
                     " position INTEGER NOT NULL,"
                     " hour_minute INTEGER NOT NULL,"
                     " month_year INTEGER NOT NULL,"
                     " day INTEGER NOT NULL,"
                     " duration_seconds INTEGER NOT NULL,"
                     " clock_century INTEGER NOT NULL,"
                     " used_at TEXT,"
                     " valid INTEGER NOT NULL,"
                     " first_downloaded_at TEXT NOT NULL)"),
      QStringLiteral("CREATE UNIQUE INDEX measurement_identity ON measurements"
                     " (device_identity, programme, position,"
                     " hour_minute, month_year, day, duration_seconds)"),
  };
}

QStringList Version2() {
  return {
      QStringLiteral("ALTER TABLE measurements"
                     " ADD COLUMN list_generation INTEGER NOT NULL DEFAULT 0"),
      QStringLiteral("DROP INDEX measurement_identity"),
      QStringLiteral("CREATE UNIQUE INDEX measurement_identity_by_generation ON measurements"
                     " (device_identity, programme, list_generation, position,"
                     " hour_minute, month_year, day, duration_seconds)"),
      QStringLiteral("CREATE TABLE list_generations ("
                     " device_identity TEXT NOT NULL,"
                     " programme TEXT NOT NULL,"
                     " generation INTEGER NOT NULL,"
                     " PRIMARY KEY (device_identity, programme))"),
  };
}

}  // namespace

QStringList MigrationTo(int target, const SqlDialect& dialect) {
  QStringList statements;
  if (target == 1) statements = Version1();
  if (target == 2) statements = Version2();
  statements.replaceInStrings(QStringLiteral("%ID%"), dialect.autoIdColumn);
  return statements;
}

}  // namespace ombrel::archive
