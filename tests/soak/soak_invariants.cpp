// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/soak_invariants.h"

#include "device/hid_constants.h"
#include "hardware_test/test_dialog.h"
#include "core/field_rules.h"
#include "main_window/main_dialog.h"
#include "ui/resource_ids.h"

namespace ombrel::testing {
namespace {

using F = RecordField;

// The output reports that must wait for the countdowns; CheckDeferredWrites looks at these IDs
// only.
constexpr std::uint8_t kDeferredReports[] = {device::kReportClockOut, device::kReportCenturyOut,
                                             device::kReportAlarmOut, device::kReportSettingsOut,
                                             device::kReportLedTestOut};

bool IsDeferredReport(std::uint8_t id) {
  for (const std::uint8_t deferred : kDeferredReports) {
    if (deferred == id) return true;
  }
  return false;
}

// The clock and century reports, the two that a pending test start may send while a countdown
// still runs.
bool IsClockReport(std::uint8_t id) {
  return id == device::kReportClockOut || id == device::kReportCenturyOut;
}

// The clock as SyncClockToSystemTime takes it from the computer.
device::DeviceRecord ClockFrom(const main_window::LocalTime& now) {
  // Only the clock fields are filled in; the other fields keep their defaults and are never
  // compared.
  device::DeviceRecord clock;
  clock.clockHour = static_cast<std::uint8_t>(now.hour);
  clock.clockMinute = static_cast<std::uint8_t>(now.minute);
  clock.clockSecond = static_cast<std::uint8_t>(now.second);
  clock.clockMonth = static_cast<std::uint8_t>(now.month);
  clock.clockDay = static_cast<std::uint8_t>(now.day);
  clock.clockWeekday = static_cast<std::uint8_t>(now.weekday);
  // The full year is split by fields::SplitYear into the two bytes the record keeps, the century
  // and the year within it.
  const auto year = fields::SplitYear(now.year);
  clock.clockCentury = year.century;
  clock.clockYear = year.yearInCentury;
  return clock;
}

FieldSet FieldsRead(const StepTraffic& traffic) {
  FieldSet read;
  // Each input ID the traffic marks as answered adds the fields its report carries; an ID with no
  // layout adds none.
  for (std::size_t id = 0; id < traffic.answeredInputIds.size(); ++id) {
    if (traffic.answeredInputIds.test(id)) read |= FieldsReadBy(static_cast<std::uint8_t>(id));
  }
  return read;
}

void CheckRecord(SoakBench& bench, const StepFacts& facts, std::vector<std::string>& broken) {
  const device::DeviceRecord& before = facts.before.record;
  const device::DeviceRecord& after = bench.main().deviceRecord;
  const FieldSet changed = ChangedFields(before, after);
  // Records that differ while no listed field differs mean that a field outside kRecordFields
  // changed, which no FieldSet can name, so it is reported on its own.
  if (before != after && changed.Empty()) {
    broken.push_back("record changed in a field the soak does not know");
  }
  const FieldSet read = FieldsRead(facts.traffic);
  FieldSet sequence;
  // Only a tick with the test already running lets the sequence write: testState always, and the
  // clock fields too while the start is pending.
  if (facts.tick && facts.before.testRuns) {
    sequence = {F::testState};
    if (facts.before.testStartPending) sequence |= ClockFields();
  }
  // A change must be covered by a read, the step's edit or the sequence; clockHour going 7 to 9
  // with none of them is reported as clockHour=7->9.
  const FieldSet unexplained = changed.Outside(read | facts.edited | sequence);
  if (!unexplained.Empty()) {
    broken.push_back("record changed without a successful read or an edit: " +
                     unexplained.Describe(before, after));
  }
  // What the test sequence writes is known exactly: the step command and the computer's clock.
  const FieldSet bySequence = changed.Outside(read | facts.edited);
  // A testState change that only the sequence explains must be the next-step command, never any
  // other value.
  if (bySequence.Has(F::testState) && after.testState != device::kTestStateNextStep) {
    broken.push_back("the test sequence wrote testState " + std::to_string(after.testState));
  }
  // The expected clock comes from the local time taken before the step, the time the sequence read
  // when it set the clock.
  const device::DeviceRecord clock = ClockFrom(facts.before.localTime);
  for (const RecordField field : {F::clockSecond, F::clockMinute, F::clockHour, F::clockWeekday,
                                  F::clockDay, F::clockMonth, F::clockYear, F::clockCentury}) {
    if (bySequence.Has(field) && FieldValue(after, field) != FieldValue(clock, field)) {
      broken.push_back("the test sequence set " + std::string(FieldName(field)) + " to " +
                       std::to_string(FieldValue(after, field)) + ", not the computer's " +
                       std::to_string(FieldValue(clock, field)));
    }
  }
}

void CheckDeviceControls(SoakBench& bench, std::vector<std::string>& broken) {
  MemoryWindow* main = bench.WindowOf(bench.main());
  // With the main window hidden there is nothing to check, since WindowOf gives null then.
  if (main == nullptr) return;
  // Controls should be enabled exactly while a device is connected and no hardware test runs.
  const bool expected = bench.main().connected != 0 && !HardwareTestRuns(bench);
  std::string wrong;
  for (const int control : kDeviceControls) {
    const bool enabled = main->IsEnabled(control);
    // The dawn box is also held disabled while the alarm is off.
    const bool mayBeHeldOff = control == ids::kDawnCheck && expected;
    if (enabled != expected && !mayBeHeldOff) wrong += " " + std::to_string(control);
  }
  if (!wrong.empty()) {
    broken.push_back(std::string("device controls") + wrong +
                     (expected ? " disabled" : " enabled") + " (connected " +
                     std::to_string(bench.main().connected) + ", test " +
                     (HardwareTestRuns(bench) ? "runs" : "idle") + ")");
  }
}

void CheckDeferredWrites(const StepFacts& facts, std::vector<std::string>& broken) {
  // Only tick steps are checked, so sends made during a user's action step pass whatever their
  // countdowns.
  if (!facts.tick) return;
  for (const SentOutputReport& sent : facts.traffic.sent) {
    if (!IsDeferredReport(sent.id)) continue;
    // A send with both countdowns at zero is allowed; a send with either one still running breaks
    // the rule.
    if (sent.spinCountdown == 0 && sent.typingCountdown == 0) continue;
    // The test's start sets the device clock at once, countdowns or not.
    if (IsClockReport(sent.id) && facts.before.testStartPending) continue;
    broken.push_back("output report " + std::to_string(sent.id) + " left with spinCountdown " +
                     std::to_string(sent.spinCountdown) + ", typingCountdown " +
                     std::to_string(sent.typingCountdown));
  }
}

void CheckHandles(SoakBench& bench, std::vector<std::string>& broken) {
  // The main dialog holds at most one handle, so the library must hold exactly 0 or 1 open handles
  // to match it.
  const std::size_t held = bench.main().deviceHandle != nullptr ? 1 : 0;
  const std::size_t open = bench.virtualLibrary.OpenHandleCount();
  if (open != held) {
    broken.push_back("the library holds " + std::to_string(open) +
                     " open handles, the main dialog " + std::to_string(held));
  }
}

}  // namespace

bool HardwareTestRuns(SoakBench& bench) {
  const CHID_TestDlg& test = bench.app().testDialog;
  // A hidden test dialog counts as idle whatever its step; a shown one runs once its start flag is
  // set or its step is past 0.
  return bench.WindowOf(test) != nullptr && (test.startRequested() || test.step() != 0);
}

BeforeStep TakeBeforeStep(SoakBench& bench) {
  const CHID_TestDlg& test = bench.app().testDialog;
  BeforeStep before;
  before.record = bench.main().deviceRecord;
  before.testRuns = HardwareTestRuns(bench);
  // A start is pending when the test runs with its flag set and still sits at step 0, before its
  // first send.
  before.testStartPending = before.testRuns && test.startRequested() && test.step() == 0;
  before.localTime = bench.localTime;
  return before;
}

std::vector<std::string> CheckInvariants(SoakBench& bench, const StepFacts& facts) {
  std::vector<std::string> broken;
  // Every check appends to the same list, so one step can report several broken invariants, record
  // first and handles last.
  CheckRecord(bench, facts, broken);
  CheckDeviceControls(bench, broken);
  CheckDeferredWrites(facts, broken);
  CheckHandles(bench, broken);
  return broken;
}

std::string DescribeState(SoakBench& bench) {
  const CHID_OmbrelDlg& main = bench.main();
  const CHID_TestDlg& test = bench.app().testDialog;
  std::string shown;
  for (const int id : bench.windows().ShownTemplateIds()) shown += " " + std::to_string(id);
  return "connected " + std::to_string(main.connected) + ", handle " +
         (main.deviceHandle != nullptr ? "held" : "none") + ", library handles " +
         std::to_string(bench.virtualLibrary.OpenHandleCount()) + ", test step " +
         std::to_string(test.step()) + " start " + std::to_string(test.startRequested()) +
         " busy " + std::to_string(test.busy()) + ", countdowns spin " +
         std::to_string(main.spinCountdown) + " typing " + std::to_string(main.typingCountdown) +
         ", windows" + shown;
}

std::vector<std::string> CheckRunEnded(SoakBench& bench, bool deviceWasAttached) {
  std::vector<std::string> broken;
  // A handle left open fails the run only when a device was attached; with none attached the count
  // is not checked.
  if (deviceWasAttached && bench.virtualLibrary.OpenHandleCount() != 0) {
    broken.push_back("the run ended with the attached device still open");
  }
  return broken;
}

}  // namespace ombrel::testing
