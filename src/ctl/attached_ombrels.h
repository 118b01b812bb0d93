// SPDX-License-Identifier: GPL-3.0-or-later
// The Ombrels the device library lists, and the choice among them that
// --device and --all make.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/hid_library.h"

namespace ombrel::ctl {

struct AttachedOmbrel {
  int entry = 0;             // 1-based, as `ombrel --connect=N` counts
  std::uint32_t index = 0;   // the library's index
  std::string path;          // as the library gives it
  std::string product;       // made harmless for display
  std::string serial;        // as the library gives it; empty when the device has none
};

std::vector<AttachedOmbrel> ListAttachedOmbrels(device::HidLibrary& library);

struct OmbrelChoice {
  std::vector<AttachedOmbrel> chosen;  // empty: `error` and `exitCode` say why
  std::string error;
  int exitCode = 0;
};

// --all takes every one; --device=N the entry N when N is written as `list`
// writes entries, else the device whose path is the value (letter case
// ignored) or whose serial it is, bare or as the archive names it
// ("serial:SN", exactly). Two devices with that serial are an error that
// lists them. Without either option, the only attached Ombrel; several are
// an error that lists them, none the "no Ombrel attached" message with the
// udev rule's commands.
OmbrelChoice ChooseOmbrels(const std::vector<AttachedOmbrel>& attached,
                           const std::optional<std::string>& device, bool all);

// The Ombrel a --device value names by its entry (written as a number) or
// its path, or none: for commands that also take names no device reports.
std::optional<AttachedOmbrel> AttachedByEntryOrPath(const std::vector<AttachedOmbrel>& attached,
                                                    const std::string& device);

// A warning for each serial that several attached Ombrels report, or empty.
std::string SharedSerialWarning(const std::vector<AttachedOmbrel>& attached);

// "1  /dev/hidraw3  Ombrel  SN-0001": one line per device, for lists and
// errors; the serial only when there is one.
std::string DeviceLine(const AttachedOmbrel& ombrel);

}  // namespace ombrel::ctl
