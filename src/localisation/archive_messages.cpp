// SPDX-License-Identifier: GPL-3.0-or-later
#include "localisation/archive_messages.h"

#include <array>
#include <cstddef>

#include "localisation/language_tables.h"

namespace ombrel::localisation {
namespace {

// Each table below keeps one slot per language index, in this order: French, German, English,
// Italian, Serbian, Hungarian.
template <class T>
using ForEachLanguage = std::array<T, kLanguageCount>;

// This index is used for any language outside the table, and it is the one language whose singular
// also covers zero in PluralForm.
constexpr int kFrenchMessages = 0;
// Serbian is the only language with a third plural form, so PluralForm tests for this index before
// the two-form rule.
constexpr int kSerbianMessages = 4;

constexpr ForEachLanguage<std::string_view> kArchiveUnavailable{
    "L’archive des mesures n’est pas disponible : les enregistrements affichés ici ne sont pas "
    "sauvegardés.",
    "Das Messarchiv ist nicht verfügbar, daher werden die hier aufgeführten Einträge nicht "
    "gespeichert.",
    "The measurement archive is unavailable, so the records listed here are not saved.",
    "L’archivio delle misure non è disponibile, quindi le registrazioni elencate qui non vengono "
    "salvate.",
    "Arhiva merenja nije dostupna, pa zapisi navedeni ovde nisu sačuvani.",
    "A mérési archívum nem érhető el, ezért az itt felsorolt rekordok nincsenek mentve.",
};

constexpr ForEachLanguage<std::string_view> kNoArchive{
    "Aucune archive des mesures n’est configurée.", "Es ist kein Messarchiv eingerichtet.",
    "No measurement archive is configured.",         "Nessun archivio delle misure è configurato.",
    "Nije podešena nijedna arhiva merenja.",         "Nincs beállítva mérési archívum.",
};

constexpr ForEachLanguage<std::string_view> kListNotKept{
    "L’archive n’a pas gardé tous les enregistrements de la liste.",
    "Das Archiv hat nicht alle Einträge der Liste behalten.",
    "The archive did not keep every record of the list.",
    "L’archivio non ha conservato tutte le registrazioni dell’elenco.",
    "Arhiva nije sačuvala sve zapise liste.",
    "Az archívum nem őrizte meg a lista összes rekordját.",
};

// The plural forms of each language, in the order PluralForm picks them:
// one, then (Serbian only) few, then the rest. The count goes before.
struct UnsavedForms {
  std::string_view one;
  // This form is read only for Serbian, so the other languages leave it empty.
  std::string_view few;
  std::string_view other;
  // UnsavedRecordsQuestion appends this after a blank line, whichever plural form was chosen.
  std::string_view question;
};

// Each form starts with a space because the count's digits are put in front of it, so English with
// 3 reads "3 records of this list are not saved in the archive and would be lost."
constexpr ForEachLanguage<UnsavedForms> kUnsaved{{
    {" enregistrement de cette liste n’est pas sauvegardé dans l’archive et serait perdu.", "",
     " enregistrements de cette liste ne sont pas sauvegardés dans l’archive et seraient perdus.",
     "Effacer quand même la liste sur l’appareil ?"},
    {" Eintrag dieser Liste ist nicht im Archiv gespeichert und ginge verloren.", "",
     " Einträge dieser Liste sind nicht im Archiv gespeichert und gingen verloren.",
     "Die Liste auf dem Gerät trotzdem löschen?"},
    {" record of this list is not saved in the archive and would be lost.", "",
     " records of this list are not saved in the archive and would be lost.",
     "Erase the list on the device anyway?"},
    {" registrazione di questo elenco non è salvata nell’archivio e andrebbe persa.", "",
     " registrazioni di questo elenco non sono salvate nell’archivio e andrebbero perse.",
     "Cancellare comunque l’elenco sul dispositivo?"},
    {" zapis ove liste nije sačuvan u arhivi i bio bi izgubljen.",
     " zapisa ove liste nisu sačuvana u arhivi i bila bi izgubljena.",
     " zapisa ove liste nije sačuvano u arhivi i bilo bi izgubljeno.",
     "Ipak obrisati listu na uređaju?"},
    // Hungarian keeps the noun singular after a number.
    {" rekord ebből a listából nincs mentve az archívumba, és elveszne.", "",
     " rekord ebből a listából nincs mentve az archívumba, és elveszne.",
     "Mégis törli a listát a készüléken?"},
}};

constexpr ForEachLanguage<std::string_view> kEndLoan{
    "Les deux listes sont effacées. L’appareil est-il rendu ? Terminer son prêt au patient "
    "aujourd’hui : ses prochaines utilisations n’appartiendront à personne jusqu’au prochain prêt.",
    "Beide Listen sind gelöscht. Wurde das Gerät zurückgegeben? Seine Ausleihe an den Patienten "
    "heute beenden: Seine nächsten Anwendungen gehören bis zur nächsten Ausleihe niemandem.",
    "Both lists are erased. Has the device come back? End its loan to the patient today: its next "
    "uses belong to nobody until it is lent again.",
    "Entrambi gli elenchi sono cancellati. Il dispositivo è stato restituito? Terminare oggi il "
    "prestito al paziente: i prossimi utilizzi non apparterranno a nessuno fino al prossimo "
    "prestito.",
    "Obe liste su obrisane. Da li je uređaj vraćen? Završiti danas njegovu pozajmicu pacijentu: "
    "njegova sledeća korišćenja neće pripadati nikome do sledeće pozajmice.",
    "Mindkét lista törölve. Visszakerült a készülék? Ma befejezi a kölcsönzését a betegnek: a "
    "következő használatai senkihez sem tartoznak a következő kölcsönzésig.",
};

constexpr ForEachLanguage<QuestionButtons> kQuestionButtons{{
    {"&Oui", "&Non"},
    {"&Ja", "&Nein"},
    {"&Yes", "&No"},
    {"&Sì", "&No"},
    {"&Da", "&Ne"},
    {"&Igen", "&Nem"},
}};

// Negative and too-large languages both fall back to French, so every table lookup stays within
// the six slots; for example, 7 and -1 both give index 0.
std::size_t MessageIndex(int language) {
  return static_cast<std::size_t>(language >= 0 && language < kLanguageCount ? language
                                                                              : kFrenchMessages);
}

// The sign is dropped, so a negative count picks the same form as its magnitude.
std::string_view PluralForm(int language, long count, const UnsavedForms& forms) {
  const long magnitude = count < 0 ? -count : count;
  if (MessageIndex(language) == kSerbianMessages) {
    // For Serbian, a last digit of 1 other than 11 gives one (21, 101); a last digit of 2 to 4
    // other than 12 to 14 gives few (3, 24); everything else gives other (0, 12, 25, 111).
    const long lastDigit = magnitude % 10;
    const long lastTwo = magnitude % 100;
    if (lastDigit == 1 && lastTwo != 11) return forms.one;
    if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14)) return forms.few;
    return forms.other;
  }
  // French takes the singular for 0 and 1, the other languages for 1 only.
  const bool singular = MessageIndex(language) == kFrenchMessages ? magnitude <= 1 : magnitude == 1;
  return singular ? forms.one : forms.other;
}

}  // namespace

// The reason is appended as given, so an empty reason still leaves the text ending in the blank
// line.
std::string ArchiveUnavailableText(int language, std::string_view reason) {
  std::string text(kArchiveUnavailable[MessageIndex(language)]);
  text += "\n\n";
  text += reason;
  return text;
}

// These views point into constant tables of string literals, so they stay valid for the whole run.
std::string_view NoArchiveText(int language) { return kNoArchive[MessageIndex(language)]; }

std::string_view ListNotKeptText(int language) { return kListNotKept[MessageIndex(language)]; }

// std::to_string keeps a negative count's minus sign in the text, while PluralForm chooses the
// form by its magnitude; for example, Serbian with 22 gives "22", the few form, a blank line, then
// the question.
std::string UnsavedRecordsQuestion(int language, long count) {
  const UnsavedForms& forms = kUnsaved[MessageIndex(language)];
  std::string text = std::to_string(count);
  text += PluralForm(language, count, forms);
  text += "\n\n";
  text += forms.question;
  return text;
}

std::string_view EndLoanQuestion(int language) { return kEndLoan[MessageIndex(language)]; }

// Both captions come from the same language slot, so yes and no never mix languages.
QuestionButtons QuestionButtonsOf(int language) { return kQuestionButtons[MessageIndex(language)]; }

}  // namespace ombrel::localisation
