// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/guards/schema_objects.h"

#include "archive/texts/archive_texts.h"

namespace ombrel::archive {
namespace {

// Every version's names: an older file is opened to be updated.
constexpr const char* kTables[] = {"archive_schema", "devices", "measurements", "list_generations",
                                   "patients", "loans"};
// Index names from both engines: SQLite's are the names the migrations give, and PostgreSQL adds
// its own for primary keys.
constexpr const char* kIndexes[] = {"measurement_identity", "measurement_identity_by_generation",
                                    // PostgreSQL's names for the primary keys.
                                    "devices_pkey", "measurements_pkey", "list_generations_pkey",
                                    "patient_identity", "loan_start", "patients_pkey",
                                    "loans_pkey"};
// PostgreSQL's counters behind the self-numbering keys.
constexpr const char* kSequences[] = {"measurements_id_seq", "patients_id_seq", "loans_id_seq"};

// A linear search over a fixed array. N is deduced from the array, so a name added to a list needs
// no count changed.
template <std::size_t N>
bool Named(const QString& name, const char* const (&names)[N]) {
  for (const char* known : names) {
    if (name == QLatin1String(known)) return true;
  }
  return false;
}

}  // namespace

bool IsArchiveObject(const SchemaObject& object) {
  // Names starting with "sqlite_" (the engine's own catalogue and automatic indexes) pass only as
  // tables or indexes. A view or trigger with such a name still fails below.
  const bool engines = object.name.startsWith(QLatin1String("sqlite_"));
  if (object.kind == QLatin1String("table")) return engines || Named(object.name, kTables);
  if (object.kind == QLatin1String("index")) return engines || Named(object.name, kIndexes);
  // Sequences exist only on PostgreSQL, so no engine prefix is accepted for them.
  if (object.kind == QLatin1String("sequence")) return Named(object.name, kSequences);
  // Any other kind, such as view, trigger, rule or an unknown word, is never the archive's own.
  return false;
}

// Each known kind has a whole sentence of its own so that it translates with its own article. An
// unknown kind falls back to naming the object alone.
QString StrangerDetail(const SchemaObject& object) {
  if (object.kind == QLatin1String("trigger")) {
    return Tr("It holds a trigger, %1, which no measurement archive has.").arg(object.name);
  }
  if (object.kind == QLatin1String("view")) {
    return Tr("It holds a view, %1, which no measurement archive has.").arg(object.name);
  }
  if (object.kind == QLatin1String("rule")) {
    return Tr("It holds a rule, %1, which no measurement archive has.").arg(object.name);
  }
  if (object.kind == QLatin1String("table")) {
    return Tr("It holds a table, %1, which no measurement archive has.").arg(object.name);
  }
  if (object.kind == QLatin1String("index")) {
    return Tr("It holds an index, %1, which no measurement archive has.").arg(object.name);
  }
  return Tr("It holds %1, which no measurement archive has.").arg(object.name);
}

}  // namespace ombrel::archive
