// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_export.h"

#include <gtest/gtest.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "history_cases.h"

namespace ombrel::history {
namespace {

using Row = std::vector<std::string>;

// An RFC 4180 reader: CRLF rows, quoted fields with doubled quotes. Fails
// the test on anything else (a bare LF or CR, text after a closing quote).
std::vector<Row> ReadCsv(const std::string& text) {
  // Reads the text as a small state machine: the current row, the current field, and whether the
  // reader is inside quotes.
  std::vector<Row> rows;
  Row row;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        // Inside quotes every character is kept as it is, CR and LF included, which is how a label
        // containing CRLF survives the round trip.
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = false;
        // At the end of the text a closing quote counts as followed by CR, so only the final check
        // below reports the missing CRLF.
        const char next = i + 1 < text.size() ? text[i + 1] : '\r';
        EXPECT_TRUE(next == ',' || next == '\r') << "text after a closing quote at " << i;
      }
    } else if (c == '"') {
      // A quote may open a field only at its start.
      EXPECT_TRUE(field.empty()) << "a quote inside an unquoted field at " << i;
      quoted = true;
    } else if (c == ',') {
      row.push_back(field);
      field.clear();
    } else if (c == '\r') {
      EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "CR without LF at " << i;
      // Skips the LF, then ends both the field and the row.
      ++i;
      row.push_back(field);
      field.clear();
      rows.push_back(row);
      row.clear();
    } else {
      // Outside quotes LF is allowed only as part of CRLF.
      EXPECT_NE(c, '\n') << "bare LF at " << i;
      field += c;
    }
  }
  // The text must end right after a CRLF; an empty text passes and gives no rows.
  EXPECT_TRUE(row.empty() && field.empty() && !quoted) << "the last row has no CRLF";
  return rows;
}

int Number(const std::string& text) {
  int value = -1;
  // from_chars leaves value untouched when no digits parse, so a field with no number gives -1.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The raw record back from a CSV row's date, time and duration.
device::MeasurementRecord RecordOfRow(const Row& row) {
  // Reverses UseOn's packing from the date, time and duration columns (3, 4 and 5): "2035-655-255"
  // and "655:35" give hour 655 and minute 35, so hourMinute is 655*100+35 = 65535, month 655 and
  // year 2035 give 655*100+35 = 65535, and day is 255.
  const std::string& date = row[3];
  const auto firstDash = date.find('-');
  const auto secondDash = date.find('-', firstDash + 1);
  const int year = Number(date.substr(0, firstDash));
  const int month = Number(date.substr(firstDash + 1, secondDash - firstDash - 1));
  const int day = Number(date.substr(secondDash + 1));
  const auto colon = row[4].find(':');
  const int hour = Number(row[4].substr(0, colon));
  const int minute = Number(row[4].substr(colon + 1));
  return {static_cast<std::uint16_t>(hour * 100 + minute),
          static_cast<std::uint16_t>(month * 100 + year % 100), static_cast<std::uint8_t>(day),
          static_cast<std::uint16_t>(Number(row[5]))};
}

std::vector<ArchivedUse> Uses() {
  // One valid use, one at the largest duration whose identity holds quotes and a comma, and one
  // with month 13 and minute 75.
  std::vector<ArchivedUse> uses = {
      UseOn(2017, 3, 5, 22, 50, 1800), UseOn(2016, 12, 31, 23, 59, 65535, Programme::LightTherapy),
      UseOn(2017, 13, 5, 22, 75, 0),  // invalid: kept raw
  };
  uses[1].deviceIdentity = "SN \"two\", ward B";
  uses[2].deviceIdentity = "=HYPERLINK(\"x\")";
  ArchivedUse largest = UseOn(2035, 1, 1, 0, 0, 1);
  // Every field at the largest value its type can hold.
  largest.record = {65535, 65535, 255, 65535};
  largest.firstDownloadedAt = "2035-01-02T08:00:00Z";  // an undated use's loan is its download's
  uses.push_back(largest);
  return uses;
}

// The first label holds a non-ASCII letter, a comma and a CRLF; the second starts with a minus
// sign and holds quotes; the third use's identity has no label.
const PatientLabels kLabels = {
    {"SN-0001", "Zoë Dupont, room 12\r\nsecond line"},
    {"SN \"two\", ward B", "-2 \"Bob\""},
};

TEST(HistoryCsvTest, RoundTripsEveryUseThroughAnRfc4180Reader) {
  const auto uses = Uses();
  std::ostringstream out;
  WriteHistoryCsv(out, uses, kLabels);
  const auto rows = ReadCsv(out.str());
  // A header row plus one row per use.
  ASSERT_EQ(rows.size(), uses.size() + 1);
  EXPECT_EQ(rows[0], (Row{"device", "patient", "programme", "date", "time", "duration_seconds",
                           "valid", "clinic_id", "loan_from", "day"}));
  // Written out by hand: labels and serials as stored, a formula start
  // behind an apostrophe, invalid fields raw.
  const std::string label = "Zo\xC3\xAB Dupont, room 12\r\nsecond line";
  // Fields starting with '=' or '-' get a leading apostrophe, whether they come from the identity
  // or the patient label; the invalid rows keep their raw date and time and have an empty day.
  const std::vector<Row> expected = {
      {"SN-0001", label, "sleep_induction", "2017-03-05", "22:50", "1800", "true", "",
       "0001-01-01", "2017-03-05"},
      {"SN \"two\", ward B", "'-2 \"Bob\"", "light_therapy", "2016-12-31", "23:59", "65535", "true",
       "", "0001-01-01", "2016-12-31"},
      {"'=HYPERLINK(\"x\")", "", "sleep_induction", "2017-13-05", "22:75", "0", "false", "", "",
       ""},
      {"SN-0001", label, "sleep_induction", "2035-655-255", "655:35", "65535", "false", "",
       "0001-01-01", ""},
  };
  for (std::size_t i = 0; i < uses.size(); ++i) {
    const Row& row = rows[i + 1];
    // Every row has exactly the header's ten fields.
    ASSERT_EQ(row.size(), 10u) << "row " << i;
    EXPECT_EQ(row, expected[i]) << "row " << i;
    // An independent reading of the raw fields gives the record back.
    EXPECT_EQ(RecordOfRow(row), uses[i].record) << "row " << i;
  }
}

TEST(HistoryJsonTest, HoldsTheFieldsAndTheRawRecord) {
  auto uses = Uses();
  // The byte 0xff cannot appear in UTF-8; the output is expected to hold U+FFFD (EF BF BD) in its
  // place.
  uses[0].deviceIdentity = "SN-\xff";  // not UTF-8, as a device may send
  std::ostringstream out;
  WriteHistoryJson(out, uses, kLabels);
  // Without exceptions a parse error returns a discarded value, so the assertion can print the
  // whole output.
  const auto document = nlohmann::json::parse(out.str(), nullptr, false);
  ASSERT_FALSE(document.is_discarded()) << out.str();
  const auto& list = document.at("uses");
  ASSERT_EQ(list.size(), uses.size());
  EXPECT_EQ(list[0]["device"], "SN-\xef\xbf\xbd");
  // Unlike the CSV, the JSON keeps the label without the apostrophe.
  EXPECT_EQ(list[1]["patient"], "-2 \"Bob\"");
  EXPECT_EQ(list[1]["programme"], "light_therapy");
  EXPECT_EQ(list[1]["date"], "2016-12-31");
  EXPECT_EQ(list[1]["duration_seconds"], 65535);
  EXPECT_EQ(list[2]["valid"], false);
  EXPECT_EQ(list[2]["time"], "22:75");
  // The raw object keeps the stored record fields under their own names, unformatted.
  EXPECT_EQ(
      list[3]["raw"],
      (nlohmann::json{
          {"hourMinute", 65535}, {"monthYear", 65535}, {"day", 255}, {"durationSeconds", 65535}}));
}

// One device lent to Dupont, then Martin, then to nobody; uses around each
// change and around midnight, exported with two day splits.
TEST(HistoryExportLoansTest, EachUseCarriesItsOwnLoansPatientAndTheDayItCountsFor) {
  // Three loans of the same device: to Dupont with a clinic id, to Martin without one, and from 20
  // March to nobody.
  const LoanBook loans({{"SN-0001", {2024, 3, 1}, Patient{"Dupont", "C-1"}},
                        {"SN-0001", {2024, 3, 10}, Patient{"Martin", ""}},
                        {"SN-0001", {2024, 3, 20}, std::nullopt}});
  const struct {
    ArchivedUse use;
    const char* patient;
    const char* clinicId;
    const char* loanFrom;
    const char* dayAtNoon;      // the default split
    const char* dayAtMidnight;  // --day-split=00:00
  } kCases[] = {
      {UseOn(2024, 2, 29, 23, 0, 60), "", "", "", "2024-02-29", "2024-02-29"},
      {UseOn(2024, 3, 1, 0, 10, 60), "Dupont", "C-1", "2024-03-01", "2024-02-29", "2024-03-01"},
      {UseOn(2024, 3, 9, 23, 50, 60), "Dupont", "C-1", "2024-03-01", "2024-03-09", "2024-03-09"},
      {UseOn(2024, 3, 10, 0, 10, 60), "Martin", "", "2024-03-10", "2024-03-09", "2024-03-10"},
      {UseOn(2024, 3, 19, 12, 0, 60), "Martin", "", "2024-03-10", "2024-03-19", "2024-03-19"},
      {UseOn(2024, 3, 20, 8, 0, 60), "", "", "2024-03-20", "2024-03-19", "2024-03-20"},
  };
  std::vector<ArchivedUse> uses;
  for (const auto& c : kCases) uses.push_back(c.use);
  // Each split is exported to both formats from the same uses; SCOPED_TRACE names the split in any
  // failure.
  for (const int split : {kDefaultDaySplitMinute, kMidnightSplit}) {
    SCOPED_TRACE(split);
    std::ostringstream csv;
    WriteHistoryCsv(csv, uses, ExportContext{loans, split});
    const auto rows = ReadCsv(csv.str());
    std::ostringstream json;
    WriteHistoryJson(json, uses, ExportContext{loans, split});
    const auto document = nlohmann::json::parse(json.str());
    // The JSON names the split as a time of day.
    EXPECT_EQ(document["day_split"], split == kMidnightSplit ? "00:00" : "12:00");
    ASSERT_EQ(rows.size(), std::size(kCases) + 1);
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
      SCOPED_TRACE(i);
      const auto& c = kCases[i];
      const std::string day = split == kMidnightSplit ? c.dayAtMidnight : c.dayAtNoon;
      EXPECT_EQ(rows[i + 1][1], c.patient);
      EXPECT_EQ((Row{rows[i + 1][7], rows[i + 1][8], rows[i + 1][9]}),
                (Row{c.clinicId, c.loanFrom, day}));
      const auto& entry = document["uses"][i];
      EXPECT_EQ(entry["patient"], c.patient);
      EXPECT_EQ(entry["clinic_id"], c.clinicId);
      // An empty loan date is expected as JSON null rather than an empty string.
      EXPECT_EQ(entry["loan_from"], *c.loanFrom ? nlohmann::json(c.loanFrom) : nlohmann::json());
      EXPECT_EQ(entry["day"], day);
    }
  }
}

TEST(ExportFormatTest, FollowsTheExtension) {
  EXPECT_EQ(ExportFormatOf("out.csv"), ExportFormat::Csv);
  // The extension is matched regardless of case, with a directory in front of the file name.
  EXPECT_EQ(ExportFormatOf("/tmp/OUT.JSON"), ExportFormat::Json);
  EXPECT_EQ(ExportFormatOf("report.pdf"), ExportFormat::Pdf);
  EXPECT_FALSE(ExportFormatOf("out.txt").has_value());
  // An unknown extension, and a bare name with no dot, give no format.
  EXPECT_FALSE(ExportFormatOf("csv").has_value());
}

}  // namespace
}  // namespace ombrel::history
