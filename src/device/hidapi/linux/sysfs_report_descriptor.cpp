// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/linux/sysfs_report_descriptor.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace ombrel::device {
namespace {

constexpr std::string_view kHidrawNodePrefix = "hidraw";
// The file read is classDirectory/hidrawN/device/report_descriptor.
constexpr std::string_view kDescriptorFile = "device/report_descriptor";
// The kernel's HID_MAX_DESCRIPTOR_SIZE: sysfs never serves more.
constexpr std::size_t kMaxDescriptorSize = 4096;

// Only "hidraw" and digits may name the sysfs entry, so no path can lead outside it.
bool IsHidrawNodeName(std::string_view name) {
  // For example "hidraw3" passes, while "hidraw", "hidraw3a" or "hidraw../x" fail, so no
  // separators or dot entries reach the joined path.
  if (!name.starts_with(kHidrawNodePrefix)) return false;
  const std::string_view number = name.substr(kHidrawNodePrefix.size());
  return !number.empty() &&
         std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadReportDescriptor(
    std::string_view devicePath, const std::filesystem::path& classDirectory) {
  // Only the last component is used: "/dev/hidraw3" gives "hidraw3", and the directory part is
  // ignored.
  const std::string nodeName = std::filesystem::path(devicePath).filename().string();
  if (!IsHidrawNodeName(nodeName)) return std::nullopt;
  std::ifstream file(classDirectory / nodeName / kDescriptorFile, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> descriptor(kMaxDescriptorSize);
  // A file shorter than the buffer ends the read with eof and fail set but not bad, so a normal
  // short descriptor is still accepted.
  file.read(reinterpret_cast<char*>(descriptor.data()),
            static_cast<std::streamsize>(descriptor.size()));
  if (file.bad()) return std::nullopt;
  // Trims to the bytes actually read: a 34-byte descriptor gives a 34-element vector.
  descriptor.resize(static_cast<std::size_t>(file.gcount()));
  return descriptor;
}

}  // namespace ombrel::device
