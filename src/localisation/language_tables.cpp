// SPDX-License-Identifier: GPL-3.0-or-later
#include "localisation/language_tables.h"

#include <cstddef>

#include "ui/resource_ids.h"

namespace ombrel::localisation {
namespace {

// Sizing the array by kLanguageCount gives every table one slot per language index.
template <class T>
using PerLanguage = std::array<T, kLanguageCount>;

// The commands do not follow the index: Hungarian's lies between English's
// and Italian's, so only this table maps one to the other.
constexpr PerLanguage<int> kLanguageCommands{
    ids::kCmdFrench,  ids::kCmdGerman,  ids::kCmdEnglish,
    ids::kCmdItalian, ids::kCmdSerbian, ids::kCmdHungarian,
};

// There are eight controls, each with its captions in language index order, and RelabelledControls
// hands them out in array order.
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

// There are four menu items, with captions in language index order; an ampersand marks each
// caption's accelerator letter.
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

}  // namespace

// IsKnownLanguage guards the index before the array is read, and 0 is returned otherwise; for
// example, 5 gives ids::kCmdHungarian.
int CommandForLanguage(int language) {
  return IsKnownLanguage(language) ? kLanguageCommands[static_cast<std::size_t>(language)] : 0;
}

// The six commands are searched in order, and the matching slot's index is the language, so
// ids::kCmdHungarian gives 5 even though its command lies between English's and Italian's.
std::optional<int> LanguageForCommand(int command) {
  for (int language = 0; language < kLanguageCount; ++language) {
    if (kLanguageCommands[static_cast<std::size_t>(language)] == command) return language;
  }
  return std::nullopt;
}

// The span views a namespace-scope constant table, so callers may keep it after the call.
std::span<const ControlLabel> RelabelledControls() { return kControlLabels; }

std::span<const MenuLabel> RelabelledMenuItems() { return kMenuLabels; }

}  // namespace ombrel::localisation
