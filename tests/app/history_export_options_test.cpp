// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/history_export_options.h"

#include <gtest/gtest.h>

namespace ombrel::app {
namespace {

// The braced fields are, in order, the export file, --device, --from, --to and --day-split. The
// format comes from the extension without regard to case: "out.JSON" gives Json.
TEST(HistoryExportOptionsTest, ReadsTheRequest) {
  const auto result = InterpretHistoryExport({"out.JSON", "SN-1", "2016-12-30", std::nullopt, {}});
  ASSERT_TRUE(result.request) << result.error;
  EXPECT_EQ(result.request->format, history::ExportFormat::Json);
  EXPECT_EQ(result.request->deviceIdentity, "SN-1");
  const auto range = result.request->Range();
  ASSERT_TRUE(range);
  EXPECT_EQ(range->from, (history::CalendarDate{2016, 12, 30}));
  // A lone --from leaves the end open, filled in as 9999-12-31.
  EXPECT_EQ(range->to, (history::CalendarDate{9999, 12, 31}));
  // Without --from and --to the request has no range at all, rather than the widest one.
  EXPECT_FALSE(InterpretHistoryExport({"out.csv", {}, {}, {}, {}}).request->Range());
}

// The parser takes year 0000: a lone --to there still gives a range that
// starts no later than it ends.
TEST(HistoryExportOptionsTest, ALoneToOfTheFirstYearGivesARangeInOrder) {
  // A lone --to starts the range at 0000-01-01. Year 0 is a leap year, divisible by 400, so 1
  // January to 1 June inclusive is 31+29+31+30+31+1 = 153 days.
  const auto result = InterpretHistoryExport({"out.csv", {}, {}, "0000-06-01", {}});
  ASSERT_TRUE(result.request) << result.error;
  const auto range = result.request->Range();
  ASSERT_TRUE(range);
  EXPECT_EQ(range->from, (history::CalendarDate{0, 1, 1}));
  EXPECT_EQ(range->Days(), 153);
}

TEST(HistoryExportOptionsTest, NoExportAskedIsNoRequestAndNoError) {
  // Nothing asked gives neither a request nor an error; the caller can take this as no export
  // wanted.
  const auto result = InterpretHistoryExport({});
  EXPECT_FALSE(result.request);
  EXPECT_EQ(result.error, "");
}

TEST(HistoryExportOptionsTest, RefusesSelectionsWithoutAnExportAndEmptyDevices) {
  EXPECT_EQ(InterpretHistoryExport({std::nullopt, "SN-1", {}, {}, {}}).error,
            "--device, --from and --to go with --export-history or --history");
  EXPECT_EQ(InterpretHistoryExport({std::nullopt, {}, {}, "2017-01-01", {}}).error,
            "--device, --from and --to go with --export-history or --history");
  // With the second argument true, --device, --from and --to are accepted without an export, as
  // the next line shows, but --day-split is still refused.
  EXPECT_EQ(InterpretHistoryExport({std::nullopt, {}, {}, {}, "12:00"}, true).error,
            "--day-split goes with --export-history");
  EXPECT_EQ(InterpretHistoryExport({std::nullopt, "SN-1", {}, {}, {}}, true).error, "");
  // An empty --device is refused, unlike an absent one.
  EXPECT_EQ(InterpretHistoryExport({"out.csv", "", {}, {}, {}}).error,
            "--device needs a device's identity");
  EXPECT_EQ(InterpretHistoryExport({"out.csv", {}, {}, "1.1.2017", {}}).error,
            "--to: \"1.1.2017\" is not a date as YYYY-MM-DD");
}

TEST(HistoryExportOptionsTest, DaySplitIsATimeOfDayAndNoonWithoutIt) {
  struct Case {
    const char* text;
    std::optional<int> minute;  // none: refused
  };
  // A valid time gives hours × 60 + minutes, for example 06:30 → 390. Both fields must be two
  // digits, hours 00 to 23 and minutes 00 to 59, with no seconds.
  const Case cases[] = {{"12:00", 720}, {"00:00", 0}, {"23:59", 1439}, {"06:30", 390},
                        {"24:00", {}},  {"12:60", {}}, {"6:30", {}},   {"12:00:00", {}},
                        {"ab:cd", {}},  {"", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto result = InterpretHistoryExport({"out.pdf", {}, {}, {}, std::string(c.text)});
    ASSERT_EQ(result.request.has_value(), c.minute.has_value()) << result.error;
    if (c.minute) {
      EXPECT_EQ(result.request->splitMinute, *c.minute);
    } else {
      EXPECT_EQ(result.error, "--day-split: \"" + std::string(c.text) +
                                  "\" is not a time as HH:MM (00:00 to 23:59)");
    }
  }
  // No --day-split gives 720, which is 12:00.
  EXPECT_EQ(InterpretHistoryExport({"out.pdf", {}, {}, {}, {}}).request->splitMinute, 720);
  // CSV and JSON give each use the day it counts for: the split goes with them too.
  for (const char* file : {"out.csv", "out.json"}) {
    const auto result = InterpretHistoryExport({file, {}, {}, {}, "06:00"});
    ASSERT_TRUE(result.request) << file << ": " << result.error;
    EXPECT_EQ(result.request->splitMinute, 360) << file;
  }
}

// Here the braced fields start with an empty export. The window needs --from and --to together and
// in order, and refuses an empty --device; with nothing given it opens with no device and no
// range.
TEST(HistoryExportOptionsTest, HistoryWindowOpensOnTheDeviceAndRangeGiven) {
  const auto both = InterpretHistoryWindow({{}, "SN-1", "2024-03-01", "2024-03-10", {}});
  EXPECT_EQ(both.error, "");
  EXPECT_EQ(both.request.deviceIdentity, "SN-1");
  ASSERT_TRUE(both.request.range);
  EXPECT_EQ(both.request.range->from, (history::CalendarDate{2024, 3, 1}));
  EXPECT_EQ(both.request.range->to, (history::CalendarDate{2024, 3, 10}));
  const auto none = InterpretHistoryWindow({});
  EXPECT_EQ(none.error, "");
  EXPECT_FALSE(none.request.deviceIdentity);
  EXPECT_FALSE(none.request.range);
  EXPECT_EQ(InterpretHistoryWindow({{}, {}, "2024-03-01", {}, {}}).error,
            "--history takes --from and --to together");
  EXPECT_EQ(InterpretHistoryWindow({{}, {}, "2024-03-10", "2024-03-01", {}}).error,
            "--to is before --from");
  EXPECT_EQ(InterpretHistoryWindow({{}, "", {}, {}, {}}).error,
            "--device needs a device's identity");
}

}  // namespace
}  // namespace ombrel::app
