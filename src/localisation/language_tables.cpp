// SPDX-License-Identifier: GPL-3.0-or-later
#include "localisation/language_tables.h"

#include <cstddef>

#include "ui/resource_ids.h"

namespace ombrel::localisation {
namespace {

template <class T>
using PerLanguage = std::array<T, kLanguageCount>;

using MelodyList = std::array<std::string_view, kMelodyCount>;
using WeekdayList = std::array<std::string_view, kWeekdayCount>;

constexpr int kFrench = 0;
constexpr std::string_view kFormatPlaceholder = "%s";

// The commands do not follow the index: Hungarian's lies between English's
// and Italian's, so only this table maps one to the other.
constexpr PerLanguage<int> kLanguageCommands{
    ids::kCmdFrench,  ids::kCmdGerman,  ids::kCmdEnglish,
    ids::kCmdItalian, ids::kCmdSerbian, ids::kCmdHungarian,
};

constexpr PerLanguage<std::string_view> kConnectWords{
    "Connecter", "Verbinden", "Connect", "Accedere", "Prijava", "Belentkezzen",
};

// The Italian entry is the English word, not a translation.
constexpr PerLanguage<std::string_view> kDisconnectWords{
    "Déconnecter", "Abmelden", "Disconnect", "Disconnect", "Odjava", "Szétkapcsol",
};

constexpr PerLanguage<std::string_view> kConnectFailureFormats{
    "Echec de connection à %s.", "Kein Verbindungsaufbau an %s möglich.",
    "Failed to connect to %s.",  "Errore di connessione a %s.",
    "Neuspela prijava %s.",      "Sikertelen bejelentkezes %s.",
};

constexpr PerLanguage<std::string_view> kDisconnectFailureTexts{
    "Echec de déconnection.",    "Keine Abmeldung möglich.", "Failed to disconnect.",
    "Errore di disconnessione.", "Neuspela odjava.",         "Sikertelen kikapcsolás.",
};

constexpr std::array<ControlLabel, 8> kControlLabels{{
    {ids::kConnectionGroup,
     {"Connection", "Verbindung", "Connection", "Collegamento", "Veza", "Kapcsolat"}},
    {ids::kSleepInductionGroup,
     {"Induction au sommeil [min]", "Schlaf Induktionszeit [min]", "Sleep induction time [min]",
      "Induzione del sonno [min]", "Vreme indukcije sna [min]", "Alvás indukciós idejét [min]"}},
    {ids::kLightTherapyGroup,
     {"Luminothérapie", "Lichttherapie", "Light therapy", "Terapia della luce",
      "Svetlosna terapija", "Fényterápia"}},
    {ids::kAlarmGroup,
     {"Heure et mélodie du réveil", "Weckzeit und Melodie", "Alarm time and melody",
      "Ora e melodia della sveglia", "Vreme i melodija alarma", "Ebresztési és dallam ido"}},
    {ids::kClockGroup,
     {"Date et heure de Ombrel", "Ombrel Datum und Uhrzeit", "Ombrel time and date",
      "Data e ora del Ombrel", "Datum i vreme Ombrel", "Dátuma és idopontja Ombrel"}},
    // The leading blanks keep the caption clear of the box.
    {ids::kDawnCheck, {"  aube", "  Dämmerung", "  dawn", "  lama", "  zora", "  hajnal"}},
    {ids::kMelodyTestButton, {"mélodie", "Melodie", "melody", "melodia", "melodija", "dallam"}},
    {ids::kSystemTimeButton,
     {"&Heure du système", "&Systemzeit", "&System time", "&Ora di sistema", "&Sistemsko vreme",
      "&Rendszerido"}},
}};

constexpr std::array<MenuLabel, 4> kMenuLabels{{
    {ids::kCmdParameters,
     {"&Paramètres...", "&Einstellungen...", "&Parameters...", "&Parametri...", "&Podešavanja...",
      "&Beállítások..."}},
    {ids::kCmdTest, {"&Test...", "&Test...", "&Test...", "&Prova...", "&Proba...", "&Teszt..."}},
    {ids::kCmdPatient,
     {"&Patient...", "&Patient...", "&Patient...", "&Paziente...", "&Pacijent...", "&Beteg..."}},
    {ids::kCmdAbout,
     {"&A propos...", "&Über uns...", "&About...", "&About...", "&O tome...", "&körülbelül..."}},
}};

constexpr PerLanguage<MelodyList> kMelodyNames{{
    {"Lettre à Elise", "Les Sardines", "Indiana Jones", "Hymne CH", "Hymne AUS", "La Marseillaise",
     "G'Day G'Day"},
    {"Für Elise", "Les Sardines", "Indiana Jones", "Schweizer Psalm", "AUS Psalm",
     "La Marseillaise", "G'Day G'Day"},
    {"Für Elise", "Les Sardines", "Indiana Jones", "Swiss anthem", "Australian anthem",
     "La Marseillaise", "G'Day G'Day"},
    {"Für Elise", "Les Sardines", "Indiana Jones", "Salmo swizzero", "Salmo australiano",
     "Salmo francese", "G'Day G'Day"},
    {"Für Elise", "Les Sardines", "Indiana Jones", "Svajcarska himna", "Australijska himna",
     "Francuska himna", "G'Day G'Day"},
    {"Für Elise", "Les Sardines", "Indiana Jones", "Svájci himnusz", "Ausztrál himnusz",
     "Francia himnusz", "G'Day G'Day"},
}};

constexpr PerLanguage<WeekdayList> kWeekdayNames{{
    {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
    {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"domenica", "lunedi", "martedi", "mercoledi", "giovedi", "venerdi", "sabato"},
    {"nedelja", "ponedeljak", "utorak", "sreda", "cetvrtak", "petak", "subota"},
    {"Vasárnap", "Hétfo", "Kedd", "Szerda", "Csütörtök", "Péntek", "Szombat"},
}};

constexpr bool EveryFormatHasPlaceholder() {
  for (const auto format : kConnectFailureFormats) {
    if (format.find(kFormatPlaceholder) == std::string_view::npos) return false;
  }
  return true;
}
// FormatConnectFailure splits each format at its placeholder.
static_assert(EveryFormatHasPlaceholder());

bool IsKnownLanguage(int language) { return language >= 0 && language < kLanguageCount; }

// The device may report any byte; an unknown language reads as French.
std::size_t TableIndex(int language) {
  return static_cast<std::size_t>(IsKnownLanguage(language) ? language : kFrench);
}

}  // namespace

int CommandForLanguage(int language) {
  return IsKnownLanguage(language) ? kLanguageCommands[TableIndex(language)] : 0;
}

std::optional<int> LanguageForCommand(int command) {
  for (int language = 0; language < kLanguageCount; ++language) {
    if (kLanguageCommands[TableIndex(language)] == command) return language;
  }
  return std::nullopt;
}

std::string_view ConnectWord(int language) { return kConnectWords[TableIndex(language)]; }

std::string_view DisconnectWord(int language) { return kDisconnectWords[TableIndex(language)]; }

std::string_view ConnectFailureFormat(int language) {
  return kConnectFailureFormats[TableIndex(language)];
}

std::string_view DisconnectFailureText(int language) {
  return kDisconnectFailureTexts[TableIndex(language)];
}

std::string FormatConnectFailure(int language, std::string_view entryText) {
  const std::string_view format = ConnectFailureFormat(language);
  const std::size_t placeholder = format.find(kFormatPlaceholder);
  std::string message(format.substr(0, placeholder));
  message += entryText;
  message += format.substr(placeholder + kFormatPlaceholder.size());
  return message;
}

std::span<const ControlLabel> RelabelledControls() { return kControlLabels; }

std::span<const MenuLabel> RelabelledMenuItems() { return kMenuLabels; }

std::span<const std::string_view> MelodyNames(int language) {
  return kMelodyNames[TableIndex(language)];
}

std::span<const std::string_view> WeekdayNames(int language) {
  return kWeekdayNames[TableIndex(language)];
}

}  // namespace ombrel::localisation
