// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/tool_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <memory>

#include "translations/user_language.h"

namespace ombrel::translations {
namespace {

// Installed for the whole run; a later call replaces them.
std::unique_ptr<QTranslator>& ToolTranslator() {
  // A function-local static lives until exit, so the pointer handed to QCoreApplication stays
  // valid while the translator is installed.
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

std::unique_ptr<QTranslator>& QtTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

// The old translator is removed before the slot drops it, so Qt never holds a freed one. A null
// `next` leaves nothing installed in that slot.
void Replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> next) {
  if (slot) QCoreApplication::removeTranslator(slot.get());
  slot = std::move(next);
  if (slot) QCoreApplication::installTranslator(slot.get());
}

// Qt's own texts: beside the executable on Windows (where the installer
// puts them), Qt's translation folder on Linux.
std::unique_ptr<QTranslator> LoadQtTexts(int language, const QString& code) {
  // Qt has no Serbian translation: the tool carries the Qt texts it shows.
  if (language == kSerbian) {
    auto translator = std::make_unique<QTranslator>();
    // Serbian Qt texts come from the built-in resources under :/i18n; if they fail to load, no Qt
    // translator is installed.
    if (translator->load(QStringLiteral("qt_sr"), QStringLiteral(":/i18n"))) return translator;
    return nullptr;
  }
  // For German the code is "de", so "qtbase_de" is tried first beside the executable and then in
  // Qt's translation path. The first folder that loads it wins.
  const QString name = QStringLiteral("qtbase_") + code;
  for (const QString& folder :
       {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(name, folder)) return translator;
  }
  return nullptr;
}

}  // namespace

QLocale LocaleOf(int language) {
  switch (language) {
    case kFrench:
      return QLocale(QLocale::French, QLocale::France);
    case kGerman:
      return QLocale(QLocale::German, QLocale::Germany);
    case kItalian:
      return QLocale(QLocale::Italian, QLocale::Italy);
    case kSerbian:
      return QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
    case kHungarian:
      return QLocale(QLocale::Hungarian, QLocale::Hungary);
    default:
      // kEnglish and any index outside the five cases get en_US.
      return QLocale(QLocale::English, QLocale::UnitedStates);
  }
}

bool InstallToolTranslations(int language) {
  // LanguageCode falls back to English for an out-of-range index. The size is passed explicitly
  // because a string_view need not end in a NUL.
  const QString code = QString::fromLatin1(LanguageCode(language).data(),
                                           static_cast<qsizetype>(LanguageCode(language).size()));
  QLocale::setDefault(LocaleOf(language));
  auto own = std::make_unique<QTranslator>();
  const bool loaded = own->load(QStringLiteral("ombrel_") + code, QStringLiteral(":/i18n"));
  // When the tool's file fails to load, the earlier tool translator is still removed, so Qt shows
  // the untranslated source texts.
  Replace(ToolTranslator(), loaded ? std::move(own) : nullptr);
  Replace(QtTranslator(), LoadQtTexts(language, code));
  // Only the tool's own translation decides the result; a missing Qt translation leaves it true.
  return loaded;
}

}  // namespace ombrel::translations
