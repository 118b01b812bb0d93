// SPDX-License-Identifier: GPL-3.0-or-later
// The five level controls of the parameters dialog: each an edit with its
// spin, the record field it mirrors and the report that carries it. The
// spins, the typed entries and the opening all work from this one table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "device/device_record.h"
#include "ui/dialog.h"
#include "ui/window.h"

namespace ombrel::parameters {

// The report a level travels in: output report 0x06 or 0x04.
enum class LevelReport { LedTest, Settings };

struct LevelField {
  ui::ControlId edit;
  ui::ControlId spin;
  ui::ControlId trackbar;  // kNoTrackbar for the intensities
  std::uint32_t modulus;   // the record field's width: values wrap within it
  ui::Range openingRange;  // the spin's range (and the trackbar's) at opening
  ui::SpinAccel acceleration;
  void (*store)(device::DeviceRecord& record, std::uint32_t value);
  LevelReport report;
};

inline constexpr ui::ControlId kNoTrackbar = 0;
inline constexpr std::uint32_t kSixteenBitLevels = 0x10000;
inline constexpr std::uint32_t kEightBitLevels = 0x100;

// Red, green, blue, maximum, minimum.
extern const std::array<LevelField, 5> kLevelFields;

const LevelField* FindLevelByEdit(ui::ControlId edit);
const LevelField* FindLevelBySpin(ui::ControlId spin);

// The level a spin step gives: wrapped from one end of the spin's range to
// the other, then taken in the field's width (65500 + 100 gives 64 in 16 bits).
std::uint32_t SteppedLevel(const LevelField& field, ui::SpinStep step, ui::Range range);

// Typed text read as an unsigned number, bounded to the spin's range and
// taken in the field's width; a number too long for any integer is the
// range's upper end.
std::uint32_t TypedLevel(const LevelField& field, std::string_view text, ui::Range range);

}  // namespace ombrel::parameters
