// SPDX-License-Identifier: GPL-3.0-or-later
// A device Linux will not let the user open: the connection failure keeps
// its words and gains the udev fix beneath them; other failures do not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/device_access_fix.h"
#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

using Texts = std::vector<std::string>;

struct OpenFailure {
  const char* name;
  device::HidStatus status;
  bool showsFix;
};

class OpenFailureMessage : public AppFixture, public ::testing::WithParamInterface<OpenFailure> {};

// Dropping the list down disconnects before the fault is armed, so the connection that
// StartConnected made is untouched. Closing the list up is the one open that fails, with the row's
// status.
TEST_P(OpenFailureMessage, ShowsTheUdevFixOnlyWhenAccessIsDenied) {
  auto config = SaneOmbrel();
  // Index 2 is the device language whose failure reads "Failed to connect to Ombrel (1).", and the
  // expected text below is built in that language.
  config.state.settings.languageIndex = 2;
  StartConnected(config);
  ASSERT_TRUE(Main().DropDown(ids::kDeviceList));
  // A count of 1 fails only this reopen. Later opens in the same test would succeed.
  Faults().FailNext(device::FaultPoint::Open, 1, GetParam().status);
  ASSERT_TRUE(Main().CloseUp(ids::kDeviceList));
  EXPECT_EQ(main().connected, 0);
  const std::string failure = "Failed to connect to Ombrel (1).";
  // Only access denied gets the fix, set off from the failure line by a blank line. Every other
  // status must show the failure alone, as the single message.
  const std::string expected =
      GetParam().showsFix ? failure + "\n\n" + link::AccessDeniedFix() : failure;
  EXPECT_EQ(MessageTexts(), (Texts{expected}));
}

INSTANTIATE_TEST_SUITE_P(Connection, OpenFailureMessage,
                         ::testing::Values(OpenFailure{"AccessDenied", device::kHidAccessDenied, true},
                                           OpenFailure{"DeviceError", device::kHidDeviceError, false},
                                           OpenFailure{"NotFound", device::kHidDeviceNotFound, false},
                                           OpenFailure{"AlreadyOpened",
                                                       device::kHidDeviceAlreadyOpened, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The fix must contain the pipe that installs the rule file and must end with the
// reload-and-trigger line, with nothing after it.
TEST(AccessDeniedFix, NamesTheRuleFileAndTheReloadCommand) {
  const std::string fix = link::AccessDeniedFix();
  EXPECT_NE(fix.find("ombrel --print-udev-rule | sudo tee /etc/udev/rules.d/70-ombrel.rules"),
            std::string::npos)
      << fix;
  EXPECT_TRUE(fix.ends_with("\nsudo udevadm control --reload-rules && sudo udevadm trigger")) << fix;
}

class DeniedAccess : public AppFixture {};

// The fault is armed in the config before start, so the very first connect click is the one
// denied. No language has been read from a device yet, and the button falls back to "Connecter".
TEST_F(DeniedAccess, TheNextAttemptConnectsOnceAccessIsGranted) {
  auto config = SaneOmbrel();
  config.faults.FailNext(device::FaultPoint::Open, 1, device::kHidAccessDenied);
  StartWith(config);
  ASSERT_TRUE(Main().Click(ids::kConnectButton));
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(Main().GetText(ids::kConnectButton), "Connecter");
  // Only one failure was armed, so the retry opens the device, and the message count staying at 1
  // shows the success adds no message.
  ASSERT_TRUE(Main().Click(ids::kConnectButton));
  EXPECT_EQ(main().connected, 1);
  EXPECT_EQ(MessageTexts().size(), 1u);
}

}  // namespace
}  // namespace ombrel::testing
