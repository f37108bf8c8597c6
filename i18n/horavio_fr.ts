<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Feedback</name>
    <message>
        <source>Set the clock to %1 (%2).</source>
        <translation>Règle l&apos;horloge sur %1 (%2).</translation>
    </message>
    <message>
        <source>Set the clock to %1.</source>
        <translation>Règle l&apos;horloge sur %1.</translation>
    </message>
    <message>
        <source>What time does the clock show?</source>
        <translation>Quelle heure indique l&apos;horloge ?</translation>
    </message>
    <message>
        <source>How many minutes from %1 to %2?</source>
        <translation>Combien de minutes de %1 à %2 ?</translation>
    </message>
    <message>
        <source>It is %1. What time will it be in %2 minutes? Set the clock.</source>
        <translation>Il est %1. Quelle heure sera-t-il dans %2 minutes ? Règle l&apos;horloge.</translation>
    </message>
    <message>
        <source>Well done! That is right.</source>
        <translation>Bravo ! C&apos;est juste.</translation>
    </message>
    <message>
        <source>The hands are swapped. The long hand shows the minutes, the short hand shows the hour.</source>
        <translation>Les aiguilles sont inversées. La grande aiguille montre les minutes, la petite montre l&apos;heure.</translation>
    </message>
    <message>
        <source>The short hand moves on a little as the minutes go by. At %1 it stands between %2 and %3, not on the number.</source>
        <translation>La petite aiguille avance un peu avec les minutes. À %1, elle est entre %2 et %3, pas sur le nombre.</translation>
    </message>
    <message>
        <source>The short hand is one hour off. At %1 the hour is %2: the last number the short hand has passed.</source>
        <translation>La petite aiguille est décalée d&apos;une heure. À %1, l&apos;heure est %2 : le dernier nombre que la petite aiguille a dépassé.</translation>
    </message>
    <message>
        <source>Count the minutes in fives: from one number to the next is five minutes.</source>
        <translation>Compte les minutes de cinq en cinq : d&apos;un nombre au suivant, il y a cinq minutes.</translation>
    </message>
    <message>
        <source>The long hand points at %1. Count in fives: the %1 means %2 minutes.</source>
        <translation>La grande aiguille montre le %1. Compte de cinq en cinq : le %1 veut dire %2 minutes.</translation>
    </message>
    <message>
        <source>Each number on the clock is five minutes. For %1 minutes, count %1 little marks from the 12.</source>
        <translation>Chaque nombre de l&apos;horloge vaut cinq minutes. Pour %1 minutes, compte %1 petits traits depuis le 12.</translation>
    </message>
    <message>
        <source>Count on to the o&apos;clock first, and then on past it.</source>
        <translation>Compte d&apos;abord jusqu&apos;à l&apos;heure pile, puis continue après.</translation>
    </message>
    <message>
        <source>Nearly! Count the little marks again: it is a few minutes off.</source>
        <translation>Presque ! Recompte les petits traits : il manque quelques minutes.</translation>
    </message>
    <message>
        <source>Not quite. Look at the short hand for the hour, then at the long hand for the minutes.</source>
        <translation>Pas tout à fait. Regarde la petite aiguille pour l&apos;heure, puis la grande pour les minutes.</translation>
    </message>
    <message>
        <source>It is %1 minutes.</source>
        <translation>Cela fait %1 minutes.</translation>
    </message>
    <message>
        <source>It is %1. Look at the light hands.</source>
        <translation>Il est %1. Regarde les aiguilles claires.</translation>
    </message>
    <message>
        <source>hands swapped</source>
        <translation>aiguilles inversées</translation>
    </message>
    <message>
        <source>the short hand between the numbers</source>
        <translation>la petite aiguille entre les nombres</translation>
    </message>
    <message>
        <source>the hour one off</source>
        <translation>l&apos;heure d&apos;à côté</translation>
    </message>
    <message>
        <source>counting minutes in fives</source>
        <translation>compter les minutes de cinq en cinq</translation>
    </message>
    <message>
        <source>counting on past the hour</source>
        <translation>compter au-delà de l&apos;heure pile</translation>
    </message>
    <message>
        <source>a few minutes off</source>
        <translation>quelques minutes de trop ou de moins</translation>
    </message>
    <message>
        <source>other times</source>
        <translation>autres heures</translation>
    </message>
    <message>
        <source>Set the clock</source>
        <translation>Régler l&apos;horloge</translation>
    </message>
    <message>
        <source>Read the clock</source>
        <translation>Lire l&apos;horloge</translation>
    </message>
    <message>
        <source>How long?</source>
        <translation>Quelle durée ?</translation>
    </message>
    <message>
        <source>O&apos;clock</source>
        <translation>Heures pile</translation>
    </message>
    <message>
        <source>Half past</source>
        <translation>Et demie</translation>
    </message>
    <message>
        <source>Quarter hours</source>
        <translation>Quarts d&apos;heure</translation>
    </message>
    <message>
        <source>Five minutes</source>
        <translation>Cinq minutes</translation>
    </message>
    <message>
        <source>Any minute</source>
        <translation>Chaque minute</translation>
    </message>
    <message>
        <source>The clock shows %1.</source>
        <translation>L&apos;horloge indique %1.</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>S&apos;entraîner</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>frmAgree</name>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Lisez le contrat de licence pour continuer.</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>J&apos;accepte les termes de la licence.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Je refuse les termes de la licence.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmDial</name>
    <message>
        <source>Form1</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>You must stop the clock in order to exit.</source>
        <translation>Arrêtez l&apos;horloge avant de quitter.</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Régler l&apos;heure</translation>
    </message>
    <message>
        <source>Increase Hour + 1</source>
        <translation>Heure + 1</translation>
    </message>
    <message>
        <source>Increase Minutes +1</source>
        <translation>Minutes + 1</translation>
    </message>
    <message>
        <source>Increase Minutes +5</source>
        <translation>Minutes + 5</translation>
    </message>
    <message>
        <source>Start Real Clock</source>
        <translation>Démarrer l&apos;horloge</translation>
    </message>
    <message>
        <source>Stop Real Clock</source>
        <translation>Arrêter l&apos;horloge</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>Placer les aiguilles</translation>
    </message>
    <message>
        <source>Random Time</source>
        <translation>Heure au hasard</translation>
    </message>
    <message>
        <source>Hide/Show Time</source>
        <translation>Cacher/montrer l&apos;heure</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Dial Only</source>
        <translation>Cadran seul</translation>
    </message>
    <message>
        <source>Clock dial</source>
        <translation>Cadran</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Time in Words</source>
        <translation>Heure en toutes lettres</translation>
    </message>
    <message>
        <source>Say the Time</source>
        <translation>Dire l&apos;heure</translation>
    </message>
    <message>
        <source>Time Now</source>
        <translation>Heure actuelle</translation>
    </message>
    <message>
        <source>Second Hand</source>
        <translation>Trotteuse</translation>
    </message>
    <message>
        <source>Minute Numbers</source>
        <translation>Numéros des minutes</translation>
    </message>
    <message>
        <source>Clear Hands</source>
        <translation>Aiguilles contrastées</translation>
    </message>
    <message>
        <source>24-Hour Time</source>
        <translation>Heure sur 24 heures</translation>
    </message>
    <message>
        <source>Hands Follow the Readout</source>
        <translation>Les aiguilles suivent l&apos;affichage</translation>
    </message>
    <message>
        <source>Snap to Five Minutes</source>
        <translation>Par pas de cinq minutes</translation>
    </message>
    <message>
        <source>The hands show %1.</source>
        <translation>Les aiguilles indiquent %1.</translation>
    </message>
</context>
<context>
    <name>frmHelp1</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>There are several ways in which you can use this program to teach a child how to tell time.</source>
        <translation>Ce programme permet d&apos;apprendre à un enfant à lire l&apos;heure de plusieurs façons.</translation>
    </message>
    <message>
        <source>1. Use the MINUTE button to increase the minutes by 5 units or 1 unit.</source>
        <translation>1. Les boutons MINUTES avancent les minutes de 5 ou de 1.</translation>
    </message>
    <message>
        <source>2. Use the HOUR button to increase the hour by 1 unit.</source>
        <translation>2. Le bouton HEURE avance l&apos;heure de 1.</translation>
    </message>
    <message>
        <source>3. Use SET TIME button to set the time.</source>
        <translation>3. PLACER LES AIGUILLES met les aiguilles à l&apos;heure affichée.</translation>
    </message>
    <message>
        <source>4. Use the RANDOM TIME button to select a random time</source>
        <translation>4. HEURE AU HASARD choisit une heure au hasard.</translation>
    </message>
    <message>
        <source>5. Use the SHOW/HIDE TIME button to make the digital time clock visible or invisible.</source>
        <translation>5. CACHER/MONTRER L&apos;HEURE affiche ou masque l&apos;horloge numérique.</translation>
    </message>
    <message>
        <source>6. Note that the hour hand moves exactly the way it does on a real clock.</source>
        <translation>6. L&apos;aiguille des heures avance exactement comme sur une vraie horloge.</translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <source>Practice</source>
        <translation>S&apos;entraîner</translation>
    </message>
    <message>
        <source>Practice clock</source>
        <translation>Horloge d&apos;entraînement</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Say It</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <translation>Exercice %1 sur %2</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Type the minutes as a number, like 25.</source>
        <translation>Écris les minutes en chiffres, comme 25.</translation>
    </message>
    <message>
        <source>Type the time with a colon, like 3:15.</source>
        <translation>Écris l&apos;heure avec deux-points, comme 3:15.</translation>
    </message>
    <message>
        <source>Round done: %1 of %2 right at the first try.</source>
        <translation>Série terminée : %1 sur %2 justes du premier coup.</translation>
    </message>
    <message>
        <source>No mistakes at all!</source>
        <translation>Aucune erreur !</translation>
    </message>
    <message>
        <source>To practise: %1.</source>
        <translation>À travailler : %1.</translation>
    </message>
    <message>
        <source>New Round</source>
        <translation>Nouvelle série</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Keeps this exercise and level for the class.</source>
        <translation>Garde cet exercice et ce niveau pour la classe.</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
</context>
<context>
    <name>frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Aide 1 -- Informations générales</translation>
    </message>
    <message>
        <source>1. This is Educational FREEWARE and may be distributed without charge.</source>
        <translation>1. Ce logiciel éducatif est GRATUIT et peut être distribué sans frais.</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. D&apos;autres logiciels sur :  </translation>
    </message>
    <message>
        <source>3. Direct all questions to:</source>
        <translation>3. Adressez vos questions à :</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Free for home and classroom use</source>
        <translation>Gratuit pour la maison et la classe</translation>
    </message>
    <message>
        <source>Horavio is freeware: copy and share it freely, without charge.</source>
        <translation>Horavio est un graticiel : copiez-le et partagez-le librement, sans frais.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>it is a link that leads to no file.</source>
        <translation>il s&apos;agit d&apos;un lien qui ne mène à aucun fichier.</translation>
    </message>
    <message>
        <source>the file was not found.</source>
        <translation>le fichier est introuvable.</translation>
    </message>
    <message>
        <source>this is a folder, not a file.</source>
        <translation>c&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>this is not an ordinary file.</source>
        <translation>ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>the file could not be opened: %1.</source>
        <translation>le fichier n&apos;a pas pu être ouvert : %1.</translation>
    </message>
    <message>
        <source>the file could not be read: %1.</source>
        <translation>le fichier n&apos;a pas pu être lu : %1.</translation>
    </message>
    <message>
        <source>the file is too large (more than %1).</source>
        <translation>le fichier est trop volumineux (plus de %1).</translation>
    </message>
    <message>
        <source>the file could not be written: %1.</source>
        <translation>le fichier n&apos;a pas pu être écrit : %1.</translation>
    </message>
    <message>
        <source>the file could not be written: %1. It was left as it was.</source>
        <translation>le fichier n&apos;a pas pu être écrit : %1. Il est resté tel quel.</translation>
    </message>
    <message>
        <source>the file is not open for reading.</source>
        <translation>le fichier n&apos;est pas ouvert en lecture.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>le fichier est vide.</translation>
    </message>
    <message>
        <source>the file ends after %1 fields.</source>
        <translation>le fichier se termine après %1 champs.</translation>
    </message>
    <message>
        <source>field %1 (&quot;%2&quot;) is not a number.</source>
        <translation>le champ %1 (« %2 ») n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>there is no more text to read.</source>
        <translation>il n&apos;y a plus de texte à lire.</translation>
    </message>
    <message>
        <source>the file is not open for writing.</source>
        <translation>le fichier n&apos;est pas ouvert en écriture.</translation>
    </message>
    <message>
        <source>nothing could be written</source>
        <translation>rien n&apos;a pu être écrit</translation>
    </message>
    <message>
        <source>its path could not be read (%1)</source>
        <translation>son chemin n&apos;a pas pu être lu (%1)</translation>
    </message>
    <message>
        <source>the folder that holds the program could not be found: %1</source>
        <translation>le dossier du programme est introuvable : %1</translation>
    </message>
    <message>
        <source>the program&apos;s data files were not found in %1 nor in %2</source>
        <translation>les fichiers de données du programme sont introuvables, ni dans %1 ni dans %2</translation>
    </message>
    <message>
        <source>%1: the file could not be written: the folder %2 could not be made.
(%3)</source>
        <translation>%1 : le fichier n&apos;a pas pu être écrit : le dossier %2 n&apos;a pas pu être créé.
(%3)</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
</context>
<context>
    <name>platform::Speech</name>
    <message>
        <source>No speech engine is installed on this computer.</source>
        <translation>Aucun moteur de synthèse vocale n&apos;est installé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>No speech engine on this computer has a voice for this language.</source>
        <translation>Aucun moteur de synthèse vocale de cet ordinateur n&apos;a de voix pour cette langue.</translation>
    </message>
    <message>
        <source>No speech engine on this computer can speak this language (%1).</source>
        <translation>Aucun moteur de synthèse vocale de cet ordinateur ne peut parler cette langue (%1).</translation>
    </message>
</context>
<context>
    <name>platform::Settings</name>
    <message>
        <source>Your choices cannot be remembered: %1</source>
        <translation>Vos choix ne peuvent pas être enregistrés : %1</translation>
    </message>
</context>
<context>
    <name>platform::SpeechQueue</name>
    <message>
        <source>the speech engine did not answer</source>
        <translation>le moteur de synthèse vocale n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>The text could not be said aloud.</source>
        <translation>Le texte n&apos;a pas pu être lu à voix haute.</translation>
    </message>
    <message>
        <source>The text could not be said aloud: %1</source>
        <translation>Le texte n&apos;a pas pu être lu à voix haute : %1</translation>
    </message>
</context>
</TS>
