// SPDX-License-Identifier: GPL-3.0-or-later
// One window system as the contract suite sees it: it opens a dialog and
// then plays the user on that dialog's window the way a user of that
// system does (real mouse and key events under Qt), so the same test can
// ask both systems for the same behaviour.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "ui/dialog.h"

namespace ombrel::testing::contract {

enum class Arrow { Up, Down };

class WindowDriver {
 public:
  virtual ~WindowDriver() = default;

  virtual ui::WindowSystem& system() = 0;

  // Creates `dialog` modeless and brings its window up for the user; the
  // user's actions below then act on it. False when it did not come up.
  virtual bool Open(ui::Dialog& dialog) = 0;

  // Runs `dialog` modally. `user` acts on its window once the run has
  // started; `afterRun` is DoModal's continuation; `afterDoModal` is the
  // code that follows the DoModal call.
  virtual void RunModal(ui::Dialog& dialog, std::function<void()> user,
                        std::function<void(int result)> afterRun,
                        std::function<void()> afterDoModal) = 0;
  // Whether DoModal returns only once the run has ended (else at once).
  virtual bool DoModalWaitsForTheRun() const = 0;

  // ---- The user, on the window last opened or run ----
  // A left click in the middle of a button, where the user sees it.
  virtual void Click(ui::ControlId button) = 0;
  // A left click into an edit, which takes the focus.
  virtual void ClickInto(ui::ControlId edit) = 0;
  // Selects all of the edit's text and types `text` over it, key by key.
  virtual void TypeOver(ui::ControlId edit, std::string_view text) = 0;
  virtual void ClickSpinArrow(ui::ControlId spin, Arrow arrow) = 0;
  // Up or Down while `edit` has the focus.
  virtual void PressArrowKey(ui::ControlId edit, Arrow arrow) = 0;
  // Opens a combo box's list.
  virtual void OpenList(ui::ControlId combo) = 0;
  // In the open list: picks item `index`, and the list closes.
  virtual void ChooseInList(ui::ControlId combo, int index) = 0;
  // Leaves the open list without a choice.
  virtual void CancelList(ui::ControlId combo) = 0;
};

struct DriverFactory {
  std::string name;
  std::function<std::unique_ptr<WindowDriver>()> make;
};

inline void PrintTo(const DriverFactory& factory, std::ostream* out) { *out << factory.name; }

std::unique_ptr<WindowDriver> MakeMemoryDriver();
std::unique_ptr<WindowDriver> MakeQtDriver();

}  // namespace ombrel::testing::contract
