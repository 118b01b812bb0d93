// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/list_fill_watch.h"

#include <QListWidget>

#include "ui/dialog_template.h"
#include "ui/qt/qt_window_system.h"
#include "ui/resource_ids.h"

namespace ombrel::bench {

// `windows` is held by reference and must outlive the watch.
ListFillWatch::ListFillWatch(const ui::qt::QtWindowSystem& windows, int sleepInductionLines,
                             int lightTherapyLines, std::function<void()> filled)
    : windows_(windows),
      sleepInductionLines_(sleepInductionLines),
      lightTherapyLines_(lightTherapyLines),
      filled_(std::move(filled)) {}

// qobject_cast gives null when a control is not a QListWidget, so Attach fails in that case as
// well as when the dialog is missing.
bool ListFillWatch::Attach() {
  ui::qt::QtDialogWindow* window = windows_.FindWindow(ui::kPatientDialogId);
  if (window == nullptr) return false;
  sleepInductionList_ =
      qobject_cast<QListWidget*>(window->ControlWidget(ids::kSleepInductionRecordList));
  lightTherapyList_ =
      qobject_cast<QListWidget*>(window->ControlWidget(ids::kLightTherapyRecordList));
  if (sleepInductionList_ == nullptr || lightTherapyList_ == nullptr) return false;
  // Every added line passes here, so the last one is stamped as it lands.
  for (QListWidget* list : {sleepInductionList_, lightTherapyList_}) {
    // Using `this` as the context object disconnects these hooks when the watch is destroyed.
    connect(list->model(), &QAbstractItemModel::rowsInserted, this, [this] { Check(); });
  }
  return true;
}

// Fires at most once, because once filledAt_ is set any later insert returns at once. Both lists
// must hold their counts: with 255 each, the stamp comes on the insert that brings the second list
// to 255.
void ListFillWatch::Check() {
  if (filledAt_ || sleepInductionList_->count() < sleepInductionLines_ ||
      lightTherapyList_->count() < lightTherapyLines_) {
    return;
  }
  // The time is stamped before the callback, so the callback can already read filledAt().
  filledAt_ = std::chrono::steady_clock::now();
  filled_();
}

}  // namespace ombrel::bench
