// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/self_test_run.h"

#include <thread>

#include "device/hid_constants.h"
#include "core/test_steps.h"

namespace ombrel::ctl {
namespace {

using Clock = std::chrono::steady_clock;
// The dialog's timer 1 reads the status every 10 ms.
constexpr std::chrono::milliseconds kSelfTestPollPeriod{10};

// This gives the name that messages and step reports use, taken from the step's left picture. Any
// other picture gives an empty name.
std::string_view StepWhat(hardware_test::TestPicture picture) {
  switch (picture) {
    case hardware_test::TestPicture::RedCircle: return "red light";
    case hardware_test::TestPicture::GreenCircle: return "green light";
    case hardware_test::TestPicture::BlueCircle: return "blue light";
    case hardware_test::TestPicture::Speaker: return "loudspeaker";
    default: return "";
  }
}

// Closing the dialog during a test: 0xEF once, whatever the device answers.
void Abort(OpenOmbrel& ombrel, SelfTestResult& result) {
  // The abort value goes out in a single status write whose result is ignored, so `aborted` is set
  // even when that write fails.
  ombrel.record().testState = device::kTestStateAbort;
  ombrel.reports().WriteStatus();
  result.aborted = true;
}

// Starting: the device clock first takes the computer's, as the Test button does.
void SyncClock(OpenOmbrel& ombrel, const main_window::LocalClock& clock) {
  // An empty LocalClock falls back to the system's local time.
  main_window::CopyToClock(clock ? clock() : main_window::SystemLocalTime(), ombrel.record());
  const bool clockSent = ombrel.reports().WriteClock();
  const bool centurySent = ombrel.reports().WriteCentury();
  // The clock and century are read back only when both writes succeeded. None of these results is
  // checked, so a failed clock sync does not stop the test.
  if (clockSent && centurySent && ombrel.reports().ReadClock()) ombrel.reports().ReadCentury();
}

}  // namespace

// Entries that send a command write the next-step state and move on. Every other entry polls the
// status report until testState equals that entry's acknowledgement, or until its deadline passes.
SelfTestResult RunSelfTest(OpenOmbrel& ombrel, const SelfTestRequest& request) {
  SelfTestResult result;
  // Report 0x05 carries the battery counters and the measurement counts back as held.
  if (!ombrel.reports().ReadStatus()) {
    result.error = "cannot read the status report before the test";
    return result;
  }
  SyncClock(ombrel, request.clock);
  // `what` keeps the name of the latest command step, so the wait entry that follows it reports
  // and names that step.
  std::string_view what;
  for (std::size_t step = 0; step < hardware_test::kTestSteps.size(); ++step) {
    const hardware_test::TestStep& entry = hardware_test::kTestSteps[step];
    if (entry.sendsCommand) {
      what = StepWhat(entry.leftPicture);
      ombrel.record().testState = device::kTestStateNextStep;
      if (!ombrel.reports().WriteStatus()) {
        result.error = "cannot send the command of step " +
                       std::to_string(result.acknowledgedSteps + 1) + " (" + std::string(what) + ")";
        Abort(ombrel, result);
        return result;
      }
      continue;
    }
    // Each wait entry gets its own deadline, counted from when its polling starts.
    const Clock::time_point deadline = Clock::now() + request.stepTimeout;
    bool readOnce = false;
    while (true) {
      const bool read = ombrel.reports().ReadStatus();
      // `readOnce` records whether any read succeeded, so the time-out message quotes the device's
      // testState only when a value was actually read.
      readOnce = readOnce || read;
      // A failed read neither ends the wait nor counts as an acknowledgement; polling goes on
      // until the deadline.
      if (read && ombrel.record().testState == entry.acknowledgement) break;
      if (Clock::now() >= deadline) {
        result.error = "step " + std::to_string(result.acknowledgedSteps + 1) + " (" +
                       std::string(what) + ") was not acknowledged within " +
                       std::to_string(request.stepTimeout.count()) + " ms";
        if (readOnce) {
          result.error += "; the device reported " + std::to_string(ombrel.record().testState) +
                          " where " + std::to_string(entry.acknowledgement) + " was awaited";
        }
        result.timedOut = true;
        Abort(ombrel, result);
        return result;
      }
      std::this_thread::sleep_for(kSelfTestPollPeriod);
    }
    ++result.acknowledgedSteps;
    // The callback is optional and runs once for each acknowledged step, with its 1-based number.
    if (request.acknowledged) request.acknowledged({result.acknowledgedSteps, what});
  }
  return result;
}

}  // namespace ombrel::ctl
