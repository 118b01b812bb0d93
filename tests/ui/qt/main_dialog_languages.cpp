// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/main_dialog_languages.h"

#include <cstddef>

#include "localisation/language_tables.h"
#include "ui/resource_ids.h"

namespace ombrel::ui::qt::tests {

void ShowInLanguage(QtDialogWindow& window, int language) {
  // The language is used directly as an index into each relabelled control's texts, so it must lie
  // within those tables (0 to 5 by the header).
  const auto index = static_cast<std::size_t>(language);
  for (const auto& label : localisation::RelabelledControls()) {
    window.SetText(label.controlId, label.texts[index]);
  }
  window.SetText(ids::kConnectButton, localisation::ConnectWord(language));
  // Each list is emptied before it is refilled, so showing a second language replaces the first
  // language's items instead of adding to them.
  window.ResetContent(ids::kMelodyList);
  for (const auto name : localisation::MelodyNames(language)) {
    window.AddString(ids::kMelodyList, name);
  }
  window.ResetContent(ids::kWeekdayList);
  for (const auto name : localisation::WeekdayNames(language)) {
    window.AddString(ids::kWeekdayList, name);
  }
}

}  // namespace ombrel::ui::qt::tests
