// SPDX-License-Identifier: GPL-3.0-or-later
// The archive's tables, version by version. A file records its version in
// archive_schema; opening it runs the migrations from there to the current
// one, so a later tool opens an older file. Never edit a released step: add
// the next one.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "archive/sql_dialect.h"

namespace ombrel::archive {

// Version 1: devices with their patient label, and measurements kept unique
//   on (device, programme, position, raw fields).
// Version 2: measurements carry the list's generation, which advances at
//   each erase of the device's list, and the unique key takes it in, so a
//   use after an erase is never taken for the one that stood at its place.
// Version 3: patients, and loans of a device to a patient from a day until
//   the device's next loan; each device's patient label becomes one loan
//   from its first use (its first download for undated records).
inline constexpr int kArchiveSchemaVersion = 3;

// The statements that take a file from version `target` - 1 to `target`
// (1: from an empty file). `%ID%` in them stands for the dialect's
// self-numbering key column.
QStringList MigrationTo(int target, const SqlDialect& dialect);

}  // namespace ombrel::archive
