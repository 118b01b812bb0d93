// SPDX-License-Identifier: GPL-3.0-or-later
#include "parameters/level_fields.h"

#include "core/field_rules.h"
#include "ui/resource_ids.h"

namespace ombrel::parameters {
namespace {

using device::DeviceRecord;

// Red's range fills its sixteen-bit field and green and blue fill eight bits, but the percent
// range uses only 0..100 of its eight-bit field.
constexpr ui::Range kRedRange{0, 0xFFFF};
constexpr ui::Range kColourRange{0, 0xFF};
constexpr ui::Range kPercentRange{0, 100};
// The red spin speeds up after a second: its range is 256 times longer.
constexpr ui::SpinAccel kRedAcceleration{1, 100};
// Green, blue and both intensities share this acceleration; only red has its own.
constexpr ui::SpinAccel kSteadyAcceleration{10, 1};

// C++ keeps the dividend's sign in %, so -1 % 256 is -1; adding the modulus and reducing again
// gives 255, and 65600 in sixteen bits gives 64. The modulus must not be zero.
std::uint32_t InFieldWidth(const LevelField& field, std::int64_t value) {
  const auto modulus = static_cast<std::int64_t>(field.modulus);
  return static_cast<std::uint32_t>(((value % modulus) + modulus) % modulus);
}

}  // namespace

// The store lambdas capture nothing, so they convert to plain function pointers; their narrowing
// casts lose nothing because InFieldWidth has already reduced the value to the field's width.
const std::array<LevelField, 5> kLevelFields{{
    {ids::kRedEdit, ids::kRedSpin, ids::kRedTrackbar, kSixteenBitLevels, kRedRange,
     kRedAcceleration,
     [](DeviceRecord& record, std::uint32_t value) {
       record.ledRed = static_cast<std::uint16_t>(value);
     },
     LevelReport::LedTest},
    {ids::kGreenEdit, ids::kGreenSpin, ids::kGreenTrackbar, kEightBitLevels, kColourRange,
     kSteadyAcceleration,
     [](DeviceRecord& record, std::uint32_t value) {
       record.ledGreen = static_cast<std::uint8_t>(value);
     },
     LevelReport::LedTest},
    {ids::kBlueEdit, ids::kBlueSpin, ids::kBlueTrackbar, kEightBitLevels, kColourRange,
     kSteadyAcceleration,
     [](DeviceRecord& record, std::uint32_t value) {
       record.ledBlue = static_cast<std::uint8_t>(value);
     },
     LevelReport::LedTest},
    {ids::kIntensityMaxEdit, ids::kIntensityMaxSpin, kNoTrackbar, kEightBitLevels, kPercentRange,
     kSteadyAcceleration,
     [](DeviceRecord& record, std::uint32_t value) {
       record.intensityMaxPercent = static_cast<std::uint8_t>(value);
     },
     LevelReport::Settings},
    {ids::kIntensityMinEdit, ids::kIntensityMinSpin, kNoTrackbar, kEightBitLevels, kPercentRange,
     kSteadyAcceleration,
     [](DeviceRecord& record, std::uint32_t value) {
       record.intensityMinPercent = static_cast<std::uint8_t>(value);
     },
     LevelReport::Settings},
}};

// A linear search that returns the first match, or nullptr for a control outside the table, which
// lets callers ignore other edits.
const LevelField* FindLevelByEdit(ui::ControlId edit) {
  for (const auto& field : kLevelFields) {
    if (field.edit == edit) return &field;
  }
  return nullptr;
}

// Same as the edit lookup, keyed on the spin; nullptr means the spin is not a level control.
const LevelField* FindLevelBySpin(ui::ControlId spin) {
  for (const auto& field : kLevelFields) {
    if (field.spin == spin) return &field;
  }
  return nullptr;
}

// The range is the spin's current one, not openingRange, so the intensity spins stay bounded by
// each other's values as RefreshBatteryAndIntensity set them.
std::uint32_t SteppedLevel(const LevelField& field, ui::SpinStep step, ui::Range range) {
  return InFieldWidth(field,
                      fields::StepWithWrap(step.position, step.delta, range.lower, range.upper));
}

// The width cut matters only when the range passed in is wider than the field.
std::uint32_t TypedLevel(const LevelField& field, std::string_view text, ui::Range range) {
  return InFieldWidth(field, fields::ParseTypedValue(text, range.lower, range.upper));
}

}  // namespace ombrel::parameters
