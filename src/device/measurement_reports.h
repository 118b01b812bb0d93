// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement protocol: feature report 0x11 asks the device to send or
// erase a list; interrupt input reports 0x0F (sleep induction) and 0x10
// (light therapy) carry one record each, 16-bit fields big-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace ombrel::device {

struct MeasurementRecord {
  std::uint16_t hourMinute = 0;       // hour * 100 + minute
  std::uint16_t monthYear = 0;        // month * 100 + year within the century
  std::uint8_t day = 0;
  std::uint16_t durationSeconds = 0;
  friend bool operator==(const MeasurementRecord&, const MeasurementRecord&) = default;
};

// Bytes a record report needs: the ID and seven payload bytes.
inline constexpr std::size_t kMeasurementRecordReportBytes = 8;
// Bytes the measurement command needs: the ID and the command byte.
inline constexpr std::size_t kMeasurementCommandBytes = 2;

// Fills a whole feature report: byte 0 = 0x11, byte 1 = command, rest 0.
// Returns false, writing nothing, when the report is shorter than 2 bytes.
bool EncodeMeasurementCommand(std::uint8_t command, std::span<std::uint8_t> report);

// Record report codec. Encode writes `reportId` and the record into the
// first 8 bytes and zeroes the rest; both return false, touching nothing,
// when the span is shorter than 8 bytes.
bool EncodeMeasurementRecord(std::uint8_t reportId, const MeasurementRecord& record,
                             std::span<std::uint8_t> report);
bool DecodeMeasurementRecord(std::span<const std::uint8_t> report, MeasurementRecord* record);

using MeasurementSink = std::function<void(std::uint8_t reportId, const MeasurementRecord&)>;

// Walks the bytes of an interrupt read report by report, at offsets 0,
// reportSize, 2 * reportSize ... while below `bytesReturned` (itself capped
// to the buffer), and hands every 0x0F or 0x10 record to `sink`; other IDs
// and a trailing partial report are skipped. A report size below 8 holds no
// record. Returns the number of records handed over.
std::size_t WalkMeasurementReports(std::span<const std::uint8_t> buffer,
                                   std::uint32_t bytesReturned, std::uint16_t reportSize,
                                   const MeasurementSink& sink);

}  // namespace ombrel::device
