// SPDX-License-Identifier: GPL-3.0-or-later
// Base of the dialog classes: a dialog object lives as long as its owner,
// its window only while shown. Notifications reach the subclasses through
// their message maps: (notification, control or command ID) -> handler.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "ui/window.h"

// <windows.h> has a DispatchMessage macro: set aside, as in window.h.
#pragma push_macro("DispatchMessage")
#undef DispatchMessage

namespace ombrel::ui {

class WindowSystem;

// TicksUntilWork's answer when no tick will work on its own.
inline constexpr int kNoTickWork = 1 << 30;

enum class Notify {
  Clicked,     // button, check box, radio button (BN_CLICKED)
  Change,      // the user edited an edit's text (EN_CHANGE)
  SetFocus,    // an edit got the focus (EN_SETFOCUS)
  KillFocus,   // an edit lost the focus (EN_KILLFOCUS)
  DropDown,    // a combo box is about to show its list (CBN_DROPDOWN)
  CloseUp,     // a combo box closed its list, any choice made (CBN_CLOSEUP)
  SelChange,   // the user chose a combo item, before or after CloseUp (CBN_SELCHANGE)
  Command,     // a menu command (WM_COMMAND from a menu)
};

// A spin's step request (UDN_DELTAPOS): the current position and the change.
struct SpinStep {
  int position = 0;
  int delta = 0;
};

template <class D>
struct MessageEntry {
  Notify code;
  ControlId id;
  void (D::*handler)();
};

// Runs the handler of the first entry that matches; false when none does.
template <class D, std::size_t N>
bool DispatchMessage(const MessageEntry<D> (&map)[N], D& dialog, Notify code, ControlId id) {
  for (const auto& entry : map) {
    if (entry.code == code && entry.id == id) {
      (dialog.*entry.handler)();
      return true;
    }
  }
  return false;
}

class Dialog {
 public:
  Dialog(WindowSystem& system, int templateId) : system_(system), templateId_(templateId) {}
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  int templateId() const { return templateId_; }

  // The window while shown, else null: the dialog's "window handle".
  Window* GetSafeWindow() const { return window_; }

  // Shows the dialog modally. `after` runs once the modal run has ended
  // (EndDialog), with the result, after OnDestroy and once the handler
  // that ended the run has returned. The Qt binding returns from here only
  // then; the in-memory window returns at once, so that a test can act on
  // the dialog, and runs `after` when the run ends. So whatever depends on
  // the run having ended goes into `after`, never after the call: a
  // DoModal call ends its function (both pinned by the window contract
  // suite and the modal-run check of tests/ui).
  void DoModal(std::function<void(int result)> after = {});

  // Creates the dialog as a modeless window; false when already shown.
  bool Create();

  // Ends a modal run; ignored when the dialog is not shown modally.
  void EndDialog(int result);

  // Destroys a modeless window.
  void DestroyWindow();

  // Handlers the window system calls.
  virtual bool OnInitDialog() { return true; }
  virtual void OnNotify(Notify /*code*/, ControlId /*id*/) {}
  // Returns 0 to let the spin take the step, nonzero to refuse it.
  virtual int OnDeltaPos(ControlId /*spin*/, SpinStep /*step*/) { return 0; }
  virtual void OnTimer(int /*timerId*/) {}
  // A lower bound on the ticks of `timerId` up to the next one that may do
  // something observable (a device call, a window change): the ticks before
  // it only move counters. 1: the next tick may work. kNoTickWork: none will
  // until an event reaches a dialog. Lets the window system sleep through
  // the silent ticks and deliver them when it wakes.
  virtual int TicksUntilWork(int /*timerId*/) { return 1; }
  virtual void OnSysCommand(int /*command*/) {}
  // Enter, and Escape / the close box.
  virtual void OnOK() { EndOrDestroy(IDOK); }
  virtual void OnCancel() { EndOrDestroy(IDCANCEL); }
  // The window is being destroyed (WM_DESTROY).
  virtual void OnDestroy() {}

 protected:
  // The shown window; only valid while GetSafeWindow() is not null.
  Window& window() const { return *window_; }
  WindowSystem& system() const { return system_; }

 private:
  void EndOrDestroy(int result);
  void TearDown();

  WindowSystem& system_;
  int templateId_;
  Window* window_ = nullptr;
  bool modal_ = false;
  bool running_ = false;  // the modal run has started
  std::optional<int> pendingResult_;  // EndDialog during OnInitDialog
  std::function<void(int)> after_;
};

// Builds and runs windows; implemented by the Qt binding and by the
// in-memory window system of the tests.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // Builds the window of dialog template `templateId` for `dialog`, with
  // every control as the template sets it, not yet shown. The system owns
  // the window until Destroy.
  virtual Window* CreateDialogWindow(Dialog& dialog, int templateId) = 0;

  // Shows `window` modally; `ended` runs with the result once EndModal was
  // called for it. May return before or after that (see Dialog::DoModal).
  virtual void RunModal(Window& window, std::function<void(int result)> ended) = 0;
  virtual void EndModal(Window& window, int result) = 0;

  virtual void ShowModeless(Window& window) = 0;

  // The window is gone for the dialog; the system frees it once no call is
  // running on it.
  virtual void Destroy(Window& window) = 0;
};

}  // namespace ombrel::ui

#pragma pop_macro("DispatchMessage")
