// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/hidapi_library.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "device/hid_constants.h"
#include "device/hidapi/fake_transport.h"

namespace ombrel::device {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::FakeTransport;

// Output 0x01 of 4 bytes, input 0x08 of 9 bytes, feature 0x11 of 2 bytes, IDs included.
const Bytes kSmallDescriptor = {0x75, 0x08, 0x85, 0x01, 0x95, 0x03, 0x91, 0x02, 0x85, 0x08,
                                0x95, 0x08, 0x81, 0x02, 0x85, 0x11, 0x95, 0x01, 0xB1, 0x02};

// A machine with the devices the test lists; opening hands out fake transports.
class HidapiLibraryTest : public ::testing::Test {
 protected:
  // The library is built on a platform whose three callbacks read fixture fields through `this`
  // each time they are called, so a test can change attached_, descriptor_ or openFailure_ after
  // construction and the next library call sees the new value.
  HidapiLibraryTest()
      : library_(HidPlatform{
            .enumerate = [this](std::uint16_t, std::uint16_t) { return attached_; },
            .open = [this](const std::string& path,
                           HidStatus* failure) -> std::unique_ptr<HidTransport> {
              // Every open attempt is recorded before the failure check, failed ones included, so
              // a test can see exactly which path the library asked for.
              openedPaths_.push_back(path);
              // A non-success openFailure_ plays a platform that refuses the device: the status
              // goes out through *failure with a null transport, and
              // OpenFailuresLeaveTheHandleNull expects that status back from Open unchanged.
              if (openFailure_ != kHidSuccess) {
                *failure = openFailure_;
                return nullptr;
              }
              auto transport = std::make_unique<FakeTransport>();
              // lastTransport_ is a non-owning pointer; the unique_ptr hands ownership to the
              // library, so the pointer is only usable while that device stays open.
              lastTransport_ = transport.get();
              return transport;
            },
            .readReportSizes = [this](const std::string&) -> std::optional<ReportSizes> {
              // No descriptor plays a node whose descriptor cannot be read; ReportSizeFallbackTest
              // checks that the library then falls back to kOmbrelReportSize.
              if (!descriptor_) return std::nullopt;
              return ComputeReportSizes(*descriptor_);
            },
        }) {}

  // Reads a string of a device from the last enumeration by index. A mismatched status is a
  // non-fatal EXPECT, so the test goes on. The zero-filled buffer keeps the returned text
  // NUL-terminated even if nothing is written.
  std::string StringAt(std::uint32_t index, std::uint8_t type, HidStatus expected = kHidSuccess) {
    std::array<char, kPathBufferSize> buffer{};
    EXPECT_EQ(library_.GetHidString(index, kOmbrelVendorId, kOmbrelProductId, type, buffer),
              expected);
    return buffer.data();
  }

  // Opens by index into the last enumerated list. A failed Open only fails an EXPECT, and the test
  // goes on with whatever handle Open left behind.
  HidDevice OpenAt(std::uint32_t index) {
    HidDevice device = nullptr;
    EXPECT_EQ(library_.Open(&device, index, kOmbrelVendorId, kOmbrelProductId, kInputBufferCount),
              kHidSuccess);
    return device;
  }

  // hidraw10 is listed twice and ahead of hidraw3, yet the tests expect two entries with hidraw3
  // first, an order that plain character comparison of the paths would reverse.
  std::vector<ListedDevice> attached_ = {
      {"/dev/hidraw10", "Ombrel B"}, {"/dev/hidraw3", "Ombrel A"}, {"/dev/hidraw10", "Ombrel B"}};
  // With this default, opened devices report sizes of 4 for output, 9 for input and 2 for feature.
  std::optional<Bytes> descriptor_ = kSmallDescriptor;
  HidStatus openFailure_ = kHidSuccess;
  std::vector<std::string> openedPaths_;
  // Stays null until the first successful open.
  FakeTransport* lastTransport_ = nullptr;
  // Declared last, so every field its callbacks read is already initialised when it is
  // constructed.
  HidapiLibrary library_;
};

// The duplicate path collapses, giving a count of 2, so index 2 is past the end and fails with
// kHidDeviceNotFound.
TEST_F(HidapiLibraryTest, ListsEachDeviceOnceInStableOrder) {
  ASSERT_EQ(library_.GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId), 2u);
  EXPECT_EQ(StringAt(0, kHidPathString), "/dev/hidraw3");
  EXPECT_EQ(StringAt(0, kHidProductString), "Ombrel A");
  EXPECT_EQ(StringAt(1, kHidPathString), "/dev/hidraw10");
  StringAt(2, kHidPathString, kHidDeviceNotFound);
}

// Indices resolve against the list from the last GetNumHidDevices. After attached_ shrinks to one
// device, index 1 still gives hidraw10 until the next count replaces the list.
TEST_F(HidapiLibraryTest, IndicesFollowTheLastCountUntilTheNext) {
  ASSERT_EQ(library_.GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId), 2u);
  attached_ = {{"/dev/hidraw1", "Ombrel C"}};
  EXPECT_EQ(StringAt(1, kHidPathString), "/dev/hidraw10");
  ASSERT_EQ(library_.GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId), 1u);
  EXPECT_EQ(StringAt(0, kHidPathString), "/dev/hidraw1");
}

TEST_F(HidapiLibraryTest, GivesTheSerialNumberListedAndOpenedOrNone) {
  // The third field is the serial number, and the second device lists none.
  attached_ = {{"/dev/hidraw1", "Ombrel", "A1B2-C3"}, {"/dev/hidraw2", "Ombrel"}};
  ASSERT_EQ(library_.GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId), 2u);
  EXPECT_EQ(StringAt(0, kHidSerialString), "A1B2-C3");
  // A device without a serial number fails with kHidDeviceError instead of giving an empty string.
  StringAt(1, kHidSerialString, kHidDeviceError);

  const HidDevice device = OpenAt(0);
  std::array<char, kSerialBufferSize> serial{};
  ASSERT_EQ(library_.GetString(device, kHidSerialString, serial), kHidSuccess);
  EXPECT_STREQ(serial.data(), "A1B2-C3");
  // Cut to the buffer, as every string is.
  std::array<char, 3> shortBuffer{};
  ASSERT_EQ(library_.GetString(device, kHidSerialString, shortBuffer), kHidSuccess);
  // A 3-byte buffer holds two characters plus the NUL, so "A1B2-C3" becomes "A1".
  EXPECT_STREQ(shortBuffer.data(), "A1");
  library_.Close(device);
}

TEST_F(HidapiLibraryTest, StringErrors) {
  // A device listed without a product name cannot answer for its product string.
  attached_ = {{"/dev/hidraw0", std::nullopt}};
  ASSERT_EQ(library_.GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId), 1u);
  std::array<char, kProductBufferSize> buffer{};
  EXPECT_NE(library_.GetHidString(0, kOmbrelVendorId, kOmbrelProductId, kHidProductString, buffer),
            kHidSuccess);
  // This locally named type is not the library's kHidSerialString, and a lookup with it must fail.
  constexpr std::uint8_t kSerialNumberString = 5;
  EXPECT_NE(
      library_.GetHidString(0, kOmbrelVendorId, kOmbrelProductId, kSerialNumberString, buffer),
      kHidSuccess);
  // An empty span has no room even for the NUL, and it is reported as kHidInvalidBuffer.
  EXPECT_EQ(library_.GetHidString(0, kOmbrelVendorId, kOmbrelProductId, kHidPathString, {}),
            kHidInvalidBuffer);
}

TEST_F(HidapiLibraryTest, OpenDeviceAnswersForItsPathAndReportSizes) {
  ASSERT_EQ(library_.GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId), 2u);
  // After dedup and ordering, index 1 is hidraw10, and the path and product strings must then come
  // from that open handle.
  const HidDevice device = OpenAt(1);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(openedPaths_, std::vector<std::string>{"/dev/hidraw10"});
  EXPECT_TRUE(library_.IsOpened(device));

  std::array<char, kPathBufferSize> path{};
  ASSERT_EQ(library_.GetString(device, kHidPathString, path), kHidSuccess);
  EXPECT_STREQ(path.data(), "/dev/hidraw10");
  std::array<char, kProductBufferSize> product{};
  ASSERT_EQ(library_.GetString(device, kHidProductString, product), kHidSuccess);
  EXPECT_STREQ(product.data(), "Ombrel B");

  // The first three sizes come from kSmallDescriptor through ComputeReportSizes. The maximum
  // request is the fixed Ombrel constant and does not depend on the descriptor.
  EXPECT_EQ(library_.GetOutputReportBufferLength(device), 4);
  EXPECT_EQ(library_.GetInputReportBufferLength(device), 9);
  EXPECT_EQ(library_.GetFeatureReportBufferLength(device), 2);
  EXPECT_EQ(library_.GetMaxReportRequest(device), kOmbrelMaxReportRequest);
}

TEST_F(HidapiLibraryTest, ReportsReachTheOpenDevice) {
  // Counting first fills the list that OpenAt's index refers to. Without it there is nothing to
  // open.
  library_.GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId);
  const HidDevice device = OpenAt(0);
  ASSERT_NE(lastTransport_, nullptr);
  const Bytes alarm = {kReportAlarmOut, 1, 2, 3};
  const Bytes command = {kReportMeasurementCommand, kSendLightTherapyRecords};
  EXPECT_EQ(library_.SetOutputReport_Interrupt(device, alarm), kHidSuccess);
  EXPECT_EQ(library_.SetFeatureReport_Control(device, command), kHidSuccess);
  // The fake transport keeps each output and feature report exactly as sent, in order.
  EXPECT_EQ(lastTransport_->OutputReports(), std::vector<Bytes>{alarm});
  EXPECT_EQ(lastTransport_->FeatureReports(), std::vector<Bytes>{command});

  // Interrupt reads come in slots of the descriptor's input size.
  const Bytes record(9, kReportLightTherapyRecord);
  lastTransport_->QueueReads({{record}, {record}});
  Bytes buffer(2 * 9);
  std::uint32_t bytes = 0;
  // Asking for 2 reports with a buffer of 2 × 9 bytes fills both slots from the two queued reads,
  // so 2 × 9 = 18 bytes come back.
  EXPECT_EQ(library_.GetInputReport_Interrupt(device, buffer, 2, &bytes), kHidSuccess);
  EXPECT_EQ(bytes, 18u);
}

// One fallback row: its name becomes the test's name, and its descriptor is what the platform
// callback returns.
struct FallbackDescriptorCase {
  const char* name;
  std::optional<Bytes> descriptor;
};

// Reuses the fixture so the parameter can be written into descriptor_ before any device is opened.
class ReportSizeFallbackTest : public HidapiLibraryTest,
                               public ::testing::WithParamInterface<FallbackDescriptorCase> {};

TEST_P(ReportSizeFallbackTest, UsesTheOmbrelSizeWithoutAUsableDescriptor) {
  // This must be set before OpenAt, so the callback returns the case's descriptor whenever the
  // library asks for it.
  descriptor_ = GetParam().descriptor;
  library_.GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId);
  const HidDevice device = OpenAt(0);
  // Unreadable, empty and report-less descriptors all end on kOmbrelReportSize for every kind. The
  // Empty and NoReports rows are readable but compute sizes of zero.
  EXPECT_EQ(library_.GetOutputReportBufferLength(device), kOmbrelReportSize);
  EXPECT_EQ(library_.GetInputReportBufferLength(device), kOmbrelReportSize);
  EXPECT_EQ(library_.GetFeatureReportBufferLength(device), kOmbrelReportSize);
}

// The last argument names each instance after its case's name field.
INSTANTIATE_TEST_SUITE_P(Descriptors, ReportSizeFallbackTest,
                         ::testing::Values(FallbackDescriptorCase{"Unreadable", std::nullopt},
                                           FallbackDescriptorCase{"Empty", Bytes{}},
                                           FallbackDescriptorCase{"NoReports", Bytes{0x06, 0x00, 0xFF, 0xC0}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Handles are never reused. Reopening the same index gives a new handle value, and the old one is
// refused by every call.
TEST_F(HidapiLibraryTest, ClosedHandleIsDeadEvenAfterReopening) {
  library_.GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId);
  const HidDevice first = OpenAt(0);
  // The close must succeed first; while the device is still open, opening the same index again
  // fails with kHidDeviceAlreadyOpened.
  ASSERT_EQ(library_.Close(first), kHidSuccess);
  const HidDevice second = OpenAt(0);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);

  std::array<char, kPathBufferSize> path{};
  Bytes report(kOmbrelReportSize);
  std::uint32_t bytes = 0;
  EXPECT_FALSE(library_.IsOpened(first));
  EXPECT_EQ(library_.GetString(first, kHidPathString, path), kHidInvalidHandle);
  // The length getters return a size, not a status, so a dead handle shows up as 0.
  EXPECT_EQ(library_.GetInputReportBufferLength(first), 0);
  EXPECT_EQ(library_.SetOutputReport_Interrupt(first, report), kHidInvalidHandle);
  EXPECT_EQ(library_.GetInputReport_Control(first, report), kHidInvalidHandle);
  EXPECT_EQ(library_.GetInputReport_Interrupt(first, report, 1, &bytes), kHidInvalidHandle);
  // A second close of the same handle is refused as well.
  EXPECT_EQ(library_.Close(first), kHidInvalidHandle);
  EXPECT_TRUE(library_.IsOpened(second));
}

TEST_F(HidapiLibraryTest, OpenFailuresLeaveTheHandleNull) {
  library_.GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId);
  const HidDevice opened = OpenAt(0);

  HidDevice device = reinterpret_cast<HidDevice>(&device);  // garbage the call must clear
  // Index 0 is already open, so this Open is refused and must still clear the preset handle.
  EXPECT_EQ(library_.Open(&device, 0, kOmbrelVendorId, kOmbrelProductId, kInputBufferCount),
            kHidDeviceAlreadyOpened);
  EXPECT_EQ(device, nullptr);

  // Index 2 is past the two listed devices.
  EXPECT_EQ(library_.Open(&device, 2, kOmbrelVendorId, kOmbrelProductId, kInputBufferCount),
            kHidDeviceNotFound);
  EXPECT_EQ(device, nullptr);

  // The failure from the platform callback must reach the caller unchanged, and the earlier open
  // handle must stay open.
  openFailure_ = kHidAccessDenied;
  EXPECT_EQ(library_.Open(&device, 1, kOmbrelVendorId, kOmbrelProductId, kInputBufferCount),
            kHidAccessDenied);
  EXPECT_EQ(device, nullptr);
  EXPECT_TRUE(library_.IsOpened(opened));
}

}  // namespace
}  // namespace ombrel::device
