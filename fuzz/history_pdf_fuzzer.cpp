// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF report of archive rows with hostile strings: a device identity and
// a patient label of any bytes (control and bidi characters, invalid UTF-8,
// long words that cannot wrap, text of other scripts), uses with any fields
// and century, any range, day split and the settings the window allows.
// The report is written as the window and the command line write it; it
// either says why not and keeps the file that was there, or leaves a whole
// PDF: "%PDF-" first, "%%EOF" last, a cross-reference table whose every
// entry points at its object, and one page at least beside the session list.
#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "history/calendar_date.h"
#include "history/history_export.h"
#include "history_window/history_export_file.h"
#include "history_window/history_report.h"
#include "scratch_folder.h"

namespace {

using ombrel::history::ArchivedUse;
using ombrel::history::CalendarDate;
using ombrel::history::Programme;

// Enough uses for a second page of sessions, few enough for a quick input.
constexpr int kMaxUses = 90;
constexpr std::size_t kMaxTextBytes = 400;
constexpr char kOldFile[] = "the report written before";

std::string g_path;

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string Text(FuzzedDataProvider& input) {
  static constexpr const char* kHostile[] = {
      "\u202eevil\u202c", "a\x01\x1f\x7f\x08", "\xff\xfe\xfd", "line\r\nbreak\ttab",
      "\u0645\u0631\u064a\u0636 \u05d7\u05d5\u05dc\u05d4", "\u60a3\u8005\U0001F600\u200d\u2067x",
      "(unbalanced) \\ %% /Name <<>> endobj", "e\u0301\u0301\u0301\u0301\u0301", "", " "};
  switch (input.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      return input.PickValueInArray(kHostile);
    case 1:
      // A word longer than any line, so no wrap can place it.
      return std::string(input.ConsumeIntegralInRange<std::size_t>(1, kMaxTextBytes),
                         input.ConsumeIntegralInRange<char>('A', 'z'));
    default:
      return input.ConsumeRandomLengthString(kMaxTextBytes);
  }
}

ArchivedUse AnyUse(FuzzedDataProvider& input, const std::string& identity) {
  ArchivedUse use;
  use.deviceIdentity = identity;
  use.programme = input.ConsumeBool() ? Programme::SleepInduction : Programme::LightTherapy;
  if (input.ConsumeBool()) {
    use.record.monthYear = static_cast<std::uint16_t>(input.ConsumeIntegralInRange<int>(1, 12) * 100 +
                                                      input.ConsumeIntegralInRange<int>(20, 26));
    use.record.day = input.ConsumeIntegralInRange<std::uint8_t>(1, 31);
    use.record.hourMinute = static_cast<std::uint16_t>(input.ConsumeIntegralInRange<int>(0, 23) * 100 +
                                                       input.ConsumeIntegralInRange<int>(0, 59));
  } else {
    use.record.monthYear = input.ConsumeIntegral<std::uint16_t>();
    use.record.day = input.ConsumeIntegral<std::uint8_t>();
    use.record.hourMinute = input.ConsumeIntegral<std::uint16_t>();
  }
  use.record.durationSeconds = input.ConsumeIntegral<std::uint16_t>();
  // A byte of the device's clock, as the archive reads it back.
  use.clockCentury = input.ConsumeBool() ? 0 : input.ConsumeIntegralInRange<int>(0, 255);
  use.listGeneration = input.ConsumeIntegral<int>();
  use.position = input.ConsumeIntegral<int>();
  use.firstDownloadedAt = Text(input);
  return use;
}

// The settings as the window's boxes allow them.
ombrel::history_window::ReportSettings AnySettings(FuzzedDataProvider& input) {
  ombrel::history_window::ReportSettings settings;
  for (double& threshold : settings.thresholdMinutes) {
    threshold = input.ConsumeIntegralInRange<int>(0, 1440);
  }
  settings.splitMinute = input.ConsumeIntegralInRange<int>(0, 1439);
  settings.rule.minutesPerDay = input.ConsumeIntegralInRange<int>(0, 1440);
  settings.rule.percentOfDays = input.ConsumeIntegralInRange<int>(0, 100);
  settings.rule.windowDays = input.ConsumeIntegralInRange<long>(1, 3660);
  settings.rule.withinDays = input.ConsumeIntegralInRange<long>(1, 3660);
  return settings;
}

ombrel::history_window::RangeRequest AnyRange(FuzzedDataProvider& input) {
  ombrel::history_window::RangeRequest request;
  request.choice = static_cast<ombrel::history::RangeChoice>(input.ConsumeIntegralInRange<int>(0, 5));
  if (input.ConsumeBool()) {
    const CalendarDate from = ombrel::history::DateOfDayNumber(input.ConsumeIntegralInRange<long>(-719468, 2932896));
    request.custom = ombrel::history::DateRange{
        from, ombrel::history::AddDays(from, input.ConsumeIntegralInRange<long>(-3, 800))};
  }
  return request;
}

// The offset after "startxref", or npos.
std::size_t StartOfCrossReferences(const std::string& pdf) {
  const std::size_t keyword = pdf.rfind("startxref");
  if (keyword == std::string::npos) return std::string::npos;
  return std::strtoul(pdf.c_str() + keyword + 9, nullptr, 10);
}

// Every in-use entry of the table points at "N G obj" of its own number.
void CheckCrossReferences(const std::string& pdf) {
  const std::size_t table = StartOfCrossReferences(pdf);
  FUZZ_CHECK(table < pdf.size() && pdf.compare(table, 4, "xref") == 0);
  std::size_t at = pdf.find('\n', table) + 1;
  const unsigned long firstObject = std::strtoul(pdf.c_str() + at, nullptr, 10);
  const char* countText = std::strchr(pdf.c_str() + at, ' ');
  FUZZ_CHECK(countText != nullptr);
  const unsigned long count = std::strtoul(countText, nullptr, 10);
  FUZZ_CHECK(count >= 4);
  at = pdf.find('\n', at) + 1;
  for (unsigned long i = 0; i < count; ++i, at += 20) {
    // Entries are 20 bytes: "oooooooooo ggggg n\r\n" or " n \n".
    FUZZ_CHECK(at + 20 <= pdf.size());
    if (pdf[at + 17] != 'n') continue;
    const std::size_t offset = std::strtoul(pdf.c_str() + at, nullptr, 10);
    const std::string object = std::to_string(firstObject + i) + " 0 obj";
    FUZZ_CHECK(offset < pdf.size() && pdf.compare(offset, object.size(), object) == 0);
  }
}

void CheckWholePdf(const std::string& pdf) {
  FUZZ_CHECK(pdf.rfind("%PDF-", 0) == 0);
  const std::size_t end = pdf.rfind("%%EOF");
  FUZZ_CHECK(end != std::string::npos);
  FUZZ_CHECK(pdf.find_first_not_of("\r\n", end + 5) == std::string::npos);
  CheckCrossReferences(pdf);
  // The first page and the sessions' own page at least.
  const std::size_t pages = pdf.find("/Type /Pages");
  FUZZ_CHECK(pages != std::string::npos);
  const std::size_t count = pdf.find("/Count ", pages);
  FUZZ_CHECK(count != std::string::npos && std::strtoul(pdf.c_str() + count + 7, nullptr, 10) >= 2);
}

}  // namespace

// Fontconfig keeps the patterns of fonts it matched, for the process's life.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(*argc, *argv);
  QApplication::setApplicationName(QStringLiteral("ombrel"));
  g_path = (FuzzScratchFolder("history-pdf") / "report.pdf").string();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string identity = Text(input);
  const std::string label = Text(input);
  const auto settings = AnySettings(input);
  const auto range = AnyRange(input);
  const CalendarDate today{input.ConsumeIntegralInRange<int>(2016, 2030), input.ConsumeIntegralInRange<int>(1, 12),
                           input.ConsumeIntegralInRange<int>(1, 28)};
  std::vector<ArchivedUse> uses;
  for (int n = input.ConsumeIntegralInRange<int>(0, kMaxUses); n > 0 && input.remaining_bytes() > 0; --n) {
    uses.push_back(AnyUse(input, identity));
  }
  const auto report = ombrel::history_window::BuildHistoryReport(identity, label, std::move(uses), range,
                                                                 today, settings);
  const QDateTime madeAt = QDateTime::fromSecsSinceEpoch(input.ConsumeIntegral<std::int32_t>(), QTimeZone::utc());

  std::ofstream(g_path, std::ios::binary | std::ios::trunc) << kOldFile;
  QString error;
  const bool written = ombrel::history_window::WriteHistoryFile(
      ombrel::history::ExportFormat::Pdf, QString::fromStdString(g_path), report, madeAt, error);
  const std::string file = ReadFile(g_path);
  if (!written) {
    FUZZ_CHECK(!error.isEmpty());
    FUZZ_CHECK(file == kOldFile);
    return 0;
  }
  FUZZ_CHECK(error.isEmpty());
  CheckWholePdf(file);
  return 0;
}
