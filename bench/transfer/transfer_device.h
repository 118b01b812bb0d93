// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual Ombrel of the transfer benchmark: both lists full of records,
// sent one every interval, and the options that size it.
#pragma once

#include <QStringList>
#include <optional>
#include <string_view>

#include "device/virtual/virtual_hid_library.h"

namespace ombrel::bench {

inline constexpr std::string_view kTransferDevicePath = "/dev/hidraw-virtual-1";

struct TransferDeviceOptions {
  int recordsPerList = 255;  // a list's count is one byte
  int intervalMs = 1;
  // The device's own time to send both lists, the floor of any download.
  int SendTimeMs() const { return 2 * recordsPerList * intervalMs; }
};

// From "--records=N" and "--interval-ms=N"; nullopt for anything else.
std::optional<TransferDeviceOptions> ParseTransferDeviceOptions(const QStringList& arguments);

device::VirtualDeviceConfig TransferDevice(const TransferDeviceOptions& options);

}  // namespace ombrel::bench
