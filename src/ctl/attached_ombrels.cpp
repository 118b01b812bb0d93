// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/attached_ombrels.h"

#include <array>
#include <string_view>

#include "ctl/exit_codes.h"
#include "device/device_strings.h"
#include "device/hid_constants.h"
#include "core/device_access_fix.h"

namespace ombrel::ctl {
namespace {

// The English entry of the message the window tool shows in the device's language.
constexpr int kMessageLanguage = 2;

// The buffer starts zero-filled at the given size; any status other than success gives an empty
// string, so a path, product or serial that cannot be read becomes an empty field.
std::string LibraryString(device::HidLibrary& library, std::uint32_t index, std::uint8_t type,
                          std::size_t size) {
  std::vector<char> buffer(size, '\0');
  if (library.GetHidString(index, device::kOmbrelVendorId, device::kOmbrelProductId, type,
                           buffer) != device::kHidSuccess) {
    return "";
  }
  return device::BufferText(buffer);
}

// An entry as `list` writes it: digits without a leading zero. Only such a
// value is taken for an entry, so a serial "0003" or "+3" stays a serial.
std::optional<int> EntryNumber(const std::string& text) {
  // Six digits at most keep the value within an int; a leading zero, "0" included, rejects the
  // text, which suits entries that start at 1.
  if (text.empty() || text.size() > 6 || text[0] == '0') return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The archive's key for a device with a serial names that serial.
constexpr std::string_view kSerialIdentityPrefix = "serial:";

// A device with a serial "SN1" matches "SN1" and "serial:SN1"; a device with no serial never
// matches, whatever the wanted text is.
bool NamesSerial(const AttachedOmbrel& ombrel, const std::string& wanted) {
  if (ombrel.serial.empty()) return false;
  if (ombrel.serial == wanted) return true;
  return wanted.starts_with(kSerialIdentityPrefix) &&
         std::string_view(wanted).substr(kSerialIdentityPrefix.size()) == ombrel.serial;
}

// Each device goes on its own indented line after a newline, so the list can follow a colon in a
// message.
std::string ListOf(const std::vector<AttachedOmbrel>& attached) {
  std::string lines;
  for (const AttachedOmbrel& ombrel : attached) lines += "\n  " + DeviceLine(ombrel);
  return lines;
}

}  // namespace

// Entries count from 1 in the library's index order: index 0 is entry 1. Only the product goes
// through DisplayText here; path and serial are kept as the library gives them.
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

// The cases are tried in a fixed order: no device attached, then --all, then no --device, then an
// entry number, then a path or serial match.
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
  // A number names an entry first; a serial that reads like one comes second.
  if (const std::optional<int> entry = EntryNumber(*device)) {
    for (const AttachedOmbrel& ombrel : attached) {
      if (ombrel.entry == *entry) return {{ombrel}, "", kExitSuccess};
    }
  }
  std::vector<AttachedOmbrel> matches;
  for (const AttachedOmbrel& ombrel : attached) {
    // Every device is collected, so two devices sharing one serial both match and fall into the
    // ambiguity error below.
    if (device::SameDevicePath(ombrel.path, *device) || NamesSerial(ombrel, *device)) {
      matches.push_back(ombrel);
    }
  }
  if (matches.size() == 1) return {matches, "", kExitSuccess};
  if (matches.size() > 1) {
    return {{},
            "--device=" + device::DisplayText(*device) +
                " names several Ombrels, which report one serial; choose one by its entry or "
                "path:" + ListOf(matches),
            kExitUsageError};
  }
  // Nothing matched: a device error listing every attached device, while an ambiguous value above
  // is a usage error.
  return {{}, "no attached Ombrel is " + device::DisplayText(*device) + "; attached:" + ListOf(attached),
          kExitDeviceError};
}

// Entry first, then path; serials are not matched here, so a value that is only a serial gives
// none.
std::optional<AttachedOmbrel> AttachedByEntryOrPath(const std::vector<AttachedOmbrel>& attached,
                                                    const std::string& device) {
  const std::optional<int> entry = EntryNumber(device);
  for (const AttachedOmbrel& ombrel : attached) {
    if (entry && ombrel.entry == *entry) return ombrel;
  }
  for (const AttachedOmbrel& ombrel : attached) {
    if (device::SameDevicePath(ombrel.path, device)) return ombrel;
  }
  return std::nullopt;
}

// Only the first device with a given serial writes its warning, listing itself first and then the
// others in order. For serials A, B, A: index 0 warns about entries 1 and 3, and index 2 is
// skipped as seen before.
std::string SharedSerialWarning(const std::vector<AttachedOmbrel>& attached) {
  std::string warning;
  for (std::size_t i = 0; i < attached.size(); ++i) {
    if (attached[i].serial.empty()) continue;
    bool seenBefore = false;
    std::vector<AttachedOmbrel> sharing{attached[i]};
    for (std::size_t j = 0; j < attached.size(); ++j) {
      if (j == i || attached[j].serial != attached[i].serial) continue;
      if (j < i) seenBefore = true;
      sharing.push_back(attached[j]);
    }
    if (seenBefore || sharing.size() < 2) continue;
    warning += (warning.empty() ? "" : "\n") + std::string("warning: ") +
               std::to_string(sharing.size()) + " attached Ombrels report the serial " +
               device::DisplayText(attached[i].serial) +
               "; --device cannot tell them apart by it, give their entry or path:" +
               ListOf(sharing);
  }
  return warning;
}

// Entry, path, product and serial are joined by two spaces; the product is already made harmless
// when listed, so it is not passed through DisplayText again.
std::string DeviceLine(const AttachedOmbrel& ombrel) {
  std::string line =
      std::to_string(ombrel.entry) + "  " + device::DisplayText(ombrel.path) + "  " + ombrel.product;
  if (!ombrel.serial.empty()) line += "  " + device::DisplayText(ombrel.serial);
  return line;
}

}  // namespace ombrel::ctl
