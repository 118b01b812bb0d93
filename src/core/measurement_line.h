// SPDX-License-Identifier: GPL-3.0-or-later
// One line of the patient dialog's lists: "1. 05/03/17 - 22:50 - 30mn 00s".
#pragma once

#include <string>

#include "device/measurement_reports.h"

namespace ombrel::measurements {

// The record's values as they come, each taken as a byte and written with
// at least two digits; durations of an hour or more show their minutes
// modulo 60.
std::string FormatMeasurementLine(int lineNumber, const device::MeasurementRecord& record);

}  // namespace ombrel::measurements
