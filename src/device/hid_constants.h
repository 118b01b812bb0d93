// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers of the Ombrel's USB HID protocol shared by the tool and the
// virtual device's firmware model.
#pragma once

#include <cstdint>

namespace ombrel::device {

inline constexpr std::uint16_t kOmbrelVendorId = 0x10C4;
inline constexpr std::uint16_t kOmbrelProductId = 0xAA02;

// Opening and time-outs set at connection.
inline constexpr std::uint32_t kInputBufferCount = 512;
inline constexpr std::uint32_t kReadTimeoutMs = 10;
inline constexpr std::uint32_t kWriteTimeoutMs = 1000;

// Output reports: the tool sends these.
inline constexpr std::uint8_t kReportClockOut = 0x01;
inline constexpr std::uint8_t kReportCenturyOut = 0x02;
inline constexpr std::uint8_t kReportAlarmOut = 0x03;
inline constexpr std::uint8_t kReportSettingsOut = 0x04;
inline constexpr std::uint8_t kReportStatusOut = 0x05;
inline constexpr std::uint8_t kReportLedTestOut = 0x06;
inline constexpr std::uint8_t kReportUsageResetOut = 0x07;

// Input reports: input report N + 7 carries what output report N sends.
inline constexpr std::uint8_t kInputTwinOffset = 7;
inline constexpr std::uint8_t kReportClockIn = 0x08;
inline constexpr std::uint8_t kReportCenturyIn = 0x09;
inline constexpr std::uint8_t kReportAlarmIn = 0x0A;
inline constexpr std::uint8_t kReportSettingsIn = 0x0B;
inline constexpr std::uint8_t kReportStatusIn = 0x0C;
inline constexpr std::uint8_t kReportLedTestIn = 0x0D;
inline constexpr std::uint8_t kReportUsageIn = 0x0E;

// Measurement records (interrupt input) and the measurement command (feature).
inline constexpr std::uint8_t kReportSleepInductionRecord = 0x0F;
inline constexpr std::uint8_t kReportLightTherapyRecord = 0x10;
inline constexpr std::uint8_t kReportMeasurementCommand = 0x11;

// Byte 1 of the measurement command.
inline constexpr std::uint8_t kSendSleepInductionRecords = 1;
inline constexpr std::uint8_t kSendLightTherapyRecords = 2;
inline constexpr std::uint8_t kEraseSleepInductionRecords = 3;
inline constexpr std::uint8_t kEraseLightTherapyRecords = 4;

// The byte the firmware requires in report 0x07 before it clears the usage
// counters; any other value leaves them untouched.
inline constexpr std::uint8_t kUsageResetConfirmation = 0xA5;

// testState values of the self-test (report 0x05 / 0x0C).
inline constexpr std::uint8_t kTestStateNextStep = 0xFF;
inline constexpr std::uint8_t kTestStateAbort = 0xEF;

// Report sizes of the Ombrel, report ID included.
inline constexpr std::uint16_t kOmbrelReportSize = 8;
// How many input reports one interrupt read may return.
inline constexpr std::uint32_t kOmbrelMaxReportRequest = 32;

}  // namespace ombrel::device
