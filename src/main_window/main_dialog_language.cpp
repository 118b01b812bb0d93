// SPDX-License-Identifier: GPL-3.0-or-later
// Relabelling the main dialog in the device's language, and the six
// language commands.
#include <string>

#include "localisation/language_tables.h"
#include "main_window/main_dialog.h"
#include "ui/resource_ids.h"

namespace ombrel {

// Any index outside 0 to kLanguageCount-1 returns before anything changes, so the record and every
// table lookup below only see a valid language.
void CHID_OmbrelDlg::ApplyLanguage(int language) {
  if (language < 0 || language >= localisation::kLanguageCount) return;
  const auto index = static_cast<std::size_t>(language);
  deviceRecord.languageIndex = static_cast<std::uint8_t>(language);
  window().CheckMenuRadioItem(ids::kCmdLanguageFirst, ids::kCmdLanguageLast,
                              localisation::CommandForLanguage(language));
  for (const auto& item : localisation::RelabelledMenuItems()) {
    window().ModifyMenu(item.command, item.texts[index]);
    // The service items stay grayed whatever the connection.
    if (item.command == ids::kCmdParameters || item.command == ids::kCmdPatient) {
      window().EnableMenuItem(item.command, false);
    }
  }
  window().DrawMenuBar();
  for (const auto& label : localisation::RelabelledControls()) {
    window().SetText(label.controlId, label.texts[index]);
  }
  // The button's check state, not the connection flag, picks the word, so the label always matches
  // the toggle as shown.
  window().SetText(ids::kConnectButton, window().GetCheck(ids::kConnectButton) != 0
                                            ? localisation::DisconnectWord(language)
                                            : localisation::ConnectWord(language));
  // Emptying and refilling a list drops its selection, so both lists are re-selected from the
  // record at the end.
  window().ResetContent(ids::kMelodyList);
  for (const auto name : localisation::MelodyNames(language)) {
    window().AddString(ids::kMelodyList, name);
  }
  window().ResetContent(ids::kWeekdayList);
  for (const auto name : localisation::WeekdayNames(language)) {
    window().AddString(ids::kWeekdayList, name);
  }
  window().SetCurSel(ids::kWeekdayList, deviceRecord.clockWeekday);
  window().SetCurSel(ids::kMelodyList, deviceRecord.melodyIndex);
}

bool CHID_OmbrelDlg::ShowSettings() {
  const auto& r = deviceRecord;
  // A language the tables do not know leaves every text as it was.
  if (r.languageIndex < localisation::kLanguageCount) ApplyLanguage(r.languageIndex);
  // Divides the minutes by ten, less one: 10 minutes selects item 0 and 30 selects item 2, while a
  // value under 10 gives -1.
  window().SetCurSel(ids::kSleepInductionList, r.sleepInductionMinutes / 10 - 1);
  window().SetCurSel(ids::kMelodyList, r.melodyIndex);
  window().SetCheck(ids::kLightTherapyCheck, r.lightTherapyOn != 0 ? 1 : 0);
  window().SetCheck(ids::kMelodyTestButton, r.melodyTestOn != 0 ? 1 : 0);
  return true;
}

// A failed data exchange stops before any relabelling; without an open device only the dialog's
// texts change.
void CHID_OmbrelDlg::OnLanguageCommand(int language) {
  if (!UpdateData()) return;
  ApplyLanguage(language);
  if (!IsDeviceOpened()) return;
  // The settings report carries the new language index to the device, and the clock is redisplayed
  // only when both the write and the read-back succeed.
  if (WriteSettings() && ReadSettings()) ShowClock();
}

}  // namespace ombrel
