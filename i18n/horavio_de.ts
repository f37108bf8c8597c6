<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Feedback</name>
    <message>
        <source>Set the clock to %1 (%2).</source>
        <translation>Stelle die Uhr auf %1 (%2).</translation>
    </message>
    <message>
        <source>Set the clock to %1.</source>
        <translation>Stelle die Uhr auf %1.</translation>
    </message>
    <message>
        <source>What time does the clock show?</source>
        <translation>Wie spät ist es auf der Uhr?</translation>
    </message>
    <message>
        <source>How many minutes from %1 to %2?</source>
        <translation>Wie viele Minuten sind es von %1 bis %2?</translation>
    </message>
    <message>
        <source>It is %1. What time will it be in %2 minutes? Set the clock.</source>
        <translation>Es ist %1. Wie spät ist es in %2 Minuten? Stelle die Uhr.</translation>
    </message>
    <message>
        <source>Well done! That is right.</source>
        <translation>Super! Das ist richtig.</translation>
    </message>
    <message>
        <source>The hands are swapped. The long hand shows the minutes, the short hand shows the hour.</source>
        <translation>Die Zeiger sind vertauscht. Der lange Zeiger zeigt die Minuten, der kurze Zeiger die Stunde.</translation>
    </message>
    <message>
        <source>The short hand moves on a little as the minutes go by. At %1 it stands between %2 and %3, not on the number.</source>
        <translation>Der kurze Zeiger wandert mit den Minuten ein Stück weiter. Um %1 steht er zwischen %2 und %3, nicht auf der Zahl.</translation>
    </message>
    <message>
        <source>The short hand is one hour off. At %1 the hour is %2: the last number the short hand has passed.</source>
        <translation>Der kurze Zeiger ist eine Stunde daneben. Um %1 ist die Stunde %2: die letzte Zahl, an der der kurze Zeiger vorbei ist.</translation>
    </message>
    <message>
        <source>Count the minutes in fives: from one number to the next is five minutes.</source>
        <translation>Zähle die Minuten in Fünferschritten: von einer Zahl zur nächsten sind es fünf Minuten.</translation>
    </message>
    <message>
        <source>The long hand points at %1. Count in fives: the %1 means %2 minutes.</source>
        <translation>Der lange Zeiger zeigt auf die %1. Zähle in Fünferschritten: die %1 bedeutet %2 Minuten.</translation>
    </message>
    <message>
        <source>Each number on the clock is five minutes. For %1 minutes, count %1 little marks from the 12.</source>
        <translation>Jede Zahl auf der Uhr sind fünf Minuten. Für %1 Minuten zähle %1 kleine Striche ab der 12.</translation>
    </message>
    <message>
        <source>Count on to the o&apos;clock first, and then on past it.</source>
        <translation>Zähle erst bis zur vollen Stunde und dann weiter.</translation>
    </message>
    <message>
        <source>Nearly! Count the little marks again: it is a few minutes off.</source>
        <translation>Fast! Zähle die kleinen Striche noch einmal: Es fehlen ein paar Minuten.</translation>
    </message>
    <message>
        <source>Not quite. Look at the short hand for the hour, then at the long hand for the minutes.</source>
        <translation>Nicht ganz. Schau auf den kurzen Zeiger für die Stunde und dann auf den langen für die Minuten.</translation>
    </message>
    <message>
        <source>It is %1 minutes.</source>
        <translation>Es sind %1 Minuten.</translation>
    </message>
    <message>
        <source>It is %1. Look at the light hands.</source>
        <translation>Es ist %1. Schau auf die hellen Zeiger.</translation>
    </message>
    <message>
        <source>hands swapped</source>
        <translation>vertauschte Zeiger</translation>
    </message>
    <message>
        <source>the short hand between the numbers</source>
        <translation>der kurze Zeiger zwischen den Zahlen</translation>
    </message>
    <message>
        <source>the hour one off</source>
        <translation>die Stunde daneben</translation>
    </message>
    <message>
        <source>counting minutes in fives</source>
        <translation>Minuten in Fünferschritten</translation>
    </message>
    <message>
        <source>counting on past the hour</source>
        <translation>über die volle Stunde weiterzählen</translation>
    </message>
    <message>
        <source>a few minutes off</source>
        <translation>ein paar Minuten daneben</translation>
    </message>
    <message>
        <source>other times</source>
        <translation>andere Uhrzeiten</translation>
    </message>
    <message>
        <source>Set the clock</source>
        <translation>Uhr stellen</translation>
    </message>
    <message>
        <source>Read the clock</source>
        <translation>Uhr lesen</translation>
    </message>
    <message>
        <source>How long?</source>
        <translation>Wie lange?</translation>
    </message>
    <message>
        <source>O&apos;clock</source>
        <translation>Volle Stunden</translation>
    </message>
    <message>
        <source>Half past</source>
        <translation>Halbe Stunden</translation>
    </message>
    <message>
        <source>Quarter hours</source>
        <translation>Viertelstunden</translation>
    </message>
    <message>
        <source>Five minutes</source>
        <translation>Fünf Minuten</translation>
    </message>
    <message>
        <source>Any minute</source>
        <translation>Jede Minute</translation>
    </message>
    <message>
        <source>The clock shows %1.</source>
        <translation>Die Uhr zeigt %1.</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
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
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>frmAgree</name>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Lizenzvertrag</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Bitte lesen Sie den Lizenzvertrag, um fortzufahren.</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Ich nehme die Lizenzbedingungen an.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Ich lehne die Lizenzbedingungen ab.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmDial</name>
    <message>
        <source>Form1</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>You must stop the clock in order to exit.</source>
        <translation>Zum Beenden zuerst die Uhr anhalten.</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Zeit stellen</translation>
    </message>
    <message>
        <source>Increase Hour + 1</source>
        <translation>Stunde + 1</translation>
    </message>
    <message>
        <source>Increase Minutes +1</source>
        <translation>Minuten + 1</translation>
    </message>
    <message>
        <source>Increase Minutes +5</source>
        <translation>Minuten + 5</translation>
    </message>
    <message>
        <source>Start Real Clock</source>
        <translation>Uhr starten</translation>
    </message>
    <message>
        <source>Stop Real Clock</source>
        <translation>Uhr anhalten</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>Zeiger stellen</translation>
    </message>
    <message>
        <source>Random Time</source>
        <translation>Zufallszeit</translation>
    </message>
    <message>
        <source>Hide/Show Time</source>
        <translation>Zeit zeigen/verbergen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Dial Only</source>
        <translation>Nur Zifferblatt</translation>
    </message>
    <message>
        <source>Clock dial</source>
        <translation>Zifferblatt</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Time in Words</source>
        <translation>Uhrzeit in Worten</translation>
    </message>
    <message>
        <source>Say the Time</source>
        <translation>Uhrzeit ansagen</translation>
    </message>
    <message>
        <source>Time Now</source>
        <translation>Aktuelle Uhrzeit</translation>
    </message>
    <message>
        <source>Second Hand</source>
        <translation>Sekundenzeiger</translation>
    </message>
    <message>
        <source>Minute Numbers</source>
        <translation>Minutenzahlen</translation>
    </message>
    <message>
        <source>Clear Hands</source>
        <translation>Deutliche Zeiger</translation>
    </message>
    <message>
        <source>24-Hour Time</source>
        <translation>24-Stunden-Anzeige</translation>
    </message>
    <message>
        <source>Hands Follow the Readout</source>
        <translation>Zeiger folgen der Anzeige</translation>
    </message>
    <message>
        <source>Snap to Five Minutes</source>
        <translation>In Fünf-Minuten-Schritten</translation>
    </message>
    <message>
        <source>The hands show %1.</source>
        <translation>Die Zeiger zeigen %1.</translation>
    </message>
</context>
<context>
    <name>frmHelp1</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>There are several ways in which you can use this program to teach a child how to tell time.</source>
        <translation>Mit diesem Programm können Sie einem Kind auf verschiedene Weise beibringen, die Uhr zu lesen.</translation>
    </message>
    <message>
        <source>1. Use the MINUTE button to increase the minutes by 5 units or 1 unit.</source>
        <translation>1. Mit den MINUTEN-Knöpfen erhöhen Sie die Minuten um 5 oder um 1.</translation>
    </message>
    <message>
        <source>2. Use the HOUR button to increase the hour by 1 unit.</source>
        <translation>2. Mit dem STUNDEN-Knopf erhöhen Sie die Stunde um 1.</translation>
    </message>
    <message>
        <source>3. Use SET TIME button to set the time.</source>
        <translation>3. ZEIGER STELLEN stellt die Zeiger auf die angezeigte Zeit.</translation>
    </message>
    <message>
        <source>4. Use the RANDOM TIME button to select a random time</source>
        <translation>4. ZUFALLSZEIT wählt eine zufällige Uhrzeit.</translation>
    </message>
    <message>
        <source>5. Use the SHOW/HIDE TIME button to make the digital time clock visible or invisible.</source>
        <translation>5. ZEIT ZEIGEN/VERBERGEN blendet die Digitalanzeige ein oder aus.</translation>
    </message>
    <message>
        <source>6. Note that the hour hand moves exactly the way it does on a real clock.</source>
        <translation>6. Der Stundenzeiger bewegt sich genau wie bei einer echten Uhr.</translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Practice clock</source>
        <translation>Übungsuhr</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Say It</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <translation>Übung %1 von %2</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Type the minutes as a number, like 25.</source>
        <translation>Schreibe die Minuten als Zahl, zum Beispiel 25.</translation>
    </message>
    <message>
        <source>Type the time with a colon, like 3:15.</source>
        <translation>Schreibe die Uhrzeit mit Doppelpunkt, zum Beispiel 3:15.</translation>
    </message>
    <message>
        <source>Round done: %1 of %2 right at the first try.</source>
        <translation>Runde geschafft: %1 von %2 beim ersten Versuch richtig.</translation>
    </message>
    <message>
        <source>No mistakes at all!</source>
        <translation>Kein einziger Fehler!</translation>
    </message>
    <message>
        <source>To practise: %1.</source>
        <translation>Noch üben: %1.</translation>
    </message>
    <message>
        <source>New Round</source>
        <translation>Neue Runde</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Keeps this exercise and level for the class.</source>
        <translation>Hält Übung und Stufe für die Klasse fest.</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
</context>
<context>
    <name>frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Hilfe 1 -- Allgemeine Informationen</translation>
    </message>
    <message>
        <source>1. This is Educational FREEWARE and may be distributed without charge.</source>
        <translation>1. Dies ist kostenlose Lernsoftware und darf kostenlos weitergegeben werden.</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Weitere Programme unter:  </translation>
    </message>
    <message>
        <source>3. Direct all questions to:</source>
        <translation>3. Fragen richten Sie bitte an:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Free for home and classroom use</source>
        <translation>Kostenlos für Zuhause und Schule</translation>
    </message>
    <message>
        <source>Horavio is freeware: copy and share it freely, without charge.</source>
        <translation>Horavio ist Freeware: Sie dürfen es kostenlos kopieren und weitergeben.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>it is a link that leads to no file.</source>
        <translation>es ist ein Verweis, der zu keiner Datei führt.</translation>
    </message>
    <message>
        <source>the file was not found.</source>
        <translation>die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>this is a folder, not a file.</source>
        <translation>dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>this is not an ordinary file.</source>
        <translation>dies ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>the file could not be opened: %1.</source>
        <translation>die Datei konnte nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>the file could not be read: %1.</source>
        <translation>die Datei konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>the file is too large (more than %1).</source>
        <translation>die Datei ist zu groß (mehr als %1).</translation>
    </message>
    <message>
        <source>the file could not be written: %1.</source>
        <translation>die Datei konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>the file could not be written: %1. It was left as it was.</source>
        <translation>die Datei konnte nicht geschrieben werden: %1. Sie blieb unverändert.</translation>
    </message>
    <message>
        <source>the file is not open for reading.</source>
        <translation>die Datei ist nicht zum Lesen geöffnet.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>die Datei ist leer.</translation>
    </message>
    <message>
        <source>the file ends after %1 fields.</source>
        <translation>die Datei endet nach %1 Feldern.</translation>
    </message>
    <message>
        <source>field %1 (&quot;%2&quot;) is not a number.</source>
        <translation>Feld %1 („%2“) ist keine Zahl.</translation>
    </message>
    <message>
        <source>there is no more text to read.</source>
        <translation>es gibt keinen weiteren Text zu lesen.</translation>
    </message>
    <message>
        <source>the file is not open for writing.</source>
        <translation>die Datei ist nicht zum Schreiben geöffnet.</translation>
    </message>
    <message>
        <source>nothing could be written</source>
        <translation>es konnte nichts geschrieben werden</translation>
    </message>
    <message>
        <source>its path could not be read (%1)</source>
        <translation>sein Pfad konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the folder that holds the program could not be found: %1</source>
        <translation>der Ordner des Programms wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <source>the program&apos;s data files were not found in %1 nor in %2</source>
        <translation>die Datendateien des Programms wurden weder in %1 noch in %2 gefunden</translation>
    </message>
    <message>
        <source>%1: the file could not be written: the folder %2 could not be made.
(%3)</source>
        <translation>%1: die Datei konnte nicht geschrieben werden: der Ordner %2 konnte nicht angelegt werden.
(%3)</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
</context>
<context>
    <name>platform::Speech</name>
    <message>
        <source>No speech engine is installed on this computer.</source>
        <translation>Auf diesem Computer ist keine Sprachausgabe installiert.</translation>
    </message>
    <message>
        <source>No speech engine on this computer has a voice for this language.</source>
        <translation>Keine Sprachausgabe auf diesem Computer hat eine Stimme für diese Sprache.</translation>
    </message>
    <message>
        <source>No speech engine on this computer can speak this language (%1).</source>
        <translation>Keine Sprachausgabe auf diesem Computer kann diese Sprache sprechen (%1).</translation>
    </message>
</context>
<context>
    <name>platform::Settings</name>
    <message>
        <source>Your choices cannot be remembered: %1</source>
        <translation>Ihre Einstellungen können nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>platform::SpeechQueue</name>
    <message>
        <source>the speech engine did not answer</source>
        <translation>die Sprachausgabe hat nicht geantwortet</translation>
    </message>
    <message>
        <source>The text could not be said aloud.</source>
        <translation>Der Text konnte nicht vorgelesen werden.</translation>
    </message>
    <message>
        <source>The text could not be said aloud: %1</source>
        <translation>Der Text konnte nicht vorgelesen werden: %1</translation>
    </message>
</context>
</TS>
