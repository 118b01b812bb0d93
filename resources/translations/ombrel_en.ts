<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <translation>Day</translation>
    </message>
    <message>
        <source>Week (Monday to Sunday)</source>
        <translation>Week (Monday to Sunday)</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Minutes per day</source>
        <translation>Minutes per day</translation>
    </message>
    <message>
        <source>Minutes per day, weekly mean</source>
        <translation>Minutes per day, weekly mean</translation>
    </message>
    <message>
        <source>Minutes per day, monthly mean</source>
        <translation>Minutes per day, monthly mean</translation>
    </message>
    <message>
        <source>%1 to %2, mean per day</source>
        <translation>%1 to %2, mean per day</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Threshold: %1</source>
        <translation>Threshold: %1</translation>
    </message>
    <message>
        <source>Threshold of %1: %2</source>
        <translation>Threshold of %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2, used on %3 of %4 days</source>
        <translation>%1: %2, used on %3 of %4 days</translation>
    </message>
    <message>
        <source>%1: no use</source>
        <translation>%1: no use</translation>
    </message>
    <message>
        <source>%1: started at %2</source>
        <translation>%1: started at %2</translation>
    </message>
    <message>
        <source>No range to show</source>
        <translation>No range to show</translation>
    </message>
    <message>
        <source>No use in this range</source>
        <translation>No use in this range</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n starts, from %2 to %3</source>
        <translation>
            <numerusform>%1: %n start, from %2 to %3</numerusform>
            <numerusform>%1: %n starts, from %2 to %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryTexts</name>
    <message>
        <source>Minutes of use per day</source>
        <translation>Minutes of use per day</translation>
    </message>
    <message>
        <source>Start time of each use</source>
        <translation>Start time of each use</translation>
    </message>
    <message>
        <source>Hour of day</source>
        <translation>Hour of day</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>The archive holds no device %1. It holds: %2.</source>
        <translation>The archive holds no device %1. It holds: %2.</translation>
    </message>
    <message>
        <source>The archive holds no device yet.</source>
        <translation>The archive holds no device yet.</translation>
    </message>
    <message>
        <source>The archive holds several devices; choose one with --device=ID: %1.</source>
        <translation>The archive holds several devices; choose one with --device=ID: %1.</translation>
    </message>
    <message>
        <source>Sleep induction</source>
        <translation>Sleep induction</translation>
    </message>
    <message>
        <source>Light therapy</source>
        <translation>Light therapy</translation>
    </message>
    <message>
        <source>Days with use</source>
        <translation>Days with use</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Mean minutes per day used</source>
        <translation>Mean minutes per day used</translation>
    </message>
    <message>
        <source>Median minutes per day used</source>
        <translation>Median minutes per day used</translation>
    </message>
    <message>
        <source>Longest stretch without use (days)</source>
        <translation>Longest stretch without use (days)</translation>
    </message>
    <message>
        <source>First use</source>
        <translation>First use</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Last use</translation>
    </message>
    <message>
        <source>Invalid records left out</source>
        <translation>Invalid records left out</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>No range: no dated use, or the range ends before it starts</source>
        <translation>No range: no dated use, or the range ends before it starts</translation>
    </message>
    <message>
        <source>invalid date or time</source>
        <translation>invalid date or time</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Last 90 days</translation>
    </message>
    <message>
        <source>Last 365 days</source>
        <translation>Last 365 days</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>From – to</translation>
    </message>
    <message>
        <source>Usage history</source>
        <translation>Usage history</translation>
    </message>
    <message>
        <source>Patient label</source>
        <translation>Patient label</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Patient:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Range:</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>Export JSON…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Export PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Read from the server at %1.</source>
        <translation>Read from the server at %1.</translation>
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
        <translation>Export history</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>The report could not be printed.</translation>
    </message>
    <message>
        <source>Usage report</source>
        <translation>Usage report</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(no label)</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Made</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Sessions (%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: the report could not be drawn.</source>
        <translation>Cannot write %1: the report could not be drawn.</translation>
    </message>
    <message>
        <source>The archive cannot be written: patient labels cannot be changed here.</source>
        <translation>The archive cannot be written: patient labels cannot be changed here.</translation>
    </message>
    <message>
        <source>Days at or above the threshold</source>
        <translation>Days at or above the threshold</translation>
    </message>
    <message numerus="yes">
        <source>%1 % (%n days)</source>
        <translation>
            <numerusform>%1 % (%n day)</numerusform>
            <numerusform>%1 % (%n days)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 to %2 (%n days)</source>
        <translation>
            <numerusform>%1 to %2 (%n day)</numerusform>
            <numerusform>%1 to %2 (%n days)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (threshold %2 a day)</source>
        <translation>%1 (threshold %2 a day)</translation>
    </message>
    <message numerus="yes">
        <source>Last %n days</source>
        <translation>
            <numerusform>Last %n day</numerusform>
            <numerusform>Last %n days</numerusform>
        </translation>
    </message>
    <message>
        <source>days run from %1 to %1</source>
        <translation>days run from %1 to %1</translation>
    </message>
    <message>
        <source>The archive holds no device yet: read a device in the patient dialog to fill it.</source>
        <translation>The archive holds no device yet: read a device in the patient dialog to fill it.</translation>
    </message>
    <message>
        <source>This device has no dated use in the archive.</source>
        <translation>This device has no dated use in the archive.</translation>
    </message>
    <message>
        <source>No use in this range; the last use was on %1.</source>
        <translation>No use in this range; the last use was on %1.</translation>
    </message>
    <message numerus="yes">
        <source>at least %1 on %2 % of any %n days</source>
        <translation>
            <numerusform>at least %1 on %2 % of any %n day</numerusform>
            <numerusform>at least %1 on %2 % of any %n days</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no use to measure the rule (%2) against.</source>
        <translation>%1: no use to measure the rule (%2) against.</translation>
    </message>
    <message>
        <source>rule met</source>
        <translation>rule met</translation>
    </message>
    <message>
        <source>rule not met yet</source>
        <translation>rule not met yet</translation>
    </message>
    <message>
        <source>rule not met</source>
        <translation>rule not met</translation>
    </message>
    <message>
        <source>within %1 to %2</source>
        <translation>within %1 to %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3, %4).</source>
        <translation>%1: %2 (%3, %4).</translation>
    </message>
    <message numerus="yes">
        <source>best window %1 to %2: %n days at the minutes</source>
        <translation>
            <numerusform>best window %1 to %2: %n day at the minutes</numerusform>
            <numerusform>best window %1 to %2: %n days at the minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (%3, %4); %5, %6 %.</source>
        <translation>%1: %2 (%3, %4); %5, %6 %.</translation>
    </message>
    <message>
        <source>list %1, entry %2</source>
        <translation>list %1, entry %2</translation>
    </message>
    <message numerus="yes">
        <source>%n invalid records left out of the charts and statistics.</source>
        <translation>
            <numerusform>%n invalid record left out of the charts and statistics.</numerusform>
            <numerusform>%n invalid records left out of the charts and statistics.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the last use</source>
        <translation>Show the last use</translation>
    </message>
    <message>
        <source> days</source>
        <translation> days</translation>
    </message>
    <message>
        <source>Threshold, sleep induction:</source>
        <translation>Threshold, sleep induction:</translation>
    </message>
    <message>
        <source>light therapy:</source>
        <translation>light therapy:</translation>
    </message>
    <message>
        <source>Days start at:</source>
        <translation>Days start at:</translation>
    </message>
    <message>
        <source>Rule: at least</source>
        <translation>Rule: at least</translation>
    </message>
    <message>
        <source>on</source>
        <translation>on</translation>
    </message>
    <message>
        <source>of any</source>
        <translation>of any</translation>
    </message>
    <message>
        <source>within the first</source>
        <translation>within the first</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>page %1 of %2</translation>
    </message>
    <message>
        <source>Compliance</source>
        <translation>Compliance</translation>
    </message>
    <message>
        <source>Current loan</source>
        <translation>Current loan</translation>
    </message>
    <message>
        <source>Renames the patient of the current loan only: earlier loans keep theirs.</source>
        <translation>Renames the patient of the current loan only: earlier loans keep theirs.</translation>
    </message>
    <message>
        <source>Lend to…</source>
        <translation>Lend to…</translation>
    </message>
    <message>
        <source>Not lent yet</source>
        <translation>Not lent yet</translation>
    </message>
    <message>
        <source>Back since %1, lent to nobody</source>
        <translation>Back since %1, lent to nobody</translation>
    </message>
    <message>
        <source>Lent to %1 since %2</source>
        <translation>Lent to %1 since %2</translation>
    </message>
    <message>
        <source>Lend the device</source>
        <translation>Lend the device</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Lend</source>
        <translation>Lend</translation>
    </message>
    <message>
        <source>Patient (new or known):</source>
        <translation>Patient (new or known):</translation>
    </message>
    <message>
        <source>Clinic identifier:</source>
        <translation>Clinic identifier:</translation>
    </message>
    <message>
        <source>Lent from:</source>
        <translation>Lent from:</translation>
    </message>
</context>
<context>
    <name>ombrel::app</name>
    <message>
        <source>Serve the control channel on the named pipe &lt;path&gt; (\\.\pipe\NAME, this user only).</source>
        <translation>Serve the control channel on the named pipe &lt;path&gt; (\\.\pipe\NAME, this user only).</translation>
    </message>
    <message>
        <source>The measurement archive to use instead of %APPDATA%\Ombrel\archive.sqlite: a file, or a postgresql:// URL. Give the server&apos;s password in %APPDATA%\postgresql\pgpass.conf or PGPASSWORD, not in the URL.</source>
        <translation>The measurement archive to use instead of %APPDATA%\Ombrel\archive.sqlite: a file, or a postgresql:// URL. Give the server&apos;s password in %APPDATA%\postgresql\pgpass.conf or PGPASSWORD, not in the URL.</translation>
    </message>
    <message>
        <source>Serve the control channel on the UNIX socket &lt;path&gt; (this user only).</source>
        <translation>Serve the control channel on the UNIX socket &lt;path&gt; (this user only).</translation>
    </message>
    <message>
        <source>The measurement archive to use instead of $XDG_DATA_HOME/ombrel/archive.sqlite: a file, or a postgresql:// URL. Give the server&apos;s password in ~/.pgpass or PGPASSWORD, not in the URL.</source>
        <translation>The measurement archive to use instead of $XDG_DATA_HOME/ombrel/archive.sqlite: a file, or a postgresql:// URL. Give the server&apos;s password in ~/.pgpass or PGPASSWORD, not in the URL.</translation>
    </message>
    <message>
        <source>Configures an Ombrel (USB HID 10c4:aa02): its clock, alarm, programme and language.
Options with an optional value take it after &apos;=&apos; only: --simulate=FILE, --connect=N.</source>
        <translation>Configures an Ombrel (USB HID 10c4:aa02): its clock, alarm, programme and language.
Options with an optional value take it after &apos;=&apos; only: --simulate=FILE, --connect=N.</translation>
    </message>
    <message>
        <source>--simulate[=FILE]: run on virtual Ombrels instead of USB devices; FILE is a JSON scenario, without it the built-in one (two devices).</source>
        <translation>--simulate[=FILE]: run on virtual Ombrels instead of USB devices; FILE is a JSON scenario, without it the built-in one (two devices).</translation>
    </message>
    <message>
        <source>Write every device library call to &lt;file&gt;, one JSON line each.</source>
        <translation>Write every device library call to &lt;file&gt;, one JSON line each.</translation>
    </message>
    <message>
        <source>Once the main dialog shows, open &lt;dialogs&gt;: test, parameters or patient; repeat the option or separate with commas.</source>
        <translation>Once the main dialog shows, open &lt;dialogs&gt;: test, parameters or patient; repeat the option or separate with commas.</translation>
    </message>
    <message>
        <source>--connect[=N]: once the main dialog shows, choose entry N (default 1) of the device list and connect.</source>
        <translation>--connect[=N]: once the main dialog shows, choose entry N (default 1) of the device list and connect.</translation>
    </message>
    <message>
        <source>Print &quot;ready&quot; and quit once the main dialog shows with its device list filled (after --connect and --open).</source>
        <translation>Print &quot;ready&quot; and quit once the main dialog shows with its device list filled (after --connect and --open).</translation>
    </message>
    <message>
        <source>Print the udev rule that gives the logged-in user access to the device, and exit.</source>
        <translation>Print the udev rule that gives the logged-in user access to the device, and exit.</translation>
    </message>
    <message>
        <source>Open the history window on the measurement archive: on the device and range --device, --from and --to give, else on the most recent download.</source>
        <translation>Open the history window on the measurement archive: on the device and range --device, --from and --to give, else on the most recent download.</translation>
    </message>
    <message>
        <source>Write the archived measurements to &lt;file&gt; (.csv, .json or .pdf) and exit, without a window or a display.</source>
        <translation>Write the archived measurements to &lt;file&gt; (.csv, .json or .pdf) and exit, without a window or a display.</translation>
    </message>
    <message>
        <source>With --export-history: only the device &lt;id&gt;. With --history: open on it.</source>
        <translation>With --export-history: only the device &lt;id&gt;. With --history: open on it.</translation>
    </message>
    <message>
        <source>With --export-history or --history: only uses from &lt;date&gt; (YYYY-MM-DD).</source>
        <translation>With --export-history or --history: only uses from &lt;date&gt; (YYYY-MM-DD).</translation>
    </message>
    <message>
        <source>With --export-history or --history: only uses up to &lt;date&gt; (YYYY-MM-DD).</source>
        <translation>With --export-history or --history: only uses up to &lt;date&gt; (YYYY-MM-DD).</translation>
    </message>
    <message>
        <source>With --export-history: days of the report run from &lt;time&gt; (HH:MM, default 12:00) to the next day&apos;s, so a night is one day.</source>
        <translation>With --export-history: days of the report run from &lt;time&gt; (HH:MM, default 12:00) to the next day&apos;s, so a night is one day.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Try --help.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Displays help including Qt specific options.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Displays version information.</translation>
    </message>
</context>
<context>
    <name>ombrel::archive</name>
    <message>
        <source>There is no place for the archive: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>There is no place for the archive: neither XDG_DATA_HOME nor HOME is set.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be opened.</source>
        <translation>The archive %1 cannot be opened.</translation>
    </message>
    <message>
        <source>The archive %1 is read-only.</source>
        <translation>The archive %1 is read-only.</translation>
    </message>
    <message>
        <source>The archive %1 is locked by another program.</source>
        <translation>The archive %1 is locked by another program.</translation>
    </message>
    <message>
        <source>The disk that holds the archive %1 is full.</source>
        <translation>The disk that holds the archive %1 is full.</translation>
    </message>
    <message>
        <source>The file %1 is not a measurement archive, or it is damaged.</source>
        <translation>The file %1 is not a measurement archive, or it is damaged.</translation>
    </message>
    <message>
        <source>The archive %1 was written by a newer version of this program.</source>
        <translation>The archive %1 was written by a newer version of this program.</translation>
    </message>
    <message>
        <source>The archive %1 is of an older version and must be opened once with write access to be updated.</source>
        <translation>The archive %1 is of an older version and must be opened once with write access to be updated.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached.</source>
        <translation>The archive server %1 cannot be reached.</translation>
    </message>
    <message>
        <source>The archive %1 could not be read or written.</source>
        <translation>The archive %1 could not be read or written.</translation>
    </message>
    <message>
        <source>(schema %1; this version reads up to %2)</source>
        <translation>(schema %1; this version reads up to %2)</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>There is no such file.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>The folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>The database driver %1 is not installed.</source>
        <translation>The database driver %1 is not installed.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached: the records are kept in %2 and go to the server at its next connection (or with ombrelctl history sync).</source>
        <translation>The archive server %1 cannot be reached: the records are kept in %2 and go to the server at its next connection (or with ombrelctl history sync).</translation>
    </message>
    <message>
        <source>There is no place for the archive: APPDATA is not set.</source>
        <translation>There is no place for the archive: APPDATA is not set.</translation>
    </message>
    <message>
        <source>The database %1 is not a measurement archive, or it is damaged.</source>
        <translation>The database %1 is not a measurement archive, or it is damaged.</translation>
    </message>
    <message>
        <source>The archive server address %1 is not a valid postgresql:// URL (a /, ? or @ in its user name or password is written percent-encoded):</source>
        <translation>The archive server address %1 is not a valid postgresql:// URL (a /, ? or @ in its user name or password is written percent-encoded):</translation>
    </message>
    <message>
        <source>The archive server of %1 has no database of that name.</source>
        <translation>The archive server of %1 has no database of that name.</translation>
    </message>
    <message>
        <source>Another archive of this program already uses the connection %1.</source>
        <translation>Another archive of this program already uses the connection %1.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 s.</source>
        <translation>The server did not answer within %1 s.</translation>
    </message>
    <message>
        <source>(tried %1 times)</source>
        <translation>(tried %1 times)</translation>
    </message>
    <message>
        <source>It is a folder, not an archive file.</source>
        <translation>It is a folder, not an archive file.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not an archive file.</source>
        <translation>It is a named pipe (FIFO), not an archive file.</translation>
    </message>
    <message>
        <source>It is a socket, not an archive file.</source>
        <translation>It is a socket, not an archive file.</translation>
    </message>
    <message>
        <source>It is a device, not an archive file.</source>
        <translation>It is a device, not an archive file.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>The file cannot be made: %1.</source>
        <translation>The file cannot be made: %1.</translation>
    </message>
    <message>
        <source>It holds a trigger, %1, which no measurement archive has.</source>
        <translation>It holds a trigger, %1, which no measurement archive has.</translation>
    </message>
    <message>
        <source>It holds a view, %1, which no measurement archive has.</source>
        <translation>It holds a view, %1, which no measurement archive has.</translation>
    </message>
    <message>
        <source>It holds a rule, %1, which no measurement archive has.</source>
        <translation>It holds a rule, %1, which no measurement archive has.</translation>
    </message>
    <message>
        <source>It holds a table, %1, which no measurement archive has.</source>
        <translation>It holds a table, %1, which no measurement archive has.</translation>
    </message>
    <message>
        <source>It holds an index, %1, which no measurement archive has.</source>
        <translation>It holds an index, %1, which no measurement archive has.</translation>
    </message>
    <message>
        <source>It holds %1, which no measurement archive has.</source>
        <translation>It holds %1, which no measurement archive has.</translation>
    </message>
    <message>
        <source>Its table %1 holds %2 = %3, which this program never writes.</source>
        <translation>Its table %1 holds %2 = %3, which this program never writes.</translation>
    </message>
    <message>
        <source>Its row %1 of %2 holds %3 = %4, which this program never writes.</source>
        <translation>Its row %1 of %2 holds %3 = %4, which this program never writes.</translation>
    </message>
    <message>
        <source>The archive %1 did not record the loan:</source>
        <translation>The archive %1 did not record the loan:</translation>
    </message>
    <message>
        <source>it holds no device %1.</source>
        <translation>it holds no device %1.</translation>
    </message>
    <message>
        <source>the device&apos;s current loan starts on %1; a new loan starts on that day or later.</source>
        <translation>the device&apos;s current loan starts on %1; a new loan starts on that day or later.</translation>
    </message>
    <message>
        <source>a patient needs a name.</source>
        <translation>a patient needs a name.</translation>
    </message>
    <message>
        <source>several patients are called %1; give the clinic identifier too.</source>
        <translation>several patients are called %1; give the clinic identifier too.</translation>
    </message>
    <message>
        <source>not every record was stored</source>
        <translation>not every record was stored</translation>
    </message>
    <message>
        <source>history export takes one file: OUT.csv or OUT.json</source>
        <translation>history export takes one file: OUT.csv or OUT.json</translation>
    </message>
    <message>
        <source>the export file must end in .csv or .json</source>
        <translation>the export file must end in .csv or .json</translation>
    </message>
    <message>
        <source>history sync takes no file; use --from=FILE</source>
        <translation>history sync takes no file; use --from=FILE</translation>
    </message>
    <message>
        <source>history sync needs --archive=postgresql://... (to push what was kept locally) or --from=FILE</source>
        <translation>history sync needs --archive=postgresql://... (to push what was kept locally) or --from=FILE</translation>
    </message>
    <message>
        <source>--from takes a local archive file</source>
        <translation>--from takes a local archive file</translation>
    </message>
    <message>
        <source>--from names the archive it would push into</source>
        <translation>--from names the archive it would push into</translation>
    </message>
    <message>
        <source>nothing kept locally to push into %1</source>
        <translation>nothing kept locally to push into %1</translation>
    </message>
    <message>
        <source>%1 uses of %2 follow a gap in their list and were not pushed</source>
        <translation>%1 uses of %2 follow a gap in their list and were not pushed</translation>
    </message>
    <message>
        <source>%1 lists pushed into %2: %3 new uses, %4 there already</source>
        <translation>%1 lists pushed into %2: %3 new uses, %4 there already</translation>
    </message>
    <message>
        <source>the report was not written; ombrel said why on stderr</source>
        <translation>the report was not written; ombrel said why on stderr</translation>
    </message>
    <message>
        <source>the Ombrel %1 has no serial; give its identity as `ombrelctl history list` names it</source>
        <translation>the Ombrel %1 has no serial; give its identity as `ombrelctl history list` names it</translation>
    </message>
    <message>
        <source>history report takes one file: OUT.pdf</source>
        <translation>history report takes one file: OUT.pdf</translation>
    </message>
    <message>
        <source>the report file must end in .pdf</source>
        <translation>the report file must end in .pdf</translation>
    </message>
    <message>
        <source>the PDF report is written by ombrel, which is not installed beside ombrelctl</source>
        <translation>the PDF report is written by ombrel, which is not installed beside ombrelctl</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>cannot start %1: %2</translation>
    </message>
    <message>
        <source>%1 stopped before writing the report</source>
        <translation>%1 stopped before writing the report</translation>
    </message>
    <message numerus="yes">
        <source>%n uses</source>
        <translation>
            <numerusform>%n use</numerusform>
            <numerusform>%n uses</numerusform>
        </translation>
    </message>
    <message>
        <source>--day-split: &quot;%1&quot; is not a time as HH:MM (00:00 to 23:59)</source>
        <translation>--day-split: &quot;%1&quot; is not a time as HH:MM (00:00 to 23:59)</translation>
    </message>
    <message>
        <source>history takes list, export, report, lend or sync</source>
        <translation>history takes list, export, report, lend or sync</translation>
    </message>
</context>
<context>
    <name>ombrel::ctl</name>
    <message>
        <source>apply takes one profile file: apply FILE</source>
        <translation>apply takes one profile file: apply FILE</translation>
    </message>
    <message>
        <source>the profile %1: %2</source>
        <translation>the profile %1: %2</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; nothing was written</translation>
    </message>
    <message>
        <source>already as the profile</source>
        <translation>already as the profile</translation>
    </message>
    <message>
        <source>several Ombrels are attached; choose one with --device=N|PATH|SERIAL or take every one with --all:</source>
        <translation>several Ombrels are attached; choose one with --device=N|PATH|SERIAL or take every one with --all:</translation>
    </message>
    <message>
        <source>--device=%1 names several Ombrels, which report one serial; choose one by its entry or path:</source>
        <translation>--device=%1 names several Ombrels, which report one serial; choose one by its entry or path:</translation>
    </message>
    <message>
        <source>no attached Ombrel is %1; attached:</source>
        <translation>no attached Ombrel is %1; attached:</translation>
    </message>
    <message>
        <source>warning: %1 attached Ombrels report the serial %2; --device cannot tell them apart by it, give their entry or path:</source>
        <translation>warning: %1 attached Ombrels report the serial %2; --device cannot tell them apart by it, give their entry or path:</translation>
    </message>
    <message>
        <source>%1 reads %2; the device clock holds the years %3 to %4</source>
        <translation>%1 reads %2; the device clock holds the years %3 to %4</translation>
    </message>
    <message>
        <source>%1 reads %2; the device clock holds the years %3 to %4 and a date of the calendar</source>
        <translation>%1 reads %2; the device clock holds the years %3 to %4 and a date of the calendar</translation>
    </message>
    <message>
        <source>%1 takes no --%2</source>
        <translation>%1 takes no --%2</translation>
    </message>
    <message>
        <source>%1 does not take &quot;%2&quot;</source>
        <translation>%1 does not take &quot;%2&quot;</translation>
    </message>
    <message>
        <source>cannot read the device&apos;s state (%1); nothing was written</source>
        <translation>cannot read the device&apos;s state (%1); nothing was written</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 is given twice</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 takes no value</translation>
    </message>
    <message>
        <source>--%1 needs a value: --%1=%2</source>
        <translation>--%1 needs a value: --%1=%2</translation>
    </message>
    <message>
        <source>--simulate=FILE needs a file name</source>
        <translation>--simulate=FILE needs a file name</translation>
    </message>
    <message>
        <source>--archive needs a file name or a postgresql:// URL</source>
        <translation>--archive needs a file name or a postgresql:// URL</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 needs a value</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>no command given; see ombrelctl --help</source>
        <translation>no command given; see ombrelctl --help</translation>
    </message>
    <message>
        <source>measurements takes download or erase</source>
        <translation>measurements takes download or erase</translation>
    </message>
    <message>
        <source>unknown command %1; see ombrelctl --help</source>
        <translation>unknown command %1; see ombrelctl --help</translation>
    </message>
    <message>
        <source>[%1/%2] %3: ok</source>
        <translation>[%1/%2] %3: ok</translation>
    </message>
    <message>
        <source>[%1/%2] %3: failed</source>
        <translation>[%1/%2] %3: failed</translation>
    </message>
    <message>
        <source>%1 ok, %2 failed</source>
        <translation>%1 ok, %2 failed</translation>
    </message>
    <message>
        <source>history: this run has no archive</source>
        <translation>history: this run has no archive</translation>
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
        <translation>Common options:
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
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl list [--json]

One line per attached Ombrel: its entry (what --device=N takes), its path
and its product string.
</source>
        <translation>Usage: ombrelctl list [--json]

One line per attached Ombrel: its entry (what --device=N takes), its path
and its product string.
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
        <translation>Usage: ombrelctl show [--raw] [--device=N|PATH|SERIAL | --all] [--json]

Reads the device&apos;s whole state as the Configurator does at connection and
prints one line per item: the clock with its weekday, the alarm (07:30,
on, dawn on, held at 07:20), melody, language, sleep induction, light
therapy, LED mode and levels, intensity range, usage times, battery
counters and the records in each list. --raw prints the settings codec&apos;s
fields instead (clock_hour, alarm_minute, language_index ...), with the
language, melody and weekday names beside them. The JSON result holds
the fields and, under &quot;summary&quot;, each item&apos;s line.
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
        <translation>Usage: ombrelctl apply FILE [--dry-run]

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
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl get ITEM [--raw]

Reads one item, by the names `set` takes (clock, alarm, melody, language,
sleep-induction, light-therapy, led, intensity) or one of the counters
(usage, battery, records), and prints it as `show` does; --raw prints its
codec fields. Nothing is written.
</source>
        <translation>Usage: ombrelctl get ITEM [--raw]

Reads one item, by the names `set` takes (clock, alarm, melody, language,
sleep-induction, light-therapy, led, intensity) or one of the counters
(usage, battery, records), and prints it as `show` does; --raw prints its
codec fields. Nothing is written.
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
        <translation>Usage: ombrelctl set ITEM VALUE [OPTIONS] [ITEM VALUE [OPTIONS]]...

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
        <translation>Usage: ombrelctl measurements download [--list=sleep|light|both]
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
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl usage reset --yes

Clears the device&apos;s usage times as the parameters dialog&apos;s Reset does
(report 0x07, then the usage read back). Exit code 3 when the device still
reports a usage time afterwards.
</source>
        <translation>Usage: ombrelctl usage reset --yes

Clears the device&apos;s usage times as the parameters dialog&apos;s Reset does
(report 0x07, then the usage read back). Exit code 3 when the device still
reports a usage time afterwards.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl battery reset --yes

Clears the battery counters as the parameters dialog&apos;s Reset does (report
0x05 with both counters 0, then the status read back). Exit code 3 when the
device still reports a count afterwards.
</source>
        <translation>Usage: ombrelctl battery reset --yes

Clears the battery counters as the parameters dialog&apos;s Reset does (report
0x05 with both counters 0, then the status read back). Exit code 3 when the
device still reports a count afterwards.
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
        <translation>Usage: ombrelctl selftest [--step-timeout=SECONDS]

Runs the hardware test&apos;s four steps (red, green and blue light, loudspeaker)
as the test dialog does, after setting the device clock from the computer&apos;s,
and prints each step as the device acknowledges it. A step not acknowledged
within --step-timeout (default 10 seconds) aborts the test with 0xEF, as
closing the dialog does. Exit code 0 when every step was acknowledged.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl help [COMMAND]
</source>
        <translation>Usage: ombrelctl help [COMMAND]
</translation>
    </message>
    <message>
        <source>could not read %1</source>
        <translation>could not read %1</translation>
    </message>
    <message>
        <source>get takes one item: %1</source>
        <translation>get takes one item: %1</translation>
    </message>
    <message>
        <source>unknown item %1 of get; items: %2</source>
        <translation>unknown item %1 of get; items: %2</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; nothing was written</translation>
    </message>
    <message>
        <source>%1 takes reset: ombrelctl %2 --yes</source>
        <translation>%1 takes reset: ombrelctl %2 --yes</translation>
    </message>
    <message>
        <source>a reset cannot be undone: add --yes to %1</source>
        <translation>a reset cannot be undone: add --yes to %1</translation>
    </message>
    <message>
        <source>the device did not take the %1</source>
        <translation>the device did not take the %1</translation>
    </message>
    <message>
        <source>the device still reports counts after the %1</source>
        <translation>the device still reports counts after the %1</translation>
    </message>
    <message>
        <source>--step-timeout takes a number of seconds above 0, at most 86400</source>
        <translation>--step-timeout takes a number of seconds above 0, at most 86400</translation>
    </message>
    <message>
        <source>the computer&apos;s clock</source>
        <translation>the computer&apos;s clock</translation>
    </message>
    <message>
        <source>step %1 of %2 (%3): acknowledged</source>
        <translation>step %1 of %2 (%3): acknowledged</translation>
    </message>
    <message>
        <source>%1; the test was aborted (0xEF)</source>
        <translation>%1; the test was aborted (0xEF)</translation>
    </message>
    <message>
        <source>every step was acknowledged</source>
        <translation>every step was acknowledged</translation>
    </message>
    <message>
        <source>the profile&apos;s %1</source>
        <translation>the profile&apos;s %1</translation>
    </message>
    <message>
        <source>top level is not an object</source>
        <translation>top level is not an object</translation>
    </message>
    <message>
        <source>alarm takes %1</source>
        <translation>alarm takes %1</translation>
    </message>
    <message>
        <source>alarm has no %1 %2</source>
        <translation>alarm has no %1 %2</translation>
    </message>
    <message>
        <source>led takes %1</source>
        <translation>led takes %1</translation>
    </message>
    <message>
        <source>led has no %1 %2</source>
        <translation>led has no %1 %2</translation>
    </message>
    <message>
        <source>intensity takes %1</source>
        <translation>intensity takes %1</translation>
    </message>
    <message>
        <source>intensity has no %1</source>
        <translation>intensity has no %1</translation>
    </message>
    <message>
        <source>light-therapy takes true or false</source>
        <translation>light-therapy takes true or false</translation>
    </message>
    <message>
        <source>%1 takes a value as `set %1` does</source>
        <translation>%1 takes a value as `set %1` does</translation>
    </message>
    <message>
        <source>item %1 is none of set&apos;s items</source>
        <translation>item %1 is none of set&apos;s items</translation>
    </message>
    <message>
        <source>object names no item</source>
        <translation>object names no item</translation>
    </message>
    <message>
        <source>cannot read the profile %1</source>
        <translation>cannot read the profile %1</translation>
    </message>
    <message>
        <source>the profile %1 is larger than a profile can be</source>
        <translation>the profile %1 is larger than a profile can be</translation>
    </message>
    <message>
        <source>the profile %1 is not JSON</source>
        <translation>the profile %1 is not JSON</translation>
    </message>
    <message>
        <source>the document %1 holds no profile of one device (save `ombrelctl show --json` of one device)</source>
        <translation>the document %1 holds no profile of one device (save `ombrelctl show --json` of one device)</translation>
    </message>
    <message>
        <source>Try ombrelctl --help.</source>
        <translation>Try ombrelctl --help.</translation>
    </message>
    <message>
        <source>no help for %1</source>
        <translation>no help for %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>cannot write to standard output: %1</translation>
    </message>
    <message>
        <source>sleep induction</source>
        <translation>sleep induction</translation>
    </message>
    <message>
        <source>light therapy</source>
        <translation>light therapy</translation>
    </message>
    <message>
        <source>cannot read the measurement counts (status report)</source>
        <translation>cannot read the measurement counts (status report)</translation>
    </message>
    <message>
        <source>cannot ask for the %1 list</source>
        <translation>cannot ask for the %1 list</translation>
    </message>
    <message>
        <source>the device fell silent before the end of the transfer: %1 records</source>
        <translation>the device fell silent before the end of the transfer: %1 records</translation>
    </message>
    <message>
        <source>cannot send the erase command of the %1 list</source>
        <translation>cannot send the erase command of the %1 list</translation>
    </message>
    <message>
        <source>the device still reports %1 %2 records after the erase command</source>
        <translation>the device still reports %1 %2 records after the erase command</translation>
    </message>
    <message>
        <source>the lists were not archived: no archive is available (--no-archive silences this note)</source>
        <translation>the lists were not archived: no archive is available (--no-archive silences this note)</translation>
    </message>
    <message>
        <source>%1 %2/%3</source>
        <translation>%1 %2/%3</translation>
    </message>
    <message>
        <source>--list takes sleep, light or both</source>
        <translation>--list takes sleep, light or both</translation>
    </message>
    <message>
        <source>--format takes table, csv or json</source>
        <translation>--format takes table, csv or json</translation>
    </message>
    <message>
        <source>cannot archive: %1</source>
        <translation>cannot archive: %1</translation>
    </message>
    <message>
        <source>measurements erase takes sleep or light</source>
        <translation>measurements erase takes sleep or light</translation>
    </message>
    <message>
        <source>erasing cannot be undone: add --yes to erase the %1 list</source>
        <translation>erasing cannot be undone: add --yes to erase the %1 list</translation>
    </message>
    <message>
        <source>its download did not complete</source>
        <translation>its download did not complete</translation>
    </message>
    <message>
        <source>it was not archived</source>
        <translation>it was not archived</translation>
    </message>
    <message>
        <source>the %1 list was not erased: %2 (--force erases anyway)</source>
        <translation>the %1 list was not erased: %2 (--force erases anyway)</translation>
    </message>
    <message>
        <source>the archive did not note the erase: %1</source>
        <translation>the archive did not note the erase: %1</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>cannot open %1</translation>
    </message>
    <message>
        <source>%1 (device library status %2)</source>
        <translation>%1 (device library status %2)</translation>
    </message>
    <message>
        <source>red light</source>
        <translation>red light</translation>
    </message>
    <message>
        <source>green light</source>
        <translation>green light</translation>
    </message>
    <message>
        <source>blue light</source>
        <translation>blue light</translation>
    </message>
    <message>
        <source>loudspeaker</source>
        <translation>loudspeaker</translation>
    </message>
    <message>
        <source>cannot read the status report before the test</source>
        <translation>cannot read the status report before the test</translation>
    </message>
    <message>
        <source>cannot send the command of step %1 (%2)</source>
        <translation>cannot send the command of step %1 (%2)</translation>
    </message>
    <message>
        <source>step %1 (%2) was not acknowledged within %3 ms</source>
        <translation>step %1 (%2) was not acknowledged within %3 ms</translation>
    </message>
    <message>
        <source>; the device reported %1 where %2 was awaited</source>
        <translation>; the device reported %1 where %2 was awaited</translation>
    </message>
    <message>
        <source>set gives %1 twice</source>
        <translation>set gives %1 twice</translation>
    </message>
    <message>
        <source>--%1 belongs to set %2, which is not given</source>
        <translation>--%1 belongs to set %2, which is not given</translation>
    </message>
    <message>
        <source>the device did not take the %1 report</source>
        <translation>the device did not take the %1 report</translation>
    </message>
    <message>
        <source>the device did not give back the %1 report</source>
        <translation>the device did not give back the %1 report</translation>
    </message>
    <message>
        <source>the device holds another value than was written: </source>
        <translation>the device holds another value than was written: </translation>
    </message>
    <message>
        <source>set clock takes now or YYYY-MM-DDTHH:MM:SS, a date of the calendar from %1 to %2</source>
        <translation>set clock takes now or YYYY-MM-DDTHH:MM:SS, a date of the calendar from %1 to %2</translation>
    </message>
    <message>
        <source>set alarm takes HH:MM (hour 00..23, minute 00..59) [--on|--off] [--dawn=on|off]</source>
        <translation>set alarm takes HH:MM (hour 00..23, minute 00..59) [--on|--off] [--dawn=on|off]</translation>
    </message>
    <message>
        <source>--on and --off exclude each other</source>
        <translation>--on and --off exclude each other</translation>
    </message>
    <message>
        <source>--dawn takes on or off</source>
        <translation>--dawn takes on or off</translation>
    </message>
    <message>
        <source>--dawn needs the alarm on: add --on</source>
        <translation>--dawn needs the alarm on: add --on</translation>
    </message>
    <message>
        <source>set language takes fr, de, en, it, sr or hu</source>
        <translation>set language takes fr, de, en, it, sr or hu</translation>
    </message>
    <message>
        <source>set sleep-induction takes one of %1 (minutes)</source>
        <translation>set sleep-induction takes one of %1 (minutes)</translation>
    </message>
    <message>
        <source>set melody takes 0..6 or a name:</source>
        <translation>set melody takes 0..6 or a name:</translation>
    </message>
    <message>
        <source>set light-therapy takes on or off</source>
        <translation>set light-therapy takes on or off</translation>
    </message>
    <message>
        <source>set led takes off, dawn or rgb [--red=0..65535 --green=0..255 --blue=0..255]</source>
        <translation>set led takes off, dawn or rgb [--red=0..65535 --green=0..255 --blue=0..255]</translation>
    </message>
    <message>
        <source>--%1 takes %2..%3</source>
        <translation>--%1 takes %2..%3</translation>
    </message>
    <message>
        <source>set intensity takes --min=1..100 and/or --max=1..100, the minimum not above the maximum</source>
        <translation>set intensity takes --min=1..100 and/or --max=1..100, the minimum not above the maximum</translation>
    </message>
    <message>
        <source>the minimum %1 would exceed the maximum %2; give both --min and --max</source>
        <translation>the minimum %1 would exceed the maximum %2; give both --min and --max</translation>
    </message>
    <message>
        <source>set needs an item: clock, alarm, language, sleep-induction, melody, light-therapy, led or intensity</source>
        <translation>set needs an item: clock, alarm, language, sleep-induction, melody, light-therapy, led or intensity</translation>
    </message>
    <message>
        <source>unknown item %1 of set; see ombrelctl set --help</source>
        <translation>unknown item %1 of set; see ombrelctl set --help</translation>
    </message>
    <message>
        <source>%1: wrote %2, read %3</source>
        <translation>%1: wrote %2, read %3</translation>
    </message>
    <message>
        <source>clock: read back %1 s from the time written</source>
        <translation>clock: read back %1 s from the time written</translation>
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
        <translation>Usage: ombrelctl [OPTIONS] COMMAND [ARGUMENTS]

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
        <translation>Usage: ombrelctl history list [--json] [--archive=FILE|URL]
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
</translation>
    </message>
</context>
<context>
    <name>ombrel::history_window</name>
    <message>
        <source>cannot load the history module %1: %2</source>
        <translation>cannot load the history module %1: %2</translation>
    </message>
    <message>
        <source>the history module %1 belongs to another version of the tool</source>
        <translation>the history module %1 belongs to another version of the tool</translation>
    </message>
    <message>
        <source>the history module is not installed (looked for %1)</source>
        <translation>the history module is not installed (looked for %1)</translation>
    </message>
</context>
</TS>
