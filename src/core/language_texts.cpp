// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language_texts.h"

#include <array>
#include <cstddef>

namespace ombrel::localisation {
namespace {

// Each table holds one entry per language, indexed by languageIndex, and a seventh initializer
// fails to compile.
template <class T>
using PerLanguage = std::array<T, kLanguageCount>;

using MelodyList = std::array<std::string_view, kMelodyCount>;
using WeekdayList = std::array<std::string_view, kWeekdayCount>;

// The table index that every unknown language falls back to.
constexpr int kFrench = 0;
constexpr std::string_view kFormatPlaceholder = "%s";

constexpr PerLanguage<std::string_view> kConnectWords{
    "Connecter", "Verbinden", "Connect", "Accedere", "Prijava", "Belentkezzen",
};

// The Italian entry is the English word, not a translation.
constexpr PerLanguage<std::string_view> kDisconnectWords{
    "Déconnecter", "Abmelden", "Disconnect", "Disconnect", "Odjava", "Szétkapcsol",
};

// Each format must hold the placeholder. The static_assert below checks every entry at compile
// time, and only the first occurrence is replaced.
constexpr PerLanguage<std::string_view> kConnectFailureFormats{
    "Echec de connection à %s.", "Kein Verbindungsaufbau an %s möglich.",
    "Failed to connect to %s.",  "Errore di connessione a %s.",
    "Neuspela prijava %s.",      "Sikertelen bejelentkezes %s.",
};

constexpr PerLanguage<std::string_view> kDisconnectFailureTexts{
    "Echec de déconnection.",    "Keine Abmeldung möglich.", "Failed to disconnect.",
    "Errore di disconnessione.", "Neuspela odjava.",         "Sikertelen kikapcsolás.",
};

// The row is the language and the position within a row is melodyIndex, so a melody keeps the same
// position in every row. MelodyFor relies on this when it matches names from any language.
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

// Sunday comes first, in the order of std::tm's tm_wday and of the record's clockWeekday.
constexpr PerLanguage<WeekdayList> kWeekdayNames{{
    {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
    {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"domenica", "lunedi", "martedi", "mercoledi", "giovedi", "venerdi", "sabato"},
    {"nedelja", "ponedeljak", "utorak", "sreda", "cetvrtak", "petak", "subota"},
    {"Vasárnap", "Hétfo", "Kedd", "Szerda", "Csütörtök", "Péntek", "Szombat"},
}};

// Evaluated at compile time by the static_assert, so a format without "%s" stops the build.
constexpr bool EveryFormatHasPlaceholder() {
  for (const auto format : kConnectFailureFormats) {
    if (format.find(kFormatPlaceholder) == std::string_view::npos) return false;
  }
  return true;
}
// FormatConnectFailure splits each format at its placeholder.
static_assert(EveryFormatHasPlaceholder());

// The device may report any byte; an unknown language reads as French.
std::size_t TableIndex(int language) {
  // Any value outside 0..5, negative ones included, maps to French.
  return static_cast<std::size_t>(IsKnownLanguage(language) ? language : kFrench);
}

}  // namespace

bool IsKnownLanguage(int language) { return language >= 0 && language < kLanguageCount; }

// Each accessor indexes through TableIndex, so none reads past a table.
std::string_view ConnectWord(int language) { return kConnectWords[TableIndex(language)]; }

std::string_view DisconnectWord(int language) { return kDisconnectWords[TableIndex(language)]; }

std::string_view ConnectFailureFormat(int language) {
  return kConnectFailureFormats[TableIndex(language)];
}

std::string_view DisconnectFailureText(int language) {
  return kDisconnectFailureTexts[TableIndex(language)];
}

// Copies the text before the first "%s", then entryText verbatim, then the rest. English with
// entry "X" gives "Failed to connect to X." A "%" inside the entry stays literal because nothing
// is formatted.
std::string FormatConnectFailure(int language, std::string_view entryText) {
  const std::string_view format = ConnectFailureFormat(language);
  // Never npos here, since the static_assert guarantees a placeholder in every table entry.
  const std::size_t placeholder = format.find(kFormatPlaceholder);
  std::string message(format.substr(0, placeholder));
  message += entryText;
  message += format.substr(placeholder + kFormatPlaceholder.size());
  return message;
}

// The span views a constant table, so it stays valid for the whole run.
std::span<const std::string_view> MelodyNames(int language) {
  return kMelodyNames[TableIndex(language)];
}

// Seven names, with Sunday at position 0.
std::span<const std::string_view> WeekdayNames(int language) {
  return kWeekdayNames[TableIndex(language)];
}

}  // namespace ombrel::localisation
