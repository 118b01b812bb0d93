// SPDX-License-Identifier: GPL-3.0-or-later
// The language tables checked text by text: a wrong accent, a lost leading
// blank or a swapped column shows up as the one cell that differs.
#include "localisation/language_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "ui/resource_ids.h"

namespace ombrel::localisation {
namespace {

using Texts = std::array<std::string_view, kLanguageCount>;

// Names only for failure traces, indexed by language number, in the same order as every column
// below.
constexpr std::array<std::string_view, kLanguageCount> kLanguageNames{
    "French", "German", "English", "Italian", "Serbian", "Hungarian"};

// One row per language: connect word, disconnect word, connect failure
// format, disconnect failure text.
struct WordRow {
  // Compared as exact strings, so any change of spelling or accent in the tables must be made here
  // too.
  std::string_view connect;
  std::string_view disconnect;
  std::string_view connectFailure;
  std::string_view disconnectFailure;
};

// One row per language, in language-number order.
constexpr std::array<WordRow, kLanguageCount> kExpectedWords{{
    {"Connecter", "Déconnecter", "Echec de connection à %s.", "Echec de déconnection."},
    {"Verbinden", "Abmelden", "Kein Verbindungsaufbau an %s möglich.", "Keine Abmeldung möglich."},
    {"Connect", "Disconnect", "Failed to connect to %s.", "Failed to disconnect."},
    {"Accedere", "Disconnect", "Errore di connessione a %s.", "Errore di disconnessione."},
    {"Prijava", "Odjava", "Neuspela prijava %s.", "Neuspela odjava."},
    {"Belentkezzen", "Szétkapcsol", "Sikertelen bejelentkezes %s.", "Sikertelen kikapcsolás."},
}};

// SCOPED_TRACE names the language in any failure in the loop.
TEST(LanguageWordLists, EveryLanguageHasItsFourTexts) {
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguageNames[static_cast<std::size_t>(language)]);
    const auto& expected = kExpectedWords[static_cast<std::size_t>(language)];
    EXPECT_EQ(ConnectWord(language), expected.connect);
    EXPECT_EQ(DisconnectWord(language), expected.disconnect);
    EXPECT_EQ(ConnectFailureFormat(language), expected.connectFailure);
    // The connect failure text is a format with one %s, filled by FormatConnectFailure.
    EXPECT_EQ(DisconnectFailureText(language), expected.disconnectFailure);
  }
}

// An expected row: a control or command id with one text per language.
struct ExpectedLabel {
  int id;
  Texts texts;
};

// Checks a relabelling table: the same IDs in the same order (the order in
// which they are set), and every text of every language.
template <class Row, std::size_t N>
void ExpectLabels(std::span<const Row> actual, const std::array<ExpectedLabel, N>& expected,
                  int Row::*id) {
  // ASSERT stops the check when rows are missing or extra, before the loop below indexes past the
  // actual span.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t row = 0; row < expected.size(); ++row) {
    SCOPED_TRACE("row for " + std::to_string(expected[row].id));
    // The id is read through a pointer to member, so the same check serves ControlLabel::controlId
    // and MenuLabel::command.
    EXPECT_EQ(actual[row].*id, expected[row].id);
    for (std::size_t language = 0; language < kLanguageCount; ++language) {
      EXPECT_EQ(actual[row].texts[language], expected[row].texts[language])
          << kLanguageNames[language];
    }
  }
}

// Control ids in the order the relabelling sets them; the two leading blanks of the dawn label
// belong to the text.
constexpr std::array<ExpectedLabel, 8> kExpectedControls{{
    {1090, {"Connection", "Verbindung", "Connection", "Collegamento", "Veza", "Kapcsolat"}},
    {1044,
     {"Induction au sommeil [min]", "Schlaf Induktionszeit [min]", "Sleep induction time [min]",
      "Induzione del sonno [min]", "Vreme indukcije sna [min]", "Alvás indukciós idejét [min]"}},
    {1084,
     {"Luminothérapie", "Lichttherapie", "Light therapy", "Terapia della luce",
      "Svetlosna terapija", "Fényterápia"}},
    {1087,
     {"Heure et mélodie du réveil", "Weckzeit und Melodie", "Alarm time and melody",
      "Ora e melodia della sveglia", "Vreme i melodija alarma", "Ebresztési és dallam ido"}},
    {1088,
     {"Date et heure de Ombrel", "Ombrel Datum und Uhrzeit", "Ombrel time and date",
      "Data e ora del Ombrel", "Datum i vreme Ombrel", "Dátuma és idopontja Ombrel"}},
    {1076, {"  aube", "  Dämmerung", "  dawn", "  lama", "  zora", "  hajnal"}},
    {1003, {"mélodie", "Melodie", "melody", "melodia", "melodija", "dallam"}},
    {1069,
     {"&Heure du système", "&Systemzeit", "&System time", "&Ora di sistema", "&Sistemsko vreme",
      "&Rendszerido"}},
}};

TEST(LanguageRelabelling, ControlsInTheirOrderWithEveryText) {
  ExpectLabels(RelabelledControls(), kExpectedControls, &ControlLabel::controlId);
}

// Menu command ids in the order they are relabelled.
constexpr std::array<ExpectedLabel, 4> kExpectedMenuItems{{
    {32786,
     {"&Paramètres...", "&Einstellungen...", "&Parameters...", "&Parametri...", "&Podešavanja...",
      "&Beállítások..."}},
    {32784, {"&Test...", "&Test...", "&Test...", "&Prova...", "&Proba...", "&Teszt..."}},
    {32787,
     {"&Patient...", "&Patient...", "&Patient...", "&Paziente...", "&Pacijent...", "&Beteg..."}},
    {32783,
     {"&A propos...", "&Über uns...", "&About...", "&About...", "&O tome...", "&körülbelül..."}},
}};

TEST(LanguageRelabelling, MenuItemsInTheirOrderWithEveryText) {
  ExpectLabels(RelabelledMenuItems(), kExpectedMenuItems, &MenuLabel::command);
}

// Lists by position, one column per language.
using ListColumns = std::array<Texts, 7>;

// lookup gives one language's list; every language must have all seven entries, position by
// position.
void ExpectLists(std::span<const std::string_view> (*lookup)(int), const ListColumns& expected) {
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguageNames[static_cast<std::size_t>(language)]);
    const auto names = lookup(language);
    ASSERT_EQ(names.size(), expected.size());
    // Expected cells are read as [position][language], so each table row lists one item in every
    // language.
    for (std::size_t position = 0; position < expected.size(); ++position) {
      EXPECT_EQ(names[position], expected[position][static_cast<std::size_t>(language)])
          << "position " << position;
    }
  }
}

// Positions are the same in every language; only the names are translated.
constexpr ListColumns kExpectedMelodies{{
    {"Lettre à Elise", "Für Elise", "Für Elise", "Für Elise", "Für Elise", "Für Elise"},
    {"Les Sardines", "Les Sardines", "Les Sardines", "Les Sardines", "Les Sardines",
     "Les Sardines"},
    {"Indiana Jones", "Indiana Jones", "Indiana Jones", "Indiana Jones", "Indiana Jones",
     "Indiana Jones"},
    {"Hymne CH", "Schweizer Psalm", "Swiss anthem", "Salmo swizzero", "Svajcarska himna",
     "Svájci himnusz"},
    {"Hymne AUS", "AUS Psalm", "Australian anthem", "Salmo australiano", "Australijska himna",
     "Ausztrál himnusz"},
    {"La Marseillaise", "La Marseillaise", "La Marseillaise", "Salmo francese", "Francuska himna",
     "Francia himnusz"},
    {"G'Day G'Day", "G'Day G'Day", "G'Day G'Day", "G'Day G'Day", "G'Day G'Day", "G'Day G'Day"},
}};

TEST(LanguageLists, MelodyNamesOfEveryLanguage) { ExpectLists(MelodyNames, kExpectedMelodies); }

// Position 0 is Sunday in every language.
constexpr ListColumns kExpectedWeekdays{{
    {"dimanche", "Sonntag", "Sunday", "domenica", "nedelja", "Vasárnap"},
    {"lundi", "Montag", "Monday", "lunedi", "ponedeljak", "Hétfo"},
    {"mardi", "Dienstag", "Tuesday", "martedi", "utorak", "Kedd"},
    {"mercredi", "Mittwoch", "Wednesday", "mercoledi", "sreda", "Szerda"},
    {"jeudi", "Donnerstag", "Thursday", "giovedi", "cetvrtak", "Csütörtök"},
    {"vendredi", "Freitag", "Friday", "venerdi", "petak", "Péntek"},
    {"samedi", "Samstag", "Saturday", "sabato", "subota", "Szombat"},
}};

TEST(LanguageLists, WeekdayNamesOfEveryLanguageSundayFirst) {
  ExpectLists(WeekdayNames, kExpectedWeekdays);
}

// One language number paired with its menu command id.
struct CommandCase {
  int language;
  int command;
};

// Hungarian sits between English and Italian in the command numbering.
constexpr std::array<CommandCase, kLanguageCount> kCommands{{
    {0, ids::kCmdFrench},
    {1, ids::kCmdGerman},
    {2, ids::kCmdEnglish},
    {3, ids::kCmdItalian},
    {4, ids::kCmdSerbian},
    {5, 32779},
}};

// The two lookups must be inverse over all six languages; Hungarian's command appears as the
// number 32779.
TEST(LanguageCommands, MapBothWays) {
  for (const auto& [language, command] : kCommands) {
    SCOPED_TRACE(kLanguageNames[static_cast<std::size_t>(language)]);
    EXPECT_EQ(CommandForLanguage(language), command);
    EXPECT_EQ(LanguageForCommand(command), language);
  }
}

// Every language command lies within the inclusive range kCmdLanguageFirst to kCmdLanguageLast.
TEST(LanguageCommands, EveryCommandLiesInTheRadioRange) {
  for (int language = 0; language < kLanguageCount; ++language) {
    EXPECT_GE(CommandForLanguage(language), ids::kCmdLanguageFirst);
    EXPECT_LE(CommandForLanguage(language), ids::kCmdLanguageLast);
  }
}

// Zero, ids inside the range that name no language, and other commands all give nullopt.
TEST(LanguageCommands, OtherCommandsAreNoLanguage) {
  // 32777 and 32778 are the unused IDs inside the radio range.
  for (const int command : {0, 32773, 32777, 32778, 32782, ids::kCmdAbout, ids::kCmdTest}) {
    EXPECT_EQ(LanguageForCommand(command), std::nullopt) << command;
  }
}

// Negative, equal to the count, and larger numbers all fall back to the French texts and lists,
// while CommandForLanguage gives 0, which LanguageForCommand maps to no language.
TEST(LanguageFallback, UnknownLanguageReadsFrenchAndHasNoCommand) {
  for (const int language : {-1, kLanguageCount, 255, 1 << 20}) {
    SCOPED_TRACE(language);
    EXPECT_EQ(CommandForLanguage(language), 0);
    EXPECT_EQ(ConnectWord(language), "Connecter");
    EXPECT_EQ(DisconnectWord(language), "Déconnecter");
    EXPECT_EQ(ConnectFailureFormat(language), "Echec de connection à %s.");
    EXPECT_EQ(DisconnectFailureText(language), "Echec de déconnection.");
    // Formatting uses the fallback format as well.
    EXPECT_EQ(FormatConnectFailure(language, "X"), "Echec de connection à X.");
    ASSERT_EQ(MelodyNames(language).size(), 7u);
    EXPECT_EQ(MelodyNames(language)[0], "Lettre à Elise");
    ASSERT_EQ(WeekdayNames(language).size(), 7u);
    EXPECT_EQ(WeekdayNames(language)[0], "dimanche");
  }
}

// A language, the entry text put in for %s, and the exact resulting message.
struct FailureCase {
  int language;
  std::string_view entryText;
  std::string_view message;
};

// Entry texts come from the device's product string: conversion characters
// in them must reach the message as they are.
constexpr std::array<FailureCase, 6> kFailureCases{{
    {0, "Ombrel 1", "Echec de connection à Ombrel 1."},
    {1, "Ombrel", "Kein Verbindungsaufbau an Ombrel möglich."},
    {2, "Ombrel %s", "Failed to connect to Ombrel %s."},
    {3, "%n%n%n", "Errore di connessione a %n%n%n."},
    {4, "100% %d %x", "Neuspela prijava 100% %d %x."},
    {5, "", "Sikertelen bejelentkezes ."},
}};

// The entry is inserted as data, not read as a format: %s, %n, %d and a lone % pass through
// unchanged, and an empty entry leaves only the space before the period.
TEST(LanguageFailureMessage, EntryTextTakesThePlaceholderLiterally) {
  for (const auto& [language, entryText, message] : kFailureCases) {
    EXPECT_EQ(FormatConnectFailure(language, entryText), message) << entryText;
  }
}

}  // namespace
}  // namespace ombrel::localisation
