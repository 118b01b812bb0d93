// SPDX-License-Identifier: GPL-3.0-or-later
// The one place that installs the tool's translations: its own texts (built
// into the binary from resources/translations) and Qt's own texts (Qt's
// translation files), for one of the six languages, with the locale that
// writes dates and numbers for it. Called once at start by ombrel and by
// ombrelctl; the history module shares what the executable installed.
#pragma once

#include <QLocale>

namespace ombrel::translations {

// The locale of a language: Serbian in Latin script, as the device writes
// it; English as spoken in the United Kingdom would change dates, so plain
// English (United States) for English.
QLocale LocaleOf(int language);

// Installs the translators for `language` into the application (replacing
// an earlier call's) and makes LocaleOf(language) the default locale.
// False when the tool's own translation could not be loaded; Qt's may be
// missing (Debian's qt6-translations-l10n not installed) without failing.
bool InstallToolTranslations(int language);

}  // namespace ombrel::translations
