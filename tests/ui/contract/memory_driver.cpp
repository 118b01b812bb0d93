// SPDX-License-Identifier: GPL-3.0-or-later
// The in-memory window system behind the contract suite: the user's actions
// are MemoryWindow's, addressed by control ID.
#include <gtest/gtest.h>

#include "support/memory_window_system.h"
#include "ui/contract/window_driver.h"

namespace ombrel::testing::contract {
namespace {

// Only Up maps to ArrowKey::Up; any other arrow gives Down.
ArrowKey ToKey(Arrow arrow) { return arrow == Arrow::Up ? ArrowKey::Up : ArrowKey::Down; }

// Every user action goes to window_, so Open or RunModal must have set it first. The window
// belongs to system_; this driver only points to it.
class MemoryDriver final : public WindowDriver {
 public:
  ui::WindowSystem& system() override { return system_; }

  // Fails if the dialog cannot be created or the system has no window for it.
  bool Open(ui::Dialog& dialog) override {
    if (!dialog.Create()) return false;
    window_ = system_.WindowOf(dialog);
    return window_ != nullptr;
  }

  // DoModal returns without waiting for the run. So the order is: afterDoModal, then the window
  // lookup, then the user's actions, all on the same call stack.
  void RunModal(ui::Dialog& dialog, std::function<void()> user, std::function<void(int)> afterRun,
                std::function<void()> afterDoModal) override {
    dialog.DoModal(std::move(afterRun));
    afterDoModal();
    window_ = system_.WindowOf(dialog);
    ASSERT_NE(window_, nullptr);
    user();
  }
  // False: here DoModal has returned before user() acts, unlike a driver whose DoModal runs its
  // own loop.
  bool DoModalWaitsForTheRun() const override { return false; }

  // A click on a disabled button is a case of the suite: no expectation here.
  void Click(ui::ControlId button) override { window_->Click(button); }
  // Each action expects the window to accept it, and the control ID is printed when it does not.
  void ClickInto(ui::ControlId edit) override { EXPECT_TRUE(window_->Focus(edit)) << edit; }
  void TypeOver(ui::ControlId edit, std::string_view text) override {
    EXPECT_TRUE(window_->Type(edit, text)) << edit;
  }
  void ClickSpinArrow(ui::ControlId spin, Arrow arrow) override {
    EXPECT_TRUE(window_->ClickSpinArrow(spin, ToKey(arrow))) << spin;
  }
  void PressArrowKey(ui::ControlId edit, Arrow arrow) override {
    EXPECT_TRUE(window_->PressArrowKey(edit, ToKey(arrow))) << edit;
  }
  void OpenList(ui::ControlId combo) override { EXPECT_TRUE(window_->DropDown(combo)) << combo; }
  void ChooseInList(ui::ControlId combo, int index) override {
    EXPECT_TRUE(window_->Choose(combo, index)) << combo;
  }
  void CancelList(ui::ControlId combo) override { EXPECT_TRUE(window_->CloseUp(combo)) << combo; }

 private:
  // Owns the windows that window_ points into, so it must outlive every use of window_.
  MemoryWindowSystem system_;
  MemoryWindow* window_ = nullptr;
};

}  // namespace

// Each call gives a fresh driver with its own window system.
std::unique_ptr<WindowDriver> MakeMemoryDriver() { return std::make_unique<MemoryDriver>(); }

}  // namespace ombrel::testing::contract
