// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/history_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace ombrel::history_window {

std::unique_ptr<QTranslator> LoadTranslation(const QLocale& locale) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, QStringLiteral("ombrel"), QStringLiteral("_"),
                        QStringLiteral(":/i18n"))) {
    return nullptr;
  }
  return translator;
}

std::unique_ptr<QTranslator> LoadQtTranslation(const QLocale& locale) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return nullptr;
  }
  return translator;
}

void InstallSystemTranslation() {
  static std::unique_ptr<QTranslator> installed;
  static std::unique_ptr<QTranslator> qtInstalled;
  if (installed) return;
  installed = LoadTranslation(QLocale::system());
  if (!installed) return;
  QCoreApplication::installTranslator(installed.get());
  // Qt's own dialogs (saving, printing) follow only where the window's texts
  // are translated too, so the window speaks one language.
  qtInstalled = LoadQtTranslation(QLocale::system());
  if (qtInstalled) QCoreApplication::installTranslator(qtInstalled.get());
}

}  // namespace ombrel::history_window
