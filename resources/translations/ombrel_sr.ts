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
        <source>%1: %2 starts, from %3 to %4</source>
        <translation>%1: %2 početaka, od %3 do %4</translation>
    </message>
    <message>
        <source>No range to show</source>
        <translation>Nema perioda za prikaz</translation>
    </message>
    <message>
        <source>No use in this range</source>
        <translation>Nema korišćenja u ovom periodu</translation>
    </message>
</context>
<context>
    <name>HistoryTexts</name>
    <message>
        <source>Minutes of use per day</source>
        <translation>Minuta korišćenja po danu</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Prag</translation>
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
        <source>Days at or above %1 min</source>
        <translation>Dani sa najmanje %1 min</translation>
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
        <source>%1 % (%2 days)</source>
        <translation>%1 % (%2 dana)</translation>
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
        <source>%1 to %2 (%3 days)</source>
        <translation>od %1 do %2 (%3 dana)</translation>
    </message>
    <message>
        <source>invalid date or time</source>
        <translation>neispravan datum ili vreme</translation>
    </message>
    <message>
        <source>%1 invalid records left out of the charts and statistics.</source>
        <translation>%1 neispravnih zapisa izostavljeno iz grafikona i statistike.</translation>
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
        <source>Threshold:</source>
        <translation>Prag:</translation>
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
        <source>%1 min per day</source>
        <translation>%1 min dnevno</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Napravljeno</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Sesije (%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: the report could not be drawn.</source>
        <translation>Nije moguće upisati %1: izveštaj nije mogao da se iscrta.</translation>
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
