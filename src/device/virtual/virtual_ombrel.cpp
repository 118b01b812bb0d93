// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/virtual/virtual_ombrel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "device/hid_constants.h"

namespace ombrel::device {

namespace {

// The firmware's side of the wire: the input twin of output report N has
// the same layout.
constexpr std::size_t kIdByte = 0;
// Byte positions shared by the clock output report and its input twin: the enumerators count up
// from 1, so the second is at byte 1 and the year at byte 7. WriteClock and Fill both index
// through them.
enum ClockByte : std::size_t { kSecond = 1, kMinute, kHour, kWeekday, kDay, kMonth, kYear };
constexpr std::size_t kCenturyByte = 1;
// Alarm layout. Bytes 1, 4 and 5 are kept and echoed back as written; nothing here gives them a
// meaning.
enum AlarmByte : std::size_t {
  kAlarm1 = 1,
  kAlarmMinute,
  kAlarmHour,
  kAlarm4,
  kAlarm5,
  kAlarmFlags,
  kDawnEnabled
};
enum SettingsByte : std::size_t {
  kSleepInduction = 1,
  kMelody,
  kLanguage,
  kMelodyTest,
  kLightTherapy,
  kIntensityMax,
  kIntensityMin
};
enum StatusByte : std::size_t {
  kBatteryConnections = 1,
  kBatteryFullCharges,
  kTestState,
  kSleepInductionCount,
  kLightTherapyCount
};
// Red takes two bytes, high then low, which are joined into the 16-bit HeldLedTest::red.
enum LedTestByte : std::size_t { kLedDawn = 1, kLedRgb, kRedHigh, kRedLow, kGreen, kBlue };
constexpr std::size_t kUsageResetByte = 1;
enum UsageByte : std::size_t {
  kSleepMinutes = 1,
  kSleepHours,
  kSleepDays,
  kLightMinutes,
  kLightHours,
  kLightDays
};
constexpr std::size_t kMeasurementCommandByte = 1;

constexpr std::uint64_t kMsPerSecond = 1000;

// Reading past the end of a short report gives 0. For example, the clock report {id, 30, 15} sets
// the second to 30, the minute to 15 and every later clock field to 0.
std::uint8_t ByteAt(std::span<const std::uint8_t> report, std::size_t index) {
  return index < report.size() ? report[index] : 0;
}

// Record counts travel as one byte and saturate: 300 stored records report as 255.
std::uint8_t CountByte(std::size_t count) {
  return static_cast<std::uint8_t>(
      std::min<std::size_t>(count, std::numeric_limits<std::uint8_t>::max()));
}

}  // namespace

// The clock is read once here, so time that passed before construction never reaches the calendar.
// The self-test unit gets its behaviour settings before any report arrives.
VirtualOmbrel::VirtualOmbrel(MonotonicClock clock, VirtualOmbrelState initial,
                             VirtualOmbrelBehaviour behaviour)
    : clock_(std::move(clock)), state_(std::move(initial)), behaviour_(behaviour) {
  nowMs_ = clock_();
  selfTest_.SetPhaseDuration(behaviour_.selfTestPhaseMs);
  selfTest_.SetAcknowledges(behaviour_.acknowledgesSelfTest);
  selfTest_.SetAcknowledgementOffset(behaviour_.selfTestAcknowledgementOffset);
}

// Moves the calendar on by the whole seconds elapsed and carries the rest. For example, with
// nowMs_ 1000, now 3500 and 700 ms carried, 3200 ms give 3 seconds and 200 ms carry over. A clock
// reading that is not later than the last one changes nothing. While the clock is not running,
// elapsed time is dropped, not saved up.
void VirtualOmbrel::CatchUp() {
  const std::uint64_t now = clock_();
  if (now <= nowMs_) return;
  if (behaviour_.clockRunning) {
    subSecondMs_ += now - nowMs_;
    AdvanceCalendar(state_.clock, subSecondMs_ / kMsPerSecond);
    subSecondMs_ %= kMsPerSecond;
  }
  nowMs_ = now;
}

// Catches up first, so callers see the calendar at the present time and not at the last report.
const VirtualOmbrelState& VirtualOmbrel::State() {
  CatchUp();
  return state_;
}

void VirtualOmbrel::SetMeasurements(std::vector<MeasurementRecord> sleepInduction,
                                    std::vector<MeasurementRecord> lightTherapy) {
  state_.sleepInductionRecords = std::move(sleepInduction);
  state_.lightTherapyRecords = std::move(lightTherapy);
}

// Keeps behaviour_ and the self-test unit in agreement about acknowledging.
void VirtualOmbrel::SetAcknowledgesSelfTest(bool acknowledges) {
  behaviour_.acknowledgesSelfTest = acknowledges;
  selfTest_.SetAcknowledges(acknowledges);
}

// ------------------------------------------------------------ output side

void VirtualOmbrel::WriteClock(std::span<const std::uint8_t> report) {
  state_.clock.second = ByteAt(report, kSecond);
  state_.clock.minute = ByteAt(report, kMinute);
  state_.clock.hour = ByteAt(report, kHour);
  state_.clock.weekday = ByteAt(report, kWeekday);
  state_.clock.day = ByteAt(report, kDay);
  state_.clock.month = ByteAt(report, kMonth);
  state_.clock.year = ByteAt(report, kYear);
  subSecondMs_ = 0;  // setting the seconds restarts the running second
}

// The record counts the tool sends back are the device's own: not taken.
void VirtualOmbrel::WriteStatus(std::span<const std::uint8_t> report) {
  // The test-state byte goes to the self-test unit with the caught-up time, which the unit uses to
  // time its phases.
  state_.batteryConnectionCount = ByteAt(report, kBatteryConnections);
  state_.batteryFullChargeCount = ByteAt(report, kBatteryFullCharges);
  selfTest_.Command(ByteAt(report, kTestState), nowMs_);
}

bool VirtualOmbrel::HandleOutputReport(std::span<const std::uint8_t> report) {
  // This must run before any write. Otherwise time that elapsed before a clock write would be
  // added to the newly set clock at the next catch-up, and a self-test command would be stamped
  // with a stale time.
  CatchUp();
  HeldAlarm& alarm = state_.alarm;
  HeldSettings& settings = state_.settings;
  HeldLedTest& led = state_.ledTest;
  // An empty span reads as ID 0.
  switch (ByteAt(report, kIdByte)) {
    case kReportClockOut:
      WriteClock(report);
      return true;
    case kReportCenturyOut:
      state_.clock.century = ByteAt(report, kCenturyByte);
      return true;
    case kReportAlarmOut:
      alarm = {ByteAt(report, kAlarm1),     ByteAt(report, kAlarmMinute),
               ByteAt(report, kAlarmHour),  ByteAt(report, kAlarm4),
               ByteAt(report, kAlarm5),     ByteAt(report, kAlarmFlags),
               ByteAt(report, kDawnEnabled)};
      return true;
    case kReportSettingsOut:
      settings = {ByteAt(report, kSleepInduction), ByteAt(report, kMelody),
                  ByteAt(report, kLanguage),       ByteAt(report, kMelodyTest),
                  ByteAt(report, kLightTherapy),   ByteAt(report, kIntensityMax),
                  ByteAt(report, kIntensityMin)};
      return true;
    case kReportStatusOut:
      WriteStatus(report);
      return true;
    case kReportLedTestOut:
      // The high and low bytes are joined: 0x01 and 0x2C give red 300.
      led = {ByteAt(report, kLedDawn), ByteAt(report, kLedRgb),
             static_cast<std::uint16_t>(ByteAt(report, kRedHigh) << 8 | ByteAt(report, kRedLow)),
             ByteAt(report, kGreen), ByteAt(report, kBlue)};
      return true;
    case kReportUsageResetOut:
      // Any other byte leaves the counters untouched, but the report still counts as handled.
      if (ByteAt(report, kUsageResetByte) == kUsageResetConfirmation) state_.usage = {};
      return true;
    default:
      return false;
  }
}

bool VirtualOmbrel::HandleFeatureReport(std::span<const std::uint8_t> report) {
  CatchUp();
  // Once the ID matches, every command byte, known or not, returns true.
  if (ByteAt(report, kIdByte) != kReportMeasurementCommand) return false;
  switch (ByteAt(report, kMeasurementCommandByte)) {
    case kSendSleepInductionRecords:
      sender_.Queue(kReportSleepInductionRecord, state_.sleepInductionRecords, nowMs_,
                    behaviour_.recordIntervalMs);
      break;
    case kSendLightTherapyRecords:
      sender_.Queue(kReportLightTherapyRecord, state_.lightTherapyRecords, nowMs_,
                    behaviour_.recordIntervalMs);
      break;
    case kEraseSleepInductionRecords:
      // Erasing also drops records already queued of that kind, so none of them goes out after the
      // erase.
      state_.sleepInductionRecords.clear();
      sender_.Drop(kReportSleepInductionRecord);
      break;
    case kEraseLightTherapyRecords:
      state_.lightTherapyRecords.clear();
      sender_.Drop(kReportLightTherapyRecord);
      break;
    default:
      break;  // the firmware ignores commands it does not know
  }
  return true;
}

std::optional<InterruptReport> VirtualOmbrel::TakeDueInterruptReport() {
  CatchUp();
  // A queued record is due against the caught-up time, so records become due as the clock passes
  // their scheduled times.
  return sender_.TakeDue(nowMs_);
}

// ------------------------------------------------------------- input side

void VirtualOmbrel::FillStatus(ReportBytes& answer) const {
  answer[kBatteryConnections] = state_.batteryConnectionCount;
  answer[kBatteryFullCharges] = state_.batteryFullChargeCount;
  // While no self-test runs, the self-test unit reports the idle value taken from the state.
  answer[kTestState] = selfTest_.Reported(nowMs_, state_.testStateIdle);
  answer[kSleepInductionCount] = CountByte(state_.sleepInductionRecords.size());
  answer[kLightTherapyCount] = CountByte(state_.lightTherapyRecords.size());
}

// Writes only the bytes of the requested report. Bytes it leaves alone, and an ID in range with no
// case, stay 0 from the caller's zeroed array.
void VirtualOmbrel::Fill(std::uint8_t reportId, ReportBytes& answer) const {
  const CalendarTime& clock = state_.clock;
  const HeldAlarm& alarm = state_.alarm;
  const HeldSettings& settings = state_.settings;
  const HeldLedTest& led = state_.ledTest;
  const UsageCounters& usage = state_.usage;
  switch (reportId) {
    case kReportClockIn:
      answer[kSecond] = clock.second, answer[kMinute] = clock.minute;
      answer[kHour] = clock.hour, answer[kWeekday] = clock.weekday;
      answer[kDay] = clock.day, answer[kMonth] = clock.month, answer[kYear] = clock.year;
      break;
    case kReportCenturyIn:
      answer[kCenturyByte] = clock.century;
      break;
    case kReportAlarmIn:
      answer[kAlarm1] = alarm.byte1, answer[kAlarmMinute] = alarm.minute;
      answer[kAlarmHour] = alarm.hour, answer[kAlarm4] = alarm.byte4;
      answer[kAlarm5] = alarm.byte5, answer[kAlarmFlags] = alarm.flags;
      answer[kDawnEnabled] = alarm.dawnEnabled;
      break;
    case kReportSettingsIn:
      answer[kSleepInduction] = settings.sleepInductionMinutes;
      answer[kMelody] = settings.melodyIndex, answer[kLanguage] = settings.languageIndex;
      answer[kMelodyTest] = settings.melodyTestOn, answer[kLightTherapy] = settings.lightTherapyOn;
      answer[kIntensityMax] = settings.intensityMaxByte;
      answer[kIntensityMin] = settings.intensityMinByte;
      break;
    case kReportStatusIn:
      FillStatus(answer);
      break;
    case kReportLedTestIn:
      answer[kLedDawn] = led.dawnMode, answer[kLedRgb] = led.rgbMode;
      answer[kRedHigh] = static_cast<std::uint8_t>(led.red >> 8);
      answer[kRedLow] = static_cast<std::uint8_t>(led.red & 0xFF);
      answer[kGreen] = led.green, answer[kBlue] = led.blue;
      break;
    case kReportUsageIn:
      answer[kSleepMinutes] = usage.sleepInductionMinutes;
      answer[kSleepHours] = usage.sleepInductionHours;
      answer[kSleepDays] = usage.sleepInductionDays;
      answer[kLightMinutes] = usage.lightTherapyMinutes;
      answer[kLightHours] = usage.lightTherapyHours;
      answer[kLightDays] = usage.lightTherapyDays;
      break;
    default:
      break;
  }
}

bool VirtualOmbrel::AnswerInputReport(std::span<std::uint8_t> report) {
  CatchUp();
  if (report.empty()) return false;
  const std::uint8_t reportId = report[kIdByte];
  // Input IDs are accepted as one contiguous range from clock-in to usage-in.
  if (reportId < kReportClockIn || reportId > kReportUsageIn) return false;
  // Zeroed so that bytes Fill does not write answer as 0.
  ReportBytes answer{};
  answer[kIdByte] = reportId;
  Fill(reportId, answer);
  // Byte 0 keeps the caller's ID. Bytes 1 onward are copied up to the shorter of the span and the
  // report size, so a 4-byte span receives bytes 1 to 3. The size check above keeps the minus one
  // from wrapping on the span side.
  std::copy_n(answer.begin() + 1, std::min(report.size(), answer.size()) - 1, report.begin() + 1);
  return true;
}

}  // namespace ombrel::device
