// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/linux/sysfs_report_descriptor.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace ombrel::device {
namespace {

namespace fs = std::filesystem;

// A stand-in for /sys/class/hidraw in a temporary directory.
class SysfsReportDescriptorTest : public ::testing::Test {
 protected:
  // The directory name carries the process id and the test name, so concurrent runs and separate
  // tests never share a tree. It is removed first in case an earlier run left files behind.
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("ombrel-hidraw-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Builds the layout <root>/<node>/device/report_descriptor, where node is the hidraw name
  // without its /dev/ prefix.
  void WriteDescriptor(const std::string& node, const std::vector<std::uint8_t>& bytes) {
    const fs::path directory = root_ / node / "device";
    fs::create_directories(directory);
    // The temporary stream is flushed and closed at the end of this full expression, so the file
    // is complete before the test reads it.
    std::ofstream(directory / "report_descriptor", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  fs::path root_;
};

TEST_F(SysfsReportDescriptorTest, ReadsTheNodesDescriptor) {
  WriteDescriptor("hidraw3", {0x06, 0x00, 0xFF, 0x00});
  // The node is taken from the last component of the /dev path and looked up under root_.
  EXPECT_EQ(ReadReportDescriptor("/dev/hidraw3", root_),
            (std::vector<std::uint8_t>{0x06, 0x00, 0xFF, 0x00}));
}

TEST_F(SysfsReportDescriptorTest, ReadsNoMoreThanTheKernelServes) {
  // 5000 bytes are written, but only 4096 are expected back, which puts an upper bound on what is
  // read.
  WriteDescriptor("hidraw0", std::vector<std::uint8_t>(5000, 0x81));
  const auto descriptor = ReadReportDescriptor("/dev/hidraw0", root_);
  ASSERT_TRUE(descriptor.has_value());
  EXPECT_EQ(descriptor->size(), 4096u);
}

TEST_F(SysfsReportDescriptorTest, NothingForMissingOrForeignPaths) {
  WriteDescriptor("hidraw1", {0x01});
  // None of these paths reach a descriptor: a numbered node with no file, a missing number, a
  // non-digit, a path with "..", an empty path, and a device of another family.
  for (const char* path :
       {"/dev/hidraw7", "/dev/hidraw", "/dev/hidrawx1", "/dev/../hidraw1/..", "", "/dev/ttyUSB0"}) {
    EXPECT_EQ(ReadReportDescriptor(path, root_), std::nullopt) << path;
  }
}

}  // namespace
}  // namespace ombrel::device
