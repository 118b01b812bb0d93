// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/report_operations.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "device/hid_constants.h"
#include "device/settings_reports.h"

namespace ombrel::device {

namespace {

// A zeroed report buffer of the size the library gives. The clock is read
// 2.5 times a second and the patient dialog reads the counts every 10 ms:
// reports of the usual sizes stay on the stack, only a larger size than
// any HID device here uses takes the heap.
class Report {
 public:
  explicit Report(std::size_t size) : size_(size) {
    if (size > inline_.size()) heap_.assign(size, 0);
  }

  std::span<std::uint8_t> bytes() { return {data(), size_}; }
  std::span<const std::uint8_t> bytes() const { return {data(), size_}; }

 private:
  static constexpr std::size_t kInlineBytes = 64;

  std::uint8_t* data() { return heap_.empty() ? inline_.data() : heap_.data(); }
  const std::uint8_t* data() const { return heap_.empty() ? inline_.data() : heap_.data(); }

  std::array<std::uint8_t, kInlineBytes> inline_{};
  std::vector<std::uint8_t> heap_;
  std::size_t size_ = 0;
};

// Encodes into a buffer of the library's output size and sends it; a size
// too small for the report sends nothing.
template <typename Encode>
bool SendOutputReport(HidLibrary& library, HidDevice handle, Encode encode) {
  Report report(library.GetOutputReportBufferLength(handle));
  if (!encode(report.bytes())) return false;
  return library.SetOutputReport_Interrupt(handle, std::as_const(report).bytes()) == kHidSuccess;
}

// Asks for the report in a zeroed buffer of the library's input size with
// the ID in byte 0, and decodes it only when the library returns status 0.
bool ReceiveInputReport(HidLibrary& library, HidDevice handle, const SettingsReport& layout,
                        DeviceRecord& record) {
  Report report(library.GetInputReportBufferLength(handle));
  const std::span<std::uint8_t> bytes = report.bytes();
  if (bytes.size() < layout.BytesNeeded()) return false;
  bytes[0] = layout.inputId;
  if (library.GetInputReport_Control(handle, bytes) != kHidSuccess) return false;
  return DecodeSettingsReport(layout, std::as_const(report).bytes(), &record);
}

}  // namespace

bool ReportOperations::Write(const SettingsReport& layout) {
  return SendOutputReport(library_, handle_, [&](std::span<std::uint8_t> report) {
    return EncodeSettingsReport(layout, record_, report);
  });
}

bool ReportOperations::Read(const SettingsReport& layout) {
  return ReceiveInputReport(library_, handle_, layout, record_);
}

bool ReportOperations::WriteClock() { return Write(kClockReport); }
bool ReportOperations::WriteCentury() { return Write(kCenturyReport); }
bool ReportOperations::WriteAlarm() { return Write(kAlarmReport); }
bool ReportOperations::WriteSettings() { return Write(kSettingsReport); }
bool ReportOperations::WriteStatus() { return Write(kStatusReport); }
bool ReportOperations::WriteLedTest() { return Write(kLedTestReport); }

bool ReportOperations::SendUsageReset() {
  return SendOutputReport(library_, handle_, EncodeUsageReset);
}

bool ReportOperations::ReadClock() { return Read(kClockReport); }
bool ReportOperations::ReadCentury() { return Read(kCenturyReport); }
bool ReportOperations::ReadAlarm() { return Read(kAlarmReport); }
bool ReportOperations::ReadSettings() { return Read(kSettingsReport); }
bool ReportOperations::ReadStatus() { return Read(kStatusReport); }
bool ReportOperations::ReadLedTest() { return Read(kLedTestReport); }
bool ReportOperations::ReadUsage() { return Read(kUsageReport); }

}  // namespace ombrel::device
