// SPDX-License-Identifier: GPL-3.0-or-later
// The hardware test's step table run from the command line: the clock set
// from the computer's, then each step command followed by a wait for the
// device's acknowledgement. A step that is not acknowledged in time, or a
// failed exchange, aborts the test with 0xEF as closing the dialog does.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "ctl/open_ombrel.h"
#include "core/local_time.h"

namespace ombrel::ctl {

struct SelfTestStepReport {
  int number = 0;            // 1..4
  std::string_view what;     // "red light", "green light", "blue light", "loudspeaker"
};

struct SelfTestRequest {
  std::chrono::milliseconds stepTimeout = std::chrono::seconds(10);
  main_window::LocalClock clock;
  std::function<void(const SelfTestStepReport&)> acknowledged;  // as each step is
};

struct SelfTestResult {
  int acknowledgedSteps = 0;  // 0..4
  std::string error;          // empty: every step was acknowledged
  bool aborted = false;       // the abort value was sent
  bool timedOut = false;      // a step was not acknowledged in time
};

SelfTestResult RunSelfTest(OpenOmbrel& ombrel, const SelfTestRequest& request);

inline constexpr int kSelfTestSteps = 4;

}  // namespace ombrel::ctl
