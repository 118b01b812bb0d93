// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog.h"

#include <optional>
#include <utility>

namespace ombrel::ui {

Dialog::~Dialog() {
  // A dialog object outliving the run of its window is the rule; one
  // destroyed while shown only hands the window back, without handlers.
  if (window_ != nullptr) {
    Window* window = std::exchange(window_, nullptr);
    system_.Destroy(*window);
  }
}

void Dialog::DoModal(std::function<void(int result)> after) {
  if (window_ != nullptr) return;
  window_ = system_.CreateDialogWindow(*this, templateId_);
  if (window_ == nullptr) return;
  modal_ = true;
  running_ = false;
  pendingResult_.reset();
  after_ = std::move(after);
  OnInitDialog();
  if (pendingResult_) {
    // Ended during its own initialisation: the run ends before it shows.
    const int result = *pendingResult_;
    TearDown();
    if (auto done = std::exchange(after_, {})) done(result);
    return;
  }
  running_ = true;
  system_.RunModal(*window_, [this](int result) {
    TearDown();
    if (auto done = std::exchange(after_, {})) done(result);
  });
}

bool Dialog::Create() {
  if (window_ != nullptr) return false;
  window_ = system_.CreateDialogWindow(*this, templateId_);
  if (window_ == nullptr) return false;
  modal_ = false;
  OnInitDialog();
  if (window_ != nullptr) system_.ShowModeless(*window_);
  return true;
}

void Dialog::EndDialog(int result) {
  if (window_ == nullptr || !modal_) return;
  if (!running_) {
    pendingResult_ = result;
    return;
  }
  running_ = false;
  system_.EndModal(*window_, result);
}

void Dialog::DestroyWindow() {
  if (window_ == nullptr || modal_) return;
  TearDown();
}

void Dialog::EndOrDestroy(int result) {
  if (modal_) {
    EndDialog(result);
  } else {
    DestroyWindow();
  }
}

void Dialog::TearDown() {
  if (window_ == nullptr) return;
  // WM_DESTROY comes while the window still exists, so handlers may still
  // stop timers and read controls.
  OnDestroy();
  Window* window = std::exchange(window_, nullptr);
  modal_ = false;
  running_ = false;
  system_.Destroy(*window);
}

}  // namespace ombrel::ui
