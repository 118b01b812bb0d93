// SPDX-License-Identifier: GPL-3.0-or-later
// Each setting of the device once: its name on the command line, how its
// values are read, the record fields it changes, the reports that carry
// them and how their read-back is checked. ombrelctl's set, get and apply
// are built on it, and the dialogs' controls change the record through it.
// Rules only: no texts, no controls, no timing.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/local_time.h"
#include "core/setting_ranges.h"
#include "device/device_record.h"
#include "device/device_record_fields.h"
#include "device/settings_reports.h"

namespace ombrel::core {

// The reports a setting travels in, in the order the dialogs send them.
enum class SettingReport { clock, century, alarm, settings, ledTest };

// The codec's layout of a report: its output ID and the record fields it carries.
const device::SettingsReport& ReportLayout(SettingReport report);

struct Setting {
  std::string_view name;                    // as ombrelctl's set, get and apply take it
  std::string_view stateGroup;              // the group of the whole-state read it comes back in
  std::vector<std::string_view> options;    // the --options it takes
  std::vector<device::RecordField> fields;  // what it changes
  std::vector<SettingReport> reports;       // every report that carries it, in sending order
  // The fields the read-back must give back as written.
  std::vector<device::RecordField> exactReadBack;
  // The device clock runs on: its read-back may be this many seconds later; -1: not the clock.
  int clockToleranceSeconds = -1;
};

// Every setting once, in the dialogs' order of reports.
const std::vector<Setting>& Settings();
const Setting* FindSetting(std::string_view name);
// Every report of the table once, in the order the rows first send it: the
// order a batch of settings goes out in.
const std::vector<SettingReport>& ReportOrder();

// --- Reading values ----------------------------------------------------------

// A whole decimal number within `range`: digits only, nothing else.
std::optional<int> ParseWhole(std::string_view text, ValueRange range);
std::optional<bool> ParseOnOff(std::string_view text);  // "on" or "off"

struct HourMinute {
  int hour;
  int minute;
};
std::optional<HourMinute> ParseHourMinute(std::string_view text);  // "HH:MM"

// "YYYY-MM-DDTHH:MM:SS", a date of the calendar within the device's years;
// the weekday is computed.
std::optional<main_window::LocalTime> ParseClockText(std::string_view text);

// One of the durations of SleepInductionMinutes().
std::optional<int> ParseSleepInduction(std::string_view text);

// "fr", "de", "en", "it", "sr", "hu" by languageIndex, letter case ignored;
// empty outside 0..5.
std::string_view LanguageCode(int language);
std::optional<int> LanguageForCode(std::string_view code);
// The language's name in itself, as its menu item shows it ("Français");
// empty outside 0..5.
std::string_view LanguageName(int language);
// A melody by the index the device stores or by its name in any of the six
// languages, letter case ignored.
std::optional<int> MelodyFor(std::string_view text);

// --- Changing the record ------------------------------------------------------

// Why a value does not fit the device's state; nothing is sent then.
enum class Refusal { none, dawnNeedsAlarmOn, minimumAboveMaximum, clockOutsideDevice };

// What of `time` the device clock cannot hold: the years of the century byte
// and a date of the calendar.
struct ClockFit {
  bool inYears;
  bool validDate;
  bool ok() const { return inYears && validDate; }
};
ClockFit FitsDeviceClock(const main_window::LocalTime& time);
// `time` as the device can take it: a leap second is held at :59.
main_window::LocalTime ClockForDevice(main_window::LocalTime time);
Refusal ApplyClock(const main_window::LocalTime& time, device::DeviceRecord& record);

struct AlarmChange {
  HourMinute time;
  std::optional<bool> on;    // none: as the device has it
  std::optional<bool> dawn;  // offered only while the alarm is on
};
Refusal ApplyAlarm(const AlarmChange& change, device::DeviceRecord& record);
// The alarm's on bit; the device's other flag bits stay.
void SetAlarmOn(device::DeviceRecord& record, bool on);

// Language, sleep induction, melody, light therapy: one byte of the settings report.
void ApplyByteSetting(const Setting& setting, int value, device::DeviceRecord& record);

enum class LedMode { off, dawn, rgb };
struct LedChange {
  LedMode mode;
  std::optional<int> red, green, blue;  // none: the device's level stays
};
void ApplyLed(const LedChange& change, device::DeviceRecord& record);
// The mode travels in both reports, the LED report only after the settings;
// off goes in the LED report alone.
std::vector<SettingReport> LedReports(LedMode mode);

struct IntensityChange {
  std::optional<int> minimum, maximum;  // none: the device's limit stays
};
struct IntensityResult {
  Refusal refusal;
  int minimum;  // the limits the change gives
  int maximum;
};
IntensityResult ApplyIntensity(const IntensityChange& change, device::DeviceRecord& record);

// --- Reading back --------------------------------------------------------------

struct ReadBackDifference {
  device::RecordField field;
  unsigned wrote;
  unsigned read;
};
struct ReadBack {
  std::vector<ReadBackDifference> differences;
  // Seconds the clock read back is past the time written, when outside the tolerance.
  std::optional<long long> clockDrift;
  bool ok() const { return differences.empty() && !clockDrift; }
};
ReadBack CheckReadBack(const std::vector<device::RecordField>& exact, int clockToleranceSeconds,
                       const device::DeviceRecord& written, const device::DeviceRecord& readBack);

}  // namespace ombrel::core
