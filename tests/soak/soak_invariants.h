// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold after every step of the soak, whatever the user did and
// however the device failed:
// - the record changes only through a successful read (a control read
//   answered with status 0 writes the fields its report carries) or the
//   user's own edit of that field; the hardware test's own commands are
//   the user's edit too, from the Test click on (testState and, at its
//   start, the clock set from the computer);
// - the seventeen device controls are enabled exactly while connected and
//   no hardware test runs (the dawn box may also be held off while the
//   alarm is off);
// - no deferred write leaves while a countdown still runs;
// - the library holds an open handle exactly while the main dialog does.
#pragma once

#include <string>
#include <vector>

#include "device/device_record.h"
#include "core/local_time.h"
#include "soak/record_fields.h"
#include "soak/soak_bench.h"
#include "soak/step_recorder.h"

namespace ombrel::testing {

// The state the checks compare with, taken before each step.
struct BeforeStep {
  device::DeviceRecord record;
  // The test dialog is shown and its sequence has started: the Test click
  // set its start flag, or a step is under way.
  bool testRuns = false;
  // The start flag is set at step 0: the next send sets the clock first.
  bool testStartPending = false;
  main_window::LocalTime localTime;
};

BeforeStep TakeBeforeStep(SoakBench& bench);

// Whether the bench's hardware test runs, as BeforeStep::testRuns says.
bool HardwareTestRuns(SoakBench& bench);

struct StepFacts {
  const BeforeStep& before;
  const StepTraffic& traffic;
  FieldSet edited;  // by the user's action of this step
  bool tick = false;
};

// The broken invariants, one line each; empty when all hold.
std::vector<std::string> CheckInvariants(SoakBench& bench, const StepFacts& facts);

// One line of the state a failure report starts with.
std::string DescribeState(SoakBench& bench);

// After the main dialog ended: the device it held was closed.
std::vector<std::string> CheckRunEnded(SoakBench& bench, bool deviceWasAttached);

}  // namespace ombrel::testing
