// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/udev/udev_hidraw.h"

#include <string>
#include <string_view>

#include "link/udev/hid_id.h"
#include "link/udev/udev_handles.h"

namespace ombrel::link {
namespace {

constexpr char kHidSubsystem[] = "hid";
constexpr char kHidIdProperty[] = "HID_ID";
constexpr std::string_view kUdevActionAdd = "add";

// libudev getters return null for a missing value; mapping null to "" lets callers test with
// empty().
std::string Text(const char* text) { return text != nullptr ? text : ""; }

// The parent belongs to `device`; it must not be released here.
std::string ParentHidId(udev_device* device) {
  // This walks up to the nearest ancestor in the "hid" subsystem. With no such ancestor the HID_ID
  // is "", which IsOmbrelHidId rejects.
  udev_device* parent =
      udev_device_get_parent_with_subsystem_devtype(device, kHidSubsystem, nullptr);
  return parent != nullptr ? Text(udev_device_get_property_value(parent, kHidIdProperty)) : "";
}

}  // namespace

DeviceSnapshot ScanOmbrelHidrawNodes(udev* context) {
  DeviceSnapshot snapshot;
  // A null context, or an enumeration that cannot be created or run, gives an empty snapshot, the
  // same as having no devices.
  if (context == nullptr) return snapshot;
  const UdevEnumeration enumeration(udev_enumerate_new(context));
  if (!enumeration || udev_enumerate_add_match_subsystem(enumeration.get(), kHidrawSubsystem) < 0 ||
      udev_enumerate_scan_devices(enumeration.get()) < 0) {
    return snapshot;
  }
  udev_list_entry* entry = nullptr;
  udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumeration.get())) {
    // Each listed syspath is opened again. A device that vanished since the scan yields null and
    // is skipped.
    const UdevDevice device(udev_device_new_from_syspath(context, udev_list_entry_get_name(entry)));
    if (!device) continue;  // gone since the scan
    const std::string devnode = Text(udev_device_get_devnode(device.get()));
    // Only nodes that have a /dev path and an Ombrel HID parent are kept, keyed by that path, with
    // the syspath telling plug-ins apart.
    if (!devnode.empty() && IsOmbrelHidId(ParentHidId(device.get()))) {
      snapshot[devnode] = Text(udev_device_get_syspath(device.get()));
    }
  }
  return snapshot;
}

HidrawUevent ToHidrawUevent(udev_device* device) {
  HidrawUevent event{
      .action = Text(udev_device_get_action(device)),
      .devnode = Text(udev_device_get_devnode(device)),
      .syspath = Text(udev_device_get_syspath(device)),
      .hidId = {},
  };
  // For any action other than "add", hidId stays empty; ApplyHidrawUevent decides a removal from
  // the known nodes instead.
  if (event.action == kUdevActionAdd) event.hidId = ParentHidId(device);
  return event;
}

}  // namespace ombrel::link
