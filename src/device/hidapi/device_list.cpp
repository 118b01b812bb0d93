// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/device_list.h"

#include <algorithm>
#include <set>

namespace ombrel::device {
namespace {

// Orders by path length first, then as strings, so "/dev/hidraw2" (12 characters) comes before
// "/dev/hidraw10" (13 characters), where a plain string compare would put "1" before "2".
bool PathOrder(const ListedDevice& a, const ListedDevice& b) {
  if (a.path.size() != b.path.size()) return a.path.size() < b.path.size();
  return a.path < b.path;
}

}  // namespace

std::vector<ListedDevice> StableDeviceList(std::vector<ListedDevice> devices) {
  std::set<std::string> seen;
  std::vector<ListedDevice> unique;
  unique.reserve(devices.size());
  for (auto& device : devices) {
    // set::insert returns false for a path already seen, so every later duplicate is skipped and
    // the first entry's product and serial are the ones kept.
    if (seen.insert(device.path).second) unique.push_back(std::move(device));
  }
  std::stable_sort(unique.begin(), unique.end(), PathOrder);
  return unique;
}

}  // namespace ombrel::device
