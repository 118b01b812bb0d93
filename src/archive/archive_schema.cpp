// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive_schema.h"

namespace ombrel::archive {
namespace {

// Starts archive_schema at 0 rather than at this step's number. The unique index on device,
// programme, position and the raw time fields makes a second insert of the same record from the
// same place conflict instead of adding a row.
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

// Rows already stored take list_generation 0 from the column default. The old index is dropped
// before the wider one is built; left in place, it would still refuse a record at the same
// position and time from a later generation. list_generations holds at most one row per device and
// programme.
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

// Patients are unique on display name and clinic id together, so the same name can stand twice
// under different clinic ids.
QStringList Version3() {
  return {
      QStringLiteral("CREATE TABLE patients ("
                     " id %ID%,"
                     " display_name TEXT NOT NULL,"
                     " clinic_id TEXT NOT NULL DEFAULT '')"),
      QStringLiteral("CREATE UNIQUE INDEX patient_identity ON patients (display_name, clinic_id)"),
      // patient_id NULL: the device came back and is lent to nobody from that day.
      QStringLiteral("CREATE TABLE loans ("
                     " id %ID%,"
                     " device_identity TEXT NOT NULL,"
                     " from_date TEXT NOT NULL,"
                     " patient_id INTEGER)"),
      QStringLiteral("CREATE UNIQUE INDEX loan_start ON loans (device_identity, from_date)"),
      QStringLiteral("INSERT INTO patients (display_name)"
                     " SELECT DISTINCT patient_label FROM devices WHERE patient_label <> ''"),
      QStringLiteral("INSERT INTO loans (device_identity, from_date, patient_id)"
                     " SELECT d.identity,"
                     " COALESCE((SELECT MIN(days.day) FROM ("
                     "   SELECT substr(m.used_at, 1, 10) AS day FROM measurements m"
                     "   WHERE m.device_identity = d.identity"
                     "   UNION ALL SELECT substr(m.first_downloaded_at, 1, 10) FROM measurements m"
                     "   WHERE m.device_identity = d.identity) AS days), '0001-01-01'),"
                     " p.id"
                     " FROM devices d JOIN patients p"
                     " ON p.display_name = d.patient_label AND p.clinic_id = ''"
                     " WHERE d.patient_label <> ''"),
  };
}

}  // namespace

// A target other than 1, 2 or 3 leaves the list empty, so a caller asking for a step that has none
// gets no statements rather than an error.
QStringList MigrationTo(int target, const SqlDialect& dialect) {
  QStringList statements;
  if (target == 1) statements = Version1();
  if (target == 2) statements = Version2();
  if (target == 3) statements = Version3();
  // Done after the choice of step, so every step's statements hold dialect-neutral text and only
  // this replacement differs per dialect.
  statements.replaceInStrings(QStringLiteral("%ID%"), dialect.autoIdColumn);
  return statements;
}

}  // namespace ombrel::archive
