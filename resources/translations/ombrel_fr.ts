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
