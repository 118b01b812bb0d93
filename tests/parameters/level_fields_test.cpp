// SPDX-License-Identifier: GPL-3.0-or-later
#include "parameters/level_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/resource_ids.h"

namespace ombrel::parameters {
namespace {

// Looks up the level field a spin drives. The result is dereferenced directly, so each row below
// must name a spin that has one.
const LevelField& Field(ui::ControlId spin) { return *FindLevelBySpin(spin); }

// One stepping row: the spin, the range handed to the rule, the current level with its signed
// delta, and the level the rule must give.
struct StepCase {
  const char* name;
  ui::ControlId spin;
  ui::Range range;
  ui::SpinStep step;
  std::uint32_t level;
};

class SteppedLevelTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(SteppedLevelTest, WrapsWithinTheRangeAndTheFieldWidth) {
  const StepCase& c = GetParam();
  EXPECT_EQ(SteppedLevel(Field(c.spin), c.step, c.range), c.level);
}

// Colour levels wrap in their field's width: red at 65500 plus 100 is 65600, less 65536 is 64;
// green at 250 plus 10 is 260, less 256 is 4. The intensity spins wrap to the far end of their
// range, so the maximum at 20 minus 1 gives 100.
INSTANTIATE_TEST_SUITE_P(
    Levels, SteppedLevelTest,
    ::testing::Values(
        StepCase{"RedDownFromZero", ids::kRedSpin, {0, 65535}, {0, -1}, 65535},
        StepCase{"RedUpFromTop", ids::kRedSpin, {0, 65535}, {65535, 1}, 0},
        StepCase{"RedAcceleratedPastTop", ids::kRedSpin, {0, 65535}, {65500, 100}, 64},
        StepCase{"RedPlainStep", ids::kRedSpin, {0, 65535}, {1000, 100}, 1100},
        StepCase{"GreenUpFromTop", ids::kGreenSpin, {0, 255}, {255, 1}, 0},
        StepCase{"BlueDownFromZero", ids::kBlueSpin, {0, 255}, {0, -1}, 255},
        StepCase{"GreenPastTopWithoutWrapPoint", ids::kGreenSpin, {0, 255}, {250, 10}, 4},
        StepCase{"MaximumDownFromItsInterlock", ids::kIntensityMaxSpin, {20, 100}, {20, -1}, 100},
        StepCase{"MinimumUpFromItsInterlock", ids::kIntensityMinSpin, {1, 80}, {80, 1}, 1},
        StepCase{"MinimumInside", ids::kIntensityMinSpin, {1, 80}, {40, -1}, 39}),
    [](const ::testing::TestParamInfo<StepCase>& row) { return std::string(row.param.name); });

// One typed row: the edit's text and the level it must read as within the spin's range.
struct TypedCase {
  const char* name;
  ui::ControlId spin;
  ui::Range range;
  const char* text;
  std::uint32_t level;
};

class TypedLevelTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedLevelTest, IsBoundedToTheSpinsRange) {
  const TypedCase& c = GetParam();
  EXPECT_EQ(TypedLevel(Field(c.spin), c.text, c.range), c.level);
}

// Typed text is clamped rather than wrapped. Red 70000 gives 65535, a 30-digit number is also held
// at 65535, empty text reads as 0, and 0 for the minimum is raised to 1.
INSTANTIATE_TEST_SUITE_P(
    Entries, TypedLevelTest,
    ::testing::Values(TypedCase{"RedAboveRange", ids::kRedSpin, {0, 65535}, "70000", 65535},
                    TypedCase{"RedInside", ids::kRedSpin, {0, 65535}, "1234", 1234},
                    TypedCase{"LongerThanAnyInteger",
                              ids::kRedSpin,
                              {0, 65535},
                              "123456789012345678901234567890",
                              65535},
                    TypedCase{"EmptyReadsAsZero", ids::kGreenSpin, {0, 255}, "", 0},
                    TypedCase{"GreenAboveRange", ids::kGreenSpin, {0, 255}, "300", 255},
                    TypedCase{"MinimumBelowItsLowerEnd", ids::kIntensityMinSpin, {1, 80}, "0", 1},
                    TypedCase{
                        "MaximumAboveHundred", ids::kIntensityMaxSpin, {20, 100}, "150", 100}),
    [](const ::testing::TestParamInfo<TypedCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ombrel::parameters
