// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled translations of the tool's own Qt texts (the history window,
// its reports and the archive's reasons), built into the binary from
// resources/translations/ombrel_<language>.ts.
#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>

namespace ombrel::history_window {

// The translation for `locale`'s languages, or none when there is none
// (English is the source text).
std::unique_ptr<QTranslator> LoadTranslation(const QLocale& locale);

// Qt's own translation of its dialogs for `locale` from the system's Qt
// translations (Debian's qt6-translations-l10n), or none when not installed.
std::unique_ptr<QTranslator> LoadQtTranslation(const QLocale& locale);

// Installs the translation for the system's locale in the application, once,
// with Qt's own beside it where the system has it.
void InstallSystemTranslation();

}  // namespace ombrel::history_window
