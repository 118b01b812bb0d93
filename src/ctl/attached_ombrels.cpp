// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/attached_ombrels.h"

#include <array>
#include <charconv>

#include "ctl/exit_codes.h"
#include "device/device_strings.h"
#include "device/hid_constants.h"
#include "link/device_access_fix.h"

namespace ombrel::ctl {
namespace {

// The English entry of the message the window tool shows in the device's language.
constexpr int kMessageLanguage = 2;

std::string LibraryString(device::HidLibrary& library, std::uint32_t index, std::uint8_t type,
                          std::size_t size) {
  std::vector<char> buffer(size, '\0');
  if (library.GetHidString(index, device::kOmbrelVendorId, device::kOmbrelProductId, type,
                           buffer) != device::kHidSuccess) {
    return "";
  }
  return device::BufferText(buffer);
}

std::optional<int> EntryNumber(const std::string& text) {
  int value = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string ListOf(const std::vector<AttachedOmbrel>& attached) {
  std::string lines;
  for (const AttachedOmbrel& ombrel : attached) lines += "\n  " + DeviceLine(ombrel);
  return lines;
}

}  // namespace

std::vector<AttachedOmbrel> ListAttachedOmbrels(device::HidLibrary& library) {
  std::vector<AttachedOmbrel> attached;
  const std::uint32_t count =
      library.GetNumHidDevices(device::kOmbrelVendorId, device::kOmbrelProductId);
  for (std::uint32_t index = 0; index < count; ++index) {
    AttachedOmbrel ombrel;
    ombrel.entry = static_cast<int>(index) + 1;
    ombrel.index = index;
    ombrel.path = LibraryString(library, index, device::kHidPathString, device::kPathBufferSize);
    ombrel.product = device::DisplayText(
        LibraryString(library, index, device::kHidProductString, device::kProductBufferSize));
    ombrel.serial =
        LibraryString(library, index, device::kHidSerialString, device::kSerialBufferSize);
    attached.push_back(std::move(ombrel));
  }
  return attached;
}

OmbrelChoice ChooseOmbrels(const std::vector<AttachedOmbrel>& attached,
                           const std::optional<std::string>& device, bool all) {
  if (attached.empty()) {
    return {{}, link::NoDeviceAttachedMessage(kMessageLanguage), kExitDeviceError};
  }
  if (all) return {attached, "", kExitSuccess};
  if (!device) {
    if (attached.size() == 1) return {attached, "", kExitSuccess};
    return {{},
            "several Ombrels are attached; choose one with --device=N|PATH|SERIAL or take every one "
            "with --all:" +
                ListOf(attached),
            kExitUsageError};
  }
  const std::optional<int> entry = EntryNumber(*device);
  for (const AttachedOmbrel& ombrel : attached) {
    if ((entry && ombrel.entry == *entry) || device::SameDevicePath(ombrel.path, *device) ||
        (!ombrel.serial.empty() && ombrel.serial == *device)) {
      return {{ombrel}, "", kExitSuccess};
    }
  }
  return {{}, "no attached Ombrel is " + *device + "; attached:" + ListOf(attached),
          kExitDeviceError};
}

std::string DeviceLine(const AttachedOmbrel& ombrel) {
  std::string line =
      std::to_string(ombrel.entry) + "  " + device::DisplayText(ombrel.path) + "  " + ombrel.product;
  if (!ombrel.serial.empty()) line += "  " + device::DisplayText(ombrel.serial);
  return line;
}

}  // namespace ombrel::ctl
