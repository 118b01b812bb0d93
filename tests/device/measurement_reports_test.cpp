// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/measurement_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "device/hid_constants.h"

namespace ombrel::device {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The first byte is the report ID, the second the command, and every later byte is zeroed. The
// 0xEE fill shows that all of the span is overwritten, and a 2-byte span is the smallest accepted.
TEST(MeasurementCommand, FillsTheWholeFeatureReport) {
  Bytes report(8, 0xEE);
  ASSERT_TRUE(EncodeMeasurementCommand(kSendLightTherapyRecords, report));
  EXPECT_EQ(report, (Bytes{0x11, 2, 0, 0, 0, 0, 0, 0}));

  Bytes shortest(2, 0xEE);
  ASSERT_TRUE(EncodeMeasurementCommand(kEraseSleepInductionRecords, shortest));
  EXPECT_EQ(shortest, (Bytes{0x11, 3}));
}

// A 1-byte span cannot hold ID and command; it is left untouched, and an empty span is refused
// too.
TEST(MeasurementCommand, RefusesAReportWithoutRoomForTheCommand) {
  Bytes report(1, 0xEE);
  EXPECT_FALSE(EncodeMeasurementCommand(kSendSleepInductionRecords, report));
  EXPECT_EQ(report, Bytes{0xEE});
  EXPECT_FALSE(EncodeMeasurementCommand(kSendSleepInductionRecords, {}));
}

// After the ID byte, the fields read big-endian: 0x08CA = 8 × 256 + 202 = 2250, 0x013D = 317, then
// one byte 5, then 0x0708 = 1800. That fills 1 + 2 + 2 + 1 + 2 = 8 bytes.
TEST(MeasurementRecordCodec, DecodesBigEndianFields) {
  const Bytes report{0x0F, 0x08, 0xCA, 0x01, 0x3D, 0x05, 0x07, 0x08};
  MeasurementRecord record;
  ASSERT_TRUE(DecodeMeasurementRecord(report, &record));
  EXPECT_EQ(record, (MeasurementRecord{2250, 317, 5, 1800}));
}

// 1231 is 0x04CF. The record fills bytes 0 to 7, bytes 8 and 9 are zeroed, and decoding the result
// gives the same record back.
TEST(MeasurementRecordCodec, EncodesIntoTheFirstEightBytesAndZeroesTheRest) {
  Bytes report(10, 0xEE);
  ASSERT_TRUE(
      EncodeMeasurementRecord(kReportLightTherapyRecord, {0xFFFE, 1231, 31, 0x0102}, report));
  EXPECT_EQ(report, (Bytes{0x10, 0xFF, 0xFE, 0x04, 0xCF, 31, 0x01, 0x02, 0, 0}));

  MeasurementRecord back;
  ASSERT_TRUE(DecodeMeasurementRecord(report, &back));
  EXPECT_EQ(back, (MeasurementRecord{0xFFFE, 1231, 31, 0x0102}));
}

// Seven bytes are one short of the 8-byte layout. Encode then leaves the span alone and decode
// leaves the record alone, and a null output is refused even with a full 8-byte span.
TEST(MeasurementRecordCodec, ShortSpansAreRefusedAndLeftAlone) {
  Bytes report(7, 0xEE);
  EXPECT_FALSE(EncodeMeasurementRecord(kReportSleepInductionRecord, {1, 2, 3, 4}, report));
  EXPECT_EQ(report, Bytes(7, 0xEE));

  MeasurementRecord record{1, 2, 3, 4};
  EXPECT_FALSE(DecodeMeasurementRecord(report, &record));
  EXPECT_EQ(record, (MeasurementRecord{1, 2, 3, 4}));
  EXPECT_FALSE(DecodeMeasurementRecord(Bytes(8, 0), nullptr));
}

// ------------------------------------------------------------ the walk

// Reports laid back to back, each in a slot of `slotSize` bytes.
Bytes Stream(std::uint16_t slotSize,
             const std::vector<std::pair<std::uint8_t, std::uint16_t>>& reports) {
  // Each slot starts zeroed. If a slot were too small for a record, encoding would refuse it, and
  // only its ID byte would be set.
  Bytes stream;
  for (const auto& [reportId, hourMinute] : reports) {
    Bytes slot(slotSize, 0);
    // The other fields are fixed, so hourMinute alone tells the records apart in the results.
    if (!EncodeMeasurementRecord(reportId, {hourMinute, 324, 1, 60}, slot)) slot[0] = reportId;
    stream.insert(stream.end(), slot.begin(), slot.end());
  }
  return stream;
}

struct Taken {
  std::uint8_t reportId;
  std::uint16_t hourMinute;
  friend bool operator==(const Taken&, const Taken&) = default;
};

// bytesReturned may differ from the buffer's length, and reportSize is the step from one slot to
// the next.
struct WalkCase {
  std::string name;
  Bytes buffer;
  std::uint32_t bytesReturned;
  std::uint16_t reportSize;
  std::vector<Taken> expected;
};

class WalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkTest, HandsOverTheWholeRecordReportsWithinTheReturnedBytes) {
  std::vector<Taken> taken;
  const std::size_t count =
      WalkMeasurementReports(GetParam().buffer, GetParam().bytesReturned, GetParam().reportSize,
                             [&](std::uint8_t reportId, const MeasurementRecord& record) {
                               taken.push_back({reportId, record.hourMinute});
                             });
  EXPECT_EQ(taken, GetParam().expected);
  // The returned count must equal the number of records handed to the callback.
  EXPECT_EQ(count, taken.size());
}

constexpr std::uint8_t kSleep = kReportSleepInductionRecord;
constexpr std::uint8_t kLight = kReportLightTherapyRecord;
constexpr std::uint8_t kStatus = kReportStatusIn;

// With 13 bytes and a size of 8, only the first whole report counts and the 5 trailing bytes are
// dropped. 400 bytes are capped at the 16 the buffer holds. A size of 0 ends at once, since that
// step would never advance, and a size of 7 is too small for the 8-byte record.
INSTANTIATE_TEST_SUITE_P(
    Streams, WalkTest,
    ::testing::Values(WalkCase{"BothListsInArrivalOrder",
                               Stream(8, {{kSleep, 1}, {kLight, 2}, {kSleep, 3}}),
                               24,
                               8,
                               {{kSleep, 1}, {kLight, 2}, {kSleep, 3}}},
                      WalkCase{"ForeignIdsSkipped",
                               Stream(8, {{kStatus, 1}, {kSleep, 2}, {0x00, 3}, {kLight, 4}}),
                               32,
                               8,
                               {{kSleep, 2}, {kLight, 4}}},
                      WalkCase{"OnlyTheReturnedBytesCount",
                               Stream(8, {{kSleep, 1}, {kSleep, 2}, {kSleep, 3}}),
                               16,
                               8,
                               {{kSleep, 1}, {kSleep, 2}}},
                      WalkCase{"TrailingPartialReportSkipped",
                               Stream(8, {{kSleep, 1}, {kSleep, 2}}),
                               13,
                               8,
                               {{kSleep, 1}}},
                      WalkCase{"ByteCountBeyondTheBufferIsCapped",
                               Stream(8, {{kSleep, 1}, {kLight, 2}}),
                               400,
                               8,
                               {{kSleep, 1}, {kLight, 2}}},
                      WalkCase{"LargerReportsStepByTheirSize",
                               Stream(10, {{kLight, 1}, {kSleep, 2}}),
                               20,
                               10,
                               {{kLight, 1}, {kSleep, 2}}},
                      WalkCase{"NothingReturned", Stream(8, {{kSleep, 1}}), 0, 8, {}},
                      WalkCase{"ReportSizeZeroEndsAtOnce", Stream(8, {{kSleep, 1}}), 8, 0, {}},
                      WalkCase{"ReportsTooSmallForARecord", Stream(8, {{kSleep, 1}}), 8, 7, {}}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace ombrel::device
