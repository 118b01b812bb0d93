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
    <name>ombrel::app</name>
    <message>
        <source>Serve the control channel on the named pipe &lt;path&gt; (\\.\pipe\NAME, this user only).</source>
        <translation>Bedient den Steuerkanal über die benannte Pipe &lt;path&gt; (\\.\pipe\NAME, nur dieser Benutzer).</translation>
    </message>
    <message>
        <source>The measurement archive to use instead of %APPDATA%\Ombrel\archive.sqlite: a file, or a postgresql:// URL. Give the server&apos;s password in %APPDATA%\postgresql\pgpass.conf or PGPASSWORD, not in the URL.</source>
        <translation>Das Messarchiv statt %APPDATA%\Ombrel\archive.sqlite: eine Datei oder eine postgresql://-URL. Das Passwort des Servers gehört in %APPDATA%\postgresql\pgpass.conf oder PGPASSWORD, nicht in die URL.</translation>
    </message>
    <message>
        <source>Serve the control channel on the UNIX socket &lt;path&gt; (this user only).</source>
        <translation>Bedient den Steuerkanal über den UNIX-Socket &lt;path&gt; (nur dieser Benutzer).</translation>
    </message>
    <message>
        <source>The measurement archive to use instead of $XDG_DATA_HOME/ombrel/archive.sqlite: a file, or a postgresql:// URL. Give the server&apos;s password in ~/.pgpass or PGPASSWORD, not in the URL.</source>
        <translation>Das Messarchiv statt $XDG_DATA_HOME/ombrel/archive.sqlite: eine Datei oder eine postgresql://-URL. Das Passwort des Servers gehört in ~/.pgpass oder PGPASSWORD, nicht in die URL.</translation>
    </message>
    <message>
        <source>Configures an Ombrel (USB HID 10c4:aa02): its clock, alarm, programme and language.
Options with an optional value take it after &apos;=&apos; only: --simulate=FILE, --connect=N.</source>
        <translation>Konfiguriert ein Ombrel (USB HID 10c4:aa02): Uhr, Wecker, Programm und Sprache.
Optionen mit optionalem Wert nehmen ihn nur nach „=“: --simulate=FILE, --connect=N.</translation>
    </message>
    <message>
        <source>--simulate[=FILE]: run on virtual Ombrels instead of USB devices; FILE is a JSON scenario, without it the built-in one (two devices).</source>
        <translation>--simulate[=FILE]: mit virtuellen Ombrels statt USB-Geräten arbeiten; FILE ist ein JSON-Szenario, ohne es das eingebaute (zwei Geräte).</translation>
    </message>
    <message>
        <source>Write every device library call to &lt;file&gt;, one JSON line each.</source>
        <translation>Jeden Aufruf der Gerätebibliothek in &lt;file&gt; schreiben, je eine JSON-Zeile.</translation>
    </message>
    <message>
        <source>Once the main dialog shows, open &lt;dialogs&gt;: test, parameters or patient; repeat the option or separate with commas.</source>
        <translation>Sobald der Hauptdialog erscheint, &lt;dialogs&gt; öffnen: test, parameters oder patient; die Option wiederholen oder mit Kommas trennen.</translation>
    </message>
    <message>
        <source>--connect[=N]: once the main dialog shows, choose entry N (default 1) of the device list and connect.</source>
        <translation>--connect[=N]: sobald der Hauptdialog erscheint, Eintrag N (Vorgabe 1) der Geräteliste wählen und verbinden.</translation>
    </message>
    <message>
        <source>Print &quot;ready&quot; and quit once the main dialog shows with its device list filled (after --connect and --open).</source>
        <translation>„ready“ ausgeben und beenden, sobald der Hauptdialog mit gefüllter Geräteliste erscheint (nach --connect und --open).</translation>
    </message>
    <message>
        <source>Print the udev rule that gives the logged-in user access to the device, and exit.</source>
        <translation>Die udev-Regel ausgeben, die dem angemeldeten Benutzer Zugriff auf das Gerät gibt, und beenden.</translation>
    </message>
    <message>
        <source>Open the history window on the measurement archive: on the device and range --device, --from and --to give, else on the most recent download.</source>
        <translation>Das Verlaufsfenster über dem Messarchiv öffnen: auf dem Gerät und Zeitraum aus --device, --from und --to, sonst auf dem letzten Herunterladen.</translation>
    </message>
    <message>
        <source>Write the archived measurements to &lt;file&gt; (.csv, .json or .pdf) and exit, without a window or a display.</source>
        <translation>Die archivierten Messungen in &lt;file&gt; (.csv, .json oder .pdf) schreiben und beenden, ohne Fenster und ohne Bildschirm.</translation>
    </message>
    <message>
        <source>With --export-history: only the device &lt;id&gt;. With --history: open on it.</source>
        <translation>Mit --export-history: nur das Gerät &lt;id&gt;. Mit --history: darauf öffnen.</translation>
    </message>
    <message>
        <source>With --export-history or --history: only uses from &lt;date&gt; (YYYY-MM-DD).</source>
        <translation>Mit --export-history oder --history: nur Anwendungen ab &lt;date&gt; (JJJJ-MM-TT).</translation>
    </message>
    <message>
        <source>With --export-history or --history: only uses up to &lt;date&gt; (YYYY-MM-DD).</source>
        <translation>Mit --export-history oder --history: nur Anwendungen bis &lt;date&gt; (JJJJ-MM-TT).</translation>
    </message>
    <message>
        <source>With --export-history: days of the report run from &lt;time&gt; (HH:MM, default 12:00) to the next day&apos;s, so a night is one day.</source>
        <translation>Mit --export-history: die Tage des Berichts laufen von &lt;time&gt; (HH:MM, Vorgabe 12:00) bis zur selben Zeit am Folgetag, so ist eine Nacht ein Tag.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Siehe --help.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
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
    <message>
        <source>not every record was stored</source>
        <translation>nicht jeder Datensatz wurde gespeichert</translation>
    </message>
    <message>
        <source>history export takes one file: OUT.csv or OUT.json</source>
        <translation>history export nimmt eine Datei: OUT.csv oder OUT.json</translation>
    </message>
    <message>
        <source>the export file must end in .csv or .json</source>
        <translation>die Exportdatei muss auf .csv oder .json enden</translation>
    </message>
    <message>
        <source>history sync takes no file; use --from=FILE</source>
        <translation>history sync nimmt keine Datei; --from=FILE verwenden</translation>
    </message>
    <message>
        <source>history sync needs --archive=postgresql://... (to push what was kept locally) or --from=FILE</source>
        <translation>history sync braucht --archive=postgresql://... (um das lokal Gehaltene zu übertragen) oder --from=FILE</translation>
    </message>
    <message>
        <source>--from takes a local archive file</source>
        <translation>--from nimmt eine lokale Archivdatei</translation>
    </message>
    <message>
        <source>--from names the archive it would push into</source>
        <translation>--from nennt das Archiv, in das übertragen würde</translation>
    </message>
    <message>
        <source>nothing kept locally to push into %1</source>
        <translation>nichts lokal Gehaltenes, das in %1 zu übertragen wäre</translation>
    </message>
    <message>
        <source>%1 uses of %2 follow a gap in their list and were not pushed</source>
        <translation>%1 Anwendungen aus %2 folgen einer Lücke in ihrer Liste und wurden nicht übertragen</translation>
    </message>
    <message>
        <source>%1 lists pushed into %2: %3 new uses, %4 there already</source>
        <translation>%1 Listen in %2 übertragen: %3 neue Anwendungen, %4 schon vorhanden</translation>
    </message>
    <message>
        <source>the report was not written; ombrel said why on stderr</source>
        <translation>der Bericht wurde nicht geschrieben; ombrel hat auf stderr gesagt, warum</translation>
    </message>
    <message>
        <source>the Ombrel %1 has no serial; give its identity as `ombrelctl history list` names it</source>
        <translation>das Ombrel %1 hat keine Seriennummer; seine Kennung so angeben, wie `ombrelctl history list` sie nennt</translation>
    </message>
    <message>
        <source>history report takes one file: OUT.pdf</source>
        <translation>history report nimmt eine Datei: OUT.pdf</translation>
    </message>
    <message>
        <source>the report file must end in .pdf</source>
        <translation>die Berichtsdatei muss auf .pdf enden</translation>
    </message>
    <message>
        <source>the PDF report is written by ombrel, which is not installed beside ombrelctl</source>
        <translation>der PDF-Bericht wird von ombrel geschrieben, das nicht neben ombrelctl installiert ist</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1 stopped before writing the report</source>
        <translation>%1 hat vor dem Schreiben des Berichts angehalten</translation>
    </message>
    <message numerus="yes">
        <source>%n uses</source>
        <translation>
            <numerusform>%n Anwendung</numerusform>
            <numerusform>%n Anwendungen</numerusform>
        </translation>
    </message>
    <message>
        <source>--day-split: &quot;%1&quot; is not a time as HH:MM (00:00 to 23:59)</source>
        <translation>--day-split: „%1“ ist keine Uhrzeit als HH:MM (00:00 bis 23:59)</translation>
    </message>
    <message>
        <source>history takes list, export, report, lend or sync</source>
        <translation>history nimmt list, export, report, lend oder sync</translation>
    </message>
</context>
<context>
    <name>ombrel::ctl</name>
    <message>
        <source>apply takes one profile file: apply FILE</source>
        <translation>apply nimmt eine Profildatei: apply FILE</translation>
    </message>
    <message>
        <source>the profile %1: %2</source>
        <translation>das Profil %1: %2</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>already as the profile</source>
        <translation>schon wie das Profil</translation>
    </message>
    <message>
        <source>several Ombrels are attached; choose one with --device=N|PATH|SERIAL or take every one with --all:</source>
        <translation>mehrere Ombrels sind angeschlossen; eines mit --device=N|PATH|SERIAL wählen oder alle mit --all nehmen:</translation>
    </message>
    <message>
        <source>--device=%1 names several Ombrels, which report one serial; choose one by its entry or path:</source>
        <translation>--device=%1 nennt mehrere Ombrels, die dieselbe Seriennummer melden; eines über seinen Eintrag oder Pfad wählen:</translation>
    </message>
    <message>
        <source>no attached Ombrel is %1; attached:</source>
        <translation>kein angeschlossenes Ombrel ist %1; angeschlossen:</translation>
    </message>
    <message>
        <source>warning: %1 attached Ombrels report the serial %2; --device cannot tell them apart by it, give their entry or path:</source>
        <translation>Warnung: %1 angeschlossene Ombrels melden die Seriennummer %2; --device kann sie daran nicht unterscheiden, ihren Eintrag oder Pfad angeben:</translation>
    </message>
    <message>
        <source>%1 reads %2; the device clock holds the years %3 to %4</source>
        <translation>%1 zeigt %2; die Uhr des Geräts kennt die Jahre %3 bis %4</translation>
    </message>
    <message>
        <source>%1 reads %2; the device clock holds the years %3 to %4 and a date of the calendar</source>
        <translation>%1 zeigt %2; die Uhr des Geräts kennt die Jahre %3 bis %4 und ein Datum des Kalenders</translation>
    </message>
    <message>
        <source>%1 takes no --%2</source>
        <translation>%1 nimmt kein --%2</translation>
    </message>
    <message>
        <source>%1 does not take &quot;%2&quot;</source>
        <translation>%1 nimmt kein „%2“</translation>
    </message>
    <message>
        <source>cannot read the device&apos;s state (%1); nothing was written</source>
        <translation>der Zustand des Geräts kann nicht gelesen werden (%1); nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>--%1 needs a value: --%1=%2</source>
        <translation>--%1 braucht einen Wert: --%1=%2</translation>
    </message>
    <message>
        <source>--simulate=FILE needs a file name</source>
        <translation>--simulate=FILE braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--archive needs a file name or a postgresql:// URL</source>
        <translation>--archive braucht einen Dateinamen oder eine postgresql://-URL</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>no command given; see ombrelctl --help</source>
        <translation>kein Befehl angegeben; siehe ombrelctl --help</translation>
    </message>
    <message>
        <source>measurements takes download or erase</source>
        <translation>measurements nimmt download oder erase</translation>
    </message>
    <message>
        <source>unknown command %1; see ombrelctl --help</source>
        <translation>unbekannter Befehl %1; siehe ombrelctl --help</translation>
    </message>
    <message>
        <source>[%1/%2] %3: ok</source>
        <translation>[%1/%2] %3: erfolgreich</translation>
    </message>
    <message>
        <source>[%1/%2] %3: failed</source>
        <translation>[%1/%2] %3: fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 ok, %2 failed</source>
        <translation>%1 erfolgreich, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>history: this run has no archive</source>
        <translation>history: dieser Lauf hat kein Archiv</translation>
    </message>
    <message>
        <source>Common options:
  --device=N|PATH|SERIAL
                     the Ombrel at entry N of `ombrelctl list`, at PATH, or
                     with that serial number (also as serial:SERIAL); a
                     number names an entry first; default: the only one
  --all              every attached Ombrel, all at once, each result labelled
                     and said on stderr as it ends, then &quot;14 ok, 2 failed:
                     ...&quot;; the run goes on after a device that fails
  --simulate[=FILE]  virtual Ombrels: one built-in Ombrel, or a scenario file
  --hid-trace=FILE   write every device library call to FILE (JSON lines)
  --json             one JSON document on stdout, the same layout for every
                     command (see the manual page): {&quot;tool&quot;, &quot;version&quot;,
                     &quot;format&quot;, &quot;devices&quot;: [{&quot;device&quot;, &quot;result&quot;, &quot;error&quot;,
                     &quot;exit_code&quot;}], &quot;result&quot;, &quot;error&quot;}
  --quiet            nothing on stdout but JSON; errors still on stderr
  -V, --version      print the version and end (--json: as a JSON object)
  --help             this help; `ombrelctl COMMAND --help` for a command&apos;s

Exit codes:
  0  success
  1  device error: none attached, access denied (the udev rule&apos;s commands
     are printed), a failed exchange, a time-out; or stdout could not be
     written (a full disk)
  2  usage error: a command line or a value the dialogs do not accept;
     nothing is written
  3  verification failed: the value read back differs from the value written
</source>
        <translation>Gemeinsame Optionen:
  --device=N|PATH|SERIAL
                     das Ombrel an Eintrag N von `ombrelctl list`, unter PATH
                     oder mit dieser Seriennummer (auch als serial:SERIAL);
                     eine Zahl nennt zuerst einen Eintrag; Vorgabe: das einzige
  --all              jedes angeschlossene Ombrel, alle zugleich, jedes Ergebnis
                     beschriftet und auf stderr gemeldet, sobald es endet, dann
                     „14 erfolgreich, 2 fehlgeschlagen: ...“; der Lauf geht
                     nach einem fehlgeschlagenen Gerät weiter
  --simulate[=FILE]  virtuelle Ombrels: ein eingebautes Ombrel oder eine
                     Szenariodatei
  --hid-trace=FILE   jeden Aufruf der Gerätebibliothek in FILE schreiben
                     (JSON-Zeilen)
  --json             ein JSON-Dokument auf stdout, gleich aufgebaut für jeden
                     Befehl (siehe Handbuchseite): {&quot;tool&quot;, &quot;version&quot;,
                     &quot;format&quot;, &quot;devices&quot;: [{&quot;device&quot;, &quot;result&quot;, &quot;error&quot;,
                     &quot;exit_code&quot;}], &quot;result&quot;, &quot;error&quot;}
  --quiet            nichts auf stdout außer JSON; Fehler weiter auf stderr
  -V, --version      die Version ausgeben und enden (--json: als JSON-Objekt)
  --help             diese Hilfe; `ombrelctl COMMAND --help` für die eines
                     Befehls

Exit-Codes:
  0  Erfolg
  1  Gerätefehler: keines angeschlossen, Zugriff verweigert (die Befehle der
     udev-Regel werden ausgegeben), ein fehlgeschlagener Austausch, eine
     Zeitüberschreitung; oder stdout konnte nicht geschrieben werden (volle
     Platte)
  2  Aufruffehler: eine Befehlszeile oder ein Wert, den die Dialoge nicht
     annehmen; nichts wird geschrieben
  3  Prüfung fehlgeschlagen: der zurückgelesene Wert weicht vom geschriebenen ab
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl list [--json]

One line per attached Ombrel: its entry (what --device=N takes), its path
and its product string.
</source>
        <translation>Aufruf: ombrelctl list [--json]

Eine Zeile je angeschlossenem Ombrel: sein Eintrag (was --device=N nimmt), sein Pfad
und seine Produktkennung.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl show [--raw] [--device=N|PATH|SERIAL | --all] [--json]

Reads the device&apos;s whole state as the Configurator does at connection and
prints one line per item: the clock with its weekday, the alarm (07:30,
on, dawn on, held at 07:20), melody, language, sleep induction, light
therapy, LED mode and levels, intensity range, usage times, battery
counters and the records in each list. --raw prints the settings codec&apos;s
fields instead (clock_hour, alarm_minute, language_index ...), with the
language, melody and weekday names beside them. The JSON result holds
the fields and, under &quot;summary&quot;, each item&apos;s line.
</source>
        <translation>Aufruf: ombrelctl show [--raw] [--device=N|PATH|SERIAL | --all] [--json]

Liest den ganzen Zustand des Geräts wie der Configurator beim Verbinden und
gibt eine Zeile je Element aus: die Uhr mit Wochentag, den Wecker (07:30,
on, dawn on, held at 07:20), Melodie, Sprache, Einschlafhilfe,
Lichttherapie, LED-Modus und -Stufen, Intensitätsbereich, Nutzungszeiten,
Akkuzähler und die Datensätze jeder Liste. --raw gibt stattdessen die
Felder des Einstellungs-Codecs aus (clock_hour, alarm_minute,
language_index ...), mit den Namen von Sprache, Melodie und Wochentag
daneben. Das JSON-Ergebnis enthält die Felder und unter &quot;summary&quot; die
Zeile jedes Elements.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl apply FILE [--dry-run]

Writes the profile FILE, a JSON object of set&apos;s items and values, to the
device where it differs from what the device holds, then reads it back:
  {&quot;alarm&quot;: {&quot;time&quot;: &quot;07:30&quot;, &quot;on&quot;: true, &quot;dawn&quot;: false}, &quot;melody&quot;: 2,
   &quot;language&quot;: &quot;fr&quot;, &quot;sleep-induction&quot;: 30, &quot;light-therapy&quot;: false,
   &quot;led&quot;: {&quot;mode&quot;: &quot;off&quot;}, &quot;intensity&quot;: {&quot;min&quot;: 20, &quot;max&quot;: 80},
   &quot;clock&quot;: &quot;now&quot;}
Every item is optional. The whole profile is checked against the device&apos;s
state before anything is written. `ombrelctl show --json` of one device
is a profile (without the clock). --dry-run prints what would change.
`ombrelctl --all apply clinic.json` prepares a shelf.
</source>
        <translation>Aufruf: ombrelctl apply FILE [--dry-run]

Schreibt das Profil FILE, ein JSON-Objekt mit Elementen und Werten von set,
dorthin ins Gerät, wo es vom Gehaltenen abweicht, und liest es zurück:
  {&quot;alarm&quot;: {&quot;time&quot;: &quot;07:30&quot;, &quot;on&quot;: true, &quot;dawn&quot;: false}, &quot;melody&quot;: 2,
   &quot;language&quot;: &quot;fr&quot;, &quot;sleep-induction&quot;: 30, &quot;light-therapy&quot;: false,
   &quot;led&quot;: {&quot;mode&quot;: &quot;off&quot;}, &quot;intensity&quot;: {&quot;min&quot;: 20, &quot;max&quot;: 80},
   &quot;clock&quot;: &quot;now&quot;}
Jedes Element ist optional. Das ganze Profil wird vor dem ersten Schreiben
gegen den Zustand des Geräts geprüft. `ombrelctl show --json` eines Geräts
ist ein Profil (ohne die Uhr). --dry-run gibt aus, was sich ändern würde.
`ombrelctl --all apply clinic.json` bereitet ein Regal vor.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl get ITEM [--raw]

Reads one item, by the names `set` takes (clock, alarm, melody, language,
sleep-induction, light-therapy, led, intensity) or one of the counters
(usage, battery, records), and prints it as `show` does; --raw prints its
codec fields. Nothing is written.
</source>
        <translation>Aufruf: ombrelctl get ITEM [--raw]

Liest ein Element, mit den Namen, die `set` nimmt (clock, alarm, melody, language,
sleep-induction, light-therapy, led, intensity), oder einen der Zähler
(usage, battery, records) und gibt es wie `show` aus; --raw gibt seine
Codec-Felder aus. Nichts wird geschrieben.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl set ITEM VALUE [OPTIONS] [ITEM VALUE [OPTIONS]]...

Each item sends the reports the dialog&apos;s control sends for the same change,
then reads them back and prints what the device now holds, as `show`
writes the item (--raw: its codec fields). A value the dialogs or the
device do not accept is refused and nothing is written.

Items:
  clock now|YYYY-MM-DDTHH:MM:SS    the weekday follows from the date; years
                                   2000 to 2399, the computer&apos;s clock too
  alarm HH:MM [--on|--off] [--dawn=on|off]
                                   the wake-up time; --dawn needs the alarm on
  language fr|de|en|it|sr|hu
  sleep-induction MINUTES          10, 20, 30, 40 or 50
  melody N|NAME                    N is the melody index 0..6 of `show`
  light-therapy on|off
  led off|dawn|rgb [--red=0..65535 --green=0..255 --blue=0..255]
  intensity [--min=1..100] [--max=1..100]   the minimum not above the maximum

Several items in one run (set alarm 07:30 --on language fr clock now) are
all checked against the device&apos;s state before anything is written; each
report then goes out once, in the dialogs&apos; order (clock, alarm, settings,
LED test), and is read back once. An option goes to the item it belongs to.

Exit code 3 when the value read back differs from the value written.
</source>
        <translation>Aufruf: ombrelctl set ITEM VALUE [OPTIONS] [ITEM VALUE [OPTIONS]]...

Jedes Element sendet die Berichte, die das Steuerelement des Dialogs für
dieselbe Änderung sendet, liest sie zurück und gibt aus, was das Gerät nun
hält, wie `show` das Element schreibt (--raw: seine Codec-Felder). Ein Wert,
den die Dialoge oder das Gerät nicht annehmen, wird abgelehnt, und nichts
wird geschrieben.

Elemente:
  clock now|YYYY-MM-DDTHH:MM:SS    der Wochentag folgt aus dem Datum; Jahre
                                   2000 bis 2399, auch die Uhr des Computers
  alarm HH:MM [--on|--off] [--dawn=on|off]
                                   die Weckzeit; --dawn braucht den Wecker an
  language fr|de|en|it|sr|hu
  sleep-induction MINUTES          10, 20, 30, 40 oder 50
  melody N|NAME                    N ist der Melodie-Index 0..6 von `show`
  light-therapy on|off
  led off|dawn|rgb [--red=0..65535 --green=0..255 --blue=0..255]
  intensity [--min=1..100] [--max=1..100]   das Minimum nicht über dem Maximum

Mehrere Elemente in einem Lauf (set alarm 07:30 --on language fr clock now)
werden alle vor dem ersten Schreiben gegen den Zustand des Geräts geprüft;
jeder Bericht geht dann einmal hinaus, in der Reihenfolge der Dialoge (Uhr,
Wecker, Einstellungen, LED-Test), und wird einmal zurückgelesen. Eine Option
gehört zu dem Element, zu dem sie passt.

Exit-Code 3, wenn der zurückgelesene Wert vom geschriebenen abweicht.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl measurements download [--list=sleep|light|both]
                                      [--format=table|csv|json] [--no-archive]
                                      [--archive=FILE|URL]
       ombrelctl measurements erase sleep|light --yes [--force] [--archive=FILE|URL]

download  asks the device for its lists (feature report 0x11) and collects
          the records it sends (interrupt reports 0x0F and 0x10), with a
          progress line on stderr when stderr is a terminal. CSV has the
          columns device,patient,programme,date,time,duration_seconds,valid.
erase     first downloads that list in the same run and erases it only when
          it came complete and was archived; --force erases anyway.

Every complete list goes into the archive of the patient dialog and the
history window ($XDG_DATA_HOME/ombrel/archive.sqlite, or --archive=FILE|URL);
a list downloaded again adds nothing. --no-archive skips the archive.
With a server (postgresql://[user[:password]@]host[:port]/dbname[?sslmode=...],
the password best in PGPASSWORD or ~/.pgpass) that cannot be reached, the
lists are kept in the default file, said once on stderr, until `history sync`.
</source>
        <translation>Aufruf: ombrelctl measurements download [--list=sleep|light|both]
                                      [--format=table|csv|json] [--no-archive]
                                      [--archive=FILE|URL]
       ombrelctl measurements erase sleep|light --yes [--force] [--archive=FILE|URL]

download  fordert die Listen des Geräts an (Feature-Bericht 0x11) und
          sammelt die gesendeten Datensätze (Interrupt-Berichte 0x0F und
          0x10), mit einer Fortschrittszeile auf stderr, wenn stderr ein
          Terminal ist. Das CSV hat die Spalten
          device,patient,programme,date,time,duration_seconds,valid.
erase     lädt diese Liste im selben Lauf zuerst herunter und löscht sie nur,
          wenn sie vollständig kam und archiviert wurde; --force löscht
          trotzdem.

Jede vollständige Liste geht in das Archiv des Patientendialogs und des
Verlaufsfensters ($XDG_DATA_HOME/ombrel/archive.sqlite oder
--archive=FILE|URL); eine erneut heruntergeladene Liste fügt nichts hinzu.
--no-archive übergeht das Archiv. Ist ein Server
(postgresql://[user[:password]@]host[:port]/dbname[?sslmode=...], das
Passwort am besten in PGPASSWORD oder ~/.pgpass) nicht erreichbar, werden die
Listen in der Standarddatei gehalten, einmal auf stderr gemeldet, bis
`history sync`.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl usage reset --yes

Clears the device&apos;s usage times as the parameters dialog&apos;s Reset does
(report 0x07, then the usage read back). Exit code 3 when the device still
reports a usage time afterwards.
</source>
        <translation>Aufruf: ombrelctl usage reset --yes

Löscht die Nutzungszeiten des Geräts wie die Schaltfläche Zurücksetzen des
Parameterdialogs (Bericht 0x07, dann die Nutzung zurückgelesen). Exit-Code 3, wenn
das Gerät danach noch eine Nutzungszeit meldet.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl battery reset --yes

Clears the battery counters as the parameters dialog&apos;s Reset does (report
0x05 with both counters 0, then the status read back). Exit code 3 when the
device still reports a count afterwards.
</source>
        <translation>Aufruf: ombrelctl battery reset --yes

Löscht die Akkuzähler wie die Schaltfläche Zurücksetzen des Parameterdialogs
(Bericht 0x05 mit beiden Zählern 0, dann der Status zurückgelesen). Exit-Code 3,
wenn das Gerät danach noch einen Zählerstand meldet.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl selftest [--step-timeout=SECONDS]

Runs the hardware test&apos;s four steps (red, green and blue light, loudspeaker)
as the test dialog does, after setting the device clock from the computer&apos;s,
and prints each step as the device acknowledges it. A step not acknowledged
within --step-timeout (default 10 seconds) aborts the test with 0xEF, as
closing the dialog does. Exit code 0 when every step was acknowledged.
</source>
        <translation>Aufruf: ombrelctl selftest [--step-timeout=SECONDS]

Führt die vier Schritte des Hardwaretests (rotes, grünes und blaues Licht,
Lautsprecher) wie der Testdialog aus, nachdem die Uhr des Geräts auf die des
Computers gestellt wurde, und gibt jeden Schritt aus, sobald das Gerät ihn
bestätigt. Ein Schritt, der nicht innerhalb von --step-timeout (Vorgabe 10
Sekunden) bestätigt wird, bricht den Test mit 0xEF ab, wie das Schließen des
Dialogs. Exit-Code 0, wenn jeder Schritt bestätigt wurde.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl help [COMMAND]
</source>
        <translation>Aufruf: ombrelctl help [COMMAND]
</translation>
    </message>
    <message>
        <source>could not read %1</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>get takes one item: %1</source>
        <translation>get nimmt ein Element: %1</translation>
    </message>
    <message>
        <source>unknown item %1 of get; items: %2</source>
        <translation>unbekanntes Element %1 von get; Elemente: %2</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>%1 takes reset: ombrelctl %2 --yes</source>
        <translation>%1 nimmt reset: ombrelctl %2 --yes</translation>
    </message>
    <message>
        <source>a reset cannot be undone: add --yes to %1</source>
        <translation>ein Zurücksetzen lässt sich nicht rückgängig machen: --yes zu %1 hinzufügen</translation>
    </message>
    <message>
        <source>the device did not take the %1</source>
        <translation>das Gerät hat %1 nicht angenommen</translation>
    </message>
    <message>
        <source>the device still reports counts after the %1</source>
        <translation>das Gerät meldet nach %1 noch Zählerstände</translation>
    </message>
    <message>
        <source>--step-timeout takes a number of seconds above 0, at most 86400</source>
        <translation>--step-timeout nimmt eine Zahl von Sekunden über 0, höchstens 86400</translation>
    </message>
    <message>
        <source>the computer&apos;s clock</source>
        <translation>die Uhr des Computers</translation>
    </message>
    <message>
        <source>step %1 of %2 (%3): acknowledged</source>
        <translation>Schritt %1 von %2 (%3): bestätigt</translation>
    </message>
    <message>
        <source>%1; the test was aborted (0xEF)</source>
        <translation>%1; der Test wurde abgebrochen (0xEF)</translation>
    </message>
    <message>
        <source>every step was acknowledged</source>
        <translation>jeder Schritt wurde bestätigt</translation>
    </message>
    <message>
        <source>the profile&apos;s %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>top level is not an object</source>
        <translation>die oberste Ebene ist kein Objekt</translation>
    </message>
    <message>
        <source>alarm takes %1</source>
        <translation>alarm nimmt %1</translation>
    </message>
    <message>
        <source>alarm has no %1 %2</source>
        <translation>alarm hat kein %1 %2</translation>
    </message>
    <message>
        <source>led takes %1</source>
        <translation>led nimmt %1</translation>
    </message>
    <message>
        <source>led has no %1 %2</source>
        <translation>led hat kein %1 %2</translation>
    </message>
    <message>
        <source>intensity takes %1</source>
        <translation>intensity nimmt %1</translation>
    </message>
    <message>
        <source>intensity has no %1</source>
        <translation>intensity hat kein %1</translation>
    </message>
    <message>
        <source>light-therapy takes true or false</source>
        <translation>light-therapy nimmt true oder false</translation>
    </message>
    <message>
        <source>%1 takes a value as `set %1` does</source>
        <translation>%1 nimmt einen Wert wie `set %1`</translation>
    </message>
    <message>
        <source>item %1 is none of set&apos;s items</source>
        <translation>das Element %1 ist keines der Elemente von set</translation>
    </message>
    <message>
        <source>object names no item</source>
        <translation>das Objekt nennt kein Element</translation>
    </message>
    <message>
        <source>cannot read the profile %1</source>
        <translation>das Profil %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the profile %1 is larger than a profile can be</source>
        <translation>das Profil %1 ist größer, als ein Profil sein kann</translation>
    </message>
    <message>
        <source>the profile %1 is not JSON</source>
        <translation>das Profil %1 ist kein JSON</translation>
    </message>
    <message>
        <source>the document %1 holds no profile of one device (save `ombrelctl show --json` of one device)</source>
        <translation>das Dokument %1 enthält kein Profil eines Geräts (`ombrelctl show --json` eines Geräts speichern)</translation>
    </message>
    <message>
        <source>Try ombrelctl --help.</source>
        <translation>Siehe ombrelctl --help.</translation>
    </message>
    <message>
        <source>no help for %1</source>
        <translation>keine Hilfe zu %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>sleep induction</source>
        <translation>Einschlafhilfe</translation>
    </message>
    <message>
        <source>light therapy</source>
        <translation>Lichttherapie</translation>
    </message>
    <message>
        <source>cannot read the measurement counts (status report)</source>
        <translation>die Anzahl der Messungen kann nicht gelesen werden (Statusbericht)</translation>
    </message>
    <message>
        <source>cannot ask for the %1 list</source>
        <translation>die Liste %1 kann nicht angefordert werden</translation>
    </message>
    <message>
        <source>the device fell silent before the end of the transfer: %1 records</source>
        <translation>das Gerät verstummte vor dem Ende der Übertragung: %1 Datensätze</translation>
    </message>
    <message>
        <source>cannot send the erase command of the %1 list</source>
        <translation>der Löschbefehl der Liste %1 kann nicht gesendet werden</translation>
    </message>
    <message>
        <source>the device still reports %1 %2 records after the erase command</source>
        <translation>das Gerät meldet nach dem Löschbefehl noch %1 Datensätze %2</translation>
    </message>
    <message>
        <source>the lists were not archived: no archive is available (--no-archive silences this note)</source>
        <translation>die Listen wurden nicht archiviert: kein Archiv verfügbar (--no-archive unterdrückt diesen Hinweis)</translation>
    </message>
    <message>
        <source>%1 %2/%3</source>
        <translation>%1 %2/%3</translation>
    </message>
    <message>
        <source>--list takes sleep, light or both</source>
        <translation>--list nimmt sleep, light oder both</translation>
    </message>
    <message>
        <source>--format takes table, csv or json</source>
        <translation>--format nimmt table, csv oder json</translation>
    </message>
    <message>
        <source>cannot archive: %1</source>
        <translation>Archivieren nicht möglich: %1</translation>
    </message>
    <message>
        <source>measurements erase takes sleep or light</source>
        <translation>measurements erase nimmt sleep oder light</translation>
    </message>
    <message>
        <source>erasing cannot be undone: add --yes to erase the %1 list</source>
        <translation>Löschen lässt sich nicht rückgängig machen: --yes hinzufügen, um die Liste %1 zu löschen</translation>
    </message>
    <message>
        <source>its download did not complete</source>
        <translation>das Herunterladen wurde nicht vollständig</translation>
    </message>
    <message>
        <source>it was not archived</source>
        <translation>sie wurde nicht archiviert</translation>
    </message>
    <message>
        <source>the %1 list was not erased: %2 (--force erases anyway)</source>
        <translation>die Liste %1 wurde nicht gelöscht: %2 (--force löscht trotzdem)</translation>
    </message>
    <message>
        <source>the archive did not note the erase: %1</source>
        <translation>das Archiv hat das Löschen nicht vermerkt: %1</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 (device library status %2)</source>
        <translation>%1 (Status der Gerätebibliothek %2)</translation>
    </message>
    <message>
        <source>red light</source>
        <translation>rotes Licht</translation>
    </message>
    <message>
        <source>green light</source>
        <translation>grünes Licht</translation>
    </message>
    <message>
        <source>blue light</source>
        <translation>blaues Licht</translation>
    </message>
    <message>
        <source>loudspeaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>cannot read the status report before the test</source>
        <translation>der Statusbericht kann vor dem Test nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot send the command of step %1 (%2)</source>
        <translation>der Befehl von Schritt %1 (%2) kann nicht gesendet werden</translation>
    </message>
    <message>
        <source>step %1 (%2) was not acknowledged within %3 ms</source>
        <translation>Schritt %1 (%2) wurde nicht innerhalb von %3 ms bestätigt</translation>
    </message>
    <message>
        <source>; the device reported %1 where %2 was awaited</source>
        <translation>; das Gerät meldete %1, wo %2 erwartet war</translation>
    </message>
    <message>
        <source>set gives %1 twice</source>
        <translation>set gibt %1 zweimal an</translation>
    </message>
    <message>
        <source>--%1 belongs to set %2, which is not given</source>
        <translation>--%1 gehört zu set %2, das nicht angegeben ist</translation>
    </message>
    <message>
        <source>the device did not take the %1 report</source>
        <translation>das Gerät hat den Bericht %1 nicht angenommen</translation>
    </message>
    <message>
        <source>the device did not give back the %1 report</source>
        <translation>das Gerät hat den Bericht %1 nicht zurückgegeben</translation>
    </message>
    <message>
        <source>the device holds another value than was written: </source>
        <translation>das Gerät hält einen anderen Wert als geschrieben: </translation>
    </message>
    <message>
        <source>set clock takes now or YYYY-MM-DDTHH:MM:SS, a date of the calendar from %1 to %2</source>
        <translation>set clock nimmt now oder JJJJ-MM-TTTHH:MM:SS, ein Datum des Kalenders von %1 bis %2</translation>
    </message>
    <message>
        <source>set alarm takes HH:MM (hour 00..23, minute 00..59) [--on|--off] [--dawn=on|off]</source>
        <translation>set alarm nimmt HH:MM (Stunde 00..23, Minute 00..59) [--on|--off] [--dawn=on|off]</translation>
    </message>
    <message>
        <source>--on and --off exclude each other</source>
        <translation>--on und --off schließen einander aus</translation>
    </message>
    <message>
        <source>--dawn takes on or off</source>
        <translation>--dawn nimmt on oder off</translation>
    </message>
    <message>
        <source>--dawn needs the alarm on: add --on</source>
        <translation>--dawn braucht den Wecker an: --on hinzufügen</translation>
    </message>
    <message>
        <source>set language takes fr, de, en, it, sr or hu</source>
        <translation>set language nimmt fr, de, en, it, sr oder hu</translation>
    </message>
    <message>
        <source>set sleep-induction takes one of %1 (minutes)</source>
        <translation>set sleep-induction nimmt einen der Werte %1 (Minuten)</translation>
    </message>
    <message>
        <source>set melody takes 0..6 or a name:</source>
        <translation>set melody nimmt 0..6 oder einen Namen:</translation>
    </message>
    <message>
        <source>set light-therapy takes on or off</source>
        <translation>set light-therapy nimmt on oder off</translation>
    </message>
    <message>
        <source>set led takes off, dawn or rgb [--red=0..65535 --green=0..255 --blue=0..255]</source>
        <translation>set led nimmt off, dawn oder rgb [--red=0..65535 --green=0..255 --blue=0..255]</translation>
    </message>
    <message>
        <source>--%1 takes %2..%3</source>
        <translation>--%1 nimmt %2..%3</translation>
    </message>
    <message>
        <source>set intensity takes --min=1..100 and/or --max=1..100, the minimum not above the maximum</source>
        <translation>set intensity nimmt --min=1..100 und/oder --max=1..100, das Minimum nicht über dem Maximum</translation>
    </message>
    <message>
        <source>the minimum %1 would exceed the maximum %2; give both --min and --max</source>
        <translation>das Minimum %1 läge über dem Maximum %2; --min und --max beide angeben</translation>
    </message>
    <message>
        <source>set needs an item: clock, alarm, language, sleep-induction, melody, light-therapy, led or intensity</source>
        <translation>set braucht ein Element: clock, alarm, language, sleep-induction, melody, light-therapy, led oder intensity</translation>
    </message>
    <message>
        <source>unknown item %1 of set; see ombrelctl set --help</source>
        <translation>unbekanntes Element %1 von set; siehe ombrelctl set --help</translation>
    </message>
    <message>
        <source>%1: wrote %2, read %3</source>
        <translation>%1: geschrieben %2, gelesen %3</translation>
    </message>
    <message>
        <source>clock: read back %1 s from the time written</source>
        <translation>Uhr: %1 s neben der geschriebenen Zeit zurückgelesen</translation>
    </message>
    <message>
        <source>Usage: ombrelctl [OPTIONS] COMMAND [ARGUMENTS]

The Ombrel from the command line, through the same device layer, report
operations and codecs as the Ombrel Configurator&apos;s dialogs.

Commands:
  list                       the attached Ombrels: entry, path, product, serial
  show [--raw]               the device&apos;s state, one line per item; --raw:
                             every field of the settings codec
  get ITEM [--raw]           one item, as show writes it
  apply FILE [--dry-run]     write a profile where the device differs
  set ITEM VALUE... [ITEM VALUE...]
                             write settings, read them back, print them
  measurements download      the stored measurements
  measurements erase LIST    erase one list after downloading it
  usage reset --yes          clear the usage times
  battery reset --yes        clear the battery counters
  selftest                   run the hardware self-test
  history list|export|report the archive
  history lend               lend a device to a patient from a day
  history sync               push the records kept locally into the server

</source>
        <translation>Aufruf: ombrelctl [OPTIONS] COMMAND [ARGUMENTS]

Das Ombrel von der Befehlszeile, über dieselbe Geräteschicht, dieselben
Berichtsoperationen und Codecs wie die Dialoge des Ombrel Configurator.

Befehle:
  list                       die angeschlossenen Ombrels: Eintrag, Pfad,
                             Produkt, Seriennummer
  show [--raw]               der Zustand des Geräts, eine Zeile je Element;
                             --raw: jedes Feld des Einstellungs-Codecs
  get ITEM [--raw]           ein Element, wie show es schreibt
  apply FILE [--dry-run]     ein Profil schreiben, wo das Gerät abweicht
  set ITEM VALUE... [ITEM VALUE...]
                             Einstellungen schreiben, zurücklesen, ausgeben
  measurements download      die gespeicherten Messungen
  measurements erase LIST    eine Liste nach dem Herunterladen löschen
  usage reset --yes          die Nutzungszeiten löschen
  battery reset --yes        die Akkuzähler löschen
  selftest                   den Selbsttest der Hardware ausführen
  history list|export|report das Archiv
  history lend               ein Gerät ab einem Tag an einen Patienten verleihen
  history sync               die lokal gehaltenen Datensätze auf den Server
                             übertragen

</translation>
    </message>
    <message>
        <source>Usage: ombrelctl history list [--json] [--archive=FILE|URL]
       ombrelctl history export OUT.csv|OUT.json [--device=ID] [--day-split=HH:MM]
                [--archive=FILE|URL]
       ombrelctl history report OUT.pdf [--device=ID] [--archive=FILE|URL]
       ombrelctl history lend --device=ID --patient=NAME [--clinic-id=ID]
                [--from=YYYY-MM-DD] [--json] [--archive=FILE|URL]
       ombrelctl history sync [--from=FILE] [--json] --archive=URL

list      every device in the archive, with its current patient and its uses.
export    the archive&apos;s uses as `ombrel --export-history` writes them, each
          with the patient of its loan and the day it counts for (days start
          at --day-split, 12:00 by default); --device takes a device as
          `history list` names it, or the entry, path or serial of an
          attached Ombrel, as the common --device does.
report    the history window&apos;s printed report of one device (the only one, or
          --device), written by the ombrel installed beside ombrelctl.
lend      lends the device to the patient from --from (today by default) until
          its next loan: its uses from that day are the patient&apos;s. The
          patient is the one of that name (and --clinic-id), else a new one.
          A day before the current loan&apos;s first day is refused.
sync      pushes into the server the lists kept in the default file
          ($XDG_DATA_HOME/ombrel/archive.sqlite) while it could not be
          reached, or with --from=FILE a local archive moving into it. Each
          use goes in once, however often sync runs. Exit code 1 when the
          server refuses or some uses could not be pushed.

URL is postgresql://[user[:password]@]host[:port]/dbname[?sslmode=...], which
may also set connect_timeout, keepalives, keepalives_idle, keepalives_interval,
keepalives_count and tcp_user_timeout. Give the password in ~/.pgpass or
PGPASSWORD: one in the URL is hidden from ps once read, not from the shell.
</source>
        <translation>Aufruf: ombrelctl history list [--json] [--archive=FILE|URL]
       ombrelctl history export OUT.csv|OUT.json [--device=ID] [--day-split=HH:MM]
                [--archive=FILE|URL]
       ombrelctl history report OUT.pdf [--device=ID] [--archive=FILE|URL]
       ombrelctl history lend --device=ID --patient=NAME [--clinic-id=ID]
                [--from=YYYY-MM-DD] [--json] [--archive=FILE|URL]
       ombrelctl history sync [--from=FILE] [--json] --archive=URL

list      jedes Gerät im Archiv, mit seinem aktuellen Patienten und seinen
          Anwendungen.
export    die Anwendungen des Archivs, wie `ombrel --export-history` sie
          schreibt, jede mit dem Patienten ihrer Ausleihe und dem Tag, für den
          sie zählt (Tage beginnen bei --day-split, standardmäßig 12:00);
          --device nimmt ein Gerät, wie `history list` es nennt, oder Eintrag,
          Pfad oder Seriennummer eines angeschlossenen Ombrel, wie das
          gemeinsame --device.
report    der gedruckte Bericht des Verlaufsfensters für ein Gerät (das
          einzige oder --device), geschrieben vom neben ombrelctl
          installierten ombrel.
lend      leiht das Gerät dem Patienten ab --from (standardmäßig heute) bis
          zur nächsten Ausleihe: seine Anwendungen ab diesem Tag sind die des
          Patienten. Der Patient ist der dieses Namens (und --clinic-id),
          sonst ein neuer. Ein Tag vor dem ersten Tag der laufenden Ausleihe
          wird abgelehnt.
sync      überträgt auf den Server die Listen, die in der Standarddatei
          ($XDG_DATA_HOME/ombrel/archive.sqlite) gehalten wurden, während er
          nicht erreichbar war, oder mit --from=FILE ein lokales Archiv, das
          dorthin umzieht. Jede Anwendung kommt einmal hinein, wie oft sync
          auch läuft. Exit-Code 1, wenn der Server ablehnt oder Anwendungen
          nicht übertragen werden konnten.

URL ist postgresql://[user[:password]@]host[:port]/dbname[?sslmode=...], das
auch connect_timeout, keepalives, keepalives_idle, keepalives_interval,
keepalives_count und tcp_user_timeout setzen kann. Das Passwort gehört in
~/.pgpass oder PGPASSWORD: eines in der URL wird nach dem Lesen vor ps
verborgen, nicht vor der Shell.
</translation>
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
