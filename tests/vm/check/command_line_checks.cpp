// SPDX-License-Identifier: GPL-3.0-or-later
// ombrelctl over hidapi and the kernel: `show --json` gives the firmware's
// state by the codec's field names, and `measurements download` every
// stored record.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "checks.h"
#include "device/device_record_fields.h"
#include "device/measurement_exchange.h"
#include "device/settings_reports.h"

// environ is handed to posix_spawn so ombrelctl runs with this process's environment.
extern char** environ;

namespace ombrel::vmcheck {
namespace {

using Clock = std::chrono::steady_clock;

// Start-up and a whole transfer under emulation without acceleration.
constexpr std::chrono::milliseconds kRunWithin{60000};
// Under emulation a read can miss the tool's 10 ms time-out; the run is tried again.
constexpr int kAttempts = 5;

// Only the tool's standard output is captured; its standard error stays the one inherited from
// this process.
struct CommandRun {
  int exitStatus = -1;  // -1: killed or not started
  std::string out;
};

CommandRun RunTool(const std::string& program, const std::vector<std::string>& arguments) {
  CommandRun run;
  int pipeEnds[2];
  // On failure exitStatus keeps -1 and out stays empty.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return run;
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The words are copied first so that argv can point at writable character buffers.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops the write end so that read returns 0 once the tool and everything holding
  // that end have exited.
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return run;
  }
  const Clock::time_point deadline = Clock::now() + kRunWithin;
  char buffer[4096];
  // poll waits at most 100 ms at a time, so the deadline is looked at even while the tool writes
  // nothing; poll errors just go round again, and end-of-file or a read error ends the loop.
  while (Clock::now() < deadline) {
    pollfd readable{pipeEnds[0], POLLIN, 0};
    if (poll(&readable, 1, 100) <= 0) continue;
    const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    run.out.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  // Only a tool still running at the deadline is killed; otherwise waitpid waits for the exit that
  // follows end-of-file.
  if (Clock::now() >= deadline) kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  // A killed tool does not count as exited, so exitStatus keeps -1.
  if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
  return run;
}

CommandRun RunRepeatedly(CheckContext& context, const std::vector<std::string>& arguments) {
  CommandRun run;
  // run starts at -1, which forces the first run; later runs happen only while the last exit
  // status was not 0, five at most, and the last run is returned.
  for (int attempt = 0; attempt < kAttempts && run.exitStatus != 0; ++attempt) {
    run = RunTool(context.options.ctlPath, arguments);
  }
  return run;
}

// The record the settings reports of the firmware model give, decoded by the codec.
device::DeviceRecord ExpectedRecord(CheckContext& context) {
  // Each settings layout decodes its own input report from the model into the one record, so
  // together they fill the fields that show --json should print.
  device::DeviceRecord record;
  for (const device::SettingsReport* layout : device::SettingsReports()) {
    const ReportBytes report = ExpectedInputReport(context, layout->inputId);
    device::DecodeSettingsReport(*layout, report, &record);
  }
  return record;
}

void CheckShow(CheckContext& context) {
  const CommandRun run = RunRepeatedly(context, {"--device=" + context.path, "show", "--json"});
  // Parsed without exceptions: output that is not JSON gives a discarded value, which is no
  // object, so the check fails instead of throwing.
  const nlohmann::json document = nlohmann::json::parse(run.out, nullptr, false);
  // The one device's result in the document every command writes.
  const nlohmann::json shown =
      document.is_object() && document["devices"].size() == 1 ? document["devices"][0]["result"]
                                                              : nlohmann::json();
  // The detail carries the exit status, the byte count and the "unread" entry when the result has
  // one.
  if (!context.log.Expect(run.exitStatus == 0 && shown.is_object(), "ombrelctl show --json",
                          "exit status " + std::to_string(run.exitStatus) + ", " +
                              std::to_string(run.out.size()) + " bytes" +
                              (shown.contains("unread") ? ", unread " + shown["unread"].dump()
                                                        : std::string()))) {
    return;
  }
  const device::DeviceRecord expected = ExpectedRecord(context);
  std::string differences;
  // Each mismatch adds " key=shown (firmware n)": a field printed as 3 while the firmware holds 5
  // adds " key=3 (firmware 5)", and an absent key is printed as "missing".
  for (const device::RecordFieldInfo& info : device::kRecordFields) {
    const std::string key(info.key);
    const unsigned wanted = device::FieldValue(expected, info.field);
    if (!shown.contains(key) || shown[key] != wanted) {
      differences += " " + key + "=" + (shown.contains(key) ? shown[key].dump() : "missing") +
                     " (firmware " + std::to_string(wanted) + ")";
    }
  }
  context.log.Expect(differences.empty(), "ombrelctl show --json fields",
                     differences.empty() ? "every codec field as the firmware holds it"
                                         : differences);
}

void CheckDownload(CheckContext& context) {
  const CommandRun run = RunRepeatedly(
      context,
      {"--device=" + context.path, "measurements", "download", "--format=csv", "--no-archive"});
  std::vector<std::string> durations;
  std::istringstream lines(run.out);
  std::string line;
  // An empty output yields no rows at all.
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) {
    // Rows ending in CRLF lose the carriage return before the columns are split.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // duration_seconds is the sixth column; the device path holds no comma.
    std::size_t start = 0;
    // Stepping past five commas leaves start at the sixth column: in "a,b,c,d,e,12,f" it points at
    // "12", and the substring runs up to the next comma. A row with fewer than five commas is
    // skipped.
    for (int comma = 0; comma < 5 && start != std::string::npos; ++comma) {
      start = line.find(',', start);
      if (start != std::string::npos) ++start;
    }
    if (start != std::string::npos) durations.push_back(line.substr(start, line.find(',', start) - start));
  }
  std::vector<std::string> stored;
  // Sleep-induction records come first, then light-therapy records, each list in stored order, so
  // the CSV rows must match in count and order.
  for (const auto* list : {&context.config.state.sleepInductionRecords,
                           &context.config.state.lightTherapyRecords}) {
    for (const device::MeasurementRecord& record : *list) {
      stored.push_back(std::to_string(record.durationSeconds));
    }
  }
  // Durations are compared as text, so the CSV must print seconds as plain decimals, as
  // std::to_string does.
  context.log.Expect(run.exitStatus == 0 && durations == stored,
                     "ombrelctl measurements download",
                     std::to_string(durations.size()) + " rows of " +
                         std::to_string(stored.size()) + " records, exit status " +
                         std::to_string(run.exitStatus));
}

}  // namespace

void CheckCommandLine(CheckContext& context) {
  // An empty ctlPath leaves out show and download and only notes that in the log.
  if (context.options.ctlPath.empty()) {
    context.log.Note("no ombrelctl given: its checks are left out");
    return;
  }
  CheckShow(context);
  CheckDownload(context);
  // The kernel gave the records ombrelctl asked for to every reader, the check's own too.
  device::DropWaitingMeasurementReports(*context.library, context.handle);
}

}  // namespace ombrel::vmcheck
