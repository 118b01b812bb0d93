// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar of a dialog, built from its menu template and addressed by
// command ID like a Windows menu. A choice does not change a check mark by
// itself: only CheckRadioItem does.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <functional>
#include <map>

#include "ui/dialog_template.h"

namespace ombrel::ui::qt {

class DialogMenuBar {
 public:
  using CommandHandler = std::function<void(int command)>;

  DialogMenuBar(const MenuTemplate& menu, QWidget* parent, CommandHandler onCommand);

  QMenuBar* widget() const { return bar_; }
  // The item of `command`, or null when the menu does not hold it.
  QAction* Find(int command) const;

  // Every operation on a command the menu does not hold changes nothing.
  void CheckRadioItem(int firstCommand, int lastCommand, int checkedCommand);
  void ModifyItem(int command, const QString& text);
  void EnableItem(int command, bool enabled);
  void DeleteItem(int command);
  void Redraw();

 private:
  void AddItems(const std::vector<MenuItemTemplate>& items, QWidget* container);
  void AddCommand(const MenuItemTemplate& item, QWidget* container);
  void Choose(int command);
  void RestoreCheckMarks();

  QMenuBar* bar_;
  CommandHandler onCommand_;
  std::map<int, QAction*> actions_;
  std::map<int, bool> checkMarks_;  // the marks the program set, by command
  QActionGroup* radioGroup_;
};

}  // namespace ombrel::ui::qt
