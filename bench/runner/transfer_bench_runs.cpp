// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/transfer_bench_runs.h"

#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "runner/child_process.h"

namespace ombrel::bench {
namespace {

// This timeout applies separately to reading the output and to waiting for exit.
constexpr auto kRunTimeout = std::chrono::seconds(60);
// Becomes the command figure's maxExcess: the tool may take at most 20 ms more than the device's
// send time.
constexpr double kMaxOverheadMs = 20;

struct TransferSample {
  double deviceSendMs = 0;
  double commandToListedMs = 0;
  double openToListedMs = 0;
  double lastReadToListedMs = 0;
  double commandToLastReadMs = 0;
};

// Starts the transfer bench with no arguments, so it uses its own defaults. The output is parsed
// without exceptions: text that is not JSON gives a discarded value, which fails the is_object
// check below.
std::optional<TransferSample> RunOnce(const Programs& programs, std::string* error) {
  auto child = ChildProcess::Start({programs.transferBench}, programs.logPath, error);
  if (!child) return std::nullopt;
  const std::string output = child->ReadAllOutput(kRunTimeout);
  const auto end = child->WaitForExit(kRunTimeout);
  const auto times = nlohmann::json::parse(output, nullptr, false);
  if (!end || !WIFEXITED(end->waitStatus) || WEXITSTATUS(end->waitStatus) != 0 ||
      !times.is_object()) {
    *error = "the transfer bench failed (see " + programs.logPath + ")";
    return std::nullopt;
  }
  // Missing keys read as 0. The dialog-opened time is the sum of opening-to-command and
  // command-to-listed: 40 + 300 gives 340.
  return TransferSample{times.value("deviceSendMs", 0.0), times.value("commandToListedMs", 0.0),
                        times.value("openToCommandMs", 0.0) + times.value("commandToListedMs", 0.0),
                        times.value("lastReadToListedMs", 0.0),
                        times.value("commandToLastReadMs", 0.0)};
}

// "Reading" is command-to-last-read minus the device's send time, for example 515 - 510 = 5 ms.
// "Listing" is last-read-to-listed. Each is the median over all runs.
std::string Breakdown(const std::vector<TransferSample>& samples) {
  std::vector<double> reading, listing;
  for (const TransferSample& sample : samples) {
    reading.push_back(sample.commandToLastReadMs - sample.deviceSendMs);
    listing.push_back(sample.lastReadToListedMs);
  }
  char text[160];
  std::snprintf(text, sizeof text,
                "median %.1f ms from the last record due to its read (the 10 ms poll), "
                "%.1f ms from that read to the last line listed",
                Median(reading), Median(listing));
  return text;
}

}  // namespace

std::optional<std::vector<Figure>> MeasureTransfer(const Programs& programs, int runs,
                                                   std::string* error) {
  // Both figures use the device's send time as their floor.
  Figure fromCommand{"transfer 2x255 at 1/ms, command to listed", "ms", "device's send time"};
  fromCommand.maxExcess = kMaxOverheadMs;
  Figure fromOpening{"transfer 2x255 at 1/ms, dialog opened to listed", "ms", "device's send time"};
  fromOpening.note = "includes the patient dialog's build and its first 10 ms tick";
  std::vector<TransferSample> samples;
  for (int run = 0; run < runs; ++run) {
    auto sample = RunOnce(programs, error);
    if (!sample) return std::nullopt;
    fromCommand.tool.push_back(sample->commandToListedMs);
    fromCommand.floor.push_back(sample->deviceSendMs);
    fromOpening.tool.push_back(sample->openToListedMs);
    fromOpening.floor.push_back(sample->deviceSendMs);
    samples.push_back(*sample);
  }
  // The breakdown goes on the command figure, while the opening figure keeps its fixed note.
  fromCommand.note = Breakdown(samples);
  return std::vector<Figure>{fromCommand, fromOpening};
}

}  // namespace ombrel::bench
