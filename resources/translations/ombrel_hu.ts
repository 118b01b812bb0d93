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
    <name>ombrel::app</name>
    <message>
        <source>Serve the control channel on the named pipe &lt;path&gt; (\\.\pipe\NAME, this user only).</source>
        <translation>A vezérlőcsatornát a(z) &lt;path&gt; nevesített csövön szolgálja ki (\\.\pipe\NAME, csak ennek a felhasználónak).</translation>
    </message>
    <message>
        <source>The measurement archive to use instead of %APPDATA%\Ombrel\archive.sqlite: a file, or a postgresql:// URL. Give the server&apos;s password in %APPDATA%\postgresql\pgpass.conf or PGPASSWORD, not in the URL.</source>
        <translation>A %APPDATA%\Ombrel\archive.sqlite helyett használt mérési archívum: egy fájl vagy egy postgresql:// URL. A szerver jelszavát a %APPDATA%\postgresql\pgpass.conf fájlban vagy a PGPASSWORD változóban adja meg, ne az URL-ben.</translation>
    </message>
    <message>
        <source>Serve the control channel on the UNIX socket &lt;path&gt; (this user only).</source>
        <translation>A vezérlőcsatornát a(z) &lt;path&gt; UNIX socketen szolgálja ki (csak ennek a felhasználónak).</translation>
    </message>
    <message>
        <source>The measurement archive to use instead of $XDG_DATA_HOME/ombrel/archive.sqlite: a file, or a postgresql:// URL. Give the server&apos;s password in ~/.pgpass or PGPASSWORD, not in the URL.</source>
        <translation>A $XDG_DATA_HOME/ombrel/archive.sqlite helyett használt mérési archívum: egy fájl vagy egy postgresql:// URL. A szerver jelszavát a ~/.pgpass fájlban vagy a PGPASSWORD változóban adja meg, ne az URL-ben.</translation>
    </message>
    <message>
        <source>Configures an Ombrel (USB HID 10c4:aa02): its clock, alarm, programme and language.
Options with an optional value take it after &apos;=&apos; only: --simulate=FILE, --connect=N.</source>
        <translation>Egy Ombrel (USB HID 10c4:aa02) beállítása: órája, ébresztője, programja és nyelve.
A nem kötelező értékű kapcsolók csak &apos;=&apos; után kapják az értéket: --simulate=FILE, --connect=N.</translation>
    </message>
    <message>
        <source>--simulate[=FILE]: run on virtual Ombrels instead of USB devices; FILE is a JSON scenario, without it the built-in one (two devices).</source>
        <translation>--simulate[=FILE]: virtuális Ombrelekkel dolgozik USB-eszközök helyett; FILE egy JSON-forgatókönyv, nélküle a beépített (két eszköz).</translation>
    </message>
    <message>
        <source>Write every device library call to &lt;file&gt;, one JSON line each.</source>
        <translation>Az eszközkönyvtár minden hívását a(z) &lt;file&gt; fájlba írja, hívásonként egy JSON-sort.</translation>
    </message>
    <message>
        <source>Once the main dialog shows, open &lt;dialogs&gt;: test, parameters or patient; repeat the option or separate with commas.</source>
        <translation>A főablak megjelenése után megnyitja: &lt;dialogs&gt;: test, parameters vagy patient; ismételje a kapcsolót, vagy válassza el vesszővel.</translation>
    </message>
    <message>
        <source>--connect[=N]: once the main dialog shows, choose entry N (default 1) of the device list and connect.</source>
        <translation>--connect[=N]: a főablak megjelenése után kiválasztja az eszközlista N. elemét (alapértelmezés: 1), és csatlakozik.</translation>
    </message>
    <message>
        <source>Print &quot;ready&quot; and quit once the main dialog shows with its device list filled (after --connect and --open).</source>
        <translation>Kiírja: &quot;ready&quot;, és kilép, amint a főablak kitöltött eszközlistával megjelenik (a --connect és --open után).</translation>
    </message>
    <message>
        <source>Print the udev rule that gives the logged-in user access to the device, and exit.</source>
        <translation>Kiírja azt az udev-szabályt, amely a bejelentkezett felhasználónak hozzáférést ad az eszközhöz, majd kilép.</translation>
    </message>
    <message>
        <source>Open the history window on the measurement archive: on the device and range --device, --from and --to give, else on the most recent download.</source>
        <translation>Megnyitja az előzmények ablakát a mérési archívumon: a --device, --from és --to által megadott eszközön és időszakon, különben a legutóbbi letöltésen.</translation>
    </message>
    <message>
        <source>Write the archived measurements to &lt;file&gt; (.csv, .json or .pdf) and exit, without a window or a display.</source>
        <translation>Az archivált méréseket a(z) &lt;file&gt; fájlba írja (.csv, .json vagy .pdf), majd kilép, ablak és kijelző nélkül.</translation>
    </message>
    <message>
        <source>With --export-history: only the device &lt;id&gt;. With --history: open on it.</source>
        <translation>A --export-history kapcsolóval: csak a(z) &lt;id&gt; eszköz. A --history kapcsolóval: azon nyílik meg.</translation>
    </message>
    <message>
        <source>With --export-history or --history: only uses from &lt;date&gt; (YYYY-MM-DD).</source>
        <translation>A --export-history vagy --history kapcsolóval: csak a(z) &lt;date&gt; (ÉÉÉÉ-HH-NN) utáni használatok.</translation>
    </message>
    <message>
        <source>With --export-history or --history: only uses up to &lt;date&gt; (YYYY-MM-DD).</source>
        <translation>A --export-history vagy --history kapcsolóval: csak a(z) &lt;date&gt; (ÉÉÉÉ-HH-NN) előtti használatok.</translation>
    </message>
    <message>
        <source>With --export-history: days of the report run from &lt;time&gt; (HH:MM, default 12:00) to the next day&apos;s, so a night is one day.</source>
        <translation>A --export-history kapcsolóval: a jelentés napjai &lt;time&gt; időponttól (ÓÓ:PP, alapértelmezés 12:00) a következő nap ugyanezen időpontjáig tartanak, így egy éjszaka egy nap.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Próbálja: --help.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Súgót jelenít meg a parancssori kapcsolókról.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Súgót jelenít meg a Qt saját kapcsolóival együtt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Megjeleníti a verzióinformációt.</translation>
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
    <message>
        <source>not every record was stored</source>
        <translation>nem minden rekord lett tárolva</translation>
    </message>
    <message>
        <source>history export takes one file: OUT.csv or OUT.json</source>
        <translation>a history export egy fájlt vár: OUT.csv vagy OUT.json</translation>
    </message>
    <message>
        <source>the export file must end in .csv or .json</source>
        <translation>az exportfájl nevének .csv vagy .json végűnek kell lennie</translation>
    </message>
    <message>
        <source>history sync takes no file; use --from=FILE</source>
        <translation>a history sync nem vár fájlt; használja a --from=FILE kapcsolót</translation>
    </message>
    <message>
        <source>history sync needs --archive=postgresql://... (to push what was kept locally) or --from=FILE</source>
        <translation>a history sync a --archive=postgresql://... (a helyben tárolt adatok feltöltéséhez) vagy a --from=FILE kapcsolót igényli</translation>
    </message>
    <message>
        <source>--from takes a local archive file</source>
        <translation>a --from egy helyi archívumfájlt vár</translation>
    </message>
    <message>
        <source>--from names the archive it would push into</source>
        <translation>a --from azt az archívumot nevezi meg, amelybe feltöltene</translation>
    </message>
    <message>
        <source>nothing kept locally to push into %1</source>
        <translation>nincs helyben tárolt adat, amit a(z) %1 helyre kellene feltölteni</translation>
    </message>
    <message>
        <source>%1 uses of %2 follow a gap in their list and were not pushed</source>
        <translation>a(z) %2 %1 használata a listájuk egy hézaga után következik, ezért nem lettek feltöltve</translation>
    </message>
    <message>
        <source>%1 lists pushed into %2: %3 new uses, %4 there already</source>
        <translation>%1 lista feltöltve ide: %2: %3 új használat, %4 már megvolt</translation>
    </message>
    <message>
        <source>the report was not written; ombrel said why on stderr</source>
        <translation>a jelentés nem készült el; az ombrel a stderr kimeneten megírta, miért</translation>
    </message>
    <message>
        <source>the Ombrel %1 has no serial; give its identity as `ombrelctl history list` names it</source>
        <translation>a(z) %1 Ombrelnek nincs sorozatszáma; adja meg az azonosítóját úgy, ahogy az `ombrelctl history list` nevezi</translation>
    </message>
    <message>
        <source>history report takes one file: OUT.pdf</source>
        <translation>a history report egy fájlt vár: OUT.pdf</translation>
    </message>
    <message>
        <source>the report file must end in .pdf</source>
        <translation>a jelentésfájl nevének .pdf végűnek kell lennie</translation>
    </message>
    <message>
        <source>the PDF report is written by ombrel, which is not installed beside ombrelctl</source>
        <translation>a PDF-jelentést az ombrel írja, amely nincs az ombrelctl mellé telepítve</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>a(z) %1 nem indítható: %2</translation>
    </message>
    <message>
        <source>%1 stopped before writing the report</source>
        <translation>a(z) %1 leállt a jelentés megírása előtt</translation>
    </message>
    <message numerus="yes">
        <source>%n uses</source>
        <translation>
            <numerusform>%n használat</numerusform>
        </translation>
    </message>
    <message>
        <source>--day-split: &quot;%1&quot; is not a time as HH:MM (00:00 to 23:59)</source>
        <translation>--day-split: „%1” nem HH:MM alakú időpont (00:00 és 23:59 között)</translation>
    </message>
    <message>
        <source>history takes list, export, report, lend or sync</source>
        <translation>a history ezeket veszi: list, export, report, lend vagy sync</translation>
    </message>
</context>
<context>
    <name>ombrel::ctl</name>
    <message>
        <source>apply takes one profile file: apply FILE</source>
        <translation>az apply egy profilfájlt vár: apply FILE</translation>
    </message>
    <message>
        <source>the profile %1: %2</source>
        <translation>a(z) %1 profil: %2</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; semmi sem lett kiírva</translation>
    </message>
    <message>
        <source>already as the profile</source>
        <translation>már a profil szerint áll</translation>
    </message>
    <message>
        <source>several Ombrels are attached; choose one with --device=N|PATH|SERIAL or take every one with --all:</source>
        <translation>több Ombrel van csatlakoztatva; válasszon egyet a --device=N|PATH|SERIAL kapcsolóval, vagy vegye mindet a --all kapcsolóval:</translation>
    </message>
    <message>
        <source>--device=%1 names several Ombrels, which report one serial; choose one by its entry or path:</source>
        <translation>a --device=%1 több Ombrelt nevez meg, amelyek ugyanazt a sorozatszámot jelentik; válasszon egyet a bejegyzése vagy az elérési útja szerint:</translation>
    </message>
    <message>
        <source>no attached Ombrel is %1; attached:</source>
        <translation>egyik csatlakoztatott Ombrel sem %1; csatlakoztatva:</translation>
    </message>
    <message>
        <source>warning: %1 attached Ombrels report the serial %2; --device cannot tell them apart by it, give their entry or path:</source>
        <translation>figyelmeztetés: %1 csatlakoztatott Ombrel a(z) %2 sorozatszámot jelenti; a --device ez alapján nem tudja megkülönböztetni őket, adja meg a bejegyzésüket vagy az elérési útjukat:</translation>
    </message>
    <message>
        <source>%1 reads %2; the device clock holds the years %3 to %4</source>
        <translation>%1 értéke %2; az eszköz órája a(z) %3–%4 éveket tudja tárolni</translation>
    </message>
    <message>
        <source>%1 reads %2; the device clock holds the years %3 to %4 and a date of the calendar</source>
        <translation>%1 értéke %2; az eszköz órája a(z) %3–%4 éveket és naptári dátumot tud tárolni</translation>
    </message>
    <message>
        <source>%1 takes no --%2</source>
        <translation>a(z) %1 nem fogadja a --%2 kapcsolót</translation>
    </message>
    <message>
        <source>%1 does not take &quot;%2&quot;</source>
        <translation>a(z) %1 nem fogadja ezt: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>cannot read the device&apos;s state (%1); nothing was written</source>
        <translation>az eszköz állapota nem olvasható (%1); semmi sem lett kiírva</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>a --%1 kétszer szerepel</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>a --%1 nem vár értéket</translation>
    </message>
    <message>
        <source>--%1 needs a value: --%1=%2</source>
        <translation>a --%1 értéket vár: --%1=%2</translation>
    </message>
    <message>
        <source>--simulate=FILE needs a file name</source>
        <translation>a --simulate=FILE fájlnevet vár</translation>
    </message>
    <message>
        <source>--archive needs a file name or a postgresql:// URL</source>
        <translation>a --archive fájlnevet vagy postgresql:// URL-t vár</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>a --%1 értéket vár</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>ismeretlen kapcsoló: %1</translation>
    </message>
    <message>
        <source>no command given; see ombrelctl --help</source>
        <translation>nincs megadva parancs; lásd: ombrelctl --help</translation>
    </message>
    <message>
        <source>measurements takes download or erase</source>
        <translation>a measurements ezeket várja: download vagy erase</translation>
    </message>
    <message>
        <source>unknown command %1; see ombrelctl --help</source>
        <translation>ismeretlen parancs: %1; lásd: ombrelctl --help</translation>
    </message>
    <message>
        <source>[%1/%2] %3: ok</source>
        <translation>[%1/%2] %3: sikeres</translation>
    </message>
    <message>
        <source>[%1/%2] %3: failed</source>
        <translation>[%1/%2] %3: sikertelen</translation>
    </message>
    <message>
        <source>%1 ok, %2 failed</source>
        <translation>%1 sikeres, %2 sikertelen</translation>
    </message>
    <message>
        <source>history: this run has no archive</source>
        <translation>history: ennek a futtatásnak nincs archívuma</translation>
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
        <translation>Közös kapcsolók:
  --device=N|PATH|SERIAL
                     az `ombrelctl list` N. bejegyzésénél, a PATH útvonalon
                     vagy ezzel a sorozatszámmal (serial:SERIAL alakban is)
                     található Ombrel; egy szám először bejegyzést jelent;
                     alapértelmezés: az egyetlen
  --all              minden csatlakoztatott Ombrel, egyszerre, minden
                     eredmény címkézve és a stderr kimeneten jelezve, amint
                     véget ér, utána &quot;14 sikeres, 2 sikertelen: ...&quot;; egy
                     sikertelen eszköz után a futás folytatódik
  --simulate[=FILE]  virtuális Ombrelek: egy beépített Ombrel vagy egy
                     forgatókönyvfájl
  --hid-trace=FILE   az eszközkönyvtár minden hívását a FILE fájlba írja
                     (JSON-sorok)
  --json             egy JSON-dokumentum a stdout kimeneten, minden parancsnál
                     azonos felépítéssel (lásd a kézikönyvoldalt): {&quot;tool&quot;,
                     &quot;version&quot;, &quot;format&quot;, &quot;devices&quot;: [{&quot;device&quot;, &quot;result&quot;,
                     &quot;error&quot;, &quot;exit_code&quot;}], &quot;result&quot;, &quot;error&quot;}
  --quiet            a stdout kimeneten csak JSON; a hibák továbbra is a stderr
                     kimenetre mennek
  -V, --version      kiírja a verziót és kilép (--json: JSON-objektumként)
  --help             ez a súgó; `ombrelctl COMMAND --help` egy parancs súgója

Kilépési kódok:
  0  siker
  1  eszközhiba: nincs csatlakoztatva, a hozzáférés megtagadva (kiírja az
     udev-szabály parancsait), sikertelen csere, időtúllépés; vagy a stdout
     nem volt írható (megtelt lemez)
  2  használati hiba: olyan parancssor vagy érték, amelyet az ablakok nem
     fogadnak el; semmi sem kerül kiírásra
  3  sikertelen ellenőrzés: a visszaolvasott érték eltér a kiírttól
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl list [--json]

One line per attached Ombrel: its entry (what --device=N takes), its path
and its product string.
</source>
        <translation>Használat: ombrelctl list [--json]

Csatlakoztatott Ombrelenként egy sor: a bejegyzése (amit a --device=N vár), az elérési útja
és a termékazonosítója.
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
        <translation>Használat: ombrelctl show [--raw] [--device=N|PATH|SERIAL | --all] [--json]

Beolvassa az eszköz teljes állapotát, ahogy a Configurator csatlakozáskor,
és elemenként egy sort ír ki: az órát a hét napjával, az ébresztőt (07:30,
on, dawn on, held at 07:20), a dallamot, a nyelvet, az elalvássegítést, a
fényterápiát, a LED módját és szintjeit, az intenzitás tartományát, a
használati időket, az akkumulátor számlálóit és az egyes listák rekordjait.
A --raw ehelyett a beállítási kodek mezőit írja ki (clock_hour,
alarm_minute, language_index ...), mellettük a nyelv, a dallam és a nap
nevével. A JSON-eredmény tartalmazza a mezőket, a &quot;summary&quot; alatt pedig
minden elem sorát.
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
        <translation>Használat: ombrelctl apply FILE [--dry-run]

A FILE profilt, a set elemeinek és értékeinek JSON-objektumát ott írja az
eszközre, ahol eltér attól, amit az eszköz tárol, majd visszaolvassa:
  {&quot;alarm&quot;: {&quot;time&quot;: &quot;07:30&quot;, &quot;on&quot;: true, &quot;dawn&quot;: false}, &quot;melody&quot;: 2,
   &quot;language&quot;: &quot;fr&quot;, &quot;sleep-induction&quot;: 30, &quot;light-therapy&quot;: false,
   &quot;led&quot;: {&quot;mode&quot;: &quot;off&quot;}, &quot;intensity&quot;: {&quot;min&quot;: 20, &quot;max&quot;: 80},
   &quot;clock&quot;: &quot;now&quot;}
Minden elem elhagyható. A teljes profilt bármilyen írás előtt összeveti az
eszköz állapotával. Egy eszköz `ombrelctl show --json` kimenete egy profil
(az óra nélkül). A --dry-run kiírja, mi változna.
Az `ombrelctl --all apply clinic.json` egy egész polcot készít elő.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl get ITEM [--raw]

Reads one item, by the names `set` takes (clock, alarm, melody, language,
sleep-induction, light-therapy, led, intensity) or one of the counters
(usage, battery, records), and prints it as `show` does; --raw prints its
codec fields. Nothing is written.
</source>
        <translation>Használat: ombrelctl get ITEM [--raw]

Egy elemet olvas be a `set` által ismert nevek szerint (clock, alarm, melody, language,
sleep-induction, light-therapy, led, intensity) vagy a számlálók egyikét
(usage, battery, records), és úgy írja ki, ahogy a `show`; a --raw a kodek
mezőit írja ki. Semmi sem kerül kiírásra.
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
        <translation>Használat: ombrelctl set ITEM VALUE [OPTIONS] [ITEM VALUE [OPTIONS]]...

Minden elem azokat a jelentéseket küldi, amelyeket az ablak vezérlője
ugyanarra a változásra küld, majd visszaolvassa őket, és kiírja, amit az
eszköz most tárol, ahogy a `show` írja az elemet (--raw: a kodek mezői). Az
ablakok vagy az eszköz által el nem fogadott értéket elutasítja, és semmit
sem ír ki.

Elemek:
  clock now|YYYY-MM-DDTHH:MM:SS    a hét napja a dátumból következik; évek
                                   2000-től 2399-ig, a számítógép órájára is
  alarm HH:MM [--on|--off] [--dawn=on|off]
                                   az ébresztés ideje; a --dawn bekapcsolt
                                   ébresztőt igényel
  language fr|de|en|it|sr|hu
  sleep-induction MINUTES          10, 20, 30, 40 vagy 50
  melody N|NAME                    N a `show` szerinti 0..6 dallamindex
  light-therapy on|off
  led off|dawn|rgb [--red=0..65535 --green=0..255 --blue=0..255]
  intensity [--min=1..100] [--max=1..100]   a minimum nem nagyobb a maximumnál

Egy futásban több elem (set alarm 07:30 --on language fr clock now) mind
ellenőrzésre kerül az eszköz állapotával szemben bármilyen írás előtt; ezután
minden jelentés egyszer megy ki, az ablakok sorrendjében (óra, ébresztő,
beállítások, LED-teszt), és egyszer kerül visszaolvasásra. Egy kapcsoló
ahhoz az elemhez tartozik, amelyhez illik.

Kilépési kód 3, ha a visszaolvasott érték eltér a kiírttól.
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
        <translation>Használat: ombrelctl measurements download [--list=sleep|light|both]
                                      [--format=table|csv|json] [--no-archive]
                                      [--archive=FILE|URL]
       ombrelctl measurements erase sleep|light --yes [--force] [--archive=FILE|URL]

download  lekéri az eszköz listáit (0x11-es feature jelentés), és összegyűjti
          a küldött rekordokat (0x0F és 0x10 interrupt jelentések), a stderr
          kimeneten haladássorral, ha a stderr terminál. A CSV oszlopai:
          device,patient,programme,date,time,duration_seconds,valid.
erase     ugyanabban a futásban először letölti azt a listát, és csak akkor
          törli, ha hiánytalanul megérkezett és archiválva lett; a --force
          mégis töröl.

Minden teljes lista a betegablak és az előzmények ablakának archívumába
kerül ($XDG_DATA_HOME/ombrel/archive.sqlite vagy --archive=FILE|URL); egy
újra letöltött lista semmit sem ad hozzá. A --no-archive kihagyja az
archívumot. Ha egy szerver
(postgresql://[user[:password]@]host[:port]/dbname[?sslmode=...], a jelszó
lehetőleg a PGPASSWORD változóban vagy a ~/.pgpass fájlban) nem érhető el, a
listák az alapértelmezett fájlba kerülnek, amit a stderr egyszer jelez, a
`history sync` futtatásáig.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl usage reset --yes

Clears the device&apos;s usage times as the parameters dialog&apos;s Reset does
(report 0x07, then the usage read back). Exit code 3 when the device still
reports a usage time afterwards.
</source>
        <translation>Használat: ombrelctl usage reset --yes

Törli az eszköz használati idejét, ahogy a paraméterek ablakának Visszaállítás gombja
(0x07-es jelentés, majd a használat visszaolvasása). Kilépési kód 3, ha az eszköz
ezután is használati időt jelent.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl battery reset --yes

Clears the battery counters as the parameters dialog&apos;s Reset does (report
0x05 with both counters 0, then the status read back). Exit code 3 when the
device still reports a count afterwards.
</source>
        <translation>Használat: ombrelctl battery reset --yes

Törli az akkumulátor számlálóit, ahogy a paraméterek ablakának Visszaállítás gombja
(0x05-ös jelentés mindkét számlálóval 0-n, majd az állapot visszaolvasása). Kilépési
kód 3, ha az eszköz ezután is számlálóértéket jelent.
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
        <translation>Használat: ombrelctl selftest [--step-timeout=SECONDS]

Lefuttatja a hardverteszt négy lépését (piros, zöld és kék fény, hangszóró),
ahogy a tesztablak, miután az eszköz óráját a számítógépéhez igazította, és
minden lépést kiír, amint az eszköz nyugtázza. A --step-timeout (alapértelmezés
10 másodperc) alatt nem nyugtázott lépés 0xEF-fel megszakítja a tesztet,
ahogy az ablak bezárása. Kilépési kód 0, ha minden lépés nyugtázva lett.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl help [COMMAND]
</source>
        <translation>Használat: ombrelctl help [COMMAND]
</translation>
    </message>
    <message>
        <source>could not read %1</source>
        <translation>nem sikerült olvasni: %1</translation>
    </message>
    <message>
        <source>get takes one item: %1</source>
        <translation>a get egy elemet vár: %1</translation>
    </message>
    <message>
        <source>unknown item %1 of get; items: %2</source>
        <translation>ismeretlen get-elem: %1; elemek: %2</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; semmi sem lett kiírva</translation>
    </message>
    <message>
        <source>%1 takes reset: ombrelctl %2 --yes</source>
        <translation>a(z) %1 ezt várja: reset: ombrelctl %2 --yes</translation>
    </message>
    <message>
        <source>a reset cannot be undone: add --yes to %1</source>
        <translation>a visszaállítás nem vonható vissza: adja hozzá a --yes kapcsolót ehhez: %1</translation>
    </message>
    <message>
        <source>the device did not take the %1</source>
        <translation>az eszköz nem fogadta el: %1</translation>
    </message>
    <message>
        <source>the device still reports counts after the %1</source>
        <translation>az eszköz a(z) %1 után is számlálóértékeket jelent</translation>
    </message>
    <message>
        <source>--step-timeout takes a number of seconds above 0, at most 86400</source>
        <translation>a --step-timeout 0-nál nagyobb, legfeljebb 86400 másodpercet vár</translation>
    </message>
    <message>
        <source>the computer&apos;s clock</source>
        <translation>a számítógép órája</translation>
    </message>
    <message>
        <source>step %1 of %2 (%3): acknowledged</source>
        <translation>%1/%2. lépés (%3): nyugtázva</translation>
    </message>
    <message>
        <source>%1; the test was aborted (0xEF)</source>
        <translation>%1; a teszt megszakadt (0xEF)</translation>
    </message>
    <message>
        <source>every step was acknowledged</source>
        <translation>minden lépés nyugtázva</translation>
    </message>
    <message>
        <source>the profile&apos;s %1</source>
        <translation>profil: %1</translation>
    </message>
    <message>
        <source>top level is not an object</source>
        <translation>a legfelső szint nem objektum</translation>
    </message>
    <message>
        <source>alarm takes %1</source>
        <translation>az alarm ezt várja: %1</translation>
    </message>
    <message>
        <source>alarm has no %1 %2</source>
        <translation>az alarm nem ismeri: %1 %2</translation>
    </message>
    <message>
        <source>led takes %1</source>
        <translation>a led ezt várja: %1</translation>
    </message>
    <message>
        <source>led has no %1 %2</source>
        <translation>a led nem ismeri: %1 %2</translation>
    </message>
    <message>
        <source>intensity takes %1</source>
        <translation>az intensity ezt várja: %1</translation>
    </message>
    <message>
        <source>intensity has no %1</source>
        <translation>az intensity nem ismeri: %1</translation>
    </message>
    <message>
        <source>light-therapy takes true or false</source>
        <translation>a light-therapy true vagy false értéket vár</translation>
    </message>
    <message>
        <source>%1 takes a value as `set %1` does</source>
        <translation>a(z) %1 úgy vár értéket, mint a `set %1`</translation>
    </message>
    <message>
        <source>item %1 is none of set&apos;s items</source>
        <translation>a(z) %1 elem nem tartozik a set elemei közé</translation>
    </message>
    <message>
        <source>object names no item</source>
        <translation>az objektum egyetlen elemet sem nevez meg</translation>
    </message>
    <message>
        <source>cannot read the profile %1</source>
        <translation>a(z) %1 profil nem olvasható</translation>
    </message>
    <message>
        <source>the profile %1 is larger than a profile can be</source>
        <translation>a(z) %1 profil nagyobb, mint amekkora egy profil lehet</translation>
    </message>
    <message>
        <source>the profile %1 is not JSON</source>
        <translation>a(z) %1 profil nem JSON</translation>
    </message>
    <message>
        <source>the document %1 holds no profile of one device (save `ombrelctl show --json` of one device)</source>
        <translation>a(z) %1 dokumentum nem tartalmazza egy eszköz profilját (mentse el egy eszköz `ombrelctl show --json` kimenetét)</translation>
    </message>
    <message>
        <source>Try ombrelctl --help.</source>
        <translation>Próbálja: ombrelctl --help.</translation>
    </message>
    <message>
        <source>no help for %1</source>
        <translation>nincs súgó ehhez: %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nincs megadva parancs</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>a szabványos kimenet nem írható: %1</translation>
    </message>
    <message>
        <source>sleep induction</source>
        <translation>elalvássegítés</translation>
    </message>
    <message>
        <source>light therapy</source>
        <translation>fényterápia</translation>
    </message>
    <message>
        <source>cannot read the measurement counts (status report)</source>
        <translation>a mérések száma nem olvasható (állapotjelentés)</translation>
    </message>
    <message>
        <source>cannot ask for the %1 list</source>
        <translation>a(z) %1 lista nem kérhető le</translation>
    </message>
    <message>
        <source>the device fell silent before the end of the transfer: %1 records</source>
        <translation>az eszköz elhallgatott az átvitel vége előtt: %1 rekord</translation>
    </message>
    <message>
        <source>cannot send the erase command of the %1 list</source>
        <translation>a(z) %1 lista törlési parancsa nem küldhető el</translation>
    </message>
    <message>
        <source>the device still reports %1 %2 records after the erase command</source>
        <translation>az eszköz a törlési parancs után is %1 rekordot jelent (%2)</translation>
    </message>
    <message>
        <source>the lists were not archived: no archive is available (--no-archive silences this note)</source>
        <translation>a listák nem lettek archiválva: nincs elérhető archívum (a --no-archive elhallgattatja ezt a megjegyzést)</translation>
    </message>
    <message>
        <source>%1 %2/%3</source>
        <translation>%1 %2/%3</translation>
    </message>
    <message>
        <source>--list takes sleep, light or both</source>
        <translation>a --list ezeket várja: sleep, light vagy both</translation>
    </message>
    <message>
        <source>--format takes table, csv or json</source>
        <translation>a --format ezeket várja: table, csv vagy json</translation>
    </message>
    <message>
        <source>cannot archive: %1</source>
        <translation>az archiválás nem sikerült: %1</translation>
    </message>
    <message>
        <source>measurements erase takes sleep or light</source>
        <translation>a measurements erase ezeket várja: sleep vagy light</translation>
    </message>
    <message>
        <source>erasing cannot be undone: add --yes to erase the %1 list</source>
        <translation>a törlés nem vonható vissza: adja hozzá a --yes kapcsolót a(z) %1 lista törléséhez</translation>
    </message>
    <message>
        <source>its download did not complete</source>
        <translation>a letöltése nem fejeződött be</translation>
    </message>
    <message>
        <source>it was not archived</source>
        <translation>nem lett archiválva</translation>
    </message>
    <message>
        <source>the %1 list was not erased: %2 (--force erases anyway)</source>
        <translation>a(z) %1 lista nem lett törölve: %2 (a --force mégis töröl)</translation>
    </message>
    <message>
        <source>the archive did not note the erase: %1</source>
        <translation>az archívum nem jegyezte fel a törlést: %1</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>a(z) %1 nem nyitható meg</translation>
    </message>
    <message>
        <source>%1 (device library status %2)</source>
        <translation>%1 (az eszközkönyvtár állapota: %2)</translation>
    </message>
    <message>
        <source>red light</source>
        <translation>piros fény</translation>
    </message>
    <message>
        <source>green light</source>
        <translation>zöld fény</translation>
    </message>
    <message>
        <source>blue light</source>
        <translation>kék fény</translation>
    </message>
    <message>
        <source>loudspeaker</source>
        <translation>hangszóró</translation>
    </message>
    <message>
        <source>cannot read the status report before the test</source>
        <translation>az állapotjelentés nem olvasható a teszt előtt</translation>
    </message>
    <message>
        <source>cannot send the command of step %1 (%2)</source>
        <translation>a(z) %1. lépés (%2) parancsa nem küldhető el</translation>
    </message>
    <message>
        <source>step %1 (%2) was not acknowledged within %3 ms</source>
        <translation>a(z) %1. lépés (%2) nem lett nyugtázva %3 ms alatt</translation>
    </message>
    <message>
        <source>; the device reported %1 where %2 was awaited</source>
        <translation>; az eszköz %1 értéket jelentett, ahol %2 volt várható</translation>
    </message>
    <message>
        <source>set gives %1 twice</source>
        <translation>a set kétszer adja meg: %1</translation>
    </message>
    <message>
        <source>--%1 belongs to set %2, which is not given</source>
        <translation>a --%1 a set %2 elemhez tartozik, amely nincs megadva</translation>
    </message>
    <message>
        <source>the device did not take the %1 report</source>
        <translation>az eszköz nem fogadta el a(z) %1 jelentést</translation>
    </message>
    <message>
        <source>the device did not give back the %1 report</source>
        <translation>az eszköz nem adta vissza a(z) %1 jelentést</translation>
    </message>
    <message>
        <source>the device holds another value than was written: </source>
        <translation>az eszköz más értéket tárol, mint amit kiírtak: </translation>
    </message>
    <message>
        <source>set clock takes now or YYYY-MM-DDTHH:MM:SS, a date of the calendar from %1 to %2</source>
        <translation>a set clock now vagy ÉÉÉÉ-HH-NNTÓÓ:PP:MM értéket vár, %1 és %2 közötti naptári dátummal</translation>
    </message>
    <message>
        <source>set alarm takes HH:MM (hour 00..23, minute 00..59) [--on|--off] [--dawn=on|off]</source>
        <translation>a set alarm ÓÓ:PP értéket vár (óra 00..23, perc 00..59) [--on|--off] [--dawn=on|off]</translation>
    </message>
    <message>
        <source>--on and --off exclude each other</source>
        <translation>a --on és a --off kizárja egymást</translation>
    </message>
    <message>
        <source>--dawn takes on or off</source>
        <translation>a --dawn on vagy off értéket vár</translation>
    </message>
    <message>
        <source>--dawn needs the alarm on: add --on</source>
        <translation>a --dawn bekapcsolt ébresztőt igényel: adja hozzá a --on kapcsolót</translation>
    </message>
    <message>
        <source>set language takes fr, de, en, it, sr or hu</source>
        <translation>a set language ezeket várja: fr, de, en, it, sr vagy hu</translation>
    </message>
    <message>
        <source>set sleep-induction takes one of %1 (minutes)</source>
        <translation>a set sleep-induction ezek egyikét várja: %1 (perc)</translation>
    </message>
    <message>
        <source>set melody takes 0..6 or a name:</source>
        <translation>a set melody 0..6 értéket vagy nevet vár:</translation>
    </message>
    <message>
        <source>set light-therapy takes on or off</source>
        <translation>a set light-therapy on vagy off értéket vár</translation>
    </message>
    <message>
        <source>set led takes off, dawn or rgb [--red=0..65535 --green=0..255 --blue=0..255]</source>
        <translation>a set led ezeket várja: off, dawn vagy rgb [--red=0..65535 --green=0..255 --blue=0..255]</translation>
    </message>
    <message>
        <source>--%1 takes %2..%3</source>
        <translation>a --%1 ezt várja: %2..%3</translation>
    </message>
    <message>
        <source>set intensity takes --min=1..100 and/or --max=1..100, the minimum not above the maximum</source>
        <translation>a set intensity --min=1..100 és/vagy --max=1..100 értéket vár, a minimum nem lehet nagyobb a maximumnál</translation>
    </message>
    <message>
        <source>the minimum %1 would exceed the maximum %2; give both --min and --max</source>
        <translation>a(z) %1 minimum nagyobb lenne a(z) %2 maximumnál; adja meg a --min és a --max kapcsolót is</translation>
    </message>
    <message>
        <source>set needs an item: clock, alarm, language, sleep-induction, melody, light-therapy, led or intensity</source>
        <translation>a set egy elemet vár: clock, alarm, language, sleep-induction, melody, light-therapy, led vagy intensity</translation>
    </message>
    <message>
        <source>unknown item %1 of set; see ombrelctl set --help</source>
        <translation>ismeretlen set-elem: %1; lásd: ombrelctl set --help</translation>
    </message>
    <message>
        <source>%1: wrote %2, read %3</source>
        <translation>%1: kiírva %2, visszaolvasva %3</translation>
    </message>
    <message>
        <source>clock: read back %1 s from the time written</source>
        <translation>óra: a kiírt időtől %1 mp-re olvasva vissza</translation>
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
        <translation>Használat: ombrelctl [OPTIONS] COMMAND [ARGUMENTS]

Az Ombrel a parancssorból, ugyanazon az eszközrétegen, jelentésműveleteken
és kodekeken át, mint az Ombrel Configurator ablakai.

Parancsok:
  list                       a csatlakoztatott Ombrelek: bejegyzés, útvonal,
                             termék, sorozatszám
  show [--raw]               az eszköz állapota, elemenként egy sor; --raw:
                             a beállítási kodek minden mezője
  get ITEM [--raw]           egy elem, ahogy a show írja
  apply FILE [--dry-run]     profil kiírása ott, ahol az eszköz eltér
  set ITEM VALUE... [ITEM VALUE...]
                             beállítások kiírása, visszaolvasása, kiírása
  measurements download      a tárolt mérések
  measurements erase LIST    egy lista törlése a letöltése után
  usage reset --yes          a használati idők törlése
  battery reset --yes        az akkumulátor számlálóinak törlése
  selftest                   a hardver öntesztjének futtatása
  history list|export|report az archívum
  history lend               készülék kölcsönadása egy betegnek egy naptól
  history sync               a helyben tárolt rekordok feltöltése a szerverre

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
        <translation>Használat: ombrelctl history list [--json] [--archive=FILE|URL]
       ombrelctl history export OUT.csv|OUT.json [--device=ID] [--day-split=HH:MM]
                [--archive=FILE|URL]
       ombrelctl history report OUT.pdf [--device=ID] [--archive=FILE|URL]
       ombrelctl history lend --device=ID --patient=NAME [--clinic-id=ID]
                [--from=YYYY-MM-DD] [--json] [--archive=FILE|URL]
       ombrelctl history sync [--from=FILE] [--json] --archive=URL

list      az archívum minden készüléke, a jelenlegi betegével és a
          használataival.
export    az archívum használatai úgy, ahogy az `ombrel --export-history` írja
          őket, mindegyik a kölcsönzése betegével és azzal a nappal, amelyre
          számít (a napok a --day-split időpontjában kezdődnek,
          alapértelmezésben 12:00-kor); a --device egy készüléket vár, ahogy a
          `history list` nevezi, vagy egy csatlakoztatott Ombrel bejegyzését,
          elérési útját vagy sorozatszámát, mint a közös --device.
report    az előzmények ablakának nyomtatott jelentése egy eszközről (az
          egyetlenről vagy a --device szerintiről), amelyet az ombrelctl
          mellé telepített ombrel ír.
lend      kölcsönadja a készüléket a betegnek a --from naptól
          (alapértelmezésben mától) a következő kölcsönzésig: az attól a
          naptól kezdődő használatai a betegéi. A beteg az ilyen nevű (és
          --clinic-id azonosítójú), különben egy új. A jelenlegi kölcsönzés
          első napja előtti napot elutasítja.
sync      feltölti a szerverre az alapértelmezett fájlban
          ($XDG_DATA_HOME/ombrel/archive.sqlite) tárolt listákat, amíg az
          nem volt elérhető, vagy a --from=FILE kapcsolóval egy oda költöző
          helyi archívumot. Minden használat egyszer kerül be, akárhányszor
          fut a sync. Kilépési kód 1, ha a szerver elutasítja, vagy egyes
          használatokat nem sikerült feltölteni.

Az URL alakja postgresql://[user[:password]@]host[:port]/dbname[?sslmode=...],
amely beállíthatja a connect_timeout, keepalives, keepalives_idle,
keepalives_interval, keepalives_count és tcp_user_timeout értékét is. A
jelszót a ~/.pgpass fájlban vagy a PGPASSWORD változóban adja meg: az URL-ben
megadottat beolvasás után elrejti a ps elől, a parancsértelmező elől nem.
</translation>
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
