// SPDX-License-Identifier: GPL-3.0-or-later
// The window interface the dialog classes talk to. Controls are addressed by
// their resource IDs; nothing here knows a toolkit. Two implementations
// exist: the Qt binding and the in-memory window of the tests. They keep
// one contract (tests/ui/contract) and differ on purpose in one point only:
// when DoModal returns (see Dialog::DoModal).
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// <windows.h> defines some of the names below as macros: they are set aside
// here and restored at the end, so a Windows file may include both.
#pragma push_macro("IDOK")
#pragma push_macro("IDCANCEL")
#pragma push_macro("MessageBox")
#pragma push_macro("ModifyMenu")
#undef IDOK
#undef IDCANCEL
#undef MessageBox
#undef ModifyMenu

namespace ombrel::ui {

using ControlId = int;

// Dialog results and the command IDs of the standard buttons.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
// The ID of labels that nothing addresses.
inline constexpr ControlId IDC_STATIC = -1;

// The largest picture file LoadBitmapFile reads: the self-test's pictures
// are about 48 KiB; a file far beyond that is not one of them.
inline constexpr std::size_t kMaxBitmapFileBytes = 4 * 1024 * 1024;

// One entry of a spin's acceleration table: after `seconds` of holding an
// arrow, each step moves by `increment`.
struct SpinAccel {
  int seconds = 0;
  int increment = 1;
};

struct Range {
  int lower = 0;
  int upper = 0;
  friend bool operator==(const Range&, const Range&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A loaded picture, owned by whoever holds the handle. Each implementation
// defines what it holds.
class Image {
 public:
  virtual ~Image() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
};
using ImageHandle = std::shared_ptr<const Image>;

// One shown dialog window. Every operation on an ID that the window does not
// hold, or that does not fit the control's kind, changes nothing and reads
// as empty / 0 / -1.
// The two buttons of a question, with their accelerators ("&Yes", "&No").
struct QuestionCaptions {
  std::string_view yes;
  std::string_view no;
};

class Window {
 public:
  virtual ~Window() = default;

  // Texts of any control. For a combo box the text is the selected item's.
  virtual void SetText(ControlId id, std::string_view text) = 0;
  virtual std::string GetText(ControlId id) const = 0;

  virtual void Enable(ControlId id, bool enabled) = 0;
  virtual bool IsEnabled(ControlId id) const = 0;

  // Check boxes and radio buttons: 0 unchecked, 1 checked.
  virtual void SetCheck(ControlId id, int state) = 0;
  virtual int GetCheck(ControlId id) const = 0;

  // Combo boxes and list boxes.
  virtual void ResetContent(ControlId id) = 0;
  virtual int AddString(ControlId id, std::string_view text) = 0;  // index added
  virtual int GetCount(ControlId id) const = 0;
  virtual std::string GetItemText(ControlId id, int index) const = 0;
  // The tip shown while the pointer rests on an item; empty text: none.
  // ResetContent clears the tips with the items.
  virtual void SetItemTip(ControlId id, int index, std::string_view text) = 0;
  // An index outside the list clears the selection.
  virtual void SetCurSel(ControlId id, int index) = 0;
  virtual int GetCurSel(ControlId id) const = 0;  // -1: no selection
  virtual bool IsDroppedDown(ControlId id) const = 0;

  // Keyboard focus and edit selection; SetSel(id, 0, -1) selects all.
  virtual void SetFocus(ControlId id) = 0;
  virtual void SetSel(ControlId id, int start, int end) = 0;

  // Spins (up-down controls) and trackbars.
  virtual void SetRange(ControlId id, int lower, int upper) = 0;
  virtual Range GetRange(ControlId id) const = 0;
  virtual void SetPos(ControlId id, int position) = 0;
  virtual int GetPos(ControlId id) const = 0;
  virtual void SetAccel(ControlId id, std::span<const SpinAccel> table) = 0;

  // Picture frames: a static turned into a bitmap frame shows one image.
  virtual Rect GetWindowRect(ControlId id) const = 0;  // pixels, screen
  virtual void MakeBitmapFrame(ControlId id) = 0;
  // A Windows bitmap file scaled to width x height; null when the file
  // cannot be loaded. Only a regular file of at most kMaxBitmapFileBytes is
  // read: anything else (a FIFO, a device, a larger file) gives null at once.
  virtual ImageHandle LoadBitmapFile(const std::string& path, int width, int height) = 0;
  virtual void SetImage(ControlId id, ImageHandle image) = 0;  // null clears

  // A message box owned by this window, titled with the application's name,
  // with the exclamation icon and an OK button. Returns once the user has
  // answered it.
  virtual void MessageBox(std::string_view text) = 0;
  // A question owned by this window, as MessageBox but with the question
  // icon and Yes and No buttons (No the default), captioned in the language
  // of the dialog that asks. True for Yes.
  virtual bool AskYesNo(std::string_view text, QuestionCaptions captions) = 0;

  // The window's menu bar; all by command ID.
  virtual bool HasMenu() const = 0;
  virtual void CheckMenuRadioItem(int firstCommand, int lastCommand, int checkedCommand) = 0;
  virtual void ModifyMenu(int command, std::string_view text) = 0;
  virtual void EnableMenuItem(int command, bool enabled) = 0;
  virtual void DeleteMenu(int command) = 0;
  virtual void DrawMenuBar() = 0;

  // The system menu: a separator and one item whose choice reaches the
  // dialog as a system command.
  virtual bool HasSystemMenu() const = 0;
  virtual void AppendSystemMenuItem(int command, std::string_view text) = 0;

  // The window icon, from icon resource `iconId`.
  virtual void SetIcon(int iconId) = 0;

  // Timers by ID; a running ID restarts with the new period.
  virtual void SetTimer(int timerId, int periodMs) = 0;
  virtual void KillTimer(int timerId) = 0;
};

}  // namespace ombrel::ui

#pragma pop_macro("ModifyMenu")
#pragma pop_macro("MessageBox")
#pragma pop_macro("IDCANCEL")
#pragma pop_macro("IDOK")
