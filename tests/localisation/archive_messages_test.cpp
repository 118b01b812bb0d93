// SPDX-License-Identifier: GPL-3.0-or-later
#include "localisation/archive_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrel::localisation {
namespace {

// Language number as the device reports it, record count, and the full expected text.
struct QuestionCase {
  int language;
  long count;
  const char* text;
};

TEST(ArchiveMessagesTest, TheEraseQuestionAgreesWithTheCountInEachLanguage) {
  // Rows probe each plural rule: French takes the singular for 0 and 1; Serbian takes one form for
  // 21, another for 23, and a third for 5, 11 and 12, so it looks at the last digits and sets the
  // teens apart.
  const QuestionCase cases[] = {
      {2, 12,
       "12 records of this list are not saved in the archive and would be lost.\n\n"
       "Erase the list on the device anyway?"},
      {2, 1,
       "1 record of this list is not saved in the archive and would be lost.\n\n"
       "Erase the list on the device anyway?"},
      {0, 1,
       "1 enregistrement de cette liste n’est pas sauvegardé dans l’archive et serait perdu.\n\n"
       "Effacer quand même la liste sur l’appareil ?"},
      {0, 0,
       "0 enregistrement de cette liste n’est pas sauvegardé dans l’archive et serait perdu.\n\n"
       "Effacer quand même la liste sur l’appareil ?"},
      {0, 2,
       "2 enregistrements de cette liste ne sont pas sauvegardés dans l’archive et seraient "
       "perdus.\n\nEffacer quand même la liste sur l’appareil ?"},
      {1, 1,
       "1 Eintrag dieser Liste ist nicht im Archiv gespeichert und ginge verloren.\n\n"
       "Die Liste auf dem Gerät trotzdem löschen?"},
      {1, 255,
       "255 Einträge dieser Liste sind nicht im Archiv gespeichert und gingen verloren.\n\n"
       "Die Liste auf dem Gerät trotzdem löschen?"},
      {3, 2,
       "2 registrazioni di questo elenco non sono salvate nell’archivio e andrebbero perse.\n\n"
       "Cancellare comunque l’elenco sul dispositivo?"},
      {4, 21,
       "21 zapis ove liste nije sačuvan u arhivi i bio bi izgubljen.\n\n"
       "Ipak obrisati listu na uređaju?"},
      {4, 23,
       "23 zapisa ove liste nisu sačuvana u arhivi i bila bi izgubljena.\n\n"
       "Ipak obrisati listu na uređaju?"},
      {4, 12,
       "12 zapisa ove liste nije sačuvano u arhivi i bilo bi izgubljeno.\n\n"
       "Ipak obrisati listu na uređaju?"},
      {4, 11,
       "11 zapisa ove liste nije sačuvano u arhivi i bilo bi izgubljeno.\n\n"
       "Ipak obrisati listu na uređaju?"},
      {4, 5,
       "5 zapisa ove liste nije sačuvano u arhivi i bilo bi izgubljeno.\n\n"
       "Ipak obrisati listu na uređaju?"},
      {5, 3,
       "3 rekord ebből a listából nincs mentve az archívumba, és elveszne.\n\n"
       "Mégis törli a listát a készüléken?"},
      // A language the device should not report reads as French.
      {9, 2,
       "2 enregistrements de cette liste ne sont pas sauvegardés dans l’archive et seraient "
       "perdus.\n\nEffacer quand même la liste sur l’appareil ?"},
  };
  // Each row is checked separately, so a failure names its language and count.
  for (const QuestionCase& c : cases) {
    EXPECT_EQ(UnsavedRecordsQuestion(c.language, c.count), c.text)
        << "language " << c.language << ", " << c.count << " records";
  }
}

TEST(ArchiveMessagesTest, UnavailableArchiveKeepsTheReasonAfterABlankLine) {
  // The reason is appended unchanged after a blank line.
  EXPECT_EQ(ArchiveUnavailableText(1, "Die Platte ist voll."),
            "Das Messarchiv ist nicht verfügbar, daher werden die hier aufgeführten Einträge "
            "nicht gespeichert.\n\nDie Platte ist voll.");
  EXPECT_EQ(NoArchiveText(5), "Nincs beállítva mérési archívum.");
  // A negative language number reads French too.
  EXPECT_EQ(NoArchiveText(-1), "Aucune archive des mesures n’est configurée.");
}

TEST(ArchiveMessagesTest, QuestionButtonsSpeakTheDialogsLanguage) {
  // Button texts carry their & mnemonics; language 6, past the last one, gives the French text.
  EXPECT_EQ(QuestionButtonsOf(0).yes, "&Oui");
  EXPECT_EQ(QuestionButtonsOf(1).no, "&Nein");
  EXPECT_EQ(QuestionButtonsOf(3).yes, "&Sì");
  EXPECT_EQ(QuestionButtonsOf(4).no, "&Ne");
  EXPECT_EQ(QuestionButtonsOf(5).yes, "&Igen");
  EXPECT_EQ(QuestionButtonsOf(6).yes, "&Oui");
}

}  // namespace
}  // namespace ombrel::localisation
