// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/dialog_menu_bar.h"

#include <QActionGroup>
#include <QMenu>
#include <utility>

namespace ombrel::ui::qt {

// radioGroup_ is parented to bar_, so bar_ must be set first; the member order in the class gives
// that, and both are then owned by the bar's parent.
DialogMenuBar::DialogMenuBar(const MenuTemplate& menu, QWidget* parent, CommandHandler onCommand)
    : bar_(new QMenuBar(parent)),
      onCommand_(std::move(onCommand)),
      radioGroup_(new QActionGroup(bar_)) {
  // The bar is named after its template, e.g. "menu132" for kMainMenuId.
  bar_->setObjectName(QStringLiteral("menu%1").arg(menu.id));
  // Radio marks that the program may also clear entirely.
  radioGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  AddItems(menu.items, bar_);
}

void DialogMenuBar::AddItems(const std::vector<MenuItemTemplate>& items, QWidget* container) {
  for (const MenuItemTemplate& item : items) {
    if (item.separator) {
      // A separator is added only inside a pop-up; one placed directly on the bar is dropped.
      if (auto* menu = qobject_cast<QMenu*>(container)) menu->addSeparator();
      continue;
    }
    if (!item.popup.empty()) {
      // The pop-up is a child of its container, so it lives as long as the bar; graying its menu
      // action disables the whole sub-menu.
      auto* popup = new QMenu(QString::fromStdString(item.text), container);
      popup->menuAction()->setEnabled(!item.grayed);
      container->addAction(popup->menuAction());
      AddItems(item.popup, popup);
      continue;
    }
    AddCommand(item, container);
  }
}

void DialogMenuBar::AddCommand(const MenuItemTemplate& item, QWidget* container) {
  auto* action = new QAction(QString::fromStdString(item.text), container);
  action->setObjectName(QStringLiteral("cmd%1").arg(item.command));
  action->setEnabled(!item.grayed);
  const int command = item.command;
  // bar_ is the connection's context, so the connection ends with the bar; the command is captured
  // by value, not read from the item later.
  QObject::connect(action, &QAction::triggered, bar_, [this, command] { Choose(command); });
  container->addAction(action);
  // Command 0 is never registered, so Find and every operation skip it; for a repeated command
  // only the last action added stays in actions_.
  if (command != 0) actions_[command] = action;
}

QAction* DialogMenuBar::Find(int command) const {
  const auto found = actions_.find(command);
  return found == actions_.end() ? nullptr : found->second;
}

void DialogMenuBar::Choose(int command) {
  // Undoes Qt's own toggle before the handler runs, so the handler sees only the marks the program
  // set.
  RestoreCheckMarks();
  if (onCommand_) onCommand_(command);
}

void DialogMenuBar::RestoreCheckMarks() {
  // Qt toggles a checkable item on its choice; a Windows menu does not.
  for (const auto& [command, checked] : checkMarks_) {
    if (QAction* action = Find(command)) action->setChecked(checked);
  }
}

void DialogMenuBar::CheckRadioItem(int firstCommand, int lastCommand, int checkedCommand) {
  // Example: range 200 to 203 with 202 checked makes each held command in that range a checkable
  // group member, marking 202 true and the others false; an unheld checkedCommand changes nothing.
  if (Find(checkedCommand) == nullptr) return;
  for (const auto& [command, action] : actions_) {
    if (command < firstCommand || command > lastCommand) continue;
    action->setCheckable(true);
    radioGroup_->addAction(action);
    checkMarks_[command] = command == checkedCommand;
  }
  // Clear the others before marking the one, so the group never holds two.
  for (const auto& [command, checked] : checkMarks_) {
    if (!checked) actions_.at(command)->setChecked(false);
  }
  actions_.at(checkedCommand)->setChecked(true);
}

void DialogMenuBar::ModifyItem(int command, const QString& text) {
  QAction* action = Find(command);
  if (action == nullptr) return;
  action->setText(text);
  // ModifyMenu with MF_STRING also resets the item to enabled and unchecked.
  action->setEnabled(true);
  // Only items CheckRadioItem has registered have a mark to clear; others were never made
  // checkable.
  if (checkMarks_.count(command) != 0) {
    checkMarks_[command] = false;
    action->setChecked(false);
  }
}

void DialogMenuBar::EnableItem(int command, bool enabled) {
  if (QAction* action = Find(command)) action->setEnabled(enabled);
}

void DialogMenuBar::DeleteItem(int command) {
  QAction* action = Find(command);
  if (action == nullptr) return;
  // Dropped from both maps first, so Find and RestoreCheckMarks treat the command as absent before
  // the action is deleted.
  actions_.erase(command);
  checkMarks_.erase(command);
  radioGroup_->removeAction(action);
  // The action is taken off every widget it was added to, bar or pop-up, so it leaves the menu at
  // once.
  for (QObject* holder : action->associatedObjects()) {
    if (auto* widget = qobject_cast<QWidget*>(holder)) widget->removeAction(action);
  }
  // The item may be the one whose choice is running.
  action->deleteLater();
}

// Schedules a repaint of the bar widget only.
void DialogMenuBar::Redraw() { bar_->update(); }

}  // namespace ombrel::ui::qt
