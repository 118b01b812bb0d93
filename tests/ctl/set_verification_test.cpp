// SPDX-License-Identifier: GPL-3.0-or-later
// A device that holds another value than was written fails the run with
// exit code 3, and says which field differs.
#include <gtest/gtest.h>

#include <sstream>

#include "ctl/ctl_arguments.h"
#include "ctl/ctl_commands.h"
#include "ctl/exit_codes.h"
#include "device/hid_constants.h"
#include "device/virtual/scenario.h"
#include "device/virtual/virtual_hid_library.h"
#include "device/wrapping_hid_library.h"

namespace ombrel::ctl {
namespace {

// Answers every settings read with language 5, whatever was written.
class StubbornLanguage : public device::WrappingHidLibrary {
 public:
  using WrappingHidLibrary::WrappingHidLibrary;

 protected:
  // Runs after each wrapped HID call and changes only successful control reads of the settings
  // report, so every other call passes through untouched.
  void After(device::HidCall& call) override {
    if (call.operation == device::HidOperation::GetInputReport_Control &&
        call.status == device::kHidSuccess && call.buffer[0] == device::kReportSettingsIn) {
      // Byte 3 is where the language index is read back, as the "read 5" in the failure text
      // shows.
      call.buffer[3] = 5;
    }
  }
};

struct Outcome {
  int exit;
  std::string out;
  std::string err;
};

// Parses the words and runs the command against the given library, capturing stdout and stderr
// separately; a parse failure is recorded, not aborted on.
Outcome RunCtl(device::HidLibrary& library, const std::vector<std::string>& words) {
  const ParsedArguments parsed = ParseArguments(words);
  EXPECT_TRUE(parsed.arguments) << parsed.error;
  std::ostringstream out, err;
  const int exit = RunCommand(*parsed.arguments, library, out, err, CtlEnvironment{});
  return {exit, out.str(), err.str()};
}

class SetVerificationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(device::LoadScenario(R"({"devices": [{"clockRunning": false}]})", bench_, &error))
        << error;
  }
  // bench_ is declared before stubborn_, so it is built first and can be wrapped by it.
  device::VirtualHidLibrary bench_;
  // stubborn_ wraps bench_, so both see the same simulated device.
  StubbornLanguage stubborn_{bench_};
};

TEST_F(SetVerificationTest, AValueReadBackOtherThanWrittenExitsWithThree) {
  // Writing "en" sends language index 2; the stubborn device reads back 5, so the run exits with
  // the verification-failure code and says so in its JSON.
  const Outcome outcome = RunCtl(stubborn_, {"set", "language", "en", "--json"});
  EXPECT_EQ(outcome.exit, kExitVerificationFailed);
  EXPECT_NE(outcome.err.find("language_index: wrote 2, read 5"), std::string::npos) << outcome.err;
  EXPECT_NE(outcome.out.find("\"verified\": false"), std::string::npos) << outcome.out;
}

TEST_F(SetVerificationTest, TheSameValueReadBackPasses) {
  EXPECT_EQ(RunCtl(bench_, {"set", "language", "en"}).exit, kExitSuccess);
  // Hungarian is what the stubborn device holds anyway.
  EXPECT_EQ(RunCtl(stubborn_, {"set", "language", "hu"}).exit, kExitSuccess);
}

}  // namespace
}  // namespace ombrel::ctl
