// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/device_list.h"

#include <gtest/gtest.h>

namespace ombrel::device {
namespace {

// Tests StableDeviceList, which is expected to keep one entry per path, the first one seen, and to
// order paths by their number whatever order enumeration gave. PathsOf reduces a result to its
// paths for comparison.
std::vector<std::string> PathsOf(const std::vector<ListedDevice>& devices) {
  std::vector<std::string> paths;
  for (const auto& device : devices) paths.push_back(device.path);
  return paths;
}

TEST(StableDeviceList, OneEntryPerPathInNumericOrder) {
  const std::vector<ListedDevice> listed = StableDeviceList({
      {"/dev/hidraw10", "Ombrel B"},
      {"/dev/hidraw2", "Ombrel A"},
      {"/dev/hidraw10", "Ombrel B again"},
      {"/dev/hidraw1", std::nullopt},
  });
  // Plain string order would put hidraw10 before hidraw2; this numeric order rules that out.
  EXPECT_EQ(PathsOf(listed),
            (std::vector<std::string>{"/dev/hidraw1", "/dev/hidraw2", "/dev/hidraw10"}));
  // The first entry of a path is the one kept, product included.
  EXPECT_EQ(listed[2].product, "Ombrel B");
  EXPECT_EQ(listed[0].product, std::nullopt);
}

TEST(StableDeviceList, OrderDoesNotDependOnEnumerationOrder) {
  const std::vector<ListedDevice> forward =
      StableDeviceList({{"/dev/hidraw3", "x"}, {"/dev/hidraw4", "y"}, {"/dev/hidraw12", "z"}});
  const std::vector<ListedDevice> backward =
      StableDeviceList({{"/dev/hidraw12", "z"}, {"/dev/hidraw4", "y"}, {"/dev/hidraw3", "x"}});
  EXPECT_EQ(PathsOf(forward), PathsOf(backward));
}

}  // namespace
}  // namespace ombrel::device
