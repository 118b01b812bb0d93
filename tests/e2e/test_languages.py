# SPDX-License-Identifier: GPL-3.0-or-later
"""The language menu: each language relabels the main dialog and is written
to the connected device in output report 0x04."""

from harness import ids
from harness.e2e_case import E2ECase

MAIN = ids.kMainDialogId
LABELLED = (ids.kConnectionGroup, ids.kSleepInductionGroup, ids.kLightTherapyGroup,
            ids.kAlarmGroup, ids.kClockGroup, ids.kDawnCheck, ids.kMelodyTestButton,
            ids.kSystemTimeButton, ids.kConnectButton, ids.kMelodyList, ids.kWeekdayList)
# Per language, in the order of LABELLED: the bench device is connected, its
# melody is the first and its weekday Friday.
LANGUAGES = [
    # (name, position in the "&Langue" menu, languageIndex, texts)
    ("German", 1, 1, ("Verbindung", "Schlaf Induktionszeit [min]", "Lichttherapie",
                      "Weckzeit und Melodie", "Ombrel Datum und Uhrzeit", "  Dämmerung",
                      "Melodie", "&Systemzeit", "Abmelden", "Für Elise", "Freitag")),
    ("English", 2, 2, ("Connection", "Sleep induction time [min]", "Light therapy",
                       "Alarm time and melody", "Ombrel time and date", "  dawn", "melody",
                       "&System time", "Disconnect", "Für Elise", "Friday")),
    ("Italian", 3, 3, ("Collegamento", "Induzione del sonno [min]", "Terapia della luce",
                       "Ora e melodia della sveglia", "Data e ora del Ombrel", "  lama",
                       "melodia", "&Ora di sistema", "Disconnect", "Für Elise", "venerdi")),
    ("Serbian", 4, 4, ("Veza", "Vreme indukcije sna [min]", "Svetlosna terapija",
                       "Vreme i melodija alarma", "Datum i vreme Ombrel", "  zora", "melodija",
                       "&Sistemsko vreme", "Odjava", "Für Elise", "petak")),
    ("Hungarian", 5, 5, ("Kapcsolat", "Alvás indukciós idejét [min]", "Fényterápia",
                         "Ebresztési és dallam ido", "Dátuma és idopontja Ombrel", "  hajnal",
                         "dallam", "&Rendszerido", "Szétkapcsol", "Für Elise", "Péntek")),
    ("French", 0, 0, ("Connection", "Induction au sommeil [min]", "Luminothérapie",
                      "Heure et mélodie du réveil", "Date et heure de Ombrel", "  aube",
                      "mélodie", "&Heure du système", "Déconnecter", "Lettre à Elise",
                      "vendredi")),
]
LANGUAGE_BYTE = 3
# The bench device's settings block: 30 min, first melody, melody test and
# light therapy off, intensities 80 % and 20 % (sent as the value less one).
SETTINGS = (30, 0, None, 0, 0, 79, 19)


class LanguageMenu(E2ECase):
    def test_each_language_relabels_the_dialog_and_is_written_to_the_device(self):
        self.connect_from_list()
        self.wait_for_state(MAIN, ids.kConnectButton, text="Déconnecter")
        for name, position, language, texts in LANGUAGES:
            with self.subTest(name):
                mark = self.trace.mark()
                self.choose_language(position)
                report = self.wait_for_output_reports(mark, ids.kReportSettingsOut)[0]
                expected = bytes([ids.kReportSettingsOut, *(
                    language if byte is None else byte for byte in SETTINGS)])
                self.assertEqual(report, expected)
                self.assertEqual(report[LANGUAGE_BYTE], language)
                shown = tuple(self.text(MAIN, control) for control in LABELLED)
                self.assertEqual(shown, texts)
