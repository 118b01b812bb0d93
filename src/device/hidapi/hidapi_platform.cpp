// SPDX-License-Identifier: GPL-3.0-or-later
// The system side of HidapiLibrary: hidapi enumeration and opening, and the
// report sizes the system gives.
#include <hidapi/hidapi.h>

#include "device/hidapi/hidapi_library.h"
#include "device/hidapi/hidapi_transport.h"
#include "device/hidapi/hidapi_system.h"
#include "device/hidapi/utf8_text.h"

namespace ombrel::device {
namespace {

// Converts hidapi's linked list into owned ListedDevice values. Entries without a path are
// skipped, since the path is what is used for removing duplicates and for opening. A product
// string is kept even when empty, while an empty serial becomes nothing.
std::vector<ListedDevice> EnumerateWithHidapi(std::uint16_t vendorId, std::uint16_t productId) {
  std::vector<ListedDevice> devices;
  hid_device_info* const first = hid_enumerate(vendorId, productId);
  for (const hid_device_info* info = first; info != nullptr; info = info->next) {
    if (info->path == nullptr) continue;
    ListedDevice device{info->path, std::nullopt};
    if (info->product_string != nullptr) device.product = WideToUtf8(info->product_string);
    if (info->serial_number != nullptr && info->serial_number[0] != L'\0') {
      device.serial = WideToUtf8(info->serial_number);
    }
    devices.push_back(std::move(device));
  }
  // Freed only after every string has been copied into the result vector, so nothing returned
  // points into hidapi's list.
  hid_free_enumeration(first);
  return devices;
}

}  // namespace

// Binds the three platform hooks to hidapi and to the system-specific functions declared in
// hidapi_system.h.
HidPlatform HidapiPlatform() {
  return HidPlatform{
      .enumerate = EnumerateWithHidapi,
      .open = [](const std::string& path,
                 HidStatus* failure) { return HidapiTransport::Open(path, failure); },
      .readReportSizes = [](const std::string& path) { return SystemReportSizes(path); },
  };
}

}  // namespace ombrel::device
