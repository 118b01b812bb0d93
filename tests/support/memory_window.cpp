// SPDX-License-Identifier: GPL-3.0-or-later
// The program's side of an in-memory window: what ui::Window calls change,
// and what they read back.
#include "memory_window.h"

#include <algorithm>

#include "memory_window_system.h"
#include "ui/spin_rules.h"

namespace ombrel::testing {
namespace {

using ui::ControlKind;

// Dialog base units of the templates' 8-point font at 96 dots per inch: a
// dialog unit is a quarter of the first across and an eighth of the second
// down.
constexpr int kBaseUnitX = 6;
// With these, 8 dialog units across give 12 pixels and 8 down give 13.
constexpr int kBaseUnitY = 13;
constexpr int kDialogUnitsPerBaseX = 4;
constexpr int kDialogUnitsPerBaseY = 8;

// Where the dialog's client area sits on the screen.
constexpr int kClientOriginX = 0;
constexpr int kClientOriginY = 0;

// A check box that is not three-state knows no state above checked.
constexpr int kChecked = 1;

// Rounded like the platform's MulDiv.
int ScaleRounded(int value, int numerator, int denominator) {
  // The product is taken in 64 bits so large values cannot overflow before the division. Half the
  // denominator is added to positive products and subtracted from negative ones, so halves round
  // away from zero. For example, 14 down gives 182/8 = 22.75, which becomes (182+4)/8 = 23; and -3
  // gives (-39-4)/8 = -5.
  const long long scaled = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(scaled >= 0 ? (scaled + half) / denominator
                                      : (scaled - half) / denominator);
}

template <class Controls>
auto* FindControl(Controls& controls, ui::ControlId id) {
  // IDC_STATIC never matches, so unnamed statics cannot be looked up or changed by ID. Among
  // duplicate IDs, the first in template order wins.
  const auto it = std::find_if(controls.begin(), controls.end(), [id](const auto& control) {
    return id != ui::IDC_STATIC && control.id == id;
  });
  return it != controls.end() ? &*it : nullptr;
}

int TextLength(const MemoryControl& control) { return static_cast<int>(control.text.size()); }

}  // namespace

MemoryWindow::MemoryWindow(MemoryWindowSystem& system, ui::Dialog& dialog,
                           const ui::DialogTemplate& source,
                           const std::optional<ui::MenuTemplate>& menu)
    : system_(system),
      dialog_(dialog),
      templateId_(source.id),
      hasSystemMenu_(source.HasStyle("sysmenu")) {
  // Controls keep the template's order, which the buddy and spin lookups depend on.
  for (const auto& control : source.controls) controls_.emplace_back(control);
  if (menu) menu_.emplace(*menu);
}

// ---- Lookup ----

MemoryControl* MemoryWindow::Find(ui::ControlId id) { return FindControl(controls_, id); }

const MemoryControl* MemoryWindow::Find(ui::ControlId id) const {
  return FindControl(controls_, id);
}

MemoryControl* MemoryWindow::FindKind(ui::ControlId id, ControlKind kind) {
  auto* control = Find(id);
  return control != nullptr && control->Is(kind) ? control : nullptr;
}

const MemoryControl* MemoryWindow::FindKind(ui::ControlId id, ControlKind kind) const {
  const auto* control = Find(id);
  return control != nullptr && control->Is(kind) ? control : nullptr;
}

// A spin's buddy is the control just before it, and only when that is an edit. `spin` must be an
// element of controls_, since its index comes from pointer arithmetic.
std::optional<std::size_t> MemoryWindow::BuddyIndex(const MemoryControl& spin) const {
  const auto index = static_cast<std::size_t>(&spin - controls_.data());
  if (index == 0 || !controls_[index - 1].Is(ControlKind::Edit)) return std::nullopt;
  return index - 1;
}

MemoryControl* MemoryWindow::BuddyOf(const MemoryControl& spin) {
  const auto index = BuddyIndex(spin);
  return index ? &controls_[*index] : nullptr;
}

// The opposite lookup: the control right after the edit, if it is a spin.
MemoryControl* MemoryWindow::SpinOf(const MemoryControl& edit) {
  const auto next = static_cast<std::size_t>(&edit - controls_.data()) + 1;
  if (next >= controls_.size() || !controls_[next].Is(ControlKind::Spin)) return nullptr;
  return &controls_[next];
}

int MemoryWindow::SpinPosition(const MemoryControl& spin) const {
  // The spin takes its position from its edit whenever asked.
  const auto buddy = BuddyIndex(spin);
  // If the buddy's text cannot be read as a position in range, the position last stored is used.
  if (!buddy) return spin.position;
  return ui::spin::ReadBuddyPosition(controls_[*buddy].text, spin.range).value_or(spin.position);
}

// ---- Texts and states ----

void MemoryWindow::SetText(ui::ControlId id, std::string_view text) {
  auto* control = Find(id);
  // Lists and range controls keep their own text. A list's text comes from its selection instead.
  if (control == nullptr || control->IsList() || control->HasRange()) return;
  control->text = std::string(text);
  // Setting an edit's text puts the caret at its start.
  control->editSelection = {0, 0};
}

std::string MemoryWindow::GetText(ui::ControlId id) const {
  const auto* control = Find(id);
  if (control == nullptr || control->HasRange()) return {};
  // A list reads as its selected item's text, or as empty when nothing is selected.
  if (control->IsList())
    return control->HasItem(control->selection)
               ? control->items[static_cast<std::size_t>(control->selection)]
               : std::string{};
  return control->text;
}

void MemoryWindow::Enable(ui::ControlId id, bool enabled) {
  if (auto* control = Find(id)) control->enabled = enabled;
}

bool MemoryWindow::IsEnabled(ui::ControlId id) const {
  const auto* control = Find(id);
  return control != nullptr && control->enabled;
}

bool MemoryWindow::IsVisible(ui::ControlId id) const {
  const auto* control = Find(id);
  return control != nullptr && control->visible;
}

void MemoryWindow::SetCheck(ui::ControlId id, int state) {
  auto* control = Find(id);
  if (control == nullptr || !control->IsButton()) return;
  // Any nonzero state is stored as 1, so an indeterminate state of 2 reads back as checked.
  control->check = state != 0 ? kChecked : 0;
}

int MemoryWindow::GetCheck(ui::ControlId id) const {
  const auto* control = Find(id);
  return control != nullptr && control->IsButton() ? control->check : 0;
}

// ---- Lists ----

void MemoryWindow::ResetContent(ui::ControlId id) {
  auto* control = Find(id);
  if (control == nullptr || !control->IsList()) return;
  // Tips and the selection go with the items, so none is left pointing at an index that no longer
  // exists.
  control->items.clear();
  control->itemTips.clear();
  control->selection = -1;
}

int MemoryWindow::AddString(ui::ControlId id, std::string_view text) {
  auto* control = Find(id);
  if (control == nullptr || !control->IsList()) return -1;
  // Items are appended in call order, and the new item's index is returned. For example, a third
  // AddString returns 2.
  control->items.emplace_back(text);
  return static_cast<int>(control->items.size()) - 1;
}

int MemoryWindow::GetCount(ui::ControlId id) const {
  const auto* control = Find(id);
  return control != nullptr && control->IsList() ? static_cast<int>(control->items.size()) : 0;
}

std::string MemoryWindow::GetItemText(ui::ControlId id, int index) const {
  const auto* control = Find(id);
  if (control == nullptr || !control->IsList() || !control->HasItem(index)) return {};
  return control->items[static_cast<std::size_t>(index)];
}

void MemoryWindow::SetItemTip(ui::ControlId id, int index, std::string_view text) {
  auto* control = Find(id);
  // A tip is kept only for an item that exists at the time it is set.
  if (control == nullptr || !control->IsList() || !control->HasItem(index)) return;
  control->itemTips[index] = std::string(text);
}

std::string MemoryWindow::ItemTip(ui::ControlId id, int index) const {
  const auto* control = Find(id);
  if (control == nullptr) return {};
  const auto tip = control->itemTips.find(index);
  return tip == control->itemTips.end() ? std::string{} : tip->second;
}

std::vector<std::string> MemoryWindow::Items(ui::ControlId id) const {
  const auto* control = Find(id);
  return control != nullptr && control->IsList() ? control->items : std::vector<std::string>{};
}

void MemoryWindow::SetCurSel(ui::ControlId id, int index) {
  auto* control = Find(id);
  if (control == nullptr || !control->IsList()) return;
  // An index out of range clears the selection rather than keeping the old one.
  control->selection = control->HasItem(index) ? index : -1;
}

int MemoryWindow::GetCurSel(ui::ControlId id) const {
  const auto* control = Find(id);
  return control != nullptr && control->IsList() ? control->selection : -1;
}

bool MemoryWindow::IsDroppedDown(ui::ControlId id) const {
  const auto* combo = FindKind(id, ControlKind::ComboBox);
  return combo != nullptr && combo->droppedDown;
}

// ---- Focus and edit selection ----

void MemoryWindow::SetFocus(ui::ControlId id) {
  // A destroyed window, or an ID with no control, leaves the focus where it is.
  if (alive_ && Find(id) != nullptr) MoveFocus(id);
}

void MemoryWindow::SetSel(ui::ControlId id, int start, int end) {
  auto* edit = FindKind(id, ControlKind::Edit);
  if (edit == nullptr) return;
  // Both ends are clamped so that start never passes end. For text "hello": (2,-1) gives {2,5},
  // (7,9) gives {5,5}, and (4,2) gives {2,2}.
  const int length = TextLength(*edit);
  // -1 as the end means the end of the text; positions past it stop there.
  const int last = end < 0 ? length : std::min(end, length);
  edit->editSelection = {std::clamp(start, 0, last), last};
}

ui::Range MemoryWindow::EditSelection(ui::ControlId edit) const {
  const auto* control = FindKind(edit, ControlKind::Edit);
  return control != nullptr ? control->editSelection : ui::Range{};
}

// ---- Spins and trackbars ----

void MemoryWindow::SetRange(ui::ControlId id, int lower, int upper) {
  auto* control = Find(id);
  if (control == nullptr || !control->HasRange()) return;
  control->range = {lower, upper};
  // A trackbar's thumb stays on its track; a spin keeps its position.
  if (control->Is(ControlKind::Trackbar)) {
    // min/max lets a reversed range work too: SetRange(100,0) moves a thumb at 150 to 100.
    control->position =
        std::clamp(control->position, std::min(lower, upper), std::max(lower, upper));
  }
}

ui::Range MemoryWindow::GetRange(ui::ControlId id) const {
  const auto* control = Find(id);
  return control != nullptr && control->HasRange() ? control->range : ui::Range{};
}

void MemoryWindow::SetPos(ui::ControlId id, int position) {
  auto* control = Find(id);
  if (control == nullptr || !control->HasRange()) return;
  // Setting a spin also rewrites its buddy's text, with thousands separators unless the spin has
  // the "nothousands" style. A later GetPos therefore reads that text back.
  control->position = ui::spin::Clamp(position, control->range);
  if (!control->Is(ControlKind::Spin)) return;
  if (auto* buddy = BuddyOf(*control)) {
    buddy->text = ui::spin::FormatPosition(control->position, !control->HasStyle("nothousands"));
  }
}

int MemoryWindow::GetPos(ui::ControlId id) const {
  const auto* control = Find(id);
  if (control == nullptr || !control->HasRange()) return 0;
  // A spin is read through its buddy, so text typed into the edit counts. A trackbar reads its
  // stored position.
  return control->Is(ControlKind::Spin) ? SpinPosition(*control) : control->position;
}

void MemoryWindow::SetAccel(ui::ControlId id, std::span<const ui::SpinAccel> table) {
  if (auto* spin = FindKind(id, ControlKind::Spin)) spin->accel.assign(table.begin(), table.end());
}

std::vector<ui::SpinAccel> MemoryWindow::SpinAccel(ui::ControlId spin) const {
  const auto* control = FindKind(spin, ControlKind::Spin);
  return control != nullptr ? control->accel : std::vector<ui::SpinAccel>{};
}

// ---- Pictures ----

ui::Rect MemoryWindow::GetWindowRect(ui::ControlId id) const {
  const auto* control = Find(id);
  if (control == nullptr) return {};
  const auto& place = control->placeInDialogUnits;
  // Dialog units are scaled to pixels from the client origin. For example, a control at x 10
  // starts at pixel 15.
  return {kClientOriginX + ScaleRounded(place.left, kBaseUnitX, kDialogUnitsPerBaseX),
          kClientOriginY + ScaleRounded(place.top, kBaseUnitY, kDialogUnitsPerBaseY),
          kClientOriginX + ScaleRounded(place.right, kBaseUnitX, kDialogUnitsPerBaseX),
          kClientOriginY + ScaleRounded(place.bottom, kBaseUnitY, kDialogUnitsPerBaseY)};
}

void MemoryWindow::MakeBitmapFrame(ui::ControlId id) {
  auto* control = Find(id);
  // Only a frame or static can become a bitmap frame. SetImage on it is ignored until this has
  // run.
  if (control != nullptr && (control->Is(ControlKind::Frame) || control->Is(ControlKind::Static))) {
    control->bitmapFrame = true;
  }
}

ui::ImageHandle MemoryWindow::LoadBitmapFile(const std::string& path, int width, int height) {
  return system_.LoadBitmap(path, width, height);
}

void MemoryWindow::SetImage(ui::ControlId id, ui::ImageHandle image) {
  // Only a static of bitmap type shows an image.
  auto* control = Find(id);
  if (control != nullptr && control->bitmapFrame) control->image = std::move(image);
}

bool MemoryWindow::IsBitmapFrame(ui::ControlId id) const {
  const auto* control = Find(id);
  return control != nullptr && control->bitmapFrame;
}

ui::ImageHandle MemoryWindow::ShownImage(ui::ControlId id) const {
  const auto* control = Find(id);
  return control != nullptr ? control->image : nullptr;
}

// ---- Message box, menus, timers ----

void MemoryWindow::MessageBox(std::string_view text) {
  // The template ID is recorded with each text, so a test can tell which dialog raised the box.
  system_.RecordMessageBox(std::string(text), templateId_);
}

bool MemoryWindow::AskYesNo(std::string_view text, ui::QuestionCaptions captions) {
  // The answer comes from the system, which records the question along with the dialog and
  // captions.
  return system_.RecordQuestion(std::string(text), templateId_, captions);
}

void MemoryWindow::CheckMenuRadioItem(int firstCommand, int lastCommand, int checkedCommand) {
  // These menu calls do nothing on a window whose template had no menu.
  if (menu_) menu_->CheckRadioItem(firstCommand, lastCommand, checkedCommand);
}

void MemoryWindow::ModifyMenu(int command, std::string_view text) {
  if (menu_) menu_->Modify(command, text);
}

void MemoryWindow::EnableMenuItem(int command, bool enabled) {
  if (menu_) menu_->Enable(command, enabled);
}

void MemoryWindow::DeleteMenu(int command) {
  if (menu_) menu_->Delete(command);
}

void MemoryWindow::DrawMenuBar() {
  if (menu_) menu_->Redraw();
}

std::optional<MenuItemState> MemoryWindow::MenuItem(int command) const {
  return menu_ ? menu_->Item(command) : std::nullopt;
}

std::vector<std::string> MemoryWindow::MenuBarCaptions() const {
  return menu_ ? menu_->BarCaptions() : std::vector<std::string>{};
}

void MemoryWindow::AppendSystemMenuItem(int command, std::string_view text) {
  // Items are kept only when the template has the "sysmenu" style.
  if (hasSystemMenu_) systemMenu_.push_back({command, std::string(text)});
}

std::vector<int> MemoryWindow::RunningTimers() const {
  std::vector<int> ids;
  for (const auto& [id, period] : timers_) ids.push_back(id);
  return ids;
}

// ---- Life cycle ----

void MemoryWindow::ShowModal(std::function<void(int)> ended) {
  // The continuation is held until the window is destroyed, which clears it without calling it.
  modalEnded_ = std::move(ended);
  shown_ = true;
}

void MemoryWindow::MarkDestroyed() {
  // Clearing the timers stops every later tick. alive_ false blocks notifications and focus
  // changes from then on.
  alive_ = false;
  shown_ = false;
  timers_.clear();
  // The continuation belongs to a dialog that may not outlive its window.
  modalEnded_ = {};
}

void MemoryWindow::DeliverTimer(int timerId) {
  // A hidden window, or a timer that is not running, gets nothing. The handler runs inside a
  // MessageScope on the system.
  if (!shown() || !TimerRunning(timerId)) return;
  MemoryWindowSystem::MessageScope message(system_);
  dialog_.OnTimer(timerId);
}

void MemoryWindow::Notify(ui::Notify code, ui::ControlId id) {
  if (alive_) dialog_.OnNotify(code, id);
}

// For example, with focus on edit A and a move to B: focus_ becomes empty and A hears KillFocus.
// If A's handler calls SetFocus(C), focus_ becomes C, this call stops there, and B never hears
// SetFocus. Only edits are notified, on leaving and on taking the focus.
void MemoryWindow::MoveFocus(ui::ControlId id) {
  if (focus_ == id) return;
  // No control holds the focus while the one leaving hears about it.
  const auto left = std::exchange(focus_, std::nullopt);
  if (left && FindKind(*left, ControlKind::Edit) != nullptr) Notify(ui::Notify::KillFocus, *left);
  // A KillFocus handler that moved the focus elsewhere wins.
  if (!alive_ || focus_) return;
  focus_ = id;
  if (FindKind(id, ControlKind::Edit) != nullptr) Notify(ui::Notify::SetFocus, id);
}

}  // namespace ombrel::testing
