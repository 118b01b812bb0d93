// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/self_test_run.h"

#include <thread>

#include "ctl/ctl_texts.h"
#include "device/hid_constants.h"
#include "core/test_steps.h"

namespace ombrel::ctl {
namespace {

using Clock = std::chrono::steady_clock;
// The dialog's timer 1 reads the status every 10 ms.
constexpr std::chrono::milliseconds kSelfTestPollPeriod{10};

std::string_view StepWhat(hardware_test::TestPicture picture) {
  switch (picture) {
    case hardware_test::TestPicture::RedCircle:
      return "red light";
    case hardware_test::TestPicture::GreenCircle:
      return "green light";
    case hardware_test::TestPicture::BlueCircle:
      return "blue light";
    case hardware_test::TestPicture::Speaker:
      return "loudspeaker";
    default:
      return "";
  }
}

// Closing the dialog during a test: 0xEF once, whatever the device answers.
void Abort(OpenOmbrel& ombrel, SelfTestResult& result) {
  ombrel.record().testState = device::kTestStateAbort;
  ombrel.reports().WriteStatus();
  result.aborted = true;
}

// Starting: the device clock first takes the computer's, as the Test button does.
void SyncClock(OpenOmbrel& ombrel, const main_window::LocalClock& clock) {
  main_window::CopyToClock(clock ? clock() : main_window::SystemLocalTime(), ombrel.record());
  const bool clockSent = ombrel.reports().WriteClock();
  const bool centurySent = ombrel.reports().WriteCentury();
  if (clockSent && centurySent && ombrel.reports().ReadClock()) ombrel.reports().ReadCentury();
}

}  // namespace

std::string SelfTestStepName(std::string_view what) {
  if (what == "red light") return translate("ombrel::ctl", "red light");
  if (what == "green light") return translate("ombrel::ctl", "green light");
  if (what == "blue light") return translate("ombrel::ctl", "blue light");
  if (what == "loudspeaker") return translate("ombrel::ctl", "loudspeaker");
  return std::string(what);
}

SelfTestResult RunSelfTest(OpenOmbrel& ombrel, const SelfTestRequest& request) {
  SelfTestResult result;
  // Report 0x05 carries the battery counters and the measurement counts back as held.
  if (!ombrel.reports().ReadStatus()) {
    result.error = translate("ombrel::ctl", "cannot read the status report before the test");
    return result;
  }
  SyncClock(ombrel, request.clock);
  std::string_view what;
  for (std::size_t step = 0; step < hardware_test::kTestSteps.size(); ++step) {
    const hardware_test::TestStep& entry = hardware_test::kTestSteps[step];
    if (entry.sendsCommand) {
      what = StepWhat(entry.leftPicture);
      ombrel.record().testState = device::kTestStateNextStep;
      if (!ombrel.reports().WriteStatus()) {
        result.error = Fill(translate("ombrel::ctl", "cannot send the command of step %1 (%2)"),
                            {std::to_string(result.acknowledgedSteps + 1), SelfTestStepName(what)});
        Abort(ombrel, result);
        return result;
      }
      continue;
    }
    const Clock::time_point deadline = Clock::now() + request.stepTimeout;
    bool readOnce = false;
    while (true) {
      const bool read = ombrel.reports().ReadStatus();
      readOnce = readOnce || read;
      if (read && ombrel.record().testState == entry.acknowledgement) break;
      if (Clock::now() >= deadline) {
        result.error =
            Fill(translate("ombrel::ctl", "step %1 (%2) was not acknowledged within %3 ms"),
                 {std::to_string(result.acknowledgedSteps + 1), SelfTestStepName(what),
                  std::to_string(request.stepTimeout.count())});
        if (readOnce) {
          result.error += Fill(
              translate("ombrel::ctl", "; the device reported %1 where %2 was awaited"),
              {std::to_string(ombrel.record().testState), std::to_string(entry.acknowledgement)});
        }
        result.timedOut = true;
        Abort(ombrel, result);
        return result;
      }
      std::this_thread::sleep_for(kSelfTestPollPeriod);
    }
    ++result.acknowledgedSteps;
    if (request.acknowledged) request.acknowledged({result.acknowledgedSteps, what});
  }
  return result;
}

}  // namespace ombrel::ctl
