<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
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
        <translation>Jour</translation>
    </message>
    <message>
        <source>Week (Monday to Sunday)</source>
        <translation>Semaine (du lundi au dimanche)</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Minutes per day</source>
        <translation>Minutes par jour</translation>
    </message>
    <message>
        <source>Minutes per day, weekly mean</source>
        <translation>Minutes par jour, moyenne de la semaine</translation>
    </message>
    <message>
        <source>Minutes per day, monthly mean</source>
        <translation>Minutes par jour, moyenne du mois</translation>
    </message>
    <message>
        <source>%1 to %2, mean per day</source>
        <translation>%1 au %2, moyenne par jour</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 au %2</translation>
    </message>
    <message>
        <source>Threshold: %1</source>
        <translation>Seuil : %1</translation>
    </message>
    <message>
        <source>Threshold of %1: %2</source>
        <translation>Seuil (%1) : %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: %2, used on %3 of %4 days</source>
        <translation>%1 : %2, jours utilisés : %3 sur %4</translation>
    </message>
    <message>
        <source>%1: no use</source>
        <translation>%1 : aucune utilisation</translation>
    </message>
    <message>
        <source>%1: started at %2</source>
        <translation>%1 : début à %2</translation>
    </message>
    <message>
        <source>No range to show</source>
        <translation>Aucune période à afficher</translation>
    </message>
    <message>
        <source>No use in this range</source>
        <translation>Aucune utilisation sur cette période</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n starts, from %2 to %3</source>
        <translation>
            <numerusform>%1 : %n début, de %2 à %3</numerusform>
            <numerusform>%1 : %n débuts, de %2 à %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryTexts</name>
    <message>
        <source>Sleep induction</source>
        <translation>Induction du sommeil</translation>
    </message>
    <message>
        <source>Light therapy</source>
        <translation>Luminothérapie</translation>
    </message>
    <message>
        <source>Days with use</source>
        <translation>Jours d’utilisation</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Mean minutes per day used</source>
        <translation>Minutes par jour d’utilisation (moyenne)</translation>
    </message>
    <message>
        <source>Median minutes per day used</source>
        <translation>Minutes par jour d’utilisation (médiane)</translation>
    </message>
    <message>
        <source>Longest stretch without use (days)</source>
        <translation>Plus longue période sans utilisation (jours)</translation>
    </message>
    <message>
        <source>First use</source>
        <translation>Première utilisation</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Dernière utilisation</translation>
    </message>
    <message>
        <source>Invalid records left out</source>
        <translation>Enregistrements invalides écartés</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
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
        <translation>Début</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>No range: no dated use, or the range ends before it starts</source>
        <translation>Aucune période : aucune utilisation datée, ou la période finit avant de commencer</translation>
    </message>
    <message>
        <source>invalid date or time</source>
        <translation>date ou heure invalide</translation>
    </message>
    <message>
        <source>Minutes of use per day</source>
        <translation>Minutes d’utilisation par jour</translation>
    </message>
    <message>
        <source>Start time of each use</source>
        <translation>Heure de début de chaque utilisation</translation>
    </message>
    <message>
        <source>Hour of day</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Usage report</source>
        <translation>Rapport d’utilisation</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Établi le</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Séances (%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the report could not be drawn.</source>
        <translation>Impossible d’écrire %1 : le rapport n’a pas pu être dessiné.</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>90 derniers jours</translation>
    </message>
    <message>
        <source>Last 365 days</source>
        <translation>365 derniers jours</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>Du … au …</translation>
    </message>
    <message>
        <source>Usage history</source>
        <translation>Historique d’utilisation</translation>
    </message>
    <message>
        <source>Read from the server at %1.</source>
        <translation>Lu sur le serveur à %1.</translation>
    </message>
    <message>
        <source>Patient label</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Appareil :</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Patient :</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Période :</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>Exporter en JSON…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Exporter l’historique</translation>
    </message>
    <message>
        <source>The archive cannot be written: patient labels cannot be changed here.</source>
        <translation>L’archive ne peut pas être modifiée : les étiquettes des patients ne peuvent pas être changées ici.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Le rapport n’a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>The archive holds no device %1. It holds: %2.</source>
        <translation>L’archive ne contient pas d’appareil %1. Elle contient : %2.</translation>
    </message>
    <message>
        <source>The archive holds no device yet.</source>
        <translation>L’archive ne contient encore aucun appareil.</translation>
    </message>
    <message>
        <source>The archive holds several devices; choose one with --device=ID: %1.</source>
        <translation>L’archive contient plusieurs appareils ; choisissez-en un avec --device=ID : %1.</translation>
    </message>
    <message>
        <source>Days at or above the threshold</source>
        <translation>Jours au seuil ou au-dessus</translation>
    </message>
    <message numerus="yes">
        <source>%1 % (%n days)</source>
        <translation>
            <numerusform>%1 % (%n jour)</numerusform>
            <numerusform>%1 % (%n jours)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 to %2 (%n days)</source>
        <translation>
            <numerusform>%1 au %2 (%n jour)</numerusform>
            <numerusform>%1 au %2 (%n jours)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (threshold %2 a day)</source>
        <translation>%1 (seuil %2 par jour)</translation>
    </message>
    <message numerus="yes">
        <source>Last %n days</source>
        <translation>
            <numerusform>%n dernier jour</numerusform>
            <numerusform>%n derniers jours</numerusform>
        </translation>
    </message>
    <message>
        <source>days run from %1 to %1</source>
        <translation>les jours vont de %1 à %1</translation>
    </message>
    <message>
        <source>The archive holds no device yet: read a device in the patient dialog to fill it.</source>
        <translation>L’archive ne contient encore aucun appareil : lisez un appareil dans la fenêtre patient pour la remplir.</translation>
    </message>
    <message>
        <source>This device has no dated use in the archive.</source>
        <translation>Cet appareil n’a aucune utilisation datée dans l’archive.</translation>
    </message>
    <message>
        <source>No use in this range; the last use was on %1.</source>
        <translation>Aucune utilisation sur cette période ; la dernière date du %1.</translation>
    </message>
    <message numerus="yes">
        <source>at least %1 on %2 % of any %n days</source>
        <translation>
            <numerusform>au moins %1 sur %2 % de toute période de %n jour</numerusform>
            <numerusform>au moins %1 sur %2 % de toute période de %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no use to measure the rule (%2) against.</source>
        <translation>%1 : aucune utilisation à confronter à la règle (%2).</translation>
    </message>
    <message>
        <source>rule met</source>
        <translation>règle respectée</translation>
    </message>
    <message>
        <source>rule not met yet</source>
        <translation>règle pas encore respectée</translation>
    </message>
    <message>
        <source>rule not met</source>
        <translation>règle non respectée</translation>
    </message>
    <message>
        <source>within %1 to %2</source>
        <translation>entre le %1 et le %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3, %4).</source>
        <translation>%1 : %2 (%3, %4).</translation>
    </message>
    <message numerus="yes">
        <source>best window %1 to %2: %n days at the minutes</source>
        <translation>
            <numerusform>meilleure période du %1 au %2 : %n jour au seuil de la règle</numerusform>
            <numerusform>meilleure période du %1 au %2 : %n jours au seuil de la règle</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (%3, %4); %5, %6 %.</source>
        <translation>%1 : %2 (%3, %4) ; %5, %6 %.</translation>
    </message>
    <message>
        <source>list %1, entry %2</source>
        <translation>liste %1, entrée %2</translation>
    </message>
    <message numerus="yes">
        <source>%n invalid records left out of the charts and statistics.</source>
        <translation>
            <numerusform>%n enregistrement invalide écarté des graphiques et des statistiques.</numerusform>
            <numerusform>%n enregistrements invalides écartés des graphiques et des statistiques.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the last use</source>
        <translation>Afficher la dernière utilisation</translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>Threshold, sleep induction:</source>
        <translation>Seuil, induction du sommeil :</translation>
    </message>
    <message>
        <source>light therapy:</source>
        <translation>luminothérapie :</translation>
    </message>
    <message>
        <source>Days start at:</source>
        <translation>Les jours commencent à :</translation>
    </message>
    <message>
        <source>Rule: at least</source>
        <translation>Règle : au moins</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>of any</source>
        <translation>de toute période de</translation>
    </message>
    <message>
        <source>within the first</source>
        <translation>parmi les premiers</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>page %1 sur %2</translation>
    </message>
    <message>
        <source>Compliance</source>
        <translation>Observance</translation>
    </message>
    <message>
        <source>Current loan</source>
        <translation>Prêt en cours</translation>
    </message>
    <message>
        <source>Renames the patient of the current loan only: earlier loans keep theirs.</source>
        <translation>Renomme le patient du prêt en cours seulement : les prêts antérieurs gardent le leur.</translation>
    </message>
    <message>
        <source>Lend to…</source>
        <translation>Prêter à…</translation>
    </message>
    <message>
        <source>Not lent yet</source>
        <translation>Pas encore prêté</translation>
    </message>
    <message>
        <source>Back since %1, lent to nobody</source>
        <translation>Rendu depuis le %1, prêté à personne</translation>
    </message>
    <message>
        <source>Lent to %1 since %2</source>
        <translation>Prêté à %1 depuis le %2</translation>
    </message>
    <message>
        <source>Lend the device</source>
        <translation>Prêter l’appareil</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>Lend</source>
        <translation>Prêter</translation>
    </message>
    <message>
        <source>Patient (new or known):</source>
        <translation>Patient (nouveau ou connu) :</translation>
    </message>
    <message>
        <source>Clinic identifier:</source>
        <translation>Identifiant clinique :</translation>
    </message>
    <message>
        <source>Lent from:</source>
        <translation>Prêté à partir du :</translation>
    </message>
</context>
<context>
    <name>ombrel::app</name>
    <message>
        <source>Serve the control channel on the named pipe &lt;path&gt; (\\.\pipe\NAME, this user only).</source>
        <translation>Sert le canal de commande sur le tube nommé &lt;path&gt; (\\.\pipe\NAME, cet utilisateur seulement).</translation>
    </message>
    <message>
        <source>The measurement archive to use instead of %APPDATA%\Ombrel\archive.sqlite: a file, or a postgresql:// URL. Give the server&apos;s password in %APPDATA%\postgresql\pgpass.conf or PGPASSWORD, not in the URL.</source>
        <translation>L&apos;archive des mesures à utiliser au lieu de %APPDATA%\Ombrel\archive.sqlite : un fichier ou une URL postgresql://. Donnez le mot de passe du serveur dans %APPDATA%\postgresql\pgpass.conf ou PGPASSWORD, pas dans l&apos;URL.</translation>
    </message>
    <message>
        <source>Serve the control channel on the UNIX socket &lt;path&gt; (this user only).</source>
        <translation>Sert le canal de commande sur le socket UNIX &lt;path&gt; (cet utilisateur seulement).</translation>
    </message>
    <message>
        <source>The measurement archive to use instead of $XDG_DATA_HOME/ombrel/archive.sqlite: a file, or a postgresql:// URL. Give the server&apos;s password in ~/.pgpass or PGPASSWORD, not in the URL.</source>
        <translation>L&apos;archive des mesures à utiliser au lieu de $XDG_DATA_HOME/ombrel/archive.sqlite : un fichier ou une URL postgresql://. Donnez le mot de passe du serveur dans ~/.pgpass ou PGPASSWORD, pas dans l&apos;URL.</translation>
    </message>
    <message>
        <source>Configures an Ombrel (USB HID 10c4:aa02): its clock, alarm, programme and language.
Options with an optional value take it after &apos;=&apos; only: --simulate=FILE, --connect=N.</source>
        <translation>Configure un Ombrel (USB HID 10c4:aa02) : son horloge, son réveil, son programme et sa langue.
Les options à valeur facultative la prennent après « = » seulement : --simulate=FILE, --connect=N.</translation>
    </message>
    <message>
        <source>--simulate[=FILE]: run on virtual Ombrels instead of USB devices; FILE is a JSON scenario, without it the built-in one (two devices).</source>
        <translation>--simulate[=FILE] : travailler sur des Ombrel virtuels au lieu d&apos;appareils USB ; FILE est un scénario JSON, sans lui le scénario intégré (deux appareils).</translation>
    </message>
    <message>
        <source>Write every device library call to &lt;file&gt;, one JSON line each.</source>
        <translation>Écrire chaque appel à la bibliothèque de l&apos;appareil dans &lt;file&gt;, une ligne JSON par appel.</translation>
    </message>
    <message>
        <source>Once the main dialog shows, open &lt;dialogs&gt;: test, parameters or patient; repeat the option or separate with commas.</source>
        <translation>Une fois la fenêtre principale affichée, ouvrir &lt;dialogs&gt; : test, parameters ou patient ; répétez l&apos;option ou séparez par des virgules.</translation>
    </message>
    <message>
        <source>--connect[=N]: once the main dialog shows, choose entry N (default 1) of the device list and connect.</source>
        <translation>--connect[=N] : une fois la fenêtre principale affichée, choisir l&apos;entrée N (1 par défaut) de la liste des appareils et se connecter.</translation>
    </message>
    <message>
        <source>Print &quot;ready&quot; and quit once the main dialog shows with its device list filled (after --connect and --open).</source>
        <translation>Afficher « ready » et quitter une fois la fenêtre principale affichée avec sa liste d&apos;appareils remplie (après --connect et --open).</translation>
    </message>
    <message>
        <source>Print the udev rule that gives the logged-in user access to the device, and exit.</source>
        <translation>Afficher la règle udev qui donne à l&apos;utilisateur connecté l&apos;accès à l&apos;appareil, puis quitter.</translation>
    </message>
    <message>
        <source>Open the history window on the measurement archive: on the device and range --device, --from and --to give, else on the most recent download.</source>
        <translation>Ouvrir la fenêtre d&apos;historique sur l&apos;archive des mesures : sur l&apos;appareil et la période que donnent --device, --from et --to, sinon sur le dernier téléchargement.</translation>
    </message>
    <message>
        <source>Write the archived measurements to &lt;file&gt; (.csv, .json or .pdf) and exit, without a window or a display.</source>
        <translation>Écrire les mesures archivées dans &lt;file&gt; (.csv, .json ou .pdf) et quitter, sans fenêtre ni écran.</translation>
    </message>
    <message>
        <source>With --export-history: only the device &lt;id&gt;. With --history: open on it.</source>
        <translation>Avec --export-history : seulement l&apos;appareil &lt;id&gt;. Avec --history : ouvrir sur lui.</translation>
    </message>
    <message>
        <source>With --export-history or --history: only uses from &lt;date&gt; (YYYY-MM-DD).</source>
        <translation>Avec --export-history ou --history : seulement les utilisations à partir du &lt;date&gt; (AAAA-MM-JJ).</translation>
    </message>
    <message>
        <source>With --export-history or --history: only uses up to &lt;date&gt; (YYYY-MM-DD).</source>
        <translation>Avec --export-history ou --history : seulement les utilisations jusqu&apos;au &lt;date&gt; (AAAA-MM-JJ).</translation>
    </message>
    <message>
        <source>With --export-history: days of the report run from &lt;time&gt; (HH:MM, default 12:00) to the next day&apos;s, so a night is one day.</source>
        <translation>Avec --export-history : les jours du rapport vont de &lt;time&gt; (HH:MM, 12:00 par défaut) à celle du lendemain, ainsi une nuit fait un jour.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Essayez --help.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide des options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, y compris les options propres à Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
</context>
<context>
    <name>ombrel::archive</name>
    <message>
        <source>There is no place for the archive: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>L’archive n’a pas d’emplacement : ni XDG_DATA_HOME ni HOME n’est défini.</translation>
    </message>
    <message>
        <source>There is no place for the archive: APPDATA is not set.</source>
        <translation>L’archive n’a pas d’emplacement : APPDATA n’est pas défini.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be opened.</source>
        <translation>L’archive %1 ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>The archive %1 is read-only.</source>
        <translation>L’archive %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>The archive %1 is locked by another program.</source>
        <translation>L’archive %1 est verrouillée par un autre programme.</translation>
    </message>
    <message>
        <source>The disk that holds the archive %1 is full.</source>
        <translation>Le disque qui contient l’archive %1 est plein.</translation>
    </message>
    <message>
        <source>The file %1 is not a measurement archive, or it is damaged.</source>
        <translation>Le fichier %1 n’est pas une archive de mesures, ou il est endommagé.</translation>
    </message>
    <message>
        <source>The archive %1 was written by a newer version of this program.</source>
        <translation>L’archive %1 a été écrite par une version plus récente de ce programme.</translation>
    </message>
    <message>
        <source>The archive %1 is of an older version and must be opened once with write access to be updated.</source>
        <translation>L’archive %1 est d’une version antérieure et doit être ouverte une fois en écriture pour être mise à jour.</translation>
    </message>
    <message>
        <source>The archive %1 could not be read or written.</source>
        <translation>L’archive %1 n’a pas pu être lue ou écrite.</translation>
    </message>
    <message>
        <source>(schema %1; this version reads up to %2)</source>
        <translation>(schéma %1 ; cette version lit jusqu’au %2)</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The database driver %1 is not installed.</source>
        <translation>Le pilote de base de données %1 n’est pas installé.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached.</source>
        <translation>Le serveur d’archive %1 est injoignable.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached: the records are kept in %2 and go to the server at its next connection (or with ombrelctl history sync).</source>
        <translation>Le serveur d’archive %1 est injoignable : les enregistrements sont gardés dans %2 et iront au serveur à sa prochaine connexion (ou avec ombrelctl history sync).</translation>
    </message>
    <message>
        <source>The database %1 is not a measurement archive, or it is damaged.</source>
        <translation>La base de données %1 n’est pas une archive de mesures, ou elle est endommagée.</translation>
    </message>
    <message>
        <source>The archive server address %1 is not a valid postgresql:// URL (a /, ? or @ in its user name or password is written percent-encoded):</source>
        <translation>L’adresse du serveur d’archive %1 n’est pas une URL postgresql:// valide (un /, ? ou @ du nom d’utilisateur ou du mot de passe s’écrit en encodage pourcent) :</translation>
    </message>
    <message>
        <source>The archive server of %1 has no database of that name.</source>
        <translation>Le serveur d’archive de %1 n’a pas de base de données de ce nom.</translation>
    </message>
    <message>
        <source>Another archive of this program already uses the connection %1.</source>
        <translation>Une autre archive de ce programme utilise déjà la connexion %1.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 s.</source>
        <translation>Le serveur n’a pas répondu en %1 s.</translation>
    </message>
    <message>
        <source>(tried %1 times)</source>
        <translation>(%1 essais)</translation>
    </message>
    <message>
        <source>It is a folder, not an archive file.</source>
        <translation>C’est un dossier, pas un fichier d’archive.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not an archive file.</source>
        <translation>C’est un tube nommé (FIFO), pas un fichier d’archive.</translation>
    </message>
    <message>
        <source>It is a socket, not an archive file.</source>
        <translation>C’est une socket, pas un fichier d’archive.</translation>
    </message>
    <message>
        <source>It is a device, not an archive file.</source>
        <translation>C’est un périphérique, pas un fichier d’archive.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file cannot be made: %1.</source>
        <translation>Le fichier ne peut pas être créé : %1.</translation>
    </message>
    <message>
        <source>It holds a trigger, %1, which no measurement archive has.</source>
        <translation>On y trouve un déclencheur, %1, qu’aucune archive de mesures ne contient.</translation>
    </message>
    <message>
        <source>It holds a view, %1, which no measurement archive has.</source>
        <translation>On y trouve une vue, %1, qu’aucune archive de mesures ne contient.</translation>
    </message>
    <message>
        <source>It holds a rule, %1, which no measurement archive has.</source>
        <translation>On y trouve une règle, %1, qu’aucune archive de mesures ne contient.</translation>
    </message>
    <message>
        <source>It holds a table, %1, which no measurement archive has.</source>
        <translation>On y trouve une table, %1, qu’aucune archive de mesures ne contient.</translation>
    </message>
    <message>
        <source>It holds an index, %1, which no measurement archive has.</source>
        <translation>On y trouve un index, %1, qu’aucune archive de mesures ne contient.</translation>
    </message>
    <message>
        <source>It holds %1, which no measurement archive has.</source>
        <translation>On y trouve %1, qu’aucune archive de mesures ne contient.</translation>
    </message>
    <message>
        <source>Its table %1 holds %2 = %3, which this program never writes.</source>
        <translation>Sa table %1 contient %2 = %3, que ce programme n’écrit jamais.</translation>
    </message>
    <message>
        <source>Its row %1 of %2 holds %3 = %4, which this program never writes.</source>
        <translation>Sa ligne %1 de %2 contient %3 = %4, que ce programme n’écrit jamais.</translation>
    </message>
    <message>
        <source>The archive %1 did not record the loan:</source>
        <translation>L’archive %1 n’a pas enregistré le prêt :</translation>
    </message>
    <message>
        <source>it holds no device %1.</source>
        <translation>elle ne contient aucun appareil %1.</translation>
    </message>
    <message>
        <source>the device&apos;s current loan starts on %1; a new loan starts on that day or later.</source>
        <translation>le prêt en cours de l’appareil commence le %1 ; un nouveau prêt commence ce jour-là ou plus tard.</translation>
    </message>
    <message>
        <source>a patient needs a name.</source>
        <translation>un patient doit avoir un nom.</translation>
    </message>
    <message>
        <source>several patients are called %1; give the clinic identifier too.</source>
        <translation>plusieurs patients s’appellent %1 ; indiquez aussi l’identifiant de la clinique.</translation>
    </message>
    <message>
        <source>not every record was stored</source>
        <translation>tous les enregistrements n&apos;ont pas été gardés</translation>
    </message>
    <message>
        <source>history export takes one file: OUT.csv or OUT.json</source>
        <translation>history export prend un fichier : OUT.csv ou OUT.json</translation>
    </message>
    <message>
        <source>the export file must end in .csv or .json</source>
        <translation>le fichier d&apos;export doit finir par .csv ou .json</translation>
    </message>
    <message>
        <source>history sync takes no file; use --from=FILE</source>
        <translation>history sync ne prend pas de fichier ; utilisez --from=FILE</translation>
    </message>
    <message>
        <source>history sync needs --archive=postgresql://... (to push what was kept locally) or --from=FILE</source>
        <translation>history sync demande --archive=postgresql://... (pour envoyer ce qui a été gardé localement) ou --from=FILE</translation>
    </message>
    <message>
        <source>--from takes a local archive file</source>
        <translation>--from prend un fichier d&apos;archive local</translation>
    </message>
    <message>
        <source>--from names the archive it would push into</source>
        <translation>--from désigne l&apos;archive dans laquelle il enverrait</translation>
    </message>
    <message>
        <source>nothing kept locally to push into %1</source>
        <translation>rien de gardé localement à envoyer dans %1</translation>
    </message>
    <message>
        <source>%1 uses of %2 follow a gap in their list and were not pushed</source>
        <translation>%1 utilisations de %2 suivent un trou dans leur liste et n&apos;ont pas été envoyées</translation>
    </message>
    <message>
        <source>%1 lists pushed into %2: %3 new uses, %4 there already</source>
        <translation>%1 listes envoyées dans %2 : %3 nouvelles utilisations, %4 déjà présentes</translation>
    </message>
    <message>
        <source>the report was not written; ombrel said why on stderr</source>
        <translation>le rapport n&apos;a pas été écrit ; ombrel a dit pourquoi sur stderr</translation>
    </message>
    <message>
        <source>the Ombrel %1 has no serial; give its identity as `ombrelctl history list` names it</source>
        <translation>l&apos;Ombrel %1 n&apos;a pas de numéro de série ; donnez son identité comme `ombrelctl history list` la nomme</translation>
    </message>
    <message>
        <source>history report takes one file: OUT.pdf</source>
        <translation>history report prend un fichier : OUT.pdf</translation>
    </message>
    <message>
        <source>the report file must end in .pdf</source>
        <translation>le fichier du rapport doit finir par .pdf</translation>
    </message>
    <message>
        <source>the PDF report is written by ombrel, which is not installed beside ombrelctl</source>
        <translation>le rapport PDF est écrit par ombrel, qui n&apos;est pas installé à côté d&apos;ombrelctl</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>impossible de lancer %1 : %2</translation>
    </message>
    <message>
        <source>%1 stopped before writing the report</source>
        <translation>%1 s&apos;est arrêté avant d&apos;écrire le rapport</translation>
    </message>
    <message numerus="yes">
        <source>%n uses</source>
        <translation>
            <numerusform>%n utilisation</numerusform>
            <numerusform>%n utilisations</numerusform>
        </translation>
    </message>
    <message>
        <source>--day-split: &quot;%1&quot; is not a time as HH:MM (00:00 to 23:59)</source>
        <translation>--day-split : « %1 » n&apos;est pas une heure HH:MM (00:00 à 23:59)</translation>
    </message>
    <message>
        <source>history takes list, export, report, lend or sync</source>
        <translation>history prend list, export, report, lend ou sync</translation>
    </message>
</context>
<context>
    <name>ombrel::ctl</name>
    <message>
        <source>apply takes one profile file: apply FILE</source>
        <translation>apply prend un fichier de profil : apply FILE</translation>
    </message>
    <message>
        <source>the profile %1: %2</source>
        <translation>le profil %1 : %2</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1 : %2 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>already as the profile</source>
        <translation>déjà comme le profil</translation>
    </message>
    <message>
        <source>several Ombrels are attached; choose one with --device=N|PATH|SERIAL or take every one with --all:</source>
        <translation>plusieurs Ombrel sont branchés ; choisissez-en un avec --device=N|PATH|SERIAL ou prenez-les tous avec --all :</translation>
    </message>
    <message>
        <source>--device=%1 names several Ombrels, which report one serial; choose one by its entry or path:</source>
        <translation>--device=%1 désigne plusieurs Ombrel, qui donnent un même numéro de série ; choisissez-en un par son entrée ou son chemin :</translation>
    </message>
    <message>
        <source>no attached Ombrel is %1; attached:</source>
        <translation>aucun Ombrel branché n&apos;est %1 ; branchés :</translation>
    </message>
    <message>
        <source>warning: %1 attached Ombrels report the serial %2; --device cannot tell them apart by it, give their entry or path:</source>
        <translation>avertissement : %1 Ombrel branchés donnent le numéro de série %2 ; --device ne peut pas les distinguer par lui, donnez leur entrée ou leur chemin :</translation>
    </message>
    <message>
        <source>%1 reads %2; the device clock holds the years %3 to %4</source>
        <translation>%1 indique %2 ; l&apos;horloge de l&apos;appareil tient les années %3 à %4</translation>
    </message>
    <message>
        <source>%1 reads %2; the device clock holds the years %3 to %4 and a date of the calendar</source>
        <translation>%1 indique %2 ; l&apos;horloge de l&apos;appareil tient les années %3 à %4 et une date du calendrier</translation>
    </message>
    <message>
        <source>%1 takes no --%2</source>
        <translation>%1 ne prend pas --%2</translation>
    </message>
    <message>
        <source>%1 does not take &quot;%2&quot;</source>
        <translation>%1 ne prend pas « %2 »</translation>
    </message>
    <message>
        <source>cannot read the device&apos;s state (%1); nothing was written</source>
        <translation>impossible de lire l&apos;état de l&apos;appareil (%1) ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 est donné deux fois</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>--%1 needs a value: --%1=%2</source>
        <translation>--%1 demande une valeur : --%1=%2</translation>
    </message>
    <message>
        <source>--simulate=FILE needs a file name</source>
        <translation>--simulate=FILE demande un nom de fichier</translation>
    </message>
    <message>
        <source>--archive needs a file name or a postgresql:// URL</source>
        <translation>--archive demande un nom de fichier ou une URL postgresql://</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 demande une valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>no command given; see ombrelctl --help</source>
        <translation>aucune commande donnée ; voir ombrelctl --help</translation>
    </message>
    <message>
        <source>measurements takes download or erase</source>
        <translation>measurements prend download ou erase</translation>
    </message>
    <message>
        <source>unknown command %1; see ombrelctl --help</source>
        <translation>commande inconnue %1 ; voir ombrelctl --help</translation>
    </message>
    <message>
        <source>[%1/%2] %3: ok</source>
        <translation>[%1/%2] %3 : réussi</translation>
    </message>
    <message>
        <source>[%1/%2] %3: failed</source>
        <translation>[%1/%2] %3 : échoué</translation>
    </message>
    <message>
        <source>%1 ok, %2 failed</source>
        <translation>%1 réussis, %2 échoués</translation>
    </message>
    <message>
        <source>history: this run has no archive</source>
        <translation>history : cette exécution n&apos;a pas d&apos;archive</translation>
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
        <translation>Options communes :
  --device=N|PATH|SERIAL
                     l&apos;Ombrel de l&apos;entrée N de `ombrelctl list`, au chemin PATH,
                     ou de ce numéro de série (aussi serial:SERIAL) ; un
                     nombre désigne d&apos;abord une entrée ; par défaut : le seul
  --all              chaque Ombrel branché, tous à la fois, chaque résultat
                     étiqueté et dit sur stderr quand il finit, puis « 14
                     réussis, 2 échoués : ... » ; un appareil en échec
                     n&apos;arrête pas les autres
  --simulate[=FILE]  Ombrel virtuels : un Ombrel intégré, ou un fichier scénario
  --hid-trace=FILE   écrit chaque appel à la bibliothèque de l&apos;appareil dans
                     FILE (lignes JSON)
  --json             un document JSON sur stdout, de même forme pour chaque
                     commande (voir la page de manuel) : {&quot;tool&quot;, &quot;version&quot;,
                     &quot;format&quot;, &quot;devices&quot;: [{&quot;device&quot;, &quot;result&quot;, &quot;error&quot;,
                     &quot;exit_code&quot;}], &quot;result&quot;, &quot;error&quot;}
  --quiet            rien sur stdout sauf le JSON ; les erreurs restent sur stderr
  -V, --version      affiche la version et termine (--json : en objet JSON)
  --help             cette aide ; `ombrelctl COMMAND --help` pour celle d&apos;une
                     commande

Codes de sortie :
  0  succès
  1  erreur d&apos;appareil : aucun branché, accès refusé (les commandes de la
     règle udev sont affichées), un échange manqué, un délai dépassé ; ou
     stdout n&apos;a pas pu être écrit (disque plein)
  2  erreur d&apos;utilisation : une ligne de commande ou une valeur que les
     fenêtres n&apos;acceptent pas ; rien n&apos;est écrit
  3  vérification échouée : la valeur relue diffère de la valeur écrite
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl list [--json]

One line per attached Ombrel: its entry (what --device=N takes), its path
and its product string.
</source>
        <translation>Utilisation : ombrelctl list [--json]

Une ligne par Ombrel branché : son entrée (ce que prend --device=N), son chemin
et sa chaîne de produit.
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
        <translation>Utilisation : ombrelctl show [--raw] [--device=N|PATH|SERIAL | --all] [--json]

Lit tout l&apos;état de l&apos;appareil comme le Configurator à la connexion et
affiche une ligne par élément : l&apos;horloge avec le jour de la semaine, le
réveil (07:30, on, dawn on, held at 07:20), la mélodie, la langue,
l&apos;induction du sommeil, la luminothérapie, le mode et les niveaux de la
DEL, la plage d&apos;intensité, les durées d&apos;utilisation, les compteurs de la
batterie et les enregistrements de chaque liste. --raw affiche à la place
les champs du codec des réglages (clock_hour, alarm_minute,
language_index ...), avec les noms de la langue, de la mélodie et du jour
à côté. Le résultat JSON contient les champs et, sous &quot;summary&quot;, la ligne
de chaque élément.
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
        <translation>Utilisation : ombrelctl apply FILE [--dry-run]

Écrit le profil FILE, un objet JSON d&apos;éléments et de valeurs de set, dans
l&apos;appareil là où il diffère de ce que l&apos;appareil tient, puis le relit :
  {&quot;alarm&quot;: {&quot;time&quot;: &quot;07:30&quot;, &quot;on&quot;: true, &quot;dawn&quot;: false}, &quot;melody&quot;: 2,
   &quot;language&quot;: &quot;fr&quot;, &quot;sleep-induction&quot;: 30, &quot;light-therapy&quot;: false,
   &quot;led&quot;: {&quot;mode&quot;: &quot;off&quot;}, &quot;intensity&quot;: {&quot;min&quot;: 20, &quot;max&quot;: 80},
   &quot;clock&quot;: &quot;now&quot;}
Chaque élément est facultatif. Tout le profil est vérifié contre l&apos;état de
l&apos;appareil avant toute écriture. `ombrelctl show --json` d&apos;un appareil est
un profil (sans l&apos;horloge). --dry-run affiche ce qui changerait.
`ombrelctl --all apply clinic.json` prépare une étagère.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl get ITEM [--raw]

Reads one item, by the names `set` takes (clock, alarm, melody, language,
sleep-induction, light-therapy, led, intensity) or one of the counters
(usage, battery, records), and prints it as `show` does; --raw prints its
codec fields. Nothing is written.
</source>
        <translation>Utilisation : ombrelctl get ITEM [--raw]

Lit un élément, par les noms que prend `set` (clock, alarm, melody, language,
sleep-induction, light-therapy, led, intensity) ou l&apos;un des compteurs
(usage, battery, records), et l&apos;affiche comme `show` ; --raw affiche ses
champs du codec. Rien n&apos;est écrit.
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
        <translation>Utilisation : ombrelctl set ITEM VALUE [OPTIONS] [ITEM VALUE [OPTIONS]]...

Chaque élément envoie les rapports que le contrôle de la fenêtre envoie pour
le même changement, puis les relit et affiche ce que l&apos;appareil tient
désormais, comme `show` écrit l&apos;élément (--raw : ses champs du codec). Une
valeur que les fenêtres ou l&apos;appareil n&apos;acceptent pas est refusée et rien
n&apos;est écrit.

Éléments :
  clock now|YYYY-MM-DDTHH:MM:SS    le jour de la semaine suit la date ; années
                                   2000 à 2399, l&apos;horloge de l&apos;ordinateur aussi
  alarm HH:MM [--on|--off] [--dawn=on|off]
                                   l&apos;heure du réveil ; --dawn demande le
                                   réveil activé
  language fr|de|en|it|sr|hu
  sleep-induction MINUTES          10, 20, 30, 40 ou 50
  melody N|NAME                    N est l&apos;indice de mélodie 0..6 de `show`
  light-therapy on|off
  led off|dawn|rgb [--red=0..65535 --green=0..255 --blue=0..255]
  intensity [--min=1..100] [--max=1..100]   le minimum pas au-dessus du maximum

Plusieurs éléments en une fois (set alarm 07:30 --on language fr clock now)
sont tous vérifiés contre l&apos;état de l&apos;appareil avant toute écriture ; chaque
rapport part ensuite une fois, dans l&apos;ordre des fenêtres (horloge, réveil,
réglages, test de la DEL), et est relu une fois. Une option va à l&apos;élément
auquel elle appartient.

Code de sortie 3 quand la valeur relue diffère de la valeur écrite.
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
        <translation>Utilisation : ombrelctl measurements download [--list=sleep|light|both]
                                      [--format=table|csv|json] [--no-archive]
                                      [--archive=FILE|URL]
       ombrelctl measurements erase sleep|light --yes [--force] [--archive=FILE|URL]

download  demande ses listes à l&apos;appareil (rapport de fonction 0x11) et
          recueille les enregistrements qu&apos;il envoie (rapports
          d&apos;interruption 0x0F et 0x10), avec une ligne de progression sur
          stderr quand stderr est un terminal. Le CSV a les colonnes
          device,patient,programme,date,time,duration_seconds,valid.
erase     télécharge d&apos;abord cette liste dans la même exécution et ne
          l&apos;efface que si elle est arrivée complète et a été archivée ;
          --force efface quand même.

Chaque liste complète va dans l&apos;archive de la fenêtre patient et de la
fenêtre d&apos;historique ($XDG_DATA_HOME/ombrel/archive.sqlite, ou
--archive=FILE|URL) ; une liste téléchargée de nouveau n&apos;ajoute rien.
--no-archive saute l&apos;archive. Avec un serveur
(postgresql://[user[:password]@]host[:port]/dbname[?sslmode=...], le mot de
passe de préférence dans PGPASSWORD ou ~/.pgpass) injoignable, les listes
sont gardées dans le fichier par défaut, dit une fois sur stderr, jusqu&apos;à
`history sync`.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl usage reset --yes

Clears the device&apos;s usage times as the parameters dialog&apos;s Reset does
(report 0x07, then the usage read back). Exit code 3 when the device still
reports a usage time afterwards.
</source>
        <translation>Utilisation : ombrelctl usage reset --yes

Efface les durées d&apos;utilisation de l&apos;appareil comme le fait Réinitialiser de la fenêtre
des paramètres (rapport 0x07, puis l&apos;utilisation relue). Code de sortie 3 quand
l&apos;appareil indique encore une durée d&apos;utilisation ensuite.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl battery reset --yes

Clears the battery counters as the parameters dialog&apos;s Reset does (report
0x05 with both counters 0, then the status read back). Exit code 3 when the
device still reports a count afterwards.
</source>
        <translation>Utilisation : ombrelctl battery reset --yes

Efface les compteurs de la batterie comme le fait Réinitialiser de la fenêtre des
paramètres (rapport 0x05 avec les deux compteurs à 0, puis l&apos;état relu). Code de
sortie 3 quand l&apos;appareil indique encore un compte ensuite.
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
        <translation>Utilisation : ombrelctl selftest [--step-timeout=SECONDS]

Lance les quatre étapes du test du matériel (lumière rouge, verte et bleue,
haut-parleur) comme la fenêtre de test, après avoir mis l&apos;horloge de
l&apos;appareil à celle de l&apos;ordinateur, et affiche chaque étape quand
l&apos;appareil l&apos;acquitte. Une étape non acquittée dans --step-timeout (10
secondes par défaut) interrompt le test avec 0xEF, comme la fermeture de la
fenêtre. Code de sortie 0 quand chaque étape a été acquittée.
</translation>
    </message>
    <message>
        <source>Usage: ombrelctl help [COMMAND]
</source>
        <translation>Utilisation : ombrelctl help [COMMAND]
</translation>
    </message>
    <message>
        <source>could not read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>get takes one item: %1</source>
        <translation>get prend un élément : %1</translation>
    </message>
    <message>
        <source>unknown item %1 of get; items: %2</source>
        <translation>élément inconnu %1 de get ; éléments : %2</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 takes reset: ombrelctl %2 --yes</source>
        <translation>%1 prend reset : ombrelctl %2 --yes</translation>
    </message>
    <message>
        <source>a reset cannot be undone: add --yes to %1</source>
        <translation>une réinitialisation ne peut pas être annulée : ajoutez --yes à %1</translation>
    </message>
    <message>
        <source>the device did not take the %1</source>
        <translation>l&apos;appareil n&apos;a pas pris le %1</translation>
    </message>
    <message>
        <source>the device still reports counts after the %1</source>
        <translation>l&apos;appareil indique encore des comptes après le %1</translation>
    </message>
    <message>
        <source>--step-timeout takes a number of seconds above 0, at most 86400</source>
        <translation>--step-timeout prend un nombre de secondes au-dessus de 0, au plus 86400</translation>
    </message>
    <message>
        <source>the computer&apos;s clock</source>
        <translation>l&apos;horloge de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>step %1 of %2 (%3): acknowledged</source>
        <translation>étape %1 sur %2 (%3) : acquittée</translation>
    </message>
    <message>
        <source>%1; the test was aborted (0xEF)</source>
        <translation>%1 ; le test a été interrompu (0xEF)</translation>
    </message>
    <message>
        <source>every step was acknowledged</source>
        <translation>chaque étape a été acquittée</translation>
    </message>
    <message>
        <source>the profile&apos;s %1</source>
        <translation>profil : %1</translation>
    </message>
    <message>
        <source>top level is not an object</source>
        <translation>le niveau supérieur n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>alarm takes %1</source>
        <translation>alarm prend %1</translation>
    </message>
    <message>
        <source>alarm has no %1 %2</source>
        <translation>alarm n&apos;a pas de %1 %2</translation>
    </message>
    <message>
        <source>led takes %1</source>
        <translation>led prend %1</translation>
    </message>
    <message>
        <source>led has no %1 %2</source>
        <translation>led n&apos;a pas de %1 %2</translation>
    </message>
    <message>
        <source>intensity takes %1</source>
        <translation>intensity prend %1</translation>
    </message>
    <message>
        <source>intensity has no %1</source>
        <translation>intensity n&apos;a pas de %1</translation>
    </message>
    <message>
        <source>light-therapy takes true or false</source>
        <translation>light-therapy prend true ou false</translation>
    </message>
    <message>
        <source>%1 takes a value as `set %1` does</source>
        <translation>%1 prend une valeur comme le fait `set %1`</translation>
    </message>
    <message>
        <source>item %1 is none of set&apos;s items</source>
        <translation>l&apos;élément %1 n&apos;est aucun des éléments de set</translation>
    </message>
    <message>
        <source>object names no item</source>
        <translation>l&apos;objet ne nomme aucun élément</translation>
    </message>
    <message>
        <source>cannot read the profile %1</source>
        <translation>impossible de lire le profil %1</translation>
    </message>
    <message>
        <source>the profile %1 is larger than a profile can be</source>
        <translation>le profil %1 est plus grand qu&apos;un profil ne peut l&apos;être</translation>
    </message>
    <message>
        <source>the profile %1 is not JSON</source>
        <translation>le profil %1 n&apos;est pas du JSON</translation>
    </message>
    <message>
        <source>the document %1 holds no profile of one device (save `ombrelctl show --json` of one device)</source>
        <translation>le document %1 ne contient pas le profil d&apos;un appareil (enregistrez `ombrelctl show --json` d&apos;un appareil)</translation>
    </message>
    <message>
        <source>Try ombrelctl --help.</source>
        <translation>Essayez ombrelctl --help.</translation>
    </message>
    <message>
        <source>no help for %1</source>
        <translation>pas d&apos;aide pour %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>sleep induction</source>
        <translation>induction du sommeil</translation>
    </message>
    <message>
        <source>light therapy</source>
        <translation>luminothérapie</translation>
    </message>
    <message>
        <source>cannot read the measurement counts (status report)</source>
        <translation>impossible de lire les nombres de mesures (rapport d&apos;état)</translation>
    </message>
    <message>
        <source>cannot ask for the %1 list</source>
        <translation>impossible de demander la liste %1</translation>
    </message>
    <message>
        <source>the device fell silent before the end of the transfer: %1 records</source>
        <translation>l&apos;appareil s&apos;est tu avant la fin du transfert : %1 enregistrements</translation>
    </message>
    <message>
        <source>cannot send the erase command of the %1 list</source>
        <translation>impossible d&apos;envoyer la commande d&apos;effacement de la liste %1</translation>
    </message>
    <message>
        <source>the device still reports %1 %2 records after the erase command</source>
        <translation>l&apos;appareil indique encore %1 enregistrements %2 après la commande d&apos;effacement</translation>
    </message>
    <message>
        <source>the lists were not archived: no archive is available (--no-archive silences this note)</source>
        <translation>les listes n&apos;ont pas été archivées : aucune archive n&apos;est disponible (--no-archive fait taire cette note)</translation>
    </message>
    <message>
        <source>%1 %2/%3</source>
        <translation>%1 %2/%3</translation>
    </message>
    <message>
        <source>--list takes sleep, light or both</source>
        <translation>--list prend sleep, light ou both</translation>
    </message>
    <message>
        <source>--format takes table, csv or json</source>
        <translation>--format prend table, csv ou json</translation>
    </message>
    <message>
        <source>cannot archive: %1</source>
        <translation>impossible d&apos;archiver : %1</translation>
    </message>
    <message>
        <source>measurements erase takes sleep or light</source>
        <translation>measurements erase prend sleep ou light</translation>
    </message>
    <message>
        <source>erasing cannot be undone: add --yes to erase the %1 list</source>
        <translation>un effacement ne peut pas être annulé : ajoutez --yes pour effacer la liste %1</translation>
    </message>
    <message>
        <source>its download did not complete</source>
        <translation>son téléchargement n&apos;est pas allé au bout</translation>
    </message>
    <message>
        <source>it was not archived</source>
        <translation>elle n&apos;a pas été archivée</translation>
    </message>
    <message>
        <source>the %1 list was not erased: %2 (--force erases anyway)</source>
        <translation>la liste %1 n&apos;a pas été effacée : %2 (--force efface quand même)</translation>
    </message>
    <message>
        <source>the archive did not note the erase: %1</source>
        <translation>l&apos;archive n&apos;a pas noté l&apos;effacement : %1</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>%1 (device library status %2)</source>
        <translation>%1 (état de la bibliothèque de l&apos;appareil %2)</translation>
    </message>
    <message>
        <source>red light</source>
        <translation>lumière rouge</translation>
    </message>
    <message>
        <source>green light</source>
        <translation>lumière verte</translation>
    </message>
    <message>
        <source>blue light</source>
        <translation>lumière bleue</translation>
    </message>
    <message>
        <source>loudspeaker</source>
        <translation>haut-parleur</translation>
    </message>
    <message>
        <source>cannot read the status report before the test</source>
        <translation>impossible de lire le rapport d&apos;état avant le test</translation>
    </message>
    <message>
        <source>cannot send the command of step %1 (%2)</source>
        <translation>impossible d&apos;envoyer la commande de l&apos;étape %1 (%2)</translation>
    </message>
    <message>
        <source>step %1 (%2) was not acknowledged within %3 ms</source>
        <translation>l&apos;étape %1 (%2) n&apos;a pas été acquittée en %3 ms</translation>
    </message>
    <message>
        <source>; the device reported %1 where %2 was awaited</source>
        <translation>; l&apos;appareil a indiqué %1 là où %2 était attendu</translation>
    </message>
    <message>
        <source>set gives %1 twice</source>
        <translation>set donne %1 deux fois</translation>
    </message>
    <message>
        <source>--%1 belongs to set %2, which is not given</source>
        <translation>--%1 appartient à set %2, qui n&apos;est pas donné</translation>
    </message>
    <message>
        <source>the device did not take the %1 report</source>
        <translation>l&apos;appareil n&apos;a pas pris le rapport %1</translation>
    </message>
    <message>
        <source>the device did not give back the %1 report</source>
        <translation>l&apos;appareil n&apos;a pas rendu le rapport %1</translation>
    </message>
    <message>
        <source>the device holds another value than was written: </source>
        <translation>l&apos;appareil tient une autre valeur que celle écrite : </translation>
    </message>
    <message>
        <source>set clock takes now or YYYY-MM-DDTHH:MM:SS, a date of the calendar from %1 to %2</source>
        <translation>set clock prend now ou AAAA-MM-JJTHH:MM:SS, une date du calendrier de %1 à %2</translation>
    </message>
    <message>
        <source>set alarm takes HH:MM (hour 00..23, minute 00..59) [--on|--off] [--dawn=on|off]</source>
        <translation>set alarm prend HH:MM (heure 00..23, minute 00..59) [--on|--off] [--dawn=on|off]</translation>
    </message>
    <message>
        <source>--on and --off exclude each other</source>
        <translation>--on et --off s&apos;excluent</translation>
    </message>
    <message>
        <source>--dawn takes on or off</source>
        <translation>--dawn prend on ou off</translation>
    </message>
    <message>
        <source>--dawn needs the alarm on: add --on</source>
        <translation>--dawn demande le réveil activé : ajoutez --on</translation>
    </message>
    <message>
        <source>set language takes fr, de, en, it, sr or hu</source>
        <translation>set language prend fr, de, en, it, sr ou hu</translation>
    </message>
    <message>
        <source>set sleep-induction takes one of %1 (minutes)</source>
        <translation>set sleep-induction prend l&apos;une des valeurs %1 (minutes)</translation>
    </message>
    <message>
        <source>set melody takes 0..6 or a name:</source>
        <translation>set melody prend 0..6 ou un nom :</translation>
    </message>
    <message>
        <source>set light-therapy takes on or off</source>
        <translation>set light-therapy prend on ou off</translation>
    </message>
    <message>
        <source>set led takes off, dawn or rgb [--red=0..65535 --green=0..255 --blue=0..255]</source>
        <translation>set led prend off, dawn ou rgb [--red=0..65535 --green=0..255 --blue=0..255]</translation>
    </message>
    <message>
        <source>--%1 takes %2..%3</source>
        <translation>--%1 prend %2..%3</translation>
    </message>
    <message>
        <source>set intensity takes --min=1..100 and/or --max=1..100, the minimum not above the maximum</source>
        <translation>set intensity prend --min=1..100 et/ou --max=1..100, le minimum pas au-dessus du maximum</translation>
    </message>
    <message>
        <source>the minimum %1 would exceed the maximum %2; give both --min and --max</source>
        <translation>le minimum %1 dépasserait le maximum %2 ; donnez --min et --max</translation>
    </message>
    <message>
        <source>set needs an item: clock, alarm, language, sleep-induction, melody, light-therapy, led or intensity</source>
        <translation>set demande un élément : clock, alarm, language, sleep-induction, melody, light-therapy, led ou intensity</translation>
    </message>
    <message>
        <source>unknown item %1 of set; see ombrelctl set --help</source>
        <translation>élément inconnu %1 de set ; voir ombrelctl set --help</translation>
    </message>
    <message>
        <source>%1: wrote %2, read %3</source>
        <translation>%1 : écrit %2, relu %3</translation>
    </message>
    <message>
        <source>clock: read back %1 s from the time written</source>
        <translation>horloge : relue à %1 s de l&apos;heure écrite</translation>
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
        <translation>Utilisation : ombrelctl [OPTIONS] COMMAND [ARGUMENTS]

L&apos;Ombrel en ligne de commande, par la même couche d&apos;appareil, les mêmes
opérations de rapport et les mêmes codecs que les fenêtres de l&apos;Ombrel
Configurator.

Commandes :
  list                       les Ombrel branchés : entrée, chemin, produit, série
  show [--raw]               l&apos;état de l&apos;appareil, une ligne par élément ;
                             --raw : chaque champ du codec des réglages
  get ITEM [--raw]           un élément, comme show l&apos;écrit
  apply FILE [--dry-run]     écrit un profil là où l&apos;appareil diffère
  set ITEM VALUE... [ITEM VALUE...]
                             écrit des réglages, les relit, les affiche
  measurements download      les mesures enregistrées
  measurements erase LIST    efface une liste après l&apos;avoir téléchargée
  usage reset --yes          efface les durées d&apos;utilisation
  battery reset --yes        efface les compteurs de la batterie
  selftest                   lance l&apos;autotest du matériel
  history list|export|report l&apos;archive
  history lend               prêter un appareil à un patient à partir d&apos;un jour
  history sync               envoie au serveur les enregistrements gardés
                             localement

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
        <translation>Utilisation : ombrelctl history list [--json] [--archive=FILE|URL]
       ombrelctl history export OUT.csv|OUT.json [--device=ID] [--day-split=HH:MM]
                [--archive=FILE|URL]
       ombrelctl history report OUT.pdf [--device=ID] [--archive=FILE|URL]
       ombrelctl history lend --device=ID --patient=NAME [--clinic-id=ID]
                [--from=YYYY-MM-DD] [--json] [--archive=FILE|URL]
       ombrelctl history sync [--from=FILE] [--json] --archive=URL

list      chaque appareil de l&apos;archive, avec son patient actuel et ses
          utilisations.
export    les utilisations de l&apos;archive telles que `ombrel --export-history`
          les écrit, chacune avec le patient de son prêt et le jour pour
          lequel elle compte (les jours commencent à --day-split, 12:00 par
          défaut) ; --device prend un appareil tel que `history list` le
          nomme, ou l&apos;entrée, le chemin ou le numéro de série d&apos;un Ombrel
          branché, comme le --device commun.
report    le rapport imprimé de la fenêtre d&apos;historique d&apos;un appareil (le
          seul, ou --device), écrit par l&apos;ombrel installé à côté
          d&apos;ombrelctl.
lend      prête l&apos;appareil au patient à partir de --from (aujourd&apos;hui par
          défaut) jusqu&apos;à son prêt suivant : ses utilisations à partir de ce
          jour sont celles du patient. Le patient est celui de ce nom (et de
          --clinic-id), sinon un nouveau. Un jour antérieur au premier jour du
          prêt en cours est refusé.
sync      envoie au serveur les listes gardées dans le fichier par défaut
          ($XDG_DATA_HOME/ombrel/archive.sqlite) pendant qu&apos;il était
          injoignable, ou avec --from=FILE une archive locale qui y
          déménage. Chaque utilisation y entre une fois, quel que soit le
          nombre de sync. Code de sortie 1 quand le serveur refuse ou que
          des utilisations n&apos;ont pas pu être envoyées.

URL est postgresql://[user[:password]@]host[:port]/dbname[?sslmode=...], qui
peut aussi fixer connect_timeout, keepalives, keepalives_idle,
keepalives_interval, keepalives_count et tcp_user_timeout. Donnez le mot de
passe dans ~/.pgpass ou PGPASSWORD : celui de l&apos;URL est caché de ps une fois
lu, pas du shell.
</translation>
    </message>
</context>
<context>
    <name>ombrel::history_window</name>
    <message>
        <source>cannot load the history module %1: %2</source>
        <translation>impossible de charger le module d’historique %1 : %2</translation>
    </message>
    <message>
        <source>the history module %1 belongs to another version of the tool</source>
        <translation>le module d’historique %1 appartient à une autre version de l’outil</translation>
    </message>
    <message>
        <source>the history module is not installed (looked for %1)</source>
        <translation>le module d’historique n’est pas installé (cherché : %1)</translation>
    </message>
</context>
</TS>
