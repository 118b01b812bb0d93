// SPDX-License-Identifier: GPL-3.0-or-later
// The interrupt stream walk over any bytes, byte count and report size, and
// the patient dialog's two record buffers it fills across several reads.
// The walk must take exactly the whole 0x0F and 0x10 reports inside the
// returned bytes, in order; the buffers must hold every record taken at the
// position it arrived, whatever count the device announced.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <vector>

#include "device/hid_constants.h"
#include "device/measurement_reports.h"
#include "fuzz_check.h"
#include "core/measurement_buffer.h"
#include "core/measurement_line.h"

namespace {

using ombrel::device::MeasurementRecord;

struct TakenRecord {
  std::uint8_t reportId;
  MeasurementRecord record;
};

// The records a walk must take, read the plain way: whole reports only,
// 16-bit fields big-endian in bytes 1-2, 3-4 and 6-7, the day in byte 5.
std::vector<TakenRecord> ExpectedRecords(const std::vector<std::uint8_t>& buffer,
                                         std::uint32_t bytesReturned, std::uint16_t reportSize) {
  std::vector<TakenRecord> expected;
  if (reportSize < ombrel::device::kMeasurementRecordReportBytes) return expected;
  const std::size_t end = std::min<std::size_t>(bytesReturned, buffer.size());
  for (std::size_t offset = 0; offset + reportSize <= end; offset += reportSize) {
    const std::uint8_t* report = buffer.data() + offset;
    if (report[0] != ombrel::device::kReportSleepInductionRecord &&
        report[0] != ombrel::device::kReportLightTherapyRecord) {
      continue;
    }
    const auto word = [report](int high) {
      return static_cast<std::uint16_t>(report[high] * 256 + report[high + 1]);
    };
    expected.push_back({report[0], {word(1), word(3), report[5], word(6)}});
  }
  return expected;
}

std::uint32_t NextByteCount(FuzzedDataProvider& input, std::size_t bufferSize) {
  return input.ConsumeBool() ? static_cast<std::uint32_t>(bufferSize)
                             : input.ConsumeIntegral<std::uint32_t>();
}

// One list of the patient dialog: its buffer and what it has received.
struct RecordList {
  std::vector<MeasurementRecord> buffer;
  int received = 0;
  std::vector<MeasurementRecord> arrived;  // every record taken, in order
};

void CheckList(const RecordList& list) {
  FUZZ_CHECK(list.received == static_cast<int>(list.arrived.size()));
  FUZZ_CHECK(list.buffer.size() >= list.arrived.size());
  for (std::size_t position = 0; position < list.arrived.size(); ++position) {
    FUZZ_CHECK(list.buffer[position] == list.arrived[position]);
    FUZZ_CHECK(!ombrel::measurements::FormatMeasurementLine(static_cast<int>(position) + 1,
                                                            list.buffer[position])
                    .empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto reportSize = input.ConsumeIntegral<std::uint16_t>();
  // The buffers are sized by the counts the device announced, 0 to 255.
  RecordList sleepInduction;
  RecordList lightTherapy;
  sleepInduction.buffer.resize(input.ConsumeIntegral<std::uint8_t>());
  lightTherapy.buffer.resize(input.ConsumeIntegral<std::uint8_t>());

  while (input.remaining_bytes() > 0) {
    const std::vector<std::uint8_t> buffer =
        input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(
            0, 4 * ombrel::device::kOmbrelReportSize * ombrel::device::kOmbrelMaxReportRequest));
    const std::uint32_t bytesReturned = NextByteCount(input, buffer.size());
    std::vector<TakenRecord> taken;
    const std::size_t count = ombrel::device::WalkMeasurementReports(
        buffer, bytesReturned, reportSize,
        [&](std::uint8_t reportId, const MeasurementRecord& record) {
          taken.push_back({reportId, record});
          RecordList& list = reportId == ombrel::device::kReportSleepInductionRecord
                                 ? sleepInduction
                                 : lightTherapy;
          ombrel::measurements::StoreReceivedRecord(list.buffer, list.received, record);
          list.arrived.push_back(record);
        });

    const std::vector<TakenRecord> expected = ExpectedRecords(buffer, bytesReturned, reportSize);
    FUZZ_CHECK(count == taken.size());
    FUZZ_CHECK(taken.size() == expected.size());
    for (std::size_t i = 0; i < taken.size(); ++i) {
      FUZZ_CHECK(taken[i].reportId == expected[i].reportId);
      FUZZ_CHECK(taken[i].record == expected[i].record);
    }
  }
  CheckList(sleepInduction);
  CheckList(lightTherapy);
  return 0;
}
