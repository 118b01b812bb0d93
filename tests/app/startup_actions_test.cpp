// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/startup_actions.h"

#include <gtest/gtest.h>

#include "app/control_host_fake.h"
#include "support/app_fixture.h"

namespace ombrel::app {
namespace {

using ombrel::testing::AppFixture;
using ombrel::testing::kSecondDevicePath;
using ombrel::testing::SaneOmbrel;

// Fixture that runs the start-up actions against the fake host and records each callback they make
// as one text in events, so a test can compare the whole sequence at once.
class StartupActionsTest : public AppFixture {
 protected:
  // Two callbacks are passed. The first records which dialog templates are shown at the moment it
  // fires, which lets a test check that readiness comes only after every requested dialog has
  // opened. The second records each warning text.
  void Run(const LaunchOptions& options) {
    RunStartupActions(options, main(), host,
                      {[this] {
                         // What is shown when "ready" goes out.
                         events.push_back("ready with " + ShownDialogs());
                       },
                       [this](const std::string& text) { events.push_back("warn " + text); }});
  }

  // Joins the shown template ids, each followed by one space, so two ids 102 and 101 read "102 101
  // ".
  std::string ShownDialogs() const {
    std::string shown;
    for (const int id : windows.ShownTemplateIds()) shown += std::to_string(id) + " ";
    return shown;
  }

  // The fake host shares the fixture's windows, so any dialog it opens shows up in ShownDialogs.
  FakeControlHost host{windows};
  std::vector<std::string> events;
};

TEST_F(StartupActionsTest, ConnectsToTheChosenEntryBeforeAnythingElse) {
  ASSERT_TRUE(virtualLibrary.AddDevice(SaneOmbrel(kSecondDevicePath)));
  StartWith();
  LaunchOptions options;
  options.connectEntry = 2;
  Run(options);
  // connectEntry counts from 1, so entry 2 of a two-device list connects exactly once and no
  // warning is recorded.
  ASSERT_EQ(main().connected, 1);
  char path[device::kPathBufferSize] = {};
  virtualLibrary.GetString(main().deviceHandle, device::kHidPathString, path);
  // The second device was added first, so it is entry 1.
  EXPECT_STREQ(path, ombrel::testing::kBenchDevicePath);
  EXPECT_TRUE(events.empty());
}

TEST_F(StartupActionsTest, AnEntryThePresentListLacksIsReportedAndNothingConnects) {
  StartWith();
  LaunchOptions options;
  options.connectEntry = 2;
  Run(options);
  EXPECT_EQ(main().connected, 0);
  // With only one device present there is no entry 2. The warning names both the option and the
  // entry, and connected stays 0.
  EXPECT_EQ(events, std::vector<std::string>{"warn --connect: the device list has no entry 2"});
}

TEST_F(StartupActionsTest, OpensTheDialogsInOrderAndIsReadyOnlyAfterThem) {
  StartWith();
  LaunchOptions options;
  options.connectEntry = 1;
  options.dialogsToOpen = {ServiceDialog::Test, ServiceDialog::Parameters};
  options.exitWhenReady = true;
  Run(options);
  // Nothing opens inside the start-up message itself.
  EXPECT_EQ(ShownDialogs(), "102 ");
  // Quitting is deferred as well: exitWhenReady takes effect only once the posted work has run.
  EXPECT_EQ(host.quitCount, 0);
  // Runs the deferred work. The dialogs open in the order given, then ready fires, and because
  // exitWhenReady is set the host is asked to quit exactly once.
  host.RunPosted();
  EXPECT_EQ(events, std::vector<std::string>{"ready with 102 101 136 "});
  EXPECT_EQ(host.quitCount, 1);
}

TEST_F(StartupActionsTest, WithoutExitWhenReadyTheToolStaysUp) {
  StartWith();
  LaunchOptions options;
  options.dialogsToOpen = {ServiceDialog::Patient};
  Run(options);
  host.RunPosted();
  // Without exitWhenReady, the ready callback is not recorded and no quit is asked for, even after
  // the posted work has run.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(host.quitCount, 0);
}

}  // namespace
}  // namespace ombrel::app
