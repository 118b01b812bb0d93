// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/core/control_command.h"
#include "app/named_case.h"
#include "device/hid_constants.h"

namespace ombrel::app {
namespace {

using device::FaultPoint;

// Positions count from 1 ("plug 0" is refused). A selector holds either a position or a path, with
// the other left empty.
DeviceSelector At(std::uint32_t position) { return {position, {}}; }
DeviceSelector Path(std::string path) { return {std::nullopt, std::move(path)}; }

struct GoodLine {
  const char* name;
  std::string line;
  ControlCommand command;
};

class GoodControlLines : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodControlLines, ParseToTheirCommand) {
  // The result holds either a ControlCommand or a ControlError; get_if yields null for the error,
  // and the message then shows its reason.
  const auto parsed = ParseControlLine(GetParam().line);
  const auto* command = std::get_if<ControlCommand>(&parsed);
  ASSERT_NE(command, nullptr) << std::get<ControlError>(parsed).reason;
  EXPECT_TRUE(*command == GetParam().command);
}

// Arguments are split on runs of spaces, and leading and trailing spaces are ignored. Numbers may
// be decimal or 0x hex ("report 0x0B", "report 12"), fault options come in any order, and a path
// needs no leading slash. A fault without options gets status kHidDeviceError and no call count or
// report. Foreign hex takes either letter case, two digits a byte: "1E00ff" gives 0x1E, 0x00,
// 0xFF. Measurement fields accept up to 65535, 65535, 255 and 65535, and "connect" alone means
// entry 1.
INSTANTIATE_TEST_SUITE_P(
    ControlProtocol, GoodControlLines,
    ::testing::Values(
        GoodLine{"PlugByPosition", "plug 2", PlugCommand{At(2), true}},
        GoodLine{"UnplugByPath", "unplug /dev/hidraw-virtual-1",
                 PlugCommand{Path("/dev/hidraw-virtual-1"), false}},
        GoodLine{"PathWithoutSlash", "unplug bench-b", PlugCommand{Path("bench-b"), false}},
        GoodLine{"RepeatedSpaces", "  plug   1  ", PlugCommand{At(1), true}},
        GoodLine{"FaultEveryCallWithTheDefaultStatus", "fault 1 open",
                 FailCallsCommand{At(1), FaultPoint::Open, device::kHidDeviceError, std::nullopt,
                                  std::nullopt}},
        GoodLine{"FaultAllOptions", "fault 1 inputReport status 0x04 calls 3 report 0x0B",
                 FailCallsCommand{At(1), FaultPoint::InputReport, device::kHidReadTimedOut, 3,
                                  device::kReportSettingsIn}},
        GoodLine{"FaultOptionsInAnyOrder", "fault 1 close report 12 status 255",
                 FailCallsCommand{At(1), FaultPoint::Close, 255, std::nullopt, 12}},
        GoodLine{"FaultClear", "fault 2 clear", ClearFaultsCommand{At(2)}},
        GoodLine{"FaultLoseReports", "fault 1 lose 5", LoseReportsCommand{At(1), 5}},
        GoodLine{"FaultForeignReport", "fault 1 foreign 1E00ff",
                 ForeignReportCommand{At(1), {0x1E, 0x00, 0xFF}}},
        GoodLine{"SleepInductionMeasurement", "measurement 1 sleep 2250 317 5 1800",
                 AddMeasurementCommand{
                     At(1), device::kReportSleepInductionRecord, {2250, 317, 5, 1800}}},
        GoodLine{"LightTherapyMeasurementAtTheFieldLimits",
                 "measurement 1 light 65535 65535 255 65535",
                 AddMeasurementCommand{
                     At(1), device::kReportLightTherapyRecord, {65535, 65535, 255, 65535}}},
        GoodLine{"MenuPatient", "menu 32787", MenuCommand{32787}},
        GoodLine{"MenuLanguageInsideThePopUp", "menu 32779", MenuCommand{32779}},
        GoodLine{"MenuAbout", "menu 32783", MenuCommand{32783}},
        GoodLine{"ConnectFirstEntry", "connect", ConnectCommand{1}},
        GoodLine{"ConnectSecondEntry", "connect 2", ConnectCommand{2}},
        GoodLine{"ControlOfTheMainDialog", "control 102 1001", ControlQuery{102, 1001}},
        GoodLine{"ControlOfTheTestDialog", "control 101 1123", ControlQuery{101, 1123}},
        GoodLine{"NamedWidget", "widget lendDialog", WidgetQuery{"lendDialog"}},
        GoodLine{"Dialogs", "dialogs", DialogsQuery{}},
        GoodLine{"Devices", "devices", DevicesQuery{}},
        GoodLine{"Quit", "quit", QuitCommand{}}),
    NamedCase());

// `reason` is compared as an exact string, so rewording a reason breaks these cases.
struct BadLine {
  const char* name;
  std::string line;
  const char* reason;
};

class BadControlLines : public ::testing::TestWithParam<BadLine> {};

// Negative IDs are refused as "bad number" ("control 102 -1"). A widget name may not hold a slash,
// and 65 characters is too long.
TEST_P(BadControlLines, AreRefusedWithAFixedReason) {
  const auto parsed = ParseControlLine(GetParam().line);
  const auto* error = std::get_if<ControlError>(&parsed);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->reason, GetParam().reason);
}

// NUL, tab, ESC and DEL are refused as "bad character" before the verb is looked up, so "quit\x7f"
// is not an unknown verb. A blank line is "missing argument". Each number is checked against its
// field: 4294967296 is one past the largest uint32_t, status and day stop at 255, and durations
// stop at 65535. The foreign case is 2*kMaxForeignReportBytes+2 hex digits, one byte over the
// maximum. "menu 1001" and "menu 16" name a control and a system command, not menu commands.
INSTANTIATE_TEST_SUITE_P(
    ControlProtocol, BadControlLines,
    ::testing::Values(
        BadLine{"Blank", "   ", "missing argument"},
        BadLine{"UnknownVerb", "reboot", "unknown verb"},
        BadLine{"VerbsAreLowerCase", "QUIT", "unknown verb"},
        BadLine{"FormatDirectiveIsJustAnUnknownVerb", "%s%n%x", "unknown verb"},
        BadLine{"NulByte", std::string("quit\0now", 8), "bad character"},
        BadLine{"Tab", "plug\t1", "bad character"},
        BadLine{"Escape", "control 102 1001\x1b[2J", "bad character"},
        BadLine{"Delete", "quit\x7f", "bad character"},
        BadLine{"QuitWithArgument", "quit now", "extra argument"},
        BadLine{"PlugWithoutDevice", "plug", "missing argument"},
        BadLine{"PlugPositionZero", "plug 0", "bad device"},
        BadLine{"PlugPositionPastThirtyTwoBits", "plug 4294967296", "bad device"},
        BadLine{"PlugTwoDevices", "plug 1 2", "extra argument"},
        BadLine{"FaultWithoutPoint", "fault 1", "missing argument"},
        BadLine{"FaultUnknownPoint", "fault 1 explode", "unknown fault point"},
        BadLine{"FaultPointNamesAreCaseSensitive", "fault 1 Open", "unknown fault point"},
        BadLine{"FaultStatusPastAByte", "fault 1 open status 256", "bad number"},
        BadLine{"FaultNegativeCalls", "fault 1 open calls -1", "bad number"},
        BadLine{"FaultOptionWithoutValue", "fault 1 open calls", "missing argument"},
        BadLine{"FaultUnknownOption", "fault 1 open times 2", "unknown option"},
        BadLine{"FaultHexWithoutDigits", "fault 1 open status 0x", "bad number"},
        BadLine{"FaultClearWithArgument", "fault 1 clear all", "extra argument"},
        BadLine{"ForeignOddHex", "fault 1 foreign 1e0", "bad hex bytes"},
        BadLine{"ForeignNotHex", "fault 1 foreign zz", "bad hex bytes"},
        BadLine{"ForeignSignedHex", "fault 1 foreign -1", "bad hex bytes"},
        BadLine{"ForeignTooLong", "fault 1 foreign " + std::string(2 * kMaxForeignReportBytes + 2, 'a'),
                "bad hex bytes"},
        BadLine{"MeasurementMissingDuration", "measurement 1 sleep 2250 317 5", "missing argument"},
        BadLine{"MeasurementUnknownList", "measurement 1 nap 2250 317 5 1800",
                "unknown list (sleep or light)"},
        BadLine{"MeasurementDayPastAByte", "measurement 1 sleep 2250 317 256 1800", "bad number"},
        BadLine{"MeasurementDurationPastSixteenBits", "measurement 1 light 2250 317 5 65536",
                "bad number"},
        BadLine{"MenuNotANumber", "menu patient", "bad number"},
        BadLine{"MenuDeviceControlIsNoMenuCommand", "menu 1001", "not a menu command"},
        BadLine{"MenuSystemCommandIsNoMenuCommand", "menu 16", "not a menu command"},
        BadLine{"ConnectEntryZero", "connect 0", "bad number"},
        BadLine{"ControlMissingId", "control 102", "missing argument"},
        BadLine{"ControlUnknownDialog", "control 999 1001", "no such dialog"},
        BadLine{"ControlNotInThatDialog", "control 102 1123", "no such control"},
        BadLine{"ControlNegativeId", "control 102 -1", "bad number"},
        BadLine{"WidgetWithoutName", "widget", "missing argument"},
        BadLine{"WidgetNameWithAPathCharacter", "widget lend/dialog", "bad widget name"},
        BadLine{"WidgetNameTooLong", "widget " + std::string(65, 'a'), "bad widget name"},
        BadLine{"WidgetTwoNames", "widget from to", "extra argument"}),
    NamedCase());

}  // namespace
}  // namespace ombrel::app
