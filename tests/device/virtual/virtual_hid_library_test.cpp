// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/virtual/virtual_hid_library.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "device/virtual/virtual_bench.h"

namespace ombrel::device {
namespace {

using testing::kFirstPath;
using testing::OmbrelConfig;
using testing::VirtualBench;

const std::string kSecondPath = std::string(kVirtualPathPrefix) + "2";

// One callback invocation, with the matching-device count read inside the callback. This shows
// whether the library had already applied the change when it notified.
struct Notice {
  DeviceEvent event;
  std::string deviceName;
  std::uint32_t devicesDuringNotice;
  friend bool operator==(const Notice&, const Notice&) = default;
};

class VirtualLibraryTest : public ::testing::Test {
 protected:
  VirtualLibraryTest() {
    // Subscribing in the constructor records every AddDevice, Plug and Unplug the test makes.
    library.Subscribe([this](DeviceEvent event, const std::string& deviceName) {
      notices.push_back({event, deviceName, Count()});
    });
  }

  // Counts only devices with the Ombrel vendor and product ids; the foreign device below is left
  // out.
  std::uint32_t Count() { return library.GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId); }

  HidStatus ReadString(std::uint32_t index, std::uint8_t type, std::string* text,
                       std::size_t bufferSize = kPathBufferSize) {
    // The buffer is pre-filled with 'x', so the text read through buffer.data() depends on the
    // library writing a terminator within it.
    std::vector<char> buffer(bufferSize, 'x');
    const HidStatus status =
        library.GetHidString(index, kOmbrelVendorId, kOmbrelProductId, type, buffer);
    // text is assigned only on success, so after a failed read it keeps its previous value.
    if (status == kHidSuccess) *text = buffer.data();
    return status;
  }

  HidStatus OpenAt(std::uint32_t index, HidDevice* handle) {
    return library.Open(handle, index, kOmbrelVendorId, kOmbrelProductId, kInputBufferCount);
  }

  ManualMonotonicClock clock;
  VirtualHidLibrary library{clock.Source()};
  std::vector<Notice> notices;
};

TEST_F(VirtualLibraryTest, ListsItsOmbrelsByIndexWithTheirStrings) {
  VirtualDeviceConfig first = OmbrelConfig(kFirstPath);
  first.descriptor.product = "Ombrel A";
  VirtualDeviceConfig foreign = OmbrelConfig("/dev/hidraw-virtual-mouse");
  foreign.descriptor.productId = 0x0001;
  VirtualDeviceConfig second = OmbrelConfig(kSecondPath);
  second.descriptor.product = "Ombrel B";
  ASSERT_TRUE(library.AddDevice(std::move(first)));
  ASSERT_TRUE(library.AddDevice(std::move(foreign)));
  ASSERT_TRUE(library.AddDevice(std::move(second)));

  // Three devices are added but the foreign product id is not counted.
  EXPECT_EQ(Count(), 2u);
  std::string text;
  // Indexes skip the foreign device, so index 1 is the second Ombrel even though it was added
  // third.
  EXPECT_EQ(ReadString(1, kHidPathString, &text), kHidSuccess);
  EXPECT_EQ(text, kSecondPath);
  EXPECT_EQ(ReadString(1, kHidProductString, &text), kHidSuccess);
  EXPECT_EQ(text, "Ombrel B");
  // With two matching devices, index 2 is past the end.
  EXPECT_EQ(ReadString(2, kHidPathString, &text), kHidDeviceNotFound);
  EXPECT_EQ(ReadString(0, 1, &text), kHidDeviceError);

  HidDevice handle = nullptr;
  ASSERT_EQ(OpenAt(1, &handle), kHidSuccess);
  std::array<char, kPathBufferSize> path{};
  // Reading the path through the handle shows that opening index 1 reached the second device.
  ASSERT_EQ(library.GetString(handle, kHidPathString, path), kHidSuccess);
  EXPECT_EQ(std::string(path.data()), kSecondPath);
}

TEST_F(VirtualLibraryTest, CutsStringsToTheBufferOnACharacterBoundary) {
  VirtualDeviceConfig config = OmbrelConfig();
  config.descriptor.product =
      "Ombrel M\xC3\xA9"
      "dical";  // "Ombrel Médical"
  library.AddDevice(std::move(config));
  std::string text;
  // Worked case: a 10-byte buffer leaves 9 bytes for text plus the terminator. "Ombrel M" is 8
  // bytes, and the next character takes two bytes, so only 8 bytes are kept.
  EXPECT_EQ(ReadString(0, kHidProductString, &text, 10), kHidSuccess);
  EXPECT_EQ(text, "Ombrel M");  // the 9th and 10th bytes are one character
  // An 11-byte buffer leaves 10 bytes for text, so the two-byte character fits whole.
  EXPECT_EQ(ReadString(0, kHidProductString, &text, 11), kHidSuccess);
  EXPECT_EQ(text, "Ombrel M\xC3\xA9");
  // A zero-length buffer has no room even for the terminator and is refused.
  EXPECT_EQ(ReadString(0, kHidProductString, &text, 0), kHidInvalidBuffer);
}

TEST_F(VirtualLibraryTest, RefusesASecondDeviceAtTheSamePath) {
  ASSERT_TRUE(library.AddDevice(OmbrelConfig(kFirstPath)));
  // The path differs only in letter case and is still refused as the same path.
  EXPECT_FALSE(library.AddDevice(OmbrelConfig("/DEV/HIDRAW-VIRTUAL-1")));
  // An empty path is refused as well.
  EXPECT_FALSE(library.AddDevice(OmbrelConfig("")));
  // Neither refused config is kept.
  EXPECT_EQ(library.DevicePaths(), std::vector<std::string>{kFirstPath});
}

TEST_F(VirtualLibraryTest, AnnouncesArrivalAndRemovalAfterTheChange) {
  library.AddDevice(OmbrelConfig(kFirstPath));
  VirtualDeviceConfig later = OmbrelConfig(kSecondPath);
  later.plugged = false;
  // Added with plugged false, so its AddDevice produces no Arrival notice.
  library.AddDevice(std::move(later));

  EXPECT_TRUE(library.Plug(kSecondPath));
  // Plugging a device that is already plugged returns false and sends no notice; the same holds
  // for unplugging twice or unplugging an unknown path.
  EXPECT_FALSE(library.Plug(kSecondPath));
  EXPECT_TRUE(library.Unplug(kFirstPath));
  EXPECT_FALSE(library.Unplug(kFirstPath));
  EXPECT_FALSE(library.Unplug("/dev/none"));

  // The counts 1, 2 and 1 show each notice sent after the device list already reflected the
  // change.
  EXPECT_EQ(notices, (std::vector<Notice>{{DeviceEvent::Arrival, kFirstPath, 1},
                                          {DeviceEvent::Arrival, kSecondPath, 2},
                                          {DeviceEvent::RemoveComplete, kFirstPath, 1}}));
  std::string text;
  // With the first device unplugged, index 0 now lists the second.
  ASSERT_EQ(ReadString(0, kHidPathString, &text), kHidSuccess);
  EXPECT_EQ(text, kSecondPath);
}

TEST_F(VirtualLibraryTest, AnUnpluggedDevicesHandleStopsWorkingButCloses) {
  library.AddDevice(OmbrelConfig());
  HidDevice handle = nullptr;
  ASSERT_EQ(OpenAt(0, &handle), kHidSuccess);
  ASSERT_TRUE(library.IsOpened(handle));

  library.Unplug(kFirstPath);
  // The replugged device does not revive the handle opened before the unplug.
  library.Plug(kFirstPath);  // back again: the old handle stays dead

  const std::vector<std::uint8_t> report{kReportClockOut, 0, 0, 0, 0, 1, 1, 17};
  std::array<char, kPathBufferSize> path{};
  EXPECT_FALSE(library.IsOpened(handle));
  // Every query on the dead handle returns 0 or kHidDeviceNotFound rather than the live device's
  // values.
  EXPECT_EQ(library.GetOutputReportBufferLength(handle), 0);
  EXPECT_EQ(library.GetInputReportBufferLength(handle), 0);
  EXPECT_EQ(library.GetMaxReportRequest(handle), 0u);
  EXPECT_EQ(library.SetOutputReport_Interrupt(handle, report), kHidDeviceNotFound);
  // The path stays known to the handle, so a removal notice can be matched.
  EXPECT_EQ(library.GetString(handle, kHidPathString, path), kHidSuccess);
  EXPECT_EQ(std::string(path.data()), kFirstPath);

  HidDevice again = nullptr;
  // The replugged device opens again at index 0 under a new handle.
  ASSERT_EQ(OpenAt(0, &again), kHidSuccess);
  EXPECT_TRUE(library.IsOpened(again));
  // The dead handle still needs Close, which succeeds once and then refuses a second time; the new
  // handle is untouched.
  EXPECT_EQ(library.Close(handle), kHidSuccess);
  EXPECT_EQ(library.Close(handle), kHidInvalidHandle);
  EXPECT_TRUE(library.IsOpened(again));
}

TEST_F(VirtualLibraryTest, OpensADeviceOnceAtATime) {
  library.AddDevice(OmbrelConfig());
  HidDevice first = nullptr;
  // Preset to a non-null value, so the check below shows a refused Open writing nullptr.
  HidDevice second = reinterpret_cast<HidDevice>(std::uintptr_t{0x99});
  ASSERT_EQ(OpenAt(0, &first), kHidSuccess);
  // A second Open of an already opened device is refused.
  EXPECT_EQ(OpenAt(0, &second), kHidDeviceAlreadyOpened);
  EXPECT_EQ(second, nullptr);
  // With one device, index 1 does not exist.
  EXPECT_EQ(OpenAt(1, &second), kHidDeviceNotFound);
  ASSERT_EQ(library.Close(first), kHidSuccess);
  // Once the first handle is closed, the device opens again.
  EXPECT_EQ(OpenAt(0, &second), kHidSuccess);
  // A null handle counts as not opened and cannot be closed.
  EXPECT_EQ(library.IsOpened(nullptr), false);
  EXPECT_EQ(library.Close(nullptr), kHidInvalidHandle);
}

TEST_F(VirtualLibraryTest, NamesItsVersionAndTheHidClass) {
  // Starting with release false and zero numbers means the true read below must come from the
  // library.
  HidLibraryVersion version{0, 0, false};
  ASSERT_EQ(library.GetHidLibraryVersion(&version), kHidSuccess);
  EXPECT_EQ(version.major, kVirtualLibraryVersion.major);
  EXPECT_EQ(version.minor, kVirtualLibraryVersion.minor);
  EXPECT_TRUE(version.release);
  // A null output pointer is refused rather than written through.
  EXPECT_EQ(library.GetHidLibraryVersion(nullptr), kHidInvalidBuffer);
  EXPECT_EQ(library.GetHidGuid(), kHidInterfaceClass);
}

TEST(VirtualLibraryBuffers, TakesOnlyBuffersOfTheAnnouncedSize) {
  VirtualBench bench;
  // Nine bytes, one more than the eight-byte reports the other calls here pass.
  std::vector<std::uint8_t> tooLong(9, 0);
  tooLong[0] = kReportClockOut;
  // The right size but an id this device does not answer, so the calls that take it fail as
  // transfers rather than as buffers.
  std::vector<std::uint8_t> unknown(8, 0);
  unknown[0] = 0x30;
  std::uint32_t bytes = 0;
  // Room for one report more than the most one read may request, so the size refusals below come
  // from the count alone.
  std::vector<std::uint8_t> reports(8 * kOmbrelMaxReportRequest + 8);

  EXPECT_EQ(bench.library.SetOutputReport_Interrupt(bench.handle, tooLong), kHidInvalidBuffer);
  EXPECT_EQ(bench.library.SetOutputReport_Interrupt(bench.handle, {}), kHidInvalidBuffer);
  EXPECT_EQ(bench.library.SetOutputReport_Interrupt(bench.handle, unknown), kHidTransferFailed);
  EXPECT_EQ(bench.library.GetInputReport_Control(bench.handle, unknown), kHidTransferFailed);
  EXPECT_EQ(bench.library.SetFeatureReport_Control(bench.handle, unknown), kHidTransferFailed);
  // A count of zero is refused.
  EXPECT_EQ(bench.library.GetInputReport_Interrupt(bench.handle, reports, 0, &bytes),
            kHidInvalidBuffer);
  // A count above kOmbrelMaxReportRequest is refused even though the buffer would hold it.
  EXPECT_EQ(bench.library.GetInputReport_Interrupt(bench.handle, reports,
                                                   kOmbrelMaxReportRequest + 1, &bytes),
            kHidInvalidBuffer);
  // Seven bytes cannot hold even one report.
  EXPECT_EQ(
      bench.library.GetInputReport_Interrupt(bench.handle, std::span(reports).first(7), 1, &bytes),
      kHidInvalidBuffer);
  // A null byte-count pointer is refused.
  EXPECT_EQ(bench.library.GetInputReport_Interrupt(bench.handle, reports, 1, nullptr),
            kHidInvalidBuffer);
}

// ------------------------------------------------------- fault injection

struct FaultCase {
  // One row per fault point: the test name, the point armed and a call on the bench that passes
  // through that point.
  std::string name;
  FaultPoint point;
  std::function<HidStatus(VirtualBench&)> call;
};

class FaultInjectionTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultInjectionTest, FailsTheNextCallsWithTheChosenStatusThenRecovers) {
  VirtualBench bench;
  // FailNext arms the point for exactly two calls, with the chosen status.
  bench.Faults().FailNext(GetParam().point, 2, kHidTransferFailed);
  EXPECT_EQ(GetParam().call(bench), kHidTransferFailed);
  EXPECT_EQ(GetParam().call(bench), kHidTransferFailed);
  // The third call is checked only for not failing, because some calls here return a non-success
  // status such as kHidReadTimedOut even unfaulted.
  EXPECT_NE(GetParam().call(bench), kHidTransferFailed);

  // FailAlways lasts until Clear, however many calls are made.
  bench.Faults().FailAlways(GetParam().point, kHidDeviceError);
  for (int call = 0; call < 3; ++call) EXPECT_EQ(GetParam().call(bench), kHidDeviceError);
  bench.Faults().Clear();
  EXPECT_NE(GetParam().call(bench), kHidDeviceError);
}

// Reads a string for device index 0 through the enumeration path rather than through a handle.
HidStatus ReadIndexString(VirtualBench& bench, std::uint8_t type) {
  std::array<char, kPathBufferSize> buffer{};
  return bench.library.GetHidString(0, kOmbrelVendorId, kOmbrelProductId, type, buffer);
}

// Each call leaves the bench open, so the next call finds a handle.
HidStatus CloseAndReopen(VirtualBench& bench) {
  // The status returned is Close's, which is what the fault at Close changes.
  const HidStatus status = bench.library.Close(bench.handle);
  // Even when Close is made to fail, the handle is expected to be closed afterwards.
  EXPECT_FALSE(bench.library.IsOpened(bench.handle));
  // Reopening with one input buffer gives the next call a working handle.
  EXPECT_EQ(bench.library.Open(&bench.handle, 0, kOmbrelVendorId, kOmbrelProductId, 1),
            kHidSuccess);
  return status;
}

// A failed open leaves the handle null; the next call starts from there.
HidStatus OpenAfterClose(VirtualBench& bench) {
  // Closing first keeps the Open from being refused as already opened. When the handle is already
  // null, this Close fails and is ignored.
  bench.library.Close(bench.handle);
  const HidStatus status =
      bench.library.Open(&bench.handle, 0, kOmbrelVendorId, kOmbrelProductId, 1);
  if (status != kHidSuccess) {
    EXPECT_EQ(bench.handle, nullptr);
  }
  return status;
}

INSTANTIATE_TEST_SUITE_P(
    AllPoints, FaultInjectionTest,
    ::testing::Values(
        FaultCase{"ReadPath", FaultPoint::ReadPath,
                  [](VirtualBench& b) { return ReadIndexString(b, kHidPathString); }},
        FaultCase{"ReadProduct", FaultPoint::ReadProduct,
                  [](VirtualBench& b) { return ReadIndexString(b, kHidProductString); }},
        FaultCase{"Open", FaultPoint::Open, OpenAfterClose},
        FaultCase{"Close", FaultPoint::Close, CloseAndReopen},
        FaultCase{"OutputReport", FaultPoint::OutputReport,
                  [](VirtualBench& b) {
                    // An eight-byte clock output report, as the bench device accepts.
                    const std::vector<std::uint8_t> report{kReportClockOut, 0, 0, 0, 0, 1, 1, 17};
                    return b.library.SetOutputReport_Interrupt(b.handle, report);
                  }},
        FaultCase{"FeatureReport", FaultPoint::FeatureReport,
                  [](VirtualBench& b) { return b.SendCommand(kSendSleepInductionRecords); }},
        FaultCase{"InputReport", FaultPoint::InputReport,
                  [](VirtualBench& b) {
                    // A control read for the clock input report id.
                    std::vector<std::uint8_t> report{kReportClockIn, 0, 0, 0, 0, 0, 0, 0};
                    return b.library.GetInputReport_Control(b.handle, report);
                  }},
        FaultCase{"InterruptRead", FaultPoint::InterruptRead,
                  [](VirtualBench& b) { return b.ReadInterrupt().status; }}),
    [](const auto& row) { return row.param.name; });

TEST(FaultInjection, AFaultForOneReportIdSparesTheOthers) {
  VirtualBench bench;
  // The trailing report id limits the fault to that id; input reports with other ids are
  // unaffected.
  bench.Faults().FailAlways(FaultPoint::InputReport, kHidTransferFailed, kReportAlarmIn);
  EXPECT_FALSE(bench.operations.ReadAlarm());
  EXPECT_TRUE(bench.operations.ReadClock());
  EXPECT_TRUE(bench.operations.ReadSettings());
}

TEST(FaultInjection, AnInterruptTimeOutDeliversNothingAndKeepsTheReports) {
  VirtualDeviceConfig config = OmbrelConfig();
  config.state.sleepInductionRecords = {{2250, 317, 5, 1800}};
  // An interval of 0 makes the record available without advancing the manual clock.
  config.behaviour.recordIntervalMs = 0;
  VirtualBench bench(std::move(config));
  bench.Faults().FailNext(FaultPoint::InterruptRead, 1, kHidReadTimedOut);
  ASSERT_EQ(bench.SendCommand(kSendSleepInductionRecords), kHidSuccess);

  // The faulted read returns a time-out and no bytes.
  auto timedOut = bench.ReadInterrupt();
  EXPECT_EQ(timedOut.status, kHidReadTimedOut);
  EXPECT_EQ(timedOut.bytesReturned, 0u);
  // The record survives the faulted read: the next read delivers it as one eight-byte report.
  EXPECT_EQ(bench.ReadInterrupt().bytesReturned, 8u);
}

}  // namespace
}  // namespace ombrel::device
