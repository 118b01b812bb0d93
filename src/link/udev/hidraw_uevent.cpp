// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/udev/hidraw_uevent.h"

#include <string_view>

#include "link/udev/hid_id.h"

namespace ombrel::link {
namespace {

constexpr std::string_view kUeventActionAdd = "add";
constexpr std::string_view kActionRemove = "remove";

}  // namespace

DeviceSnapshot ApplyHidrawUevent(DeviceSnapshot known, const HidrawUevent& event) {
  if (event.devnode.empty()) return known;
  if (event.action == kUeventActionAdd) {
    if (IsOmbrelHidId(event.hidId)) {
      known[event.devnode] = event.syspath;
    } else {
      // Another device on one of our nodes: ours left without a removal we saw.
      known.erase(event.devnode);
    }
  } else if (event.action == kActionRemove) {
    known.erase(event.devnode);
  }
  return known;
}

}  // namespace ombrel::link
