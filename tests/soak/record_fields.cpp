#include "soak/record_fields.h"

#include <array>

#include "device/hid_constants.h"

namespace ombrel::testing {
namespace {

using F = RecordField;

struct FieldEntry {
  RecordField field;
  std::string_view name;
  unsigned (*value)(const device::DeviceRecord&);
};

#define OMBREL_FIELD(member)                                                               \
  FieldEntry {                                                                             \
    F::member, #member, [](const device::DeviceRecord& r) -> unsigned { return r.member; } \
  }

// The record's declaration order; the enum follows it.
constexpr std::array<FieldEntry, kRecordFieldCount> kFields{{
    OMBREL_FIELD(clockSecond),
    OMBREL_FIELD(clockMinute),
    OMBREL_FIELD(clockHour),
    OMBREL_FIELD(clockWeekday),
    OMBREL_FIELD(clockDay),
    OMBREL_FIELD(clockMonth),
    OMBREL_FIELD(clockYear),
    OMBREL_FIELD(clockCentury),
    OMBREL_FIELD(alarmByte1),
    OMBREL_FIELD(alarmMinute),
    OMBREL_FIELD(alarmHour),
    OMBREL_FIELD(alarmByte4),
    OMBREL_FIELD(alarmByte5),
    OMBREL_FIELD(alarmFlags),
    OMBREL_FIELD(dawnEnabled),
    OMBREL_FIELD(sleepInductionMinutes),
    OMBREL_FIELD(lightTherapyOn),
    OMBREL_FIELD(melodyIndex),
    OMBREL_FIELD(languageIndex),
    OMBREL_FIELD(melodyTestOn),
    OMBREL_FIELD(ledDawnMode),
    OMBREL_FIELD(ledRgbMode),
    OMBREL_FIELD(ledRed),
    OMBREL_FIELD(ledGreen),
    OMBREL_FIELD(ledBlue),
    OMBREL_FIELD(intensityMaxPercent),
    OMBREL_FIELD(intensityMinPercent),
    OMBREL_FIELD(batteryConnectionCount),
    OMBREL_FIELD(batteryFullChargeCount),
    OMBREL_FIELD(testState),
    OMBREL_FIELD(sleepInductionRecordCount),
    OMBREL_FIELD(lightTherapyRecordCount),
    OMBREL_FIELD(sleepInductionUsageMinutes),
    OMBREL_FIELD(sleepInductionUsageHours),
    OMBREL_FIELD(sleepInductionUsageDays),
    OMBREL_FIELD(lightTherapyUsageMinutes),
    OMBREL_FIELD(lightTherapyUsageHours),
    OMBREL_FIELD(lightTherapyUsageDays),
}};

#undef OMBREL_FIELD

constexpr bool FollowsTheEnum() {
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (static_cast<std::size_t>(kFields[i].field) != i) return false;
  }
  return true;
}
static_assert(FollowsTheEnum(), "the field table is indexed by RecordField");

const FieldEntry& Entry(RecordField field) { return kFields[static_cast<std::size_t>(field)]; }

}  // namespace

FieldSet::FieldSet(std::initializer_list<RecordField> fields) {
  for (const RecordField field : fields) bits_.set(Index(field));
}

FieldSet& FieldSet::operator|=(const FieldSet& other) {
  bits_ |= other.bits_;
  return *this;
}

FieldSet FieldSet::Outside(const FieldSet& allowed) const {
  FieldSet outside;
  outside.bits_ = bits_ & ~allowed.bits_;
  return outside;
}

std::string FieldSet::Describe(const device::DeviceRecord& before,
                               const device::DeviceRecord& after) const {
  std::string text;
  for (const auto& entry : kFields) {
    if (!Has(entry.field)) continue;
    if (!text.empty()) text += ' ';
    text += std::string(entry.name) + '=' + std::to_string(entry.value(before)) + "->" +
            std::to_string(entry.value(after));
  }
  return text;
}

std::string_view FieldName(RecordField field) { return Entry(field).name; }

unsigned FieldValue(const device::DeviceRecord& record, RecordField field) {
  return Entry(field).value(record);
}

FieldSet ChangedFields(const device::DeviceRecord& before, const device::DeviceRecord& after) {
  FieldSet changed;
  for (const auto& entry : kFields) {
    if (entry.value(before) != entry.value(after)) changed |= FieldSet{entry.field};
  }
  return changed;
}

FieldSet ClockFields() {
  return {F::clockSecond, F::clockMinute, F::clockHour, F::clockWeekday,
          F::clockDay,    F::clockMonth,  F::clockYear, F::clockCentury};
}

FieldSet FieldsReadBy(std::uint8_t reportId) {
  switch (reportId) {
    case device::kReportClockIn:
      return {F::clockSecond, F::clockMinute, F::clockHour, F::clockWeekday,
              F::clockDay,    F::clockMonth,  F::clockYear};
    case device::kReportCenturyIn:
      return {F::clockCentury};
    case device::kReportAlarmIn:
      return {F::alarmByte1, F::alarmMinute, F::alarmHour,  F::alarmByte4,
              F::alarmByte5, F::alarmFlags,  F::dawnEnabled};
    case device::kReportSettingsIn:
      return {F::sleepInductionMinutes, F::melodyIndex,    F::languageIndex,
              F::melodyTestOn,          F::lightTherapyOn, F::intensityMaxPercent,
              F::intensityMinPercent};
    case device::kReportStatusIn:
      return {F::batteryConnectionCount, F::batteryFullChargeCount, F::testState,
              F::sleepInductionRecordCount, F::lightTherapyRecordCount};
    case device::kReportLedTestIn:
      return {F::ledDawnMode, F::ledRgbMode, F::ledRed, F::ledGreen, F::ledBlue};
    case device::kReportUsageIn:
      return {F::sleepInductionUsageMinutes, F::sleepInductionUsageHours,
              F::sleepInductionUsageDays,    F::lightTherapyUsageMinutes,
              F::lightTherapyUsageHours,     F::lightTherapyUsageDays};
    default:
      return {};
  }
}

}  // namespace ombrel::testing
