// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs and ombrelctl agree on every setting of the setting table:
// each is driven through the dialog's controls (the real dialogs on the
// in-memory window) and through ombrelctl's `set` on the same virtual
// Ombrel, and the reports on the wire are compared. A setting added to the
// table without a case here fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/setting_table.h"
#include "ctl/ctl_arguments.h"
#include "ctl/ctl_commands.h"
#include "parameters/parameters_dialog.h"
#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Alarm 07:30, off, dawn off; 30 minutes of sleep induction, melody 2,
// German, light therapy off; intensity 20 % to 80 %; LED test off with
// levels set; clock Sunday 5 March 2017 22:50:07.
device::DeviceRecord StartingRecord() {
  device::DeviceRecord record;
  record.clockSecond = 7;
  record.clockMinute = 50;
  record.clockHour = 22;
  record.clockWeekday = 0;
  record.clockDay = 5;
  record.clockMonth = 3;
  record.clockYear = 17;
  record.alarmHour = 7;
  record.alarmMinute = 30;
  record.alarmFlags = 0x03;
  record.sleepInductionMinutes = 30;
  record.melodyIndex = 2;
  record.languageIndex = 1;
  record.intensityMaxPercent = 80;
  record.intensityMinPercent = 20;
  record.ledRed = 0x1234;
  record.ledGreen = 3;
  record.ledBlue = 4;
  return record;
}

class SettingParity;

struct ParityCase {
  std::string setting;  // its row of the setting table
  std::string name;
  std::vector<std::string> command;  // ombrelctl's words
  // The user's actions in the dialogs, from the main dialog just connected.
  std::function<void(SettingParity&)> dialog;
  // The device's state before, when not the starting one.
  std::function<void(device::DeviceRecord&)> before = [](device::DeviceRecord&) {};
};

// Named in failures by its row and case.
void PrintTo(const ParityCase& parity, std::ostream* out) {
  *out << parity.setting << " " << parity.name;
}

std::uint8_t OutputId(core::SettingReport report) {
  return core::ReportLayout(report).outputId;
}

class SettingParity : public AppFixture, public ::testing::WithParamInterface<ParityCase> {
 public:
  MemoryWindow& Parameters() {
    if (windows.WindowOf(app.parametersDialog) == nullptr) {
      EXPECT_NE(Open(ids::kCmdParameters, app.parametersDialog), nullptr);
    }
    return *windows.WindowOf(app.parametersDialog);
  }
  // Past the pause after typing that holds a typed value back.
  void WaitForTheTypedWrite() { Tick(kTypingCountdownTicks + 2); }
  // What went out so far is the way there, not the setting.
  void ForgetTheWire() { recorder.Clear(); }
  using AppFixture::Main;

 protected:
  // ombrelctl's command on its own virtual Ombrel in the same state; its
  // output reports.
  std::vector<Exchange> RunCtl(const device::VirtualDeviceConfig& config,
                               const std::vector<std::string>& words) {
    device::ManualMonotonicClock clock;
    device::VirtualHidLibrary bench{clock.Source()};
    EXPECT_TRUE(bench.AddDevice(config));
    ExchangeRecorder wire{bench};
    const ctl::ParsedArguments parsed = ctl::ParseArguments(words);
    EXPECT_TRUE(parsed.arguments) << parsed.error;
    if (!parsed.arguments) return {};
    std::ostringstream out, err;
    ctl::CtlEnvironment environment;
    environment.clock = [this] { return localTime; };
    EXPECT_EQ(ctl::RunCommand(*parsed.arguments, wire, out, err, environment), 0) << err.str();
    return wire.Sent();
  }
};

// The report IDs in the order they first went out.
std::vector<std::uint8_t> FirstSent(const std::vector<Exchange>& sent) {
  std::vector<std::uint8_t> ids;
  for (const Exchange& exchange : sent) {
    if (std::find(ids.begin(), ids.end(), exchange.id()) == ids.end()) ids.push_back(exchange.id());
  }
  return ids;
}

// The last bytes sent of each report.
std::map<std::uint8_t, Bytes> LastSent(const std::vector<Exchange>& sent) {
  std::map<std::uint8_t, Bytes> last;
  for (const Exchange& exchange : sent) last[exchange.id()] = exchange.bytes;
  return last;
}

TEST_P(SettingParity, TheDialogAndOmbrelctlPutTheSameReportsOnTheWire) {
  const ParityCase& parity = GetParam();
  const core::Setting* setting = core::FindSetting(parity.setting);
  ASSERT_NE(setting, nullptr) << parity.setting << " is no row of the setting table";
  device::DeviceRecord record = StartingRecord();
  parity.before(record);
  const device::VirtualDeviceConfig config = OmbrelShowing(record);

  StartConnected(config);
  parity.dialog(*this);
  const std::vector<Exchange> fromDialog = recorder.Sent();
  EXPECT_TRUE(MessageTexts().empty());

  const std::vector<Exchange> fromCtl = RunCtl(config, parity.command);
  // ombrelctl sends each report once, the ones of the row, in the row's order.
  const std::vector<std::uint8_t> ctlIds = FirstSent(fromCtl);
  ASSERT_FALSE(ctlIds.empty()) << "ombrelctl sent nothing";
  EXPECT_EQ(ctlIds.size(), fromCtl.size());
  std::vector<std::uint8_t> rowIds;
  for (core::SettingReport report : setting->reports) {
    const std::uint8_t id = OutputId(report);
    if (std::find(ctlIds.begin(), ctlIds.end(), id) != ctlIds.end()) rowIds.push_back(id);
  }
  EXPECT_EQ(ctlIds, rowIds) << "ombrelctl sends other reports than the row's, or in another order";
  // The dialog may send a report more than once on its way; it sends the
  // same reports, first in the same order, and leaves the same bytes.
  EXPECT_EQ(FirstSent(fromDialog), ctlIds);
  EXPECT_EQ(LastSent(fromDialog), LastSent(fromCtl));
}

void TypeInto(MemoryWindow& window, ui::ControlId edit, const char* text) {
  ASSERT_TRUE(window.Type(edit, text));
}

std::vector<ParityCase> ParityCases() {
  std::vector<ParityCase> cases{
      {"clock", "computer_time", {"set", "clock", "now"},
       [](SettingParity& t) { ASSERT_TRUE(t.Main().Click(ids::kSystemTimeButton)); }},
      {"alarm", "typed_time_on_with_dawn", {"set", "alarm", "06:45", "--on", "--dawn=on"},
       [](SettingParity& t) {
         TypeInto(t.Main(), ids::kAlarmHourEdit, "6");
         TypeInto(t.Main(), ids::kAlarmMinuteEdit, "45");
         t.WaitForTheTypedWrite();
         ASSERT_TRUE(t.Main().Click(ids::kAlarmOnCheck));
         ASSERT_TRUE(t.Main().Click(ids::kDawnCheck));
       }},
      // Dawn holds the alarm ten minutes early on the wire, across midnight.
      {"alarm", "switched_off", {"set", "alarm", "00:05", "--off"},
       [](SettingParity& t) {
         TypeInto(t.Main(), ids::kAlarmHourEdit, "0");
         TypeInto(t.Main(), ids::kAlarmMinuteEdit, "5");
         t.WaitForTheTypedWrite();
         ASSERT_TRUE(t.Main().Click(ids::kAlarmOnCheck));
       },
       [](device::DeviceRecord& r) {
         r.alarmFlags = 0x83;
         r.dawnEnabled = 1;
       }},
      {"language", "english", {"set", "language", "en"},
       [](SettingParity& t) { ASSERT_TRUE(t.Main().MenuCommand(ids::kCmdEnglish)); }},
      {"melody", "by_name", {"set", "melody", "Hymne CH"},
       [](SettingParity& t) { ASSERT_TRUE(t.Main().Choose(ids::kMelodyList, 3)); }},
      {"melody", "first", {"set", "melody", "0"},
       [](SettingParity& t) { ASSERT_TRUE(t.Main().Choose(ids::kMelodyList, 0)); }},
      {"light-therapy", "on", {"set", "light-therapy", "on"},
       [](SettingParity& t) { ASSERT_TRUE(t.Main().Click(ids::kLightTherapyCheck)); }},
      {"led", "rgb_levels", {"set", "led", "rgb", "--red=513", "--green=6", "--blue=7"},
       [](SettingParity& t) {
         ASSERT_TRUE(t.Parameters().Click(ids::kLedTestCheck));
         TypeInto(t.Parameters(), ids::kRedEdit, "513");
         TypeInto(t.Parameters(), ids::kGreenEdit, "6");
         TypeInto(t.Parameters(), ids::kBlueEdit, "7");
         t.WaitForTheTypedWrite();
       }},
      {"led", "dawn", {"set", "led", "dawn"},
       [](SettingParity& t) {
         ASSERT_TRUE(t.Parameters().Click(ids::kLedTestCheck));
         ASSERT_TRUE(t.Parameters().Click(ids::kLedDawnRadio));
       }},
      {"led", "off", {"set", "led", "off"},
       [](SettingParity& t) {
         // The dialog opens with its check box off, whatever the device's mode.
         ASSERT_TRUE(t.Parameters().Click(ids::kLedTestCheck));
         t.ForgetTheWire();
         ASSERT_TRUE(t.Parameters().Click(ids::kLedTestCheck));
       },
       [](device::DeviceRecord& r) { r.ledRgbMode = 1; }},
      {"intensity", "both_limits", {"set", "intensity", "--min=10", "--max=90"},
       [](SettingParity& t) {
         TypeInto(t.Parameters(), ids::kIntensityMaxEdit, "90");
         TypeInto(t.Parameters(), ids::kIntensityMinEdit, "10");
         t.WaitForTheTypedWrite();
       }},
  };
  // Every duration of the list, at its place in the dialog's list.
  const auto minutes = core::SleepInductionMinutes();
  for (std::size_t i = 0; i < minutes.size(); ++i) {
    cases.push_back({"sleep-induction", "minutes_" + std::to_string(minutes[i]),
                     {"set", "sleep-induction", std::to_string(minutes[i])},
                     [i](SettingParity& t) {
                       ASSERT_TRUE(t.Main().Choose(ids::kSleepInductionList, static_cast<int>(i)));
                     }});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EachSetting, SettingParity, ::testing::ValuesIn(ParityCases()),
                         [](const ::testing::TestParamInfo<ParityCase>& each) {
                           std::string name = each.param.setting + "_" + each.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST(SettingTableCoverage, EveryRowHasAParityCase) {
  const std::vector<ParityCase> cases = ParityCases();
  for (const core::Setting& setting : core::Settings()) {
    EXPECT_TRUE(std::any_of(cases.begin(), cases.end(),
                            [&](const ParityCase& c) { return c.setting == setting.name; }))
        << "the setting " << setting.name << " has no case driving it through the dialog";
  }
}

}  // namespace
}  // namespace ombrel::testing
