// SPDX-License-Identifier: GPL-3.0-or-later
// The user's side of an in-memory window: clicks, typing, spins, lists,
// menus and keys, each delivered to the dialog in the platform's order.
#include <gtest/gtest.h>

#include <algorithm>

#include "memory_window.h"
#include "memory_window_system.h"
#include "ui/digits_only.h"
#include "ui/spin_rules.h"

namespace ombrel::testing {
namespace {

using ui::ControlKind;
using Message = MemoryWindowSystem::MessageScope;

// The unit steps passed to ArrowDelta, which scales them by the increment and range.
constexpr int kStepUp = 1;
constexpr int kStepDown = -1;

// These four serve as Reach's `fits` test; a false result fails the test as a wrong control kind.
bool IsButtonControl(const MemoryControl& control) { return control.IsButton(); }
bool IsEditControl(const MemoryControl& control) { return control.Is(ControlKind::Edit); }
bool IsSpinControl(const MemoryControl& control) { return control.Is(ControlKind::Spin); }
bool IsComboControl(const MemoryControl& control) { return control.Is(ControlKind::ComboBox); }

// Labels, frames and spins never take the keyboard focus.
bool TakesFocus(const MemoryControl& control) {
  return control.IsButton() || control.IsList() || control.Is(ControlKind::Edit) ||
         control.Is(ControlKind::Trackbar);
}

// A byte of the form 10xxxxxx continues the UTF-8 character begun before it.
bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The text as the keys that type it, one UTF-8 character each.
std::vector<std::string> Keystrokes(std::string_view text) {
  std::vector<std::string> keys;
  for (const char byte : text) {
    // A continuation byte at the very start, with no key to join, becomes a key of its own. For
    // example, "é1" (bytes C3 A9 31) gives the keys "é" and "1".
    if (IsUtf8Continuation(byte) && !keys.empty()) {
      keys.back() += byte;
    } else {
      keys.emplace_back(1, byte);
    }
  }
  return keys;
}

}  // namespace

MemoryControl* MemoryWindow::Reach(ui::ControlId id, bool (*fits)(const MemoryControl&)) {
  auto* control = Find(id);
  // The ID and kind are checked before anything else, so a wrong ID fails the test even while the
  // window is hidden. The shown, enabled and visible checks below only return null, without a
  // failure.
  if (control == nullptr || !fits(*control)) {
    ADD_FAILURE() << "window " << templateId_ << " has no control " << id
                  << " of the kind this action needs";
    return nullptr;
  }
  if (!shown() || !control->enabled || !control->visible) return nullptr;
  return control;
}

// ---- Buttons ----

bool MemoryWindow::Click(ui::ControlId button) {
  auto* control = Reach(button, IsButtonControl);
  if (control == nullptr) return false;
  // The scope covers the whole action, so an EndModal from any of its handlers takes effect only
  // after every notification of this click has been delivered.
  Message message(system_);
  MoveFocus(button);
  // A KillFocus or SetFocus handler may have destroyed the window. The click still reached the
  // button, so the result is true, but nothing further is sent.
  if (!alive_) return true;
  // The toggle comes before the notification, so the Clicked handler reads the new check state.
  ToggleOnClick(*control);
  SendButtonCommand(button);
  return true;
}

void MemoryWindow::ToggleOnClick(MemoryControl& button) {
  if (button.HasStyle("manual")) return;
  if (button.Is(ControlKind::CheckBox)) {
    // Any nonzero state, including a third state such as 2, becomes 0, and 0 becomes 1.
    button.check = button.check != 0 ? 0 : 1;
  } else if (button.Is(ControlKind::RadioButton)) {
    // A group runs from a control marked "group" to the next one.
    const auto self = static_cast<std::size_t>(&button - controls_.data());
    std::size_t first = self;
    while (first > 0 && !controls_[first].HasStyle("group")) --first;
    std::size_t end = self + 1;
    while (end < controls_.size() && !controls_[end].HasStyle("group")) ++end;
    for (std::size_t i = first; i < end; ++i) {
      auto& other = controls_[i];
      // Manual radio buttons in the group keep their state, since only the program changes them.
      if (other.Is(ControlKind::RadioButton) && !other.HasStyle("manual")) other.check = 0;
    }
    button.check = 1;
  }
}

void MemoryWindow::SendButtonCommand(ui::ControlId id) {
  // Required because the focus handlers that run before this may have destroyed the window.
  if (!alive_) return;
  // The framework routes the standard buttons to OnOK and OnCancel.
  if (id == ui::IDOK) {
    dialog_.OnOK();
  } else if (id == ui::IDCANCEL) {
    dialog_.OnCancel();
  } else {
    Notify(ui::Notify::Clicked, id);
  }
}

bool MemoryWindow::Focus(ui::ControlId id) {
  if (Reach(id, TakesFocus) == nullptr) return false;
  Message message(system_);
  MoveFocus(id);
  return true;
}

// ---- Edits ----

void MemoryWindow::WriteEditAsUser(MemoryControl& edit, std::string text) {
  edit.text = std::move(text);
  // The caret is placed at the end, counted in bytes of the text, so a multi-byte character
  // advances it by more than one.
  const int caret = static_cast<int>(edit.text.size());
  edit.editSelection = {caret, caret};
  Notify(ui::Notify::Change, edit.id);
}

bool MemoryWindow::Type(ui::ControlId edit, std::string_view text) {
  auto* control = Reach(edit, IsEditControl);
  if (control == nullptr) return false;
  Message message(system_);
  MoveFocus(edit);
  const bool digitsOnly = control->HasStyle("number");
  bool overSelection = true;
  for (const auto& key : Keystrokes(text)) {
    if (!alive_) return true;
    // A refused key sends no Change and leaves overSelection set, so the next accepted key still
    // replaces the old text. For example, typing "a5" into a digits-only edit holding "12" leaves
    // "5" after one Change.
    if (!ui::EditTakesTypedCharacter(digitsOnly, key)) continue;
    // The first key replaces the selected text; the others append to it.
    WriteEditAsUser(*control, overSelection ? key : control->text + key);
    overSelection = false;
  }
  return true;
}

bool MemoryWindow::Paste(ui::ControlId edit, std::string_view text) {
  auto* control = Reach(edit, IsEditControl);
  if (control == nullptr) return false;
  Message message(system_);
  MoveFocus(edit);
  // Unlike Type, this does not consult the digits-only style.
  if (alive_) WriteEditAsUser(*control, std::string(text));
  return true;
}

bool MemoryWindow::Clear(ui::ControlId edit) {
  auto* control = Reach(edit, IsEditControl);
  if (control == nullptr) return false;
  Message message(system_);
  MoveFocus(edit);
  // Deleting nothing changes nothing, so no notification.
  if (alive_ && !control->text.empty()) WriteEditAsUser(*control, {});
  return true;
}

// ---- Spins ----

void MemoryWindow::StepSpin(MemoryControl& spin, int delta) {
  // The position is read from the buddy edit each time, so text the user typed there counts as the
  // starting point.
  spin.position = SpinPosition(spin);
  // A nonzero result from OnDeltaPos cancels the step, as does a handler that destroyed the
  // window.
  if (dialog_.OnDeltaPos(spin.id, ui::SpinStep{spin.position, delta}) != 0 || !alive_) return;
  // From the position the handler may have set, not from the edit it wrote.
  const int stepped = ui::spin::Step(spin.position, delta, spin.range, spin.HasStyle("wrap"));
  // When Step leaves the position unchanged, neither the spin nor its edit is written.
  if (stepped == spin.position) return;
  SetPos(spin.id, stepped);
}

bool MemoryWindow::ClickSpin(ui::ControlId spin, int delta) {
  auto* control = Reach(spin, IsSpinControl);
  if (control == nullptr) return false;
  Message message(system_);
  // A spin without an edit before it moves no focus but still steps.
  if (auto* buddy = BuddyOf(*control)) MoveFocus(buddy->id);
  if (alive_) StepSpin(*control, delta);
  return true;
}

bool MemoryWindow::ClickSpinArrow(ui::ControlId spin, ArrowKey arrow) {
  auto* control = Reach(spin, IsSpinControl);
  if (control == nullptr) return false;
  // ClickSpin repeats the reach checks and opens the message scope itself.
  return ClickSpin(spin, ArrowStep(*control, arrow));
}

bool MemoryWindow::PressArrowKey(ui::ControlId edit, ArrowKey key) {
  auto* control = Reach(edit, IsEditControl);
  if (control == nullptr) return false;
  Message message(system_);
  MoveFocus(edit);
  auto* spin = SpinOf(*control);
  // Without a spin that takes the arrows, they only move the caret.
  if (!alive_ || spin == nullptr || !spin->HasStyle("arrowkeys")) return false;
  StepSpin(*spin, ArrowStep(*spin, key));
  return true;
}

int MemoryWindow::ArrowStep(const MemoryControl& spin, ArrowKey arrow) {
  // A click or a key press is a step at the start of a hold: 0 s.
  const int increment = ui::spin::IncrementAfter(spin.accel, 0);
  return ui::spin::ArrowDelta(arrow == ArrowKey::Up ? kStepUp : kStepDown, increment, spin.range);
}

// ---- Combo boxes ----

bool MemoryWindow::DropDown(ui::ControlId combo) {
  auto* control = Reach(combo, IsComboControl);
  // A list that is already open refuses a second DropDown, with no focus move or message.
  if (control == nullptr || control->droppedDown) return false;
  Message message(system_);
  MoveFocus(combo);
  if (!alive_) return true;
  // Announced before the list shows, so the handler can rebuild it.
  Notify(ui::Notify::DropDown, combo);
  // The DropDown handler may destroy the window; in that case no list is marked open.
  if (alive_) control->droppedDown = true;
  return true;
}

void MemoryWindow::CloseList(MemoryControl& combo) {
  // This does nothing on a closed list or a destroyed window, so callers may call it after a
  // handler that already closed the list.
  if (!alive_ || !combo.droppedDown) return;
  combo.droppedDown = false;
  Notify(ui::Notify::CloseUp, combo.id);
}

bool MemoryWindow::CloseUp(ui::ControlId combo) {
  // Uses Find rather than Reach: an open list can be closed even on a combo that is now disabled
  // or hidden, as long as the window is shown.
  auto* control = Find(combo);
  if (control == nullptr || !IsComboControl(*control)) {
    ADD_FAILURE() << "window " << templateId_ << " has no combo box " << combo;
    return false;
  }
  if (!shown() || !control->droppedDown) return false;
  Message message(system_);
  CloseList(*control);
  return true;
}

bool MemoryWindow::Choose(ui::ControlId combo, int index) {
  auto* control = Reach(combo, IsComboControl);
  if (control == nullptr) return false;
  Message message(system_);
  // When the list is not yet open, the nested DropDown moves the focus and announces the list
  // first. When it is already open, the list is taken as it stands.
  if (!control->droppedDown && !DropDown(combo)) return false;
  if (!alive_) return true;
  // The index counts in the list as shown, after the DropDown handler.
  if (!control->HasItem(index)) {
    ADD_FAILURE() << "combo box " << combo << " shows no item " << index;
    CloseList(*control);
    return false;
  }
  // The selection is set before SelChange, so the handler reads the new index.
  control->selection = index;
  Notify(ui::Notify::SelChange, combo);
  CloseList(*control);
  return true;
}

// ---- Menus and keys ----

bool MemoryWindow::MenuCommand(int command) {
  const auto item = MenuItem(command);
  // MenuItem yields nothing for a window without a menu or an absent command, so both are refused
  // here, as is a grayed item.
  if (!shown() || !item || item->grayed) return false;
  Message message(system_);
  Notify(ui::Notify::Command, command);
  return true;
}

bool MemoryWindow::SendCommand(int command) {
  if (!shown()) return false;
  Message message(system_);
  // The menu is not consulted, so commands that were deleted or grayed still arrive.
  Notify(ui::Notify::Command, command);
  return true;
}

bool MemoryWindow::SysCommand(int command) {
  // Only items the program appended count; any other command is refused.
  const bool listed = std::any_of(systemMenu_.begin(), systemMenu_.end(),
                                  [command](const auto& item) { return item.command == command; });
  if (!shown() || !listed) return false;
  Message message(system_);
  dialog_.OnSysCommand(command);
  return true;
}

bool MemoryWindow::PressEnter() {
  if (!shown()) return false;
  const auto defaultButton =
      std::find_if(controls_.begin(), controls_.end(), [](const MemoryControl& control) {
        return control.Is(ControlKind::PushButton) && control.HasStyle("default");
      });
  // Without a default button, Enter reaches OnOK even if the window has no IDOK button.
  if (defaultButton == controls_.end()) {
    Message message(system_);
    dialog_.OnOK();
    return true;
  }
  // A default button that is disabled or hidden swallows Enter: OnOK is not called either.
  if (!defaultButton->enabled || !defaultButton->visible) return false;
  Message message(system_);
  // Unlike Click, there is no focus move or toggle. A default button with ID IDCANCEL reaches
  // OnCancel.
  SendButtonCommand(defaultButton->id);
  return true;
}

bool MemoryWindow::PressEscape() {
  if (!shown()) return false;
  Message message(system_);
  // No focus move precedes OnCancel for Escape or the close box.
  dialog_.OnCancel();
  return true;
}

bool MemoryWindow::CloseBox() {
  // The close box belongs to the system menu.
  if (!hasSystemMenu_) return false;
  return PressEscape();
}

}  // namespace ombrel::testing
