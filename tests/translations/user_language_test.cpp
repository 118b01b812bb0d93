// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/user_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace ombrel::tests {
namespace {

using translations::LanguageOfLocaleName;
using translations::UserLanguage;

// The language code must match whole and in any case: "HU_hu" gives Hungarian, while "fra_FR" and
// "f" give nothing. It may be followed by "_", ".", "@" or "-". "C", "POSIX", the empty name and
// unsupported languages give nullopt.
TEST(UserLanguageTest, LocaleNamesOfTheSixLanguages) {
  const std::map<std::string, std::optional<int>> cases{
      {"fr_FR.UTF-8", translations::kFrench},   {"fr_CH", translations::kFrench},
      {"de_DE.UTF-8", translations::kGerman},   {"de", translations::kGerman},
      {"en_GB.UTF-8", translations::kEnglish},  {"it_IT@euro", translations::kItalian},
      {"sr_RS.UTF-8", translations::kSerbian},  {"sr_RS@latin", translations::kSerbian},
      {"sr_Latn", translations::kSerbian},      {"sr-Latn-RS", translations::kSerbian},
      {"hu_HU.UTF-8", translations::kHungarian}, {"HU_hu", translations::kHungarian},
      {"C", std::nullopt},                       {"C.UTF-8", std::nullopt},
      {"POSIX", std::nullopt},                   {"", std::nullopt},
      {"es_ES.UTF-8", std::nullopt},             {"hr_HR.UTF-8", std::nullopt},
      {"fra_FR", std::nullopt},                  {"f", std::nullopt},
  };
  // On failure, the locale name is printed with the mismatch.
  for (const auto& [name, language] : cases) {
    EXPECT_EQ(LanguageOfLocaleName(name), language) << name;
  }
}

// The order is LC_ALL, then LC_MESSAGES, then LANG, and no variable at all gives English. In the
// third case LANG says German, but LC_MESSAGES comes first and gives Hungarian.
TEST(UserLanguageTest, FirstSetVariableDecidesAsForMessages) {
  struct Case {
    std::map<std::string, std::string> environment;
    int language;
  };
  const Case cases[] = {
      {{}, translations::kEnglish},
      {{{"LANG", "de_DE.UTF-8"}}, translations::kGerman},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "hu_HU.UTF-8"}}, translations::kHungarian},
      {{{"LC_ALL", "it_IT.UTF-8"}, {"LC_MESSAGES", "hu_HU.UTF-8"}, {"LANG", "de_DE"}},
       translations::kItalian},
      // An empty variable is as good as unset; a set one that names another
      // language gives English, not the next variable's language.
      {{{"LC_ALL", ""}, {"LANG", "sr_RS@latin"}}, translations::kSerbian},
      {{{"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, translations::kEnglish},
      {{{"LC_ALL", "C.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, translations::kEnglish},
  };
  for (const Case& c : cases) {
    // Stands in for getenv: nullptr means unset. The returned pointer stays valid because
    // c.environment outlives the call.
    const int language = UserLanguage([&](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(language, c.language) << ::testing::PrintToString(c.environment);
  }
}

// Windows sets no locale variable: the system's display language decides
// then, and only then.
TEST(UserLanguageTest, SystemLanguageDecidesWithoutVariables) {
  struct Case {
    const char* lang;
    const char* system;
    int language;
  };
  // LANG "" counts as unset, so the system's "it-IT" gives Italian. LANG "C.UTF-8" is set, so it
  // gives English even with a German system. An unsupported or empty system language gives
  // English.
  const Case cases[] = {
      {nullptr, "de-DE", translations::kGerman},     {nullptr, "sr-Latn-RS", translations::kSerbian},
      {nullptr, "hu-HU", translations::kHungarian},  {nullptr, "es-ES", translations::kEnglish},
      {nullptr, "", translations::kEnglish},         {"", "it-IT", translations::kItalian},
      {"fr_FR.UTF-8", "de-DE", translations::kFrench}, {"C.UTF-8", "de-DE", translations::kEnglish},
  };
  for (const Case& c : cases) {
    const int language = UserLanguage(
        [&](const char* name) -> const char* {
          // Only LANG is answered; every other variable reads as unset.
          return std::string_view(name) == "LANG" ? c.lang : nullptr;
        },
        c.system);
    // c.lang may be null, so it is printed as "(unset)".
    EXPECT_EQ(language, c.language) << (c.lang ? c.lang : "(unset)") << " / " << c.system;
  }
}

// Values outside the language constants, here -1 and 6, fall back to "en".
TEST(UserLanguageTest, CodesNameTheTranslationFiles) {
  EXPECT_EQ(translations::LanguageCode(translations::kFrench), "fr");
  EXPECT_EQ(translations::LanguageCode(translations::kSerbian), "sr");
  EXPECT_EQ(translations::LanguageCode(translations::kHungarian), "hu");
  EXPECT_EQ(translations::LanguageCode(-1), "en");
  EXPECT_EQ(translations::LanguageCode(6), "en");
}

}  // namespace
}  // namespace ombrel::tests
