// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog's connection and ombrelctl open an Ombrel the same way: the
// same index, buffers and time-outs, in the same order, before any report.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ctl/ctl_arguments.h"
#include "ctl/ctl_commands.h"
#include "device/wrapping_hid_library.h"
#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

// The calls that open and set up a handle, and the first report after them.
class OpenCalls final : public device::WrappingHidLibrary {
 public:
  using WrappingHidLibrary::WrappingHidLibrary;
  std::vector<std::string> calls;

 protected:
  bool Before(device::HidCall& call) override {
    using device::HidOperation;
    if (sawReport_) return true;
    std::ostringstream line;
    switch (call.operation) {
      case HidOperation::Open:
        line << "Open " << call.index << " " << call.vendorId << ":" << call.productId
             << " buffers " << call.inputBufferCount;
        break;
      case HidOperation::SetTimeouts:
        line << "SetTimeouts " << call.readTimeoutMs << " " << call.writeTimeoutMs;
        break;
      case HidOperation::SetOutputReport_Interrupt:
      case HidOperation::SetFeatureReport_Control:
      case HidOperation::GetInputReport_Control:
      case HidOperation::GetInputReport_Interrupt:
        sawReport_ = true;
        line << "first report";
        break;
      default:
        return true;
    }
    calls.push_back(line.str());
    return true;
  }

 private:
  bool sawReport_ = false;
};

class OpenSequenceParity : public AppFixture {};

TEST_F(OpenSequenceParity, TheDialogAndOmbrelctlOpenTheDeviceAlike) {
  device::ManualMonotonicClock clock;
  device::VirtualHidLibrary bench{clock.Source()};
  ASSERT_TRUE(bench.AddDevice(SaneOmbrel()));
  OpenCalls ctlCalls{bench};
  const ctl::ParsedArguments parsed = ctl::ParseArguments({"show"});
  ASSERT_TRUE(parsed.arguments) << parsed.error;
  std::ostringstream out, err;
  ASSERT_EQ(ctl::RunCommand(*parsed.arguments, ctlCalls, out, err, ctl::CtlEnvironment{}), 0)
      << err.str();

  OpenCalls dialogCalls{recorder};
  // The dialog's library is the recorder; it reaches the device through it.
  ASSERT_TRUE(virtualLibrary.AddDevice(SaneOmbrel()));
  app.InitInstance({windows, dialogCalls, &virtualLibrary, [this] { return localTime; }});
  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 0));
  ASSERT_EQ(main().connected, 1);

  ASSERT_EQ(dialogCalls.calls.size(), 3u) << ::testing::PrintToString(dialogCalls.calls);
  EXPECT_EQ(dialogCalls.calls, ctlCalls.calls);
}

}  // namespace
}  // namespace ombrel::testing
