// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_menu.h"

#include <algorithm>

namespace ombrel::testing {
namespace {

// Separators are stored with this command so that no lookup can land on one.
constexpr int kNoCommand = 0;

// The item list (the bar or a pop-up) that holds `command`, or null.
template <class List>
List* ListHolding(List& list, int command) {
  // The search is depth-first: items of this list, then each item's pop-up in turn. The first list
  // holding the command wins.
  if (command == kNoCommand) return nullptr;
  for (auto& entry : list) {
    if (entry.command == command) return &list;
    if (auto* inner = ListHolding(entry.popup, command)) return inner;
  }
  return nullptr;
}

// The holding list is known to contain the command, so find_if cannot return end. The cast only
// gives a null result the same pointer type as the found entry, const or not.
template <class List>
auto* FindEntry(List& bar, int command) {
  auto* list = ListHolding(bar, command);
  if (list == nullptr) return static_cast<decltype(list->data())>(nullptr);
  return &*std::find_if(list->begin(), list->end(),
                        [command](const auto& entry) { return entry.command == command; });
}

}  // namespace

MemoryMenu::MemoryMenu(const ui::MenuTemplate& source) {
  for (const auto& item : source.items) bar_.push_back(FromTemplate(item));
}

MemoryMenu::Entry MemoryMenu::FromTemplate(const ui::MenuItemTemplate& source) {
  Entry entry;
  entry.command = source.separator ? kNoCommand : source.command;
  entry.state.caption = source.text;
  entry.state.grayed = source.grayed;
  for (const auto& child : source.popup) entry.popup.push_back(FromTemplate(child));
  return entry;
}

// Only the list that holds `checked` is cleared. `checked` is marked even when it lies outside
// first..last, and a command absent from the menu leaves every mark as it was.
void MemoryMenu::CheckRadioItem(int first, int last, int checked) {
  auto* list = ListHolding(bar_, checked);
  if (list == nullptr) return;
  for (auto& entry : *list) {
    if (entry.command >= first && entry.command <= last) entry.state.radioChecked = false;
  }
  FindEntry(bar_, checked)->state.radioChecked = true;
}

// grayed and radioChecked both reset to false, so a Modify after Enable(false) re-enables the
// item.
void MemoryMenu::Modify(int command, std::string_view caption) {
  if (auto* entry = FindEntry(bar_, command))
    entry->state = MenuItemState{std::string(caption), false, false};
}

void MemoryMenu::Enable(int command, bool enabled) {
  if (auto* entry = FindEntry(bar_, command)) entry->state.grayed = !enabled;
}

// Every entry with this command in the first list that holds it is removed. Copies in other
// pop-ups stay.
void MemoryMenu::Delete(int command) {
  auto* list = ListHolding(bar_, command);
  if (list == nullptr) return;
  std::erase_if(*list, [command](const Entry& entry) { return entry.command == command; });
}

// The state is returned by value, so changing it does not change the menu.
std::optional<MenuItemState> MemoryMenu::Item(int command) const {
  const auto* entry = FindEntry(bar_, command);
  if (entry == nullptr) return std::nullopt;
  return entry->state;
}

std::vector<std::string> MemoryMenu::BarCaptions() const {
  std::vector<std::string> captions;
  for (const auto& entry : bar_) captions.push_back(entry.state.caption);
  return captions;
}

}  // namespace ombrel::testing
