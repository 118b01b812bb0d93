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
