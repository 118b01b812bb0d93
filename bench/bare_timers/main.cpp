// SPDX-License-Identifier: GPL-3.0-or-later
// The idle-cost floor: a Qt Widgets program running the tool's 10 ms timers
// (precise, as the dialogs' are) that do nothing, until it is killed.
//   ombrel-bare-timers [--timers=N]      N from 1 to 3, default 3
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kTickMs = 10;
constexpr int kMostTimers = 3;

int TimerCount(const QStringList& arguments) {
  int count = kMostTimers;
  for (const QString& argument : arguments.mid(1)) {
    if (!argument.startsWith(QStringLiteral("--timers="))) continue;
    bool ok = false;
    count = argument.mid(static_cast<qsizetype>(sizeof("--timers=") - 1)).toInt(&ok);
    if (!ok) return 0;
  }
  return count;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const int count = TimerCount(QCoreApplication::arguments());
  if (count < 1 || count > kMostTimers) {
    std::fputs("usage: ombrel-bare-timers [--timers=1..3]\n", stderr);
    return 2;
  }
  std::vector<std::unique_ptr<QTimer>> timers;
  for (int i = 0; i < count; ++i) {
    auto timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, [] {});
    timer->start(kTickMs);
    timers.push_back(std::move(timer));
  }
  std::fputs("ready\n", stdout);
  std::fflush(stdout);
  return QApplication::exec();
}
