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
        <source>%1: %2 starts, from %3 to %4</source>
        <translation>%1: %2 Starts, von %3 bis %4</translation>
    </message>
    <message>
        <source>No range to show</source>
        <translation>Kein Zeitraum anzuzeigen</translation>
    </message>
    <message>
        <source>No use in this range</source>
        <translation>Keine Nutzung in diesem Zeitraum</translation>
    </message>
</context>
<context>
    <name>HistoryTexts</name>
    <message>
        <source>Minutes of use per day</source>
        <translation>Nutzungsminuten pro Tag</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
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
        <source>Days at or above %1 min</source>
        <translation>Tage mit mindestens %1 min</translation>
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
        <source>%1 % (%2 days)</source>
        <translation>%1 % (%2 Tage)</translation>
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
        <source>%1 to %2 (%3 days)</source>
        <translation>%1 bis %2 (%3 Tage)</translation>
    </message>
    <message>
        <source>invalid date or time</source>
        <translation>ungültiges Datum oder ungültige Uhrzeit</translation>
    </message>
    <message>
        <source>%1 invalid records left out of the charts and statistics.</source>
        <translation>%1 ungültige Einträge sind in Diagrammen und Statistik ausgelassen.</translation>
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
        <source>Threshold:</source>
        <translation>Schwelle:</translation>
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
        <source>%1 min per day</source>
        <translation>%1 min pro Tag</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Sitzungen (%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: the report could not be drawn.</source>
        <translation>%1 kann nicht geschrieben werden: Der Bericht konnte nicht gezeichnet werden.</translation>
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
