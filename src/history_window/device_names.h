// SPDX-License-Identifier: GPL-3.0-or-later
// How a device of the archive is named for people: its serial number, or its
// product, IDs and short hash, never the archive's internal key.
#pragma once

#include <string>

namespace ombrel::history_window {

// "serial:VIRT-0001" -> "VIRT-0001"; "records:Ombrel:10c4:aa02:cbf29ce484222325"
// -> "Ombrel 10C4:AA02 #CBF29CE4"; any other key as it is.
std::string DeviceDisplayName(const std::string& identity);
// "Dupont — VIRT-0001", or the device's name alone without a label.
std::string DeviceListText(const std::string& identity, const std::string& label);

}  // namespace ombrel::history_window
