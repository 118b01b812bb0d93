// SPDX-License-Identifier: GPL-3.0-or-later
// Times what archiving two full measurement lists costs the thread that asks
// for it, as the patient dialog would: the writer is made, both lists of 255
// records are queued, and the caller polls for the outcomes every
// millisecond as a dialog timer would. Every archive call the caller makes
// is timed; the longest is the stall. Prints one JSON line of milliseconds:
//   ombrel-archive-bench
#include <stdlib.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "archive/archive_writer.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kFailureExitCode = 1;
constexpr int kListRecords = 255;
constexpr auto kGiveUpAfter = 30s;

std::vector<ombrel::device::MeasurementRecord> FullList(int hour) {
  std::vector<ombrel::device::MeasurementRecord> records;
  for (int i = 0; i < kListRecords; ++i) {
    records.push_back({static_cast<std::uint16_t>(hour * 100 + i % 60),
                       static_cast<std::uint16_t>((i % 12 + 1) * 100 + 26),
                       static_cast<std::uint8_t>(i % 28 + 1), static_cast<std::uint16_t>(600 + i)});
  }
  return records;
}

// Runs `call` and keeps the longest time any call took.
template <class Call>
auto Timed(double& longestMs, Call&& call) {
  const auto start = Clock::now();
  auto result = call();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (ms > longestMs) longestMs = ms;
  return result;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  std::string folder = "/tmp/ombrel-archive-bench-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) return kFailureExitCode;
  double longestMs = 0;
  double storedMs = 0;
  bool stored = false;
  {
    using ombrel::archive::ArchiveWriter;
    using ombrel::archive::DownloadedList;
    using ombrel::history::Programme;
    DownloadedList sleep{"BENCH-1", Programme::SleepInduction, 0, FullList(22), {}};
    DownloadedList light{"BENCH-1", Programme::LightTherapy, 0, FullList(7), {}};
    const auto start = Clock::now();
    auto writer = Timed(
        longestMs, [&] { return std::make_unique<ArchiveWriter>(folder + "/archive.sqlite"); });
    Timed(longestMs, [&] { return writer->Submit(std::move(sleep)); });
    Timed(longestMs, [&] { return writer->Submit(std::move(light)); });
    std::size_t outcomes = 0;
    while (outcomes < 2 && Clock::now() - start < kGiveUpAfter) {
      std::this_thread::sleep_for(1ms);
      for (const auto& outcome : Timed(longestMs, [&] { return writer->TakeOutcomes(); })) {
        ++outcomes;
        stored = outcome.store.AllKept(kListRecords) && outcome.store.added == kListRecords;
        if (!stored) std::fprintf(stderr, "%s\n", outcome.store.result.reason.c_str());
      }
    }
    storedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    stored = stored && outcomes == 2;
  }
  std::filesystem::remove_all(folder);
  if (!stored) {
    std::fputs("ombrel-archive-bench: the lists were not stored\n", stderr);
    return kFailureExitCode;
  }
  std::printf("{\"records\":%d,\"longestStallMs\":%.3f,\"storedMs\":%.3f}\n", 2 * kListRecords,
              longestMs, storedMs);
  return 0;
}
