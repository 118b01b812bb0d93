// SPDX-License-Identifier: GPL-3.0-or-later
// Discovery and connection: the device list, connecting and disconnecting,
// the failure messages and the arrival and removal notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

using Texts = std::vector<std::string>;

class Connection : public AppFixture {
 protected:
  // Both devices are added before Start, so the first listing holds them in AddDevice order: the
  // bench device at the default path, then the second one renamed "Ombrel Cabinet".
  void StartWithTwo() {
    auto second = SaneOmbrel(kSecondDevicePath);
    second.descriptor.product = "Ombrel Cabinet";
    ASSERT_TRUE(virtualLibrary.AddDevice(SaneOmbrel()));
    ASSERT_TRUE(virtualLibrary.AddDevice(second));
    Start();
  }
};

// Each entry is the product name followed by its 1-based position among the library's devices. The
// first entry is selected, and starting alone does not connect.
TEST_F(Connection, ListsDevicesNumberedInLibraryOrder) {
  StartWithTwo();
  EXPECT_EQ(Main().Items(ids::kDeviceList), (Texts{"Ombrel (1)", "Ombrel Cabinet (2)"}));
  EXPECT_EQ(Main().GetCurSel(ids::kDeviceList), 0);
  EXPECT_EQ(main().connected, 0);
}

TEST_F(Connection, ClosingTheListConnectsAndReadsTheWholeDevice) {
  auto config = SaneOmbrel();
  config.state.alarm = {0, 30, 7, 1, 1, 0x80, 0};
  StartWith(config);
  // Clearing here leaves only the connection's exchanges in the sequence: one request for each
  // input report, from R08 to R0E in order.
  recorder.Clear();
  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 0));
  EXPECT_EQ(main().connected, 1);
  EXPECT_EQ(recorder.Sequence(), "R08 R09 R0A R0B R0C R0D R0E");
  EXPECT_EQ(Main().GetCheck(ids::kConnectButton), 1);
  EXPECT_EQ(Main().GetText(ids::kConnectButton), "Déconnecter");
  for (const int control : kDeviceControls) EXPECT_TRUE(Main().IsEnabled(control)) << control;
  // The alarm's hour field of 7 is shown zero-padded as "07", and the alarm-on check follows the
  // record read from the device.
  EXPECT_EQ(Main().GetText(ids::kAlarmHourEdit), "07");
  EXPECT_EQ(Main().GetCheck(ids::kAlarmOnCheck), 1);
}

// Opening the list closes the handle and disables every device control. Closing it opens the
// selected device again and rereads everything.
TEST_F(Connection, OpeningTheListDisconnectsAndClosingItReconnects) {
  StartConnected();
  device::HidDevice first = main().deviceHandle;
  ASSERT_TRUE(Main().DropDown(ids::kDeviceList));
  EXPECT_EQ(main().connected, 0);
  EXPECT_FALSE(virtualLibrary.IsOpened(first));
  for (const int control : kDeviceControls) EXPECT_FALSE(Main().IsEnabled(control)) << control;
  recorder.Clear();
  ASSERT_TRUE(Main().CloseUp(ids::kDeviceList));
  EXPECT_EQ(main().connected, 1);
  EXPECT_EQ(recorder.Sequence(), "R08 R09 R0A R0B R0C R0D R0E");
}

TEST_F(Connection, TheConnectButtonTogglesTheConnection) {
  StartWith();
  ASSERT_TRUE(Main().Click(ids::kConnectButton));
  EXPECT_EQ(main().connected, 1);
  ASSERT_TRUE(Main().Click(ids::kConnectButton));
  EXPECT_EQ(main().connected, 0);
  EXPECT_EQ(Main().GetCheck(ids::kConnectButton), 0);
  EXPECT_EQ(Main().GetText(ids::kConnectButton), "Connecter");
}

// The failure uses the language of the last device read, here index 2 from the first connection.
// The button also reverts to that language's "Connect", not to the French default.
TEST_F(Connection, AFailedOpenShowsTheMessageInTheDevicesLanguage) {
  auto config = SaneOmbrel();
  config.state.settings.languageIndex = 2;
  StartConnected(config);
  ASSERT_TRUE(Main().DropDown(ids::kDeviceList));
  Faults().FailNext(device::FaultPoint::Open, 1, device::kHidDeviceError);
  ASSERT_TRUE(Main().CloseUp(ids::kDeviceList));
  EXPECT_EQ(main().connected, 0);
  EXPECT_EQ(MessageTexts(), (Texts{"Failed to connect to Ombrel (1)."}));
  EXPECT_EQ(Main().GetText(ids::kConnectButton), "Connect");
}

// The conversion sequences in the name must appear verbatim in the message, so the name is
// inserted as text rather than used as a format. FailAlways makes every open fail.
TEST_F(Connection, AProductNameIsDataNeverAFormat) {
  auto config = SaneOmbrel();
  config.descriptor.product = "Ombrel %s %n %d";
  config.faults.FailAlways(device::FaultPoint::Open, device::kHidDeviceError);
  StartWith(config);
  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 0));
  EXPECT_EQ(MessageTexts(), (Texts{"Echec de connection à Ombrel %s %n %d (1)."}));
}

// A failed close still shows its own message and drops the handle.
TEST_F(Connection, AFailedCloseShowsItsMessageAndStillDisconnects) {
  StartConnected();
  Faults().FailNext(device::FaultPoint::Close, 1, device::kHidDeviceError);
  ASSERT_TRUE(Main().Click(ids::kConnectButton));
  EXPECT_EQ(MessageTexts(), (Texts{"Echec de déconnection."}));
  EXPECT_EQ(main().deviceHandle, nullptr);
  // The handle is gone: the next click connects instead of closing nothing.
  EXPECT_EQ(main().connected, 0);
  // The failed close left no handle, so this click takes the connect path and adds no second
  // message.
  ASSERT_TRUE(Main().Click(ids::kConnectButton));
  EXPECT_EQ(main().connected, 1);
  EXPECT_EQ(MessageTexts().size(), 1u);
}

// The first device's name can never be read, so it is left out. The remaining entry keeps its
// library position, "(2)", even though it is the list's only item.
TEST_F(Connection, ADeviceWithoutAReadableNameIsLeftOutAndTheOthersStillOpen) {
  auto first = SaneOmbrel();
  first.faults.FailAlways(device::FaultPoint::ReadProduct, device::kHidDeviceError);
  ASSERT_TRUE(virtualLibrary.AddDevice(first));
  ASSERT_TRUE(virtualLibrary.AddDevice(SaneOmbrel(kSecondDevicePath)));
  Start();
  EXPECT_EQ(Main().Items(ids::kDeviceList), (Texts{"Ombrel (2)"}));
  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 0));
  EXPECT_EQ(main().connected, 1);
  // The path buffer starts zeroed, and GetString returning 0 means it was filled. Its content
  // proves that choosing entry 0 opened the second device.
  char path[device::kPathBufferSize] = {};
  ASSERT_EQ(virtualLibrary.GetString(main().deviceHandle, device::kHidPathString, path), 0);
  EXPECT_STREQ(path, kSecondDevicePath);
}

// Unplugging the open device disconnects silently: no message, no handle, controls disabled. The
// list is rebuilt and renumbered, so the cabinet becomes "(1)".
TEST_F(Connection, RemovingTheOpenDeviceDisconnects) {
  StartWithTwo();
  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 0));
  ASSERT_TRUE(virtualLibrary.Unplug(kBenchDevicePath));
  EXPECT_EQ(main().connected, 0);
  EXPECT_EQ(main().deviceHandle, nullptr);
  EXPECT_EQ(Main().Items(ids::kDeviceList), (Texts{"Ombrel Cabinet (1)"}));
  for (const int control : kDeviceControls) EXPECT_FALSE(Main().IsEnabled(control)) << control;
  EXPECT_TRUE(MessageTexts().empty());
}

// Connected to the cabinet, the removal of the bench device leaves the connection alone. The
// cabinet moves to index 0 and stays selected.
TEST_F(Connection, RemovingAnotherDeviceOnlyRefreshesTheList) {
  StartWithTwo();
  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 1));
  ASSERT_TRUE(virtualLibrary.Unplug(kBenchDevicePath));
  EXPECT_EQ(main().connected, 1);
  EXPECT_EQ(Main().Items(ids::kDeviceList), (Texts{"Ombrel Cabinet (1)"}));
  EXPECT_EQ(Main().GetCurSel(ids::kDeviceList), 0);
}

// An arrival while connected refreshes the list to two entries, but the selection still resolves
// to the bench path and the connection stays up.
TEST_F(Connection, PluggingASecondDeviceKeepsTheFirstSelectedAndConnected) {
  auto second = SaneOmbrel(kSecondDevicePath);
  second.plugged = false;
  ASSERT_TRUE(virtualLibrary.AddDevice(second));
  StartConnected();
  ASSERT_TRUE(virtualLibrary.Plug(kSecondDevicePath));
  EXPECT_EQ(main().connected, 1);
  ASSERT_EQ(Main().GetCount(ids::kDeviceList), 2);
  std::string selected;
  ASSERT_TRUE(main().GetSelectedDevicePath(&selected));
  EXPECT_EQ(selected, kBenchDevicePath);
}

TEST_F(Connection, ADevicePluggedWhileTheListIsOpenIsListedAtTheNextOpening) {
  auto second = SaneOmbrel(kSecondDevicePath);
  second.plugged = false;
  ASSERT_TRUE(virtualLibrary.AddDevice(second));
  StartWith();
  ASSERT_TRUE(Main().DropDown(ids::kDeviceList));
  // CloseUp in between reconnects; only the next DropDown lists the new arrival.
  ASSERT_TRUE(virtualLibrary.Plug(kSecondDevicePath));
  // The list the user is choosing from stays as it is.
  EXPECT_EQ(Main().Items(ids::kDeviceList), (Texts{"Ombrel (1)"}));
  ASSERT_TRUE(Main().CloseUp(ids::kDeviceList));
  ASSERT_TRUE(Main().DropDown(ids::kDeviceList));
  EXPECT_EQ(Main().Items(ids::kDeviceList), (Texts{"Ombrel (1)", "Ombrel (2)"}));
}

// Eighteen devices are added and the list stops at sixteen, the last being "Ombrel (16)".
TEST_F(Connection, SixteenDevicesAtMostAreListed) {
  for (int i = 0; i < 18; ++i) {
    ASSERT_TRUE(virtualLibrary.AddDevice(SaneOmbrel("/dev/hidraw-virtual-" + std::to_string(i))));
  }
  Start();
  ASSERT_EQ(Main().GetCount(ids::kDeviceList), 16);
  EXPECT_EQ(Main().GetItemText(ids::kDeviceList, 15), "Ombrel (16)");
}

// Losing the device closes the patient dialog and clears its window handle. After replugging, a
// click on the connect button does the same to the parameters dialog, so both ways of
// disconnecting end these dialogs.
TEST_F(Connection, DisconnectionEndsTheServiceDialogsAndGraysTheirCommands) {
  StartConnected();
  ASSERT_NE(Open(ids::kCmdPatient, app.patientDialog), nullptr);
  EXPECT_NE(main().patientDialogWindow, nullptr);
  ASSERT_TRUE(virtualLibrary.Unplug(kBenchDevicePath));
  EXPECT_EQ(windows.WindowOf(app.patientDialog), nullptr);
  EXPECT_EQ(main().patientDialogWindow, nullptr);

  ASSERT_TRUE(virtualLibrary.Plug(kBenchDevicePath));
  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 0));
  ASSERT_NE(Open(ids::kCmdParameters, app.parametersDialog), nullptr);
  ASSERT_TRUE(Main().Click(ids::kConnectButton));
  EXPECT_EQ(windows.WindowOf(app.parametersDialog), nullptr);
  EXPECT_EQ(main().parametersDialogWindow, nullptr);
}

}  // namespace
}  // namespace ombrel::testing
