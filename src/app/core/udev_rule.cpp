// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/udev_rule.h"

#include "core/device_access_fix.h"

namespace ombrel::app {
namespace {

// The bus number of USB in the kernel's HID device names (BUS_USB).
constexpr char kUsbBusName[] = "0003";

// Four hex digits: sysfs writes idVendor and idProduct in lower case, the
// kernel names HID devices in upper case.
std::string HexId(std::uint16_t id, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string text(4, '0');
  for (int position = 3; position >= 0; --position) {
    text[static_cast<std::size_t>(position)] = digits[id & 0xF];
    id = static_cast<std::uint16_t>(id >> 4);
  }
  return text;
}

}  // namespace

std::string UdevRuleText(std::uint16_t vendorId, std::uint16_t productId) {
  return std::string("# Ombrel: access to the device for the user at the seat.\n") +
         "# Install as " + link::kUdevRuleFileName + ", then: " + link::kUdevReloadCommand + "\n" +
         "# An Ombrel on USB: the USB device above the hidraw node carries the IDs.\n" +
         "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"" + HexId(vendorId, false) +
         "\", ATTRS{idProduct}==\"" + HexId(productId, false) + "\", TAG+=\"uaccess\"\n" +
         "# Any Ombrel the kernel names as a USB HID device, also one made through /dev/uhid.\n" +
         "SUBSYSTEM==\"hidraw\", KERNELS==\"" + kUsbBusName + ":" + HexId(vendorId, true) + ":" +
         HexId(productId, true) + ".*\", TAG+=\"uaccess\"\n";
}

}  // namespace ombrel::app
