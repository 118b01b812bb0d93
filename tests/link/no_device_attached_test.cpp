// SPDX-License-Identifier: GPL-3.0-or-later
// The connect button with no Ombrel listed: it says so, in the language the
// connection failure uses, with the udev rule's commands beneath, and the
// dialog stays disconnected.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

using Texts = std::vector<std::string>;

// Every no-device message must end with exactly these two lines: the one installing the udev rule,
// then the reload and trigger.
constexpr char kRuleCommands[] =
    "ombrel --print-udev-rule | sudo tee /etc/udev/rules.d/70-ombrel.rules\n"
    "sudo udevadm control --reload-rules && sudo udevadm trigger";

class NoDeviceAttached : public AppFixture {
 protected:
  // The device list stays enabled so a device can still be picked, while every device control is
  // disabled. The button is unchecked and shows the connect word of the expected language.
  void ExpectDisconnectedState(const std::string& connectWord) {
    EXPECT_EQ(main().connected, 0);
    EXPECT_EQ(main().deviceHandle, nullptr);
    EXPECT_EQ(Main().GetCheck(ids::kConnectButton), 0);
    EXPECT_EQ(Main().GetText(ids::kConnectButton), connectWord);
    EXPECT_TRUE(Main().IsEnabled(ids::kDeviceList));
    for (const int control : kDeviceControls) EXPECT_FALSE(Main().IsEnabled(control)) << control;
  }
};

// With an empty list, a click produces exactly one message and leaves the dialog disconnected.
TEST_F(NoDeviceAttached, ConnectSaysNoneIsAttachedAndShowsTheUdevFix) {
  Start();
  ASSERT_TRUE(Main().Items(ids::kDeviceList).empty());
  ASSERT_TRUE(Main().Click(ids::kConnectButton));
  const Texts shown = MessageTexts();
  ASSERT_EQ(shown.size(), 1u);
  // Nothing was read from a device yet, so French, as the connection failure.
  EXPECT_TRUE(shown[0].starts_with("Aucun Ombrel n'est branché.\n\n")) << shown[0];
  EXPECT_TRUE(shown[0].ends_with(kRuleCommands)) << shown[0];
  ExpectDisconnectedState("Connecter");
}

// Each click with nothing listed repeats the message. A device added after start is then connected
// by the next click, with no third message.
TEST_F(NoDeviceAttached, EachClickSaysItAgainAndAPluggedDeviceThenConnects) {
  Start();
  ASSERT_TRUE(Main().Click(ids::kConnectButton));
  ASSERT_TRUE(Main().Click(ids::kConnectButton));
  EXPECT_EQ(MessageTexts().size(), 2u);
  ASSERT_TRUE(virtualLibrary.AddDevice(SaneOmbrel()));
  ASSERT_TRUE(Main().Click(ids::kConnectButton));
  EXPECT_EQ(main().connected, 1);
  EXPECT_EQ(MessageTexts().size(), 2u);
}

// One language row: the index written to the device's settings, the headline that must open the
// message, and the connect button's word in that language.
struct LanguageCase {
  const char* name;
  std::uint8_t languageIndex;
  const char* headline;
  const char* connectWord;
};

class NoDeviceAttachedLanguage : public NoDeviceAttached,
                                 public ::testing::WithParamInterface<LanguageCase> {};

// The last device read sets the language; its removal empties the list.
TEST_P(NoDeviceAttachedLanguage, FollowsTheLanguageOfTheLastDevice) {
  // Connecting reads the device's language. Unplugging it empties the list, yet the message and
  // the button keep that language.
  auto config = SaneOmbrel();
  config.state.settings.languageIndex = GetParam().languageIndex;
  StartConnected(config);
  ASSERT_TRUE(virtualLibrary.Unplug(kBenchDevicePath));
  ASSERT_TRUE(Main().Items(ids::kDeviceList).empty());
  ASSERT_TRUE(Main().Click(ids::kConnectButton));
  // The headline is followed by a blank line before the udev commands.
  const std::string expected = std::string(GetParam().headline) + "\n\n";
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_TRUE(MessageTexts()[0].starts_with(expected)) << MessageTexts()[0];
  EXPECT_TRUE(MessageTexts()[0].ends_with(kRuleCommands)) << MessageTexts()[0];
  ExpectDisconnectedState(GetParam().connectWord);
}

// Indexes 0 to 5 each have their own headline and word. Index 9 lies outside them and falls back
// to the French text.
INSTANTIATE_TEST_SUITE_P(
    Languages, NoDeviceAttachedLanguage,
    ::testing::Values(LanguageCase{"French", 0, "Aucun Ombrel n'est branché.", "Connecter"},
                      LanguageCase{"German", 1, "Kein Ombrel angeschlossen.", "Verbinden"},
                      LanguageCase{"English", 2, "No Ombrel is attached.", "Connect"},
                      LanguageCase{"Italian", 3, "Nessun Ombrel è collegato.", "Accedere"},
                      LanguageCase{"Serbian", 4, "Nijedan Ombrel nije priključen.", "Prijava"},
                      LanguageCase{"Hungarian", 5, "Nincs csatlakoztatott Ombrel.", "Belentkezzen"},
                      LanguageCase{"UnknownReadsFrench", 9, "Aucun Ombrel n'est branché.",
                                   "Connecter"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ombrel::testing
