<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>ChartTexts</name>
    <message>
        <source>&lt; 1 min</source>
        <translation>&lt; 1 perc</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 perc</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ó %2 perc</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Week (Monday to Sunday)</source>
        <translation>Hét (hétfőtől vasárnapig)</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Minutes per day</source>
        <translation>Perc naponta</translation>
    </message>
    <message>
        <source>Minutes per day, weekly mean</source>
        <translation>Perc naponta, heti átlag</translation>
    </message>
    <message>
        <source>Minutes per day, monthly mean</source>
        <translation>Perc naponta, havi átlag</translation>
    </message>
    <message>
        <source>%1 to %2, mean per day</source>
        <translation>%1 – %2, napi átlag</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Threshold: %1</source>
        <translation>Küszöb: %1</translation>
    </message>
    <message>
        <source>Threshold of %1: %2</source>
        <translation>%1 küszöbe: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2, used on %3 of %4 days</source>
        <translation>%1: %2, %4 napból %3 napon használva</translation>
    </message>
    <message>
        <source>%1: no use</source>
        <translation>%1: nincs használat</translation>
    </message>
    <message>
        <source>%1: started at %2</source>
        <translation>%1: kezdés %2-kor</translation>
    </message>
    <message>
        <source>%1: %2 starts, from %3 to %4</source>
        <translation>%1: %2 kezdés, %3 és %4 között</translation>
    </message>
    <message>
        <source>No range to show</source>
        <translation>Nincs megjeleníthető időszak</translation>
    </message>
    <message>
        <source>No use in this range</source>
        <translation>Nincs használat ebben az időszakban</translation>
    </message>
</context>
<context>
    <name>HistoryTexts</name>
    <message>
        <source>Minutes of use per day</source>
        <translation>Használati percek naponta</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Küszöb</translation>
    </message>
    <message>
        <source>Start time of each use</source>
        <translation>Az egyes használatok kezdési ideje</translation>
    </message>
    <message>
        <source>Hour of day</source>
        <translation>Napszak (óra)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 nem írható: %2</translation>
    </message>
    <message>
        <source>The archive holds no device %1. It holds: %2.</source>
        <translation>Az archívumban nincs %1 készülék. Tartalma: %2.</translation>
    </message>
    <message>
        <source>The archive holds no device yet.</source>
        <translation>Az archívumban még nincs készülék.</translation>
    </message>
    <message>
        <source>The archive holds several devices; choose one with --device=ID: %1.</source>
        <translation>Az archívum több készüléket tartalmaz; válasszon egyet a --device=ID kapcsolóval: %1.</translation>
    </message>
    <message>
        <source>Sleep induction</source>
        <translation>Alvásindukció</translation>
    </message>
    <message>
        <source>Light therapy</source>
        <translation>Fényterápia</translation>
    </message>
    <message>
        <source>Days with use</source>
        <translation>Használati napok</translation>
    </message>
    <message>
        <source>Days at or above %1 min</source>
        <translation>Legalább %1 perces napok</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Alkalmak</translation>
    </message>
    <message>
        <source>Mean minutes per day used</source>
        <translation>Perc használati naponként (átlag)</translation>
    </message>
    <message>
        <source>Median minutes per day used</source>
        <translation>Perc használati naponként (medián)</translation>
    </message>
    <message>
        <source>Longest stretch without use (days)</source>
        <translation>Leghosszabb használat nélküli időszak (nap)</translation>
    </message>
    <message>
        <source>First use</source>
        <translation>Első használat</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Utolsó használat</translation>
    </message>
    <message>
        <source>Invalid records left out</source>
        <translation>Kihagyott érvénytelen rekordok</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 % (%2 days)</source>
        <translation>%1 % (%2 nap)</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Kezdés</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Időtartam</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>No range: no dated use, or the range ends before it starts</source>
        <translation>Nincs időszak: nincs dátummal ellátott használat, vagy az időszak a kezdete előtt ér véget</translation>
    </message>
    <message>
        <source>%1 to %2 (%3 days)</source>
        <translation>%1 – %2 (%3 nap)</translation>
    </message>
    <message>
        <source>invalid date or time</source>
        <translation>érvénytelen dátum vagy idő</translation>
    </message>
    <message>
        <source>%1 invalid records left out of the charts and statistics.</source>
        <translation>%1 érvénytelen rekord kimaradt a diagramokból és a statisztikából.</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Az utolsó 7 nap</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Az utolsó 30 nap</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Az utolsó 90 nap</translation>
    </message>
    <message>
        <source>Last 365 days</source>
        <translation>Az utolsó 365 nap</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>Ettől – eddig</translation>
    </message>
    <message>
        <source>Usage history</source>
        <translation>Használati előzmények</translation>
    </message>
    <message>
        <source>Patient label</source>
        <translation>Beteg neve</translation>
    </message>
    <message>
        <source> min</source>
        <translation> perc</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Készülék:</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Beteg:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Időszak:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Küszöb:</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportálása…</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>JSON exportálása…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF exportálása…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Nyomtatás…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Read from the server at %1.</source>
        <translation>A szerverről olvasva: %1.</translation>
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
        <translation>Előzmények exportálása</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>A jelentést nem sikerült kinyomtatni.</translation>
    </message>
    <message>
        <source>Usage report</source>
        <translation>Használati jelentés</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Beteg</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(név nélkül)</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Készülék</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Időszak</translation>
    </message>
    <message>
        <source>%1 min per day</source>
        <translation>napi %1 perc</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Készült</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Alkalmak (%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: the report could not be drawn.</source>
        <translation>%1 nem írható: a jelentést nem sikerült megrajzolni.</translation>
    </message>
</context>
<context>
    <name>ombrel::archive</name>
    <message>
        <source>There is no place for the archive: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Az archívumnak nincs helye: sem az XDG_DATA_HOME, sem a HOME nincs beállítva.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be opened.</source>
        <translation>A(z) %1 archívum nem nyitható meg.</translation>
    </message>
    <message>
        <source>The archive %1 is read-only.</source>
        <translation>A(z) %1 archívum csak olvasható.</translation>
    </message>
    <message>
        <source>The archive %1 is locked by another program.</source>
        <translation>A(z) %1 archívumot egy másik program zárolja.</translation>
    </message>
    <message>
        <source>The disk that holds the archive %1 is full.</source>
        <translation>A(z) %1 archívumot tartalmazó lemez megtelt.</translation>
    </message>
    <message>
        <source>The file %1 is not a measurement archive, or it is damaged.</source>
        <translation>A(z) %1 fájl nem mérési archívum, vagy sérült.</translation>
    </message>
    <message>
        <source>The archive %1 was written by a newer version of this program.</source>
        <translation>A(z) %1 archívumot a program egy újabb verziója írta.</translation>
    </message>
    <message>
        <source>The archive %1 is of an older version and must be opened once with write access to be updated.</source>
        <translation>A(z) %1 archívum régebbi verziójú, frissítéséhez egyszer írási joggal meg kell nyitni.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached.</source>
        <translation>A(z) %1 archívumszerver nem érhető el.</translation>
    </message>
    <message>
        <source>The archive %1 could not be read or written.</source>
        <translation>A(z) %1 archívumot nem sikerült olvasni vagy írni.</translation>
    </message>
    <message>
        <source>(schema %1; this version reads up to %2)</source>
        <translation>(%1. séma; ez a verzió legfeljebb a %2. sémát olvassa)</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Nincs ilyen fájl.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>A(z) %1 mappa nem hozható létre.</translation>
    </message>
    <message>
        <source>The database driver %1 is not installed.</source>
        <translation>A(z) %1 adatbázis-illesztőprogram nincs telepítve.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached: the records are kept in %2 and go to the server at its next connection (or with ombrelctl history sync).</source>
        <translation>A(z) %1 archívumszerver nem érhető el: a rekordok a(z) %2 fájlban maradnak, és a következő kapcsolódáskor kerülnek a szerverre (vagy az ombrelctl history sync paranccsal).</translation>
    </message>
</context>
<context>
    <name>ombrel::history_window</name>
    <message>
        <source>cannot load the history module %1: %2</source>
        <translation>a(z) %1 előzménymodul nem tölthető be: %2</translation>
    </message>
    <message>
        <source>the history module %1 belongs to another version of the tool</source>
        <translation>a(z) %1 előzménymodul a program egy másik verziójához tartozik</translation>
    </message>
    <message>
        <source>the history module is not installed (looked for %1)</source>
        <translation>az előzménymodul nincs telepítve (keresve: %1)</translation>
    </message>
</context>
</TS>
