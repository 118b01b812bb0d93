// SPDX-License-Identifier: GPL-3.0-or-later
// The real hidapi backend on a machine without an Ombrel: everything fails
// cleanly with a status, nothing crashes.
#include <gtest/gtest.h>

#include <array>

#include "device/hid_constants.h"
#include "device/hidapi/hidapi_library.h"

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
