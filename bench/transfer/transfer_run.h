// SPDX-License-Identifier: GPL-3.0-or-later
// One timed download in the tool's own dialogs on Qt: waits for the main
// dialog, connects to the virtual Ombrel, opens the patient dialog as its
// menu command does, and ends the run once both lists are full.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>

#include "application/application.h"
#include "transfer/list_fill_watch.h"
#include "ui/qt/qt_window_system.h"

namespace ombrel::bench {

class TransferRun : public QObject {
 public:
  TransferRun(CHID_OmbrelApp& app, ui::qt::QtWindowSystem& windows, int sleepInductionLines,
              int lightTherapyLines);

  // When the patient dialog's command was given; unset if the run never got there.
  const std::optional<std::chrono::steady_clock::time_point>& opened() const { return opened_; }
  const std::optional<std::chrono::steady_clock::time_point>& filled() const {
    return watch_.filledAt();
  }
  bool connected() const { return connected_; }

 private:
  void CheckMainDialog();
  void OpenPatientDialog();
  void AttachWatch();
  void EndPatientDialog();

  CHID_OmbrelApp& app_;
  ui::qt::QtWindowSystem& windows_;
  ListFillWatch watch_;
  QTimer mainDialogCheck_;
  QTimer attachCheck_;
  QTimer deadline_;
  bool connected_ = false;
  std::optional<std::chrono::steady_clock::time_point> opened_;
};

}  // namespace ombrel::bench
