// SPDX-License-Identifier: GPL-3.0-or-later
// The language the tool's own windows and ombrelctl speak to the user: the
// user's locale when it is one of the device's six languages, else English.
// The numbers are the device's language indexes (0 French, 1 German,
// 2 English, 3 Italian, 4 Serbian, 5 Hungarian), so one index names a
// language for the dialogs and for the tool's Qt texts alike.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ombrel::translations {

inline constexpr int kFrench = 0;
inline constexpr int kGerman = 1;
inline constexpr int kEnglish = 2;
inline constexpr int kItalian = 3;
inline constexpr int kSerbian = 4;
inline constexpr int kHungarian = 5;
inline constexpr int kToolLanguageCount = 6;

// The language of a POSIX locale name ("de_DE.UTF-8", "sr_RS@latin",
// "sr_Latn", "hu"); nullopt for "C", "POSIX", an empty name and any other
// language.
std::optional<int> LanguageOfLocaleName(std::string_view name);

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty
// decides, as the C library does for messages; English when it names no
// language of the six. `variable` returns a variable's value or null.
int UserLanguage(const std::function<const char*(const char*)>& variable);

// As above, but when none of the three is set, the system's display
// language `systemLanguage` (a name as LanguageOfLocaleName takes) decides:
// a Windows desk sets no locale variable.
int UserLanguage(const std::function<const char*(const char*)>& variable,
                 std::string_view systemLanguage);

// The user's display language as the system names it ("de-DE" on Windows);
// empty on Linux, where the locale variables are the system's only word.
std::string SystemLanguageName();

// The same over the process's environment and the system's display language.
int UserLanguage();

// The two-letter code of a language ("fr" … "hu"): the suffix of the
// translation files. English for an index outside 0..5.
std::string_view LanguageCode(int language);

}  // namespace ombrel::translations
