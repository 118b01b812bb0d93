// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement exchanges on an open device: the command of feature
// report 0x11 and the interrupt reads that bring records 0x0F and 0x10.
// The patient dialog and the command line both go through them.
#pragma once

#include <cstdint>

#include "device/hid_library.h"
#include "device/measurement_reports.h"

namespace ombrel::device {

// Sends feature report 0x11 carrying `command`, sized as the library says.
// False, sending nothing, when that size is below the two bytes needed (no
// device open); else whether the library returned status 0.
bool SendMeasurementCommand(HidLibrary& library, HidDevice device, std::uint8_t command);

// One interrupt read of as many reports as the library allows; every 0x0F
// and 0x10 record in it goes to `sink`. Returns whether the read delivered
// (status 0, or a time-out with the reports that came before it);
// *bytesReturned says how much came.
bool ReadMeasurementReports(HidLibrary& library, HidDevice device, const MeasurementSink& sink,
                            std::uint32_t* bytesReturned = nullptr);

// Reads and drops the reports waiting from an earlier, abandoned request,
// so they are not counted ahead of a new request's own.
void DropWaitingMeasurementReports(HidLibrary& library, HidDevice device);

}  // namespace ombrel::device
