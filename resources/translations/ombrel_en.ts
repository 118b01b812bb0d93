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
