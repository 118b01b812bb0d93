// SPDX-License-Identifier: GPL-3.0-or-later
// Times the patient dialog's download of both measurement lists, in the
// tool's own dialogs on Qt, from a virtual Ombrel that sends one record
// every interval. Prints one JSON line of milliseconds:
//   ombrel-transfer-bench [--records=N] [--interval-ms=N]
// N records in each list (default 255, the most a list holds), one every
// interval (default 1 ms).
#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <string>

#include "archive/archive_writer.h"
#include "archive/patient_archive_writer.h"
#include "device/virtual/virtual_hid_library.h"
#include "application/application.h"
#include "transfer/transfer_device.h"
#include "transfer/transfer_run.h"
#include "transfer/transfer_timing_library.h"
#include "ui/qt/qt_window_system.h"

namespace {

constexpr int kUsageExitCode = 2;
constexpr int kFailureExitCode = 1;

double MsBetween(ombrel::bench::SteadyTime from, ombrel::bench::SteadyTime to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

void PrintTimes(const ombrel::bench::TransferDeviceOptions& options,
                const ombrel::bench::TransferRun& run,
                const ombrel::bench::TransferTimingLibrary& timing) {
  const auto command = *timing.commandSent();
  std::printf(
      "{\"records\":%d,\"intervalMs\":%d,\"deviceSendMs\":%d,\"openToCommandMs\":%.3f,"
      "\"commandToListedMs\":%.3f,\"commandToLastReadMs\":%.3f,\"lastReadToListedMs\":%.3f}\n",
      2 * options.recordsPerList, options.intervalMs, options.SendTimeMs(),
      MsBetween(*run.opened(), command), MsBetween(command, *run.filled()),
      MsBetween(command, *timing.lastRecordRead()),
      MsBetween(*timing.lastRecordRead(), *run.filled()));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const auto options = ombrel::bench::ParseTransferDeviceOptions(QCoreApplication::arguments());
  if (!options) {
    std::fputs("usage: ombrel-transfer-bench [--records=1..255] [--interval-ms=0..1000]\n",
               stderr);
    return kUsageExitCode;
  }
  ombrel::device::VirtualHidLibrary virtualLibrary;
  virtualLibrary.AddDevice(ombrel::bench::TransferDevice(*options));
  ombrel::bench::TransferTimingLibrary timing(
      virtualLibrary, *virtualLibrary.Firmware(ombrel::bench::kTransferDevicePath));

  // The dialog stores both lists once they are complete, as in the tool;
  // a fresh file, so that every list is new to it.
  QTemporaryDir archiveDirectory;
  if (!archiveDirectory.isValid()) {
    std::fputs("ombrel-transfer-bench: cannot make a folder for the archive\n", stderr);
    return kFailureExitCode;
  }
  ombrel::archive::ArchiveWriter archiveWriter(
      archiveDirectory.filePath(QStringLiteral("transfer.sqlite")).toStdString());
  ombrel::archive::PatientArchiveWriter patientArchive(archiveWriter);

  ombrel::ui::qt::QtWindowSystem windows;
  ombrel::CHID_OmbrelApp app(windows);
  app.patientDialog.archive = &patientArchive;
  ombrel::bench::TransferRun run(app, windows, options->recordsPerList, options->recordsPerList);
  app.InitInstance({windows, timing, &virtualLibrary});

  if (!run.connected() || !run.opened() || !run.filled() || !timing.commandSent() ||
      !timing.lastRecordRead()) {
    std::fputs("ombrel-transfer-bench: the download did not complete\n", stderr);
    return kFailureExitCode;
  }
  PrintTimes(*options, run, timing);
  return 0;
}
