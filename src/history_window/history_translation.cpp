// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/history_translation.h"

#include <QCoreApplication>

namespace ombrel::history_window {

std::unique_ptr<QTranslator> LoadTranslation(const QLocale& locale) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, QStringLiteral("ombrel"), QStringLiteral("_"),
                        QStringLiteral(":/i18n"))) {
    return nullptr;
  }
  return translator;
}

void InstallSystemTranslation() {
  static std::unique_ptr<QTranslator> installed;
  if (installed) return;
  installed = LoadTranslation(QLocale::system());
  // English for any language without its own file: its plural forms ("1 day") live there.
  if (!installed) installed = LoadTranslation(QLocale(QLocale::English));
  if (installed) QCoreApplication::installTranslator(installed.get());
}

}  // namespace ombrel::history_window
