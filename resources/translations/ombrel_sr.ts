<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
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
        <translation>Dan</translation>
    </message>
    <message>
        <source>Week (Monday to Sunday)</source>
        <translation>Nedelja (od ponedeljka do nedelje)</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mesec</translation>
    </message>
    <message>
        <source>Minutes per day</source>
        <translation>Minuta dnevno</translation>
    </message>
    <message>
        <source>Minutes per day, weekly mean</source>
        <translation>Minuta dnevno, nedeljni prosek</translation>
    </message>
    <message>
        <source>Minutes per day, monthly mean</source>
        <translation>Minuta dnevno, mesečni prosek</translation>
    </message>
    <message>
        <source>%1 to %2, mean per day</source>
        <translation>od %1 do %2, prosek po danu</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>Threshold: %1</source>
        <translation>Prag: %1</translation>
    </message>
    <message>
        <source>Threshold of %1: %2</source>
        <translation>Prag za %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2, used on %3 of %4 days</source>
        <translation>%1: %2, korišćeno %3 od %4 dana</translation>
    </message>
    <message>
        <source>%1: no use</source>
        <translation>%1: nema korišćenja</translation>
    </message>
    <message>
        <source>%1: started at %2</source>
        <translation>%1: početak u %2</translation>
    </message>
    <message>
        <source>No range to show</source>
        <translation>Nema perioda za prikaz</translation>
    </message>
    <message>
        <source>No use in this range</source>
        <translation>Nema korišćenja u ovom periodu</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n starts, from %2 to %3</source>
        <translation>
            <numerusform>%1: %n početak, od %2 do %3</numerusform>
            <numerusform>%1: %n početka, od %2 do %3</numerusform>
            <numerusform>%1: %n početaka, od %2 do %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryTexts</name>
    <message>
        <source>Minutes of use per day</source>
        <translation>Minuta korišćenja po danu</translation>
    </message>
    <message>
        <source>Start time of each use</source>
        <translation>Vreme početka svakog korišćenja</translation>
    </message>
    <message>
        <source>Hour of day</source>
        <translation>Doba dana</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nije moguće upisati %1: %2</translation>
    </message>
    <message>
        <source>The archive holds no device %1. It holds: %2.</source>
        <translation>Arhiva ne sadrži uređaj %1. Sadrži: %2.</translation>
    </message>
    <message>
        <source>The archive holds no device yet.</source>
        <translation>Arhiva još ne sadrži nijedan uređaj.</translation>
    </message>
    <message>
        <source>The archive holds several devices; choose one with --device=ID: %1.</source>
        <translation>Arhiva sadrži više uređaja; izaberite jedan sa --device=ID: %1.</translation>
    </message>
    <message>
        <source>Sleep induction</source>
        <translation>Indukcija sna</translation>
    </message>
    <message>
        <source>Light therapy</source>
        <translation>Svetlosna terapija</translation>
    </message>
    <message>
        <source>Days with use</source>
        <translation>Dani korišćenja</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesije</translation>
    </message>
    <message>
        <source>Mean minutes per day used</source>
        <translation>Minuta po danu korišćenja (prosek)</translation>
    </message>
    <message>
        <source>Median minutes per day used</source>
        <translation>Minuta po danu korišćenja (medijana)</translation>
    </message>
    <message>
        <source>Longest stretch without use (days)</source>
        <translation>Najduži period bez korišćenja (dani)</translation>
    </message>
    <message>
        <source>First use</source>
        <translation>Prvo korišćenje</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Poslednje korišćenje</translation>
    </message>
    <message>
        <source>Invalid records left out</source>
        <translation>Izostavljeni neispravni zapisi</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 od %2</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Početak</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trajanje</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>No range: no dated use, or the range ends before it starts</source>
        <translation>Nema perioda: nema datiranog korišćenja, ili se period završava pre početka</translation>
    </message>
    <message>
        <source>invalid date or time</source>
        <translation>neispravan datum ili vreme</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Poslednjih 7 dana</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Poslednjih 30 dana</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Poslednjih 90 dana</translation>
    </message>
    <message>
        <source>Last 365 days</source>
        <translation>Poslednjih 365 dana</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>Od – do</translation>
    </message>
    <message>
        <source>Usage history</source>
        <translation>Istorija korišćenja</translation>
    </message>
    <message>
        <source>Patient label</source>
        <translation>Ime pacijenta</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Uređaj:</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Pacijent:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Izvezi CSV…</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>Izvezi JSON…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Izvezi PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Štampaj…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Read from the server at %1.</source>
        <translation>Pročitano sa servera u %1.</translation>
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
        <translation>Izvezi istoriju</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Izveštaj nije mogao da se odštampa.</translation>
    </message>
    <message>
        <source>Usage report</source>
        <translation>Izveštaj o korišćenju</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Pacijent</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(bez imena)</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Uređaj</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Napravljeno</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Sesije (%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: the report could not be drawn.</source>
        <translation>Nije moguće upisati %1: izveštaj nije mogao da se iscrta.</translation>
    </message>
    <message>
        <source>The archive cannot be written: patient labels cannot be changed here.</source>
        <translation>U arhivu ne može da se upisuje: imena pacijenata ovde ne mogu da se menjaju.</translation>
    </message>
    <message>
        <source>Days at or above the threshold</source>
        <translation>Dani na pragu ili iznad</translation>
    </message>
    <message numerus="yes">
        <source>%1 % (%n days)</source>
        <translation>
            <numerusform>%1 % (%n dan)</numerusform>
            <numerusform>%1 % (%n dana)</numerusform>
            <numerusform>%1 % (%n dana)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 to %2 (%n days)</source>
        <translation>
            <numerusform>od %1 do %2 (%n dan)</numerusform>
            <numerusform>od %1 do %2 (%n dana)</numerusform>
            <numerusform>od %1 do %2 (%n dana)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (threshold %2 a day)</source>
        <translation>%1 (prag %2 dnevno)</translation>
    </message>
    <message numerus="yes">
        <source>Last %n days</source>
        <translation>
            <numerusform>Poslednji %n dan</numerusform>
            <numerusform>Poslednja %n dana</numerusform>
            <numerusform>Poslednjih %n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>days run from %1 to %1</source>
        <translation>dani traju od %1 do %1</translation>
    </message>
    <message>
        <source>The archive holds no device yet: read a device in the patient dialog to fill it.</source>
        <translation>Arhiva još ne sadrži nijedan uređaj: pročitajte uređaj u dijalogu pacijenta da biste je popunili.</translation>
    </message>
    <message>
        <source>This device has no dated use in the archive.</source>
        <translation>Ovaj uređaj nema datirano korišćenje u arhivi.</translation>
    </message>
    <message>
        <source>No use in this range; the last use was on %1.</source>
        <translation>Nema korišćenja u ovom periodu; poslednje korišćenje je bilo %1.</translation>
    </message>
    <message numerus="yes">
        <source>at least %1 on %2 % of any %n days</source>
        <translation>
            <numerusform>najmanje %1 u %2 % bilo kog perioda od %n dana</numerusform>
            <numerusform>najmanje %1 u %2 % bilo kog perioda od %n dana</numerusform>
            <numerusform>najmanje %1 u %2 % bilo kog perioda od %n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no use to measure the rule (%2) against.</source>
        <translation>%1: nema korišćenja prema kome bi se merilo pravilo (%2).</translation>
    </message>
    <message>
        <source>rule met</source>
        <translation>pravilo ispunjeno</translation>
    </message>
    <message>
        <source>rule not met yet</source>
        <translation>pravilo još nije ispunjeno</translation>
    </message>
    <message>
        <source>rule not met</source>
        <translation>pravilo nije ispunjeno</translation>
    </message>
    <message>
        <source>within %1 to %2</source>
        <translation>između %1 i %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3, %4).</source>
        <translation>%1: %2 (%3, %4).</translation>
    </message>
    <message numerus="yes">
        <source>best window %1 to %2: %n days at the minutes</source>
        <translation>
            <numerusform>najbolji period od %1 do %2: %n dan na pragu pravila</numerusform>
            <numerusform>najbolji period od %1 do %2: %n dana na pragu pravila</numerusform>
            <numerusform>najbolji period od %1 do %2: %n dana na pragu pravila</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (%3, %4); %5, %6 %.</source>
        <translation>%1: %2 (%3, %4); %5, %6 %.</translation>
    </message>
    <message>
        <source>list %1, entry %2</source>
        <translation>lista %1, stavka %2</translation>
    </message>
    <message numerus="yes">
        <source>%n invalid records left out of the charts and statistics.</source>
        <translation>
            <numerusform>%n neispravan zapis izostavljen iz grafikona i statistike.</numerusform>
            <numerusform>%n neispravna zapisa izostavljena iz grafikona i statistike.</numerusform>
            <numerusform>%n neispravnih zapisa izostavljeno iz grafikona i statistike.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the last use</source>
        <translation>Prikaži poslednje korišćenje</translation>
    </message>
    <message>
        <source> days</source>
        <translation> dana</translation>
    </message>
    <message>
        <source>Threshold, sleep induction:</source>
        <translation>Prag, indukcija sna:</translation>
    </message>
    <message>
        <source>light therapy:</source>
        <translation>svetlosna terapija:</translation>
    </message>
    <message>
        <source>Days start at:</source>
        <translation>Dani počinju u:</translation>
    </message>
    <message>
        <source>Rule: at least</source>
        <translation>Pravilo: najmanje</translation>
    </message>
    <message>
        <source>on</source>
        <translation>u</translation>
    </message>
    <message>
        <source>of any</source>
        <translation>bilo kog perioda od</translation>
    </message>
    <message>
        <source>within the first</source>
        <translation>u okviru prvih</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>strana %1 od %2</translation>
    </message>
    <message>
        <source>Compliance</source>
        <translation>Pridržavanje terapije</translation>
    </message>
    <message>
        <source>Current loan</source>
        <translation>Tekuća pozajmica</translation>
    </message>
    <message>
        <source>Renames the patient of the current loan only: earlier loans keep theirs.</source>
        <translation>Preimenuje samo pacijenta tekuće pozajmice: ranije pozajmice zadržavaju svoje.</translation>
    </message>
    <message>
        <source>Lend to…</source>
        <translation>Pozajmi…</translation>
    </message>
    <message>
        <source>Not lent yet</source>
        <translation>Još nije pozajmljen</translation>
    </message>
    <message>
        <source>Back since %1, lent to nobody</source>
        <translation>Vraćen od %1, nije pozajmljen nikome</translation>
    </message>
    <message>
        <source>Lent to %1 since %2</source>
        <translation>Pozajmljen pacijentu %1 od %2</translation>
    </message>
    <message>
        <source>Lend the device</source>
        <translation>Pozajmi uređaj</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opciono</translation>
    </message>
    <message>
        <source>Lend</source>
        <translation>Pozajmi</translation>
    </message>
    <message>
        <source>Patient (new or known):</source>
        <translation>Pacijent (novi ili poznati):</translation>
    </message>
    <message>
        <source>Clinic identifier:</source>
        <translation>Identifikator klinike:</translation>
    </message>
    <message>
        <source>Lent from:</source>
        <translation>Pozajmljen od:</translation>
    </message>
</context>
<context>
    <name>ombrel::app</name>
    <message>
        <source>Serve the control channel on the named pipe &lt;path&gt; (\\.\pipe\NAME, this user only).</source>
        <translation>Poslužuje kontrolni kanal na imenovanoj cevi &lt;path&gt; (\\.\pipe\NAME, samo ovaj korisnik).</translation>
    </message>
    <message>
        <source>The measurement archive to use instead of %APPDATA%\Ombrel\archive.sqlite: a file, or a postgresql:// URL. Give the server&apos;s password in %APPDATA%\postgresql\pgpass.conf or PGPASSWORD, not in the URL.</source>
        <translation>Arhiva merenja umesto %APPDATA%\Ombrel\archive.sqlite: datoteka ili postgresql:// URL. Lozinku servera navedite u %APPDATA%\postgresql\pgpass.conf ili PGPASSWORD, ne u URL-u.</translation>
    </message>
    <message>
        <source>Serve the control channel on the UNIX socket &lt;path&gt; (this user only).</source>
        <translation>Poslužuje kontrolni kanal na UNIX soketu &lt;path&gt; (samo ovaj korisnik).</translation>
    </message>
    <message>
        <source>The measurement archive to use instead of $XDG_DATA_HOME/ombrel/archive.sqlite: a file, or a postgresql:// URL. Give the server&apos;s password in ~/.pgpass or PGPASSWORD, not in the URL.</source>
        <translation>Arhiva merenja umesto $XDG_DATA_HOME/ombrel/archive.sqlite: datoteka ili postgresql:// URL. Lozinku servera navedite u ~/.pgpass ili PGPASSWORD, ne u URL-u.</translation>
    </message>
    <message>
        <source>Configures an Ombrel (USB HID 10c4:aa02): its clock, alarm, programme and language.
Options with an optional value take it after &apos;=&apos; only: --simulate=FILE, --connect=N.</source>
        <translation>Podešava Ombrel (USB HID 10c4:aa02): sat, alarm, program i jezik.
Opcije sa neobaveznom vrednošću primaju je samo posle &apos;=&apos;: --simulate=FILE, --connect=N.</translation>
    </message>
    <message>
        <source>--simulate[=FILE]: run on virtual Ombrels instead of USB devices; FILE is a JSON scenario, without it the built-in one (two devices).</source>
        <translation>--simulate[=FILE]: radi sa virtuelnim Ombrel uređajima umesto USB uređaja; FILE je JSON scenario, bez njega ugrađeni (dva uređaja).</translation>
    </message>
    <message>
        <source>Write every device library call to &lt;file&gt;, one JSON line each.</source>
        <translation>Upisuje svaki poziv biblioteke uređaja u &lt;file&gt;, po jedan JSON red.</translation>
    </message>
    <message>
        <source>Once the main dialog shows, open &lt;dialogs&gt;: test, parameters or patient; repeat the option or separate with commas.</source>
        <translation>Kada se glavni dijalog prikaže, otvara &lt;dialogs&gt;: test, parameters ili patient; ponovite opciju ili razdvojite zarezima.</translation>
    </message>
    <message>
        <source>--connect[=N]: once the main dialog shows, choose entry N (default 1) of the device list and connect.</source>
        <translation>--connect[=N]: kada se glavni dijalog prikaže, bira stavku N (podrazumevano 1) liste uređaja i povezuje se.</translation>
    </message>
    <message>
        <source>Print &quot;ready&quot; and quit once the main dialog shows with its device list filled (after --connect and --open).</source>
        <translation>Ispisuje &quot;ready&quot; i završava kada se glavni dijalog prikaže sa popunjenom listom uređaja (posle --connect i --open).</translation>
    </message>
    <message>
        <source>Print the udev rule that gives the logged-in user access to the device, and exit.</source>
        <translation>Ispisuje udev pravilo koje prijavljenom korisniku daje pristup uređaju i završava.</translation>
    </message>
    <message>
        <source>Open the history window on the measurement archive: on the device and range --device, --from and --to give, else on the most recent download.</source>
        <translation>Otvara prozor istorije nad arhivom merenja: na uređaju i periodu koje daju --device, --from i --to, inače na poslednjem preuzimanju.</translation>
    </message>
    <message>
        <source>Write the archived measurements to &lt;file&gt; (.csv, .json or .pdf) and exit, without a window or a display.</source>
        <translation>Upisuje arhivirana merenja u &lt;file&gt; (.csv, .json ili .pdf) i završava, bez prozora i ekrana.</translation>
    </message>
    <message>
        <source>With --export-history: only the device &lt;id&gt;. With --history: open on it.</source>
        <translation>Uz --export-history: samo uređaj &lt;id&gt;. Uz --history: otvara na njemu.</translation>
    </message>
    <message>
        <source>With --export-history or --history: only uses from &lt;date&gt; (YYYY-MM-DD).</source>
        <translation>Uz --export-history ili --history: samo korišćenja od &lt;date&gt; (GGGG-MM-DD).</translation>
    </message>
    <message>
        <source>With --export-history or --history: only uses up to &lt;date&gt; (YYYY-MM-DD).</source>
        <translation>Uz --export-history ili --history: samo korišćenja do &lt;date&gt; (GGGG-MM-DD).</translation>
    </message>
    <message>
        <source>With --export-history: days of the report run from &lt;time&gt; (HH:MM, default 12:00) to the next day&apos;s, so a night is one day.</source>
        <translation>Uz --export-history: dani izveštaja traju od &lt;time&gt; (HH:MM, podrazumevano 12:00) do istog vremena sledećeg dana, pa je noć jedan dan.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Pokušajte --help.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Prikazuje pomoć za opcije komandne linije.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Prikazuje pomoć uključujući opcije specifične za Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Prikazuje informacije o verziji.</translation>
    </message>
</context>
<context>
    <name>ombrel::archive</name>
    <message>
        <source>There is no place for the archive: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Nema mesta za arhivu: nisu postavljeni ni XDG_DATA_HOME ni HOME.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be opened.</source>
        <translation>Arhiva %1 ne može da se otvori.</translation>
    </message>
    <message>
        <source>The archive %1 is read-only.</source>
        <translation>Arhiva %1 je samo za čitanje.</translation>
    </message>
    <message>
        <source>The archive %1 is locked by another program.</source>
        <translation>Arhivu %1 je zaključao drugi program.</translation>
    </message>
    <message>
        <source>The disk that holds the archive %1 is full.</source>
        <translation>Disk na kome je arhiva %1 je pun.</translation>
    </message>
    <message>
        <source>The file %1 is not a measurement archive, or it is damaged.</source>
        <translation>Datoteka %1 nije arhiva merenja, ili je oštećena.</translation>
    </message>
    <message>
        <source>The archive %1 was written by a newer version of this program.</source>
        <translation>Arhivu %1 je napisala novija verzija ovog programa.</translation>
    </message>
    <message>
        <source>The archive %1 is of an older version and must be opened once with write access to be updated.</source>
        <translation>Arhiva %1 je starije verzije i mora se jednom otvoriti sa pravom upisa da bi se ažurirala.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached.</source>
        <translation>Server arhive %1 nije dostupan.</translation>
    </message>
    <message>
        <source>The archive %1 could not be read or written.</source>
        <translation>Arhiva %1 nije mogla da se pročita ili upiše.</translation>
    </message>
    <message>
        <source>(schema %1; this version reads up to %2)</source>
        <translation>(šema %1; ova verzija čita do %2)</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ta datoteka ne postoji.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Fascikla %1 ne može da se napravi.</translation>
    </message>
    <message>
        <source>The database driver %1 is not installed.</source>
        <translation>Upravljački program baze podataka %1 nije instaliran.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached: the records are kept in %2 and go to the server at its next connection (or with ombrelctl history sync).</source>
        <translation>Server arhive %1 nije dostupan: zapisi se čuvaju u %2 i idu na server pri sledećem povezivanju (ili sa ombrelctl history sync).</translation>
    </message>
    <message>
        <source>There is no place for the archive: APPDATA is not set.</source>
        <translation>Nema mesta za arhivu: APPDATA nije postavljen.</translation>
    </message>
    <message>
        <source>The database %1 is not a measurement archive, or it is damaged.</source>
        <translation>Baza podataka %1 nije arhiva merenja ili je oštećena.</translation>
    </message>
    <message>
        <source>The archive server address %1 is not a valid postgresql:// URL (a /, ? or @ in its user name or password is written percent-encoded):</source>
        <translation>Adresa servera arhive %1 nije ispravan postgresql:// URL (/, ? ili @ u korisničkom imenu ili lozinci piše se procentnim kodiranjem):</translation>
    </message>
    <message>
        <source>The archive server of %1 has no database of that name.</source>
        <translation>Server arhive %1 nema bazu podataka tog imena.</translation>
    </message>
    <message>
        <source>Another archive of this program already uses the connection %1.</source>
        <translation>Druga arhiva ovog programa već koristi vezu %1.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 s.</source>
        <translation>Server nije odgovorio u roku od %1 s.</translation>
    </message>
    <message>
        <source>(tried %1 times)</source>
        <translation>(pokušano %1 puta)</translation>
    </message>
    <message>
        <source>It is a folder, not an archive file.</source>
        <translation>To je fascikla, a ne datoteka arhive.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not an archive file.</source>
        <translation>To je imenovana cev (FIFO), a ne datoteka arhive.</translation>
    </message>
    <message>
        <source>It is a socket, not an archive file.</source>
        <translation>To je soket, a ne datoteka arhive.</translation>
    </message>
    <message>
        <source>It is a device, not an archive file.</source>
        <translation>To je uređaj, a ne datoteka arhive.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nije obična datoteka.</translation>
    </message>
    <message>
        <source>The file cannot be made: %1.</source>
        <translation>Datoteka ne može da se napravi: %1.</translation>
    </message>
    <message>
        <source>It holds a trigger, %1, which no measurement archive has.</source>
        <translation>Sadrži okidač %1, koji nijedna arhiva merenja nema.</translation>
    </message>
    <message>
        <source>It holds a view, %1, which no measurement archive has.</source>
        <translation>Sadrži pogled %1, koji nijedna arhiva merenja nema.</translation>
    </message>
    <message>
        <source>It holds a rule, %1, which no measurement archive has.</source>
        <translation>Sadrži pravilo %1, koje nijedna arhiva merenja nema.</translation>
    </message>
    <message>
        <source>It holds a table, %1, which no measurement archive has.</source>
        <translation>Sadrži tabelu %1, koju nijedna arhiva merenja nema.</translation>
    </message>
    <message>
        <source>It holds an index, %1, which no measurement archive has.</source>
        <translation>Sadrži indeks %1, koji nijedna arhiva merenja nema.</translation>
    </message>
    <message>
        <source>It holds %1, which no measurement archive has.</source>
        <translation>Sadrži %1, što nijedna arhiva merenja nema.</translation>
    </message>
    <message>
        <source>Its table %1 holds %2 = %3, which this program never writes.</source>
        <translation>Njena tabela %1 sadrži %2 = %3, što ovaj program nikada ne upisuje.</translation>
    </message>
    <message>
        <source>Its row %1 of %2 holds %3 = %4, which this program never writes.</source>
        <translation>Njen red %1 tabele %2 sadrži %3 = %4, što ovaj program nikada ne upisuje.</translation>
    </message>
    <message>
        <source>The archive %1 did not record the loan:</source>
        <translation>Arhiva %1 nije zabeležila pozajmicu:</translation>
    </message>
    <message>
        <source>it holds no device %1.</source>
        <translation>ne sadrži uređaj %1.</translation>
    </message>
    <message>
        <source>the device&apos;s current loan starts on %1; a new loan starts on that day or later.</source>
        <translation>tekuća pozajmica uređaja počinje %1; nova pozajmica počinje tog dana ili kasnije.</translation>
    </message>
    <message>
        <source>a patient needs a name.</source>
        <translation>pacijent mora imati ime.</translation>
    </message>
    <message>
        <source>several patients are called %1; give the clinic identifier too.</source>
        <translation>više pacijenata se zove %1; navedite i identifikator klinike.</translation>
    </message>
    <message>
        <source>not every record was stored</source>
        <translation>nije sačuvan svaki zapis</translation>
    </message>
    <message>
        <source>history export takes one file: OUT.csv or OUT.json</source>
        <translation>history export prima jednu datoteku: OUT.csv ili OUT.json</translation>
    </message>
    <message>
        <source>the export file must end in .csv or .json</source>
        <translation>datoteka izvoza mora da se završava sa .csv ili .json</translation>
    </message>
    <message>
        <source>history sync takes no file; use --from=FILE</source>
        <translation>history sync ne prima datoteku; koristite --from=FILE</translation>
    </message>
    <message>
        <source>history sync needs --archive=postgresql://... (to push what was kept locally) or --from=FILE</source>
        <translation>history sync traži --archive=postgresql://... (da pošalje ono što je čuvano lokalno) ili --from=FILE</translation>
    </message>
    <message>
        <source>--from takes a local archive file</source>
        <translation>--from prima lokalnu datoteku arhive</translation>
    </message>
    <message>
        <source>--from names the archive it would push into</source>
        <translation>--from imenuje arhivu u koju bi slao</translation>
    </message>
    <message>
        <source>nothing kept locally to push into %1</source>
        <translation>ništa nije čuvano lokalno za slanje u %1</translation>
    </message>
    <message>
        <source>%1 uses of %2 follow a gap in their list and were not pushed</source>
        <translation>%1 korišćenja iz %2 dolaze posle praznine u svojoj listi i nisu poslata</translation>
    </message>
    <message>
        <source>%1 lists pushed into %2: %3 new uses, %4 there already</source>
        <translation>%1 lista poslato u %2: %3 novih korišćenja, %4 već postoji</translation>
    </message>
    <message>
        <source>the report was not written; ombrel said why on stderr</source>
        <translation>izveštaj nije upisan; ombrel je na stderr rekao zašto</translation>
    </message>
    <message>
        <source>the Ombrel %1 has no serial; give its identity as `ombrelctl history list` names it</source>
        <translation>Ombrel %1 nema serijski broj; navedite njegov identitet kako ga imenuje `ombrelctl history list`</translation>
    </message>
    <message>
        <source>history report takes one file: OUT.pdf</source>
        <translation>history report prima jednu datoteku: OUT.pdf</translation>
    </message>
    <message>
        <source>the report file must end in .pdf</source>
        <translation>datoteka izveštaja mora da se završava sa .pdf</translation>
    </message>
    <message>
        <source>the PDF report is written by ombrel, which is not installed beside ombrelctl</source>
        <translation>PDF izveštaj piše ombrel, koji nije instaliran pored ombrelctl</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>ne može da se pokrene %1: %2</translation>
    </message>
    <message>
        <source>%1 stopped before writing the report</source>
        <translation>%1 se zaustavio pre upisa izveštaja</translation>
    </message>
    <message numerus="yes">
        <source>%n uses</source>
        <translation>
            <numerusform>%n korišćenje</numerusform>
            <numerusform>%n korišćenja</numerusform>
            <numerusform>%n korišćenja</numerusform>
        </translation>
    </message>
    <message>
        <source>--day-split: &quot;%1&quot; is not a time as HH:MM (00:00 to 23:59)</source>
        <translation>--day-split: „%1“ nije vreme u obliku HH:MM (00:00 do 23:59)</translation>
    </message>
    <message>
        <source>history takes list, export, report, lend or sync</source>
        <translation>history prima list, export, report, lend ili sync</translation>
    </message>
</context>
<context>
    <name>ombrel::ctl</name>
    <message>
        <source>apply takes one profile file: apply FILE</source>
        <translation>apply prima jednu datoteku profila: apply FILE</translation>
    </message>
    <message>
        <source>the profile %1: %2</source>
        <translation>profil %1: %2</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; ništa nije upisano</translation>
    </message>
    <message>
        <source>already as the profile</source>
        <translation>već kao profil</translation>
    </message>
    <message>
        <source>several Ombrels are attached; choose one with --device=N|PATH|SERIAL or take every one with --all:</source>
        <translation>priključeno je više Ombrel uređaja; izaberite jedan sa --device=N|PATH|SERIAL ili uzmite sve sa --all:</translation>
    </message>
    <message>
        <source>--device=%1 names several Ombrels, which report one serial; choose one by its entry or path:</source>
        <translation>--device=%1 imenuje više Ombrel uređaja koji prijavljuju isti serijski broj; izaberite jedan po stavci ili putanji:</translation>
    </message>
    <message>
        <source>no attached Ombrel is %1; attached:</source>
        <translation>nijedan priključeni Ombrel nije %1; priključeni:</translation>
    </message>
    <message>
        <source>warning: %1 attached Ombrels report the serial %2; --device cannot tell them apart by it, give their entry or path:</source>
        <translation>upozorenje: %1 priključena Ombrel uređaja prijavljuju serijski broj %2; --device ne može da ih razlikuje po njemu, navedite stavku ili putanju:</translation>
    </message>
    <message>
        <source>%1 reads %2; the device clock holds the years %3 to %4</source>
        <translation>%1 pokazuje %2; sat uređaja prima godine od %3 do %4</translation>
    </message>
    <message>
        <source>%1 reads %2; the device clock holds the years %3 to %4 and a date of the calendar</source>
        <translation>%1 pokazuje %2; sat uređaja prima godine od %3 do %4 i datum iz kalendara</translation>
    </message>
    <message>
        <source>%1 takes no --%2</source>
        <translation>%1 ne prima --%2</translation>
    </message>
    <message>
        <source>%1 does not take &quot;%2&quot;</source>
        <translation>%1 ne prima &quot;%2&quot;</translation>
    </message>
    <message>
        <source>cannot read the device&apos;s state (%1); nothing was written</source>
        <translation>stanje uređaja ne može da se pročita (%1); ništa nije upisano</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 je navedeno dvaput</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 ne prima vrednost</translation>
    </message>
    <message>
        <source>--%1 needs a value: --%1=%2</source>
        <translation>--%1 traži vrednost: --%1=%2</translation>
    </message>
    <message>
        <source>--simulate=FILE needs a file name</source>
        <translation>--simulate=FILE traži ime datoteke</translation>
    </message>
    <message>
        <source>--archive needs a file name or a postgresql:// URL</source>
        <translation>--archive traži ime datoteke ili postgresql:// URL</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 traži vrednost</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nepoznata opcija %1</translation>
    </message>
    <message>
        <source>no command given; see ombrelctl --help</source>
        <translation>nije zadata komanda; pogledajte ombrelctl --help</translation>
    </message>
    <message>
        <source>measurements takes download or erase</source>
        <translation>measurements prima download ili erase</translation>
    </message>
    <message>
        <source>unknown command %1; see ombrelctl --help</source>
        <translation>nepoznata komanda %1; pogledajte ombrelctl --help</translation>
    </message>
    <message>
        <source>[%1/%2] %3: ok</source>
        <translation>[%1/%2] %3: uspešno</translation>
    </message>
    <message>
        <source>[%1/%2] %3: failed</source>
        <translation>[%1/%2] %3: neuspešno</translation>
    </message>
    <message>
        <source>%1 ok, %2 failed</source>
        <translation>%1 uspešno, %2 neuspešno</translation>
    </message>
    <message>
        <source>history: this run has no archive</source>
        <translation>history: ovo pokretanje nema arhivu</translation>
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
        <translation>Zajedničke opcije:
  --device=N|PATH|SERIAL
                     Ombrel na stavci N od `ombrelctl list`, na putanji PATH
                     ili sa tim serijskim brojem (i kao serial:SERIAL); broj
                     prvo imenuje stavku; podrazumevano: jedini priključeni
  --all              svaki priključeni Ombrel, svi odjednom, svaki rezultat
                     označen i javljen na stderr kada se završi, zatim
                     &quot;14 uspešno, 2 neuspešno: ...&quot;; rad se nastavlja i posle
                     uređaja koji ne uspe
  --simulate[=FILE]  virtuelni Ombrel uređaji: jedan ugrađeni ili datoteka
                     scenarija
  --hid-trace=FILE   upisuje svaki poziv biblioteke uređaja u FILE (JSON redovi)
  --json             jedan JSON dokument na stdout, istog oblika za svaku
                     komandu (pogledajte stranicu uputstva): {&quot;tool&quot;,
                     &quot;version&quot;, &quot;format&quot;, &quot;devices&quot;: [{&quot;device&quot;, &quot;result&quot;,
                     &quot;error&quot;, &quot;exit_code&quot;}], &quot;result&quot;, &quot;error&quot;}
  --quiet            ništa na stdout osim JSON-a; greške i dalje na stderr
  -V, --version      ispisuje verziju i završava (--json: kao JSON objekat)
  --help             ova pomoć; `ombrelctl COMMAND --help` za pomoć komande

Izlazni kodovi:
  0  uspeh
  1  greška uređaja: nijedan priključen, pristup odbijen (ispisuju se komande
     udev pravila), neuspela razmena, isteklo vreme; ili stdout nije mogao da
     se upiše (pun disk)
  2  greška upotrebe: komandna linija ili vrednost koju dijalozi ne
     prihvataju; ništa se ne upisuje
  3  provera neuspešna: pročitana vrednost se razlikuje od upisane
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl list [--json]

One line per attached Ombrel: its entry (what --device=N takes), its path
and its product string.
</source>
        <translation>Upotreba: ombrelctl list [--json]

Jedan red po priključenom Ombrel uređaju: njegova stavka (ono što prima --device=N), putanja
i niz proizvoda.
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
        <translation>Upotreba: ombrelctl show [--raw] [--device=N|PATH|SERIAL | --all] [--json]

Čita celo stanje uređaja kao Configurator pri povezivanju i ispisuje jedan
red po stavci: sat sa danom u nedelji, alarm (07:30, on, dawn on, held at
07:20), melodiju, jezik, indukciju sna, svetlosnu terapiju, režim i nivoe
LED-a, opseg intenziteta, vremena korišćenja, brojače baterije i zapise u
svakoj listi. --raw umesto toga ispisuje polja kodeka podešavanja
(clock_hour, alarm_minute, language_index ...), sa imenima jezika, melodije
i dana pored njih. JSON rezultat sadrži polja i, pod &quot;summary&quot;, red svake
stavke.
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
        <translation>Upotreba: ombrelctl apply FILE [--dry-run]

Upisuje profil FILE, JSON objekat stavki i vrednosti za set, u uređaj tamo
gde se razlikuje od onoga što uređaj drži, zatim ga čita nazad:
  {&quot;alarm&quot;: {&quot;time&quot;: &quot;07:30&quot;, &quot;on&quot;: true, &quot;dawn&quot;: false}, &quot;melody&quot;: 2,
   &quot;language&quot;: &quot;fr&quot;, &quot;sleep-induction&quot;: 30, &quot;light-therapy&quot;: false,
   &quot;led&quot;: {&quot;mode&quot;: &quot;off&quot;}, &quot;intensity&quot;: {&quot;min&quot;: 20, &quot;max&quot;: 80},
   &quot;clock&quot;: &quot;now&quot;}
Svaka stavka je neobavezna. Ceo profil se proverava prema stanju uređaja
pre bilo kakvog upisa. `ombrelctl show --json` jednog uređaja je profil
(bez sata). --dry-run ispisuje šta bi se promenilo.
`ombrelctl --all apply clinic.json` priprema policu uređaja.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl get ITEM [--raw]

Reads one item, by the names `set` takes (clock, alarm, melody, language,
sleep-induction, light-therapy, led, intensity) or one of the counters
(usage, battery, records), and prints it as `show` does; --raw prints its
codec fields. Nothing is written.
</source>
        <translation>Upotreba: ombrelctl get ITEM [--raw]

Čita jednu stavku, po imenima koja prima `set` (clock, alarm, melody, language,
sleep-induction, light-therapy, led, intensity) ili jedan od brojača
(usage, battery, records), i ispisuje je kao `show`; --raw ispisuje njena
polja kodeka. Ništa se ne upisuje.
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
        <translation>Upotreba: ombrelctl set ITEM VALUE [OPTIONS] [ITEM VALUE [OPTIONS]]...

Svaka stavka šalje izveštaje koje kontrola dijaloga šalje za istu promenu,
zatim ih čita nazad i ispisuje šta uređaj sada drži, kako `show` ispisuje
stavku (--raw: njena polja kodeka). Vrednost koju dijalozi ili uređaj ne
prihvataju se odbija i ništa se ne upisuje.

Stavke:
  clock now|YYYY-MM-DDTHH:MM:SS    dan u nedelji sledi iz datuma; godine 2000
                                   do 2399, i za sat računara
  alarm HH:MM [--on|--off] [--dawn=on|off]
                                   vreme buđenja; --dawn traži uključen alarm
  language fr|de|en|it|sr|hu
  sleep-induction MINUTES          10, 20, 30, 40 ili 50
  melody N|NAME                    N je indeks melodije 0..6 iz `show`
  light-therapy on|off
  led off|dawn|rgb [--red=0..65535 --green=0..255 --blue=0..255]
  intensity [--min=1..100] [--max=1..100]   minimum ne iznad maksimuma

Više stavki u jednom pokretanju (set alarm 07:30 --on language fr clock now)
proverava se prema stanju uređaja pre bilo kakvog upisa; svaki izveštaj
zatim ide jednom, redom dijaloga (sat, alarm, podešavanja, LED test), i čita
se nazad jednom. Opcija ide stavci kojoj pripada.

Izlazni kod 3 kada se pročitana vrednost razlikuje od upisane.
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
        <translation>Upotreba: ombrelctl measurements download [--list=sleep|light|both]
                                      [--format=table|csv|json] [--no-archive]
                                      [--archive=FILE|URL]
       ombrelctl measurements erase sleep|light --yes [--force] [--archive=FILE|URL]

download  traži od uređaja njegove liste (feature izveštaj 0x11) i sakuplja
          zapise koje šalje (interrupt izveštaji 0x0F i 0x10), sa redom
          napretka na stderr kada je stderr terminal. CSV ima kolone
          device,patient,programme,date,time,duration_seconds,valid.
erase     prvo preuzima tu listu u istom pokretanju i briše je samo ako je
          stigla cela i arhivirana je; --force briše svejedno.

Svaka cela lista ide u arhivu dijaloga pacijenta i prozora istorije
($XDG_DATA_HOME/ombrel/archive.sqlite ili --archive=FILE|URL); ponovo
preuzeta lista ne dodaje ništa. --no-archive preskače arhivu. Kada server
(postgresql://[user[:password]@]host[:port]/dbname[?sslmode=...], lozinka
najbolje u PGPASSWORD ili ~/.pgpass) nije dostupan, liste se čuvaju u
podrazumevanoj datoteci, što se jednom javi na stderr, do `history sync`.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl usage reset --yes

Clears the device&apos;s usage times as the parameters dialog&apos;s Reset does
(report 0x07, then the usage read back). Exit code 3 when the device still
reports a usage time afterwards.
</source>
        <translation>Upotreba: ombrelctl usage reset --yes

Briše vremena korišćenja uređaja kao dugme Poništi u dijalogu parametara
(izveštaj 0x07, zatim se korišćenje ponovo čita). Izlazni kod 3 kada uređaj
posle toga još prijavljuje vreme korišćenja.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl battery reset --yes

Clears the battery counters as the parameters dialog&apos;s Reset does (report
0x05 with both counters 0, then the status read back). Exit code 3 when the
device still reports a count afterwards.
</source>
        <translation>Upotreba: ombrelctl battery reset --yes

Briše brojače baterije kao dugme Poništi u dijalogu parametara (izveštaj
0x05 sa oba brojača na 0, zatim se status ponovo čita). Izlazni kod 3 kada
uređaj posle toga još prijavljuje neki broj.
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
        <translation>Upotreba: ombrelctl selftest [--step-timeout=SECONDS]

Pokreće četiri koraka testa hardvera (crveno, zeleno i plavo svetlo,
zvučnik) kao dijalog testa, pošto podesi sat uređaja prema satu računara, i
ispisuje svaki korak kada ga uređaj potvrdi. Korak koji se ne potvrdi u
roku --step-timeout (podrazumevano 10 sekundi) prekida test sa 0xEF, kao
zatvaranje dijaloga. Izlazni kod 0 kada je svaki korak potvrđen.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl help [COMMAND]
</source>
        <translation>Upotreba: ombrelctl help [COMMAND]
</translation>
    </message>
    <message>
        <source>could not read %1</source>
        <translation>nije moguće pročitati %1</translation>
    </message>
    <message>
        <source>get takes one item: %1</source>
        <translation>get prima jednu stavku: %1</translation>
    </message>
    <message>
        <source>unknown item %1 of get; items: %2</source>
        <translation>nepoznata stavka %1 za get; stavke: %2</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; ništa nije upisano</translation>
    </message>
    <message>
        <source>%1 takes reset: ombrelctl %2 --yes</source>
        <translation>%1 prima reset: ombrelctl %2 --yes</translation>
    </message>
    <message>
        <source>a reset cannot be undone: add --yes to %1</source>
        <translation>poništavanje ne može da se opozove: dodajte --yes uz %1</translation>
    </message>
    <message>
        <source>the device did not take the %1</source>
        <translation>uređaj nije prihvatio %1</translation>
    </message>
    <message>
        <source>the device still reports counts after the %1</source>
        <translation>uređaj i posle %1 prijavljuje brojeve</translation>
    </message>
    <message>
        <source>--step-timeout takes a number of seconds above 0, at most 86400</source>
        <translation>--step-timeout prima broj sekundi veći od 0, najviše 86400</translation>
    </message>
    <message>
        <source>the computer&apos;s clock</source>
        <translation>sat računara</translation>
    </message>
    <message>
        <source>step %1 of %2 (%3): acknowledged</source>
        <translation>korak %1 od %2 (%3): potvrđen</translation>
    </message>
    <message>
        <source>%1; the test was aborted (0xEF)</source>
        <translation>%1; test je prekinut (0xEF)</translation>
    </message>
    <message>
        <source>every step was acknowledged</source>
        <translation>svaki korak je potvrđen</translation>
    </message>
    <message>
        <source>the profile&apos;s %1</source>
        <translation>profil: %1</translation>
    </message>
    <message>
        <source>top level is not an object</source>
        <translation>najviši nivo nije objekat</translation>
    </message>
    <message>
        <source>alarm takes %1</source>
        <translation>alarm prima %1</translation>
    </message>
    <message>
        <source>alarm has no %1 %2</source>
        <translation>alarm nema %1 %2</translation>
    </message>
    <message>
        <source>led takes %1</source>
        <translation>led prima %1</translation>
    </message>
    <message>
        <source>led has no %1 %2</source>
        <translation>led nema %1 %2</translation>
    </message>
    <message>
        <source>intensity takes %1</source>
        <translation>intensity prima %1</translation>
    </message>
    <message>
        <source>intensity has no %1</source>
        <translation>intensity nema %1</translation>
    </message>
    <message>
        <source>light-therapy takes true or false</source>
        <translation>light-therapy prima true ili false</translation>
    </message>
    <message>
        <source>%1 takes a value as `set %1` does</source>
        <translation>%1 prima vrednost kao `set %1`</translation>
    </message>
    <message>
        <source>item %1 is none of set&apos;s items</source>
        <translation>stavka %1 nije nijedna od stavki za set</translation>
    </message>
    <message>
        <source>object names no item</source>
        <translation>objekat ne imenuje nijednu stavku</translation>
    </message>
    <message>
        <source>cannot read the profile %1</source>
        <translation>profil %1 ne može da se pročita</translation>
    </message>
    <message>
        <source>the profile %1 is larger than a profile can be</source>
        <translation>profil %1 je veći nego što profil može da bude</translation>
    </message>
    <message>
        <source>the profile %1 is not JSON</source>
        <translation>profil %1 nije JSON</translation>
    </message>
    <message>
        <source>the document %1 holds no profile of one device (save `ombrelctl show --json` of one device)</source>
        <translation>dokument %1 ne sadrži profil jednog uređaja (sačuvajte `ombrelctl show --json` jednog uređaja)</translation>
    </message>
    <message>
        <source>Try ombrelctl --help.</source>
        <translation>Pokušajte ombrelctl --help.</translation>
    </message>
    <message>
        <source>no help for %1</source>
        <translation>nema pomoći za %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nije zadata komanda</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>ne može da se piše na standardni izlaz: %1</translation>
    </message>
    <message>
        <source>sleep induction</source>
        <translation>indukcija sna</translation>
    </message>
    <message>
        <source>light therapy</source>
        <translation>svetlosna terapija</translation>
    </message>
    <message>
        <source>cannot read the measurement counts (status report)</source>
        <translation>broj merenja ne može da se pročita (izveštaj o stanju)</translation>
    </message>
    <message>
        <source>cannot ask for the %1 list</source>
        <translation>lista %1 ne može da se zatraži</translation>
    </message>
    <message>
        <source>the device fell silent before the end of the transfer: %1 records</source>
        <translation>uređaj je utihnuo pre kraja prenosa: %1 zapisa</translation>
    </message>
    <message>
        <source>cannot send the erase command of the %1 list</source>
        <translation>komanda brisanja liste %1 ne može da se pošalje</translation>
    </message>
    <message>
        <source>the device still reports %1 %2 records after the erase command</source>
        <translation>uređaj posle komande brisanja još prijavljuje %1 zapisa (%2)</translation>
    </message>
    <message>
        <source>the lists were not archived: no archive is available (--no-archive silences this note)</source>
        <translation>liste nisu arhivirane: nema dostupne arhive (--no-archive utišava ovu napomenu)</translation>
    </message>
    <message>
        <source>%1 %2/%3</source>
        <translation>%1 %2/%3</translation>
    </message>
    <message>
        <source>--list takes sleep, light or both</source>
        <translation>--list prima sleep, light ili both</translation>
    </message>
    <message>
        <source>--format takes table, csv or json</source>
        <translation>--format prima table, csv ili json</translation>
    </message>
    <message>
        <source>cannot archive: %1</source>
        <translation>arhiviranje nije moguće: %1</translation>
    </message>
    <message>
        <source>measurements erase takes sleep or light</source>
        <translation>measurements erase prima sleep ili light</translation>
    </message>
    <message>
        <source>erasing cannot be undone: add --yes to erase the %1 list</source>
        <translation>brisanje ne može da se opozove: dodajte --yes da obrišete listu %1</translation>
    </message>
    <message>
        <source>its download did not complete</source>
        <translation>njeno preuzimanje nije dovršeno</translation>
    </message>
    <message>
        <source>it was not archived</source>
        <translation>nije arhivirana</translation>
    </message>
    <message>
        <source>the %1 list was not erased: %2 (--force erases anyway)</source>
        <translation>lista %1 nije obrisana: %2 (--force briše svejedno)</translation>
    </message>
    <message>
        <source>the archive did not note the erase: %1</source>
        <translation>arhiva nije zabeležila brisanje: %1</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 ne može da se otvori</translation>
    </message>
    <message>
        <source>%1 (device library status %2)</source>
        <translation>%1 (status biblioteke uređaja %2)</translation>
    </message>
    <message>
        <source>red light</source>
        <translation>crveno svetlo</translation>
    </message>
    <message>
        <source>green light</source>
        <translation>zeleno svetlo</translation>
    </message>
    <message>
        <source>blue light</source>
        <translation>plavo svetlo</translation>
    </message>
    <message>
        <source>loudspeaker</source>
        <translation>zvučnik</translation>
    </message>
    <message>
        <source>cannot read the status report before the test</source>
        <translation>izveštaj o stanju ne može da se pročita pre testa</translation>
    </message>
    <message>
        <source>cannot send the command of step %1 (%2)</source>
        <translation>komanda koraka %1 (%2) ne može da se pošalje</translation>
    </message>
    <message>
        <source>step %1 (%2) was not acknowledged within %3 ms</source>
        <translation>korak %1 (%2) nije potvrđen u roku od %3 ms</translation>
    </message>
    <message>
        <source>; the device reported %1 where %2 was awaited</source>
        <translation>; uređaj je prijavio %1 gde je očekivano %2</translation>
    </message>
    <message>
        <source>set gives %1 twice</source>
        <translation>set navodi %1 dvaput</translation>
    </message>
    <message>
        <source>--%1 belongs to set %2, which is not given</source>
        <translation>--%1 pripada stavci set %2, koja nije navedena</translation>
    </message>
    <message>
        <source>the device did not take the %1 report</source>
        <translation>uređaj nije prihvatio izveštaj %1</translation>
    </message>
    <message>
        <source>the device did not give back the %1 report</source>
        <translation>uređaj nije vratio izveštaj %1</translation>
    </message>
    <message>
        <source>the device holds another value than was written: </source>
        <translation>uređaj drži drugu vrednost od upisane: </translation>
    </message>
    <message>
        <source>set clock takes now or YYYY-MM-DDTHH:MM:SS, a date of the calendar from %1 to %2</source>
        <translation>set clock prima now ili GGGG-MM-DDTHH:MM:SS, datum iz kalendara od %1 do %2</translation>
    </message>
    <message>
        <source>set alarm takes HH:MM (hour 00..23, minute 00..59) [--on|--off] [--dawn=on|off]</source>
        <translation>set alarm prima HH:MM (sat 00..23, minut 00..59) [--on|--off] [--dawn=on|off]</translation>
    </message>
    <message>
        <source>--on and --off exclude each other</source>
        <translation>--on i --off isključuju jedno drugo</translation>
    </message>
    <message>
        <source>--dawn takes on or off</source>
        <translation>--dawn prima on ili off</translation>
    </message>
    <message>
        <source>--dawn needs the alarm on: add --on</source>
        <translation>--dawn traži uključen alarm: dodajte --on</translation>
    </message>
    <message>
        <source>set language takes fr, de, en, it, sr or hu</source>
        <translation>set language prima fr, de, en, it, sr ili hu</translation>
    </message>
    <message>
        <source>set sleep-induction takes one of %1 (minutes)</source>
        <translation>set sleep-induction prima jednu od vrednosti %1 (minuti)</translation>
    </message>
    <message>
        <source>set melody takes 0..6 or a name:</source>
        <translation>set melody prima 0..6 ili ime:</translation>
    </message>
    <message>
        <source>set light-therapy takes on or off</source>
        <translation>set light-therapy prima on ili off</translation>
    </message>
    <message>
        <source>set led takes off, dawn or rgb [--red=0..65535 --green=0..255 --blue=0..255]</source>
        <translation>set led prima off, dawn ili rgb [--red=0..65535 --green=0..255 --blue=0..255]</translation>
    </message>
    <message>
        <source>--%1 takes %2..%3</source>
        <translation>--%1 prima %2..%3</translation>
    </message>
    <message>
        <source>set intensity takes --min=1..100 and/or --max=1..100, the minimum not above the maximum</source>
        <translation>set intensity prima --min=1..100 i/ili --max=1..100, minimum ne iznad maksimuma</translation>
    </message>
    <message>
        <source>the minimum %1 would exceed the maximum %2; give both --min and --max</source>
        <translation>minimum %1 bi premašio maksimum %2; navedite i --min i --max</translation>
    </message>
    <message>
        <source>set needs an item: clock, alarm, language, sleep-induction, melody, light-therapy, led or intensity</source>
        <translation>set traži stavku: clock, alarm, language, sleep-induction, melody, light-therapy, led ili intensity</translation>
    </message>
    <message>
        <source>unknown item %1 of set; see ombrelctl set --help</source>
        <translation>nepoznata stavka %1 za set; pogledajte ombrelctl set --help</translation>
    </message>
    <message>
        <source>%1: wrote %2, read %3</source>
        <translation>%1: upisano %2, pročitano %3</translation>
    </message>
    <message>
        <source>clock: read back %1 s from the time written</source>
        <translation>sat: pročitan %1 s od upisanog vremena</translation>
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
        <translation>Upotreba: ombrelctl [OPTIONS] COMMAND [ARGUMENTS]

Ombrel iz komandne linije, kroz isti sloj uređaja, iste operacije izveštaja
i iste kodeke kao dijalozi programa Ombrel Configurator.

Komande:
  list                       priključeni Ombrel uređaji: stavka, putanja,
                             proizvod, serijski broj
  show [--raw]               stanje uređaja, jedan red po stavci; --raw:
                             svako polje kodeka podešavanja
  get ITEM [--raw]           jedna stavka, kako je show ispisuje
  apply FILE [--dry-run]     upisuje profil gde se uređaj razlikuje
  set ITEM VALUE... [ITEM VALUE...]
                             upisuje podešavanja, čita ih i ispisuje
  measurements download      sačuvana merenja
  measurements erase LIST    briše jednu listu posle preuzimanja
  usage reset --yes          briše vremena korišćenja
  battery reset --yes        briše brojače baterije
  selftest                   pokreće samotest hardvera
  history list|export|report arhiva
  history lend               pozajmi uređaj pacijentu od nekog dana
  history sync               šalje na server zapise čuvane lokalno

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
        <translation>Upotreba: ombrelctl history list [--json] [--archive=FILE|URL]
       ombrelctl history export OUT.csv|OUT.json [--device=ID] [--day-split=HH:MM]
                [--archive=FILE|URL]
       ombrelctl history report OUT.pdf [--device=ID] [--archive=FILE|URL]
       ombrelctl history lend --device=ID --patient=NAME [--clinic-id=ID]
                [--from=YYYY-MM-DD] [--json] [--archive=FILE|URL]
       ombrelctl history sync [--from=FILE] [--json] --archive=URL

list      svaki uređaj u arhivi, sa njegovim trenutnim pacijentom i njegovim
          upotrebama.
export    upotrebe iz arhive kako ih piše `ombrel --export-history`, svaka sa
          pacijentom svoje pozajmice i danom za koji se računa (dani počinju u
          --day-split, podrazumevano 12:00); --device prima uređaj kako ga
          imenuje `history list`, ili stavku, putanju ili serijski broj
          priključenog Ombrela, kao zajednički --device.
report    štampani izveštaj prozora istorije za jedan uređaj (jedini ili
          --device), koji piše ombrel instaliran pored ombrelctl.
lend      pozajmljuje uređaj pacijentu od --from (podrazumevano danas) do
          sledeće pozajmice: njegove upotrebe od tog dana pripadaju pacijentu.
          Pacijent je onaj sa tim imenom (i --clinic-id), inače novi. Dan pre
          prvog dana tekuće pozajmice se odbija.
sync      šalje na server liste čuvane u podrazumevanoj datoteci
          ($XDG_DATA_HOME/ombrel/archive.sqlite) dok nije bio dostupan, ili
          sa --from=FILE lokalnu arhivu koja se seli u njega. Svako
          korišćenje ulazi jednom, koliko god puta se sync pokrene. Izlazni
          kod 1 kada server odbije ili neka korišćenja nisu mogla da se
          pošalju.

URL je postgresql://[user[:password]@]host[:port]/dbname[?sslmode=...], koji
može da podesi i connect_timeout, keepalives, keepalives_idle,
keepalives_interval, keepalives_count i tcp_user_timeout. Lozinku navedite u
~/.pgpass ili PGPASSWORD: ona u URL-u se posle čitanja skriva od ps, ne i od
ljuske.
</translation>
    </message>
</context>
<context>
    <name>ombrel::history_window</name>
    <message>
        <source>cannot load the history module %1: %2</source>
        <translation>modul istorije %1 ne može da se učita: %2</translation>
    </message>
    <message>
        <source>the history module %1 belongs to another version of the tool</source>
        <translation>modul istorije %1 pripada drugoj verziji programa</translation>
    </message>
    <message>
        <source>the history module is not installed (looked for %1)</source>
        <translation>modul istorije nije instaliran (traženo: %1)</translation>
    </message>
</context>
</TS>
