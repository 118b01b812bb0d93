// SPDX-License-Identifier: GPL-3.0-or-later
// A time the device clock cannot hold is refused before anything is sent,
// whether typed or the computer's own.
#include <gtest/gtest.h>

#include <sstream>

#include "ctl/ctl_arguments.h"
#include "ctl/ctl_commands.h"
#include "ctl/exit_codes.h"
#include "device/virtual/scenario.h"
#include "device/virtual/virtual_hid_library.h"
#include "device/wrapping_hid_library.h"

namespace ombrel::ctl {
namespace {

// Counts the reports sent to the device.
class CountingWrites : public device::WrappingHidLibrary {
 public:
  using WrappingHidLibrary::WrappingHidLibrary;
  // The test sets this back to zero before each case. Only SetOutputReport_Interrupt calls add to
  // it, so feature reports and input reads never count as writes.
  int writes = 0;

 protected:
  // Returns true every time, so each call still reaches the wrapped bench. This wrapper only
  // counts the calls and never stops or changes one.
  bool Before(device::HidCall& call) override {
    if (call.operation == device::HidOperation::SetOutputReport_Interrupt) ++writes;
    return true;
  }
};

class ClockRangeTest : public ::testing::Test {
 protected:
  // Loads one virtual device with its clock stopped into bench_. If the JSON is refused, the
  // reason is written into error.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(device::LoadScenario(R"({"devices": [{"clockRunning": false}]})", bench_, &error))
        << error;
  }

  // Parses words, fixes the tool's clock at now and runs the command through counting_ so its
  // writes are counted. It returns the exit code and puts everything written to stderr into *said.
  int Run(const std::vector<std::string>& words, main_window::LocalTime now, std::string* said) {
    const ParsedArguments parsed = ParseArguments(words);
    EXPECT_TRUE(parsed.arguments) << parsed.error;
    CtlEnvironment environment;
    environment.clock = [now] { return now; };
    std::ostringstream out, err;
    const int exit = RunCommand(*parsed.arguments, counting_, out, err, environment);
    *said = err.str();
    return exit;
  }

  device::VirtualHidLibrary bench_;
  // Wraps bench_, which must be declared first so that it is built before this member takes it.
  CountingWrites counting_{bench_};
};

TEST_F(ClockRangeTest, TheComputersClockOutsideTheDevicesYearsIsRefused) {
  struct Case {
    std::vector<std::string> command;
    main_window::LocalTime now;
    int exit;
  };
  const main_window::LocalTime y1999{1999, 12, 31, 23, 59, 59, 5};
  const main_window::LocalTime y2400{2400, 1, 1, 0, 0, 0, 6};
  const main_window::LocalTime y2031{2031, 7, 14, 8, 9, 10, 1};
  const main_window::LocalTime leap{2016, 12, 31, 23, 59, 60, 6};
  const std::vector<Case> cases{
      {{"set", "clock", "now"}, y1999, kExitUsageError},
      {{"set", "clock", "now"}, y2400, kExitUsageError},
      {{"selftest", "--step-timeout=0.2"}, y1999, kExitUsageError},
      {{"set", "clock", "now"}, y2031, kExitSuccess},
      // A leap second is held at :59, not sent as a 61st second.
      {{"set", "clock", "now"}, leap, kExitSuccess},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.command[0] + " at " + std::to_string(each.now.year));
    // counting_ lives for the whole test, so its count would carry over from earlier cases without
    // this reset.
    counting_.writes = 0;
    std::string said;
    EXPECT_EQ(Run(each.command, each.now, &said), each.exit) << said;
    // A refused case must name the computer's year and the allowed range, with no write at all.
    // This holds for selftest too, so its clock check comes before anything is sent.
    if (each.exit == kExitUsageError) {
      EXPECT_NE(said.find("the computer's clock reads " + std::to_string(each.now.year)),
                std::string::npos)
          << said;
      EXPECT_NE(said.find("2000 to 2399"), std::string::npos) << said;
      EXPECT_EQ(counting_.writes, 0);
    } else {
      EXPECT_GT(counting_.writes, 0);
    }
  }
}

}  // namespace
}  // namespace ombrel::ctl
