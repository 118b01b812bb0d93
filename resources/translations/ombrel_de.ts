<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChartTexts</name>
    <message>
        <source>&lt; 1 min</source>
        <translation>&lt; 1 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week (Monday to Sunday)</source>
        <translation>Woche (Montag bis Sonntag)</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Minutes per day</source>
        <translation>Minuten pro Tag</translation>
    </message>
    <message>
        <source>Minutes per day, weekly mean</source>
        <translation>Minuten pro Tag, Wochenmittel</translation>
    </message>
    <message>
        <source>Minutes per day, monthly mean</source>
        <translation>Minuten pro Tag, Monatsmittel</translation>
    </message>
    <message>
        <source>%1 to %2, mean per day</source>
        <translation>%1 bis %2, Mittel pro Tag</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Threshold: %1</source>
        <translation>Schwelle: %1</translation>
    </message>
    <message>
        <source>Threshold of %1: %2</source>
        <translation>Schwelle für %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2, used on %3 of %4 days</source>
        <translation>%1: %2, an %3 von %4 Tagen genutzt</translation>
    </message>
    <message>
        <source>%1: no use</source>
        <translation>%1: keine Nutzung</translation>
    </message>
    <message>
        <source>%1: started at %2</source>
        <translation>%1: Beginn um %2</translation>
    </message>
    <message>
        <source>No range to show</source>
        <translation>Kein Zeitraum anzuzeigen</translation>
    </message>
    <message>
        <source>No use in this range</source>
        <translation>Keine Nutzung in diesem Zeitraum</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n starts, from %2 to %3</source>
        <translation>
            <numerusform>%1: %n Start, von %2 bis %3</numerusform>
            <numerusform>%1: %n Starts, von %2 bis %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryTexts</name>
    <message>
        <source>Minutes of use per day</source>
        <translation>Nutzungsminuten pro Tag</translation>
    </message>
    <message>
        <source>Start time of each use</source>
        <translation>Beginn jeder Nutzung</translation>
    </message>
    <message>
        <source>Hour of day</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The archive holds no device %1. It holds: %2.</source>
        <translation>Das Archiv enthält kein Gerät %1. Es enthält: %2.</translation>
    </message>
    <message>
        <source>The archive holds no device yet.</source>
        <translation>Das Archiv enthält noch kein Gerät.</translation>
    </message>
    <message>
        <source>The archive holds several devices; choose one with --device=ID: %1.</source>
        <translation>Das Archiv enthält mehrere Geräte; wählen Sie eines mit --device=ID: %1.</translation>
    </message>
    <message>
        <source>Sleep induction</source>
        <translation>Schlafinduktion</translation>
    </message>
    <message>
        <source>Light therapy</source>
        <translation>Lichttherapie</translation>
    </message>
    <message>
        <source>Days with use</source>
        <translation>Tage mit Nutzung</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Mean minutes per day used</source>
        <translation>Minuten pro Nutzungstag (Mittel)</translation>
    </message>
    <message>
        <source>Median minutes per day used</source>
        <translation>Minuten pro Nutzungstag (Median)</translation>
    </message>
    <message>
        <source>Longest stretch without use (days)</source>
        <translation>Längste Zeit ohne Nutzung (Tage)</translation>
    </message>
    <message>
        <source>First use</source>
        <translation>Erste Nutzung</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Letzte Nutzung</translation>
    </message>
    <message>
        <source>Invalid records left out</source>
        <translation>Ausgelassene ungültige Einträge</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>No range: no dated use, or the range ends before it starts</source>
        <translation>Kein Zeitraum: keine datierte Nutzung, oder der Zeitraum endet vor seinem Beginn</translation>
    </message>
    <message>
        <source>invalid date or time</source>
        <translation>ungültiges Datum oder ungültige Uhrzeit</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Letzte 90 Tage</translation>
    </message>
    <message>
        <source>Last 365 days</source>
        <translation>Letzte 365 Tage</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>Von – bis</translation>
    </message>
    <message>
        <source>Usage history</source>
        <translation>Nutzungsverlauf</translation>
    </message>
    <message>
        <source>Patient label</source>
        <translation>Patientenname</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Patient:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Als CSV exportieren…</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>Als JSON exportieren…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Als PDF exportieren…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Read from the server at %1.</source>
        <translation>Um %1 vom Server gelesen.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Usage report</source>
        <translation>Nutzungsbericht</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Sitzungen (%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: the report could not be drawn.</source>
        <translation>%1 kann nicht geschrieben werden: Der Bericht konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The archive cannot be written: patient labels cannot be changed here.</source>
        <translation>Das Archiv kann nicht beschrieben werden: Patientennamen lassen sich hier nicht ändern.</translation>
    </message>
    <message>
        <source>Days at or above the threshold</source>
        <translation>Tage an oder über der Schwelle</translation>
    </message>
    <message numerus="yes">
        <source>%1 % (%n days)</source>
        <translation>
            <numerusform>%1 % (%n Tag)</numerusform>
            <numerusform>%1 % (%n Tage)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 to %2 (%n days)</source>
        <translation>
            <numerusform>%1 bis %2 (%n Tag)</numerusform>
            <numerusform>%1 bis %2 (%n Tage)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (threshold %2 a day)</source>
        <translation>%1 (Schwelle %2 pro Tag)</translation>
    </message>
    <message numerus="yes">
        <source>Last %n days</source>
        <translation>
            <numerusform>Letzter %n Tag</numerusform>
            <numerusform>Letzte %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>days run from %1 to %1</source>
        <translation>Tage laufen von %1 bis %1</translation>
    </message>
    <message>
        <source>The archive holds no device yet: read a device in the patient dialog to fill it.</source>
        <translation>Das Archiv enthält noch kein Gerät: Lesen Sie ein Gerät im Patientendialog, um es zu füllen.</translation>
    </message>
    <message>
        <source>This device has no dated use in the archive.</source>
        <translation>Dieses Gerät hat keine datierte Nutzung im Archiv.</translation>
    </message>
    <message>
        <source>No use in this range; the last use was on %1.</source>
        <translation>Keine Nutzung in diesem Zeitraum; die letzte Nutzung war am %1.</translation>
    </message>
    <message numerus="yes">
        <source>at least %1 on %2 % of any %n days</source>
        <translation>
            <numerusform>mindestens %1 an %2 % eines beliebigen Zeitraums von %n Tag</numerusform>
            <numerusform>mindestens %1 an %2 % eines beliebigen Zeitraums von %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no use to measure the rule (%2) against.</source>
        <translation>%1: keine Nutzung, an der die Regel (%2) gemessen werden kann.</translation>
    </message>
    <message>
        <source>rule met</source>
        <translation>Regel erfüllt</translation>
    </message>
    <message>
        <source>rule not met yet</source>
        <translation>Regel noch nicht erfüllt</translation>
    </message>
    <message>
        <source>rule not met</source>
        <translation>Regel nicht erfüllt</translation>
    </message>
    <message>
        <source>within %1 to %2</source>
        <translation>zwischen %1 und %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3, %4).</source>
        <translation>%1: %2 (%3, %4).</translation>
    </message>
    <message numerus="yes">
        <source>best window %1 to %2: %n days at the minutes</source>
        <translation>
            <numerusform>bester Zeitraum %1 bis %2: %n Tag an der Schwelle der Regel</numerusform>
            <numerusform>bester Zeitraum %1 bis %2: %n Tage an der Schwelle der Regel</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (%3, %4); %5, %6 %.</source>
        <translation>%1: %2 (%3, %4); %5, %6 %.</translation>
    </message>
    <message>
        <source>list %1, entry %2</source>
        <translation>Liste %1, Eintrag %2</translation>
    </message>
    <message numerus="yes">
        <source>%n invalid records left out of the charts and statistics.</source>
        <translation>
            <numerusform>%n ungültiger Eintrag ist in Diagrammen und Statistik ausgelassen.</numerusform>
            <numerusform>%n ungültige Einträge sind in Diagrammen und Statistik ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the last use</source>
        <translation>Letzte Nutzung zeigen</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>Threshold, sleep induction:</source>
        <translation>Schwelle, Schlafinduktion:</translation>
    </message>
    <message>
        <source>light therapy:</source>
        <translation>Lichttherapie:</translation>
    </message>
    <message>
        <source>Days start at:</source>
        <translation>Tage beginnen um:</translation>
    </message>
    <message>
        <source>Rule: at least</source>
        <translation>Regel: mindestens</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>of any</source>
        <translation>eines beliebigen Zeitraums von</translation>
    </message>
    <message>
        <source>within the first</source>
        <translation>innerhalb der ersten</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Compliance</source>
        <translation>Therapietreue</translation>
    </message>
    <message>
        <source>Current loan</source>
        <translation>Laufende Ausleihe</translation>
    </message>
    <message>
        <source>Renames the patient of the current loan only: earlier loans keep theirs.</source>
        <translation>Benennt nur den Patienten der laufenden Ausleihe um: frühere Ausleihen behalten ihren.</translation>
    </message>
    <message>
        <source>Lend to…</source>
        <translation>Verleihen an…</translation>
    </message>
    <message>
        <source>Not lent yet</source>
        <translation>Noch nicht verliehen</translation>
    </message>
    <message>
        <source>Back since %1, lent to nobody</source>
        <translation>Seit %1 zurück, an niemanden verliehen</translation>
    </message>
    <message>
        <source>Lent to %1 since %2</source>
        <translation>Seit %2 an %1 verliehen</translation>
    </message>
    <message>
        <source>Lend the device</source>
        <translation>Gerät verleihen</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Lend</source>
        <translation>Verleihen</translation>
    </message>
    <message>
        <source>Patient (new or known):</source>
        <translation>Patient (neu oder bekannt):</translation>
    </message>
    <message>
        <source>Clinic identifier:</source>
        <translation>Kennung der Klinik:</translation>
    </message>
    <message>
        <source>Lent from:</source>
        <translation>Verliehen ab:</translation>
    </message>
</context>
<context>
    <name>ombrel::archive</name>
    <message>
        <source>There is no place for the archive: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Für das Archiv gibt es keinen Ort: Weder XDG_DATA_HOME noch HOME ist gesetzt.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be opened.</source>
        <translation>Das Archiv %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The archive %1 is read-only.</source>
        <translation>Das Archiv %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The archive %1 is locked by another program.</source>
        <translation>Das Archiv %1 ist von einem anderen Programm gesperrt.</translation>
    </message>
    <message>
        <source>The disk that holds the archive %1 is full.</source>
        <translation>Der Datenträger mit dem Archiv %1 ist voll.</translation>
    </message>
    <message>
        <source>The file %1 is not a measurement archive, or it is damaged.</source>
        <translation>Die Datei %1 ist kein Messarchiv oder beschädigt.</translation>
    </message>
    <message>
        <source>The archive %1 was written by a newer version of this program.</source>
        <translation>Das Archiv %1 wurde von einer neueren Version dieses Programms geschrieben.</translation>
    </message>
    <message>
        <source>The archive %1 is of an older version and must be opened once with write access to be updated.</source>
        <translation>Das Archiv %1 hat eine ältere Version und muss einmal mit Schreibzugriff geöffnet werden, um aktualisiert zu werden.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached.</source>
        <translation>Der Archivserver %1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The archive %1 could not be read or written.</source>
        <translation>Das Archiv %1 konnte nicht gelesen oder geschrieben werden.</translation>
    </message>
    <message>
        <source>(schema %1; this version reads up to %2)</source>
        <translation>(Schema %1; diese Version liest bis %2)</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The database driver %1 is not installed.</source>
        <translation>Der Datenbanktreiber %1 ist nicht installiert.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached: the records are kept in %2 and go to the server at its next connection (or with ombrelctl history sync).</source>
        <translation>Der Archivserver %1 ist nicht erreichbar: Die Einträge werden in %2 aufbewahrt und bei der nächsten Verbindung an den Server übertragen (oder mit ombrelctl history sync).</translation>
    </message>
    <message>
        <source>There is no place for the archive: APPDATA is not set.</source>
        <translation>Für das Archiv gibt es keinen Ort: APPDATA ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>The database %1 is not a measurement archive, or it is damaged.</source>
        <translation>Die Datenbank %1 ist kein Messarchiv oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>The archive server address %1 is not a valid postgresql:// URL (a /, ? or @ in its user name or password is written percent-encoded):</source>
        <translation>Die Archivserver-Adresse %1 ist keine gültige postgresql://-URL (ein /, ? oder @ im Benutzernamen oder Passwort wird prozentkodiert geschrieben):</translation>
    </message>
    <message>
        <source>The archive server of %1 has no database of that name.</source>
        <translation>Der Archivserver von %1 hat keine Datenbank dieses Namens.</translation>
    </message>
    <message>
        <source>Another archive of this program already uses the connection %1.</source>
        <translation>Ein anderes Archiv dieses Programms verwendet die Verbindung %1 bereits.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 s.</source>
        <translation>Der Server hat nicht innerhalb von %1 s geantwortet.</translation>
    </message>
    <message>
        <source>(tried %1 times)</source>
        <translation>(%1 Versuche)</translation>
    </message>
    <message>
        <source>It is a folder, not an archive file.</source>
        <translation>Es ist ein Ordner, keine Archivdatei.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not an archive file.</source>
        <translation>Es ist eine benannte Pipe (FIFO), keine Archivdatei.</translation>
    </message>
    <message>
        <source>It is a socket, not an archive file.</source>
        <translation>Es ist ein Socket, keine Archivdatei.</translation>
    </message>
    <message>
        <source>It is a device, not an archive file.</source>
        <translation>Es ist ein Gerät, keine Archivdatei.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file cannot be made: %1.</source>
        <translation>Die Datei kann nicht angelegt werden: %1.</translation>
    </message>
    <message>
        <source>It holds a trigger, %1, which no measurement archive has.</source>
        <translation>Sie enthält einen Trigger, %1, den kein Messarchiv hat.</translation>
    </message>
    <message>
        <source>It holds a view, %1, which no measurement archive has.</source>
        <translation>Sie enthält eine Sicht, %1, die kein Messarchiv hat.</translation>
    </message>
    <message>
        <source>It holds a rule, %1, which no measurement archive has.</source>
        <translation>Sie enthält eine Regel, %1, die kein Messarchiv hat.</translation>
    </message>
    <message>
        <source>It holds a table, %1, which no measurement archive has.</source>
        <translation>Sie enthält eine Tabelle, %1, die kein Messarchiv hat.</translation>
    </message>
    <message>
        <source>It holds an index, %1, which no measurement archive has.</source>
        <translation>Sie enthält einen Index, %1, den kein Messarchiv hat.</translation>
    </message>
    <message>
        <source>It holds %1, which no measurement archive has.</source>
        <translation>Sie enthält %1, das kein Messarchiv hat.</translation>
    </message>
    <message>
        <source>Its table %1 holds %2 = %3, which this program never writes.</source>
        <translation>Ihre Tabelle %1 enthält %2 = %3, was dieses Programm nie schreibt.</translation>
    </message>
    <message>
        <source>Its row %1 of %2 holds %3 = %4, which this program never writes.</source>
        <translation>Ihre Zeile %1 von %2 enthält %3 = %4, was dieses Programm nie schreibt.</translation>
    </message>
    <message>
        <source>The archive %1 did not record the loan:</source>
        <translation>Das Archiv %1 hat die Ausleihe nicht eingetragen:</translation>
    </message>
    <message>
        <source>it holds no device %1.</source>
        <translation>es enthält kein Gerät %1.</translation>
    </message>
    <message>
        <source>the device&apos;s current loan starts on %1; a new loan starts on that day or later.</source>
        <translation>die laufende Ausleihe des Geräts beginnt am %1; eine neue Ausleihe beginnt an diesem Tag oder später.</translation>
    </message>
    <message>
        <source>a patient needs a name.</source>
        <translation>ein Patient braucht einen Namen.</translation>
    </message>
    <message>
        <source>several patients are called %1; give the clinic identifier too.</source>
        <translation>mehrere Patienten heißen %1; geben Sie auch die Kennung der Klinik an.</translation>
    </message>
</context>
<context>
    <name>ombrel::history_window</name>
    <message>
        <source>cannot load the history module %1: %2</source>
        <translation>das Verlaufsmodul %1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>the history module %1 belongs to another version of the tool</source>
        <translation>das Verlaufsmodul %1 gehört zu einer anderen Version des Programms</translation>
    </message>
    <message>
        <source>the history module is not installed (looked for %1)</source>
        <translation>das Verlaufsmodul ist nicht installiert (gesucht: %1)</translation>
    </message>
</context>
</TS>
