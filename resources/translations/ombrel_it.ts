<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Week (Monday to Sunday)</source>
        <translation>Settimana (da lunedì a domenica)</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Minutes per day</source>
        <translation>Minuti al giorno</translation>
    </message>
    <message>
        <source>Minutes per day, weekly mean</source>
        <translation>Minuti al giorno, media settimanale</translation>
    </message>
    <message>
        <source>Minutes per day, monthly mean</source>
        <translation>Minuti al giorno, media mensile</translation>
    </message>
    <message>
        <source>%1 to %2, mean per day</source>
        <translation>dal %1 al %2, media al giorno</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>dal %1 al %2</translation>
    </message>
    <message>
        <source>Threshold: %1</source>
        <translation>Soglia: %1</translation>
    </message>
    <message>
        <source>Threshold of %1: %2</source>
        <translation>Soglia di %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2, used on %3 of %4 days</source>
        <translation>%1: %2, usata in %3 giorni su %4</translation>
    </message>
    <message>
        <source>%1: no use</source>
        <translation>%1: nessun utilizzo</translation>
    </message>
    <message>
        <source>%1: started at %2</source>
        <translation>%1: iniziata alle %2</translation>
    </message>
    <message>
        <source>No range to show</source>
        <translation>Nessun periodo da mostrare</translation>
    </message>
    <message>
        <source>No use in this range</source>
        <translation>Nessun utilizzo in questo periodo</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n starts, from %2 to %3</source>
        <translation>
            <numerusform>%1: %n avvio, dalle %2 alle %3</numerusform>
            <numerusform>%1: %n avvii, dalle %2 alle %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryTexts</name>
    <message>
        <source>Minutes of use per day</source>
        <translation>Minuti di utilizzo al giorno</translation>
    </message>
    <message>
        <source>Start time of each use</source>
        <translation>Ora di inizio di ogni utilizzo</translation>
    </message>
    <message>
        <source>Hour of day</source>
        <translation>Ora del giorno</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>The archive holds no device %1. It holds: %2.</source>
        <translation>L’archivio non contiene il dispositivo %1. Contiene: %2.</translation>
    </message>
    <message>
        <source>The archive holds no device yet.</source>
        <translation>L’archivio non contiene ancora alcun dispositivo.</translation>
    </message>
    <message>
        <source>The archive holds several devices; choose one with --device=ID: %1.</source>
        <translation>L’archivio contiene più dispositivi; sceglierne uno con --device=ID: %1.</translation>
    </message>
    <message>
        <source>Sleep induction</source>
        <translation>Induzione del sonno</translation>
    </message>
    <message>
        <source>Light therapy</source>
        <translation>Terapia della luce</translation>
    </message>
    <message>
        <source>Days with use</source>
        <translation>Giorni di utilizzo</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Mean minutes per day used</source>
        <translation>Minuti per giorno di utilizzo (media)</translation>
    </message>
    <message>
        <source>Median minutes per day used</source>
        <translation>Minuti per giorno di utilizzo (mediana)</translation>
    </message>
    <message>
        <source>Longest stretch without use (days)</source>
        <translation>Periodo più lungo senza utilizzo (giorni)</translation>
    </message>
    <message>
        <source>First use</source>
        <translation>Primo utilizzo</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Ultimo utilizzo</translation>
    </message>
    <message>
        <source>Invalid records left out</source>
        <translation>Registrazioni non valide escluse</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>No range: no dated use, or the range ends before it starts</source>
        <translation>Nessun periodo: nessun utilizzo datato, o il periodo finisce prima di iniziare</translation>
    </message>
    <message>
        <source>invalid date or time</source>
        <translation>data o ora non valida</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Ultimi 90 giorni</translation>
    </message>
    <message>
        <source>Last 365 days</source>
        <translation>Ultimi 365 giorni</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>Dal – al</translation>
    </message>
    <message>
        <source>Usage history</source>
        <translation>Cronologia di utilizzo</translation>
    </message>
    <message>
        <source>Patient label</source>
        <translation>Nome del paziente</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Paziente:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Esporta CSV…</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>Esporta JSON…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Esporta PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Read from the server at %1.</source>
        <translation>Letto dal server alle %1.</translation>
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
        <translation>Esporta cronologia</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Non è stato possibile stampare il rapporto.</translation>
    </message>
    <message>
        <source>Usage report</source>
        <translation>Rapporto di utilizzo</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Paziente</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(senza nome)</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Creato il</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Sessioni (%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: the report could not be drawn.</source>
        <translation>Impossibile scrivere %1: non è stato possibile disegnare il rapporto.</translation>
    </message>
    <message>
        <source>The archive cannot be written: patient labels cannot be changed here.</source>
        <translation>L’archivio non è scrivibile: qui non si possono cambiare i nomi dei pazienti.</translation>
    </message>
    <message>
        <source>Days at or above the threshold</source>
        <translation>Giorni alla soglia o sopra</translation>
    </message>
    <message numerus="yes">
        <source>%1 % (%n days)</source>
        <translation>
            <numerusform>%1 % (%n giorno)</numerusform>
            <numerusform>%1 % (%n giorni)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 to %2 (%n days)</source>
        <translation>
            <numerusform>dal %1 al %2 (%n giorno)</numerusform>
            <numerusform>dal %1 al %2 (%n giorni)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (threshold %2 a day)</source>
        <translation>%1 (soglia %2 al giorno)</translation>
    </message>
    <message numerus="yes">
        <source>Last %n days</source>
        <translation>
            <numerusform>Ultimo %n giorno</numerusform>
            <numerusform>Ultimi %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>days run from %1 to %1</source>
        <translation>i giorni vanno dalle %1 alle %1</translation>
    </message>
    <message>
        <source>The archive holds no device yet: read a device in the patient dialog to fill it.</source>
        <translation>L’archivio non contiene ancora alcun dispositivo: leggere un dispositivo nella finestra del paziente per riempirlo.</translation>
    </message>
    <message>
        <source>This device has no dated use in the archive.</source>
        <translation>Questo dispositivo non ha utilizzi datati nell’archivio.</translation>
    </message>
    <message>
        <source>No use in this range; the last use was on %1.</source>
        <translation>Nessun utilizzo in questo periodo; l’ultimo utilizzo risale al %1.</translation>
    </message>
    <message numerus="yes">
        <source>at least %1 on %2 % of any %n days</source>
        <translation>
            <numerusform>almeno %1 nel %2 % di un periodo qualsiasi di %n giorno</numerusform>
            <numerusform>almeno %1 nel %2 % di un periodo qualsiasi di %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no use to measure the rule (%2) against.</source>
        <translation>%1: nessun utilizzo su cui misurare la regola (%2).</translation>
    </message>
    <message>
        <source>rule met</source>
        <translation>regola rispettata</translation>
    </message>
    <message>
        <source>rule not met yet</source>
        <translation>regola non ancora rispettata</translation>
    </message>
    <message>
        <source>rule not met</source>
        <translation>regola non rispettata</translation>
    </message>
    <message>
        <source>within %1 to %2</source>
        <translation>tra il %1 e il %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3, %4).</source>
        <translation>%1: %2 (%3, %4).</translation>
    </message>
    <message numerus="yes">
        <source>best window %1 to %2: %n days at the minutes</source>
        <translation>
            <numerusform>periodo migliore dal %1 al %2: %n giorno alla soglia della regola</numerusform>
            <numerusform>periodo migliore dal %1 al %2: %n giorni alla soglia della regola</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (%3, %4); %5, %6 %.</source>
        <translation>%1: %2 (%3, %4); %5, %6 %.</translation>
    </message>
    <message>
        <source>list %1, entry %2</source>
        <translation>elenco %1, voce %2</translation>
    </message>
    <message numerus="yes">
        <source>%n invalid records left out of the charts and statistics.</source>
        <translation>
            <numerusform>%n registrazione non valida esclusa da grafici e statistiche.</numerusform>
            <numerusform>%n registrazioni non valide escluse da grafici e statistiche.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the last use</source>
        <translation>Mostra l’ultimo utilizzo</translation>
    </message>
    <message>
        <source> days</source>
        <translation> giorni</translation>
    </message>
    <message>
        <source>Threshold, sleep induction:</source>
        <translation>Soglia, induzione del sonno:</translation>
    </message>
    <message>
        <source>light therapy:</source>
        <translation>terapia della luce:</translation>
    </message>
    <message>
        <source>Days start at:</source>
        <translation>I giorni iniziano alle:</translation>
    </message>
    <message>
        <source>Rule: at least</source>
        <translation>Regola: almeno</translation>
    </message>
    <message>
        <source>on</source>
        <translation>nel</translation>
    </message>
    <message>
        <source>of any</source>
        <translation>di un periodo qualsiasi di</translation>
    </message>
    <message>
        <source>within the first</source>
        <translation>entro i primi</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>pagina %1 di %2</translation>
    </message>
    <message>
        <source>Compliance</source>
        <translation>Aderenza</translation>
    </message>
    <message>
        <source>Current loan</source>
        <translation>Prestito in corso</translation>
    </message>
    <message>
        <source>Renames the patient of the current loan only: earlier loans keep theirs.</source>
        <translation>Rinomina solo il paziente del prestito in corso: i prestiti precedenti mantengono il loro.</translation>
    </message>
    <message>
        <source>Lend to…</source>
        <translation>Prestare a…</translation>
    </message>
    <message>
        <source>Not lent yet</source>
        <translation>Non ancora prestato</translation>
    </message>
    <message>
        <source>Back since %1, lent to nobody</source>
        <translation>Restituito dal %1, prestato a nessuno</translation>
    </message>
    <message>
        <source>Lent to %1 since %2</source>
        <translation>Prestato a %1 dal %2</translation>
    </message>
    <message>
        <source>Lend the device</source>
        <translation>Prestare il dispositivo</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facoltativo</translation>
    </message>
    <message>
        <source>Lend</source>
        <translation>Prestare</translation>
    </message>
    <message>
        <source>Patient (new or known):</source>
        <translation>Paziente (nuovo o noto):</translation>
    </message>
    <message>
        <source>Clinic identifier:</source>
        <translation>Identificativo della clinica:</translation>
    </message>
    <message>
        <source>Lent from:</source>
        <translation>Prestato dal:</translation>
    </message>
</context>
<context>
    <name>ombrel::app</name>
    <message>
        <source>Serve the control channel on the named pipe &lt;path&gt; (\\.\pipe\NAME, this user only).</source>
        <translation>Serve il canale di comando sulla named pipe &lt;path&gt; (\\.\pipe\NAME, solo questo utente).</translation>
    </message>
    <message>
        <source>The measurement archive to use instead of %APPDATA%\Ombrel\archive.sqlite: a file, or a postgresql:// URL. Give the server&apos;s password in %APPDATA%\postgresql\pgpass.conf or PGPASSWORD, not in the URL.</source>
        <translation>L&apos;archivio delle misure da usare al posto di %APPDATA%\Ombrel\archive.sqlite: un file o un URL postgresql://. Indicare la password del server in %APPDATA%\postgresql\pgpass.conf o PGPASSWORD, non nell&apos;URL.</translation>
    </message>
    <message>
        <source>Serve the control channel on the UNIX socket &lt;path&gt; (this user only).</source>
        <translation>Serve il canale di comando sul socket UNIX &lt;path&gt; (solo questo utente).</translation>
    </message>
    <message>
        <source>The measurement archive to use instead of $XDG_DATA_HOME/ombrel/archive.sqlite: a file, or a postgresql:// URL. Give the server&apos;s password in ~/.pgpass or PGPASSWORD, not in the URL.</source>
        <translation>L&apos;archivio delle misure da usare al posto di $XDG_DATA_HOME/ombrel/archive.sqlite: un file o un URL postgresql://. Indicare la password del server in ~/.pgpass o PGPASSWORD, non nell&apos;URL.</translation>
    </message>
    <message>
        <source>Configures an Ombrel (USB HID 10c4:aa02): its clock, alarm, programme and language.
Options with an optional value take it after &apos;=&apos; only: --simulate=FILE, --connect=N.</source>
        <translation>Configura un Ombrel (USB HID 10c4:aa02): orologio, sveglia, programma e lingua.
Le opzioni con valore facoltativo lo prendono solo dopo &apos;=&apos;: --simulate=FILE, --connect=N.</translation>
    </message>
    <message>
        <source>--simulate[=FILE]: run on virtual Ombrels instead of USB devices; FILE is a JSON scenario, without it the built-in one (two devices).</source>
        <translation>--simulate[=FILE]: lavora su Ombrel virtuali invece che su dispositivi USB; FILE è uno scenario JSON, senza di esso quello integrato (due dispositivi).</translation>
    </message>
    <message>
        <source>Write every device library call to &lt;file&gt;, one JSON line each.</source>
        <translation>Scrive ogni chiamata alla libreria del dispositivo in &lt;file&gt;, una riga JSON ciascuna.</translation>
    </message>
    <message>
        <source>Once the main dialog shows, open &lt;dialogs&gt;: test, parameters or patient; repeat the option or separate with commas.</source>
        <translation>Quando appare la finestra principale, apre &lt;dialogs&gt;: test, parameters o patient; ripetere l&apos;opzione o separare con virgole.</translation>
    </message>
    <message>
        <source>--connect[=N]: once the main dialog shows, choose entry N (default 1) of the device list and connect.</source>
        <translation>--connect[=N]: quando appare la finestra principale, sceglie la voce N (predefinita 1) dell&apos;elenco dei dispositivi e si connette.</translation>
    </message>
    <message>
        <source>Print &quot;ready&quot; and quit once the main dialog shows with its device list filled (after --connect and --open).</source>
        <translation>Stampa &quot;ready&quot; ed esce quando appare la finestra principale con l&apos;elenco dei dispositivi compilato (dopo --connect e --open).</translation>
    </message>
    <message>
        <source>Print the udev rule that gives the logged-in user access to the device, and exit.</source>
        <translation>Stampa la regola udev che dà all&apos;utente collegato l&apos;accesso al dispositivo ed esce.</translation>
    </message>
    <message>
        <source>Open the history window on the measurement archive: on the device and range --device, --from and --to give, else on the most recent download.</source>
        <translation>Apre la finestra della cronologia sull&apos;archivio delle misure: sul dispositivo e sul periodo dati da --device, --from e --to, altrimenti sull&apos;ultimo scaricamento.</translation>
    </message>
    <message>
        <source>Write the archived measurements to &lt;file&gt; (.csv, .json or .pdf) and exit, without a window or a display.</source>
        <translation>Scrive le misure archiviate in &lt;file&gt; (.csv, .json o .pdf) ed esce, senza finestra né schermo.</translation>
    </message>
    <message>
        <source>With --export-history: only the device &lt;id&gt;. With --history: open on it.</source>
        <translation>Con --export-history: solo il dispositivo &lt;id&gt;. Con --history: apre su di esso.</translation>
    </message>
    <message>
        <source>With --export-history or --history: only uses from &lt;date&gt; (YYYY-MM-DD).</source>
        <translation>Con --export-history o --history: solo gli utilizzi dal &lt;date&gt; (AAAA-MM-GG).</translation>
    </message>
    <message>
        <source>With --export-history or --history: only uses up to &lt;date&gt; (YYYY-MM-DD).</source>
        <translation>Con --export-history o --history: solo gli utilizzi fino al &lt;date&gt; (AAAA-MM-GG).</translation>
    </message>
    <message>
        <source>With --export-history: days of the report run from &lt;time&gt; (HH:MM, default 12:00) to the next day&apos;s, so a night is one day.</source>
        <translation>Con --export-history: i giorni del rapporto vanno da &lt;time&gt; (HH:MM, predefinito 12:00) a quella del giorno dopo, così una notte è un giorno.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Provare --help.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra l&apos;aiuto sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra l&apos;aiuto incluse le opzioni specifiche di Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
</context>
<context>
    <name>ombrel::archive</name>
    <message>
        <source>There is no place for the archive: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Non c’è un posto per l’archivio: né XDG_DATA_HOME né HOME sono impostati.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be opened.</source>
        <translation>Impossibile aprire l’archivio %1.</translation>
    </message>
    <message>
        <source>The archive %1 is read-only.</source>
        <translation>L’archivio %1 è di sola lettura.</translation>
    </message>
    <message>
        <source>The archive %1 is locked by another program.</source>
        <translation>L’archivio %1 è bloccato da un altro programma.</translation>
    </message>
    <message>
        <source>The disk that holds the archive %1 is full.</source>
        <translation>Il disco che contiene l’archivio %1 è pieno.</translation>
    </message>
    <message>
        <source>The file %1 is not a measurement archive, or it is damaged.</source>
        <translation>Il file %1 non è un archivio di misure, oppure è danneggiato.</translation>
    </message>
    <message>
        <source>The archive %1 was written by a newer version of this program.</source>
        <translation>L’archivio %1 è stato scritto da una versione più recente di questo programma.</translation>
    </message>
    <message>
        <source>The archive %1 is of an older version and must be opened once with write access to be updated.</source>
        <translation>L’archivio %1 è di una versione precedente e deve essere aperto una volta con accesso in scrittura per essere aggiornato.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached.</source>
        <translation>Il server dell’archivio %1 non è raggiungibile.</translation>
    </message>
    <message>
        <source>The archive %1 could not be read or written.</source>
        <translation>Non è stato possibile leggere o scrivere l’archivio %1.</translation>
    </message>
    <message>
        <source>(schema %1; this version reads up to %2)</source>
        <translation>(schema %1; questa versione legge fino al %2)</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The database driver %1 is not installed.</source>
        <translation>Il driver di database %1 non è installato.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached: the records are kept in %2 and go to the server at its next connection (or with ombrelctl history sync).</source>
        <translation>Il server dell’archivio %1 non è raggiungibile: le registrazioni sono conservate in %2 e andranno al server alla prossima connessione (o con ombrelctl history sync).</translation>
    </message>
    <message>
        <source>There is no place for the archive: APPDATA is not set.</source>
        <translation>Non c’è un posto per l’archivio: APPDATA non è impostata.</translation>
    </message>
    <message>
        <source>The database %1 is not a measurement archive, or it is damaged.</source>
        <translation>Il database %1 non è un archivio di misure, oppure è danneggiato.</translation>
    </message>
    <message>
        <source>The archive server address %1 is not a valid postgresql:// URL (a /, ? or @ in its user name or password is written percent-encoded):</source>
        <translation>L’indirizzo del server d’archivio %1 non è un URL postgresql:// valido (un /, ? o @ nel nome utente o nella password si scrive con la codifica percentuale):</translation>
    </message>
    <message>
        <source>The archive server of %1 has no database of that name.</source>
        <translation>Il server d’archivio di %1 non ha un database con quel nome.</translation>
    </message>
    <message>
        <source>Another archive of this program already uses the connection %1.</source>
        <translation>Un altro archivio di questo programma usa già la connessione %1.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 s.</source>
        <translation>Il server non ha risposto entro %1 s.</translation>
    </message>
    <message>
        <source>(tried %1 times)</source>
        <translation>(%1 tentativi)</translation>
    </message>
    <message>
        <source>It is a folder, not an archive file.</source>
        <translation>È una cartella, non un file d’archivio.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not an archive file.</source>
        <translation>È una pipe con nome (FIFO), non un file d’archivio.</translation>
    </message>
    <message>
        <source>It is a socket, not an archive file.</source>
        <translation>È un socket, non un file d’archivio.</translation>
    </message>
    <message>
        <source>It is a device, not an archive file.</source>
        <translation>È un dispositivo, non un file d’archivio.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>The file cannot be made: %1.</source>
        <translation>Il file non può essere creato: %1.</translation>
    </message>
    <message>
        <source>It holds a trigger, %1, which no measurement archive has.</source>
        <translation>Contiene un trigger, %1, che nessun archivio di misure ha.</translation>
    </message>
    <message>
        <source>It holds a view, %1, which no measurement archive has.</source>
        <translation>Contiene una vista, %1, che nessun archivio di misure ha.</translation>
    </message>
    <message>
        <source>It holds a rule, %1, which no measurement archive has.</source>
        <translation>Contiene una regola, %1, che nessun archivio di misure ha.</translation>
    </message>
    <message>
        <source>It holds a table, %1, which no measurement archive has.</source>
        <translation>Contiene una tabella, %1, che nessun archivio di misure ha.</translation>
    </message>
    <message>
        <source>It holds an index, %1, which no measurement archive has.</source>
        <translation>Contiene un indice, %1, che nessun archivio di misure ha.</translation>
    </message>
    <message>
        <source>It holds %1, which no measurement archive has.</source>
        <translation>Contiene %1, che nessun archivio di misure ha.</translation>
    </message>
    <message>
        <source>Its table %1 holds %2 = %3, which this program never writes.</source>
        <translation>La sua tabella %1 contiene %2 = %3, che questo programma non scrive mai.</translation>
    </message>
    <message>
        <source>Its row %1 of %2 holds %3 = %4, which this program never writes.</source>
        <translation>La sua riga %1 di %2 contiene %3 = %4, che questo programma non scrive mai.</translation>
    </message>
    <message>
        <source>The archive %1 did not record the loan:</source>
        <translation>L’archivio %1 non ha registrato il prestito:</translation>
    </message>
    <message>
        <source>it holds no device %1.</source>
        <translation>non contiene alcun dispositivo %1.</translation>
    </message>
    <message>
        <source>the device&apos;s current loan starts on %1; a new loan starts on that day or later.</source>
        <translation>il prestito in corso del dispositivo inizia il %1; un nuovo prestito inizia quel giorno o dopo.</translation>
    </message>
    <message>
        <source>a patient needs a name.</source>
        <translation>un paziente deve avere un nome.</translation>
    </message>
    <message>
        <source>several patients are called %1; give the clinic identifier too.</source>
        <translation>più pazienti si chiamano %1; indicare anche l’identificativo della clinica.</translation>
    </message>
    <message>
        <source>not every record was stored</source>
        <translation>non tutti i record sono stati salvati</translation>
    </message>
    <message>
        <source>history export takes one file: OUT.csv or OUT.json</source>
        <translation>history export prende un file: OUT.csv o OUT.json</translation>
    </message>
    <message>
        <source>the export file must end in .csv or .json</source>
        <translation>il file di esportazione deve terminare con .csv o .json</translation>
    </message>
    <message>
        <source>history sync takes no file; use --from=FILE</source>
        <translation>history sync non prende file; usare --from=FILE</translation>
    </message>
    <message>
        <source>history sync needs --archive=postgresql://... (to push what was kept locally) or --from=FILE</source>
        <translation>history sync richiede --archive=postgresql://... (per inviare ciò che è stato tenuto in locale) o --from=FILE</translation>
    </message>
    <message>
        <source>--from takes a local archive file</source>
        <translation>--from prende un file di archivio locale</translation>
    </message>
    <message>
        <source>--from names the archive it would push into</source>
        <translation>--from indica l&apos;archivio in cui invierebbe</translation>
    </message>
    <message>
        <source>nothing kept locally to push into %1</source>
        <translation>niente tenuto in locale da inviare in %1</translation>
    </message>
    <message>
        <source>%1 uses of %2 follow a gap in their list and were not pushed</source>
        <translation>%1 utilizzi di %2 seguono una lacuna nel loro elenco e non sono stati inviati</translation>
    </message>
    <message>
        <source>%1 lists pushed into %2: %3 new uses, %4 there already</source>
        <translation>%1 elenchi inviati in %2: %3 nuovi utilizzi, %4 già presenti</translation>
    </message>
    <message>
        <source>the report was not written; ombrel said why on stderr</source>
        <translation>il rapporto non è stato scritto; ombrel ha detto perché su stderr</translation>
    </message>
    <message>
        <source>the Ombrel %1 has no serial; give its identity as `ombrelctl history list` names it</source>
        <translation>l&apos;Ombrel %1 non ha numero di serie; indicarne l&apos;identità come la nomina `ombrelctl history list`</translation>
    </message>
    <message>
        <source>history report takes one file: OUT.pdf</source>
        <translation>history report prende un file: OUT.pdf</translation>
    </message>
    <message>
        <source>the report file must end in .pdf</source>
        <translation>il file del rapporto deve terminare con .pdf</translation>
    </message>
    <message>
        <source>the PDF report is written by ombrel, which is not installed beside ombrelctl</source>
        <translation>il rapporto PDF è scritto da ombrel, che non è installato accanto a ombrelctl</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>impossibile avviare %1: %2</translation>
    </message>
    <message>
        <source>%1 stopped before writing the report</source>
        <translation>%1 si è fermato prima di scrivere il rapporto</translation>
    </message>
    <message numerus="yes">
        <source>%n uses</source>
        <translation>
            <numerusform>%n utilizzo</numerusform>
            <numerusform>%n utilizzi</numerusform>
        </translation>
    </message>
    <message>
        <source>--day-split: &quot;%1&quot; is not a time as HH:MM (00:00 to 23:59)</source>
        <translation>--day-split: &quot;%1&quot; non è un orario HH:MM (da 00:00 a 23:59)</translation>
    </message>
    <message>
        <source>history takes list, export, report, lend or sync</source>
        <translation>history accetta list, export, report, lend o sync</translation>
    </message>
</context>
<context>
    <name>ombrel::ctl</name>
    <message>
        <source>apply takes one profile file: apply FILE</source>
        <translation>apply prende un file di profilo: apply FILE</translation>
    </message>
    <message>
        <source>the profile %1: %2</source>
        <translation>il profilo %1: %2</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>already as the profile</source>
        <translation>già come il profilo</translation>
    </message>
    <message>
        <source>several Ombrels are attached; choose one with --device=N|PATH|SERIAL or take every one with --all:</source>
        <translation>sono collegati più Ombrel; sceglierne uno con --device=N|PATH|SERIAL o prenderli tutti con --all:</translation>
    </message>
    <message>
        <source>--device=%1 names several Ombrels, which report one serial; choose one by its entry or path:</source>
        <translation>--device=%1 indica più Ombrel, che riportano lo stesso numero di serie; sceglierne uno per voce o percorso:</translation>
    </message>
    <message>
        <source>no attached Ombrel is %1; attached:</source>
        <translation>nessun Ombrel collegato è %1; collegati:</translation>
    </message>
    <message>
        <source>warning: %1 attached Ombrels report the serial %2; --device cannot tell them apart by it, give their entry or path:</source>
        <translation>avviso: %1 Ombrel collegati riportano il numero di serie %2; --device non li distingue per esso, indicarne la voce o il percorso:</translation>
    </message>
    <message>
        <source>%1 reads %2; the device clock holds the years %3 to %4</source>
        <translation>%1 indica %2; l&apos;orologio del dispositivo accetta gli anni dal %3 al %4</translation>
    </message>
    <message>
        <source>%1 reads %2; the device clock holds the years %3 to %4 and a date of the calendar</source>
        <translation>%1 indica %2; l&apos;orologio del dispositivo accetta gli anni dal %3 al %4 e una data del calendario</translation>
    </message>
    <message>
        <source>%1 takes no --%2</source>
        <translation>%1 non prende --%2</translation>
    </message>
    <message>
        <source>%1 does not take &quot;%2&quot;</source>
        <translation>%1 non prende &quot;%2&quot;</translation>
    </message>
    <message>
        <source>cannot read the device&apos;s state (%1); nothing was written</source>
        <translation>impossibile leggere lo stato del dispositivo (%1); non è stato scritto nulla</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 è indicato due volte</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 non prende valori</translation>
    </message>
    <message>
        <source>--%1 needs a value: --%1=%2</source>
        <translation>--%1 richiede un valore: --%1=%2</translation>
    </message>
    <message>
        <source>--simulate=FILE needs a file name</source>
        <translation>--simulate=FILE richiede un nome di file</translation>
    </message>
    <message>
        <source>--archive needs a file name or a postgresql:// URL</source>
        <translation>--archive richiede un nome di file o un URL postgresql://</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 richiede un valore</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>no command given; see ombrelctl --help</source>
        <translation>nessun comando indicato; vedere ombrelctl --help</translation>
    </message>
    <message>
        <source>measurements takes download or erase</source>
        <translation>measurements prende download o erase</translation>
    </message>
    <message>
        <source>unknown command %1; see ombrelctl --help</source>
        <translation>comando sconosciuto %1; vedere ombrelctl --help</translation>
    </message>
    <message>
        <source>[%1/%2] %3: ok</source>
        <translation>[%1/%2] %3: riuscito</translation>
    </message>
    <message>
        <source>[%1/%2] %3: failed</source>
        <translation>[%1/%2] %3: non riuscito</translation>
    </message>
    <message>
        <source>%1 ok, %2 failed</source>
        <translation>%1 riusciti, %2 non riusciti</translation>
    </message>
    <message>
        <source>history: this run has no archive</source>
        <translation>history: questa esecuzione non ha un archivio</translation>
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
        <translation>Opzioni comuni:
  --device=N|PATH|SERIAL
                     l&apos;Ombrel alla voce N di `ombrelctl list`, in PATH o con
                     quel numero di serie (anche come serial:SERIAL); un
                     numero indica prima una voce; predefinito: l&apos;unico
  --all              ogni Ombrel collegato, tutti insieme, ogni risultato
                     etichettato e segnalato su stderr quando termina, poi
                     &quot;14 riusciti, 2 non riusciti: ...&quot;; l&apos;esecuzione continua
                     dopo un dispositivo non riuscito
  --simulate[=FILE]  Ombrel virtuali: un Ombrel integrato o un file di scenario
  --hid-trace=FILE   scrive ogni chiamata alla libreria del dispositivo in FILE
                     (righe JSON)
  --json             un documento JSON su stdout, con la stessa forma per ogni
                     comando (vedere la pagina di manuale): {&quot;tool&quot;, &quot;version&quot;,
                     &quot;format&quot;, &quot;devices&quot;: [{&quot;device&quot;, &quot;result&quot;, &quot;error&quot;,
                     &quot;exit_code&quot;}], &quot;result&quot;, &quot;error&quot;}
  --quiet            niente su stdout tranne il JSON; gli errori restano su stderr
  -V, --version      stampa la versione e termina (--json: come oggetto JSON)
  --help             questo aiuto; `ombrelctl COMMAND --help` per quello di un
                     comando

Codici di uscita:
  0  successo
  1  errore del dispositivo: nessuno collegato, accesso negato (vengono
     stampati i comandi della regola udev), uno scambio non riuscito, un
     tempo scaduto; oppure stdout non ha potuto essere scritto (disco pieno)
  2  errore d&apos;uso: una riga di comando o un valore che le finestre non
     accettano; non viene scritto nulla
  3  verifica non riuscita: il valore riletto differisce da quello scritto
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl list [--json]

One line per attached Ombrel: its entry (what --device=N takes), its path
and its product string.
</source>
        <translation>Uso: ombrelctl list [--json]

Una riga per Ombrel collegato: la sua voce (ciò che prende --device=N), il suo percorso
e la sua stringa di prodotto.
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
        <translation>Uso: ombrelctl show [--raw] [--device=N|PATH|SERIAL | --all] [--json]

Legge l&apos;intero stato del dispositivo come fa il Configurator alla
connessione e stampa una riga per elemento: l&apos;orologio con il giorno della
settimana, la sveglia (07:30, on, dawn on, held at 07:20), melodia, lingua,
induzione del sonno, terapia della luce, modalità e livelli del LED,
intervallo di intensità, tempi di utilizzo, contatori della batteria e i
record di ogni elenco. --raw stampa invece i campi del codec delle
impostazioni (clock_hour, alarm_minute, language_index ...), con accanto i
nomi di lingua, melodia e giorno. Il risultato JSON contiene i campi e,
sotto &quot;summary&quot;, la riga di ogni elemento.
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
        <translation>Uso: ombrelctl apply FILE [--dry-run]

Scrive il profilo FILE, un oggetto JSON di elementi e valori di set, nel
dispositivo dove differisce da ciò che contiene, poi lo rilegge:
  {&quot;alarm&quot;: {&quot;time&quot;: &quot;07:30&quot;, &quot;on&quot;: true, &quot;dawn&quot;: false}, &quot;melody&quot;: 2,
   &quot;language&quot;: &quot;fr&quot;, &quot;sleep-induction&quot;: 30, &quot;light-therapy&quot;: false,
   &quot;led&quot;: {&quot;mode&quot;: &quot;off&quot;}, &quot;intensity&quot;: {&quot;min&quot;: 20, &quot;max&quot;: 80},
   &quot;clock&quot;: &quot;now&quot;}
Ogni elemento è facoltativo. L&apos;intero profilo viene verificato sullo stato
del dispositivo prima di scrivere qualsiasi cosa. `ombrelctl show --json`
di un dispositivo è un profilo (senza l&apos;orologio). --dry-run stampa ciò che
cambierebbe. `ombrelctl --all apply clinic.json` prepara uno scaffale.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl get ITEM [--raw]

Reads one item, by the names `set` takes (clock, alarm, melody, language,
sleep-induction, light-therapy, led, intensity) or one of the counters
(usage, battery, records), and prints it as `show` does; --raw prints its
codec fields. Nothing is written.
</source>
        <translation>Uso: ombrelctl get ITEM [--raw]

Legge un elemento, con i nomi che prende `set` (clock, alarm, melody, language,
sleep-induction, light-therapy, led, intensity) o uno dei contatori
(usage, battery, records), e lo stampa come `show`; --raw stampa i suoi
campi del codec. Non viene scritto nulla.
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
        <translation>Uso: ombrelctl set ITEM VALUE [OPTIONS] [ITEM VALUE [OPTIONS]]...

Ogni elemento invia i rapporti che il controllo della finestra invia per la
stessa modifica, poi li rilegge e stampa ciò che il dispositivo ora
contiene, come `show` scrive l&apos;elemento (--raw: i suoi campi del codec). Un
valore che le finestre o il dispositivo non accettano viene rifiutato e non
viene scritto nulla.

Elementi:
  clock now|YYYY-MM-DDTHH:MM:SS    il giorno della settimana segue dalla data;
                                   anni dal 2000 al 2399, anche per l&apos;orologio
                                   del computer
  alarm HH:MM [--on|--off] [--dawn=on|off]
                                   l&apos;ora della sveglia; --dawn richiede la
                                   sveglia attiva
  language fr|de|en|it|sr|hu
  sleep-induction MINUTES          10, 20, 30, 40 o 50
  melody N|NAME                    N è l&apos;indice di melodia 0..6 di `show`
  light-therapy on|off
  led off|dawn|rgb [--red=0..65535 --green=0..255 --blue=0..255]
  intensity [--min=1..100] [--max=1..100]   il minimo non sopra il massimo

Più elementi in un&apos;esecuzione (set alarm 07:30 --on language fr clock now)
vengono tutti verificati sullo stato del dispositivo prima di scrivere;
ogni rapporto parte poi una volta, nell&apos;ordine delle finestre (orologio,
sveglia, impostazioni, test del LED), e viene riletto una volta. Un&apos;opzione
va all&apos;elemento a cui appartiene.

Codice di uscita 3 quando il valore riletto differisce da quello scritto.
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
        <translation>Uso: ombrelctl measurements download [--list=sleep|light|both]
                                      [--format=table|csv|json] [--no-archive]
                                      [--archive=FILE|URL]
       ombrelctl measurements erase sleep|light --yes [--force] [--archive=FILE|URL]

download  chiede al dispositivo i suoi elenchi (feature report 0x11) e
          raccoglie i record che invia (interrupt report 0x0F e 0x10), con
          una riga di avanzamento su stderr quando stderr è un terminale. Il
          CSV ha le colonne
          device,patient,programme,date,time,duration_seconds,valid.
erase     scarica prima quell&apos;elenco nella stessa esecuzione e lo cancella
          solo se è arrivato completo ed è stato archiviato; --force
          cancella comunque.

Ogni elenco completo va nell&apos;archivio della finestra del paziente e della
finestra della cronologia ($XDG_DATA_HOME/ombrel/archive.sqlite, o
--archive=FILE|URL); un elenco scaricato di nuovo non aggiunge nulla.
--no-archive salta l&apos;archivio. Con un server
(postgresql://[user[:password]@]host[:port]/dbname[?sslmode=...], la
password preferibilmente in PGPASSWORD o ~/.pgpass) non raggiungibile, gli
elenchi vengono tenuti nel file predefinito, segnalato una volta su stderr,
fino a `history sync`.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl usage reset --yes

Clears the device&apos;s usage times as the parameters dialog&apos;s Reset does
(report 0x07, then the usage read back). Exit code 3 when the device still
reports a usage time afterwards.
</source>
        <translation>Uso: ombrelctl usage reset --yes

Azzera i tempi di utilizzo del dispositivo come il pulsante Azzera della finestra
dei parametri (rapporto 0x07, poi l&apos;utilizzo riletto). Codice di uscita 3 quando
il dispositivo riporta ancora un tempo di utilizzo.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl battery reset --yes

Clears the battery counters as the parameters dialog&apos;s Reset does (report
0x05 with both counters 0, then the status read back). Exit code 3 when the
device still reports a count afterwards.
</source>
        <translation>Uso: ombrelctl battery reset --yes

Azzera i contatori della batteria come il pulsante Azzera della finestra dei
parametri (rapporto 0x05 con entrambi i contatori a 0, poi lo stato riletto). Codice
di uscita 3 quando il dispositivo riporta ancora un conteggio.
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
        <translation>Uso: ombrelctl selftest [--step-timeout=SECONDS]

Esegue i quattro passi del test dell&apos;hardware (luce rossa, verde e blu,
altoparlante) come la finestra del test, dopo aver impostato l&apos;orologio del
dispositivo su quello del computer, e stampa ogni passo quando il
dispositivo lo conferma. Un passo non confermato entro --step-timeout
(predefinito 10 secondi) interrompe il test con 0xEF, come la chiusura della
finestra. Codice di uscita 0 quando ogni passo è stato confermato.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl help [COMMAND]
</source>
        <translation>Uso: ombrelctl help [COMMAND]
</translation>
    </message>
    <message>
        <source>could not read %1</source>
        <translation>impossibile leggere %1</translation>
    </message>
    <message>
        <source>get takes one item: %1</source>
        <translation>get prende un elemento: %1</translation>
    </message>
    <message>
        <source>unknown item %1 of get; items: %2</source>
        <translation>elemento sconosciuto %1 di get; elementi: %2</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>%1 takes reset: ombrelctl %2 --yes</source>
        <translation>%1 prende reset: ombrelctl %2 --yes</translation>
    </message>
    <message>
        <source>a reset cannot be undone: add --yes to %1</source>
        <translation>un azzeramento non può essere annullato: aggiungere --yes a %1</translation>
    </message>
    <message>
        <source>the device did not take the %1</source>
        <translation>il dispositivo non ha accettato %1</translation>
    </message>
    <message>
        <source>the device still reports counts after the %1</source>
        <translation>il dispositivo riporta ancora conteggi dopo %1</translation>
    </message>
    <message>
        <source>--step-timeout takes a number of seconds above 0, at most 86400</source>
        <translation>--step-timeout prende un numero di secondi sopra 0, al massimo 86400</translation>
    </message>
    <message>
        <source>the computer&apos;s clock</source>
        <translation>l&apos;orologio del computer</translation>
    </message>
    <message>
        <source>step %1 of %2 (%3): acknowledged</source>
        <translation>passo %1 di %2 (%3): confermato</translation>
    </message>
    <message>
        <source>%1; the test was aborted (0xEF)</source>
        <translation>%1; il test è stato interrotto (0xEF)</translation>
    </message>
    <message>
        <source>every step was acknowledged</source>
        <translation>ogni passo è stato confermato</translation>
    </message>
    <message>
        <source>the profile&apos;s %1</source>
        <translation>profilo: %1</translation>
    </message>
    <message>
        <source>top level is not an object</source>
        <translation>il livello superiore non è un oggetto</translation>
    </message>
    <message>
        <source>alarm takes %1</source>
        <translation>alarm prende %1</translation>
    </message>
    <message>
        <source>alarm has no %1 %2</source>
        <translation>alarm non ha %1 %2</translation>
    </message>
    <message>
        <source>led takes %1</source>
        <translation>led prende %1</translation>
    </message>
    <message>
        <source>led has no %1 %2</source>
        <translation>led non ha %1 %2</translation>
    </message>
    <message>
        <source>intensity takes %1</source>
        <translation>intensity prende %1</translation>
    </message>
    <message>
        <source>intensity has no %1</source>
        <translation>intensity non ha %1</translation>
    </message>
    <message>
        <source>light-therapy takes true or false</source>
        <translation>light-therapy prende true o false</translation>
    </message>
    <message>
        <source>%1 takes a value as `set %1` does</source>
        <translation>%1 prende un valore come `set %1`</translation>
    </message>
    <message>
        <source>item %1 is none of set&apos;s items</source>
        <translation>l&apos;elemento %1 non è tra gli elementi di set</translation>
    </message>
    <message>
        <source>object names no item</source>
        <translation>l&apos;oggetto non nomina alcun elemento</translation>
    </message>
    <message>
        <source>cannot read the profile %1</source>
        <translation>impossibile leggere il profilo %1</translation>
    </message>
    <message>
        <source>the profile %1 is larger than a profile can be</source>
        <translation>il profilo %1 è più grande di quanto possa essere un profilo</translation>
    </message>
    <message>
        <source>the profile %1 is not JSON</source>
        <translation>il profilo %1 non è JSON</translation>
    </message>
    <message>
        <source>the document %1 holds no profile of one device (save `ombrelctl show --json` of one device)</source>
        <translation>il documento %1 non contiene il profilo di un dispositivo (salvare `ombrelctl show --json` di un dispositivo)</translation>
    </message>
    <message>
        <source>Try ombrelctl --help.</source>
        <translation>Provare ombrelctl --help.</translation>
    </message>
    <message>
        <source>no help for %1</source>
        <translation>nessun aiuto per %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossibile scrivere sullo standard output: %1</translation>
    </message>
    <message>
        <source>sleep induction</source>
        <translation>induzione del sonno</translation>
    </message>
    <message>
        <source>light therapy</source>
        <translation>terapia della luce</translation>
    </message>
    <message>
        <source>cannot read the measurement counts (status report)</source>
        <translation>impossibile leggere i conteggi delle misure (rapporto di stato)</translation>
    </message>
    <message>
        <source>cannot ask for the %1 list</source>
        <translation>impossibile richiedere l&apos;elenco %1</translation>
    </message>
    <message>
        <source>the device fell silent before the end of the transfer: %1 records</source>
        <translation>il dispositivo ha smesso di rispondere prima della fine del trasferimento: %1 record</translation>
    </message>
    <message>
        <source>cannot send the erase command of the %1 list</source>
        <translation>impossibile inviare il comando di cancellazione dell&apos;elenco %1</translation>
    </message>
    <message>
        <source>the device still reports %1 %2 records after the erase command</source>
        <translation>il dispositivo riporta ancora %1 record di %2 dopo il comando di cancellazione</translation>
    </message>
    <message>
        <source>the lists were not archived: no archive is available (--no-archive silences this note)</source>
        <translation>gli elenchi non sono stati archiviati: nessun archivio disponibile (--no-archive silenzia questa nota)</translation>
    </message>
    <message>
        <source>%1 %2/%3</source>
        <translation>%1 %2/%3</translation>
    </message>
    <message>
        <source>--list takes sleep, light or both</source>
        <translation>--list prende sleep, light o both</translation>
    </message>
    <message>
        <source>--format takes table, csv or json</source>
        <translation>--format prende table, csv o json</translation>
    </message>
    <message>
        <source>cannot archive: %1</source>
        <translation>impossibile archiviare: %1</translation>
    </message>
    <message>
        <source>measurements erase takes sleep or light</source>
        <translation>measurements erase prende sleep o light</translation>
    </message>
    <message>
        <source>erasing cannot be undone: add --yes to erase the %1 list</source>
        <translation>una cancellazione non può essere annullata: aggiungere --yes per cancellare l&apos;elenco %1</translation>
    </message>
    <message>
        <source>its download did not complete</source>
        <translation>il suo scaricamento non è stato completato</translation>
    </message>
    <message>
        <source>it was not archived</source>
        <translation>non è stato archiviato</translation>
    </message>
    <message>
        <source>the %1 list was not erased: %2 (--force erases anyway)</source>
        <translation>l&apos;elenco %1 non è stato cancellato: %2 (--force cancella comunque)</translation>
    </message>
    <message>
        <source>the archive did not note the erase: %1</source>
        <translation>l&apos;archivio non ha annotato la cancellazione: %1</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>impossibile aprire %1</translation>
    </message>
    <message>
        <source>%1 (device library status %2)</source>
        <translation>%1 (stato della libreria del dispositivo %2)</translation>
    </message>
    <message>
        <source>red light</source>
        <translation>luce rossa</translation>
    </message>
    <message>
        <source>green light</source>
        <translation>luce verde</translation>
    </message>
    <message>
        <source>blue light</source>
        <translation>luce blu</translation>
    </message>
    <message>
        <source>loudspeaker</source>
        <translation>altoparlante</translation>
    </message>
    <message>
        <source>cannot read the status report before the test</source>
        <translation>impossibile leggere il rapporto di stato prima del test</translation>
    </message>
    <message>
        <source>cannot send the command of step %1 (%2)</source>
        <translation>impossibile inviare il comando del passo %1 (%2)</translation>
    </message>
    <message>
        <source>step %1 (%2) was not acknowledged within %3 ms</source>
        <translation>il passo %1 (%2) non è stato confermato entro %3 ms</translation>
    </message>
    <message>
        <source>; the device reported %1 where %2 was awaited</source>
        <translation>; il dispositivo ha riportato %1 dove era atteso %2</translation>
    </message>
    <message>
        <source>set gives %1 twice</source>
        <translation>set indica %1 due volte</translation>
    </message>
    <message>
        <source>--%1 belongs to set %2, which is not given</source>
        <translation>--%1 appartiene a set %2, che non è indicato</translation>
    </message>
    <message>
        <source>the device did not take the %1 report</source>
        <translation>il dispositivo non ha accettato il rapporto %1</translation>
    </message>
    <message>
        <source>the device did not give back the %1 report</source>
        <translation>il dispositivo non ha restituito il rapporto %1</translation>
    </message>
    <message>
        <source>the device holds another value than was written: </source>
        <translation>il dispositivo contiene un valore diverso da quello scritto: </translation>
    </message>
    <message>
        <source>set clock takes now or YYYY-MM-DDTHH:MM:SS, a date of the calendar from %1 to %2</source>
        <translation>set clock prende now o AAAA-MM-GGTHH:MM:SS, una data del calendario dal %1 al %2</translation>
    </message>
    <message>
        <source>set alarm takes HH:MM (hour 00..23, minute 00..59) [--on|--off] [--dawn=on|off]</source>
        <translation>set alarm prende HH:MM (ora 00..23, minuto 00..59) [--on|--off] [--dawn=on|off]</translation>
    </message>
    <message>
        <source>--on and --off exclude each other</source>
        <translation>--on e --off si escludono a vicenda</translation>
    </message>
    <message>
        <source>--dawn takes on or off</source>
        <translation>--dawn prende on o off</translation>
    </message>
    <message>
        <source>--dawn needs the alarm on: add --on</source>
        <translation>--dawn richiede la sveglia attiva: aggiungere --on</translation>
    </message>
    <message>
        <source>set language takes fr, de, en, it, sr or hu</source>
        <translation>set language prende fr, de, en, it, sr o hu</translation>
    </message>
    <message>
        <source>set sleep-induction takes one of %1 (minutes)</source>
        <translation>set sleep-induction prende uno dei valori %1 (minuti)</translation>
    </message>
    <message>
        <source>set melody takes 0..6 or a name:</source>
        <translation>set melody prende 0..6 o un nome:</translation>
    </message>
    <message>
        <source>set light-therapy takes on or off</source>
        <translation>set light-therapy prende on o off</translation>
    </message>
    <message>
        <source>set led takes off, dawn or rgb [--red=0..65535 --green=0..255 --blue=0..255]</source>
        <translation>set led prende off, dawn o rgb [--red=0..65535 --green=0..255 --blue=0..255]</translation>
    </message>
    <message>
        <source>--%1 takes %2..%3</source>
        <translation>--%1 prende %2..%3</translation>
    </message>
    <message>
        <source>set intensity takes --min=1..100 and/or --max=1..100, the minimum not above the maximum</source>
        <translation>set intensity prende --min=1..100 e/o --max=1..100, il minimo non sopra il massimo</translation>
    </message>
    <message>
        <source>the minimum %1 would exceed the maximum %2; give both --min and --max</source>
        <translation>il minimo %1 supererebbe il massimo %2; indicare sia --min sia --max</translation>
    </message>
    <message>
        <source>set needs an item: clock, alarm, language, sleep-induction, melody, light-therapy, led or intensity</source>
        <translation>set richiede un elemento: clock, alarm, language, sleep-induction, melody, light-therapy, led o intensity</translation>
    </message>
    <message>
        <source>unknown item %1 of set; see ombrelctl set --help</source>
        <translation>elemento sconosciuto %1 di set; vedere ombrelctl set --help</translation>
    </message>
    <message>
        <source>%1: wrote %2, read %3</source>
        <translation>%1: scritto %2, letto %3</translation>
    </message>
    <message>
        <source>clock: read back %1 s from the time written</source>
        <translation>orologio: riletto a %1 s dall&apos;ora scritta</translation>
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
        <translation>Uso: ombrelctl [OPTIONS] COMMAND [ARGUMENTS]

L&apos;Ombrel dalla riga di comando, attraverso lo stesso livello del
dispositivo, le stesse operazioni sui rapporti e gli stessi codec delle
finestre dell&apos;Ombrel Configurator.

Comandi:
  list                       gli Ombrel collegati: voce, percorso, prodotto,
                             numero di serie
  show [--raw]               lo stato del dispositivo, una riga per elemento;
                             --raw: ogni campo del codec delle impostazioni
  get ITEM [--raw]           un elemento, come lo scrive show
  apply FILE [--dry-run]     scrive un profilo dove il dispositivo differisce
  set ITEM VALUE... [ITEM VALUE...]
                             scrive impostazioni, le rilegge, le stampa
  measurements download      le misure memorizzate
  measurements erase LIST    cancella un elenco dopo averlo scaricato
  usage reset --yes          azzera i tempi di utilizzo
  battery reset --yes        azzera i contatori della batteria
  selftest                   esegue l&apos;autotest dell&apos;hardware
  history list|export|report l&apos;archivio
  history lend               prestare un dispositivo a un paziente da un giorno
  history sync               invia al server i record tenuti in locale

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
        <translation>Uso: ombrelctl history list [--json] [--archive=FILE|URL]
       ombrelctl history export OUT.csv|OUT.json [--device=ID] [--day-split=HH:MM]
                [--archive=FILE|URL]
       ombrelctl history report OUT.pdf [--device=ID] [--archive=FILE|URL]
       ombrelctl history lend --device=ID --patient=NAME [--clinic-id=ID]
                [--from=YYYY-MM-DD] [--json] [--archive=FILE|URL]
       ombrelctl history sync [--from=FILE] [--json] --archive=URL

list      ogni dispositivo dell&apos;archivio, con il suo paziente attuale e i suoi
          utilizzi.
export    gli utilizzi dell&apos;archivio come li scrive `ombrel --export-history`,
          ciascuno con il paziente del suo prestito e il giorno per cui conta
          (i giorni iniziano a --day-split, 12:00 per impostazione
          predefinita); --device prende un dispositivo come lo nomina `history
          list`, oppure la voce, il percorso o il numero di serie di un Ombrel
          collegato, come il --device comune.
report    il rapporto stampato della finestra della cronologia di un
          dispositivo (l&apos;unico, o --device), scritto dall&apos;ombrel installato
          accanto a ombrelctl.
lend      presta il dispositivo al paziente da --from (oggi per impostazione
          predefinita) fino al prestito successivo: i suoi utilizzi da quel
          giorno sono del paziente. Il paziente è quello con quel nome (e
          --clinic-id), altrimenti uno nuovo. Un giorno precedente al primo
          giorno del prestito in corso viene rifiutato.
sync      invia al server gli elenchi tenuti nel file predefinito
          ($XDG_DATA_HOME/ombrel/archive.sqlite) mentre non era
          raggiungibile, o con --from=FILE un archivio locale che vi si
          trasferisce. Ogni utilizzo entra una volta, per quante volte sync
          venga eseguito. Codice di uscita 1 quando il server rifiuta o
          alcuni utilizzi non hanno potuto essere inviati.

URL è postgresql://[user[:password]@]host[:port]/dbname[?sslmode=...], che
può anche impostare connect_timeout, keepalives, keepalives_idle,
keepalives_interval, keepalives_count e tcp_user_timeout. Indicare la
password in ~/.pgpass o PGPASSWORD: quella nell&apos;URL viene nascosta a ps una
volta letta, non alla shell.
</translation>
    </message>
</context>
<context>
    <name>ombrel::history_window</name>
    <message>
        <source>cannot load the history module %1: %2</source>
        <translation>impossibile caricare il modulo della cronologia %1: %2</translation>
    </message>
    <message>
        <source>the history module %1 belongs to another version of the tool</source>
        <translation>il modulo della cronologia %1 appartiene a un’altra versione del programma</translation>
    </message>
    <message>
        <source>the history module is not installed (looked for %1)</source>
        <translation>il modulo della cronologia non è installato (cercato: %1)</translation>
    </message>
</context>
</TS>
