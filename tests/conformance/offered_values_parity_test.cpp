// SPDX-License-Identifier: GPL-3.0-or-later
// The values the dialogs offer are the setting table's: the main dialog's
// sleep-induction list holds its durations, the language menu its names,
// and the spins stop at its ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/setting_table.h"
#include "localisation/language_tables.h"
#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

class OfferedValues : public AppFixture {};

TEST_F(OfferedValues, TheDialogsOfferWhatTheSettingTableTakes) {
  StartConnected();
  std::vector<std::string> minutes;
  for (int each : core::SleepInductionMinutes()) minutes.push_back(std::to_string(each));
  EXPECT_EQ(Main().Items(ids::kSleepInductionList), minutes);

  for (int language = 0; language < localisation::kLanguageCount; ++language) {
    const auto item = Main().MenuItem(localisation::CommandForLanguage(language));
    ASSERT_TRUE(item) << language;
    std::string caption = item->caption;
    std::erase(caption, '&');
    EXPECT_EQ(caption, core::LanguageName(language));
    EXPECT_EQ(core::LanguageForCode(core::LanguageCode(language)), language);
  }

  // The alarm spins stop where `set alarm` does.
  const struct {
    ui::ControlId spin;
    core::ValueRange range;
  } spins[] = {{ids::kAlarmHourSpin, core::kHourRange},
               {ids::kAlarmMinuteSpin, core::kMinuteRange},
               {ids::kYearSpin, core::kYearRange}};
  for (const auto& each : spins) {
    const ui::Range shown = Main().GetRange(each.spin);
    EXPECT_EQ(shown.lower, each.range.lower) << each.spin;
    EXPECT_EQ(shown.upper, each.range.upper) << each.spin;
  }
}

}  // namespace
}  // namespace ombrel::testing
