// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/history_export_options.h"

#include <gtest/gtest.h>

namespace ombrel::app {
namespace {

TEST(HistoryExportOptionsTest, ReadsTheRequest) {
  const auto result = InterpretHistoryExport({"out.JSON", "SN-1", "2016-12-30", std::nullopt});
  ASSERT_TRUE(result.request) << result.error;
  EXPECT_EQ(result.request->format, history::ExportFormat::Json);
  EXPECT_EQ(result.request->deviceIdentity, "SN-1");
  const auto range = result.request->Range();
  ASSERT_TRUE(range);
  EXPECT_EQ(range->from, (history::CalendarDate{2016, 12, 30}));
  EXPECT_EQ(range->to, (history::CalendarDate{9999, 12, 31}));
  EXPECT_FALSE(InterpretHistoryExport({"out.csv", {}, {}, {}}).request->Range());
}

// The parser takes year 0000: a lone --to there still gives a range that
// starts no later than it ends.
TEST(HistoryExportOptionsTest, ALoneToOfTheFirstYearGivesARangeInOrder) {
  const auto result = InterpretHistoryExport({"out.csv", {}, {}, "0000-06-01"});
  ASSERT_TRUE(result.request) << result.error;
  const auto range = result.request->Range();
  ASSERT_TRUE(range);
  EXPECT_EQ(range->from, (history::CalendarDate{0, 1, 1}));
  EXPECT_EQ(range->Days(), 153);
}

TEST(HistoryExportOptionsTest, NoExportAskedIsNoRequestAndNoError) {
  const auto result = InterpretHistoryExport({});
  EXPECT_FALSE(result.request);
  EXPECT_EQ(result.error, "");
}

TEST(HistoryExportOptionsTest, RefusesSelectionsWithoutAnExportAndEmptyDevices) {
  EXPECT_EQ(InterpretHistoryExport({std::nullopt, "SN-1", {}, {}}).error,
            "--device, --from and --to go with --export-history");
  EXPECT_EQ(InterpretHistoryExport({std::nullopt, {}, {}, "2017-01-01"}).error,
            "--device, --from and --to go with --export-history");
  EXPECT_EQ(InterpretHistoryExport({"out.csv", "", {}, {}}).error,
            "--device needs a device's identity");
  EXPECT_EQ(InterpretHistoryExport({"out.csv", {}, {}, "1.1.2017"}).error,
            "--to: \"1.1.2017\" is not a date as YYYY-MM-DD");
}

}  // namespace
}  // namespace ombrel::app
