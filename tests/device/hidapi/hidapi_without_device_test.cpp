// SPDX-License-Identifier: GPL-3.0-or-later
// The real hidapi backend on a machine without an Ombrel: everything fails
// cleanly with a status, nothing crashes.
#include <gtest/gtest.h>
#include <hidapi/hidapi.h>

#include <array>
#include <string>

#include "device/hid_constants.h"
#include "device/hidapi/hidapi_library.h"
#include "device/hidapi/hidapi_transport.h"
#include "device/hidapi/utf8_text.h"

namespace ombrel::device {
namespace {

TEST(HidapiWithoutDevice, EnumeratesNothingAndFailsCleanly) {
  HidapiLibrary library;
  if (library.GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId) != 0) {
    GTEST_SKIP() << "an Ombrel is attached to this machine";
  }
  std::array<char, kPathBufferSize> path{};
  EXPECT_NE(library.GetHidString(0, kOmbrelVendorId, kOmbrelProductId, kHidPathString, path),
            kHidSuccess);
  EXPECT_NE(library.GetHidString(0, kOmbrelVendorId, kOmbrelProductId, kHidProductString, path),
            kHidSuccess);

  HidDevice device = nullptr;
  EXPECT_NE(library.Open(&device, 0, kOmbrelVendorId, kOmbrelProductId, kInputBufferCount),
            kHidSuccess);
  EXPECT_EQ(device, nullptr);
  EXPECT_FALSE(library.IsOpened(device));
  EXPECT_NE(library.GetString(device, kHidPathString, path), kHidSuccess);
  EXPECT_NE(library.Close(device), kHidSuccess);
  EXPECT_EQ(library.GetInputReportBufferLength(device), 0);
}

// The system's own word for a missing device reaches the caller as "not found".
TEST(HidapiWithoutDevice, OpeningAMissingDeviceSaysNotFound) {
#ifdef _WIN32
  const std::string path =
      R"(\\?\hid#vid_10c4&pid_aa02#0&0000&0#{4d1e55b2-f16f-11cf-88cb-001111000030})";
#else
  const std::string path = "/dev/hidraw-ombrel-missing";
#endif
  // wine 8's cfgmgr32.dll lacks functions hidapi loads at start.
  if (hid_init() != 0) GTEST_SKIP() << "hidapi cannot start: " << WideToUtf8(hid_error(nullptr));
  HidStatus failure = kHidSuccess;
  EXPECT_EQ(HidapiTransport::Open(path, &failure), nullptr);
  EXPECT_EQ(failure, kHidDeviceNotFound) << WideToUtf8(hid_error(nullptr));
}

TEST(HidapiWithoutDevice, ReportsHidapisVersionAndTheHidClass) {
  HidapiLibrary library;
  HidLibraryVersion version;
  ASSERT_EQ(library.GetHidLibraryVersion(&version), kHidSuccess);
  EXPECT_EQ(version.major, 0);
  EXPECT_EQ(version.minor, 13);
  EXPECT_TRUE(version.release);
  EXPECT_EQ(library.GetHidGuid(), kHidInterfaceClass);
}

}  // namespace
}  // namespace ombrel::device
