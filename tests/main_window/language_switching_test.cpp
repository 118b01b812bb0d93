// SPDX-License-Identifier: GPL-3.0-or-later
// Relabelling the main dialog from the language menu and from the record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localisation/language_tables.h"
#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

using Texts = std::vector<std::string>;

// Switches the main dialog's language by menu command and from the record, with and without a
// device.
class LanguageSwitching : public AppFixture {};

// One row per language command: the index it stores and sample texts expected after relabelling.
struct LanguageCase {
  int command;
  int language;
  const char* connectWord;
  const char* aboutCaption;
  const char* sunday;
  const char* firstMelody;
};

// With no device, each command stores its index, checks only its own radio item and relabels the
// menu captions, the button, both lists and each control in RelabelledControls. French is index 0,
// last, so the loop ends where it began.
TEST_F(LanguageSwitching, EachCommandRelabelsTheDialogAndMarksItsItem) {
  StartWith();
  const LanguageCase cases[] = {
      {ids::kCmdGerman, 1, "Verbinden", "&Über uns...", "Sonntag", "Für Elise"},
      {ids::kCmdEnglish, 2, "Connect", "&About...", "Sunday", "Für Elise"},
      {ids::kCmdItalian, 3, "Accedere", "&About...", "domenica", "Für Elise"},
      {ids::kCmdSerbian, 4, "Prijava", "&O tome...", "nedelja", "Für Elise"},
      {ids::kCmdHungarian, 5, "Belentkezzen", "&körülbelül...", "Vasárnap", "Für Elise"},
      {ids::kCmdFrench, 0, "Connecter", "&A propos...", "dimanche", "Lettre à Elise"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    ASSERT_TRUE(Main().MenuCommand(c.command));
    EXPECT_EQ(record().languageIndex, c.language);
    EXPECT_TRUE(Main().MenuItem(c.command)->radioChecked);
    for (const int other : {ids::kCmdFrench, ids::kCmdGerman, ids::kCmdEnglish, ids::kCmdItalian,
                            ids::kCmdSerbian, ids::kCmdHungarian}) {
      if (other != c.command) {
        EXPECT_FALSE(Main().MenuItem(other)->radioChecked) << other;
      }
    }
    // Only the About item is left to relabel; the service items stay removed.
    EXPECT_EQ(Main().MenuBarCaptions(), (Texts{"&Langue", c.aboutCaption}));
    EXPECT_EQ(Main().GetText(ids::kConnectButton), c.connectWord);
    EXPECT_EQ(Main().GetItemText(ids::kWeekdayList, 0), c.sunday);
    EXPECT_EQ(Main().GetItemText(ids::kMelodyList, 0), c.firstMelody);
    EXPECT_EQ(Main().GetCount(ids::kMelodyList), 7);
    EXPECT_EQ(Main().GetCount(ids::kWeekdayList), 7);
    // Each control's texts are indexed by language number.
    for (const auto& label : localisation::RelabelledControls()) {
      EXPECT_EQ(Main().GetText(label.controlId), label.texts[static_cast<std::size_t>(c.language)])
          << label.controlId;
    }
  }
  // No device: nothing went to one.
  EXPECT_EQ(recorder.Sequence(), "");
}

// Relabelling refills both lists and reselects from the record: melody 3 shows "Swiss anthem",
// weekday 6 shows Saturday, and indices 7 and 9, past the seven items, leave no selection.
TEST_F(LanguageSwitching, RelabellingReselectsTheCombosFromTheRecord) {
  StartWith();
  record().melodyIndex = 3;
  record().clockWeekday = 6;
  Main().MenuCommand(ids::kCmdEnglish);
  EXPECT_EQ(Main().GetCurSel(ids::kMelodyList), 3);
  EXPECT_EQ(Main().GetText(ids::kMelodyList), "Swiss anthem");
  EXPECT_EQ(Main().GetText(ids::kWeekdayList), "Saturday");
  record().melodyIndex = 7;
  record().clockWeekday = 9;
  Main().MenuCommand(ids::kCmdEnglish);
  EXPECT_EQ(Main().GetCurSel(ids::kMelodyList), -1);
  EXPECT_EQ(Main().GetCurSel(ids::kWeekdayList), -1);
}

// The list is chosen by minute count, not by position: 10, 25, 30 and 50 select 0, 1, 2 and 4, and
// counts not listed select nothing.
TEST_F(LanguageSwitching, ShowSettingsSelectsTheDurationByItsNumber) {
  StartWith();
  const struct {
    int minutes;
    int selected;
  } cases[] = {{10, 0}, {25, 1}, {30, 2}, {50, 4}, {5, -1}, {0, -1}, {60, -1}, {255, -1}};
  for (const auto& c : cases) {
    record().sleepInductionMinutes = static_cast<std::uint8_t>(c.minutes);
    main().ShowSettings();
    EXPECT_EQ(Main().GetCurSel(ids::kSleepInductionList), c.selected) << c.minutes;
  }
}

// The device's index 9 is kept in the record, yet no label changes: the weekday list keeps its
// French items.
TEST_F(LanguageSwitching, UnknownLanguageFromTheDeviceRelabelsNothing) {
  auto config = SaneOmbrel();
  config.state.settings.languageIndex = 9;
  config.state.settings.lightTherapyOn = 1;
  StartConnected(config);
  EXPECT_EQ(record().languageIndex, 9);
  EXPECT_EQ(Main().GetText(ids::kConnectionGroup), "Connection");
  EXPECT_EQ(Main().GetItemText(ids::kWeekdayList, 0), "dimanche");
  // The programme controls are still set from the record.
  EXPECT_EQ(Main().GetCheck(ids::kLightTherapyCheck), 1);
  // The button's words fall back to French.
  EXPECT_EQ(Main().GetText(ids::kConnectButton), "Déconnecter");
}

// Connected, the command writes the settings report 4 with the language in byte 3, reads 0x0B
// back, and the device then holds 3.
TEST_F(LanguageSwitching, WhileConnectedTheCommandWritesAndReadsBackTheSettings) {
  StartConnected();
  ASSERT_TRUE(Main().MenuCommand(ids::kCmdItalian));
  EXPECT_EQ(recorder.Sequence(), "W04 R0B");
  EXPECT_EQ(recorder.Sent()[0].at(3), 3);  // byte 3: the language
  EXPECT_EQ(Main().GetText(ids::kConnectButton), "Disconnect");
  EXPECT_EQ(Firmware().State().settings.languageIndex, 3);
}

// The settings write fails: nothing is read back and no message is shown, yet the record and the
// labels have already turned German.
TEST_F(LanguageSwitching, AFailedWriteStopsTheCommandButKeepsTheLabels) {
  StartConnected();
  Faults().FailNext(device::FaultPoint::OutputReport, 1, device::kHidTransferFailed,
                    device::kReportSettingsOut);
  Main().MenuCommand(ids::kCmdGerman);
  EXPECT_EQ(recorder.Sequence(), "W04");
  EXPECT_EQ(record().languageIndex, 1);
  EXPECT_EQ(Main().GetText(ids::kConnectButton), "Abmelden");
  EXPECT_TRUE(MessageTexts().empty());
}

// An empty clock edit stops the command before the language changes: the message is shown, focus
// returns to the minute and nothing is sent.
TEST_F(LanguageSwitching, AnEmptyClockEditStopsTheCommand) {
  StartConnected();
  ASSERT_TRUE(Main().Clear(ids::kMinuteEdit));
  Main().MenuCommand(ids::kCmdGerman);
  EXPECT_EQ(record().languageIndex, 0);
  EXPECT_EQ(MessageTexts(), (Texts{"Enter an integer."}));
  EXPECT_EQ(Main().focus(), ids::kMinuteEdit);
  EXPECT_EQ(recorder.Sequence(), "");
}

// Connecting reads language 1 from the device, relabels to German and checks its menu item.
TEST_F(LanguageSwitching, ConnectingTakesTheDevicesLanguage) {
  auto config = SaneOmbrel();
  config.state.settings.languageIndex = 1;
  StartConnected(config);
  EXPECT_EQ(Main().GetText(ids::kConnectButton), "Abmelden");
  EXPECT_EQ(Main().GetText(ids::kLightTherapyGroup), "Lichttherapie");
  EXPECT_TRUE(Main().MenuItem(ids::kCmdGerman)->radioChecked);
}

}  // namespace
}  // namespace ombrel::testing
