// SPDX-License-Identifier: GPL-3.0-or-later
// ombrelctl's downloaded rows say what the history export says of the same
// records: the same date and time texts, the same validity, the same
// position in the list.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ctl/measurement_output.h"
#include "history/archived_use.h"
#include "history/history_export.h"

namespace ombrel::ctl {
namespace {

struct RowCase {
  const char* name;
  int clockCentury;
  device::MeasurementRecord record;
};

TEST(MeasurementRows, TheDownloadAndTheExportAgreeOnEachRecord) {
  const RowCase cases[] = {
      {"valid", 0, {2250, 317, 5, 1800}},
      {"month 13", 0, {2250, 1317, 5, 1800}},
      {"minute 75", 0, {2275, 317, 5, 1800}},
      {"31 April", 0, {730, 417, 31, 60}},
      {"29 February of a leap year", 0, {730, 224, 29, 60}},
      // Years past 9999 are no date the exports write.
      {"century past the four-digit years", 80, {2250, 317, 5, 1800}},
      {"last century a device holds", 255, {2250, 399, 5, 1800}},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    ListDownload list;
    list.announced = 2;
    list.records = {c.record, c.record};
    const std::vector<MeasurementRow> rows = MeasurementRows("serial:SN-1", c.clockCentury, {list});
    ASSERT_EQ(rows.size(), 2u);

    std::vector<history::ArchivedUse> uses;
    for (int place = 0; place < 2; ++place) {
      history::ArchivedUse use;
      use.deviceIdentity = "serial:SN-1";
      use.position = place;  // as the archive keeps it
      use.record = c.record;
      use.clockCentury = c.clockCentury;
      uses.push_back(use);
    }
    std::ostringstream exported;
    history::WriteHistoryJson(exported, uses, history::ExportContext{});
    const nlohmann::json exportedUses = nlohmann::json::parse(exported.str())["uses"];
    const nlohmann::json downloaded = MeasurementJson(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(downloaded[i]["date"], exportedUses[i]["date"]);
      EXPECT_EQ(downloaded[i]["time"], exportedUses[i]["time"]);
      EXPECT_EQ(downloaded[i]["valid"], exportedUses[i]["valid"]);
      EXPECT_EQ(downloaded[i]["position"], exportedUses[i]["position"]);
    }
    // The first record of a list is numbered 1, as the patient dialog's first line.
    EXPECT_EQ(downloaded[0]["position"], 1);
  }
}

}  // namespace
}  // namespace ombrel::ctl
