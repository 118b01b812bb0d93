// SPDX-License-Identifier: GPL-3.0-or-later
// An archive file someone else wrote: the input builds it (schema version,
// devices and labels, measurement rows whose position, generation,
// programme, dates, counts and texts take any value, of any SQL type), then
// the tool reads it, stores a downloaded list into it, syncs it both ways
// and exports it as `ombrel --export-history` and `ombrelctl history` do.
// Each step ends with an outcome, never a crash; a list the archive says
// it stored can be read back whole.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "archive/archive_schema.h"
#include "archive/archive_sync.h"
#include "ctl/ctl_history_command.h"
#include "archive/history_export_file.h"
#include "archive/measurement_archive.h"
#include "archive/sql_dialect.h"
#include "fuzz_check.h"
#include "scratch_folder.h"
#include "history/history_export.h"
#include "history/day_split.h"
#include "history/statistics.h"

namespace {

namespace fs = std::filesystem;
using ombrel::archive::MeasurementArchive;
using ombrel::archive::OpenMode;

// kMaxRecords also bounds the positions written into rows, so stored positions and those of a
// downloaded list overlap.
constexpr int kMaxRows = 24;
constexpr int kMaxRecords = 8;
constexpr std::size_t kMaxTextBytes = 40;

// Both are set once in LLVMFuzzerInitialize; every input starts from a copy of the template
// instead of building the schema again.
fs::path g_folder;
fs::path g_template;  // an empty archive at the current schema

fs::path In(const char* name) { return g_folder / name; }

void MakeTemplate() {
  MeasurementArchive archive;
  // A failure here stops the fuzzer before any input runs, since no later step means anything
  // without a template.
  FUZZ_CHECK(archive.Open(g_template.string(), OpenMode::ReadWrite).ok());
}

// A text most often from a few, so rows share devices and programmes.
std::string Text(FuzzedDataProvider& input, std::initializer_list<const char*> usual) {
  // The pick runs over one more value than the list holds: each index below size gives a usual
  // text, and size itself gives random bytes; with kDevices, picks 0 to 2 give "serial:A",
  // "serial:B" or "", and 3 gives up to 40 random bytes.
  const auto pick = input.ConsumeIntegralInRange<std::size_t>(0, usual.size());
  if (pick < usual.size()) return *(usual.begin() + pick);
  return input.ConsumeRandomLengthString(kMaxTextBytes);
}

constexpr std::initializer_list<const char*> kDevices = {"serial:A", "serial:B", ""};
// "sleep_induction" appears twice, so it takes two of every five picks and rows of one programme
// pile up.
constexpr std::initializer_list<const char*> kProgrammes = {"sleep_induction", "light_therapy",
                                                            "sleep_induction", "later_programme"};

// One value of a column: mostly what the tool writes, else anything SQLite keeps.
void Bind(sqlite3_stmt* statement, int column, FuzzedDataProvider& input, std::int64_t low,
          std::int64_t high) {
  // Eight cases: any 64-bit value, any 32-bit value, text, a double, and four cases in [low,
  // high], so half the values fall in the range the tool writes.
  switch (input.ConsumeIntegralInRange<int>(0, 7)) {
    case 0:
      sqlite3_bind_int64(statement, column, input.ConsumeIntegral<std::int64_t>());
      return;
    case 1:
      sqlite3_bind_int64(statement, column, input.ConsumeIntegral<std::int32_t>());
      return;
    case 2: {
      const std::string text = input.ConsumeRandomLengthString(kMaxTextBytes);
      // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because `text` is destroyed
      // when the case returns.
      sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      return;
    }
    case 3:
      sqlite3_bind_double(statement, column, input.ConsumeFloatingPoint<double>());
      return;
    default:
      sqlite3_bind_int64(statement, column, input.ConsumeIntegralInRange<std::int64_t>(low, high));
      return;
  }
}

void BindText(sqlite3_stmt* statement, int column, const std::string& text) {
  sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Execute(sqlite3* database, const std::string& sql) {
  // Errors are dropped: a statement that fails against a changed schema leaves the file as it was
  // and the input goes on.
  sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
}

// The archive file the input describes, written with SQLite itself.
void WriteHostileArchive(FuzzedDataProvider& input, const fs::path& path) {
  // Each input overwrites the previous input's file, so no state carries over between inputs.
  fs::copy_file(g_template, path, fs::copy_options::overwrite_existing);
  sqlite3* database = nullptr;
  FUZZ_CHECK(sqlite3_open(path.c_str(), &database) == SQLITE_OK);
  // No journal and no syncing; the file only has to exist for this one input.
  Execute(database, "PRAGMA journal_mode=OFF");
  Execute(database, "PRAGMA synchronous=OFF");
  Execute(database, "BEGIN");
  // One input in eight gets a schema version from -1 to 4, most of them under the current tables.
  if (input.ConsumeIntegralInRange<int>(0, 7) == 0) {
    // An older or later schema, or none the tool knows.
    const int version = input.ConsumeIntegralInRange<int>(-1, 4);
    Execute(database, "UPDATE archive_schema SET version = " + std::to_string(version));
    // Only version 1 also gets its tables changed: the generation table, its index and column go,
    // and the identity index without generation comes back.
    if (version == 1) {
      Execute(database, "DROP INDEX measurement_identity_by_generation");
      Execute(database, "DROP TABLE list_generations");
      Execute(database, "ALTER TABLE measurements DROP COLUMN list_generation");
      Execute(database, "CREATE UNIQUE INDEX measurement_identity ON measurements"
                        " (device_identity, programme, position, hour_minute, month_year, day,"
                        " duration_seconds)");
    }
  }
  sqlite3_stmt* device = nullptr;
  sqlite3_prepare_v2(database, "INSERT OR IGNORE INTO devices (identity, patient_label) VALUES (?, ?)",
                     -1, &device, nullptr);
  // INSERT OR IGNORE skips a row that breaks a constraint, so repeated identities cost nothing.
  for (int n = input.ConsumeIntegralInRange<int>(0, 3); n > 0; --n) {
    BindText(device, 1, Text(input, kDevices));
    BindText(device, 2, input.ConsumeRandomLengthString(kMaxTextBytes));
    sqlite3_step(device);
    sqlite3_reset(device);
  }
  sqlite3_finalize(device);
  sqlite3_stmt* generation = nullptr;
  sqlite3_prepare_v2(database,
                     "INSERT OR IGNORE INTO list_generations (device_identity, programme, generation)"
                     " VALUES (?, ?, ?)", -1, &generation, nullptr);
  // With list_generations dropped, the prepare fails and leaves `generation` null, so no rows are
  // tried; finalizing a null statement does nothing in SQLite.
  for (int n = generation ? input.ConsumeIntegralInRange<int>(0, 2) : 0; n > 0; --n) {
    BindText(generation, 1, Text(input, kDevices));
    BindText(generation, 2, Text(input, kProgrammes));
    Bind(generation, 3, input, -2, 3);
    sqlite3_step(generation);
    sqlite3_reset(generation);
  }
  sqlite3_finalize(generation);
  sqlite3_stmt* row = nullptr;
  // This prepare fails once list_generation is dropped; the eleven-column form then takes over and
  // column 12 is never bound.
  const bool withGeneration =
      sqlite3_prepare_v2(database,
                         "INSERT OR IGNORE INTO measurements (device_identity, programme, position,"
                         " hour_minute, month_year, day, duration_seconds, clock_century, used_at,"
                         " valid, first_downloaded_at, list_generation)"
                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &row, nullptr) == SQLITE_OK;
  if (!withGeneration) {
    sqlite3_prepare_v2(database,
                       "INSERT OR IGNORE INTO measurements (device_identity, programme, position,"
                       " hour_minute, month_year, day, duration_seconds, clock_century, used_at,"
                       " valid, first_downloaded_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &row, nullptr);
  }
  // The loop also stops when the input runs out, since from then on every consumed value is a
  // default and rows would repeat.
  for (int n = input.ConsumeIntegralInRange<int>(0, kMaxRows); n > 0 && input.remaining_bytes() > 0; --n) {
    BindText(row, 1, Text(input, kDevices));
    BindText(row, 2, Text(input, kProgrammes));
    Bind(row, 3, input, -2, kMaxRecords);  // position
    // Example: 08:30 is 830, and 2399 is the highest the encoding gives.
    Bind(row, 4, input, 0, 2399);          // hour * 100 + minute
    // Example: 1226 is month 12 of year 26; 100 to 1299 spans months 1 to 12.
    Bind(row, 5, input, 100, 1299);        // month * 100 + year
    Bind(row, 6, input, 0, 31);
    Bind(row, 7, input, 0, 65535);
    Bind(row, 8, input, -1, 2);  // clock century
    BindText(row, 9, Text(input, {"2026-01-02T08:00", "2026-03-01T23:59", ""}));
    Bind(row, 10, input, 0, 1);
    BindText(row, 11, Text(input, {"2026-01-02T09:00:00Z", ""}));
    if (withGeneration) Bind(row, 12, input, -1, 3);
    sqlite3_step(row);
    sqlite3_reset(row);
  }
  sqlite3_finalize(row);
  // All rows land in one transaction.
  Execute(database, "COMMIT");
  sqlite3_close(database);
}

// Unlike the rows, this list stays inside what a download gives: a non-empty device, one of two
// programmes and fields in range.
ombrel::archive::DownloadedList AnyList(FuzzedDataProvider& input) {
  ombrel::archive::DownloadedList list;
  list.deviceIdentity = Text(input, {"serial:A", "serial:B"});
  list.programme = input.ConsumeBool() ? ombrel::history::Programme::SleepInduction
                                       : ombrel::history::Programme::LightTherapy;
  list.clockCentury = input.ConsumeIntegralInRange<int>(-1, 2);
  for (int n = input.ConsumeIntegralInRange<int>(0, kMaxRecords); n > 0; --n) {
    ombrel::device::MeasurementRecord record;
    record.hourMinute = input.ConsumeIntegralInRange<std::uint16_t>(0, 2399);
    record.monthYear = input.ConsumeIntegralInRange<std::uint16_t>(100, 1299);
    record.day = input.ConsumeIntegralInRange<std::uint8_t>(0, 31);
    record.durationSeconds = input.ConsumeIntegral<std::uint16_t>();
    list.records.push_back(record);
  }
  // A fixed time keeps every run of an input the same.
  list.downloadedAt = "2026-02-03T10:00:00Z";
  return list;
}

void Read(const fs::path& path) {
  MeasurementArchive archive;
  // A file the tool refuses to open ends this step without a check.
  if (!archive.Open(path.string(), OpenMode::ReadOnly).ok()) return;
  const auto devices = archive.Devices();
  const auto uses = archive.Uses();
  (void)archive.PatientLabels();
  // A failed read must say why.
  if (!uses.result.ok()) {
    FUZZ_CHECK(!uses.result.reason.empty());
    return;
  }
  int unplaced = 0;
  const auto lists = ombrel::archive::ListsToReplay(uses.uses, &unplaced);
  std::size_t replayed = 0;
  for (const auto& list : lists) replayed += list.records.size();
  // Each use can land in a replayed list or be counted as unplaced, but not both, so the two
  // together never exceed the uses read.
  FUZZ_CHECK(replayed + static_cast<std::size_t>(unplaced) <= uses.uses.size());
  std::ostringstream out;
  ombrel::history::WriteHistoryCsv(out, uses.uses, archive.PatientLabels());
  ombrel::history::WriteHistoryJson(out, uses.uses, archive.PatientLabels());
  // A fixed day keeps the range resolution independent of the clock.
  const ombrel::history::CalendarDate today{2026, 3, 1};
  if (const auto range = ombrel::history::ResolveRange(ombrel::history::RangeChoice::Last90Days, today, uses.uses,
                                                       ombrel::history::kDefaultDaySplitMinute)) {
    // Statistics and minutes per day run for every programme only when a range resolves; their
    // results are dropped, since only finishing counts.
    for (const auto programme : ombrel::history::kProgrammes) {
      (void)ombrel::history::ComputeStatistics(uses.uses, programme, *range, 30,
                                               ombrel::history::kDefaultDaySplitMinute);
      (void)ombrel::history::MinutesPerDay(uses.uses, programme, *range,
                                           ombrel::history::kDefaultDaySplitMinute);
    }
  }
  // The device and date filter takes the other query path.
  const auto filtered = archive.Uses({std::string("serial:A"),
                                      ombrel::history::DateRange{{2026, 1, 1}, {2026, 12, 31}}});
  (void)filtered;
}

// Stores the list, then finds every one of its records under the generation it was stored in.
void StoreInto(const fs::path& path, const ombrel::archive::DownloadedList& list, bool kept) {
  MeasurementArchive archive;
  if (!archive.Open(path.string(), OpenMode::ReadWrite).ok()) return;
  // A failed store must give a reason; a successful one must report every record kept.
  const auto outcome = kept ? archive.StoreKept(list) : archive.Store(list);
  if (!outcome.result.ok()) {
    FUZZ_CHECK(!outcome.result.reason.empty());
    return;
  }
  FUZZ_CHECK(outcome.AllKept(list.records.size()));
  const auto uses = archive.Uses({list.deviceIdentity, std::nullopt});
  // If reading back fails, the lookup is skipped.
  if (!uses.result.ok()) return;
  for (std::size_t position = 0; position < list.records.size(); ++position) {
    bool found = false;
    // A linear search per position is enough with at most eight records; a match needs the same
    // programme, the generation the store reported, the position and the record itself.
    for (const auto& use : uses.uses) {
      found = found || (use.programme == list.programme && use.listGeneration == outcome.listGeneration &&
                        use.position == static_cast<int>(position) && use.record == list.records[position]);
    }
    FUZZ_CHECK(found);
  }
}

void Export(const fs::path& path, FuzzedDataProvider& input) {
  const bool json = input.ConsumeBool();
  // The file name's extension matches the chosen format.
  const fs::path out = In(json ? "export.json" : "export.csv");
  std::optional<std::string> device;
  // The device filter may be missing, empty or random text.
  if (input.ConsumeBool()) device = Text(input, kDevices);
  (void)ombrel::archive::WriteHistoryExportFile(
      path.string(), {json ? ombrel::history::ExportFormat::Json : ombrel::history::ExportFormat::Csv,
                      out.string(), device, std::nullopt});
  ombrel::ctl::CtlArguments list;
  list.words = {"history", "list"};
  list.json = input.ConsumeBool();
  std::ostringstream out1;
  std::ostringstream err;
  // No device is ever reported as attached.
  const ombrel::archive::AttachedSerial noneAttached = [](const std::string&) {
    return std::optional<std::string>();
  };
  (void)ombrel::archive::RunCtlHistory(list, {path.string(), ""}, "ombrelctl", noneAttached, "fuzz",
                                       out1, err);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Static, so the application object lives for the whole run.
  static QCoreApplication application(*argc, *argv);
  g_folder = FuzzScratchFolder("archive");
  g_template = In("template.sqlite");
  MakeTemplate();
  // The scratch folder and everything in it go at exit.
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(g_folder, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const fs::path hostile = In("hostile.sqlite");
  const fs::path fresh = In("fresh.sqlite");
  WriteHostileArchive(input, hostile);
  // The list is drawn before the archive is read, so its bytes do not depend on what reading does.
  const auto list = AnyList(input);
  Read(hostile);
  // Pushed out of it into an archive of this tool, and a kept list pushed into it.
  fs::copy_file(g_template, fresh, fs::copy_options::overwrite_existing);
  // A failed sync must give a reason; the fresh archive is read either way.
  const auto pushed = ombrel::archive::SyncArchive(hostile.string(), fresh.string());
  if (!pushed.result.ok()) FUZZ_CHECK(!pushed.result.reason.empty());
  Read(fresh);
  // The same list twice, kept first, so the second store meets the rows the first one wrote.
  StoreInto(hostile, list, true);
  StoreInto(hostile, list, false);
  {
    MeasurementArchive archive;
    // Erasing and labelling follow the stores, so the export below sees their effect.
    if (archive.Open(hostile.string(), OpenMode::ReadWrite).ok()) {
      (void)archive.NoteListErased(list.deviceIdentity, list.programme);
      (void)archive.SetPatientLabel(list.deviceIdentity, input.ConsumeRandomLengthString(kMaxTextBytes));
    }
  }
  Export(hostile, input);
  std::error_code ignored;
  // Only journals and exports are removed; both archives are overwritten by the next input.
  for (const char* name : {"hostile.sqlite-journal", "fresh.sqlite-journal", "export.csv", "export.json"}) {
    fs::remove(In(name), ignored);
  }
  return 0;
}
