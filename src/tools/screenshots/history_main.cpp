// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the history window over an archive to a PNG, for the
// documentation: ombrel-history-screenshot ARCHIVE OUTPUT.png, in the
// language of the user's locale as ombrel shows it. The range shows every
// use, so an archive of old records still fills the charts.
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <cstdio>

#include "history_window/history_window.h"
#include "translations/tool_translations.h"
#include "translations/user_language.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: ombrel-history-screenshot ARCHIVE OUTPUT.png\n");
    return 2;
  }
  ombrel::translations::InstallToolTranslations(ombrel::translations::UserLanguage());
  ombrel::history_window::HistoryWindow window({QString::fromLocal8Bit(argv[1]), {}, {}, {}});
  // The size it opens at on a screen with room for it.
  window.resize(1100, 820);
  window.show();
  if (auto* range = window.findChild<QComboBox*>(ombrel::history_window::names::kRange)) {
    range->setCurrentIndex(static_cast<int>(ombrel::history::RangeChoice::All));
  }
  int status = 1;
  QTimer::singleShot(500, [&] {
    status = window.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    QApplication::quit();
  });
  QApplication::exec();
  return status;
}
