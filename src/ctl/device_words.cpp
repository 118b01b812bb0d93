// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/device_words.h"

#include "core/language_texts.h"
#include "core/setting_table.h"

namespace ombrel::ctl {
namespace {

// Words printed beside numbers are English, as the rest of the command line.
constexpr int kEnglish = 2;

}  // namespace

std::string LanguageName(int language) { return std::string(core::LanguageName(language)); }

std::string MelodyName(int melody) {
  const auto names = localisation::MelodyNames(kEnglish);
  if (melody < 0 || static_cast<std::size_t>(melody) >= names.size()) return "";
  return std::string(names[static_cast<std::size_t>(melody)]);
}

std::string WeekdayName(int weekday) {
  const auto names = localisation::WeekdayNames(kEnglish);
  if (weekday < 0 || static_cast<std::size_t>(weekday) >= names.size()) return "";
  return std::string(names[static_cast<std::size_t>(weekday)]);
}

}  // namespace ombrel::ctl
