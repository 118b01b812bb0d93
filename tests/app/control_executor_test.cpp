// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/control_executor.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/control_host_fake.h"
#include "app/named_case.h"
#include "support/app_fixture.h"

namespace ombrel::app {
namespace {

using ombrel::testing::AppFixture;
using ombrel::testing::kBenchDevicePath;
using ombrel::testing::kSecondDevicePath;
using ombrel::testing::SaneOmbrel;

// The fixture pairs an executor with a fake host that holds posted actions until RunPosted, so a
// test can check what an answer leaves undone before the queued work runs. The executor is given
// the virtual library, which enables the device commands; one test passes nullptr instead to stand
// for real hardware.
class ControlExecutorTest : public AppFixture {
 protected:
  // The false flag marks the line as within the reader's limit, as ControlLineReader yields for an
  // ordinary line.
  std::string Send(const std::string& line) { return executor.Execute({line, false}); }

  // Starts with the bench Ombrel and a second one, not connected.
  void StartWithTwoDevices() {
    // The second device is added before StartWith, which is why it is entry 1 in the list later. A
    // failed ASSERT returns from this helper only, skipping StartWith, and the failure stays
    // recorded.
    ASSERT_TRUE(virtualLibrary.AddDevice(SaneOmbrel(kSecondDevicePath)));
    StartWith();
  }

  // Entries in the main dialog's device list, which follow what is plugged.
  int ListCount() { return Main().GetCount(ids::kDeviceList); }

  // Answers that carry data are "ok " followed by JSON, and substr(3) drops those three
  // characters. Parsing with exceptions off gives a discarded value on bad JSON, so a malformed
  // answer fails the comparisons instead of aborting the test.
  nlohmann::json Detail(const std::string& answer) {
    EXPECT_TRUE(answer.starts_with("ok ")) << answer;
    return nlohmann::json::parse(answer.substr(3), nullptr, false);
  }

  // Members are built in declaration order and the executor holds the host, so the host must be
  // declared first.
  FakeControlHost host{windows};
  ControlExecutor executor{app, &virtualLibrary, host};
};

// Unplug addresses the device by list position and plug by path; repeating either is refused with
// its own error.
TEST_F(ControlExecutorTest, UnplugDisconnectsTheOpenDeviceAndPlugBringsItBack) {
  StartConnected();
  EXPECT_EQ(Send("unplug 1"), "ok");
  EXPECT_EQ(main().connected, 0);
  EXPECT_EQ(ListCount(), 0);
  EXPECT_EQ(Send("unplug 1"), "error already unplugged");
  EXPECT_EQ(Send("plug /dev/HIDRAW-virtual-bench"), "ok");
  EXPECT_EQ(ListCount(), 1);
  EXPECT_EQ(Send("plug 1"), "error already plugged");
}

// name becomes the case's suffix through NamedCase; line is the command sent.
struct UnknownDevice {
  const char* name;
  const char* line;
};

class ControlExecutorUnknownDevices : public ControlExecutorTest,
                                      public ::testing::WithParamInterface<UnknownDevice> {};

// No sleep induction records means the measurement case wrote nothing to the one device.
TEST_P(ControlExecutorUnknownDevices, AreRefusedWithoutTouchingTheDevices) {
  StartWith();
  EXPECT_EQ(Send(GetParam().line), "error no such device");
  EXPECT_EQ(ListCount(), 1);
  EXPECT_TRUE(Firmware().State().sleepInductionRecords.empty());
}

// With one device, positions 2 and 3 are already past the last.
INSTANTIATE_TEST_SUITE_P(
    ControlExecutor, ControlExecutorUnknownDevices,
    ::testing::Values(UnknownDevice{"PositionPastTheLast", "unplug 2"},
                      UnknownDevice{"UnknownPath", "unplug /dev/hidraw0"},
                      UnknownDevice{"FaultOnUnknownPath", "fault /dev/hidraw0 open"},
                      UnknownDevice{"MeasurementPastTheLast", "measurement 3 sleep 1 1 1 1"},
                      UnknownDevice{"HugePosition", "plug 4294967295"}),
    NamedCase());

// Without a library, every device command, devices included, gives the same refusal, while dialogs
// still answers from the shown windows.
TEST_F(ControlExecutorTest, OnRealDevicesTheDeviceCommandsAreRefusedAndTheRestWorks) {
  ControlExecutor onHardware{app, nullptr, host};
  StartWith();
  for (const char* line : {"plug 1", "unplug 1", "fault 1 open", "fault 1 clear", "fault 1 lose 1",
                           "fault 1 foreign 1e00", "measurement 1 light 1 1 1 1", "devices"}) {
    EXPECT_EQ(onHardware.Execute({line, false}), "error not simulating") << line;
  }
  EXPECT_EQ(ListCount(), 1);
  EXPECT_EQ(onHardware.Execute({"dialogs", false}), "ok [102]");
}

// "calls 1" limits the open fault to one connection: the first fails with one message box, the
// next connects.
TEST_F(ControlExecutorTest, ACountedOpenFaultFailsExactlyThatManyConnections) {
  StartWith();
  EXPECT_EQ(Send("fault 1 open status 9 calls 1"), "ok");
  EXPECT_EQ(Send("connect"), "ok");
  // connect answers at once; the connection happens only when the posted action runs.
  host.RunPosted();
  EXPECT_EQ(main().connected, 0);
  EXPECT_EQ(windows.messageBoxes().size(), 1u);
  EXPECT_EQ(Send("connect 1"), "ok");
  host.RunPosted();
  EXPECT_EQ(main().connected, 1);
}

// Addressed by path and without a count, the fault holds over three attempts until cleared.
TEST_F(ControlExecutorTest, AStandingFaultHoldsUntilCleared) {
  StartWith();
  EXPECT_EQ(Send("fault " + std::string(kBenchDevicePath) + " open"), "ok");
  for (int attempt = 0; attempt < 3; ++attempt) {
    Send("connect");
    host.RunPosted();
    EXPECT_EQ(main().connected, 0);
  }
  EXPECT_EQ(Send("fault 1 clear"), "ok");
  Send("connect");
  host.RunPosted();
  EXPECT_EQ(main().connected, 1);
}

TEST_F(ControlExecutorTest, ConnectChoosesTheGivenEntryAndRefusesOnePastTheList) {
  StartWithTwoDevices();
  // With two entries, 3 is refused before anything is posted.
  EXPECT_EQ(Send("connect 3"), "error no such entry");
  EXPECT_EQ(host.PostedCount(), 0u);
  EXPECT_EQ(Send("connect 2"), "ok");
  // Connecting may show a message box: it waits for the current message to end.
  EXPECT_EQ(main().connected, 0);
  host.RunPosted();
  ASSERT_EQ(main().connected, 1);
  // The path read back from the open handle shows which entry was connected.
  char path[device::kPathBufferSize] = {};
  ASSERT_EQ(virtualLibrary.GetString(main().deviceHandle, device::kHidPathString, path),
            device::kHidSuccess);
  // The second device was added first, so it is entry 1.
  EXPECT_STREQ(path, kBenchDevicePath);
}

TEST_F(ControlExecutorTest, MeasurementsJoinTheEndOfTheirListUpToWhatTheDeviceCanCount) {
  device::VirtualDeviceConfig config = SaneOmbrel();
  // A record already on the device, so the new one must land after it.
  config.state.sleepInductionRecords = {{2250, 317, 5, 1800}};
  StartWith(std::move(config));
  // "0730" is read as 730, as the expected record shows, so a leading zero is not taken as octal.
  EXPECT_EQ(Send("measurement 1 sleep 0730 0424 12 900"), "ok");
  EXPECT_EQ(Send("measurement 1 light 1 2 3 4"), "ok");
  EXPECT_EQ(Firmware().State().sleepInductionRecords,
            (std::vector<device::MeasurementRecord>{{2250, 317, 5, 1800}, {730, 424, 12, 900}}));
  EXPECT_EQ(Firmware().State().lightTherapyRecords,
            (std::vector<device::MeasurementRecord>{{1, 2, 3, 4}}));

  // Fill to kMaxMeasurementsPerList; one more is refused and the count stays put.
  while (Firmware().State().lightTherapyRecords.size() < kMaxMeasurementsPerList) {
    ASSERT_EQ(Send("measurement 1 light 1 2 3 4"), "ok");
  }
  EXPECT_EQ(Send("measurement 1 light 1 2 3 4"), "error list full");
  EXPECT_EQ(Firmware().State().lightTherapyRecords.size(), kMaxMeasurementsPerList);
}

TEST_F(ControlExecutorTest, MenuCommandsRunAfterTheAnswerAndOpenTheirDialog) {
  StartConnected();
  // The menu answer comes first; the dialog opens only once the posted action runs.
  EXPECT_EQ(Send("menu 32786"), "ok");
  EXPECT_EQ(windows.Shown(ui::kParametersDialogId), nullptr);
  host.RunPosted();
  EXPECT_NE(windows.Shown(ui::kParametersDialogId), nullptr);
  EXPECT_EQ(Send("menu 32784"), "ok");
  host.RunPosted();
  EXPECT_EQ(Send("dialogs"), "ok [102,101,136]");
}

// A modal window runs its own event loop, in which the next posted action
// would run and could open another: the main dialog is out of reach then,
// as it is for the user, so depth never grows.
TEST_F(ControlExecutorTest, WhileAModalWindowIsUpTheMainDialogIsBusy) {
  StartWith();
  // Connect and menu are refused as busy and post nothing.
  host.modalWindowShown = true;
  EXPECT_EQ(Send("connect"), "error busy");
  EXPECT_EQ(Send("menu 32783"), "error busy");
  EXPECT_EQ(host.PostedCount(), 0u);
  // What does not drive the main dialog still answers.
  EXPECT_EQ(Send("fault 1 open"), "ok");
  EXPECT_EQ(Send("dialogs"), "ok [102]");
  EXPECT_EQ(Send("quit"), "ok");
  host.modalWindowShown = false;
  EXPECT_EQ(Send("connect"), "ok");
}

TEST_F(ControlExecutorTest, OneMainDialogActionWaitsAtATime) {
  StartWith();
  // The open fault makes the posted connect fail with a message box, which shows it ran.
  EXPECT_EQ(Send("fault 1 open"), "ok");
  EXPECT_EQ(Send("connect"), "ok");
  // A thousand further connects are refused and the queue keeps its single action.
  for (int flood = 0; flood < 1000; ++flood) ASSERT_EQ(Send("connect"), "error busy");
  EXPECT_EQ(Send("menu 32783"), "error busy");
  EXPECT_EQ(host.PostedCount(), 1u);
  host.RunPosted();
  EXPECT_EQ(windows.messageBoxes().size(), 1u);
  EXPECT_EQ(Send("connect"), "ok") << "the next may come once the first has run";
}

// A modal window that came up after the answer (a start-up dialog, a box of
// the device's own) still keeps the waiting action from nesting inside it.
TEST_F(ControlExecutorTest, AnActionWhoseTurnComesUnderAModalWindowIsDropped) {
  StartWith();
  // The action is posted while no modal window is up; one appears before it runs, so RunPosted
  // drops it and connected stays 0.
  EXPECT_EQ(Send("connect"), "ok");
  host.modalWindowShown = true;
  host.RunPosted();
  EXPECT_EQ(main().connected, 0);
  host.modalWindowShown = false;
  EXPECT_EQ(Send("connect"), "ok");
  host.RunPosted();
  EXPECT_EQ(main().connected, 1);
}

TEST_F(ControlExecutorTest, BeforeTheMainDialogShowsNothingIsDriven) {
  // Without StartWith no dialog exists: menu and connect give one error, control another, and
  // dialogs lists nothing.
  EXPECT_EQ(Send("menu 32787"), "error main dialog not shown");
  EXPECT_EQ(Send("connect"), "error main dialog not shown");
  EXPECT_EQ(Send("control 102 1001"), "error dialog not shown");
  EXPECT_EQ(Send("dialogs"), "ok []");
  EXPECT_EQ(host.PostedCount(), 0u);
}

TEST_F(ControlExecutorTest, ControlReportsTheConnectButtonAsTheWindowShowsIt) {
  StartWith();
  // The control answer reports text, checked, enabled and rect, the rect taken from the same
  // window the dialog shows.
  auto button = Detail(Send("control 102 1001"));
  EXPECT_EQ(button["text"], "Connecter");
  EXPECT_EQ(button["checked"], 0);
  EXPECT_EQ(button["enabled"], true);
  const ui::Rect rect = Main().GetWindowRect(ids::kConnectButton);
  EXPECT_EQ(button["rect"]["right"], rect.right);
  EXPECT_EQ(button["rect"]["bottom"], rect.bottom);

  Send("connect");
  host.RunPosted();
  // After connecting, the same button reports the other label and checked 1.
  button = Detail(Send("control 102 1001"));
  EXPECT_EQ(button["text"], "Déconnecter");
  EXPECT_EQ(button["checked"], 1);
  EXPECT_EQ(Detail(Send("control 102 1033"))["enabled"], true);
}

TEST_F(ControlExecutorTest, ControlOfADialogThatIsNotShownIsRefused) {
  StartWith();
  // A dialog id that is not shown is refused, even once the main dialog is up.
  EXPECT_EQ(Send("control 136 1100"), "error dialog not shown");
}

TEST_F(ControlExecutorTest, WidgetReportsANamedWidgetOnlyWhileItIsShown) {
  EXPECT_EQ(Send("widget lend"), "error widget not shown");
  // The escaped UTF-8 bytes come back in the JSON as the same code point, as the next comparison
  // checks.
  host.namedWidget = {"lend", "Lend to\xE2\x80\xA6", true, {10, 20, 110, 45}, {}, {}, {}};
  const auto lend = Detail(Send("widget lend"));
  EXPECT_EQ(lend["text"], "Lend to\u2026");
  EXPECT_EQ(lend["enabled"], true);
  EXPECT_EQ(lend["rect"],
            (nlohmann::json{{"left", 10}, {"top", 20}, {"right", 110}, {"bottom", 45}}));
  // A widget without a table gets no cells key.
  EXPECT_FALSE(lend.contains("cells"));
  // The fake host knows only the one name it holds.
  EXPECT_EQ(Send("widget range"), "error widget not shown");

  // A table widget reports column titles, row titles and cells row by row.
  NamedWidgetState statistics;
  statistics.name = "statistics";
  statistics.columnTitles = {"Range", "Last 7 days"};
  statistics.rowTitles = {"Sessions"};
  statistics.cells = {{"6", "2"}};
  host.namedWidget = statistics;
  const auto table = Detail(Send("widget statistics"));
  EXPECT_EQ(table["columns"], (nlohmann::json{"Range", "Last 7 days"}));
  EXPECT_EQ(table["rows"], (nlohmann::json{"Sessions"}));
  EXPECT_EQ(table["cells"], nlohmann::json::array({nlohmann::json{"6", "2"}}));
}

TEST_F(ControlExecutorTest, DevicesListsEveryVirtualDevicePluggedOrNot) {
  StartWithTwoDevices();
  Send("unplug 1");
  // The unplugged device is still listed, in the order the devices were added.
  EXPECT_EQ(Detail(Send("devices")), (nlohmann::json{kSecondDevicePath, kBenchDevicePath}));
}

TEST_F(ControlExecutorTest, QuitEndsTheRunOnlyAfterTheAnswer) {
  StartWith();
  // quit is posted: the host quits only when the posted action runs.
  EXPECT_EQ(Send("quit"), "ok");
  EXPECT_EQ(host.quitCount, 0);
  host.RunPosted();
  EXPECT_EQ(host.quitCount, 1);
}

TEST_F(ControlExecutorTest, ALineTooLongAndAMalformedLineGetTheirOwnErrors) {
  StartWith();
  // The too-long flag gets its own error whatever the text; a command without its argument gets
  // another, and neither posts.
  EXPECT_EQ(executor.Execute({{}, true}), "error line too long");
  EXPECT_EQ(Send("plug"), "error missing argument");
  EXPECT_EQ(host.PostedCount(), 0u);
}

}  // namespace
}  // namespace ombrel::app
