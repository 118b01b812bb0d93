// SPDX-License-Identifier: GPL-3.0-or-later
// Stamps, on the steady clock, the moment both record lists of the shown
// patient dialog hold the lines expected of a transfer: the instant the
// user sees the whole download.
#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <optional>

class QListWidget;

namespace ombrel::ui::qt {
class QtWindowSystem;
}

namespace ombrel::bench {

class ListFillWatch : public QObject {
 public:
  ListFillWatch(const ui::qt::QtWindowSystem& windows, int sleepInductionLines,
                int lightTherapyLines, std::function<void()> filled);

  // Hooks the lists of the patient dialog's window; false while it is not shown.
  bool Attach();
  const std::optional<std::chrono::steady_clock::time_point>& filledAt() const { return filledAt_; }

 private:
  void Check();

  const ui::qt::QtWindowSystem& windows_;
  int sleepInductionLines_;
  int lightTherapyLines_;
  std::function<void()> filled_;
  QListWidget* sleepInductionList_ = nullptr;
  QListWidget* lightTherapyList_ = nullptr;
  std::optional<std::chrono::steady_clock::time_point> filledAt_;
};

}  // namespace ombrel::bench
