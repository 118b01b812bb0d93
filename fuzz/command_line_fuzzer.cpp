// SPDX-License-Identifier: GPL-3.0-or-later
// ombrel's own command line on QCommandLineParser: its options, the export's
// (--export-history, --device, --from, --to) with any values and file
// extensions, `--opt=value` and `--opt value` forms, and any bytes. A line
// gives options or an exit code (0 for help and version, the usage code for
// a mistake); an export request names a file of a known extension and a
// range that does not end before it starts, and only a line that the
// start-up sees asking for an export gives one, since that decides whether
// a display is needed.
#include <fuzzer/FuzzedDataProvider.h>

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "fuzz_check.h"

namespace {

constexpr int kMaxArguments = 8;
constexpr std::size_t kMaxArgumentBytes = 120;

constexpr const char* kVocabulary[] = {
    "--export-history", "--export-history=out.csv", "--export-history=OUT.JSON",
    "--export-history=r.pdf", "--export-history=x.txt", "--export-history=", "--device",
    "--device=serial:A", "--device=", "--from", "--from=2026-01-01", "--from=2026-02-30",
    "--to", "--to=2025-12-31", "--to=9999-12-31", "--archive", "--archive=postgresql://u:p@h/d",
    "--history", "--simulate", "--simulate=", "--connect", "--connect=2", "--connect=0",
    "--open=patient", "--open", "--control", "--hid-trace", "--exit-when-ready", "--", "-",
    "out.csv", "2026-01-01", "--print-udev-rule", "--unknown", "-x", "--help", "-v"};

std::string Argument(FuzzedDataProvider& input) {
  if (input.ConsumeIntegralInRange<int>(0, 3) == 0) {
    return input.ConsumeRandomLengthString(kMaxArgumentBytes);
  }
  return input.PickValueInArray(kVocabulary);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  QStringList arguments{QStringLiteral("ombrel")};
  for (int n = input.ConsumeIntegralInRange<int>(0, kMaxArguments); n > 0; --n) {
    arguments.push_back(QString::fromStdString(Argument(input)));
  }
  const ombrel::app::CommandLineOutcome outcome = ombrel::app::ParseCommandLine(arguments);
  if (!outcome.options) {
    FUZZ_CHECK(outcome.exitCode == 0 || outcome.exitCode == ombrel::app::kUsageExitCode);
    return 0;
  }
  FUZZ_CHECK(outcome.exitCode == 0);
  const auto& request = outcome.options->historyExport;
  if (!request) return 0;
  if (!ombrel::app::AsksForHistoryExport(arguments) || !ombrel::app::AsksForTextOnly(arguments)) {
    std::fprintf(stderr, "export asked by: %s\n", qPrintable(arguments.join(QStringLiteral(" | "))));
  }
  FUZZ_CHECK(ombrel::app::AsksForHistoryExport(arguments));
  FUZZ_CHECK(ombrel::app::AsksForTextOnly(arguments));
  FUZZ_CHECK(ombrel::history::ExportFormatOf(request->outPath).has_value());
  if (const auto range = request->Range()) FUZZ_CHECK(!(range->to < range->from));
  if (request->deviceIdentity) FUZZ_CHECK(!request->deviceIdentity->empty());
  return 0;
}
