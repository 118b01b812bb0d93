// SPDX-License-Identifier: GPL-3.0-or-later
// What the hidapi backend asks of the operating system beyond hidapi itself;
// each system has its own implementation (linux/, windows/).
#pragma once

#include <optional>
#include <string>

#include "device/hid_library.h"
#include "device/hidapi/report_descriptor_sizes.h"

namespace ombrel::device {

// The report sizes of the device at `path` as the system describes it, or
// nothing when it cannot tell.
std::optional<ReportSizes> SystemReportSizes(const std::string& path);

// Call before hid_open_path: clears what an earlier failure left.
void ClearOpenFailure();

// Why hid_open_path just returned nothing, from what it left behind; call it
// straight after the failed open, before anything can overwrite that.
HidStatus LastOpenFailure();

}  // namespace ombrel::device
