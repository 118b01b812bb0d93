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
