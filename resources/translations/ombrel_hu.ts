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
        <source>No range to show</source>
        <translation>Nincs megjeleníthető időszak</translation>
    </message>
    <message>
        <source>No use in this range</source>
        <translation>Nincs használat ebben az időszakban</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n starts, from %2 to %3</source>
        <translation>
            <numerusform>%1: %n kezdés, %2 és %3 között</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryTexts</name>
    <message>
        <source>Minutes of use per day</source>
        <translation>Használati percek naponta</translation>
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
        <source>invalid date or time</source>
        <translation>érvénytelen dátum vagy idő</translation>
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
        <source>Made</source>
        <translation>Készült</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Alkalmak (%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: the report could not be drawn.</source>
        <translation>%1 nem írható: a jelentést nem sikerült megrajzolni.</translation>
    </message>
    <message>
        <source>The archive cannot be written: patient labels cannot be changed here.</source>
        <translation>Az archívum nem írható: a betegek neve itt nem módosítható.</translation>
    </message>
    <message>
        <source>Days at or above the threshold</source>
        <translation>Küszöbön vagy felette töltött napok</translation>
    </message>
    <message numerus="yes">
        <source>%1 % (%n days)</source>
        <translation>
            <numerusform>%1 % (%n nap)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 to %2 (%n days)</source>
        <translation>
            <numerusform>%1 – %2 (%n nap)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (threshold %2 a day)</source>
        <translation>%1 (napi %2 küszöb)</translation>
    </message>
    <message numerus="yes">
        <source>Last %n days</source>
        <translation>
            <numerusform>Az utolsó %n nap</numerusform>
        </translation>
    </message>
    <message>
        <source>days run from %1 to %1</source>
        <translation>a napok %1-től %1-ig tartanak</translation>
    </message>
    <message>
        <source>The archive holds no device yet: read a device in the patient dialog to fill it.</source>
        <translation>Az archívumban még nincs készülék: olvasson be egy készüléket a beteg párbeszédablakban a feltöltéséhez.</translation>
    </message>
    <message>
        <source>This device has no dated use in the archive.</source>
        <translation>Ennek a készüléknek nincs dátummal ellátott használata az archívumban.</translation>
    </message>
    <message>
        <source>No use in this range; the last use was on %1.</source>
        <translation>Ebben az időszakban nincs használat; az utolsó használat: %1.</translation>
    </message>
    <message numerus="yes">
        <source>at least %1 on %2 % of any %n days</source>
        <translation>
            <numerusform>legalább %1 bármely %n napos időszak napjainak %2 %-án</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no use to measure the rule (%2) against.</source>
        <translation>%1: nincs használat, amelyhez a szabály (%2) mérhető.</translation>
    </message>
    <message>
        <source>rule met</source>
        <translation>szabály teljesítve</translation>
    </message>
    <message>
        <source>rule not met yet</source>
        <translation>szabály még nem teljesült</translation>
    </message>
    <message>
        <source>rule not met</source>
        <translation>szabály nem teljesült</translation>
    </message>
    <message>
        <source>within %1 to %2</source>
        <translation>%1 és %2 között</translation>
    </message>
    <message>
        <source>%1: %2 (%3, %4).</source>
        <translation>%1: %2 (%3, %4).</translation>
    </message>
    <message numerus="yes">
        <source>best window %1 to %2: %n days at the minutes</source>
        <translation>
            <numerusform>legjobb időszak: %1 – %2, %n nap a szabály küszöbén</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (%3, %4); %5, %6 %.</source>
        <translation>%1: %2 (%3, %4); %5, %6 %.</translation>
    </message>
    <message>
        <source>list %1, entry %2</source>
        <translation>%1. lista, %2. tétel</translation>
    </message>
    <message numerus="yes">
        <source>%n invalid records left out of the charts and statistics.</source>
        <translation>
            <numerusform>%n érvénytelen rekord kimaradt a diagramokból és a statisztikából.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the last use</source>
        <translation>Utolsó használat megjelenítése</translation>
    </message>
    <message>
        <source> days</source>
        <translation> nap</translation>
    </message>
    <message>
        <source>Threshold, sleep induction:</source>
        <translation>Küszöb, alvásindukció:</translation>
    </message>
    <message>
        <source>light therapy:</source>
        <translation>fényterápia:</translation>
    </message>
    <message>
        <source>Days start at:</source>
        <translation>A napok kezdete:</translation>
    </message>
    <message>
        <source>Rule: at least</source>
        <translation>Szabály: legalább</translation>
    </message>
    <message>
        <source>on</source>
        <translation>a napok</translation>
    </message>
    <message>
        <source>of any</source>
        <translation>bármely időszakban, hossza</translation>
    </message>
    <message>
        <source>within the first</source>
        <translation>az első</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>%1. oldal / %2</translation>
    </message>
    <message>
        <source>Compliance</source>
        <translation>Terápiahűség</translation>
    </message>
    <message>
        <source>Current loan</source>
        <translation>Jelenlegi kölcsönzés</translation>
    </message>
    <message>
        <source>Renames the patient of the current loan only: earlier loans keep theirs.</source>
        <translation>Csak a jelenlegi kölcsönzés betegét nevezi át: a korábbi kölcsönzések megtartják a sajátjukat.</translation>
    </message>
    <message>
        <source>Lend to…</source>
        <translation>Kölcsönadás…</translation>
    </message>
    <message>
        <source>Not lent yet</source>
        <translation>Még nincs kölcsönadva</translation>
    </message>
    <message>
        <source>Back since %1, lent to nobody</source>
        <translation>%1 óta visszahozva, senkinek sincs kölcsönadva</translation>
    </message>
    <message>
        <source>Lent to %1 since %2</source>
        <translation>%2 óta kölcsönadva neki: %1</translation>
    </message>
    <message>
        <source>Lend the device</source>
        <translation>A készülék kölcsönadása</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>nem kötelező</translation>
    </message>
    <message>
        <source>Lend</source>
        <translation>Kölcsönadás</translation>
    </message>
    <message>
        <source>Patient (new or known):</source>
        <translation>Beteg (új vagy ismert):</translation>
    </message>
    <message>
        <source>Clinic identifier:</source>
        <translation>Klinikai azonosító:</translation>
    </message>
    <message>
        <source>Lent from:</source>
        <translation>Kölcsönadva ettől:</translation>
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
    <message>
        <source>There is no place for the archive: APPDATA is not set.</source>
        <translation>Az archívumnak nincs helye: az APPDATA nincs beállítva.</translation>
    </message>
    <message>
        <source>The database %1 is not a measurement archive, or it is damaged.</source>
        <translation>A(z) %1 adatbázis nem mérési archívum, vagy megsérült.</translation>
    </message>
    <message>
        <source>The archive server address %1 is not a valid postgresql:// URL (a /, ? or @ in its user name or password is written percent-encoded):</source>
        <translation>A(z) %1 archívumkiszolgáló-cím nem érvényes postgresql:// URL (a felhasználónévben vagy jelszóban a /, ? és @ százalékkódolással írandó):</translation>
    </message>
    <message>
        <source>The archive server of %1 has no database of that name.</source>
        <translation>A(z) %1 archívumkiszolgálóján nincs ilyen nevű adatbázis.</translation>
    </message>
    <message>
        <source>Another archive of this program already uses the connection %1.</source>
        <translation>A program egy másik archívuma már használja a(z) %1 kapcsolatot.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 s.</source>
        <translation>A kiszolgáló %1 másodpercen belül nem válaszolt.</translation>
    </message>
    <message>
        <source>(tried %1 times)</source>
        <translation>(%1 próbálkozás)</translation>
    </message>
    <message>
        <source>It is a folder, not an archive file.</source>
        <translation>Ez egy mappa, nem archívumfájl.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not an archive file.</source>
        <translation>Ez egy nevesített cső (FIFO), nem archívumfájl.</translation>
    </message>
    <message>
        <source>It is a socket, not an archive file.</source>
        <translation>Ez egy socket, nem archívumfájl.</translation>
    </message>
    <message>
        <source>It is a device, not an archive file.</source>
        <translation>Ez egy eszköz, nem archívumfájl.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ez nem szabályos fájl.</translation>
    </message>
    <message>
        <source>The file cannot be made: %1.</source>
        <translation>A fájl nem hozható létre: %1.</translation>
    </message>
    <message>
        <source>It holds a trigger, %1, which no measurement archive has.</source>
        <translation>Van benne egy eseményindító (%1), amely egyetlen mérési archívumban sincs.</translation>
    </message>
    <message>
        <source>It holds a view, %1, which no measurement archive has.</source>
        <translation>Van benne egy nézet (%1), amely egyetlen mérési archívumban sincs.</translation>
    </message>
    <message>
        <source>It holds a rule, %1, which no measurement archive has.</source>
        <translation>Van benne egy szabály (%1), amely egyetlen mérési archívumban sincs.</translation>
    </message>
    <message>
        <source>It holds a table, %1, which no measurement archive has.</source>
        <translation>Van benne egy tábla (%1), amely egyetlen mérési archívumban sincs.</translation>
    </message>
    <message>
        <source>It holds an index, %1, which no measurement archive has.</source>
        <translation>Van benne egy index (%1), amely egyetlen mérési archívumban sincs.</translation>
    </message>
    <message>
        <source>It holds %1, which no measurement archive has.</source>
        <translation>Van benne %1, amely egyetlen mérési archívumban sincs.</translation>
    </message>
    <message>
        <source>Its table %1 holds %2 = %3, which this program never writes.</source>
        <translation>A(z) %1 tábla %2 = %3 értéket tartalmaz, amelyet ez a program sosem ír.</translation>
    </message>
    <message>
        <source>Its row %1 of %2 holds %3 = %4, which this program never writes.</source>
        <translation>A(z) %2 tábla %1 sora %3 = %4 értéket tartalmaz, amelyet ez a program sosem ír.</translation>
    </message>
    <message>
        <source>The archive %1 did not record the loan:</source>
        <translation>A(z) %1 archívum nem rögzítette a kölcsönzést:</translation>
    </message>
    <message>
        <source>it holds no device %1.</source>
        <translation>nincs benne %1 készülék.</translation>
    </message>
    <message>
        <source>the device&apos;s current loan starts on %1; a new loan starts on that day or later.</source>
        <translation>a készülék jelenlegi kölcsönzése %1-án kezdődik; új kölcsönzés ezen a napon vagy később kezdődhet.</translation>
    </message>
    <message>
        <source>a patient needs a name.</source>
        <translation>a betegnek nevet kell adni.</translation>
    </message>
    <message>
        <source>several patients are called %1; give the clinic identifier too.</source>
        <translation>több beteg neve %1; adja meg a klinikai azonosítót is.</translation>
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
