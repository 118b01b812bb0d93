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
        <source>%1: %2 starts, from %3 to %4</source>
        <translation>%1: %2 starts, from %3 to %4</translation>
    </message>
    <message>
        <source>No range to show</source>
        <translation>No range to show</translation>
    </message>
    <message>
        <source>No use in this range</source>
        <translation>No use in this range</translation>
    </message>
</context>
<context>
    <name>HistoryTexts</name>
    <message>
        <source>Minutes of use per day</source>
        <translation>Minutes of use per day</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Threshold</translation>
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
        <source>Days at or above %1 min</source>
        <translation>Days at or above %1 min</translation>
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
        <source>%1 % (%2 days)</source>
        <translation>%1 % (%2 days)</translation>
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
        <source>%1 to %2 (%3 days)</source>
        <translation>%1 to %2 (%3 days)</translation>
    </message>
    <message>
        <source>invalid date or time</source>
        <translation>invalid date or time</translation>
    </message>
    <message>
        <source>%1 invalid records left out of the charts and statistics.</source>
        <translation>%1 invalid records left out of the charts and statistics.</translation>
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
        <source>Threshold:</source>
        <translation>Threshold:</translation>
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
        <source>%1 min per day</source>
        <translation>%1 min per day</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Made</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Sessions (%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: the report could not be drawn.</source>
        <translation>Cannot write %1: the report could not be drawn.</translation>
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
