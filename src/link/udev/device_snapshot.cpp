// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/udev/device_snapshot.h"

namespace ombrel::link {

std::vector<DeviceChange> DiffSnapshots(const DeviceSnapshot& before, const DeviceSnapshot& after) {
  std::vector<DeviceChange> changes;
  // Both loops walk std::map in node order, so every removal comes before every arrival. Example:
  // before {hidraw1: A}, after {hidraw1: B} gives RemoveComplete then Arrival, both for hidraw1.
  for (const auto& [node, identity] : before) {
    const auto now = after.find(node);
    if (now == after.end() || now->second != identity) {
      changes.push_back({device::DeviceEvent::RemoveComplete, node});
    }
  }
  for (const auto& [node, identity] : after) {
    const auto earlier = before.find(node);
    if (earlier == before.end() || earlier->second != identity) {
      changes.push_back({device::DeviceEvent::Arrival, node});
    }
  }
  return changes;
}

}  // namespace ombrel::link
