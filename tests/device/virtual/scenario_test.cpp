// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/virtual/scenario.h"

#include <gtest/gtest.h>

#if defined(__unix__)
#include <sys/stat.h>
#endif

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device/report_operations.h"
#include "device/virtual/virtual_bench.h"
#include "support/scratch_directory.h"

namespace ombrel::device {
namespace {

// The clock is declared before the library, because the library is built from its source.
class ScenarioTest : public ::testing::Test {
 protected:
  // Opens the device at `index` and reads every report into a record.
  DeviceRecord ReadAll(std::uint32_t index) {
    // EXPECT rather than ASSERT, because the helper returns a value. The && chain stops at the
    // first failed read, leaving later fields of the record as default-constructed. Closing the
    // handle lets a later ReadAll open the same index again.
    HidDevice handle = nullptr;
    EXPECT_EQ(library.Open(&handle, index, kOmbrelVendorId, kOmbrelProductId, kInputBufferCount),
              kHidSuccess);
    DeviceRecord record;
    ReportOperations operations(library, handle, record);
    EXPECT_TRUE(operations.ReadClock() && operations.ReadCentury() && operations.ReadAlarm() &&
                operations.ReadSettings() && operations.ReadStatus() && operations.ReadLedTest() &&
                operations.ReadUsage());
    library.Close(handle);
    return record;
  }

  // The buffer is zero-filled, so data() ends at the first NUL the library leaves. Any status
  // other than success becomes "<unreadable>", which lets callers compare results with EXPECT_EQ
  // whether or not the read worked.
  std::string StringAt(std::uint32_t index, std::uint8_t type) {
    std::array<char, kPathBufferSize> buffer{};
    if (library.GetHidString(index, kOmbrelVendorId, kOmbrelProductId, type, buffer) !=
        kHidSuccess) {
      return "<unreadable>";
    }
    return buffer.data();
  }

  ManualMonotonicClock clock;
  VirtualHidLibrary library{clock.Source()};
};

TEST_F(ScenarioTest, TheDefaultScenarioHasTwoRunningOmbrelsWithMeasurements) {
  LoadDefaultScenario(library);
  ASSERT_EQ(library.GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId), 2u);
  EXPECT_EQ(StringAt(0, kHidPathString), "/dev/hidraw-virtual-1");
  EXPECT_EQ(StringAt(1, kHidProductString), "Ombrel");

  const DeviceRecord first = ReadAll(0);
  EXPECT_EQ(first.sleepInductionRecordCount, 3);
  EXPECT_EQ(first.lightTherapyRecordCount, 2);
  EXPECT_EQ(first.alarmHour, 7);
  EXPECT_EQ(first.alarmMinute, 30);

  // The second device is read only after 30000 ms on the shared clock, so its date fields show
  // that time passing. Its record counts are only checked to be non-zero.
  clock.Advance(30 * 1000);
  const DeviceRecord second = ReadAll(1);
  EXPECT_GT(second.sleepInductionRecordCount, 0);
  EXPECT_GT(second.lightTherapyRecordCount, 0);
  // Sunday 31 December 2023, 23:59:30, thirty seconds on.
  EXPECT_EQ(second.clockWeekday, 1);
  EXPECT_EQ(second.clockDay, 1);
  EXPECT_EQ(second.clockMonth, 1);
  EXPECT_EQ(second.clockYear, 24);
}

TEST_F(ScenarioTest, StateIsGivenAsTheToolShowsIt) {
  std::string error;
  ASSERT_TRUE(LoadScenario(R"({"devices": [{"clockRunning": false, "state": {
      "alarmHour": 0, "alarmMinute": 5, "dawnEnabled": 1, "alarmFlags": 128,
      "intensityMaxPercent": 100, "intensityMinPercent": 1, "ledRed": 4660,
      "languageIndex": 3, "testState": 7, "lightTherapyUsageDays": 9,
      "clockYear": 99, "clockCentury": 1}}]})",
                           library, &error))
      << error;

  const DeviceRecord shown = ReadAll(0);
  EXPECT_EQ(shown.alarmHour, 0);
  EXPECT_EQ(shown.alarmMinute, 5);
  EXPECT_EQ(shown.alarmFlags, 128);
  EXPECT_EQ(shown.intensityMaxPercent, 100);
  EXPECT_EQ(shown.intensityMinPercent, 1);
  EXPECT_EQ(shown.ledRed, 0x1234);
  EXPECT_EQ(shown.languageIndex, 3);
  EXPECT_EQ(shown.testState, 7);
  EXPECT_EQ(shown.lightTherapyUsageDays, 9);
  EXPECT_EQ(shown.clockCentury, 1);
  EXPECT_EQ(shown.sleepInductionMinutes, 50);  // not given: the tool's initial value

  // The firmware holds values other than the ones the tool shows. The tool's alarm 00:05 is held
  // as 23:55, and 100 percent is held as the byte 99, so the loader is expected to convert given
  // values into held ones.
  const VirtualOmbrelState& held = library.Firmware("/dev/hidraw-virtual-1")->State();
  EXPECT_EQ(held.alarm.hour, 23);
  EXPECT_EQ(held.alarm.minute, 55);
  EXPECT_EQ(held.settings.intensityMaxByte, 99);
}

TEST_F(ScenarioTest, DescribesTheBusAndTheFaults) {
  std::string error;
  ASSERT_TRUE(LoadScenario(R"({"devices": [
      {"path": "/dev/a", "product": "Broken", "inputReportSize": 10, "maxReportRequest": 4,
       "recordIntervalMs": 0, "acknowledgesSelfTest": false,
       "sleepInductionRecords": [{"hourMinute": 2250, "monthYear": 317, "day": 5,
                                  "durationSeconds": 1800}],
       "faults": [{"at": "readProduct", "status": 9},
                  {"at": "inputReport", "reportId": 10, "calls": 1}],
       "foreignInterruptReports": ["0c0102"], "lostInterruptReports": 0},
      {"path": "/dev/b", "plugged": false}]})",
                           library, &error))
      << error;

  // An unplugged device still appears in DevicePaths but is not counted among present devices, so
  // index 0 is /dev/a.
  EXPECT_EQ(library.DevicePaths(), (std::vector<std::string>{"/dev/a", "/dev/b"}));
  EXPECT_EQ(library.GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId), 1u);
  // The readProduct fault makes the string read fail with the given status, so StringAt falls back
  // to its "<unreadable>" marker.
  EXPECT_EQ(StringAt(0, kHidProductString), "<unreadable>");

  HidDevice handle = nullptr;
  ASSERT_EQ(library.Open(&handle, 0, kOmbrelVendorId, kOmbrelProductId, 1), kHidSuccess);
  EXPECT_EQ(library.GetInputReportBufferLength(handle), 10);
  EXPECT_EQ(library.GetMaxReportRequest(handle), 4u);
  DeviceRecord record;
  ReportOperations operations(library, handle, record);
  // The fault on report ID 10 is limited to one call. So the first ReadAlarm fails and the next
  // one succeeds.
  EXPECT_FALSE(operations.ReadAlarm());
  EXPECT_TRUE(operations.ReadAlarm());

  std::vector<std::uint8_t> command(8, 0);
  EncodeMeasurementCommand(kSendSleepInductionRecords, command);
  ASSERT_EQ(library.SetFeatureReport_Control(handle, command), kHidSuccess);
  // The 0xEE fill shows which bytes the library wrote. Each report takes inputReportSize bytes, 10
  // here. The foreign report fills offsets 0 to 2, padded with 0 at offset 3, and the
  // sleep-induction record starts at offset 10. Only 2 of the 4 asked-for reports arrive (20
  // bytes), so the read times out.
  std::vector<std::uint8_t> buffer(40, 0xEE);
  std::uint32_t bytes = 0;
  EXPECT_EQ(library.GetInputReport_Interrupt(handle, buffer, 4, &bytes), kHidReadTimedOut);
  EXPECT_EQ(bytes, 20u);
  EXPECT_EQ((std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + 4)),
            (std::vector<std::uint8_t>{0x0C, 0x01, 0x02, 0x00}));
  EXPECT_EQ(buffer[10], kReportSleepInductionRecord);

  // The device is set not to acknowledge the self-test, so even after a minute the status read
  // back is still busy.
  record.testState = kTestStateNextStep;
  ASSERT_TRUE(operations.WriteStatus());
  clock.Advance(60 * 1000);
  ASSERT_TRUE(operations.ReadStatus());
  EXPECT_EQ(record.testState, kSelfTestBusy);
}

// A device with no serial gets one from its 1-based place: index 1 gives "VIRT-0002".
TEST_F(ScenarioTest, EachDeviceHasTheSerialItsScenarioGivesOrOneFromItsPlace) {
  std::string error;
  ASSERT_TRUE(LoadScenario(R"({"devices": [{"serial": "OMB-0042-X"}, {}, {"serial": ""}]})",
                           library, &error))
      << error;
  EXPECT_EQ(StringAt(0, kHidSerialString), "OMB-0042-X");
  EXPECT_EQ(StringAt(1, kHidSerialString), "VIRT-0002");
  EXPECT_EQ(StringAt(2, kHidSerialString), "<unreadable>");  // "": the device has none

  // The open device answers the same, as hidapi does.
  HidDevice handle = nullptr;
  ASSERT_EQ(library.Open(&handle, 1, kOmbrelVendorId, kOmbrelProductId, 1), kHidSuccess);
  std::array<char, kSerialBufferSize> serial{};
  ASSERT_EQ(library.GetString(handle, kHidSerialString, serial), kHidSuccess);
  EXPECT_STREQ(serial.data(), "VIRT-0002");
  library.Close(handle);
}

// errorPart only has to appear somewhere in the message, so a row can check the full location
// prefix, such as "devices[0].state.", or just the key.
struct BadScenario {
  std::string name;
  std::string json;
  std::string errorPart;
};

class BadScenarioTest : public ScenarioTest, public ::testing::WithParamInterface<BadScenario> {};

// A refused scenario adds no device, including the devices listed before the bad one.
TEST_P(BadScenarioTest, IsRefusedWithAMessageAndAddsNothing) {
  std::string error;
  EXPECT_FALSE(LoadScenario(GetParam().json, library, &error));
  EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
  EXPECT_TRUE(library.DevicePaths().empty());
}

// Some rows pin down less obvious rules. A path differing only in letter case counts as used
// twice. A record count is refused as an unknown key, since it is taken from the list's length.
// Numbers that overflow while parsing are reported by the JSON parser with the offending text.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadScenarioTest,
    ::testing::Values(
        BadScenario{"NotJson", R"({"devices": [)", "not valid JSON"},
        BadScenario{"Empty", "", "not valid JSON"},
        BadScenario{"NumberOverflowsWhileParsing", R"({"devices": [], "x": 1e99999})",
                    "not valid JSON, number overflow parsing '1e99999'"},
        BadScenario{"TopLevelArray", "[]", "scenario: expected an object"},
        BadScenario{"NoDevices", "{}", "missing \"devices\""},
        BadScenario{"DevicesNotArray", R"({"devices": {}})", "devices: expected an array"},
        BadScenario{"DeviceNotObject", R"({"devices": [3]})", "devices[0]: expected an object"},
        BadScenario{"UnknownDeviceKey", R"({"devices": [{}, {"pluged": true}]})",
                    "devices[1]: unknown key \"pluged\""},
        BadScenario{"WrongType", R"({"devices": [{"state": {"alarmHour": "7"}}]})",
                    "devices[0].state.alarmHour: expected an integer 0..255"},
        BadScenario{"ByteTooLarge", R"({"devices": [{"state": {"alarmHour": 256}}]})",
                    "state.alarmHour: expected an integer 0..255"},
        BadScenario{"Negative", R"({"devices": [{"inputReportSize": -1}]})",
                    "inputReportSize: expected an integer 0..65535"},
        BadScenario{"Fraction", R"({"devices": [{"recordIntervalMs": 1.5}]})",
                    "recordIntervalMs: expected an integer"},
        BadScenario{"LedRedTooLarge", R"({"devices": [{"state": {"ledRed": 65536}}]})",
                    "ledRed: expected an integer 0..65535"},
        BadScenario{"CountIsTheListsLength",
                    R"({"devices": [{"state": {"sleepInductionRecordCount": 2}}]})",
                    "unknown key \"sleepInductionRecordCount\""},
        BadScenario{"FlagNotBoolean", R"({"devices": [{"plugged": 1}]})",
                    "plugged: expected true or false"},
        BadScenario{"PathNotString", R"({"devices": [{"path": 1}]})", "path: expected a string"},
        BadScenario{"SerialNotString", R"({"devices": [{"serial": 7}]})",
                    "devices[0].serial: expected a string"},
        BadScenario{"EmptyPath", R"({"devices": [{"path": ""}]})", "path: must not be empty"},
        BadScenario{"SamePathTwice", R"({"devices": [{"path": "/dev/x"}, {"path": "/DEV/X"}]})",
                    "devices[1].path: \"/DEV/X\" is used twice"},
        BadScenario{"RecordsNotArray", R"({"devices": [{"lightTherapyRecords": {}}]})",
                    "lightTherapyRecords: expected an array"},
        BadScenario{"RecordFieldMissing",
                    R"({"devices": [{"sleepInductionRecords": [{"hourMinute": 1, "day": 1,
                        "durationSeconds": 1}]}]})",
                    "sleepInductionRecords[0]: missing \"monthYear\""},
        BadScenario{"FaultPointUnknown", R"({"devices": [{"faults": [{"at": "write"}]}]})",
                    "faults[0].at: unknown fault point \"write\""},
        BadScenario{"FaultWithoutPoint", R"({"devices": [{"faults": [{"status": 3}]}]})",
                    "faults[0]: missing \"at\""},
        BadScenario{"ForeignReportNotHex", R"({"devices": [{"foreignInterruptReports": ["0c0"]}]})",
                    "foreignInterruptReports[0]: expected an even number of hex digits"}),
    [](const auto& row) { return row.param.name; });

// This builds 256 comma-separated records, one more than the 255 the count byte can hold.
TEST_F(ScenarioTest, RefusesMoreRecordsThanTheCountByteHolds) {
  std::string records;
  for (int i = 0; i < 256; ++i) {
    records += std::string(i ? "," : "") +
               R"({"hourMinute": 1, "monthYear": 1, "day": 1, "durationSeconds": 1})";
  }
  std::string error;
  EXPECT_FALSE(LoadScenario(R"({"devices": [{"sleepInductionRecords": [)" + records + "]}]}",
                            library, &error));
  EXPECT_NE(error.find("more than 255 records"), std::string::npos) << error;
}

TEST_F(ScenarioTest, RefusesAPathTheLibraryAlreadyHas) {
  // The default scenario also uses this path, so the load must fail, and the library keeps only
  // its one existing device.
  library.AddDevice(testing::OmbrelConfig("/dev/hidraw-virtual-2"));
  std::string error;
  EXPECT_FALSE(LoadScenario(DefaultScenarioJson(), library, &error));
  EXPECT_NE(error.find("already has a device at \"/dev/hidraw-virtual-2\""), std::string::npos)
      << error;
  EXPECT_EQ(library.DevicePaths().size(), 1u);
}

TEST_F(ScenarioTest, SaysWhyAFileCannotBeReadWithoutRepeatingItsPath) {
  std::string error;
  EXPECT_FALSE(LoadScenarioFile("/nonexistent/scenario.json", library, &error));
  // The message is only the system's reason. The caller is expected to add the file name, which
  // keeps it from appearing twice.
  EXPECT_EQ(error, "No such file or directory");
  EXPECT_EQ(error.find("/nonexistent"), std::string::npos) << "the caller names the file";
}

// Builds a scenario of count empty device objects; for example, Devices(2) gives {"devices":
// [{},{}]}.
std::string Devices(std::size_t count) {
  std::string json = R"({"devices": [)";
  for (std::size_t i = 0; i < count; ++i) json += i ? ",{}" : "{}";
  return json + "]}";
}

TEST_F(ScenarioTest, HoldsAtMostSixtyFourDevices) {
  std::string error;
  // 65 devices are refused with nothing added. The same fixture then accepts exactly 64, so the
  // limit includes 64.
  EXPECT_FALSE(LoadScenario(Devices(kMaxScenarioDevices + 1), library, &error));
  EXPECT_NE(error.find("more than 64 devices"), std::string::npos) << error;
  EXPECT_TRUE(library.DevicePaths().empty());
  EXPECT_TRUE(LoadScenario(Devices(kMaxScenarioDevices), library, &error)) << error;
  EXPECT_EQ(library.DevicePaths().size(), kMaxScenarioDevices);
}

// What --simulate=FILE may be pointed at by mistake: each is refused at once,
// with the limit it breaks, and nothing is added.
class ScenarioFileTest : public ScenarioTest {
 protected:
  void SetUp() override { ASSERT_TRUE(scratch_.made()); }

  std::string InDirectory(const char* name) const { return scratch_.Path(name); }

  // Each refusal must fail, name the broken limit, and leave the library empty. The path goes into
  // the failure message to show which case failed.
  void ExpectRefused(const std::string& path, const std::string& reason) {
    std::string error;
    EXPECT_FALSE(LoadScenarioFile(path, library, &error)) << path;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
    EXPECT_TRUE(library.DevicePaths().empty());
  }

  tests::ScratchDirectory scratch_{"ombrel-scenario"};
};

TEST_F(ScenarioFileTest, AFileLargerThanSixteenMebibytesIsRefused) {
  const std::string path = InDirectory("huge.json");
  // The file starts as valid JSON, and resize_file extends it with zero bytes to one past the
  // limit. So the refusal can only come from the size check, not from parsing.
  std::ofstream(path) << DefaultScenarioJson();
  std::filesystem::resize_file(path, kMaxScenarioFileBytes + 1);
  ExpectRefused(path, "larger than 16 MiB");
}

TEST_F(ScenarioFileTest, OnlyARegularFileIsRead) {
#if defined(__unix__)
  const std::string fifo = InDirectory("scenario.fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ExpectRefused(fifo, "not a regular file");
  // A FIFO and /dev/zero exist only on Unix-like systems. A directory is refused on every system.
  ExpectRefused("/dev/zero", "not a regular file");
#endif
  ExpectRefused(scratch_.path().string(), "not a regular file");
}

// The name is UTF-8 on every system ("Réveil 🌙.json").
TEST_F(ScenarioFileTest, AUtf8NameIsTheFileItSays) {
  // The file is created from a char8_t path, so the filesystem gets the characters in its own
  // form. It is then loaded by the same name spelled as UTF-8 bytes in a std::string. Two devices
  // loaded shows the name reached that file.
  const std::filesystem::path file =
      scratch_.path() / std::filesystem::path(u8"R\u00e9veil \U0001F319.json");
  std::ofstream(file, std::ios::binary) << DefaultScenarioJson();
  const std::u8string folder = scratch_.path().u8string();
  std::string error;
  EXPECT_TRUE(LoadScenarioFile(std::string(folder.begin(), folder.end()) +
                                   "/R\xC3\xA9veil \xF0\x9F\x8C\x99.json",
                               library, &error))
      << error;
  EXPECT_EQ(library.DevicePaths().size(), 2u);
}

TEST_F(ScenarioFileTest, AFileAtTheLimitLoads) {
  const std::string path = InDirectory("padded.json");
  std::string json(DefaultScenarioJson());
  // Padding the default JSON with spaces to exactly kMaxScenarioFileBytes keeps it valid JSON.
  // Loading it shows that a file of exactly the limit is accepted.
  json.resize(kMaxScenarioFileBytes, ' ');
  // Binary: on Windows a text stream would add a "\r" to each line and pass the limit.
  std::ofstream(path, std::ios::binary) << json;
  std::string error;
  EXPECT_TRUE(LoadScenarioFile(path, library, &error)) << error;
  EXPECT_EQ(library.DevicePaths().size(), 2u);
}

}  // namespace
}  // namespace ombrel::device
