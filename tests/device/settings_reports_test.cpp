// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/settings_reports.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "device/hid_constants.h"

namespace ombrel::device {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Every field set to a value of its own, dawn on, the alarm within the day.
DeviceRecord Fixture() {
  // Walks the field table and gives each field with a byte member the next value from 0x21, so
  // every carried byte is distinct; entries with no byte member are skipped.
  DeviceRecord record;
  std::uint8_t value = 0x21;
  for (const RecordFieldInfo& info : kRecordFields) {
    if (info.byte != nullptr) record.*info.byte = value++;
  }
  // Overrides the loop's values so the alarm sits at 00:05 within the day and dawn on makes its
  // wire time cross midnight to 23:55.
  record.alarmMinute = 5, record.alarmHour = 0, record.dawnEnabled = 1;
  // Red is set apart; 0xBEEF gives two different nonzero bytes.
  record.ledRed = 0xBEEF;
  return record;
}

// Prefilling with 0xEE exposes any byte the encoder neither writes nor zeroes, as the expected
// wires show zeros in their tails.
Bytes Encoded(const SettingsReport& layout, const DeviceRecord& record) {
  Bytes report(kOmbrelReportSize, 0xEE);
  EXPECT_TRUE(EncodeSettingsReport(layout, record, report)) << layout.name;
  return report;
}

// into is taken by value, so decoding never changes the caller's record, and the default argument
// starts from a blank one.
DeviceRecord Decoded(const SettingsReport& layout, const Bytes& report,
                     DeviceRecord into = DeviceRecord{}) {
  EXPECT_TRUE(DecodeSettingsReport(layout, report, &into)) << layout.name;
  return into;
}

// Scans the layout's bytes for any that maps to the field.
bool Carries(const SettingsReport& layout, RecordField field) {
  for (const ReportByte& byte : layout.bytes) {
    if (byte.field == field) return true;
  }
  return false;
}

// ------------------------------------------------- the fixture on the wire

struct WireCase {
  const SettingsReport* layout;
  Bytes wire;  // the fixture's report, ID first
};

class FixtureWireTest : public ::testing::TestWithParam<WireCase> {};

TEST_P(FixtureWireTest, EncodesTheFixtureToItsKnownBytesAndDecodesThemBack) {
  const SettingsReport& layout = *GetParam().layout;
  const DeviceRecord fixture = Fixture();

  // The encoder must write the ID, the fixture's bytes and a zero tail over the 0xEE fill.
  EXPECT_EQ(Encoded(layout, fixture), GetParam().wire);

  // Decoded over a blank record: exactly the report's own fields come back.
  const DeviceRecord blank;
  const DeviceRecord decoded = Decoded(layout, GetParam().wire, blank);
  for (const RecordFieldInfo& info : kRecordFields) {
    // Carried fields must match the fixture and all others must keep the blank record's value, so
    // a decode writes nothing outside its report.
    const DeviceRecord& source = Carries(layout, info.field) ? fixture : blank;
    EXPECT_EQ(FieldValue(decoded, info.field), FieldValue(source, info.field)) << info.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    OutputReports, FixtureWireTest,
    ::testing::Values(
        WireCase{&kClockReport, {0x01, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27}},
        WireCase{&kCenturyReport, {0x02, 0x28, 0, 0, 0, 0, 0, 0}},
        // 00:05 with dawn on goes out as 23:55.
        WireCase{&kAlarmReport, {0x03, 0x29, 55, 23, 0x2C, 0x2D, 0x2E, 1}},
        // Intensities 0x39 and 0x3A travel one below.
        WireCase{&kSettingsReport, {0x04, 0x30, 0x32, 0x33, 0x34, 0x31, 0x38, 0x39}},
        WireCase{&kStatusReport, {0x05, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0, 0}},
        WireCase{&kLedTestReport, {0x06, 0x35, 0x36, 0xBE, 0xEF, 0x37, 0x38, 0}}),
    [](const auto& row) { return std::string(row.param.layout->name); });

TEST(SettingsReportsTest, UsageHasNoOutputAndDecodesItsSixCounters) {
  Bytes report(kOmbrelReportSize, 0xEE);
  const Bytes untouched = report;
  // The usage report can only be read: encoding fails and leaves the 0xEE buffer as it was.
  EXPECT_FALSE(EncodeSettingsReport(kUsageReport, Fixture(), report));
  EXPECT_EQ(report, untouched);

  // Bytes 1 to 6 are the six counters; only those fields are checked.
  const DeviceRecord decoded = Decoded(kUsageReport, {0x0E, 1, 2, 3, 4, 5, 6, 0xEE});
  EXPECT_EQ(decoded.sleepInductionUsageMinutes, 1);
  EXPECT_EQ(decoded.sleepInductionUsageHours, 2);
  EXPECT_EQ(decoded.sleepInductionUsageDays, 3);
  EXPECT_EQ(decoded.lightTherapyUsageMinutes, 4);
  EXPECT_EQ(decoded.lightTherapyUsageHours, 5);
  EXPECT_EQ(decoded.lightTherapyUsageDays, 6);
}

TEST(SettingsReportsTest, UsageResetCarriesTheConfirmationAndZeroes) {
  // Twelve bytes prefilled with 0xEE: the encode writes the ID and the confirmation and zeroes the
  // remaining ten.
  Bytes report(12, 0xEE);
  ASSERT_TRUE(EncodeUsageReset(report));
  Bytes expected{kReportUsageResetOut, kUsageResetConfirmation};
  expected.resize(12, 0);
  EXPECT_EQ(report, expected);

  // One byte short, the encode fails and writes nothing.
  Bytes tooShort(kUsageResetBytes - 1, 0xEE);
  EXPECT_FALSE(EncodeUsageReset(tooShort));
  EXPECT_EQ(tooShort, Bytes(kUsageResetBytes - 1, 0xEE));
}

// ------------------------------------------------------------- round trips

// Every alarm time of the day, dawn on and off, every report with a twin:
// what one record sends, another record reads back as the same fields.
TEST(SettingsReportsTest, DecodeOfEncodeGivesBackEveryCarriedField) {
  // Two dawn states times 24 hours times 60 minutes gives 2880 records, each sent through every
  // report with an output ID.
  for (const std::uint8_t dawn : {0, 1}) {
    for (std::uint8_t hour = 0; hour < 24; ++hour) {
      for (std::uint8_t minute = 0; minute < 60; ++minute) {
        DeviceRecord record = Fixture();
        record.dawnEnabled = dawn, record.alarmHour = hour, record.alarmMinute = minute;
        for (const SettingsReport* layout : SettingsReports()) {
          // A report with output ID 0 has no encoding, as the usage test shows, so it is skipped.
          if (layout->outputId == 0) continue;
          // Decoding into a blank record means each carried field must come from the wire, not
          // from a leftover value.
          const DeviceRecord back = Decoded(*layout, Encoded(*layout, record));
          for (const ReportByte& byte : layout->bytes) {
            // ASSERT_EQ ends the test at the first mismatch instead of reporting thousands.
            ASSERT_EQ(FieldValue(back, byte.field), FieldValue(record, byte.field))
                << layout->name << " " << FieldInfo(byte.field).name << " at " << int(hour)
                << ":" << int(minute) << " dawn " << int(dawn);
          }
        }
      }
    }
  }
}

// ------------------------------------------------------- conversion edges

struct DawnCase {
  std::string name;
  std::uint8_t dawn;
  std::uint8_t recordHour, recordMinute;  // the wake-up time
  std::uint8_t wireHour, wireMinute;      // what the device holds
};

class DawnShiftTest : public ::testing::TestWithParam<DawnCase> {};

TEST_P(DawnShiftTest, MovesTheAlarmTenMinutesEarlyOnTheWireOnlyWhileDawnIsOn) {
  const DawnCase& c = GetParam();
  DeviceRecord record;
  record.dawnEnabled = c.dawn, record.alarmHour = c.recordHour, record.alarmMinute = c.recordMinute;
  const DeviceRecord before = record;

  // Encoding must leave the record's wake-up time unchanged; the shift exists only on the wire.
  const Bytes wire = Encoded(kAlarmReport, record);
  EXPECT_EQ(wire[2], c.wireMinute);
  EXPECT_EQ(wire[3], c.wireHour);
  EXPECT_EQ(record, before);

  // The dawn flag sits in the last byte, so whether the decode adds ten minutes back follows the
  // case's flag.
  const DeviceRecord read =
      Decoded(kAlarmReport, {0x0A, 0, c.wireMinute, c.wireHour, 0, 0, 0, c.dawn});
  EXPECT_EQ(read.alarmMinute, c.recordMinute);
  EXPECT_EQ(read.alarmHour, c.recordHour);
}

// With dawn on, 23:59 goes to 23:49 without touching the hour, while dawn off leaves even 23:55
// and 00:05 unshifted.
INSTANTIATE_TEST_SUITE_P(
    Edges, DawnShiftTest,
    ::testing::Values(DawnCase{"AcrossMidnight", 1, 0, 5, 23, 55},
                      DawnCase{"AtMidnight", 1, 0, 0, 23, 50},
                      DawnCase{"NineMinutesPast", 1, 7, 9, 6, 59},
                      DawnCase{"TenPast", 1, 7, 10, 7, 0},
                      DawnCase{"LastMinuteOfTheDay", 1, 23, 59, 23, 49},
                      DawnCase{"DawnOffUnshifted", 0, 23, 55, 23, 55},
                      DawnCase{"DawnOffAtMidnight", 0, 0, 5, 0, 5}),
    [](const auto& row) { return row.param.name; });

struct IntensityCase {
  std::string name;
  std::uint8_t percent;
  std::uint8_t wire;
};

class IntensityTest : public ::testing::TestWithParam<IntensityCase> {};

TEST_P(IntensityTest, TravelsOneBelowInEightBitArithmetic) {
  DeviceRecord record;
  record.intensityMaxPercent = GetParam().percent;
  record.intensityMinPercent = GetParam().percent;
  const Bytes wire = Encoded(kSettingsReport, record);
  // Bytes 6 and 7 hold the maximum and minimum intensity; both take the same percent here.
  EXPECT_EQ(wire[6], GetParam().wire);
  EXPECT_EQ(wire[7], GetParam().wire);

  const DeviceRecord read = Decoded(
      kSettingsReport, {0x0B, 0, 0, 0, 0, 0, GetParam().wire, GetParam().wire});
  EXPECT_EQ(read.intensityMaxPercent, GetParam().percent);
  EXPECT_EQ(read.intensityMinPercent, GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Edges, IntensityTest,
                         ::testing::Values(IntensityCase{"Lowest", 1, 0},
                                           IntensityCase{"Highest", 100, 99},
                                           IntensityCase{"ZeroWrapsTo255", 0, 255}),
                         [](const auto& row) { return row.param.name; });

struct RedCase {
  std::string name;
  std::uint16_t red;
  std::uint8_t high, low;
};

class LedRedTest : public ::testing::TestWithParam<RedCase> {};

TEST_P(LedRedTest, TravelsBigEndian) {
  DeviceRecord record;
  record.ledRed = GetParam().red;
  const Bytes wire = Encoded(kLedTestReport, record);
  // Byte 3 holds the high half of red and byte 4 the low half.
  EXPECT_EQ(wire[3], GetParam().high);
  EXPECT_EQ(wire[4], GetParam().low);

  DeviceRecord stale;
  stale.ledRed = 0xA5A5;  // neither half of the old value may survive a read
  const DeviceRecord read =
      Decoded(kLedTestReport, {0x0D, 0, 0, GetParam().high, GetParam().low, 0, 0, 0}, stale);
  EXPECT_EQ(read.ledRed, GetParam().red);
}

INSTANTIATE_TEST_SUITE_P(Edges, LedRedTest,
                         ::testing::Values(RedCase{"Mixed", 0x1234, 0x12, 0x34},
                                           RedCase{"LowOnly", 0x00FF, 0x00, 0xFF},
                                           RedCase{"HighOnly", 0xFF00, 0xFF, 0x00},
                                           RedCase{"Zero", 0, 0, 0}),
                         [](const auto& row) { return row.param.name; });

// ------------------------------------------------------- short and tables

TEST(SettingsReportsTest, ShortSpansFailAndTouchNothing) {
  // For every layout, a buffer one byte below BytesNeeded must make both directions fail without
  // writing: the 0xEE fill and the record stay as they were.
  for (const SettingsReport* layout : SettingsReports()) {
    Bytes shortReport(layout->BytesNeeded() - 1, 0xEE);
    const DeviceRecord fixture = Fixture();
    DeviceRecord record = fixture;
    EXPECT_FALSE(EncodeSettingsReport(*layout, record, shortReport)) << layout->name;
    EXPECT_EQ(shortReport, Bytes(layout->BytesNeeded() - 1, 0xEE)) << layout->name;
    EXPECT_FALSE(DecodeSettingsReport(*layout, shortReport, &record)) << layout->name;
    EXPECT_EQ(record, fixture) << layout->name;
  }
}

// A field no report carries would never reach the device or the screen.
TEST(SettingsReportsTest, EveryRecordFieldTravelsInExactlyOneReport) {
  for (const RecordFieldInfo& info : kRecordFields) {
    int reports = 0;
    // Adding the bool from Carries counts the reports carrying each field; anything but 1 fails.
    for (const SettingsReport* layout : SettingsReports()) reports += Carries(*layout, info.field);
    EXPECT_EQ(reports, 1) << info.name;
  }
}

TEST(SettingsReportsTest, InputIdsFindTheirReportAndOthersNone) {
  for (const SettingsReport* layout : SettingsReports()) {
    EXPECT_EQ(SettingsReportByInputId(layout->inputId), layout);
    if (layout->outputId != 0) {
      // A report with an output has its input ID at a fixed offset from the output ID.
      EXPECT_EQ(layout->inputId, layout->outputId + kInputTwinOffset);
    }
  }
  // An output ID and the sleep-induction record ID belong to no report's input.
  EXPECT_EQ(SettingsReportByInputId(kReportClockOut), nullptr);
  EXPECT_EQ(SettingsReportByInputId(kReportSleepInductionRecord), nullptr);
}

// Machine-readable output relies on these keys: unique, lower snake_case.
TEST(SettingsReportsTest, FieldAndReportKeysAreUniqueSnakeCase) {
  // Holds field keys only; insert returns false in second for a duplicate.
  std::set<std::string_view> keys;
  // Non-empty, lowercase letters, digits and underscores only, and no underscore at either end.
  const auto snake = [](std::string_view key) {
    return !key.empty() && key.front() != '_' && key.back() != '_' &&
           key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == key.npos;
  };
  for (const RecordFieldInfo& info : kRecordFields) {
    EXPECT_TRUE(snake(info.key)) << info.key;
    EXPECT_TRUE(keys.insert(info.key).second) << info.key;
  }
  for (const SettingsReport* layout : SettingsReports()) {
    // Report names are checked for form but not added to keys, so their uniqueness is not tested
    // here.
    EXPECT_TRUE(snake(layout->name)) << layout->name;
  }
}

}  // namespace
}  // namespace ombrel::device
