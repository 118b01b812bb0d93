// SPDX-License-Identifier: GPL-3.0-or-later
// One dialog window of the in-memory window system: built from its dialog
// template, changed by the program through ui::Window, driven by the test
// as a user would, and read back by resource ID.
//
// Platform rules kept because the dialogs depend on them:
// - text the program writes raises no change notification; only the user's
//   editing does;
// - the field being left gets its KillFocus before the field entered gets
//   its SetFocus; a click on a button, combo or spin moves the focus first;
// - a spin reads its position from its edit (the control before it), asks
//   the dialog (OnDeltaPos), takes the step with or without wrap, and writes
//   its position into the edit as a plain integer (ui/spin_rules.h, which
//   the Qt spin follows too);
// - automatic check boxes and radio buttons toggle themselves on a click,
//   "manual" ones do not;
// - a combo announces its list (DropDown) before showing it, and a choice
//   sends SelChange before the list closes (CloseUp).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "memory_control.h"
#include "memory_menu.h"
#include "ui/dialog.h"
#include "ui/dialog_template.h"

namespace ombrel::testing {

class MemoryWindowSystem;

enum class ArrowKey { Up, Down };

struct SystemMenuItem {
  int command = 0;
  std::string text;
};

class MemoryWindow final : public ui::Window {
 public:
  MemoryWindow(MemoryWindowSystem& system, ui::Dialog& dialog, const ui::DialogTemplate& source,
               const std::optional<ui::MenuTemplate>& menu);

  int templateId() const { return templateId_; }
  // Until Destroy; a destroyed window ignores everything.
  bool alive() const { return alive_; }
  // Shown modally or modeless and not yet destroyed: only then does the
  // user reach it and do its timers run.
  bool shown() const { return alive_ && shown_; }

  // ---- ui::Window: the program's side ----
  void SetText(ui::ControlId id, std::string_view text) override;
  std::string GetText(ui::ControlId id) const override;
  void Enable(ui::ControlId id, bool enabled) override;
  bool IsEnabled(ui::ControlId id) const override;
  void SetCheck(ui::ControlId id, int state) override;
  int GetCheck(ui::ControlId id) const override;
  void ResetContent(ui::ControlId id) override;
  int AddString(ui::ControlId id, std::string_view text) override;
  int GetCount(ui::ControlId id) const override;
  std::string GetItemText(ui::ControlId id, int index) const override;
  void SetItemTip(ui::ControlId id, int index, std::string_view text) override;
  void SetCurSel(ui::ControlId id, int index) override;
  int GetCurSel(ui::ControlId id) const override;
  bool IsDroppedDown(ui::ControlId id) const override;
  void SetFocus(ui::ControlId id) override;
  void SetSel(ui::ControlId id, int start, int end) override;
  void SetRange(ui::ControlId id, int lower, int upper) override;
  ui::Range GetRange(ui::ControlId id) const override;
  void SetPos(ui::ControlId id, int position) override;
  int GetPos(ui::ControlId id) const override;
  void SetAccel(ui::ControlId id, std::span<const ui::SpinAccel> table) override;
  ui::Rect GetWindowRect(ui::ControlId id) const override;
  void MakeBitmapFrame(ui::ControlId id) override;
  ui::ImageHandle LoadBitmapFile(const std::string& path, int width, int height) override;
  void SetImage(ui::ControlId id, ui::ImageHandle image) override;
  void MessageBox(std::string_view text) override;
  bool AskYesNo(std::string_view text, ui::QuestionCaptions captions) override;
  bool HasMenu() const override { return menu_.has_value(); }
  void CheckMenuRadioItem(int firstCommand, int lastCommand, int checkedCommand) override;
  void ModifyMenu(int command, std::string_view text) override;
  void EnableMenuItem(int command, bool enabled) override;
  void DeleteMenu(int command) override;
  void DrawMenuBar() override;
  bool HasSystemMenu() const override { return hasSystemMenu_; }
  void AppendSystemMenuItem(int command, std::string_view text) override;
  void SetIcon(int iconId) override { iconId_ = iconId; }
  void SetTimer(int timerId, int periodMs) override { timers_[timerId] = periodMs; }
  void KillTimer(int timerId) override { timers_.erase(timerId); }

  // ---- The user's side ----
  // Each returns true when the action reached the control: false for a
  // window not shown, a control that is disabled or hidden, or an action
  // the control's state refuses. A control ID the window does not hold, or
  // of the wrong kind, is a fault of the test and fails it.

  // A button click: focus, then an automatic button toggles (a radio button
  // clears the other automatic ones of its group), then Clicked; the
  // buttons IDOK and IDCANCEL reach OnOK and OnCancel instead.
  bool Click(ui::ControlId button);
  // Moves the focus to a control, as a click or Tab does.
  bool Focus(ui::ControlId id);
  // Focuses the edit, selects its text and types `text` over it: one Change
  // per character as the text grows. A digits-only edit refuses other keys.
  bool Type(ui::ControlId edit, std::string_view text);
  // Focuses the edit and pastes `text` over its whole content: one Change,
  // and digits-only edits take any text this way.
  bool Paste(ui::ControlId edit, std::string_view text);
  // Focuses the edit and deletes its whole text (one Change if it had any).
  bool Clear(ui::ControlId edit);
  // One click on a spin arrow; `delta` +1 up, -1 down, larger while held.
  // The spin's edit gets the focus first.
  bool ClickSpin(ui::ControlId spin, int delta);
  // One click on a spin's up or down arrow: the step the spin makes itself,
  // from its acceleration table and range, as under Qt.
  bool ClickSpinArrow(ui::ControlId spin, ArrowKey arrow);
  // Focuses the edit and presses Up or Down: a step of its spin if the
  // spin takes arrow keys (false otherwise).
  bool PressArrowKey(ui::ControlId edit, ArrowKey key);
  // Opens a combo's list: focus, DropDown, then the list shows.
  bool DropDown(ui::ControlId combo);
  // Closes an open list without a choice: CloseUp.
  bool CloseUp(ui::ControlId combo);
  // Opens the list if needed, picks item `index` of the list as shown
  // (SelChange), and the list closes (CloseUp).
  bool Choose(ui::ControlId combo, int index);
  // A menu item the user picks: only an item present and not grayed.
  bool MenuCommand(int command);
  // A command that reaches the dialog whatever the menu shows.
  bool SendCommand(int command);
  // An item the program appended to the system menu.
  bool SysCommand(int command);
  // Enter: the "default" push button, else OnOK.
  bool PressEnter();
  // Escape, and the close box of a window with a system menu: OnCancel.
  bool PressEscape();
  bool CloseBox();

  // ---- Read-back ----
  bool HasControl(ui::ControlId id) const { return Find(id) != nullptr; }
  bool IsVisible(ui::ControlId id) const;
  std::vector<std::string> Items(ui::ControlId id) const;
  // The tip of one item; empty when it has none.
  std::string ItemTip(ui::ControlId id, int index) const;
  // The control with the keyboard focus, nullopt before any.
  std::optional<ui::ControlId> focus() const { return focus_; }
  // An edit's selection as character positions (start, end).
  ui::Range EditSelection(ui::ControlId edit) const;
  std::vector<ui::SpinAccel> SpinAccel(ui::ControlId spin) const;
  bool IsBitmapFrame(ui::ControlId id) const;
  // The image a bitmap frame shows; null when none.
  ui::ImageHandle ShownImage(ui::ControlId id) const;
  std::optional<MenuItemState> MenuItem(int command) const;
  std::vector<std::string> MenuBarCaptions() const;
  int MenuBarRedraws() const { return menu_ ? menu_->redraws() : 0; }
  const std::vector<SystemMenuItem>& SystemMenuItems() const { return systemMenu_; }
  int icon() const { return iconId_; }  // 0 before SetIcon
  bool TimerRunning(int timerId) const { return timers_.contains(timerId); }
  std::vector<int> RunningTimers() const;

  // ---- Used by the window system ----
  void ShowModal(std::function<void(int)> ended);
  void ShowModeless() { shown_ = true; }
  // The continuation of a modal run, taken once.
  std::function<void(int)> TakeModalEnd() { return std::exchange(modalEnded_, {}); }
  void MarkDestroyed();
  // One WM_TIMER for `timerId`, if it runs and the window is shown.
  void DeliverTimer(int timerId);

 private:
  MemoryControl* Find(ui::ControlId id);
  const MemoryControl* Find(ui::ControlId id) const;
  // The control of `kind` for a program call, or null (no change then).
  MemoryControl* FindKind(ui::ControlId id, ui::ControlKind kind);
  const MemoryControl* FindKind(ui::ControlId id, ui::ControlKind kind) const;
  // The control a user action aims at: null when the window is not shown
  // or the control disabled or hidden; fails the test when the ID is not
  // the window's or `fits` rejects its kind.
  MemoryControl* Reach(ui::ControlId id, bool (*fits)(const MemoryControl&));
  // The edit before a spin, and the spin after an edit.
  std::optional<std::size_t> BuddyIndex(const MemoryControl& spin) const;
  MemoryControl* BuddyOf(const MemoryControl& spin);
  MemoryControl* SpinOf(const MemoryControl& edit);
  int SpinPosition(const MemoryControl& spin) const;

  // Message delivery to the dialog; nothing once the window is destroyed.
  void Notify(ui::Notify code, ui::ControlId id);
  void MoveFocus(ui::ControlId id);
  void StepSpin(MemoryControl& spin, int delta);
  static int ArrowStep(const MemoryControl& spin, ArrowKey arrow);
  void CloseList(MemoryControl& combo);
  void WriteEditAsUser(MemoryControl& edit, std::string text);
  void ToggleOnClick(MemoryControl& button);
  void SendButtonCommand(ui::ControlId id);

  MemoryWindowSystem& system_;
  ui::Dialog& dialog_;
  int templateId_;
  std::vector<MemoryControl> controls_;  // template order
  std::optional<MemoryMenu> menu_;
  bool hasSystemMenu_;
  std::vector<SystemMenuItem> systemMenu_;
  int iconId_ = 0;
  std::map<int, int> timers_;  // ID -> period in ms
  std::optional<ui::ControlId> focus_;
  std::function<void(int)> modalEnded_;
  bool shown_ = false;
  bool alive_ = true;
};

}  // namespace ombrel::testing
