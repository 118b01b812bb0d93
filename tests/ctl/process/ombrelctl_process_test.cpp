// SPDX-License-Identifier: GPL-3.0-or-later
// The built ombrelctl run as a process against scenarios: its output, its
// exit codes and the reports it leaves in its --hid-trace file, which must
// be the bytes the dialogs send for the same change (the settings codec's).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/process/ombrel_process.h"
#include "ctl/process/ctl_run.h"
#include "archive/measurement_archive.h"
#include "core/setting_table.h"
#include "device/device_record.h"
#include "device/device_record_fields.h"
#include "device/hid_constants.h"
#include "device/measurement_reports.h"
#include "device/settings_reports.h"
#include "support/scratch_directory.h"

namespace ombrel::ctl {
namespace {

using app::OmbrelProcess;
using device::DeviceRecord;
using nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

// The first device of the shelf; the tests build their expected records from it.
const json kFirstState = {
    {"clockSecond", 7},       {"clockMinute", 50},       {"clockHour", 22},
    {"clockWeekday", 0},      {"clockDay", 5},           {"clockMonth", 3},
    {"clockYear", 17},        {"alarmByte1", 9},         {"alarmMinute", 30},
    {"alarmHour", 7},         {"alarmFlags", 131},       {"dawnEnabled", 0},
    {"sleepInductionMinutes", 30}, {"melodyIndex", 2},   {"languageIndex", 1},
    {"intensityMaxPercent", 80},   {"intensityMinPercent", 20},
    {"batteryConnectionCount", 12}, {"batteryFullChargeCount", 5},
    {"ledRed", 4660},         {"ledGreen", 3},           {"ledBlue", 4},
    {"sleepInductionUsageMinutes", 30}, {"sleepInductionUsageHours", 4},
    {"sleepInductionUsageDays", 2}, {"lightTherapyUsageMinutes", 15},
    {"lightTherapyUsageHours", 1}};

// Three sleep-induction records; the third's monthYear 1317 shows in the CSV as month 13
// (2017-13-07), so it is invalid and gets no day.
const json kSleepRecords = json::parse(R"([
  {"hourMinute": 2250, "monthYear": 317, "day": 5, "durationSeconds": 1800},
  {"hourMinute": 2305, "monthYear": 317, "day": 6, "durationSeconds": 1200},
  {"hourMinute": 2215, "monthYear": 1317, "day": 7, "durationSeconds": 3000}])");
// Two morning light-therapy records, which the CSV counts towards the days before.
const json kLightRecords = json::parse(R"([
  {"hourMinute": 730, "monthYear": 317, "day": 6, "durationSeconds": 900},
  {"hourMinute": 745, "monthYear": 317, "day": 7, "durationSeconds": 1200}])");

// The base device; update() merges `extra` at the top level only, so a key given in `extra`, such
// as state, replaces the whole value instead of merging into it.
json Device(json extra = json::object()) {
  json device = {{"product", "Ombrel"},
                 {"clockRunning", false},
                 {"selfTestPhaseMs", 20},
                 {"state", kFirstState},
                 {"sleepInductionRecords", kSleepRecords},
                 {"lightTherapyRecords", kLightRecords}};
  device.update(extra);
  return device;
}

// Five Ombrels; the third refuses to open.
json Shelf() {
  // Entry 3 (index 2) is given an open fault, so tests can check that the others are still served.
  json devices = json::array();
  for (int i = 0; i < 5; ++i) {
    devices.push_back(i == 2 ? Device({{"faults", {{{"at", "open"}}}}}) : Device());
  }
  return {{"devices", devices}};
}

// Builds the record the device starts with by looking each state name up in the codec's field
// table; a name with no matching field is skipped.
DeviceRecord FirstRecord() {
  DeviceRecord record;
  for (const auto& [key, value] : kFirstState.items()) {
    for (const auto& info : device::kRecordFields) {
      if (info.name == key) device::SetFieldValue(record, info.field, value.get<unsigned>());
    }
  }
  // The list counts are not in the state object, so they are taken from the number of records in
  // each list.
  record.sleepInductionRecordCount = static_cast<std::uint8_t>(kSleepRecords.size());
  record.lightTherapyRecordCount = static_cast<std::uint8_t>(kLightRecords.size());
  return record;
}

// Encodes `record` with `layout` into a buffer of the device's report size; EXPECT rather than
// ASSERT, so a failed encode still returns its buffer.
Bytes Encoded(const device::SettingsReport& layout, const DeviceRecord& record) {
  Bytes report(device::kOmbrelReportSize);
  EXPECT_TRUE(device::EncodeSettingsReport(layout, record, report));
  return report;
}

// Reads two hex digits per byte; a trailing odd digit is dropped, and a pair that is not hex makes
// stoi throw.
Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

class OmbrelctlProcessTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scratch_.made()); }

  // Every call overwrites the same default file, so each run reads the scenario it was just given.
  std::string Scenario(const json& scenario, const std::string& name = "scenario.json") {
    const std::string path = scratch_.Path(name);
    std::ofstream(path) << scenario.dump();
    return path;
  }

  CtlRun Ctl(std::vector<std::string> arguments) {
    OmbrelProcess process(arguments);
    return Finish(process);
  }

  // On the shelf's first device, traced.
  CtlRun OnFirst(const std::vector<std::string>& command, const json& scenario = Shelf()) {
    // The trace of the previous run is removed first, so Sent() reads only this run's reports, and
    // a run that sends nothing gives an empty list.
    std::filesystem::remove(Trace());
    // Always entry 1 with a trace file; tests that need another device or no trace call Ctl
    // directly.
    std::vector<std::string> arguments{"--simulate=" + Scenario(scenario), "--device=1",
                                       "--hid-trace=" + Trace()};
    arguments.insert(arguments.end(), command.begin(), command.end());
    // Measurements go to the test's own archive, never the user's.
    if (command.front() == "measurements") arguments.push_back("--archive=" + ArchivePath());
    return Ctl(arguments);
  }

  std::string ArchivePath() const { return scratch_.Path("archive.sqlite"); }
  // Every use the test's archive holds.
  std::vector<history::ArchivedUse> ArchivedUses() const {
    archive::MeasurementArchive reader;
    EXPECT_TRUE(reader.Open(ArchivePath(), archive::OpenMode::ReadOnly).ok());
    return reader.Uses().uses;
  }

  std::string Trace() const { return scratch_.Path("trace.jsonl"); }

  // The reports the run sent through `operation`, in order.
  std::vector<Bytes> Sent(const std::string& operation = "SetOutputReport_Interrupt") const {
    std::vector<Bytes> reports;
    std::ifstream in(Trace());
    for (std::string line; std::getline(in, line);) {
      const json entry = json::parse(line, nullptr, false);
      // Lines that are not JSON objects, or name another operation, are skipped; at() below throws
      // if an entry of the operation lacks its report.
      if (entry.is_object() && entry.value("op", "") == operation) {
        reports.push_back(FromHex(entry.at("report").get<std::string>()));
      }
    }
    return reports;
  }

  tests::ScratchDirectory scratch_{"ombrelctl-process"};
};

// Every codec field must appear under its key with FirstRecord's value, beside the words derived
// from the indexes: language 1 as Deutsch, melody 2 as Indiana Jones, weekday 0 as Sunday.
TEST_F(OmbrelctlProcessTest, ShowJsonCarriesEveryCodecFieldWithItsWords) {
  const CtlRun run = OnFirst({"show", "--json"});
  ASSERT_EQ(run.exit, 0) << run.err;
  const json shown = ResultOf(run);
  const DeviceRecord expected = FirstRecord();
  for (const auto& info : device::kRecordFields) {
    ASSERT_TRUE(shown.contains(info.key)) << info.key;
    EXPECT_EQ(shown[std::string(info.key)], device::FieldValue(expected, info.field)) << info.key;
  }
  EXPECT_EQ(shown["language_name"], "Deutsch");
  EXPECT_EQ(shown["melody_name"], "Indiana Jones");
  EXPECT_EQ(shown["weekday_name"], "Sunday");
  // Put together from clockYear 17, month 3, day 5, hour 22, minute 50 and second 7.
  EXPECT_EQ(shown["clock"], "2017-03-05T22:50:07");
  EXPECT_EQ(OnlyDevice(run)["device"]["path"], "/dev/hidraw-virtual-1");
  EXPECT_TRUE(Sent().empty()) << "show writes nothing";
}

// show is a summary for people; --raw gives the codec's fields with their words.
TEST_F(OmbrelctlProcessTest, ShowSummarisesTheDeviceAndRawGivesTheCodecFields) {
  // The nested keys of a copy are changed, because passing a state through Device(extra) would
  // replace the whole state object.
  json dawn = Device();
  dawn["state"]["dawnEnabled"] = 1;
  dawn["state"]["ledRgbMode"] = 1;
  const CtlRun run = OnFirst({"show"}, {{"devices", {dawn}}});
  ASSERT_EQ(run.exit, 0) << run.err;
  // With dawn on the alarm 07:30 is shown with 07:20, ten minutes earlier; usage comes from the
  // usage days, hours and minutes fields and the record counts from the list sizes.
  EXPECT_EQ(run.out,
            "clock: Sunday 2017-03-05 22:50:07\n"
            "alarm: 07:30, on, dawn on (held at 07:20)\n"
            "melody: 2 (Indiana Jones)\n"
            "language: de (Deutsch)\n"
            "sleep-induction: 30 min\n"
            "light-therapy: off\n"
            "led: rgb, red 4660, green 3, blue 4\n"
            "intensity: 20 % to 80 %\n"
            "usage: sleep induction 2 days 4 h 30 min, light therapy 0 days 1 h 15 min\n"
            "battery: 12 connections, 5 full charges\n"
            "records: sleep induction 3, light therapy 2\n");
  // The raw form puts the index beside its word, so the lines are searched for instead of
  // comparing the whole output.
  const CtlRun raw = OnFirst({"show", "--raw"});
  ASSERT_EQ(raw.exit, 0) << raw.err;
  EXPECT_NE(raw.out.find("language_index: 1 (Deutsch)\n"), std::string::npos) << raw.out;
  EXPECT_NE(raw.out.find("melody_index: 2 (Indiana Jones)\n"), std::string::npos);
  EXPECT_NE(raw.out.find("clock_weekday: 0 (Sunday)\n"), std::string::npos);
  EXPECT_NE(raw.out.find("alarm_minute: 30\n"), std::string::npos);
}

// get reads one item, by the names set takes, as show writes it.
TEST_F(OmbrelctlProcessTest, GetReadsOneItem) {
  // Each item's single line must match the line show writes for it; dawn is off here because
  // kFirstState has dawnEnabled 0.
  struct Case {
    std::string item;
    std::string line;
  };
  const std::vector<Case> cases{
      {"alarm", "alarm: 07:30, on, dawn off\n"},
      {"language", "language: de (Deutsch)\n"},
      {"intensity", "intensity: 20 % to 80 %\n"},
      {"records", "records: sleep induction 3, light therapy 2\n"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.item);
    const CtlRun run = OnFirst({"get", each.item});
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.out, each.line);
    EXPECT_TRUE(Sent().empty()) << "get writes nothing";
  }
  // With --json the result holds the printed text under value and the codec fields under values.
  const CtlRun asJson = OnFirst({"get", "melody", "--json"});
  ASSERT_EQ(asJson.exit, 0) << asJson.err;
  EXPECT_EQ(ResultOf(asJson)["value"], "2 (Indiana Jones)");
  EXPECT_EQ(ResultOf(asJson)["values"]["melody_index"], 2);
  // An item get does not know is a usage error, exit 2.
  const CtlRun unknown = OnFirst({"get", "volume"});
  EXPECT_EQ(unknown.exit, 2);
  EXPECT_NE(unknown.err.find("unknown item volume of get"), std::string::npos) << unknown.err;
}

TEST_F(OmbrelctlProcessTest, ListNamesEveryAttachedOmbrel) {
  // list works through the shelf whose entry 3 cannot be opened and still exits 0.
  const CtlRun run = Ctl({"--simulate=" + Scenario(Shelf()), "list", "--json"});
  ASSERT_EQ(run.exit, 0) << run.err;
  const json listed = json::parse(run.out)["devices"];
  ASSERT_EQ(listed.size(), 5u);
  // Entries are numbered from 1, so index 4 is entry 5 with path and serial ending in 5.
  EXPECT_EQ(listed[4]["device"]["entry"], 5);
  EXPECT_EQ(listed[4]["device"]["path"], "/dev/hidraw-virtual-5");
  EXPECT_EQ(listed[4]["device"]["product"], "Ombrel");
  EXPECT_EQ(listed[4]["device"]["serial"], "VIRT-0005");
  // The identity is the serial with the prefix "serial:", the form the archive files devices
  // under.
  EXPECT_EQ(listed[4]["device"]["identity"], "serial:VIRT-0005");
  const CtlRun text = Ctl({"--simulate=" + Scenario(Shelf()), "list"});
  // The text form separates columns with two spaces and still lists entry 3, whose open fails.
  EXPECT_NE(text.out.find("3  /dev/hidraw-virtual-3  Ombrel  VIRT-0003\n"), std::string::npos)
      << text.out;
}

// A serial is matched exactly: it comes from the device, not from a file system.
TEST_F(OmbrelctlProcessTest, DeviceIsChosenBySerial) {
  const CtlRun run = Ctl({"--simulate=" + Scenario(Shelf()), "--device=VIRT-0004", "show", "--json"});
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(OnlyDevice(run)["device"]["path"], "/dev/hidraw-virtual-4");
  // A lower-case serial finds no device and is a failure, exit 1, not a usage error.
  const CtlRun wrong = Ctl({"--simulate=" + Scenario(Shelf()), "--device=virt-0004", "show"});
  EXPECT_EQ(wrong.exit, 1);
  EXPECT_NE(wrong.err.find("no attached Ombrel is virt-0004"), std::string::npos) << wrong.err;
}

// Each item sends its setting's reports (the setting table's, which the
// conformance test holds to the dialogs'), encoded from the changed record.
TEST_F(OmbrelctlProcessTest, SetSendsTheDialogsBytesAndReadsThemBack) {
  // Each case gives the command, the edit that turns FirstRecord into the state the device should
  // end in, an optional LED test mode and the one line printed.
  struct Case {
    std::vector<std::string> command;
    void (*change)(DeviceRecord&);
    // The LED test's mode chooses among the row's reports.
    std::optional<core::LedMode> led;
    std::string printed;
  };
  const std::vector<Case> cases{
      {{"set", "language", "en"}, [](DeviceRecord& r) { r.languageIndex = 2; },
       std::nullopt, "language: en (English)"},
      {{"set", "sleep-induction", "50"}, [](DeviceRecord& r) { r.sleepInductionMinutes = 50; },
       std::nullopt, "sleep-induction: 50 min"},
      {{"set", "melody", "Hymne CH"}, [](DeviceRecord& r) { r.melodyIndex = 3; },
       std::nullopt, "melody: 3 (Swiss anthem)"},
      {{"set", "light-therapy", "on"}, [](DeviceRecord& r) { r.lightTherapyOn = 1; },
       std::nullopt, "light-therapy: on"},
      {{"set", "intensity", "--min=10", "--max=90"},
       [](DeviceRecord& r) {
         r.intensityMinPercent = 10;
         r.intensityMaxPercent = 90;
       },
       std::nullopt, "intensity: 10 % to 90 %"},
      // Dawn on: the wire carries the time ten minutes early, across midnight.
      {{"set", "alarm", "00:05", "--on", "--dawn=on"},
       [](DeviceRecord& r) {
         // 00:05 with dawn on is shown as held at 23:55, ten minutes earlier on the day before.
         r.alarmHour = 0;
         r.alarmMinute = 5;
         r.dawnEnabled = 1;
       },
       std::nullopt, "alarm: 00:05, on, dawn on (held at 23:55)"},
      {{"set", "alarm", "06:45", "--off"},
       [](DeviceRecord& r) {
         r.alarmHour = 6;
         r.alarmMinute = 45;
         r.alarmFlags = 3;
       },
       std::nullopt, "alarm: 06:45, off, dawn off"},
      {{"set", "clock", "2031-07-14T08:09:10"},
       [](DeviceRecord& r) {
         r.clockYear = 31;
         r.clockMonth = 7;
         r.clockDay = 14;
         r.clockHour = 8;
         r.clockMinute = 9;
         r.clockSecond = 10;
         // 2031-07-14 is a Monday, numbered 1 where Sunday is 0, as kFirstState's weekday 0 is
         // shown as Sunday.
         r.clockWeekday = 1;
       },
       std::nullopt, "clock: Monday 2031-07-14 08:09:10"},
      // A mode goes out in the settings, then the LED test; off in the LED test alone.
      {{"set", "led", "rgb", "--red=513", "--green=6", "--blue=7"},
       [](DeviceRecord& r) {
         r.ledRgbMode = 1;
         r.ledRed = 513;
         r.ledGreen = 6;
         r.ledBlue = 7;
       },
       core::LedMode::rgb, "led: rgb, red 513, green 6, blue 7"},
      {{"set", "led", "off"}, [](DeviceRecord&) {}, core::LedMode::off,
       "led: off, red 4660, green 3, blue 4"},
      {{"battery", "reset", "--yes"},
       [](DeviceRecord& r) {
         r.batteryConnectionCount = 0;
         r.batteryFullChargeCount = 0;
       },
       std::nullopt, "battery: 0 connections, 0 full charges"},
  };
  for (const Case& each : cases) {
    // Named by the item and the last word, for example "alarm --dawn=on".
    SCOPED_TRACE(each.command[1] + " " + each.command.back());
    const CtlRun run = OnFirst(each.command);
    ASSERT_EQ(run.exit, 0) << run.err;
    // The item as show writes it, and nothing else.
    EXPECT_EQ(run.out, each.printed + "\n");
    // Every expected report is encoded from the whole changed record, so fields that did not
    // change must still carry the device's values.
    DeviceRecord expected = FirstRecord();
    each.change(expected);
    std::vector<Bytes> wanted;
    std::vector<const device::SettingsReport*> layouts;
    // A setting's reports come from its row in the setting table, except that an LED test mode
    // replaces them with LedReports of that mode.
    if (const core::Setting* setting = core::FindSetting(each.command[1])) {
      for (core::SettingReport report : each.led ? core::LedReports(*each.led) : setting->reports) {
        layouts.push_back(&core::ReportLayout(report));
      }
    } else {
      // Not in the setting table, so its one expected report is the status report encoded from the
      // zeroed counters.
      layouts.push_back(&device::kStatusReport);  // the battery reset is no setting
    }
    for (const auto* layout : layouts) wanted.push_back(Encoded(*layout, expected));
    // Compared as a whole list: a missing, extra or reordered report fails the case.
    EXPECT_EQ(Sent(), wanted);
  }
}

// usage reset must send exactly the encoded reset command once, then read back zero usage and
// report that the read-back matched.
TEST_F(OmbrelctlProcessTest, UsageResetSendsTheConfirmedCommandAndReadsZeroes) {
  const CtlRun run = OnFirst({"usage", "reset", "--yes", "--json"});
  ASSERT_EQ(run.exit, 0) << run.err;
  Bytes reset(device::kOmbrelReportSize);
  ASSERT_TRUE(device::EncodeUsageReset(reset));
  EXPECT_EQ(Sent(), std::vector<Bytes>{reset});
  const json result = ResultOf(run);
  EXPECT_EQ(result["values"]["sleep_induction_usage_days"], 0);
  EXPECT_EQ(result["verified"], true);
}

// hu maps to language index 5, shown as Magyar; the result lists one item with its text and its
// codec fields.
TEST_F(OmbrelctlProcessTest, SetJsonReportsTheValuesReadBack) {
  const CtlRun run = OnFirst({"set", "language", "hu", "--json"});
  ASSERT_EQ(run.exit, 0) << run.err;
  const json result = ResultOf(run);
  ASSERT_EQ(result["items"].size(), 1u);
  EXPECT_EQ(result["items"][0]["item"], "language");
  EXPECT_EQ(result["items"][0]["value"], "hu (Magyar)");
  EXPECT_EQ(result["items"][0]["values"]["language_index"], 5);
  EXPECT_EQ(result["items"][0]["values"]["language_name"], "Magyar");
  EXPECT_EQ(result["verified"], true);
}

// Several items in one run: each report goes out once, in the dialogs' order,
// after every item was checked against the device's state.
TEST_F(OmbrelctlProcessTest, SetTakesSeveralItemsAndSendsEachReportOnce) {
  // Five items in one run; the lines printed come in a fixed order, not the order the items were
  // given in.
  const CtlRun run = OnFirst({"set", "intensity", "--max=90", "led", "rgb", "--red=5", "language",
                              "fr", "alarm", "06:45", "--on", "--dawn=on", "clock",
                              "2031-07-14T08:09:10"});
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(run.out,
            "clock: Monday 2031-07-14 08:09:10\n"
            "alarm: 06:45, on, dawn on (held at 06:35)\n"
            "language: fr (Français)\n"
            "led: rgb, red 5, green 3, blue 4\n"
            "intensity: 20 % to 90 %\n");
  // The combined end state: fr is language index 0, green and blue keep 3 and 4, and the minimum
  // intensity stays 20.
  DeviceRecord expected = FirstRecord();
  expected.clockYear = 31;
  expected.clockMonth = 7;
  expected.clockDay = 14;
  expected.clockHour = 8;
  expected.clockMinute = 9;
  expected.clockSecond = 10;
  expected.clockWeekday = 1;
  expected.alarmHour = 6;
  expected.alarmMinute = 45;
  expected.dawnEnabled = 1;
  expected.languageIndex = 0;
  expected.ledRgbMode = 1;
  expected.ledRed = 5;
  expected.intensityMaxPercent = 90;
  std::vector<Bytes> wanted;
  // Expected sends: every report of ReportOrder, each once and in that order, all encoded from the
  // one combined record.
  for (core::SettingReport report : core::ReportOrder()) {
    wanted.push_back(Encoded(core::ReportLayout(report), expected));
  }
  EXPECT_EQ(Sent(), wanted);

  struct Refusal {
    std::vector<std::string> command;
    std::string says;
  };
  // Each refused run must send nothing at all, even when the items before the faulty one were
  // valid.
  const std::vector<Refusal> refusals{
      // The language is good, but the minimum does not fit the device's maximum: nothing goes.
      {{"set", "language", "fr", "intensity", "--min=90"}, "would exceed the maximum 80"},
      {{"set", "alarm", "07:00", "--on", "language", "xx"}, "fr, de, en, it, sr or hu"},
      {{"set", "language", "fr", "language", "de"}, "set gives language twice"},
      {{"set", "language", "fr", "melody", "1", "--red=3"}, "--red belongs to set led"},
  };
  for (const Refusal& each : refusals) {
    SCOPED_TRACE(each.says);
    const CtlRun refused = OnFirst(each.command);
    EXPECT_EQ(refused.exit, 2) << refused.err;
    EXPECT_NE(refused.err.find(each.says), std::string::npos) << refused.err;
    // Nothing goes out before every item has been checked.
    EXPECT_TRUE(Sent().empty());
  }
}

// A value the dialogs would not take is refused with what they take, and nothing is sent.
TEST_F(OmbrelctlProcessTest, RefusesWhatTheDialogsWouldNotTake) {
  struct Case {
    std::vector<std::string> command;
    std::string says;
  };
  // Each row names a refusal and a phrase of its message: the accepted values, the expected form,
  // or the conflict, such as a minimum of 90 against the device's maximum of 80.
  const std::vector<Case> cases{
      {{"set", "language", "xx"}, "fr, de, en, it, sr or hu"},
      {{"set", "sleep-induction", "25"}, "10, 20, 30, 40, 50"},
      {{"set", "melody", "7"}, "0..6"},
      {{"set", "alarm", "24:00"}, "HH:MM"},
      {{"set", "alarm", "07:00", "--off", "--dawn=on"}, "--dawn needs the alarm on"},
      {{"set", "clock", "2017-02-29T00:00:00"}, "YYYY-MM-DDTHH:MM:SS"},
      {{"set", "clock", "2400-01-01T00:00:00"}, "2000 to 2399"},
      {{"set", "led", "rgb", "--red=65536"}, "0..65535"},
      {{"set", "led", "dawn", "--red=5"}, "takes no --red"},
      {{"set", "intensity", "--min=0"}, "--min=1..100"},
      {{"set", "intensity", "--min=90"}, "would exceed the maximum 80"},
      {{"set", "intensity", "--min=50", "--max=40"}, "not above the maximum"},
      {{"set", "volume", "3"}, "unknown item volume"},
      {{"usage", "reset"}, "--yes"},
      {{"battery", "reset"}, "--yes"},
      {{"measurements", "erase", "sleep"}, "--yes"},
      {{"measurements", "erase", "both", "--yes"}, "sleep or light"},
      {{"measurements", "download", "--format=xml"}, "table, csv or json"},
      {{"measurements", "download", "--list=all"}, "sleep, light or both"},
      {{"selftest", "--step-timeout=0"}, "seconds above 0"},
      {{"show", "--yes"}, "show takes no --yes"},
      {{"reboot"}, "unknown command reboot"},
      {{"show", "--colour"}, "unknown option --colour"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.command[0] + " " + each.command.back());
    const CtlRun run = OnFirst(each.command);
    // Every refusal here is a usage error, exit 2, whatever the item.
    EXPECT_EQ(run.exit, 2) << run.err;
    EXPECT_NE(run.err.find(each.says), std::string::npos) << run.err;
    // Checked for each case, since OnFirst removed the trace before the run.
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(OmbrelctlProcessTest, SeveralOmbrelsWithoutAChoiceAreListed) {
  // Several devices and no --device is a usage error, exit 2, and stderr lists the candidates as
  // list writes them.
  const CtlRun run = Ctl({"--simulate=" + Scenario(Shelf()), "show"});
  EXPECT_EQ(run.exit, 2);
  EXPECT_NE(run.err.find("several Ombrels are attached"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("5  /dev/hidraw-virtual-5  Ombrel"), std::string::npos) << run.err;
  // The path is given in upper case and still matches entry 4, while a serial must match exactly.
  const CtlRun byPath = Ctl({"--simulate=" + Scenario(Shelf()), "--device=/DEV/hidraw-virtual-4",
                          "show", "--json"});
  ASSERT_EQ(byPath.exit, 0) << byPath.err;
  EXPECT_EQ(OnlyDevice(byPath)["device"]["entry"], 4);
  const CtlRun missing = Ctl({"--simulate=" + Scenario(Shelf()), "--device=9", "show"});
  // An entry number beyond the shelf is a failure, exit 1, not a usage error.
  EXPECT_EQ(missing.exit, 1);
}

TEST_F(OmbrelctlProcessTest, NoOmbrelAttachedSaysSoWithTheUdevRule) {
  // An empty shelf exits 1 and the message includes the udev command that reloads the rules.
  const CtlRun run = Ctl({"--simulate=" + Scenario({{"devices", json::array()}}), "show"});
  EXPECT_EQ(run.exit, 1);
  EXPECT_NE(run.err.find("No Ombrel is attached."), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("sudo udevadm control --reload-rules"), std::string::npos);
}

TEST_F(OmbrelctlProcessTest, AccessDeniedPrintsTheUdevFix) {
  // Status 9 at open is taken as missing permission, and the message names the rules file to
  // install.
  const json denied = {{"devices", {Device({{"faults", {{{"at", "open"}, {"status", 9}}}}})}}};
  const CtlRun run = OnFirst({"show"}, denied);
  EXPECT_EQ(run.exit, 1);
  EXPECT_NE(run.err.find("No permission to open the device"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("70-ombrel.rules"), std::string::npos);
}

// A shelf of five where the third fails: every other one is served and labelled.
TEST_F(OmbrelctlProcessTest, AllGoesOnAfterAFailingDeviceAndFailsTheRun) {
  const std::string shelf = Scenario(Shelf());
  // With --all, one failing device makes the whole run exit 1, while the JSON still has all five
  // entries.
  const CtlRun shown = Ctl({"--simulate=" + shelf, "--all", "show", "--json"});
  EXPECT_EQ(shown.exit, 1);
  const json devices = json::parse(shown.out)["devices"];
  ASSERT_EQ(devices.size(), 5u);
  for (std::size_t i = 0; i < devices.size(); ++i) {
    SCOPED_TRACE(i);
    // Entries are numbered from 1, so index i holds entry i + 1.
    EXPECT_EQ(devices[i]["device"]["entry"], i + 1);
    const json& result = devices[i]["result"];
    // A plain open fault, with no status given, gives device-error and a null result, while status
    // 9 gave access-denied.
    if (i == 2) {
      EXPECT_EQ(devices[i]["exit_code"], 1);
      EXPECT_TRUE(result.is_null());
      EXPECT_EQ(devices[i]["error"]["code"], "device-error");
      EXPECT_NE(devices[i]["error"]["message"].get<std::string>().find("cannot open"),
                std::string::npos);
    } else {
      EXPECT_EQ(devices[i]["exit_code"], 0);
      EXPECT_TRUE(devices[i]["error"].is_null());
      EXPECT_EQ(result["language_index"], 1);
    }
  }

  // The same shelf with --all and a traced set.
  const CtlRun set = Ctl({"--simulate=" + shelf, "--all", "--hid-trace=" + Trace(), "set",
                       "language", "fr"});
  EXPECT_EQ(set.exit, 1);
  for (int entry : {1, 2, 3, 4, 5}) {
    // In text mode each device's output is preceded by a "== entry path product serial ==" line.
    const std::string label = "== " + std::to_string(entry) + "  /dev/hidraw-virtual-" +
                              std::to_string(entry) + "  Ombrel  VIRT-000" +
                              std::to_string(entry) + " ==\n";
    EXPECT_NE(set.out.find(label), std::string::npos) << set.out;
  }
  // The failing device is named on stderr with its list line and the reason.
  EXPECT_NE(set.err.find("3  /dev/hidraw-virtual-3  Ombrel  VIRT-0003: cannot open"),
            std::string::npos)
      << set.err;
  DeviceRecord french = FirstRecord();
  french.languageIndex = 0;
  // Four sends, one per device that opened, each the settings report carrying French (index 0).
  EXPECT_EQ(Sent(), std::vector<Bytes>(4, Encoded(device::kSettingsReport, french)));
}

// A bare --simulate is one Ombrel: no --device needed, and the download
// prints every record it holds.
TEST_F(OmbrelctlProcessTest, TheBuiltInSimulationIsOneOmbrel) {
  // A bare --simulate, with no scenario file, gives one device, so no --device is needed; its
  // language is Français.
  const CtlRun shown = Ctl({"--simulate", "show", "--json"});
  ASSERT_EQ(shown.exit, 0) << shown.err;
  const json state = ResultOf(shown);
  EXPECT_EQ(OnlyDevice(shown)["device"]["path"], "/dev/hidraw-virtual-1");
  EXPECT_EQ(state["language_name"], "Français");
  const CtlRun downloaded =
      Ctl({"--simulate", "measurements", "download", "--format=csv", "--no-archive"});
  ASSERT_EQ(downloaded.exit, 0) << downloaded.err;
  // One CSV header line, then the three sleep-induction and two light-therapy records.
  EXPECT_EQ(std::count(downloaded.out.begin(), downloaded.out.end(), '\n'), 1 + 3 + 2)
      << downloaded.out;
}

TEST_F(OmbrelctlProcessTest, DownloadPrintsEveryRecordInTheHistoryColumns) {
  const CtlRun run = OnFirst({"measurements", "download", "--format=csv", "--no-archive"});
  ASSERT_EQ(run.exit, 0) << run.err;
  // Lines end in CRLF; the invalid record keeps its date text but has no day; patient, clinic_id
  // and loan_from stay empty because the device was never lent.
  EXPECT_EQ(run.out,
            "device,patient,programme,date,time,duration_seconds,valid,clinic_id,loan_from,day\r\n"
            "serial:VIRT-0001,,sleep_induction,2017-03-05,22:50,1800,true,,,2017-03-05\r\n"
            "serial:VIRT-0001,,sleep_induction,2017-03-06,23:05,1200,true,,,2017-03-06\r\n"
            "serial:VIRT-0001,,sleep_induction,2017-13-07,22:15,3000,false,,,\r\n"
            // A morning use counts for the night before (days run from 12:00).
            "serial:VIRT-0001,,light_therapy,2017-03-06,07:30,900,true,,,2017-03-05\r\n"
            "serial:VIRT-0001,,light_therapy,2017-03-07,07:45,1200,true,,,2017-03-06\r\n");
  EXPECT_EQ(run.err, "") << "no progress line when stderr is not a terminal";
  // Command 0x11 asks for each list once.
  EXPECT_EQ(Sent("SetFeatureReport_Control"),
            (std::vector<Bytes>{{0x11, 1, 0, 0, 0, 0, 0, 0}, {0x11, 2, 0, 0, 0, 0, 0, 0}}));
}

TEST_F(OmbrelctlProcessTest, DownloadAsJsonAndOfOneList) {
  // --list=light asks only for list 2 and archives only that programme.
  const CtlRun run = OnFirst({"measurements", "download", "--format=json", "--list=light"});
  ASSERT_EQ(run.exit, 0) << run.err;
  const json result = ResultOf(run);
  ASSERT_EQ(result["uses"].size(), 2u);
  EXPECT_EQ(result["uses"][1]["programme"], "light_therapy");
  // The second use is the second light record, and its raw fields travel with it.
  EXPECT_EQ(result["uses"][1]["raw"]["hourMinute"], 745);
  // complete is true because every record the device announced arrived.
  EXPECT_EQ(result["lists"][0]["complete"], true);
  EXPECT_EQ(Sent("SetFeatureReport_Control"), (std::vector<Bytes>{{0x11, 2, 0, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(result["archived"], json::array({"light_therapy"}));
}

TEST_F(OmbrelctlProcessTest, DownloadArchivesEveryRecordOnceAndNoArchiveSkips) {
  // --no-archive must leave no archive file behind.
  ASSERT_EQ(OnFirst({"measurements", "download", "--no-archive"}).exit, 0);
  EXPECT_FALSE(std::filesystem::exists(ArchivePath()));
  // Two identical downloads each report both lists archived, yet the archive holds five uses after
  // each, so the same records are not stored twice.
  for (int run = 0; run < 2; ++run) {
    const CtlRun downloaded = OnFirst({"measurements", "download", "--json"});
    ASSERT_EQ(downloaded.exit, 0) << downloaded.err;
    EXPECT_EQ(ResultOf(downloaded)["archived"],
              json::array({"sleep_induction", "light_therapy"}));
    EXPECT_EQ(ArchivedUses().size(), 5u) << "download " << run + 1;
  }
}

// Erasing needs the list downloaded whole and archived in the same run, unless forced.
TEST_F(OmbrelctlProcessTest, EraseOnlyAfterACompleteArchivedDownload) {
  // The control report the erase of the sleep-induction list sends.
  const Bytes eraseSleep{0x11, 3, 0, 0, 0, 0, 0, 0};
  // Erase first downloads and archives the three sleep records, and only then sends the erase, as
  // the last control report.
  const CtlRun done = OnFirst({"measurements", "erase", "sleep", "--yes", "--json"});
  ASSERT_EQ(done.exit, 0) << done.err;
  EXPECT_EQ(ResultOf(done)["downloaded"], 3);
  EXPECT_EQ(ResultOf(done)["archived"], true);
  EXPECT_EQ(Sent("SetFeatureReport_Control").back(), eraseSleep);
  EXPECT_EQ(ArchivedUses().size(), 3u);

  // --no-archive leaves the list unarchived, so the erase is refused with exit 1 and never sent.
  const CtlRun notArchived = OnFirst({"measurements", "erase", "sleep", "--yes", "--no-archive"});
  EXPECT_EQ(notArchived.exit, 1);
  EXPECT_NE(notArchived.err.find("not archived"), std::string::npos) << notArchived.err;
  for (const Bytes& report : Sent("SetFeatureReport_Control")) EXPECT_NE(report, eraseSleep);

  // This device loses an interrupt report, so the download comes up short of what it announced.
  const json shortDevice = {{"devices", {Device({{"lostInterruptReports", 1}})}}};
  // An incomplete download is refused as well, with a message saying the list was not erased.
  const CtlRun refused = OnFirst({"measurements", "erase", "sleep", "--yes", "--no-archive"},
                              shortDevice);
  EXPECT_EQ(refused.exit, 1);
  EXPECT_NE(refused.err.find("was not erased"), std::string::npos) << refused.err;
  for (const Bytes& report : Sent("SetFeatureReport_Control")) EXPECT_NE(report, eraseSleep);

  const CtlRun forced =
      OnFirst({"measurements", "erase", "sleep", "--yes", "--no-archive", "--force"}, shortDevice);
  EXPECT_EQ(forced.exit, 0) << forced.err;
  EXPECT_EQ(Sent("SetFeatureReport_Control").back(), eraseSleep);
}

// Keeps byte 3 of each status-out report and ignores every other report kind.
std::vector<std::uint8_t> TestStates(const std::vector<Bytes>& reports) {
  std::vector<std::uint8_t> states;
  for (const Bytes& report : reports) {
    if (report.at(0) == device::kReportStatusOut) states.push_back(report.at(3));
  }
  return states;
}

TEST_F(OmbrelctlProcessTest, SelfTestWithAnAcknowledgingDevice) {
  // Each of the four steps prints one line when acknowledged, then a summary line.
  const CtlRun run = OnFirst({"selftest"});
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(run.out,
            "step 1 of 4 (red light): acknowledged\n"
            "step 2 of 4 (green light): acknowledged\n"
            "step 3 of 4 (blue light): acknowledged\n"
            "step 4 of 4 (loudspeaker): acknowledged\n"
            "every step was acknowledged\n");
  const std::vector<Bytes> sent = Sent();
  // The clock first, as the Test button does, then four step commands.
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0].at(0), device::kReportClockOut);
  EXPECT_EQ(sent[1].at(0), device::kReportCenturyOut);
  // Exactly four next-step commands, one per step, and no abort.
  EXPECT_EQ(TestStates(sent), std::vector<std::uint8_t>(4, device::kTestStateNextStep));
}

TEST_F(OmbrelctlProcessTest, SelfTestAbortsAStepThatIsNotAcknowledged) {
  struct Case {
    std::string name;
    json device;
    std::string says;
  };
  // A device that never acknowledges and one that acknowledges with the wrong value; the message
  // quotes the value the device reported.
  const std::vector<Case> cases{
      {"silent", Device({{"acknowledgesSelfTest", false}}), "reported 254 where 0 was awaited"},
      {"wrong", Device({{"selfTestAcknowledgementOffset", 1}}), "reported 1 where 0 was awaited"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // A step timeout of 0.3 s is printed as 300 ms.
    const CtlRun run = OnFirst({"selftest", "--step-timeout=0.3", "--json"}, {{"devices", {each.device}}});
    EXPECT_EQ(run.exit, 1);
    EXPECT_NE(run.err.find("step 1 (red light) was not acknowledged within 300 ms"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(each.says), std::string::npos) << run.err;
    const json result = ResultOf(run);
    // The device entry carries the code timeout, yet its result is still present, with passed
    // false and aborted true.
    EXPECT_EQ(OnlyDevice(run)["error"]["code"], "timeout");
    EXPECT_EQ(result["passed"], false);
    EXPECT_EQ(result["aborted"], true);
    // One step command, then the abort, as closing the test dialog sends it.
    EXPECT_EQ(TestStates(Sent()),
              (std::vector<std::uint8_t>{device::kTestStateNextStep, device::kTestStateAbort}));
  }
}

TEST_F(OmbrelctlProcessTest, VersionHelpAndHistory) {
  // Both spellings print the name and the build's version on one line.
  for (const char* option : {"--version", "-V"}) {
    const CtlRun version = Ctl({option});
    EXPECT_EQ(version.exit, 0) << option << version.err;
    EXPECT_EQ(version.out, std::string("ombrelctl ") + OMBREL_VERSION + "\n");
  }
  // -V with --json gives the document envelope with tool, version and format.
  const CtlRun versionJson = Ctl({"-V", "--json"});
  ASSERT_EQ(versionJson.exit, 0) << versionJson.err;
  const json version = json::parse(versionJson.out);
  EXPECT_EQ(version["tool"], "ombrelctl");
  EXPECT_EQ(version["version"], OMBREL_VERSION);
  EXPECT_EQ(version["format"], 1);
  const CtlRun help = Ctl({"--help"});
  EXPECT_EQ(help.exit, 0);
  EXPECT_NE(help.out.find("Exit codes:"), std::string::npos);
  const CtlRun setHelp = Ctl({"set", "--help"});
  EXPECT_EQ(setHelp.exit, 0);
  EXPECT_NE(setHelp.out.find("sleep-induction MINUTES"), std::string::npos);
  // No download has run yet, so the archive path does not exist; the run fails with exit 1 and
  // names the path.
  const CtlRun history = Ctl({"history", "list", "--archive=" + ArchivePath()});
  EXPECT_EQ(history.exit, 1) << "no archive there yet";
  EXPECT_NE(history.err.find(ArchivePath()), std::string::npos) << history.err;
}

TEST_F(OmbrelctlProcessTest, HistoryListsAndExportsWhatWasDownloaded) {
  // A download from entry 1 puts its five uses into the archive.
  ASSERT_EQ(OnFirst({"measurements", "download"}).exit, 0);
  const CtlRun listed = Ctl({"history", "list", "--json", "--archive=" + ArchivePath()});
  ASSERT_EQ(listed.exit, 0) << listed.err;
  const json devices = json::parse(listed.out)["devices"];
  ASSERT_EQ(devices.size(), 1u);
  EXPECT_EQ(devices[0]["result"]["uses"], 5);

  const std::string csv = scratch_.Path("history.csv");
  const CtlRun exported = Ctl({"history", "export", csv, "--archive=" + ArchivePath(),
                              "--device=" + devices[0]["device"]["identity"].get<std::string>()});
  ASSERT_EQ(exported.exit, 0) << exported.err;
  std::ifstream in(csv);
  std::vector<std::string> lines;
  // getline splits on LF only, so each line keeps the CR of its CRLF ending.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The header plus five uses.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "device,patient,programme,date,time,duration_seconds,valid,clinic_id,loan_from,day\r");
  // An export file ending in .txt is a usage error, exit 2.
  EXPECT_EQ(Ctl({"history", "export", scratch_.Path("history.txt"), "--archive=" + ArchivePath()})
                .exit,
            2);
}

// Lent twice: the export names each use's own patient, and a loan that
// would take uses from the current one is refused with the archive's reason.
TEST_F(OmbrelctlProcessTest, HistoryLendRecordsWhoHasTheDeviceFromADay) {
  ASSERT_EQ(OnFirst({"measurements", "download"}).exit, 0);
  const std::string archive = "--archive=" + ArchivePath();
  const json devices = json::parse(Ctl({"history", "list", "--json", archive}).out)["devices"];
  ASSERT_EQ(devices.size(), 1u);
  const std::string device = "--device=" + devices[0]["device"]["identity"].get<std::string>();

  // A loan from 2000-01-01 covers every downloaded use, all of them from 2017.
  const CtlRun first = Ctl({"history", "lend", device, "--patient=Dupont", "--from=2000-01-01",
                            "--json", archive});
  ASSERT_EQ(first.exit, 0) << first.err;
  const json envelope = json::parse(first.out);
  EXPECT_EQ(envelope["result"]["patient"], "Dupont");
  EXPECT_EQ(envelope["result"]["from"], "2000-01-01");
  EXPECT_TRUE(envelope["error"].is_null());
  // A second loan from a later day; history list then names its patient as the current one.
  const CtlRun later = Ctl({"history", "lend", device, "--patient=Martin", "--clinic-id=C-7",
                            "--from=2090-01-01", archive});
  ASSERT_EQ(later.exit, 0) << later.err;
  EXPECT_NE(later.out.find("lent to Martin from 2090-01-01"), std::string::npos) << later.out;
  EXPECT_EQ(json::parse(Ctl({"history", "list", "--json", archive}).out)["devices"][0]["result"]
                ["patient"],
            "Martin");

  const std::string csv = scratch_.Path("lent.csv");
  ASSERT_EQ(Ctl({"history", "export", csv, archive, device}).exit, 0);
  std::ifstream in(csv);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 6u);
  // All five uses predate Martin's loan, so each exported line names Dupont.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_NE(lines[i].find(",Dupont,"), std::string::npos) << "uses before Martin's loan: " << lines[i];
  }

  // Each row gives the words, the exit code and a phrase stderr must contain; the first is exit 1,
  // the others usage errors, exit 2.
  const struct {
    std::vector<std::string> words;
    int exit;
    const char* said;
  } kRefused[] = {
      {{"history", "lend", device, "--patient=Durand", "--from=2089-12-31", archive}, 1,
       "2090-01-01"},
      {{"history", "lend", device, archive}, 2, "--patient=NAME"},
      {{"history", "lend", "--patient=Durand", archive}, 2, "--device=ID"},
      {{"history", "lend", device, "--patient=Durand", "--from=2090-02-30", archive}, 2,
       "YYYY-MM-DD"},
      {{"history", "export", csv, "--day-split=25:00", archive}, 2, "HH:MM"},
  };
  for (const auto& refused : kRefused) {
    const CtlRun run = Ctl(refused.words);
    EXPECT_EQ(run.exit, refused.exit) << run.err;
    EXPECT_NE(run.err.find(refused.said), std::string::npos) << run.err;
  }
}

// The report is ombrel's, started from beside ombrelctl: the PDF holds the
// downloaded uses of the device.
TEST_F(OmbrelctlProcessTest, HistoryReportIsThePdfOfTheWindowsReport) {
  // The check reads the PDF's text through pdftotext; without that tool the test is skipped.
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  }
  ASSERT_EQ(OnFirst({"measurements", "download"}).exit, 0);
  const std::string pdf = scratch_.Path("report.pdf");
  const CtlRun report = Ctl({"history", "report", pdf, "--archive=" + ArchivePath()});
  ASSERT_EQ(report.exit, 0) << report.err;
  const std::string text = scratch_.Path("report.txt");
  // Paths are quoted, so the shell passes them unchanged even if they contain spaces.
  ASSERT_EQ(std::system(("pdftotext -enc UTF-8 '" + pdf + "' '" + text + "'").c_str()), 0);
  std::ifstream in(text);
  const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The device's serial and month/day/year dates of the valid uses.
  for (const char* expected : {"VIRT-0001", "3/5/2017", "3/7/2017"}) {
    EXPECT_NE(printed.find(expected), std::string::npos) << expected << " in\n" << printed;
  }

  // The report file must end in .pdf, a usage error otherwise.
  const CtlRun notPdf = Ctl({"history", "report", scratch_.Path("report.txt"),
                             "--archive=" + ArchivePath()});
  EXPECT_EQ(notPdf.exit, 2);
  EXPECT_NE(notPdf.err.find("must end in .pdf"), std::string::npos) << notPdf.err;
  // An identity with no archived uses fails with exit 1, and no PDF file is created.
  const CtlRun unknownDevice = Ctl({"history", "report", scratch_.Path("none.pdf"),
                                    "--archive=" + ArchivePath(), "--device=serial:NOPE"});
  EXPECT_EQ(unknownDevice.exit, 1);
  EXPECT_NE(unknownDevice.err.find("serial:NOPE"), std::string::npos) << unknownDevice.err;
  EXPECT_FALSE(std::filesystem::exists(scratch_.Path("none.pdf")));
}

// The run's output is its result: a full disk under it fails the run with the system's reason.
TEST_F(OmbrelctlProcessTest, OutputThatCannotBeWrittenFailsTheRun) {
  // /dev/full accepts opening, but every write to it fails with ENOSPC; the test is skipped where
  // it is missing.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  // Fills the archive so history list has something to write.
  ASSERT_EQ(OnFirst({"measurements", "download"}).exit, 0);
  const std::string simulate = "--simulate=" + Scenario(Shelf());
  const std::string archive = "--archive=" + ArchivePath();
  const std::vector<std::vector<std::string>> commands{
      {simulate, "--device=1", "measurements", "download", "--format=csv", "--no-archive"},
      {simulate, "--device=1", "measurements", "download", "--format=json", "--no-archive"},
      {simulate, "list"},
      {simulate, "list", "--json"},
      {simulate, "--device=1", "show", "--json"},
      {"history", "list", "--json", archive},
      {"--version"},
  };
  const std::string errors = scratch_.Path("stderr.txt");
  for (const auto& command : commands) {
    SCOPED_TRACE(command.back());
    // exec makes the shell's status the tool's own; every word is single-quoted; stdout goes to
    // /dev/full and stderr to a file the test reads back.
    std::string line = std::string("exec '") + OMBREL_EXECUTABLE + "'";
    for (const std::string& word : command) line += " '" + word + "'";
    line += " >/dev/full 2>'" + errors + "'";
    const int status = std::system(line.c_str());
    // The process must end by exiting, not by a signal, and with exit 1.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(errors);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(said.find("cannot write to standard output: No space left on device"),
              std::string::npos)
        << said;
  }
}

// The same device forms everywhere: an entry as `list` writes it, a path, a
// serial bare or as the archive names it; a serial two devices share is refused.
TEST_F(OmbrelctlProcessTest, DeviceFormsAndSharedSerials) {
  json devices = json::array();
  // Entry 1's serial is "2", entry 2's is VIRT-0002, and entries 3 and 4 share TWIN.
  for (const char* serial : {"2", "VIRT-0002", "TWIN", "TWIN"}) {
    devices.push_back(Device({{"serial", serial}}));
  }
  const std::string simulate = "--simulate=" + Scenario({{"devices", devices}});
  struct Case {
    std::string device;
    int entry;  // 0: refused
    std::string says;
  };
  // Each row gives the --device form and the entry it must reach, or 0 with the message of its
  // refusal.
  const std::vector<Case> cases{
      {"2", 2, ""},  // the number wins over the first device's serial "2"
      {"02", 0, "no attached Ombrel is 02"},
      {"VIRT-0002", 2, ""},
      {"serial:VIRT-0002", 2, ""},
      {"/dev/hidraw-virtual-3", 3, ""},
      {"TWIN", 0, "--device=TWIN names several Ombrels"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.device);
    const CtlRun run = Ctl({simulate, "--device=" + each.device, "show", "--json"});
    // The shared serial is warned about on every run, even when the device chosen is another one.
    EXPECT_NE(run.err.find("warning: 2 attached Ombrels report the serial TWIN"), std::string::npos)
        << run.err;
    // A refused form must fail with the expected message; the exit code is only required to be
    // non-zero.
    if (each.entry == 0) {
      EXPECT_NE(run.exit, 0);
      EXPECT_NE(run.err.find(each.says), std::string::npos) << run.err;
      continue;
    }
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(OnlyDevice(run)["device"]["entry"], each.entry);
  }
  // In text mode an ambiguous serial is a usage error, exit 2, and both candidates are listed.
  const CtlRun twin = Ctl({simulate, "--device=TWIN", "show"});
  EXPECT_EQ(twin.exit, 2);
  EXPECT_NE(twin.err.find("3  /dev/hidraw-virtual-3  Ombrel  TWIN"), std::string::npos) << twin.err;
  EXPECT_NE(twin.err.find("4  /dev/hidraw-virtual-4  Ombrel  TWIN"), std::string::npos) << twin.err;
  // list, which chooses no device, warns about the shared serial too.
  EXPECT_NE(Ctl({simulate, "list"}).err.find("report the serial TWIN"), std::string::npos);
}

// `history ... --device=` takes the forms the global --device takes.
TEST_F(OmbrelctlProcessTest, HistoryTakesEveryDeviceForm) {
  // Only entry 1 has uses in the archive.
  ASSERT_EQ(OnFirst({"measurements", "download"}).exit, 0);
  // The shelf is simulated so an entry number and a path can be resolved to the identity of an
  // attached device.
  const std::string simulate = "--simulate=" + Scenario(Shelf());
  for (const std::string device :
       {"serial:VIRT-0001", "VIRT-0001", "1", "/dev/hidraw-virtual-1"}) {
    SCOPED_TRACE(device);
    const std::string csv = scratch_.Path("history.csv");
    // Removed first, so the line count cannot pass on the file of an earlier form.
    std::filesystem::remove(csv);
    const CtlRun exported = Ctl({simulate, "history", "export", csv, "--archive=" + ArchivePath(),
                                 "--device=" + device});
    ASSERT_EQ(exported.exit, 0) << exported.err;
    std::ifstream in(csv);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) ++lines;
    EXPECT_EQ(lines, 6);
  }
  // Entry 2 resolves to VIRT-0002, which has nothing archived, so the export fails with exit 1 and
  // names that serial.
  const CtlRun other = Ctl({simulate, "history", "export", scratch_.Path("other.csv"),
                            "--archive=" + ArchivePath(), "--device=2"});
  EXPECT_EQ(other.exit, 1) << "entry 2 has nothing in the archive";
  EXPECT_NE(other.err.find("VIRT-0002"), std::string::npos) << other.err;
}

// A profile is written where the device differs, then read back; the
// document of `show --json` is a profile.
TEST_F(OmbrelctlProcessTest, ApplyWritesOnlyWhatDiffersFromTheProfile) {
  // A device differing from the shelf's only in language (index 0) and melody (index 5); its show
  // --json document becomes the profile.
  json other = Device();
  other["state"]["languageIndex"] = 0;
  other["state"]["melodyIndex"] = 5;
  const CtlRun shown = OnFirst({"show", "--json"}, {{"devices", {other}}});
  ASSERT_EQ(shown.exit, 0) << shown.err;
  const std::string profile = scratch_.Path("profile.json");
  std::ofstream(profile) << shown.out;

  // Compared with the shelf's device, the dry run prints each difference as old -> new and sends
  // nothing.
  const CtlRun dry = OnFirst({"apply", profile, "--dry-run"});
  ASSERT_EQ(dry.exit, 0) << dry.err;
  EXPECT_EQ(dry.out,
            "language: de (Deutsch) -> fr (Français)\n"
            "melody: 2 (Indiana Jones) -> 5 (La Marseillaise)\n");
  EXPECT_TRUE(Sent().empty()) << "a dry run writes nothing";

  const CtlRun applied = OnFirst({"apply", profile});
  ASSERT_EQ(applied.exit, 0) << applied.err;
  // A real apply prints the same lines as the dry run.
  EXPECT_EQ(applied.out, dry.out);
  DeviceRecord expected = FirstRecord();
  expected.languageIndex = 0;
  expected.melodyIndex = 5;
  // Both changes go out together in one settings report, encoded from the shelf's record with the
  // two fields changed.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Encoded(device::kSettingsReport, expected)});

  // Applied to the device the profile came from, nothing differs, so nothing is sent.
  const CtlRun same = OnFirst({"apply", profile}, {{"devices", {other}}});
  ASSERT_EQ(same.exit, 0) << same.err;
  EXPECT_EQ(same.out, "already as the profile\n");
  EXPECT_TRUE(Sent().empty());

  struct Refusal {
    std::string profile;
    std::string says;
  };
  // Each bad profile is refused with exit 2 and sends nothing, even when part of it, such as the
  // language, is valid.
  const std::vector<Refusal> refusals{
      {R"({"volume": 3})", "item volume is none of set's items"},
      {R"({"language": "fr", "intensity": {"min": 90}})", "would exceed the maximum 80"},
      {R"({"alarm": {"time": "25:00", "on": true}})", "HH:MM"},
      {R"({"language": )", "is not JSON"},
      {R"({"tool": "ombrelctl", "devices": []})", "holds no profile of one device"},
  };
  for (const Refusal& each : refusals) {
    SCOPED_TRACE(each.profile);
    const std::string bad = scratch_.Path("bad.json");
    std::ofstream(bad) << each.profile;
    const CtlRun refused = OnFirst({"apply", bad});
    EXPECT_EQ(refused.exit, 2) << refused.err;
    EXPECT_NE(refused.err.find(each.says), std::string::npos) << refused.err;
    EXPECT_TRUE(Sent().empty());
  }
}

// --all works on every device at once: sixteen Ombrels, the fifth refusing
// to open. Each is said as it ends, the run sums them up, the archive
// takes every list once, and the document lists the devices in order.
TEST_F(OmbrelctlProcessTest, AllRunsEveryDeviceAtOnceAndSumsUp) {
  // Sixteen devices; the fifth (index 4) fails to open.
  json devices = json::array();
  for (int i = 0; i < 16; ++i) {
    devices.push_back(i == 4 ? Device({{"faults", {{{"at", "open"}}}}}) : Device());
    devices.back()["recordIntervalMs"] = 1;
  }
  const CtlRun run = Ctl({"--simulate=" + Scenario({{"devices", devices}}), "--all",
                          "measurements", "download", "--json", "--archive=" + ArchivePath()});
  // One failure makes the run exit 1, yet every other device is served.
  EXPECT_EQ(run.exit, 1) << run.err;
  const json document = json::parse(run.out);
  ASSERT_EQ(document["devices"].size(), 16u);
  for (std::size_t i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const json& entry = document["devices"][i];
    EXPECT_EQ(entry["device"]["entry"], i + 1);
    if (i == 4) {
      EXPECT_EQ(entry["exit_code"], 1);
      continue;
    }
    EXPECT_EQ(entry["exit_code"], 0) << entry.dump();
    // Each served device returns its five uses and archives both lists.
    EXPECT_EQ(entry["result"]["uses"].size(), 5u);
    EXPECT_EQ(entry["result"]["archived"], json::array({"sleep_induction", "light_therapy"}));
  }
  // Counts the "] " that ends each progress label, one per device as it finishes; the final count
  // shows as [16/16].
  std::size_t said = 0;
  for (std::size_t at = run.err.find("] "); at != std::string::npos; at = run.err.find("] ", at + 1)) {
    ++said;
  }
  EXPECT_EQ(said, 16u) << run.err;
  EXPECT_NE(run.err.find("[16/16] "), std::string::npos) << run.err;
  // The summary names the count of each outcome and the line of the failed device.
  EXPECT_NE(run.err.find("15 ok, 1 failed: 5  /dev/hidraw-virtual-5  Ombrel  VIRT-0005\n"),
            std::string::npos)
      << run.err;
  // Fifteen devices of five uses each, every one stored once.
  std::map<std::string, int> uses;
  // Uses are counted per identity: fifteen devices, five uses each, none stored twice.
  for (const auto& use : ArchivedUses()) ++uses[use.deviceIdentity];
  EXPECT_EQ(uses.size(), 15u);
  for (const auto& [identity, count] : uses) EXPECT_EQ(count, 5) << identity;
}

}  // namespace
}  // namespace ombrel::ctl
