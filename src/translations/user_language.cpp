// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/user_language.h"

#include <array>
#include <cstdlib>
#include <string>
#ifdef _WIN32
#include "platform/windows_api.h"
#endif

namespace ombrel::translations {
namespace {

// Indexed by language; the order of the device's language list.
constexpr std::array<std::string_view, kToolLanguageCount> kLanguageCodes{"fr", "de", "en",
                                                                           "it", "sr", "hu"};

}  // namespace

std::optional<int> LanguageOfLocaleName(std::string_view name) {
  // The language is what comes before the territory, the codeset and the
  // modifier: "sr" in "sr_RS.UTF-8@latin", "sr" in "sr_Latn".
  const std::size_t end = name.find_first_of("_.@-");
  const std::string_view language = name.substr(0, end);
  if (language.size() != 2) return std::nullopt;
  std::string lower;
  for (char c : language) {
    lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  for (int index = 0; index < kToolLanguageCount; ++index) {
    if (kLanguageCodes[static_cast<std::size_t>(index)] == lower) return index;
  }
  return std::nullopt;
}

int UserLanguage(const std::function<const char*(const char*)>& variable) {
  return UserLanguage(variable, {});
}

int UserLanguage(const std::function<const char*(const char*)>& variable,
                 std::string_view systemLanguage) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value == nullptr || *value == '\0') continue;
    return LanguageOfLocaleName(value).value_or(kEnglish);
  }
  return LanguageOfLocaleName(systemLanguage).value_or(kEnglish);
}

std::string SystemLanguageName() {
#ifdef _WIN32
  // The display language the user chose in Windows' settings, not the formats' locale.
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                       LOCALE_NAME_MAX_LENGTH, 0) == 0) {
    return {};
  }
  std::string narrow;
  for (const wchar_t* c = name; *c != L'\0'; ++c) {
    narrow += *c < 0x80 ? static_cast<char>(*c) : '?';  // locale names are ASCII
  }
  return narrow;
#else
  return {};
#endif
}

int UserLanguage() {
  return UserLanguage([](const char* name) { return std::getenv(name); }, SystemLanguageName());
}

std::string_view LanguageCode(int language) {
  if (language < 0 || language >= kToolLanguageCount) return kLanguageCodes[kEnglish];
  return kLanguageCodes[static_cast<std::size_t>(language)];
}

}  // namespace ombrel::translations
