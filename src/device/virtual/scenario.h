// SPDX-License-Identifier: GPL-3.0-or-later
// Scenarios: a JSON description of the virtual Ombrels on the bench, turned
// into devices of a VirtualHidLibrary.
//
// Scenario file format (JSON). Every key is optional unless marked; unknown
// keys are refused, so a misspelt key is an error rather than a silent
// default. Integers must be whole numbers within the range given. A file
// is read only when it is a regular file of at most 16 MiB, and lists at
// most 64 devices.
//
// {
//   "devices": [                              (required; may be empty; at most 64)
//     {
//       "path": "/dev/hidraw-virtual-1",      default "/dev/hidraw-virtual-<n>",
//                                             n = position in the list from 1;
//                                             unique, letter case ignored
//       "product": "Ombrel",                  product string
//       "serial": "VIRT-0001",                serial number string, default
//                                             "VIRT-<nnnn>", n = position from 1;
//                                             "": the device has no serial
//       "vendorId": 4292,                     0..65535, default 4292 (0x10C4)
//       "productId": 43522,                   0..65535, default 43522 (0xAA02)
//       "plugged": true,                      attached when the scenario starts
//       "outputReportSize": 8,                0..65535, report ID byte included
//       "inputReportSize": 8,                 0..65535
//       "featureReportSize": 8,               0..65535
//       "maxReportRequest": 32,               reports per interrupt read
//       "clockRunning": true,                 false: the device clock stands still
//       "recordIntervalMs": 2,                ms between two measurement reports
//                                             after a send command; 0: all at once
//       "selfTestPhaseMs": 300,               ms each self-test phase runs before
//                                             the device acknowledges it
//       "acknowledgesSelfTest": true,         false: the self-test stays busy
//       "selfTestAcknowledgementOffset": 0,   0..255 added to each phase index the
//                                             device acknowledges with: 1 answers
//                                             every phase with the next one's value
//       "state": {                            the device's state, given as the
//                                             tool shows it once it has read it
//         "clockSecond": 0, "clockMinute": 0, "clockHour": 0,
//         "clockWeekday": 0,                  0 Sunday .. 6 Saturday
//         "clockDay": 1, "clockMonth": 1, "clockYear": 17,
//         "clockCentury": 0,                  full year = 2000 + 100 * century + year
//         "alarmByte1": 0, "alarmMinute": 0, "alarmHour": 0,
//         "alarmByte4": 1, "alarmByte5": 1,
//         "alarmFlags": 0,                    bit 7 (128): alarm on
//         "dawnEnabled": 0,                   1: the device holds the alarm ten
//                                             minutes before alarmHour:alarmMinute
//         "sleepInductionMinutes": 50, "lightTherapyOn": 0, "melodyIndex": 1,
//         "languageIndex": 0,                 0 French, 1 German, 2 English,
//                                             3 Italian, 4 Serbian, 5 Hungarian
//         "melodyTestOn": 0, "ledDawnMode": 0, "ledRgbMode": 0,
//         "ledRed": 0,                        0..65535
//         "ledGreen": 0, "ledBlue": 0,
//         "intensityMaxPercent": 1, "intensityMinPercent": 1,
//         "batteryConnectionCount": 0, "batteryFullChargeCount": 0,
//         "testState": 0,                     what the device reports while no
//                                             self-test runs
//         "sleepInductionUsageMinutes": 0, "sleepInductionUsageHours": 0,
//         "sleepInductionUsageDays": 0, "lightTherapyUsageMinutes": 0,
//         "lightTherapyUsageHours": 0, "lightTherapyUsageDays": 0
//       },                                    every field 0..255 unless noted;
//                                             missing fields keep the values above.
//                                             The record counts are not given: they
//                                             are the lengths of the two lists.
//       "sleepInductionRecords": [            at most 255 records
//         {"hourMinute": 2250, "monthYear": 317, "day": 5, "durationSeconds": 1800}
//       ],                                    all four keys required; hourMinute,
//                                             monthYear, durationSeconds 0..65535
//       "lightTherapyRecords": [],            as sleepInductionRecords
//       "faults": [                           calls that fail
//         {"at": "open",                      required: readPath, readProduct, open,
//                                             close, outputReport, featureReport,
//                                             inputReport or interruptRead
//          "status": 3,                       0..255, default 3 (device error);
//                                             4 at interruptRead: a time-out, 0 bytes
//          "calls": 2,                        the next n calls; omitted: every call
//          "reportId": 10}                    only calls carrying this report ID
//       ],
//       "lostInterruptReports": 0,            measurement reports that never arrive
//       "foreignInterruptReports": ["1e00"]   reports of other IDs, as hex bytes,
//                                             arriving ahead of the measurement ones
//     }
//   ]
// }
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "device/virtual/virtual_hid_library.h"

namespace ombrel::device {

// A scenario file is read only when it is a regular file of at most this
// many bytes, and holds at most this many devices (the device list shows 16).
inline constexpr std::size_t kMaxScenarioFileBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxScenarioDevices = 64;

// Reads a scenario. On success `devices` holds one configuration per device;
// on failure `error` says where and what, and `devices` is untouched.
bool ParseScenario(std::string_view json, std::vector<VirtualDeviceConfig>* devices,
                   std::string* error);

// Parses and adds every device to `library`, or adds none when the scenario
// is wrong or names a path the library already has.
bool LoadScenario(std::string_view json, VirtualHidLibrary& library, std::string* error);
// The text of a scenario file, read only when it is a regular file within
// kMaxScenarioFileBytes; `error` says why not, without naming the file.
bool ReadScenarioFile(const std::string& fileName, std::string* text, std::string* error);
// The same and LoadScenario; `error` says why without naming the file,
// which the caller does.
bool LoadScenarioFile(const std::string& fileName, VirtualHidLibrary& library, std::string* error);

// Two Ombrels with running clocks and measurements in both lists.
std::string_view DefaultScenarioJson();
void LoadDefaultScenario(VirtualHidLibrary& library);

}  // namespace ombrel::device
