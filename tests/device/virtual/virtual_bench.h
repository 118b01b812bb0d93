// SPDX-License-Identifier: GPL-3.0-or-later
// One virtual Ombrel on a manual clock, opened, with the tool's report
// operations on it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/hid_constants.h"
#include "device/measurement_reports.h"
#include "device/report_operations.h"
#include "device/virtual/virtual_hid_library.h"

namespace ombrel::device::testing {

// The second device in the tests is built the same way with "2".
inline const std::string kFirstPath = std::string(kVirtualPathPrefix) + "1";

// A default VirtualDeviceConfig whose only change is the path. Tests adjust fields on the copy
// before building a bench from it.
inline VirtualDeviceConfig OmbrelConfig(std::string path = kFirstPath) {
  VirtualDeviceConfig config;
  config.descriptor.path = std::move(path);
  return config;
}

// The outcome of one interrupt read. The status starts as kHidUnknownError, so a result the
// library never filled is not taken for success. bytesReturned counts only the valid bytes, which
// can be fewer than buffer.size().
struct InterruptRead {
  HidStatus status = kHidUnknownError;
  std::uint32_t bytesReturned = 0;
  std::vector<std::uint8_t> buffer;
};

class VirtualBench {
 public:
  // path_ is copied in the initialiser list before the body moves config into AddDevice. Reading
  // config.descriptor.path after the move would not be reliable. The open uses EXPECT, so a failed
  // open leaves handle null and the test goes on.
  explicit VirtualBench(VirtualDeviceConfig config = OmbrelConfig())
      : path_(config.descriptor.path) {
    library.AddDevice(std::move(config));
    EXPECT_EQ(library.Open(&handle, 0, kOmbrelVendorId, kOmbrelProductId, kInputBufferCount),
              kHidSuccess);
  }

  // Both look the device up by path_, so they keep naming the bench's device even after tests
  // reopen or replace handle.
  VirtualOmbrel& Firmware() { return *library.Firmware(path_); }
  DeviceFaults& Faults() { return *library.Faults(path_); }

  HidStatus SendCommand(std::uint8_t command) {
    // The buffer is sized from the open handle's feature report length, then the command is
    // encoded into it.
    std::vector<std::uint8_t> report(library.GetFeatureReportBufferLength(handle));
    EncodeMeasurementCommand(command, report);
    return library.SetFeatureReport_Control(handle, report);
  }

  // As the patient dialog reads: a buffer for the most reports one read allows.
  InterruptRead ReadInterrupt() {
    const std::uint32_t count = library.GetMaxReportRequest(handle);
    InterruptRead read;
    // Example: with maxReportRequest 2 and 8-byte input reports the buffer holds 16 bytes; a read
    // returning fewer sets bytesReturned below that.
    read.buffer.assign(std::size_t{count} * library.GetInputReportBufferLength(handle), 0);
    read.status = library.GetInputReport_Interrupt(handle, read.buffer, count, &read.bytesReturned);
    return read;
  }

  // Walks only the first bytesReturned bytes in steps of the input report length. It keeps, in
  // stream order, the records whose id matches reportId and skips every other id.
  std::vector<MeasurementRecord> WalkRecords(const InterruptRead& read, std::uint8_t reportId) {
    std::vector<MeasurementRecord> records;
    WalkMeasurementReports(read.buffer, read.bytesReturned,
                           library.GetInputReportBufferLength(handle),
                           [&](std::uint8_t id, const MeasurementRecord& measurement) {
                             if (id == reportId) records.push_back(measurement);
                           });
    return records;
  }

  ManualMonotonicClock clock;
  // Members are built in declaration order. clock must come before library, which takes its
  // source, and library, handle and record must come before operations. The tests change
  // bench.record and bench.handle and then call operations, relying on it seeing those members.
  VirtualHidLibrary library{clock.Source()};
  HidDevice handle = nullptr;
  DeviceRecord record;
  ReportOperations operations{library, handle, record};

 private:
  std::string path_;
};

}  // namespace ombrel::device::testing
