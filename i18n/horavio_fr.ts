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
        <translation>Quelle heure indique l&apos;horloge&#xa0;?</translation>
    </message>
    <message>
        <source>How many minutes from %1 to %2?</source>
        <translation>Combien de minutes y a-t-il de %1 à %2&#xa0;?</translation>
    </message>
    <message>
        <source>Well done! That is right.</source>
        <translation>Bravo&#xa0;! C&apos;est juste.</translation>
    </message>
    <message>
        <source>on the %1</source>
        <extracomment>Where the short hand stands, after &quot;it should be&quot; or &quot;it is&quot;.</extracomment>
        <translation>sur le %1</translation>
    </message>
    <message>
        <source>a little past the %1</source>
        <translation>un peu après le %1</translation>
    </message>
    <message>
        <source>halfway between the %1 and the %2</source>
        <translation>juste au milieu entre le %1 et le %2</translation>
    </message>
    <message>
        <source>about halfway between the %1 and the %2</source>
        <translation>à peu près au milieu entre le %1 et le %2</translation>
    </message>
    <message>
        <source>nearly at the %1</source>
        <translation>juste avant le %1</translation>
    </message>
    <message>
        <source>Move it a bit further round.</source>
        <translation>Fais-la avancer un peu.</translation>
    </message>
    <message>
        <source>Move it back a little.</source>
        <translation>Fais-la reculer un peu.</translation>
    </message>
    <message>
        <source>The hands are the other way round: the short hand shows the hour, the long hand the minutes. The short hand is %1.</source>
        <translation>Tu as confondu la petite et la grande aiguille&#xa0;: la petite aiguille montre l&apos;heure, la grande les minutes. La petite aiguille est %1.</translation>
    </message>
    <message>
        <source>The hands are swapped: the short hand shows the hour, the long hand the minutes. The short hand should be %1.</source>
        <translation>Les aiguilles sont inversées&#xa0;: la petite aiguille montre l&apos;heure, la grande les minutes. La petite aiguille doit être %1.</translation>
    </message>
    <message>
        <source>Then put the long hand on the %1.</source>
        <translation>Ensuite, mets la grande aiguille sur le %1.</translation>
    </message>
    <message>
        <source>Then count the minutes with the long hand, in fives from the 12.</source>
        <translation>Ensuite, compte les minutes avec la grande aiguille, de cinq en cinq depuis le 12.</translation>
    </message>
    <message>
        <source>The long hand has come round to the 12, so a new hour has begun. The short hand should be %1.</source>
        <translation>La grande aiguille est arrivée au 12&#xa0;: une nouvelle heure a commencé. La petite aiguille doit être %1.</translation>
    </message>
    <message>
        <source>The long hand has gone past the 12, so a new hour has begun. The short hand should be %1.</source>
        <translation>La grande aiguille a dépassé le 12&#xa0;: une nouvelle heure a commencé. La petite aiguille doit être %1.</translation>
    </message>
    <message>
        <source>Move it further round.</source>
        <translation>Fais-la avancer.</translation>
    </message>
    <message>
        <source>The long hand goes all the way round once in 60 minutes. Count each whole turn, then on to the end of the shading.</source>
        <translation>La grande aiguille fait un tour complet en 60 minutes. Compte chaque tour entier, puis continue jusqu&apos;au bout de la partie colorée.</translation>
    </message>
    <message>
        <source>Follow the long hand: count the minutes up to the 12 first, then on past it to the end of the shading.</source>
        <translation>Suis la grande aiguille&#xa0;: compte d&apos;abord les minutes jusqu&apos;au 12, puis continue jusqu&apos;au bout de la partie colorée.</translation>
    </message>
    <message>
        <source>The short hand moves on as the minutes go by. At %1 it should be %2, not on the %3.</source>
        <translation>La petite aiguille avance avec les minutes. À %1, elle doit être %2, pas sur le %3.</translation>
    </message>
    <message>
        <source>Look at the short hand: it is on the %1, so the hour is %1.</source>
        <translation>Regarde la petite aiguille&#xa0;: elle est sur le %1, donc il est %1&#xa0;h.</translation>
    </message>
    <message>
        <source>Look at the short hand: it is %1. The hour is the last number it has passed: %2.</source>
        <translation>Regarde la petite aiguille&#xa0;: elle est %1. L&apos;heure, c&apos;est le dernier nombre qu&apos;elle a dépassé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The short hand is one hour ahead. At %1 it should be %2.</source>
        <translation>La petite aiguille a une heure d&apos;avance. À %1, elle doit être %2.</translation>
    </message>
    <message>
        <source>Move it back one number.</source>
        <translation>Fais-la reculer d&apos;un nombre.</translation>
    </message>
    <message>
        <source>The short hand is one hour behind. At %1 it should be %2.</source>
        <translation>La petite aiguille a une heure de retard. À %1, elle doit être %2.</translation>
    </message>
    <message>
        <source>Move it on one number.</source>
        <translation>Fais-la avancer d&apos;un nombre.</translation>
    </message>
    <message>
        <source>The long hand is right. The short hand should be %1.</source>
        <translation>La grande aiguille est bien placée. La petite aiguille doit être %1.</translation>
    </message>
    <message>
        <source>The long hand moves one minute for each little mark. Count the little marks in the shading, not the numbers.</source>
        <translation>La grande aiguille avance d&apos;une minute à chaque petit trait. Compte les petits traits de la partie colorée, pas les nombres.</translation>
    </message>
    <message>
        <source>The long hand moves five minutes from one number to the next. Count the shading in fives.</source>
        <translation>D&apos;un nombre au suivant, la grande aiguille avance de cinq minutes. Compte la partie colorée de cinq en cinq.</translation>
    </message>
    <message>
        <source>Follow the long hand through the shading again: that is five minutes too many.</source>
        <translation>Suis encore la grande aiguille dans la partie colorée&#xa0;: cela fait cinq minutes de trop.</translation>
    </message>
    <message>
        <source>Follow the long hand through the shading again: that is five minutes too few.</source>
        <translation>Suis encore la grande aiguille dans la partie colorée&#xa0;: il manque cinq minutes.</translation>
    </message>
    <message>
        <source>The long hand has not got that far: it is one number before that. Count in fives from the 12 again.</source>
        <translation>La grande aiguille n&apos;est pas allée si loin&#xa0;: elle est un nombre avant. Recompte de cinq en cinq depuis le 12.</translation>
    </message>
    <message>
        <source>The long hand has gone further than that: it is one number after that. Count in fives from the 12 again.</source>
        <translation>La grande aiguille est allée plus loin&#xa0;: elle est un nombre après. Recompte de cinq en cinq depuis le 12.</translation>
    </message>
    <message>
        <source>The long hand is one number too far: that is five minutes too many. Turn it back one number.</source>
        <translation>La grande aiguille est allée un nombre trop loin&#xa0;: cela fait cinq minutes de trop. Fais-la reculer d&apos;un nombre.</translation>
    </message>
    <message>
        <source>The long hand is one number short: that is five minutes too few. Turn it on one more number.</source>
        <translation>La grande aiguille s&apos;est arrêtée un nombre trop tôt&#xa0;: il manque cinq minutes. Fais-la avancer d&apos;un nombre.</translation>
    </message>
    <message>
        <source>Nearly! Follow the long hand through the shading again: that is one minute too many.</source>
        <translation>Presque&#xa0;! Suis encore la grande aiguille dans la partie colorée&#xa0;: cela fait une minute de trop.</translation>
    </message>
    <message>
        <source>Nearly! Follow the long hand through the shading again: that is one minute too few.</source>
        <translation>Presque&#xa0;! Suis encore la grande aiguille dans la partie colorée&#xa0;: il manque une minute.</translation>
    </message>
    <message>
        <source>Nearly! The long hand has not got that far: it is one little mark before that.</source>
        <translation>Presque&#xa0;! La grande aiguille n&apos;est pas allée si loin&#xa0;: elle est un petit trait avant.</translation>
    </message>
    <message>
        <source>Nearly! The long hand has gone further than that: it is one little mark after that.</source>
        <translation>Presque&#xa0;! La grande aiguille est allée plus loin&#xa0;: elle est un petit trait après.</translation>
    </message>
    <message>
        <source>Nearly! The long hand is one little mark too far. Turn it back one mark.</source>
        <translation>Presque&#xa0;! La grande aiguille est allée un petit trait trop loin. Fais-la reculer d&apos;un trait.</translation>
    </message>
    <message>
        <source>Nearly! The long hand is one little mark short. Turn it on one more mark.</source>
        <translation>Presque&#xa0;! Il manque un petit trait à la grande aiguille. Fais-la avancer d&apos;un trait.</translation>
    </message>
    <message>
        <source>Nearly! That is a few minutes too many. Follow the long hand and count the little marks in the shading again.</source>
        <translation>Presque&#xa0;! Cela fait quelques minutes de trop. Suis la grande aiguille et recompte les petits traits de la partie colorée.</translation>
    </message>
    <message>
        <source>Nearly! The long hand has not got that far. Count the little marks again.</source>
        <translation>Presque&#xa0;! La grande aiguille n&apos;est pas encore allée si loin. Recompte les petits traits.</translation>
    </message>
    <message>
        <source>Nearly! The long hand has gone a bit too far. Turn the long hand back a little and count the little marks again.</source>
        <translation>Presque&#xa0;! La grande aiguille est allée un peu trop loin. Fais reculer un peu la grande aiguille et recompte les petits traits.</translation>
    </message>
    <message>
        <source>Nearly! That is a few minutes too few. Follow the long hand and count the little marks in the shading again.</source>
        <translation>Presque&#xa0;! Il manque quelques minutes. Suis la grande aiguille et recompte les petits traits de la partie colorée.</translation>
    </message>
    <message>
        <source>Nearly! The long hand has gone further than that. Count the little marks again.</source>
        <translation>Presque&#xa0;! La grande aiguille est allée plus loin. Recompte les petits traits.</translation>
    </message>
    <message>
        <source>Nearly! The long hand has not gone far enough. Turn it a bit further round and count the little marks again.</source>
        <translation>Presque&#xa0;! La grande aiguille n&apos;est pas allée assez loin. Fais-la avancer un peu et recompte les petits traits.</translation>
    </message>
    <message>
        <source>Not quite. Follow the long hand through the shading: count the numbers in fives, then the little marks.</source>
        <translation>Pas tout à fait. Suis la grande aiguille dans la partie colorée&#xa0;: compte les nombres de cinq en cinq, puis les petits traits.</translation>
    </message>
    <message>
        <source>Not quite. Look at the short hand first: the last number it has passed is the hour. Then count the minutes with the long hand, in fives from the 12.</source>
        <translation>Pas tout à fait. Regarde d&apos;abord la petite aiguille&#xa0;: le dernier nombre qu&apos;elle a dépassé, c&apos;est l&apos;heure. Ensuite, compte les minutes avec la grande aiguille, de cinq en cinq depuis le 12.</translation>
    </message>
    <message>
        <source>Not quite. Start with the short hand: it should be %1.</source>
        <translation>Pas tout à fait. Commence par la petite aiguille&#xa0;: elle doit être %1.</translation>
    </message>
    <message>
        <source>You turned the hands back, to an earlier time. The question asks what time it will be later: turn them the other way, the way the clock goes.</source>
        <translation>Tu as tourné les aiguilles en arrière, vers une heure plus tôt. La question demande l&apos;heure qu&apos;il sera plus tard&#xa0;: tourne-les dans l&apos;autre sens, dans le sens des aiguilles d&apos;une montre.</translation>
    </message>
    <message>
        <source>Not quite. The short hand is right.</source>
        <translation>Pas tout à fait. La petite aiguille est bien placée.</translation>
    </message>
    <message>
        <source>Not quite. The long hand is right. The short hand should be %1.</source>
        <translation>Pas tout à fait. La grande aiguille est bien placée. La petite aiguille doit être %1.</translation>
    </message>
    <message>
        <source>It is %1. Look at the light hands.</source>
        <translation>Il est %1. Regarde les aiguilles claires.</translation>
    </message>
    <message>
        <source>which hand is which</source>
        <translation>reconnaître la petite et la grande aiguille</translation>
    </message>
    <message>
        <source>the short hand between the numbers</source>
        <translation>la petite aiguille entre les nombres</translation>
    </message>
    <message>
        <source>reading the hour</source>
        <translation>trouver l&apos;heure avec la petite aiguille</translation>
    </message>
    <message>
        <source>putting the short hand by the right number</source>
        <translation>placer la petite aiguille près du bon nombre</translation>
    </message>
    <message>
        <source>counting minutes in fives</source>
        <translation>compter les minutes de cinq en cinq</translation>
    </message>
    <message>
        <source>counting on past the hour</source>
        <translation>continuer à compter après l&apos;heure pile</translation>
    </message>
    <message>
        <source>where the short hand goes</source>
        <translation>où va la petite aiguille</translation>
    </message>
    <message>
        <source>counting in fives from the 12</source>
        <translation>compter de cinq en cinq depuis le 12</translation>
    </message>
    <message>
        <source>counting the little marks</source>
        <translation>compter les petits traits</translation>
    </message>
    <message>
        <source>counting every little mark</source>
        <translation>compter chaque petit trait</translation>
    </message>
    <message>
        <source>other times</source>
        <translation>autres heures</translation>
    </message>
    <message>
        <source>The clock shows %1.</source>
        <translation>L&apos;horloge indique %1.</translation>
    </message>
    <message>
        <source>half an hour</source>
        <translation>une demi-heure</translation>
    </message>
    <message>
        <source>How many hours from %1 to %2?</source>
        <translation>Combien d&apos;heures y a-t-il de %1 à %2&#xa0;?</translation>
    </message>
    <message>
        <source>How long is it from %1 to %2?</source>
        <translation>Combien de temps s&apos;écoule-t-il de %1 à %2&#xa0;?</translation>
    </message>
    <message>
        <source>It is %1. What time will it be in half an hour? Set the clock.</source>
        <translation>Il est %1. Quelle heure sera-t-il dans une demi-heure&#xa0;? Règle l&apos;horloge.</translation>
    </message>
    <message>
        <source>It is %1. What time will it be in an hour and a half? Set the clock.</source>
        <translation>Il est %1. Quelle heure sera-t-il dans une heure et demie&#xa0;? Règle l&apos;horloge.</translation>
    </message>
    <message>
        <source>It takes %1.</source>
        <translation>Cela dure %1.</translation>
    </message>
    <message>
        <source>Good try! Let&apos;s play one more round.</source>
        <translation>Bel effort&#xa0;! On fait encore une série&#xa0;?</translation>
    </message>
    <message>
        <source>No mistakes at all!</source>
        <translation>Aucune erreur&#xa0;!</translation>
    </message>
    <message>
        <source>To practise: %1.</source>
        <translation>À travailler&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Look at the short hand: it moves on one number each hour. In the darker shading it goes from the %1 to the %2. Count how many numbers it moves on.</source>
        <translation>Regarde la petite aiguille&#xa0;: elle avance d&apos;un nombre chaque heure. Dans la partie plus foncée, elle va du %1 au %2. Compte de combien de nombres elle avance.</translation>
    </message>
    <message>
        <source>Look at the short hand: it moves on one number each hour, and half as far in half an hour. See how far it goes in the darker shading.</source>
        <translation>Regarde la petite aiguille&#xa0;: en une heure, elle avance d&apos;un nombre, et en une demi-heure, de la moitié. Regarde jusqu&apos;où elle va dans la partie plus foncée.</translation>
    </message>
    <message>
        <source>The long hand goes all the way round in an hour, and halfway round in half an hour. See how far it goes in the shading.</source>
        <translation>La grande aiguille fait un tour complet en une heure, et un demi-tour en une demi-heure. Regarde jusqu&apos;où elle va dans la partie colorée.</translation>
    </message>
    <message>
        <source>You counted in hours, but the question asks for minutes. One hour is 60 minutes: the long hand goes all the way round once.</source>
        <translation>Tu as compté en heures, mais on demande des minutes. Une heure, c&apos;est 60 minutes&#xa0;: la grande aiguille fait un tour complet.</translation>
    </message>
    <message>
        <source>answering in minutes</source>
        <translation>répondre en minutes</translation>
    </message>
    <message>
        <source>counting the hours</source>
        <translation>compter les heures</translation>
    </message>
    <message>
        <source>turning the hands the way the clock goes</source>
        <translation>tourner les aiguilles dans le sens des aiguilles d&apos;une montre</translation>
    </message>
    <message numerus="yes">
        <source>%n½ hour(s)</source>
        <translation>
            <numerusform>%n heure et demie</numerusform>
            <numerusform>%n heures et demie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %1. What time will it be in %n minute(s)? Set the clock.</source>
        <translation>
            <numerusform>Il est %1. Quelle heure sera-t-il dans une minute&#xa0;? Règle l&apos;horloge.</numerusform>
            <numerusform>Il est %1. Quelle heure sera-t-il dans %n minutes&#xa0;? Règle l&apos;horloge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %1. What time will it be in %n hour(s)? Set the clock.</source>
        <translation>
            <numerusform>Il est %1. Quelle heure sera-t-il dans une heure&#xa0;? Règle l&apos;horloge.</numerusform>
            <numerusform>Il est %1. Quelle heure sera-t-il dans %n heures&#xa0;? Règle l&apos;horloge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The long hand is %n little mark(s) past the 12, not on the %1. Each little mark is one minute: that is %n minute(s).</source>
        <translation>
            <numerusform>La grande aiguille est à %n petit trait après le 12, pas sur le %1. Chaque petit trait vaut une minute&#xa0;: cela fait %n minute.</numerusform>
            <numerusform>La grande aiguille est à %n petits traits après le 12, pas sur le %1. Chaque petit trait vaut une minute&#xa0;: cela fait %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The long hand points at the %1. Count in fives from the 12: the %1 means %n minute(s).</source>
        <translation>
            <numerusform>La grande aiguille montre le %1. Compte de cinq en cinq depuis le 12&#xa0;: le %1 veut dire %n minute.</numerusform>
            <numerusform>La grande aiguille montre le %1. Compte de cinq en cinq depuis le 12&#xa0;: le %1 veut dire %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Each little mark is one minute: for %n minute(s) the long hand goes %n little mark(s) past the 12, not to the %1. Turn it back.</source>
        <translation>
            <numerusform>Chaque petit trait vaut une minute&#xa0;: pour %n minute, la grande aiguille avance de %n petit trait après le 12, pas jusqu&apos;au %1. Fais-la reculer.</numerusform>
            <numerusform>Chaque petit trait vaut une minute&#xa0;: pour %n minutes, la grande aiguille avance de %n petits traits après le 12, pas jusqu&apos;au %1. Fais-la reculer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Count in fives from the 12: %n minute(s) is at the %1. Turn the long hand back to the %1.</source>
        <translation>
            <numerusform>Compte de cinq en cinq depuis le 12&#xa0;: %n minute, c&apos;est sur le %1. Fais reculer la grande aiguille jusqu&apos;au %1.</numerusform>
            <numerusform>Compte de cinq en cinq depuis le 12&#xa0;: %n minutes, c&apos;est sur le %1. Fais reculer la grande aiguille jusqu&apos;au %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Count in fives from the 12: %n minute(s) is at the %1. Turn the long hand further round, to the %1.</source>
        <translation>
            <numerusform>Compte de cinq en cinq depuis le 12&#xa0;: %n minute, c&apos;est sur le %1. Fais avancer la grande aiguille jusqu&apos;au %1.</numerusform>
            <numerusform>Compte de cinq en cinq depuis le 12&#xa0;: %n minutes, c&apos;est sur le %1. Fais avancer la grande aiguille jusqu&apos;au %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %n minute(s).</source>
        <translation>
            <numerusform>Cela fait %n minute.</numerusform>
            <numerusform>Cela fait %n minutes.</numerusform>
        </translation>
    </message>
    <message>
        <source>the jump to the o&apos;clock</source>
        <translation>compter le bond jusqu&apos;à l&apos;heure pile</translation>
    </message>
    <message>
        <source>the jump on from the o&apos;clock</source>
        <translation>compter le bond après l&apos;heure pile</translation>
    </message>
    <message>
        <source>counting 60 minutes to the hour</source>
        <translation>compter 60 minutes dans une heure</translation>
    </message>
    <message>
        <source>counting back from the end</source>
        <translation>compter en arrière depuis la fin</translation>
    </message>
    <message>
        <source>counting on from the start</source>
        <translation>compter en avant depuis le début</translation>
    </message>
    <message>
        <source>how long it takes, not when it ends</source>
        <translation>regarder combien de temps ça dure, pas quand ça finit</translation>
    </message>
    <message>
        <source>putting the shortest first</source>
        <translation>ranger du plus court au plus long</translation>
    </message>
    <message>
        <source>The short hand should be %1.</source>
        <translation>La petite aiguille doit être %1.</translation>
    </message>
    <message>
        <source>Not quite. The hour is right. Now count the minutes with the long hand, in fives from the 12.</source>
        <translation>Pas tout à fait. L&apos;heure est juste. Maintenant, compte les minutes avec la grande aiguille, de cinq en cinq depuis le 12.</translation>
    </message>
    <message>
        <source>counting the minutes the way the clock goes</source>
        <translation>compter les minutes dans le sens des aiguilles d&apos;une montre</translation>
    </message>
    <message>
        <source>quarter past and quarter to</source>
        <translation>«&#xa0;et quart&#xa0;» et «&#xa0;moins le quart&#xa0;»</translation>
    </message>
    <message>
        <source>the minutes to the hour</source>
        <translation>les minutes avant l&apos;heure pile</translation>
    </message>
    <message>
        <source>the next hour with “to”</source>
        <translation>l&apos;heure qui vient avec «&#xa0;moins&#xa0;»</translation>
    </message>
    <message>
        <source>the minutes past the hour</source>
        <translation>les minutes après l&apos;heure pile</translation>
    </message>
    <message>
        <source>counting the minutes from the 12</source>
        <translation>compter les minutes à partir du 12</translation>
    </message>
    <message>
        <source>the hour just before o&apos;clock</source>
        <translation>l&apos;heure juste avant l&apos;heure pile</translation>
    </message>
    <message>
        <source>counting on to the o&apos;clock and past it</source>
        <translation>compter jusqu&apos;à l&apos;heure pile, puis continuer</translation>
    </message>
    <message>
        <source>where to start counting</source>
        <translation>où commencer à compter</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>At quarter past the long hand is on the 3, at quarter to on the 9, a quarter of an hour before the next o&apos;clock.</source>
        <translation>À «&#xa0;et quart&#xa0;», la grande aiguille est sur le 3&#xa0;; à «&#xa0;moins le quart&#xa0;», elle est sur le 9, un quart d&apos;heure avant l&apos;heure pile suivante.</translation>
    </message>
    <message>
        <source>It is %1, a quarter of an hour before %2: %3. The long hand goes on the 9, and the short hand should be %4.</source>
        <translation>Il est %1, un quart d&apos;heure avant %2&#xa0;: %3. La grande aiguille va sur le 9, et la petite aiguille doit être %4.</translation>
    </message>
    <message>
        <source>It is %1, a quarter of an hour after %2: %3. The long hand goes on the 3, and the short hand should be %4.</source>
        <translation>Il est %1, un quart d&apos;heure après %2&#xa0;: %3. La grande aiguille va sur le 3, et la petite aiguille doit être %4.</translation>
    </message>
    <message>
        <source>It is %1: the short hand has only gone halfway to the %2. At %3 it should be %4. Move it back one number.</source>
        <translation>Il est %1&#xa0;: la petite aiguille n&apos;est qu&apos;à mi-chemin du %2. À %3, elle doit être %4. Fais-la reculer d&apos;un nombre.</translation>
    </message>
    <message>
        <source>The hands are swapped: the short hand shows the hour, the long hand the minutes.</source>
        <translation>Les aiguilles sont inversées&#xa0;: la petite aiguille montre l&apos;heure, la grande les minutes.</translation>
    </message>
    <message>
        <source>The long hand has gone past the 12, so a new hour has begun.</source>
        <translation>La grande aiguille a dépassé le 12&#xa0;: une nouvelle heure a commencé.</translation>
    </message>
    <message>
        <source>You turned the hands back, to an earlier time. The question asks what time it will be later.</source>
        <translation>Tu as tourné les aiguilles en arrière, vers une heure plus tôt. La question demande l&apos;heure qu&apos;il sera plus tard.</translation>
    </message>
    <message>
        <source>The short hand moves on as the minutes go by.</source>
        <translation>La petite aiguille avance avec les minutes.</translation>
    </message>
    <message>
        <source>The short hand is one hour ahead.</source>
        <translation>La petite aiguille a une heure d&apos;avance.</translation>
    </message>
    <message>
        <source>The short hand is one hour behind.</source>
        <translation>La petite aiguille a une heure de retard.</translation>
    </message>
    <message>
        <source>The short hand is not quite in its place.</source>
        <translation>La petite aiguille n&apos;est pas tout à fait à sa place.</translation>
    </message>
    <message>
        <source>Count the minutes in fives from the 12: each number is five minutes, each little mark one minute.</source>
        <translation>Compte les minutes de cinq en cinq depuis le 12&#xa0;: chaque nombre vaut cinq minutes, chaque petit trait une minute.</translation>
    </message>
    <message>
        <source>The long hand is one number too far: that is five minutes too many.</source>
        <translation>La grande aiguille est allée un nombre trop loin&#xa0;: cela fait cinq minutes de trop.</translation>
    </message>
    <message>
        <source>The long hand is one number short: that is five minutes too few.</source>
        <translation>La grande aiguille s&apos;est arrêtée un nombre trop tôt&#xa0;: il manque cinq minutes.</translation>
    </message>
    <message>
        <source>Nearly! The long hand is one little mark too far.</source>
        <translation>Presque&#xa0;! La grande aiguille est allée un petit trait trop loin.</translation>
    </message>
    <message>
        <source>Nearly! The long hand is one little mark short.</source>
        <translation>Presque&#xa0;! Il manque un petit trait à la grande aiguille.</translation>
    </message>
    <message>
        <source>Nearly! The long hand has gone a bit too far.</source>
        <translation>Presque&#xa0;! La grande aiguille est allée un peu trop loin.</translation>
    </message>
    <message>
        <source>Nearly! The long hand has not gone far enough.</source>
        <translation>Presque&#xa0;! La grande aiguille n&apos;est pas allée assez loin.</translation>
    </message>
    <message>
        <source>Not quite.</source>
        <translation>Pas tout à fait.</translation>
    </message>
    <message>
        <source>The short hand moves with it.</source>
        <translation>La petite aiguille tourne avec elle.</translation>
    </message>
    <message>
        <source>the %1</source>
        <extracomment>Where the long hand is to stop, after &quot;to&quot; in a sentence that turns it.</extracomment>
        <translation>au %1</translation>
    </message>
    <message numerus="yes">
        <source>%n little mark(s) past the %1</source>
        <translation>
            <numerusform>à un petit trait après le %1</numerusform>
            <numerusform>à %n petits traits après le %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turn the long hand on, the way the clock goes, all the way round %n time(s), to %1 again.</source>
        <translation>
            <numerusform>Fais avancer la grande aiguille d&apos;un tour complet, pour revenir %1.</numerusform>
            <numerusform>Fais avancer la grande aiguille de %n tours complets, pour revenir %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turn the long hand back all the way round %n time(s), to %1 again.</source>
        <translation>
            <numerusform>Fais reculer la grande aiguille d&apos;un tour complet, pour revenir %1.</numerusform>
            <numerusform>Fais reculer la grande aiguille de %n tours complets, pour revenir %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turn the long hand on, the way the clock goes, all the way round %n time(s) and then on to %1.</source>
        <translation>
            <numerusform>Fais avancer la grande aiguille d&apos;un tour complet, puis continue jusqu&apos;%1.</numerusform>
            <numerusform>Fais avancer la grande aiguille de %n tours complets, puis continue jusqu&apos;%1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turn the long hand back all the way round %n time(s) and then back to %1.</source>
        <translation>
            <numerusform>Fais reculer la grande aiguille d&apos;un tour complet, puis continue à reculer jusqu&apos;%1.</numerusform>
            <numerusform>Fais reculer la grande aiguille de %n tours complets, puis continue à reculer jusqu&apos;%1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn the long hand on, the way the clock goes, past the 12 to %1.</source>
        <translation>Fais avancer la grande aiguille au-delà du 12, jusqu&apos;%1.</translation>
    </message>
    <message>
        <source>Turn the long hand on, the way the clock goes, to %1.</source>
        <translation>Fais avancer la grande aiguille jusqu&apos;%1.</translation>
    </message>
    <message>
        <source>Turn the long hand back, past the 12, to %1.</source>
        <translation>Fais reculer la grande aiguille au-delà du 12, jusqu&apos;%1.</translation>
    </message>
    <message>
        <source>Turn the long hand back to %1.</source>
        <translation>Fais reculer la grande aiguille jusqu&apos;%1.</translation>
    </message>
    <message>
        <source>Then move the short hand too: it should be %1.</source>
        <translation>Puis déplace aussi la petite aiguille&#xa0;: elle doit être %1.</translation>
    </message>
    <message numerus="yes">
        <source>Count the minutes the way the clock goes: from the 12 on to the 1, the 2, the 3. The long hand shows %n minute(s).</source>
        <translation>
            <numerusform>Compte les minutes dans le sens des aiguilles d&apos;une montre&#xa0;: du 12 vers le 1, le 2, le 3. La grande aiguille montre %n minute.</numerusform>
            <numerusform>Compte les minutes dans le sens des aiguilles d&apos;une montre&#xa0;: du 12 vers le 1, le 2, le 3. La grande aiguille montre %n minutes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Count the minutes from the 12, the way the clock goes: on to the 1 is 5 minutes, on to the 2 is 10 minutes.</source>
        <translation>Compte les minutes à partir du 12, dans le sens des aiguilles d&apos;une montre&#xa0;: jusqu&apos;au 1, c&apos;est 5 minutes, jusqu&apos;au 2, c&apos;est 10 minutes.</translation>
    </message>
    <message numerus="yes">
        <source>Count the minutes the way the clock goes: from the 12 on to the 1, the 2, the 3. For %n minute(s) the long hand goes to %1.</source>
        <translation>
            <numerusform>Compte les minutes dans le sens des aiguilles d&apos;une montre&#xa0;: du 12 vers le 1, le 2, le 3. Pour %n minute, la grande aiguille va sur %1.</numerusform>
            <numerusform>Compte les minutes dans le sens des aiguilles d&apos;une montre&#xa0;: du 12 vers le 1, le 2, le 3. Pour %n minutes, la grande aiguille va sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %1: %n minute(s) after %2. Count the minutes from the 12, the way the clock goes: the long hand has not got to the 6 yet, so it is %3.</source>
        <translation>
            <numerusform>Il est %1&#xa0;: %n minute après %2. Compte les minutes à partir du 12, dans le sens des aiguilles d&apos;une montre&#xa0;: la grande aiguille n&apos;est pas encore arrivée au 6, donc il est %3.</numerusform>
            <numerusform>Il est %1&#xa0;: %n minutes après %2. Compte les minutes à partir du 12, dans le sens des aiguilles d&apos;une montre&#xa0;: la grande aiguille n&apos;est pas encore arrivée au 6, donc il est %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is %2: with “halb”, say the hour that comes next.</source>
        <translation>%1, c&apos;est %2&#xa0;: avec «&#xa0;halb&#xa0;», on dit l&apos;heure qui vient.</translation>
    </message>
    <message>
        <source>%1 is %2: with “to”, say the hour that comes next.</source>
        <translation>%1, c&apos;est %2&#xa0;: avec «&#xa0;moins&#xa0;», on dit l&apos;heure qui vient.</translation>
    </message>
    <message>
        <source>The long hand is on the 9: it is %1, a quarter of an hour before %2. So it is %3.</source>
        <translation>La grande aiguille est sur le 9&#xa0;: il est %1, un quart d&apos;heure avant %2. Il est donc %3.</translation>
    </message>
    <message>
        <source>The long hand is on the 3: it is %1, a quarter of an hour after %2. So it is %3.</source>
        <translation>La grande aiguille est sur le 3&#xa0;: il est %1, un quart d&apos;heure après %2. Il est donc %3.</translation>
    </message>
    <message numerus="yes">
        <source>It is %1: %n minute(s) before %2. The short hand has not got to the %3 yet, so it is %4.</source>
        <translation>
            <numerusform>Il est %1&#xa0;: il manque une minute pour arriver à %2. La petite aiguille n&apos;est pas encore arrivée au %3, donc il est %4.</numerusform>
            <numerusform>Il est %1&#xa0;: il manque %n minutes pour arriver à %2. La petite aiguille n&apos;est pas encore arrivée au %3, donc il est %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Count the minutes from the 12, not from the short hand: in fives from the 12 to the long hand, that is %n minute(s).</source>
        <translation>
            <numerusform>Compte les minutes à partir du 12, pas à partir de la petite aiguille&#xa0;: de cinq en cinq, du 12 jusqu&apos;à la grande aiguille, cela fait %n minute.</numerusform>
            <numerusform>Compte les minutes à partir du 12, pas à partir de la petite aiguille&#xa0;: de cinq en cinq, du 12 jusqu&apos;à la grande aiguille, cela fait %n minutes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The short hand is nearly at the %1, but it has not got there yet: the hour is still %2. It is %3.</source>
        <translation>La petite aiguille est presque sur le %1, mais elle n&apos;y est pas encore&#xa0;: c&apos;est encore le %2 qui donne l&apos;heure. Il est %3.</translation>
    </message>
    <message>
        <source>The short hand is halfway between the %1 and the %2: it is %3. The hour is still %1, so it is %4.</source>
        <translation>La petite aiguille est juste entre le %1 et le %2&#xa0;: il est %3. C&apos;est encore le %1 qui donne l&apos;heure, donc il est %4.</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 is %n minute(s).</source>
        <translation>
            <numerusform>De %1 à %2, il y a %n minute.</numerusform>
            <numerusform>De %1 à %2, il y a %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 is %n minute(s), and on to %3 is %4 more: %5.</source>
        <translation>
            <numerusform>De %1 à %2, il y a %n minute, et jusqu&apos;à %3, encore %4 de plus&#xa0;: en tout %5.</numerusform>
            <numerusform>De %1 à %2, il y a %n minutes, et jusqu&apos;à %3, encore %4 de plus&#xa0;: en tout %5.</numerusform>
        </translation>
    </message>
    <message>
        <source>An hour has 60 minutes, not 100, so the times cannot be taken away like numbers. Count on to the o&apos;clock, then on from it.</source>
        <translation>Une heure a 60 minutes, pas 100&#xa0;: on ne peut pas soustraire les heures comme des nombres. Compte jusqu&apos;à l&apos;heure pile, puis continue.</translation>
    </message>
    <message>
        <source>The mark the long hand starts on is not counted: the first five is when it gets to the next number.</source>
        <translation>Le trait où la grande aiguille démarre ne compte pas&#xa0;: les cinq premières minutes, c&apos;est quand elle arrive au nombre suivant.</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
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
    <message>
        <source>Worksheets</source>
        <translation>Fiches d&apos;exercices</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Enseignant</translation>
    </message>
</context>
<context>
    <name>SheetPage</name>
    <message>
        <source>Mixed</source>
        <translation>Exercices variés</translation>
    </message>
    <message>
        <source>Horavio worksheet · %1 · %2 · sheet number %3</source>
        <translation>Fiche Horavio · %1 · %2 · fiche numéro %3</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>page %1 sur %2</translation>
    </message>
    <message>
        <source>Answers: %1</source>
        <translation>Corrigé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name: ____ Date: ____</source>
        <translation>Prénom&#xa0;: ____ Date&#xa0;: ____</translation>
    </message>
    <message>
        <source>Write the time, draw the hands, or write how long it is.</source>
        <translation>Écris l&apos;heure, dessine les aiguilles ou écris combien de temps passe.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the PDF document could not be made</source>
        <translation>le document PDF n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>12- and 24-hour time</source>
        <translation>L&apos;heure sur 12 et sur 24 heures</translation>
    </message>
    <message>
        <source>Name: %1 Date: ____</source>
        <translation>Prénom&#xa0;: %1 Date&#xa0;: ____</translation>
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
        <translation>Infos &amp;système…</translation>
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
        <translation>h</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>s</translation>
    </message>
    <message>
        <source>You must stop the clock in order to exit.</source>
        <translation>Pour fermer, il faut d&apos;abord arrêter l&apos;horloge.</translation>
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
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Mode vidéoprojecteur</translation>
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
        <source>Classroom Face</source>
        <translation>Cadran pour la classe</translation>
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
        <source>Roman Numerals</source>
        <translation>Chiffres romains</translation>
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
        <source>Set by Classroom Face</source>
        <translation>Fixé par «&#xa0;Cadran pour la classe&#xa0;»</translation>
    </message>
    <message>
        <source>Set by Projector</source>
        <translation>Imposé par le mode vidéoprojecteur</translation>
    </message>
    <message>
        <source>The hands show %1.</source>
        <translation>Les aiguilles indiquent %1.</translation>
    </message>
</context>
<context>
    <name>frmGuide</name>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Move the hands</source>
        <translation>Déplacer les aiguilles</translation>
    </message>
    <message>
        <source>The View menu</source>
        <translation>Le menu Affichage</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>S&apos;entraîner</translation>
    </message>
    <message>
        <source>A short guide for teachers and parents</source>
        <translation>Petit guide pour les enseignants et les parents</translation>
    </message>
    <message>
        <source>The help pages describe the buttons. This guide shows what else the program can do: moving the hands by hand, the %1 menu, and %2, where a child works alone.</source>
        <extracomment>%1 is the clock window&apos;s View menu, %2 the main menu&apos;s Practice.</extracomment>
        <translation>Les pages d&apos;aide décrivent les boutons. Ce guide montre ce que le programme sait faire d&apos;autre&#xa0;: déplacer les aiguilles à la main, le menu %1, et %2, où l&apos;enfant travaille seul.</translation>
    </message>
    <message>
        <source>Drag the long minute hand round the dial with the mouse, a finger or a whiteboard pen. It snaps to whole minutes, and the short hour hand moves on with it as on a real clock; past the 12 it carries into the next hour.</source>
        <translation>Faites glisser la grande aiguille autour du cadran avec la souris, le doigt ou le stylet du tableau interactif. Elle s&apos;arrête sur les minutes entières, et la petite aiguille avance avec elle comme sur une vraie horloge&#xa0;; après le 12, on passe à l&apos;heure suivante.</translation>
    </message>
    <message>
        <source>Hold Shift while dragging to move in steps of five minutes, or tick %1 on the %2 menu to move in fives all the time. The hour hand can be dragged too: the minute hand then turns twelve times as fast. The hour and minute boxes of the readout follow the hands.</source>
        <extracomment>%1 is the View menu&apos;s Snap to Five Minutes, %2 the View menu.</extracomment>
        <translation>Maintenez la touche Maj enfoncée en faisant glisser pour avancer de cinq minutes en cinq minutes, ou cochez %1 dans le menu %2 pour le faire toujours. On peut aussi faire glisser la petite aiguille&#xa0;: la grande tourne alors douze fois plus vite. Les cases des heures et des minutes suivent les aiguilles.</translation>
    </message>
    <message>
        <source>With the keyboard, click the dial or Tab to it. The Left and Right arrow keys step one minute back or on (with Shift, five), Page Up and Page Down one hour, and Home sets the clock to twelve o&apos;clock.</source>
        <translation>Au clavier&#xa0;: cliquez sur le cadran ou atteignez-le avec la touche Tab. Les flèches gauche et droite reculent ou avancent d&apos;une minute (avec Maj, de cinq), Pg préc. et Pg suiv. avancent ou reculent d&apos;une heure, et Origine remet l&apos;horloge sur 12&#xa0;heures.</translation>
    </message>
    <message>
        <source>The clock window&apos;s %1 menu changes what the dial shows. What you tick there is kept for next time.</source>
        <extracomment>%1 is the clock window&apos;s View menu.</extracomment>
        <translation>Le menu %1 de la fenêtre de l&apos;horloge change ce que montre le cadran. Ce que vous y cochez est gardé pour la prochaine fois.</translation>
    </message>
    <message>
        <source>%1 writes the time in words under the dial, such as &quot;quarter past three&quot;; %2 hides and shows the words with the digits.</source>
        <extracomment>%1 is the View menu&apos;s Time in Words, %2 the clock window&apos;s Hide/Show Time button.</extracomment>
        <translation>%1&#xa0;: écrit l&apos;heure en toutes lettres sous le cadran, par exemple «&#xa0;trois heures et quart&#xa0;»&#xa0;; %2 cache et montre les mots en même temps que les chiffres.</translation>
    </message>
    <message>
        <source>%1 (%2) says the time aloud. It is greyed out when the computer has no speech engine.</source>
        <extracomment>%1 is the View menu&apos;s Say the Time, %2 its shortcut key.</extracomment>
        <translation>%1 (%2)&#xa0;: dit l&apos;heure à voix haute. L&apos;option est grisée si l&apos;ordinateur n&apos;a pas de synthèse vocale.</translation>
    </message>
    <message>
        <source>%1 (%2) sets the clock to the computer&apos;s time of day.</source>
        <extracomment>%1 is the View menu&apos;s Time Now, %2 its shortcut key.</extracomment>
        <translation>%1 (%2)&#xa0;: met l&apos;horloge à l&apos;heure de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>%1 shows or hides the second hand.</source>
        <extracomment>%1 is the View menu&apos;s Second Hand.</extracomment>
        <translation>%1&#xa0;: montre ou cache l&apos;aiguille des secondes.</translation>
    </message>
    <message>
        <source>%1 writes the minutes, 5 to 55, round the dial; when the dial is large, every minute gets its number.</source>
        <extracomment>%1 is the View menu&apos;s Minute Numbers.</extracomment>
        <translation>%1&#xa0;: écrit les minutes, de 5 à 55, autour du cadran&#xa0;; quand le cadran est grand, chaque minute a son numéro.</translation>
    </message>
    <message>
        <source>%1 writes the hours as Roman numerals, I to XII, as on many church and station clocks; four is IV, as children read it in books.</source>
        <extracomment>%1 is the View menu&apos;s Roman Numerals.</extracomment>
        <translation>%1&#xa0;: écrit les heures en chiffres romains, de I à XII, comme sur beaucoup d&apos;horloges d&apos;église et de gare&#xa0;; le quatre s&apos;écrit IV, comme les enfants le lisent dans les livres.</translation>
    </message>
    <message>
        <source>%1 draws a dark blue hour hand and a thinner, nearly black minute hand that are easy to tell apart.</source>
        <extracomment>%1 is the View menu&apos;s Clear Hands.</extracomment>
        <translation>%1&#xa0;: une petite aiguille bleu foncé et une grande aiguille plus fine, presque noire, faciles à distinguer.</translation>
    </message>
    <message>
        <source>%1 makes the hour box count from 0 to 23 and shows 13 to 24 on the dial.</source>
        <extracomment>%1 is the View menu&apos;s 24-Hour Time.</extracomment>
        <translation>%1&#xa0;: la case des heures compte de 0 à 23 et le cadran montre aussi 13 à 24.</translation>
    </message>
    <message>
        <source>%1: every button that changes the hour or the minutes moves the hands too, without pressing %2.</source>
        <extracomment>%1 is the View menu&apos;s Hands Follow the Readout, %2 the clock window&apos;s SetTime button.</extracomment>
        <translation>%1&#xa0;: chaque bouton qui change l&apos;heure ou les minutes déplace aussi les aiguilles, sans appuyer sur %2.</translation>
    </message>
    <message>
        <source>%1 (%2) fills the whole screen; %2 or Esc leaves it.</source>
        <extracomment>%1 is the View menu&apos;s Full Screen, %2 its shortcut key.</extracomment>
        <translation>%1 (%2)&#xa0;: l&apos;horloge occupe tout l&apos;écran&#xa0;; %2 ou Échap pour en sortir.</translation>
    </message>
    <message>
        <source>%1 (%2) leaves only the dial, as large as it will go, for a projector or a whiteboard; %2 again brings everything back.</source>
        <extracomment>%1 is the View menu&apos;s Dial Only, %2 its shortcut key.</extracomment>
        <translation>%1 (%2)&#xa0;: seul le cadran reste, aussi grand que possible, pour un vidéoprojecteur ou un tableau interactif&#xa0;; %2 à nouveau pour tout retrouver.</translation>
    </message>
    <message>
        <source>%1 (%2) turns on %3, %4 and %5 together, for the whole class to see; %2 again brings each back as it was, and Esc leaves it.</source>
        <extracomment>%1 is the View menu&apos;s Projector, %2 its shortcut key, %3 Classroom Face, %4 Dial Only, %5 Full Screen.</extracomment>
        <translation>%1 (%2)&#xa0;: active d&apos;un coup %3, %4 et %5, pour que toute la classe voie bien&#xa0;; %2 à nouveau remet chaque réglage comme avant, et Échap en sort.</translation>
    </message>
    <message>
        <source>%1 on the main menu lets a child practise alone, in rounds of ten. There are three exercises:</source>
        <extracomment>%1 is the main menu&apos;s Practice.</extracomment>
        <translation>%1, dans le menu principal, permet à l&apos;enfant de s&apos;entraîner seul, par séries de dix. Il y a trois exercices&#xa0;:</translation>
    </message>
    <message>
        <source>%1: a time is given in digits; the child moves the hands and presses %2.</source>
        <extracomment>%1 is the exercise Set the clock, %2 Practice&apos;s Check button.</extracomment>
        <translation>%1&#xa0;: une heure est donnée en chiffres&#xa0;; l&apos;enfant place les aiguilles et appuie sur %2.</translation>
    </message>
    <message>
        <source>%1: the child reads the hands, picking one of four times at the first two levels and typing the time after that.</source>
        <extracomment>%1 is the exercise Read the clock.</extracomment>
        <translation>%1&#xa0;: l&apos;enfant lit les aiguilles&#xa0;; aux deux premiers niveaux il choisit parmi quatre heures, ensuite il tape l&apos;heure.</translation>
    </message>
    <message>
        <source>%1: part of the dial is shaded; the child gives the minutes it stands for, or sets the time it will be.</source>
        <extracomment>%1 is the exercise How long?</extracomment>
        <translation>%1&#xa0;: une partie du cadran est colorée&#xa0;; l&apos;enfant indique combien de minutes cela représente, ou règle l&apos;heure qu&apos;il sera.</translation>
    </message>
    <message>
        <source>Five levels make it harder step by step: %1, %2, %3, %4 and %5. A wrong answer is explained in words a child understands; after a second wrong try the right answer appears in light hands. At the end of a round the child sees stars and what to practise next.</source>
        <extracomment>%1 to %5 are the five levels, easiest first.</extracomment>
        <translation>Cinq niveaux rendent l&apos;exercice peu à peu plus difficile&#xa0;: %1, %2, %3, %4 et %5. Une erreur est expliquée avec des mots d&apos;enfant&#xa0;; après un deuxième essai raté, la bonne réponse apparaît avec des aiguilles claires. À la fin d&apos;une série, l&apos;enfant voit des étoiles et ce qu&apos;il doit encore travailler.</translation>
    </message>
    <message>
        <source>With %1 ticked, moving the long hand turns the short hand as on a real clock. It starts unticked at the first two levels, where a child learns where the short hand goes, and ticked from %2 on. With %3 ticked, a chime sounds for a right answer and at the end of a round.</source>
        <extracomment>%1 is Practice&apos;s Geared hands box, %2 the level Quarter hours, %3 Practice&apos;s Sound box.</extracomment>
        <translation>Quand la case %1 est cochée, la petite aiguille tourne avec la grande, comme sur une vraie horloge. La case est décochée aux deux premiers niveaux, où l&apos;enfant apprend où va la petite aiguille, et cochée à partir de %2. Quand la case %3 est cochée, un petit son accompagne chaque bonne réponse et la fin d&apos;une série.</translation>
    </message>
    <message>
        <source>Practice first asks %1 Each child picks their own name and picture; with %2, nothing is kept.</source>
        <extracomment>%1 is the question Practice starts with, %2 its Guest button.</extracomment>
        <translation>L&apos;entraînement commence par la question %1 Chaque enfant choisit son nom et son image&#xa0;; avec %2, rien n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>%1 on the main menu is for the teacher, behind a four-digit code chosen the first time. It shows the class as a grid of how sure each child is at each exercise and level, each child&apos;s most frequent mistakes and right answers over time, and the class list. In its settings the teacher can keep the whole class on one exercise and level; Practice&apos;s %2 box then shows that the choice is locked.</source>
        <extracomment>%1 is the main menu&apos;s Teacher, %2 Practice&apos;s Lock box.</extracomment>
        <translation>%1, dans le menu principal, est réservé à l&apos;enseignant et protégé par un code à quatre chiffres choisi la première fois. On y voit, sous forme de tableau, à quel point chaque enfant maîtrise chaque exercice et chaque niveau, les erreurs les plus fréquentes de chaque enfant, ses bonnes réponses au fil du temps, et la liste de la classe. Dans les réglages, l&apos;enseignant peut garder toute la classe sur un exercice et un niveau&#xa0;; la case %2 de l&apos;entraînement montre alors que le choix est verrouillé.</translation>
    </message>
    <message>
        <source>With the keyboard, Tab to the dial. The Left and Right arrow keys move the long hand (with Shift, five minutes), Up and Down or Page Up and Page Down the short hand. Enter checks the answer, Space goes on to the next one.</source>
        <translation>Au clavier&#xa0;: atteignez le cadran avec la touche Tab. Les flèches gauche et droite déplacent la grande aiguille (avec Maj, de cinq minutes), les flèches haut et bas ou Pg préc. et Pg suiv. la petite aiguille. Entrée vérifie la réponse, Espace passe à la suivante.</translation>
    </message>
    <message>
        <source>%1, for a projector, draws the numerals and the time in words twice the size, with clear hands and no second hand. While it is on, %2 and %3 are greyed out; turned off, they are back as you set them.</source>
        <extracomment>%1 is the View menu&apos;s Classroom Face, %2 its Second Hand, %3 its Clear Hands.</extracomment>
        <translation>%1&#xa0;: pour un vidéoprojecteur, les nombres et l&apos;heure en toutes lettres deviennent deux fois plus grands, les aiguilles sont contrastées et la trotteuse disparaît. Tant qu&apos;il est coché, les options %2 et %3 sont grisées&#xa0;; une fois décoché, elles reviennent comme vous les aviez réglées.</translation>
    </message>
    <message>
        <source>The class list</source>
        <translation>La liste de la classe</translation>
    </message>
    <message>
        <source>The teacher code</source>
        <translation>Le code enseignant</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>Fiches d&apos;exercices</translation>
    </message>
    <message>
        <source>The school&apos;s server</source>
        <translation>Le serveur de l&apos;école</translation>
    </message>
    <message>
        <source>The last four parts are about the teacher&apos;s work, under %1 on the main menu: the class list, the teacher code, worksheets and the school&apos;s server.</source>
        <extracomment>%1 is the main menu&apos;s Teacher.</extracomment>
        <translation>Les quatre dernières parties décrivent le travail de l&apos;enseignant (%1 dans le menu principal)&#xa0;: la liste de la classe, le code enseignant, les fiches d&apos;exercices et le serveur de l&apos;école.</translation>
    </message>
    <message>
        <source>%1 on the main menu opens the teacher&apos;s view. The class list is on its %2 tab. To add one child:</source>
        <extracomment>%1 is the main menu&apos;s Teacher, %2 the teacher&apos;s view&apos;s Children tab.</extracomment>
        <translation>Dans le menu principal, %1 ouvre l&apos;espace enseignant. La liste de la classe se trouve dans l&apos;onglet %2. Pour ajouter un élève&#xa0;:</translation>
    </message>
    <message>
        <source>Type the child&apos;s name in the name box.</source>
        <translation>Tapez le prénom de l&apos;élève dans la case du prénom.</translation>
    </message>
    <message>
        <source>Choose a picture. Each new child is offered one that no other child in the class has, as long as there are pictures left: a child who cannot read their name yet finds their picture.</source>
        <translation>Choisissez une image. Pour chaque nouvel élève, le programme propose une image qu&apos;aucun autre élève de la classe n&apos;a, tant qu&apos;il en reste&#xa0;: un élève qui ne sait pas encore lire son prénom se reconnaît à son image.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <extracomment>%1 is the Children tab&apos;s Add button.</extracomment>
        <translation>Cliquez sur %1.</translation>
    </message>
    <message>
        <source>To add the whole class at once, paste a column of names into the name box, one child a line. A list then shows who will be added before anything is; the button under it adds them, %1 adds nobody.</source>
        <extracomment>%1 is the Children tab&apos;s Cancel button.</extracomment>
        <translation>Pour ajouter toute la classe d&apos;un coup, collez une colonne de prénoms dans la case du prénom, un élève par ligne. Une liste montre alors qui sera ajouté, avant tout ajout&#xa0;; le bouton en dessous ajoute les élèves, %1 n&apos;ajoute personne.</translation>
    </message>
    <message>
        <source>%1 reads a class list from a file: a CSV file saved from a spreadsheet or the school&apos;s office, with a column of names (or of first names and last names), or a text file with one name a line. The same list shows first what will be added. Blank lines, names already in the class and names that are too long are not added; the list says why.</source>
        <extracomment>%1 is the Children tab&apos;s Import... button.</extracomment>
        <translation>Avec %1, vous chargez une liste de classe depuis un fichier&#xa0;: un fichier CSV enregistré depuis un tableur ou fourni par le secrétariat, avec une colonne de noms (ou de prénoms et de noms), ou un fichier texte avec un nom par ligne. La même liste montre d&apos;abord qui sera ajouté. Les lignes vides, les noms déjà présents dans la classe et les noms trop longs ne sont pas ajoutés&#xa0;; la liste dit pourquoi.</translation>
    </message>
    <message>
        <source>Pick a child in the list to change them: %1 gives the child the name typed in the name box. %2 takes the child off the class list, but their results stay, and %3 puts them back with everything they did.</source>
        <extracomment>%1 is the Children tab&apos;s Rename button, %2 its Remove, %3 its Bring Back.</extracomment>
        <translation>Pour modifier un élève, choisissez-le dans la liste&#xa0;: avec %1, il reçoit le prénom tapé dans la case du prénom. Avec %2, il quitte la liste de la classe, mais ses résultats sont gardés, et %3 le remet dans la liste avec tout ce qu&apos;il a fait.</translation>
    </message>
    <message>
        <source>The first time %1 is opened, it asks for a four-digit teacher code, typed twice. Choose one the class does not know. After that, type the code and press %2.</source>
        <extracomment>%1 is the main menu&apos;s Teacher, %2 the code page&apos;s Open button.</extracomment>
        <translation>La première fois que vous ouvrez %1, le programme demande un code enseignant à quatre chiffres, à saisir deux fois. Choisissez-en un que la classe ne connaît pas. Ensuite, saisissez le code et cliquez sur %2.</translation>
    </message>
    <message>
        <source>After five wrong codes in a row, the code box waits before it takes the next one: two seconds, then twice as long each time, up to a minute. Closing the window does not shorten the wait; the right code starts the count again.</source>
        <translation>Après cinq codes faux de suite, la case du code attend avant d&apos;accepter le suivant&#xa0;: deux secondes, puis deux fois plus longtemps à chaque fois, jusqu&apos;à une minute. Fermer la fenêtre ne raccourcit pas l&apos;attente&#xa0;; le bon code remet le compte à zéro.</translation>
    </message>
    <message>
        <source>To change the code, go to the %1 tab, type the new code twice under %2 and press %3. The teacher code is kept with the class record.</source>
        <extracomment>%1 is the teacher&apos;s view&apos;s Settings tab, %2 its Teacher code box, %3 its Change Code.</extracomment>
        <translation>Pour changer le code, allez dans l&apos;onglet %1, saisissez deux fois le nouveau code sous %2 et cliquez sur %3. Le code enseignant est enregistré avec les données de la classe.</translation>
    </message>
    <message>
        <source>Under %1 on the same tab, tick %2 and choose an exercise and a level: from its next round, %3 keeps every child on them.</source>
        <extracomment>%1 is the Settings tab&apos;s Practice box, %2 its Keep the class on, %3 the main menu&apos;s Practice.</extracomment>
        <translation>Dans le même onglet, sous %1, cochez %2 et choisissez un exercice et un niveau&#xa0;: à partir de la série suivante, %3 garde tous les élèves sur ce choix.</translation>
    </message>
    <message>
        <source>%1 on the main menu makes clock worksheets to print. Choose the kind of sheet, the level, how many clocks on a page, how many pages and a title. Each sheet has a number: the same number with the same choices makes the same sheet again, and %2 gives a new one.</source>
        <extracomment>%1 is the main menu&apos;s Worksheets, %2 the Worksheets window&apos;s New button.</extracomment>
        <translation>Dans le menu principal, %1 permet de créer des fiches d&apos;horloges à imprimer. Choisissez le type de fiche, le niveau, le nombre d&apos;horloges par page, le nombre de pages et un titre. Chaque fiche a un numéro&#xa0;: le même numéro avec les mêmes choix redonne la même fiche, et %2 en donne une nouvelle.</translation>
    </message>
    <message>
        <source>%1 writes the sheets into a PDF file, %2 sends them to a printer. With %3 ticked, the last page holds the answers.</source>
        <extracomment>%1 is the Worksheets window&apos;s Save as PDF..., %2 its Print..., %3 its Answer key box.</extracomment>
        <translation>Avec %1, vous enregistrez les fiches dans un fichier PDF, avec %2, vous les imprimez. Si %3 est coché, la dernière page donne les réponses.</translation>
    </message>
    <message>
        <source>The same sheets can be made without opening the program, for instance by a school&apos;s script: %1 writes one; %2 lists every choice.</source>
        <extracomment>%1 is a command typed in a terminal, %2 another.</extracomment>
        <translation>Les mêmes fiches peuvent être créées sans ouvrir le programme, par exemple par un script de l&apos;école&#xa0;: %1 en crée une&#xa0;; %2 donne la liste de tous les choix.</translation>
    </message>
    <message>
        <source>Without a server, the class list and the results stay on the computer where they were made. With the school&apos;s server, every computer of the class sends its answers there and fetches the others&apos;, so the teacher&apos;s view shows the whole class on each of them.</source>
        <translation>Sans serveur, la liste de la classe et les résultats restent sur l&apos;ordinateur où ils ont été saisis. Avec le serveur de l&apos;école, chaque ordinateur de la classe y envoie ses réponses et récupère celles des autres&#xa0;: l&apos;espace enseignant montre alors toute la classe sur chacun d&apos;eux.</translation>
    </message>
    <message>
        <source>On the %1 tab, under %2, type the server, database and user that the school&apos;s IT gives you, and press %3. The password is never typed here: IT puts it in a file on each computer. A box that is greyed out was set by IT for everyone on the computer.</source>
        <extracomment>%1 is the Settings tab, %2 its box The school&apos;s server, %3 that box&apos;s Save button.</extracomment>
        <translation>Dans l&apos;onglet %1, sous %2, saisissez le serveur, la base de données et l&apos;utilisateur que vous donne le service informatique, puis cliquez sur %3. Le mot de passe ne se tape jamais ici&#xa0;: le service informatique le met dans un fichier sur chaque ordinateur. Une case grisée a été fixée par le service informatique pour tous les utilisateurs de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Answers go to the server by themselves. %1 sends at once; the text above the buttons says when the computer last reached the server and how many answers are still waiting.</source>
        <extracomment>%1 is the Settings tab&apos;s Send Now button.</extracomment>
        <translation>Les réponses partent d&apos;elles-mêmes vers le serveur. Avec %1, elles partent tout de suite&#xa0;; le texte au-dessus des boutons indique quand l&apos;ordinateur a joint le serveur pour la dernière fois et combien de réponses attendent encore.</translation>
    </message>
    <message>
        <source>%1 writes the class&apos;s answers into a file for a spreadsheet. Next to %2, choose %3 for a spreadsheet in English, %4 for one in German or French.</source>
        <extracomment>%1 is the Settings tab&apos;s Export Answers (CSV)... button, %2 its Separator, %3 and %4 its two choices.</extracomment>
        <translation>Avec %1, vous enregistrez les réponses de la classe dans un fichier pour un tableur. À côté de %2, choisissez %4 pour un tableur en français ou en allemand, %3 pour un tableur en anglais.</translation>
    </message>
    <message>
        <source>For the school&apos;s IT: %1 prints what the server needs, %2 says what works and what is missing, and %3 adds a class list from a school&apos;s script. Everything is explained in %4.</source>
        <extracomment>%1 to %3 are commands typed in a terminal; %4 is a file&apos;s place.</extracomment>
        <translation>Pour le service informatique de l&apos;école&#xa0;: %1 affiche ce dont le serveur a besoin, %2 indique ce qui fonctionne et ce qui manque, et %3 ajoute une liste de classe depuis un script de l&apos;école. Tout est expliqué dans %4.</translation>
    </message>
    <message>
        <source>For parents: on the %1 tab, %2 makes one page about the child, to save as a PDF file or to print. It says what the child is secure at, what to practise next at home, with two clocks as examples, and how the child answered over the last weeks. %3 on the %4 tab makes a page for each child at once.</source>
        <extracomment>%1 is the teacher&apos;s view&apos;s Child tab, %2 its Report... button, %3 the Class tab&apos;s Reports for the class... button, %4 the Class tab.</extracomment>
        <translation>Pour les parents&#xa0;: dans l&apos;onglet %1, %2 prépare une page sur l&apos;élève, à enregistrer en PDF ou à imprimer. Elle indique ce que l&apos;élève a acquis, ce qu&apos;il peut travailler ensuite à la maison, avec deux horloges en exemple, et ses réponses des dernières semaines. %3 dans l&apos;onglet %4 prépare d&apos;un coup une page pour chaque élève.</translation>
    </message>
    <message>
        <source>The same pages can be made from a terminal: %1 for one child, %2 for the whole class.</source>
        <extracomment>%1 and %2 are commands typed in a terminal.</extracomment>
        <translation>Les mêmes pages peuvent aussi être créées depuis un terminal&#xa0;: %1 pour un élève, %2 pour toute la classe.</translation>
    </message>
    <message>
        <source>%1 on the same tab opens the worksheets set to what the child practises, at their level, with their name on the sheet and at least half of the clocks at the times they often get wrong, for instance quarter to. From a terminal: %2.</source>
        <extracomment>%1 is the Child tab&apos;s &quot;Worksheet for NAME...&quot; button, %2 a command typed in a terminal.</extracomment>
        <translation>%1, dans le même onglet, ouvre les fiches réglées sur ce que l&apos;élève travaille, à son niveau, avec son prénom sur la fiche et au moins la moitié des horloges sur les heures où il se trompe souvent, par exemple «&#xa0;moins le quart&#xa0;». Depuis un terminal&#xa0;: %2.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>PRÉNOM</translation>
    </message>
    <message>
        <source>One server keeps all the school&apos;s classes side by side, and each computer shows one of them. Under %1, type the class&apos;s name and press %2: the teacher&apos;s view, %3 and the export then show that class only, and the view asks for its teacher code. %4 gives the class shown a name, with its children and results. A computer that names no class shows the only class the server holds.</source>
        <extracomment>%1 is the Settings tab&apos;s box This computer&apos;s class, %2 its Use This Class button, %3 the title of Practice&apos;s first page, %4 the box&apos;s Give the Class This Name button.</extracomment>
        <translation>Un seul serveur réunit toutes les classes de l&apos;école, et chaque ordinateur en affiche une. Sous %1, tapez le nom de la classe et cliquez sur %2&#xa0;: l&apos;espace enseignant, %3 et l&apos;export n&apos;affichent alors que cette classe, et l&apos;espace enseignant demande le code enseignant de cette classe. %4 donne un nom à la classe affichée, qui garde ses élèves et leurs résultats. Un ordinateur pour lequel aucune classe n&apos;est indiquée affiche la seule classe du serveur.</translation>
    </message>
    <message>
        <source>Otherwise each child practises at their own level, which moves on when they are secure there. Under %1, choose %2, or %3: then the move waits on the child&apos;s page on the %4 tab until you accept it. There you can also pin a child&apos;s level.</source>
        <translation>Sinon, chaque élève s&apos;entraîne à son propre niveau, qui avance dès qu&apos;il l&apos;a acquis. Sous %1, choisissez %2 ou %3&#xa0;: avec %3, le passage attend sur la page de l&apos;élève, dans l&apos;onglet %4, jusqu&apos;à ce que vous l&apos;acceptiez. Vous pouvez aussi y fixer le niveau d&apos;un élève.</translation>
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
        <translation>Fermer</translation>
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
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>&amp;More Exercises</source>
        <translation>&amp;Autres exercices</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <translation>Exercice %1 sur %2</translation>
    </message>
    <message>
        <source>Type the answer as a number, like 25.</source>
        <translation>Écris la réponse en chiffres, par exemple 25.</translation>
    </message>
    <message>
        <source>Type the minutes as a number, like 25.</source>
        <translation>Écris les minutes en chiffres, comme 25.</translation>
    </message>
    <message>
        <source>Type the time, like %1 or %2.</source>
        <translation>Écris l&apos;heure, par exemple %1 ou %2.</translation>
    </message>
    <message>
        <source>Type the time as a 24-hour clock shows it, like %1.</source>
        <translation>Écris l&apos;heure comme l&apos;affiche une horloge de 24 heures, par exemple %1.</translation>
    </message>
    <message>
        <source>Round done: %1 of %2 right at the first try.</source>
        <translation>Série terminée&#xa0;: %1 sur %2 justes du premier coup.</translation>
    </message>
    <message>
        <source>New Round</source>
        <translation>Nouvelle série</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Keeps this exercise and level for the class.</source>
        <translation>Garde cet exercice et ce niveau pour la classe.</translation>
    </message>
    <message>
        <source>Geared hands</source>
        <translation>Aiguilles liées</translation>
    </message>
    <message>
        <source>The short hand moves on with the long hand, as on a real clock.</source>
        <translation>La petite aiguille avance avec la grande, comme sur une vraie horloge.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Start a new round?</source>
        <translation>Commencer une nouvelle série&#xa0;?</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>Change who is practising.</source>
        <translation>Changer d&apos;élève.</translation>
    </message>
    <message>
        <source>Results are not being kept.</source>
        <translation>Les résultats ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>Practice goes on without keeping results.</source>
        <translation>On peut continuer à s&apos;entraîner, mais les résultats ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>The teacher keeps the class on this exercise and level.</source>
        <translation>Cet exercice et ce niveau ont été fixés pour la classe.</translation>
    </message>
    <message>
        <source>Practice goes on, and its results will be kept as soon as the file takes them again.</source>
        <translation>On peut continuer à s&apos;entraîner&#xa0;; les résultats seront enregistrés dès que l&apos;enregistrement sera de nouveau possible.</translation>
    </message>
    <message>
        <source>Results are kept later.</source>
        <translation>Les résultats seront enregistrés plus tard.</translation>
    </message>
    <message>
        <source>The teacher keeps the class on %1, %2 from this round.</source>
        <translation>À partir de cette série, la classe reste sur «&#xa0;%1&#xa0;», niveau «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The class chooses the exercise and level again from this round.</source>
        <translation>À partir de cette série, la classe choisit de nouveau elle-même l&apos;exercice et le niveau.</translation>
    </message>
    <message>
        <source>The results that waited are kept now.</source>
        <translation>Les résultats en attente sont maintenant enregistrés.</translation>
    </message>
    <message numerus="yes">
        <source>%n answers given in Practice were not kept.</source>
        <translation>
            <numerusform>%n réponse donnée à l&apos;entraînement n&apos;a pas été enregistrée.</numerusform>
            <numerusform>%n réponses données à l&apos;entraînement n&apos;ont pas été enregistrées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds were not kept.</source>
        <translation>
            <numerusform>%n série n&apos;a pas été enregistrée.</numerusform>
            <numerusform>%n séries n&apos;ont pas été enregistrées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WhoIsPractising</name>
    <message>
        <source>Who is practising?</source>
        <translation>Qui s&apos;entraîne&#xa0;?</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>Practise without keeping results.</source>
        <translation>S&apos;entraîner sans garder les résultats.</translation>
    </message>
    <message>
        <source>Results are not being kept.</source>
        <translation>Les résultats ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>The class is being fetched from the school&apos;s server.</source>
        <translation>Récupération de la classe sur le serveur de l&apos;école en cours…</translation>
    </message>
    <message>
        <source>To keep each child&apos;s results, add the children&apos;s names in the teacher&apos;s view.</source>
        <translation>Pour garder les résultats de chaque enfant, ajoutez les prénoms des enfants dans l&apos;espace enseignant.</translation>
    </message>
    <message numerus="yes">
        <source>%n children are on the class list; the first %1 are shown.</source>
        <translation>
            <numerusform>La liste de la classe compte %n élève&#xa0;; seuls les %1 premiers sont affichés.</numerusform>
            <numerusform>La liste de la classe compte %n élèves&#xa0;; seuls les %1 premiers sont affichés.</numerusform>
        </translation>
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
    <name>frmWorksheet</name>
    <message>
        <source>Worksheets</source>
        <translation>Fiches d&apos;exercices</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Clocks on a page</source>
        <translation>Horloges par page</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <translation>Ligne pour le nom et la date</translation>
    </message>
    <message>
        <source>Hour hand help</source>
        <translation>Aide pour la petite aiguille</translation>
    </message>
    <message>
        <source>Shades the hour hand&apos;s place, at the first three levels.</source>
        <translation>Colore la zone de la petite aiguille, aux trois premiers niveaux.</translation>
    </message>
    <message>
        <source>Minute numbers</source>
        <translation>Numéros des minutes</translation>
    </message>
    <message>
        <source>Roman numerals</source>
        <translation>Chiffres romains</translation>
    </message>
    <message>
        <source>I to XII on the clocks instead of 1 to 12.</source>
        <translation>I à XII sur les horloges au lieu de 1 à 12.</translation>
    </message>
    <message>
        <source>Times in words</source>
        <translation>Heures en toutes lettres</translation>
    </message>
    <message>
        <source>Draw the hands under times in words instead of digits.</source>
        <translation>Dessiner les aiguilles sous des heures en toutes lettres plutôt qu&apos;en chiffres.</translation>
    </message>
    <message>
        <source>Answer key as the last page</source>
        <translation>Corrigé en dernière page</translation>
    </message>
    <message>
        <source>Sheet number</source>
        <translation>Numéro de fiche</translation>
    </message>
    <message>
        <source>The same number and choices make the same sheet again.</source>
        <translation>Le même numéro avec les mêmes choix redonne la même fiche.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The printer could not start.</source>
        <translation>L&apos;impression n&apos;a pas pu commencer.</translation>
    </message>
    <message>
        <source>For %1: most of the times are of the kinds %1 gets wrong.</source>
        <translation>Pour %1&#xa0;: la plupart des heures sont des sortes d&apos;heure où %1 se trompe encore.</translation>
    </message>
</context>
<context>
    <name>frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Aide 1 – Informations générales</translation>
    </message>
    <message>
        <source>1. This is Educational FREEWARE and may be distributed without charge.</source>
        <translation>1. Ce logiciel éducatif est GRATUIT et peut être distribué sans frais.</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. D&apos;autres logiciels sur&#xa0;:  </translation>
    </message>
    <message>
        <source>3. Direct all questions to:</source>
        <translation>3. Adressez vos questions à&#xa0;:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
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
        <translation>Horavio est un logiciel gratuit&#xa0;: copiez-le et partagez-le librement, sans frais.</translation>
    </message>
    <message>
        <source>The Horavio Project</source>
        <translation>Le projet Horavio</translation>
    </message>
    <message>
        <source>1 Clockwork Lane</source>
        <translation>1, rue des Rouages</translation>
    </message>
    <message>
        <source>Springfield</source>
        <translation>Villeneuve</translation>
    </message>
</context>
<context>
    <name>sysinfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment.</translation>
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
        <translation>le fichier n&apos;a pas pu être ouvert&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the file could not be read: %1.</source>
        <translation>le fichier n&apos;a pas pu être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the file is too large (more than %1).</source>
        <translation>le fichier est trop volumineux (plus de %1).</translation>
    </message>
    <message>
        <source>the file could not be written: %1.</source>
        <translation>le fichier n&apos;a pas pu être écrit&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the file could not be written: %1. It was left as it was.</source>
        <translation>le fichier n&apos;a pas pu être écrit&#xa0;: %1. Il est resté tel quel.</translation>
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
        <source>field %1 (&quot;%2&quot;) is not a number.</source>
        <translation>le champ %1 («&#xa0;%2&#xa0;») n&apos;est pas un nombre.</translation>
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
        <translation>le dossier du programme est introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>the program&apos;s data files were not found in %1 nor in %2</source>
        <translation>les fichiers de données du programme sont introuvables, ni dans %1 ni dans %2</translation>
    </message>
    <message>
        <source>%1: the file could not be written: the folder %2 could not be made.
(%3)</source>
        <translation>%1&#xa0;: le fichier n&apos;a pas pu être écrit&#xa0;: le dossier %2 n&apos;a pas pu être créé.
(%3)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file ends after %n field(s).</source>
        <translation>
            <numerusform>le fichier se termine après %n champ.</numerusform>
            <numerusform>le fichier se termine après %n champs.</numerusform>
        </translation>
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
    <name>platform::ResultsStore</name>
    <message>
        <source>Results are not being kept.</source>
        <translation>Les résultats ne sont pas enregistrés.</translation>
    </message>
</context>
<context>
    <name>platform::Settings</name>
    <message>
        <source>Your choices cannot be remembered: %1</source>
        <translation>Vos choix ne peuvent pas être enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Set by the school&apos;s IT for everyone on this computer.</source>
        <translation>Fixé par le service informatique de l&apos;école pour tous les utilisateurs de cet ordinateur.</translation>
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
        <translation>Le texte n&apos;a pas pu être lu à voix haute&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>teacher::SqlStore</name>
    <message>
        <source>The results file %1</source>
        <translation>Le fichier de résultats %1</translation>
    </message>
    <message>
        <source>The school&apos;s results server %1</source>
        <translation>Le serveur de résultats de l&apos;école %1</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>%1 est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 est en lecture seule.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the disk is full or failing.</source>
        <translation>%1 ne peut pas être écrit : le disque est plein ou défaillant.</translation>
    </message>
    <message>
        <source>%1 is damaged or is not a results file. Nothing in it was changed.</source>
        <translation>%1 est endommagé ou n&apos;est pas un fichier de résultats. Rien n&apos;y a été modifié.</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2</source>
        <translation>%1 est injoignable : %2</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 ne peut pas être utilisé : %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 cannot be used: Qt&apos;s %2 driver is not installed.</source>
        <translation>%1 ne peut pas être utilisé : le pilote Qt %2 n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>%1 holds something other than Horavio&apos;s results. Nothing in it was changed.</source>
        <translation>%1 contient autre chose que des résultats d&apos;Horavio. Rien n&apos;y a été modifié.</translation>
    </message>
    <message>
        <source>%1 is a link to something other than a results file, or to nothing. Nothing was changed.</source>
        <translation>%1 est un lien qui ne mène pas à un fichier de résultats (ou ne mène nulle part). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Horavio (layout %2; this version knows up to %3). Nothing in it was changed.</source>
        <translation>%1 a été écrit par une version plus récente d&apos;Horavio (structure %2 ; cette version connaît jusqu&apos;à la structure %3). Rien n&apos;y a été modifié.</translation>
    </message>
    <message>
        <source>%1 has no child with the id %2.</source>
        <translation>%1 ne contient aucun enfant avec l&apos;identifiant %2.</translation>
    </message>
    <message>
        <source>A class needs a name.</source>
        <translation>Une classe a besoin d&apos;un nom.</translation>
    </message>
    <message>
        <source>%1 holds a class named %2 already.</source>
        <translation>%1 contient déjà une classe nommée %2.</translation>
    </message>
</context>
<context>
    <name>teacher::ServerWords</name>
    <message>
        <source>The school&apos;s server asks for a password: put it in ~/.pgpass</source>
        <translation>Le serveur de l&apos;école demande un mot de passe&#xa0;: inscrivez-le dans ~/.pgpass</translation>
    </message>
    <message>
        <source>The school&apos;s server refused the password of the role %1: correct it in ~/.pgpass.</source>
        <translation>Le serveur de l&apos;école a refusé le mot de passe du rôle %1&#xa0;: corrigez-le dans ~/.pgpass.</translation>
    </message>
    <message>
        <source>The school&apos;s server does not let this computer in: IT adds a line for it to the server&apos;s pg_hba.conf.</source>
        <translation>Le serveur de l&apos;école n&apos;accepte pas cet ordinateur&#xa0;: le service informatique doit l&apos;ajouter au fichier pg_hba.conf du serveur.</translation>
    </message>
    <message>
        <source>The school&apos;s server has no role %1: check the user in Settings, or ask IT to make it.</source>
        <translation>Le serveur de l&apos;école n&apos;a pas de rôle %1&#xa0;: vérifiez l&apos;utilisateur dans les Réglages, ou demandez au service informatique de le créer.</translation>
    </message>
    <message>
        <source>The school&apos;s server has no database %1: check the database in Settings, or ask IT to make it.</source>
        <translation>Le serveur de l&apos;école n&apos;a pas de base de données %1&#xa0;: vérifiez la base dans les Réglages, ou demandez au service informatique de la créer.</translation>
    </message>
    <message>
        <source>The name %1 of the school&apos;s server is not known on this network.</source>
        <translation>Le nom %1 du serveur de l&apos;école est inconnu sur ce réseau.</translation>
    </message>
    <message>
        <source>Nothing answers at %1, port %2: the server is off, or the server&apos;s address in Settings is wrong.</source>
        <translation>Personne ne répond à %1, port %2&#xa0;: le serveur est éteint, ou son adresse dans les Réglages est fausse.</translation>
    </message>
    <message>
        <source>The school&apos;s server at %1 did not answer in time.</source>
        <translation>Le serveur de l&apos;école (%1) n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>make tables in the schema %1</source>
        <translation>créer des tables dans le schéma %1</translation>
    </message>
    <message>
        <source>use the schema %1</source>
        <translation>utiliser le schéma %1</translation>
    </message>
    <message>
        <source>number rows with the sequence %1</source>
        <translation>numéroter des lignes avec la séquence %1</translation>
    </message>
    <message>
        <source>connect to the database %1</source>
        <translation>se connecter à la base de données %1</translation>
    </message>
    <message>
        <source>change the column %1</source>
        <translation>modifier la colonne %1</translation>
    </message>
    <message>
        <source>read the table %1</source>
        <translation>lire la table %1</translation>
    </message>
    <message>
        <source>add rows to the table %1</source>
        <translation>ajouter des lignes à la table %1</translation>
    </message>
    <message>
        <source>add or change rows of the table %1</source>
        <translation>ajouter ou modifier des lignes de la table %1</translation>
    </message>
    <message>
        <source>delete rows of the table %1</source>
        <translation>supprimer des lignes de la table %1</translation>
    </message>
    <message>
        <source>empty the table %1</source>
        <translation>vider la table %1</translation>
    </message>
    <message>
        <source>change rows of the table %1</source>
        <translation>modifier des lignes de la table %1</translation>
    </message>
    <message>
        <source>The role may not %1 on the school&apos;s server.</source>
        <translation>Le rôle n&apos;a pas le droit de %1 sur le serveur de l&apos;école.</translation>
    </message>
    <message>
        <source>The role %1 may not %2 on the school&apos;s server. IT gives it the rights it needs with: %3</source>
        <translation>Le rôle %1 n&apos;a pas le droit de %2 sur le serveur de l&apos;école. Le service informatique lui donne les droits nécessaires avec&#xa0;: %3</translation>
    </message>
    <message>
        <source>The school&apos;s server has no tables for Horavio yet in the database %1, and the role %2 may not make them. IT sets them up with: %3</source>
        <translation>Le serveur de l&apos;école n&apos;a pas encore de tables pour Horavio dans la base de données %1, et le rôle %2 n&apos;a pas le droit de les créer. Le service informatique les installe avec&#xa0;: %3</translation>
    </message>
    <message>
        <source>The school&apos;s server has the tables of an earlier version of Horavio in the database %1 (layout %2; this version needs %3), and the role %4 may not change them. IT upgrades them with: %5</source>
        <translation>Le serveur de l&apos;école a dans la base de données %1 les tables d&apos;une version antérieure d&apos;Horavio (structure %2&#xa0;; cette version a besoin de la %3), et le rôle %4 n&apos;a pas le droit de les modifier. Le service informatique les met à jour avec&#xa0;: %5</translation>
    </message>
</context>
<context>
    <name>teacher::ServerAddress</name>
    <message>
        <source>&quot;%1&quot; on %2:%3</source>
        <translation>«&#xa0;%1&#xa0;» sur %2:%3</translation>
    </message>
</context>
<context>
    <name>frmTeacher</name>
    <message>
        <source>Teacher</source>
        <translation>Espace enseignant</translation>
    </message>
    <message>
        <source>Export the class&apos;s answers</source>
        <translation>Exporter les réponses de la classe</translation>
    </message>
    <message>
        <source>answers.csv</source>
        <translation>reponses.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Teacher code</source>
        <translation>Code enseignant</translation>
    </message>
    <message>
        <source>The same code again</source>
        <translation>Le même code une deuxième fois</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Most frequent mistakes</source>
        <translation>Erreurs les plus fréquentes</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Prénom&#xa0;:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image&#xa0;:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Bring Back</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>A child who is removed keeps their results and can be brought back.</source>
        <translation>Un élève retiré de la liste garde ses résultats et peut être rétabli.</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>S&apos;entraîner</translation>
    </message>
    <message>
        <source>Keep the class on</source>
        <translation>Fixer pour la classe&#xa0;:</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Nouveau code</translation>
    </message>
    <message>
        <source>Change Code</source>
        <translation>Changer le code</translation>
    </message>
    <message>
        <source>New code, twice:</source>
        <translation>Nouveau code, deux fois&#xa0;:</translation>
    </message>
    <message>
        <source>The school&apos;s server</source>
        <translation>Serveur de l&apos;école</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de données&#xa0;:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>The password is never kept here: put it in ~/.pgpass (or the file PGPASSFILE names).</source>
        <translation>Le mot de passe n&apos;est jamais enregistré ici&#xa0;: mettez-le dans ~/.pgpass (ou dans le fichier indiqué par PGPASSFILE).</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Send Now</source>
        <translation>Envoyer maintenant</translation>
    </message>
    <message>
        <source>Export Answers (CSV)...</source>
        <translation>Exporter les réponses (CSV)…</translation>
    </message>
    <message>
        <source>Comma (numbers like 2.5)</source>
        <translation>Virgule (nombres comme 2.5)</translation>
    </message>
    <message>
        <source>Semicolon (numbers like 2,5)</source>
        <translation>Point-virgule (nombres comme 2,5)</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Séparateur&#xa0;:</translation>
    </message>
    <message>
        <source>Choose a four-digit teacher code, and type it twice. The class should not know it.</source>
        <translation>Choisissez un code enseignant à quatre chiffres et saisissez-le deux fois. La classe ne doit pas le connaître.</translation>
    </message>
    <message>
        <source>Type the teacher code.</source>
        <translation>Saisissez le code enseignant.</translation>
    </message>
    <message>
        <source>The code is four digits.</source>
        <translation>Le code comporte quatre chiffres.</translation>
    </message>
    <message>
        <source>The two codes are not the same.</source>
        <translation>Les deux codes ne sont pas identiques.</translation>
    </message>
    <message>
        <source>That is not the teacher code.</source>
        <translation>Ce n&apos;est pas le code enseignant.</translation>
    </message>
    <message>
        <source>The teacher code is kept with the class on the school&apos;s server, and this computer has not fetched the class from it yet. The teacher&apos;s view opens as soon as it has.</source>
        <translation>Le code enseignant est conservé avec la classe sur le serveur de l&apos;école, et cet ordinateur n&apos;y a pas encore récupéré la classe. L&apos;espace enseignant s&apos;ouvrira dès que ce sera fait.</translation>
    </message>
    <message>
        <source>The teacher code is kept with the class on the school&apos;s server, which cannot be reached: %1 The teacher&apos;s view opens once this computer has fetched the class from it.</source>
        <translation>Le code enseignant est conservé avec la classe sur le serveur de l&apos;école, qui est injoignable&#xa0;: %1 L&apos;espace enseignant s&apos;ouvrira dès que cet ordinateur y aura récupéré la classe.</translation>
    </message>
    <message>
        <source>This class holds children but no teacher code, neither on this computer nor on the school&apos;s server, so the teacher&apos;s view stays closed. To open it, open the teacher&apos;s view once on a computer of the class whose horavio.conf still holds the teacher code: it gives the code to the class, and this computer fetches it.</source>
        <translation>Cette classe contient des élèves mais aucun code enseignant, ni sur cet ordinateur ni sur le serveur de l&apos;école&#xa0;: l&apos;espace enseignant reste donc fermé. Pour l&apos;ouvrir, ouvrez une fois l&apos;espace enseignant sur un ordinateur de la classe dont le fichier horavio.conf contient encore le code enseignant&#xa0;: il transmet le code à la classe, et cet ordinateur le récupère.</translation>
    </message>
    <message>
        <source>The teacher&apos;s view stays closed until the class record can be read, in case it holds children: %1</source>
        <translation>L&apos;espace enseignant reste fermé tant que les données de la classe ne peuvent pas être lues, car des élèves y sont peut-être déjà inscrits&#xa0;: %1</translation>
    </message>
    <message>
        <source>This class record holds children but no teacher code, and horavio.conf holds none either, so the teacher&apos;s view stays closed. To open it, put back the horavio.conf that held the teacher code. Or move the results file %1 somewhere else: Horavio then starts a new, empty class, and the view asks for a new code.</source>
        <translation>Ces données de classe contiennent des élèves mais aucun code enseignant, et horavio.conf n&apos;en contient pas non plus&#xa0;: l&apos;espace enseignant reste donc fermé. Pour l&apos;ouvrir, remettez en place le fichier horavio.conf qui contenait le code enseignant. Ou déplacez ailleurs le fichier de résultats %1&#xa0;: Horavio commence alors une nouvelle classe, vide, et l&apos;espace enseignant demande un nouveau code.</translation>
    </message>
    <message numerus="yes">
        <source>That is not the teacher code. Wait %n second(s) before the next try.</source>
        <translation>
            <numerusform>Ce n&apos;est pas le code enseignant. Attendez %n seconde avant le prochain essai.</numerusform>
            <numerusform>Ce n&apos;est pas le code enseignant. Attendez %n secondes avant le prochain essai.</numerusform>
        </translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>%1 (removed)</source>
        <translation>%1 (retiré de la liste)</translation>
    </message>
    <message>
        <source>Type the child&apos;s name first.</source>
        <translation>Saisissez d&apos;abord le prénom de l&apos;élève.</translation>
    </message>
    <message>
        <source>Practice keeps the class on %1, %2 from its next round.</source>
        <translation>À partir de la prochaine série, l&apos;entraînement restera sur «&#xa0;%1&#xa0;», niveau «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The class chooses the exercise and level in Practice.</source>
        <translation>La classe choisit elle-même l&apos;exercice et le niveau.</translation>
    </message>
    <message>
        <source>The teacher code is changed.</source>
        <translation>Le code enseignant a été changé.</translation>
    </message>
    <message>
        <source>The teacher code is not changed: %1</source>
        <translation>Le code enseignant n&apos;a pas été changé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Results are kept.</source>
        <translation>Les résultats sont enregistrés.</translation>
    </message>
    <message>
        <source>No server is set: results stay on this computer.</source>
        <translation>Aucun serveur configuré&#xa0;: les résultats restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Saved. The server is used from the next start.</source>
        <translation>Enregistré. Le serveur sera utilisé au prochain démarrage.</translation>
    </message>
    <message>
        <source>Saved, and used from now on.</source>
        <translation>Enregistré, et utilisé dès maintenant.</translation>
    </message>
    <message>
        <source>Sent, and the class brought up to date.</source>
        <translation>Envoyé, et la classe est à jour.</translation>
    </message>
    <message>
        <source>Sending to the school&apos;s server...</source>
        <translation>Envoi au serveur de l&apos;école…</translation>
    </message>
    <message>
        <source>Sending waits for the school&apos;s server to answer.</source>
        <translation>L&apos;envoi attend une réponse du serveur de l&apos;école.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows on the school&apos;s server could not be read.</source>
        <translation>
            <numerusform>%n résultat enregistré sur le serveur de l&apos;école n&apos;a pas pu être lu.</numerusform>
            <numerusform>%n résultats enregistrés sur le serveur de l&apos;école n&apos;ont pas pu être lus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The school&apos;s server refused %n rows, which wait on this computer:</source>
        <translation>
            <numerusform>Le serveur de l&apos;école a refusé %n résultat, qui attend sur cet ordinateur&#xa0;:</numerusform>
            <numerusform>Le serveur de l&apos;école a refusé %n résultats, qui attendent sur cet ordinateur&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exporté dans %1.</translation>
    </message>
    <message>
        <source>Answers and rounds waiting for the server: %1.</source>
        <translation>Réponses et séries en attente du serveur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached: the class as it was at %1, and what was answered on this computer since.</source>
        <translation>Le serveur de l&apos;école est injoignable&#xa0;: la classe telle qu&apos;elle était le %1, et ce qui a été répondu sur cet ordinateur depuis.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached: only what was answered on this computer.</source>
        <translation>Le serveur de l&apos;école est injoignable&#xa0;: seulement ce qui a été répondu sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The whole class, as the school&apos;s server had it at %1.</source>
        <translation>Toute la classe, telle que le serveur de l&apos;école l&apos;avait le %1.</translation>
    </message>
    <message>
        <source>Reaching the school&apos;s server...</source>
        <translation>Connexion au serveur de l&apos;école…</translation>
    </message>
    <message>
        <source>Last in touch with the server at %1.</source>
        <translation>Dernier contact avec le serveur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Right answers per week</source>
        <translation>Réponses justes par semaine</translation>
    </message>
    <message>
        <source>Right answers per day</source>
        <translation>Réponses justes par jour</translation>
    </message>
    <message>
        <source>Not right</source>
        <translation>Fausses</translation>
    </message>
    <message numerus="yes">
        <source>Secure: at least %1 of the last %n answer(s) of each kind of time the level teaches right (o&apos;clock, half past...). Point at a cell to see each kind of time; ▶ marks a child&apos;s own level. Double-click a child to see their page.</source>
        <translation>
            <numerusform>Acquis&#xa0;: la dernière réponse (%1 sur %n) de chaque sorte d&apos;heure que le niveau enseigne est juste (heure pile, et demie…). Pointez une case pour voir chaque sorte d&apos;heure&#xa0;; ▶ marque le niveau où l&apos;élève s&apos;entraîne. Un double-clic sur un élève ouvre sa page.</numerusform>
            <numerusform>Acquis&#xa0;: au moins %1 des %n dernières réponses de chaque sorte d&apos;heure que le niveau enseigne sont justes (heure pile, et demie…). Pointez une case pour voir chaque sorte d&apos;heure&#xa0;; ▶ marque le niveau où l&apos;élève s&apos;entraîne. Un double-clic sur un élève ouvre sa page.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n children are on the class list; the first %1 are shown.</source>
        <translation>
            <numerusform>La liste de la classe compte %n élève&#xa0;; seuls les %1 premiers sont affichés.</numerusform>
            <numerusform>La liste de la classe compte %n élèves&#xa0;; seuls les %1 premiers sont affichés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Adds the children of a class list: a CSV file from a spreadsheet, or a text file with one name a line.</source>
        <translation>Ajoute les élèves d&apos;une liste de classe&#xa0;: un fichier CSV issu d&apos;un tableur, ou un fichier texte avec un nom par ligne.</translation>
    </message>
    <message>
        <source>Import a class list</source>
        <translation>Importer une liste de classe</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;All files (*)</source>
        <translation>Listes de classe (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Before the children are added</source>
        <translation>Avant d&apos;ajouter les élèves</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>Rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>Nothing was added. %1</source>
        <translation>Rien n&apos;a été ajouté. %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Child(ren)</source>
        <translation>
            <numerusform>Ajouter %n élève</numerusform>
            <numerusform>Ajouter %n élèves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n child(ren) added.</source>
        <translation>
            <numerusform>%n élève ajouté.</numerusform>
            <numerusform>%n élèves ajoutés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped.</source>
        <translation>
            <numerusform>%n ligne ignorée.</numerusform>
            <numerusform>%n lignes ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Report...</source>
        <translation>Bilan…</translation>
    </message>
    <message>
        <source>Reports for the class...</source>
        <translation>Bilans de la classe…</translation>
    </message>
    <message>
        <source>This computer&apos;s class</source>
        <translation>La classe de cet ordinateur</translation>
    </message>
    <message>
        <source>Use This Class</source>
        <translation>Utiliser cette classe</translation>
    </message>
    <message>
        <source>This computer shows the class of this name, and only it. A class not on the list yet starts empty.</source>
        <translation>Cet ordinateur n&apos;affiche que la classe qui porte ce nom. Une classe qui n&apos;est pas encore dans la liste est créée vide.</translation>
    </message>
    <message>
        <source>Give the Class This Name</source>
        <translation>Donner ce nom à la classe</translation>
    </message>
    <message>
        <source>The class shown now keeps its children and results, under this name.</source>
        <translation>La classe affichée prend ce nom et garde ses élèves et leurs résultats.</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe&#xa0;:</translation>
    </message>
    <message>
        <source>The class shown has no name. A school with several classes gives each its name.</source>
        <translation>La classe affichée n&apos;a pas de nom. Si l&apos;école a plusieurs classes, donnez un nom à chacune.</translation>
    </message>
    <message>
        <source>This computer shows the class %1.</source>
        <translation>Cet ordinateur affiche la classe %1.</translation>
    </message>
    <message>
        <source>This computer names no class: it shows the one class its record holds.</source>
        <translation>Aucune classe n&apos;est indiquée pour cet ordinateur&#xa0;: il affiche la seule classe enregistrée.</translation>
    </message>
    <message>
        <source>This computer shows the class %1 from now on.</source>
        <translation>Cet ordinateur affiche désormais la classe %1.</translation>
    </message>
    <message>
        <source>Type the class&apos;s name first.</source>
        <translation>Tapez d&apos;abord le nom de la classe.</translation>
    </message>
    <message>
        <source>The class is called %1 from now on.</source>
        <translation>La classe s&apos;appelle désormais %1.</translation>
    </message>
    <message>
        <source>Worksheet...</source>
        <translation>Fiche...</translation>
    </message>
    <message>
        <source>Worksheet for %1...</source>
        <translation>Fiche pour %1...</translation>
    </message>
    <message>
        <source>Not yet secure at: %1</source>
        <translation>Pas encore acquis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Practises here now.</source>
        <translation>S&apos;entraîne ici en ce moment.</translation>
    </message>
    <message>
        <source>Practice asks to move the child on to here: see their page.</source>
        <translation>«&#xa0;S&apos;entraîner&#xa0;» propose de faire passer l&apos;élève ici&#xa0;: voir sa page.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>pinned by the teacher</source>
        <translation>fixé par l&apos;enseignant</translation>
    </message>
    <message>
        <source>asked by Practice, waiting</source>
        <translation>proposé par «&#xa0;S&apos;entraîner&#xa0;», en attente</translation>
    </message>
    <message>
        <source>moved by Practice</source>
        <translation>avancé par «&#xa0;S&apos;entraîner&#xa0;»</translation>
    </message>
    <message>
        <source>Move on</source>
        <translation>Faire avancer</translation>
    </message>
    <message>
        <source>Exercise to pin</source>
        <translation>Exercice à fixer</translation>
    </message>
    <message>
        <source>Level to pin</source>
        <translation>Niveau à fixer</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixer</translation>
    </message>
    <message>
        <source>Let it move on</source>
        <translation>Laisser avancer seul</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: no level yet</source>
        <translation>%1&#xa0;: pas encore de niveau</translation>
    </message>
    <message>
        <source>%1: %2, %3 (%4)</source>
        <translation>%1&#xa0;: %2, %3 (%4)</translation>
    </message>
    <message>
        <source>Practice asks to move this child to %1, %2.</source>
        <translation>«&#xa0;S&apos;entraîner&#xa0;» propose de faire passer cet élève à %1, %2.</translation>
    </message>
    <message>
        <source>Pinned at %1, %2: Practice keeps the child there.</source>
        <translation>Fixé à %1, %2&#xa0;: «&#xa0;S&apos;entraîner&#xa0;» garde l&apos;élève à ce niveau.</translation>
    </message>
    <message>
        <source>Moved on to %1, %2.</source>
        <translation>Passé à %1, %2.</translation>
    </message>
    <message>
        <source>Practice moves the child on by themselves again.</source>
        <translation>«&#xa0;S&apos;entraîner&#xa0;» fait de nouveau avancer l&apos;élève tout seul.</translation>
    </message>
    <message>
        <source>Each child&apos;s level</source>
        <translation>Le niveau de chaque élève</translation>
    </message>
    <message>
        <source>Moves on by itself</source>
        <translation>Avance tout seul</translation>
    </message>
    <message>
        <source>Asks the teacher first</source>
        <translation>Demande d&apos;abord à l&apos;enseignant</translation>
    </message>
    <message>
        <source>A child ready to move on waits for you, on their page.</source>
        <translation>Quand un élève est prêt à avancer, le passage vous attend sur sa page.</translation>
    </message>
    <message>
        <source>A child moves on by themselves when ready.</source>
        <translation>Un élève avance tout seul quand il est prêt.</translation>
    </message>
</context>
<context>
    <name>draw::ChildPicture</name>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Fleur</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Poisson</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Arbre</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Red Balloon</source>
        <translation>Ballon rouge</translation>
    </message>
    <message>
        <source>Green Apple</source>
        <translation>Pomme verte</translation>
    </message>
    <message>
        <source>Blue Boat</source>
        <translation>Bateau bleu</translation>
    </message>
    <message>
        <source>Purple Kite</source>
        <translation>Cerf-volant violet</translation>
    </message>
    <message>
        <source>Blue Drop</source>
        <translation>Goutte bleue</translation>
    </message>
    <message>
        <source>Light Blue Cloud</source>
        <translation>Nuage bleu clair</translation>
    </message>
    <message>
        <source>Green Leaf</source>
        <translation>Feuille verte</translation>
    </message>
    <message>
        <source>Red Mushroom</source>
        <translation>Champignon rouge</translation>
    </message>
    <message>
        <source>Green Balloon</source>
        <translation>Ballon vert</translation>
    </message>
    <message>
        <source>Yellow Apple</source>
        <translation>Pomme jaune</translation>
    </message>
    <message>
        <source>Orange Boat</source>
        <translation>Bateau orange</translation>
    </message>
    <message>
        <source>Turquoise Kite</source>
        <translation>Cerf-volant turquoise</translation>
    </message>
    <message>
        <source>Purple Drop</source>
        <translation>Goutte violette</translation>
    </message>
    <message>
        <source>Pink Cloud</source>
        <translation>Nuage rose</translation>
    </message>
    <message>
        <source>Orange Leaf</source>
        <translation>Feuille orange</translation>
    </message>
    <message>
        <source>Brown Mushroom</source>
        <translation>Champignon marron</translation>
    </message>
</context>
<context>
    <name>teacher::ClassExport</name>
    <message>
        <source>Child</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>UTC offset</source>
        <translation>Décalage UTC</translation>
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
        <source>Asked</source>
        <translation>Demandé</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Répondu</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>teacher::Names</name>
    <message>
        <source>Exercise %1</source>
        <translation>Exercice %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>swaps the hands</source>
        <translation>inverse les aiguilles</translation>
    </message>
    <message>
        <source>does not count on past the 12</source>
        <translation>ne continue pas à compter après le 12</translation>
    </message>
    <message>
        <source>puts the short hand on the number, not on its way to the next</source>
        <translation>met la petite aiguille pile sur le nombre au lieu d&apos;entre deux</translation>
    </message>
    <message>
        <source>gets the hour one out</source>
        <translation>se trompe d&apos;une heure</translation>
    </message>
    <message>
        <source>puts the short hand a little off its place</source>
        <translation>place la petite aiguille un peu à côté</translation>
    </message>
    <message>
        <source>reads the minutes as the number</source>
        <translation>lit le nombre comme des minutes</translation>
    </message>
    <message>
        <source>is five minutes out</source>
        <translation>se trompe de cinq minutes</translation>
    </message>
    <message>
        <source>is one minute out</source>
        <translation>se trompe d&apos;une minute</translation>
    </message>
    <message>
        <source>counts a few minutes too many</source>
        <translation>compte quelques minutes de trop</translation>
    </message>
    <message>
        <source>counts a few minutes too few</source>
        <translation>ne compte pas assez de minutes</translation>
    </message>
    <message>
        <source>answers in hours where minutes are asked</source>
        <translation>répond en heures quand on demande des minutes</translation>
    </message>
    <message>
        <source>miscounts the hours</source>
        <translation>se trompe en comptant les heures</translation>
    </message>
    <message>
        <source>turns the clock back instead of on</source>
        <translation>tourne l&apos;horloge en arrière au lieu d&apos;avancer</translation>
    </message>
    <message>
        <source>counts the minutes the wrong way round</source>
        <translation>compte les minutes dans le mauvais sens</translation>
    </message>
    <message>
        <source>mixes up quarter past and quarter to</source>
        <translation>confond «&#xa0;et quart&#xa0;» et «&#xa0;moins le quart&#xa0;»</translation>
    </message>
    <message>
        <source>reads minutes to the hour as past it</source>
        <translation>prend les minutes avant l&apos;heure pour des minutes après</translation>
    </message>
    <message>
        <source>reads minutes past the hour as to the next</source>
        <translation>lit les minutes après l&apos;heure comme des minutes avant l&apos;heure suivante</translation>
    </message>
    <message>
        <source>counts the minutes from the short hand</source>
        <translation>compte les minutes à partir de la petite aiguille</translation>
    </message>
    <message>
        <source>reads the next hour just before it</source>
        <translation>lit déjà l&apos;heure suivante juste avant l&apos;heure pile</translation>
    </message>
    <message>
        <source>takes the times away as numbers</source>
        <translation>soustrait les heures comme des nombres</translation>
    </message>
    <message>
        <source>counts the mark it starts on</source>
        <translation>compte aussi le trait de départ</translation>
    </message>
    <message>
        <source>names the hour passed where “to” or “halb” names the next</source>
        <translation>dit l&apos;heure passée au lieu de l&apos;heure qui vient avec «&#xa0;moins&#xa0;»</translation>
    </message>
    <message>
        <source>other wrong answers</source>
        <translation>autres réponses fausses</translation>
    </message>
    <message>
        <source>Not tried</source>
        <translation>Non abordé</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>En cours d&apos;acquisition</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Acquis</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n time(s))</source>
        <translation>
            <numerusform>%1 (une fois)</numerusform>
            <numerusform>%1 (%n fois)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n réponse</numerusform>
            <numerusform>%n réponses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them right</source>
        <translation>
            <numerusform>dont %n juste</numerusform>
            <numerusform>dont %n justes</numerusform>
        </translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Pas encore de réponses.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>The child&apos;s answers, then how many of them were right: &quot;5 answers, 3 of them right.&quot;</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>mixes up a.m. and p.m.</source>
        <translation>confond le matin et l&apos;après-midi</translation>
    </message>
    <message>
        <source>names the wrong part of the day</source>
        <translation>se trompe de moment de la journée</translation>
    </message>
    <message>
        <source>adds or takes away 10 instead of 12</source>
        <translation>ajoute ou enlève 10 au lieu de 12</translation>
    </message>
    <message>
        <source>leaves an afternoon hour as the dial shows it (3:00 for 15:00)</source>
        <translation>écrit une heure de l&apos;après-midi telle que le cadran la montre (3 h au lieu de 15 h)</translation>
    </message>
    <message>
        <source>writes 12:30 for half past midnight instead of 00:30</source>
        <translation>écrit 12 h 30 au lieu de 0 h 30 pour minuit et demie</translation>
    </message>
    <message>
        <source>writes midnight as 24:00, not 00:00</source>
        <translation>écrit 24 h au lieu de 0 h pour minuit</translation>
    </message>
    <message>
        <source>takes a time after noon for one after midnight</source>
        <translation>prend une heure après midi pour une heure après minuit</translation>
    </message>
    <message>
        <source>counts time in hundreds (100 minutes in an hour)</source>
        <translation>compte le temps par centaines (100 minutes dans une heure)</translation>
    </message>
    <message>
        <source>says a day has 12 hours</source>
        <translation>dit qu&apos;une journée a 12 heures</translation>
    </message>
    <message>
        <source>gives the number of another time fact</source>
        <translation>donne le nombre d&apos;une autre question sur le temps</translation>
    </message>
    <message>
        <source>miscounts the jump to the o&apos;clock on the number line</source>
        <translation>se trompe en comptant le bond jusqu&apos;à l&apos;heure pile sur la ligne du temps</translation>
    </message>
    <message>
        <source>miscounts the jump on from the o&apos;clock on the number line</source>
        <translation>se trompe en comptant le bond après l&apos;heure pile sur la ligne du temps</translation>
    </message>
    <message>
        <source>takes the times away as numbers, as if an hour had 100 minutes</source>
        <translation>soustrait les heures comme des nombres, comme si une heure avait 100 minutes</translation>
    </message>
    <message>
        <source>adds the minutes where the start is asked</source>
        <translation>ajoute les minutes quand on demande l&apos;heure de début</translation>
    </message>
    <message>
        <source>takes the minutes away where the end is asked</source>
        <translation>enlève les minutes quand on demande l&apos;heure de fin</translation>
    </message>
    <message>
        <source>takes what ends later for what takes longer</source>
        <translation>confond ce qui finit plus tard avec ce qui dure plus longtemps</translation>
    </message>
    <message>
        <source>puts the longest first</source>
        <translation>met le plus long en premier</translation>
    </message>
    <message>
        <source>at o&apos;clock</source>
        <translation>sur les heures pile</translation>
    </message>
    <message>
        <source>at half past</source>
        <translation>sur les «&#xa0;et demie&#xa0;»</translation>
    </message>
    <message>
        <source>at quarter past</source>
        <translation>sur les «&#xa0;et quart&#xa0;»</translation>
    </message>
    <message>
        <source>at quarter to</source>
        <translation>sur les «&#xa0;moins le quart&#xa0;»</translation>
    </message>
    <message>
        <source>at five-minute times past the hour</source>
        <translation>sur les minutes de cinq en cinq après l&apos;heure</translation>
    </message>
    <message>
        <source>at five-minute times to the hour</source>
        <translation>sur les minutes de cinq en cinq avant l&apos;heure</translation>
    </message>
    <message>
        <source>at any minute</source>
        <translation>sur les heures à la minute près</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A mistake and how often, then where it happens: &quot;gets the hour one out (7 times), at quarter to&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answer(s) right</source>
        <translation>
            <numerusform>%1&#xa0;: %2 sur %n réponse juste</numerusform>
            <numerusform>%1&#xa0;: %2 sur %n réponses justes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>teaching</name>
    <message>
        <source>O&apos;clock</source>
        <translation>Heures pile</translation>
    </message>
    <message>
        <source>Half past</source>
        <translation>Demi-heures</translation>
    </message>
    <message>
        <source>Quarter hours</source>
        <translation>Quarts d&apos;heure</translation>
    </message>
    <message>
        <source>Five minutes</source>
        <translation>De cinq en cinq</translation>
    </message>
    <message>
        <source>Any minute</source>
        <translation>À la minute près</translation>
    </message>
    <message>
        <source>Set the clock</source>
        <translation>Régler l&apos;horloge</translation>
    </message>
    <message>
        <source>Read the clock</source>
        <translation>Lire l&apos;heure</translation>
    </message>
    <message>
        <source>How long?</source>
        <translation>Quelle durée&#xa0;?</translation>
    </message>
    <message>
        <source>Draw the hands</source>
        <translation>Dessiner les aiguilles</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <translation>De %1 à %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Write the time under each clock.</source>
        <translation>Écris l&apos;heure sous chaque horloge.</translation>
    </message>
    <message>
        <source>Draw the hands to show the time.</source>
        <translation>Dessine les aiguilles pour que l&apos;horloge montre cette heure.</translation>
    </message>
    <message>
        <source>How many hours pass from the first clock to the second?</source>
        <translation>Combien d&apos;heures s&apos;écoulent entre la première et la deuxième horloge&#xa0;?</translation>
    </message>
    <message>
        <source>How many minutes pass from the first clock to the second?</source>
        <translation>Combien de minutes s&apos;écoulent entre la première et la deuxième horloge&#xa0;?</translation>
    </message>
    <message>
        <source>how many hours?</source>
        <translation>Combien d&apos;heures&#xa0;?</translation>
    </message>
    <message>
        <source>how many minutes?</source>
        <translation>Combien de minutes&#xa0;?</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>at night</source>
        <translation>la nuit</translation>
    </message>
    <message>
        <source>in the morning</source>
        <translation>le matin</translation>
    </message>
    <message>
        <source>late in the morning</source>
        <translation>en fin de matinée</translation>
    </message>
    <message>
        <source>around noon</source>
        <translation>vers midi</translation>
    </message>
    <message>
        <source>in the afternoon</source>
        <translation>l&apos;après-midi</translation>
    </message>
    <message>
        <source>in the evening</source>
        <translation>le soir</translation>
    </message>
    <message>
        <source>Times of day</source>
        <translation>Les moments de la journée</translation>
    </message>
    <message>
        <source>It is %1. When is that?</source>
        <translation>Il est %1. À quel moment de la journée est-ce&#xa0;?</translation>
    </message>
    <message>
        <source>Look at the clock and the picture. What time is it?</source>
        <translation>Regarde l&apos;horloge et l&apos;image. Quelle heure est-il&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is %2.</source>
        <translation>%1, c&apos;est %2.</translation>
    </message>
    <message>
        <source>It is %1.</source>
        <translation>Il est %1.</translation>
    </message>
    <message>
        <source>Look at the picture and write the time with a.m. or p.m. under each clock.</source>
        <translation>Regarde l&apos;image et écris sous chaque horloge l&apos;heure avec «&#xa0;du matin&#xa0;», «&#xa0;de l&apos;après-midi&#xa0;» ou «&#xa0;du soir&#xa0;».</translation>
    </message>
    <message>
        <source>24-hour time</source>
        <translation>L&apos;heure sur 24 heures</translation>
    </message>
    <message>
        <source>It is %1. What time is it on the 24-hour clock?</source>
        <translation>C&apos;est %1. Comment écrit-on cette heure sur 24 heures&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is %2 on the 24-hour clock.</source>
        <translation>%1, c&apos;est %2 sur 24 heures.</translation>
    </message>
    <message>
        <source>Write the 24-hour time under each clock.</source>
        <translation>Écris sous chaque horloge l&apos;heure sur 24 heures.</translation>
    </message>
    <message>
        <source>Set the 24-hour time</source>
        <translation>Régler l&apos;heure sur 24 heures</translation>
    </message>
    <message>
        <source>Set the clock to %1.</source>
        <translation>Règle l&apos;horloge sur %1.</translation>
    </message>
    <message>
        <source>%1 is %2. Look at the light hands.</source>
        <translation>%1, c&apos;est %2. Regarde les aiguilles claires.</translation>
    </message>
    <message>
        <source>Draw the hands for each 24-hour time.</source>
        <translation>Dessine les aiguilles pour chaque heure.</translation>
    </message>
    <message>
        <source>Time facts</source>
        <translation>Unités de temps</translation>
    </message>
    <message>
        <source>How many minutes are there in an hour?</source>
        <translation>Combien y a-t-il de minutes dans une heure&#xa0;?</translation>
    </message>
    <message>
        <source>How many hours are there in a day?</source>
        <translation>Combien y a-t-il d&apos;heures dans une journée&#xa0;?</translation>
    </message>
    <message>
        <source>How many days are there in a week?</source>
        <translation>Combien y a-t-il de jours dans une semaine&#xa0;?</translation>
    </message>
    <message>
        <source>How many minutes are there in half an hour?</source>
        <translation>Combien y a-t-il de minutes dans une demi-heure&#xa0;?</translation>
    </message>
    <message>
        <source>How many hours are there from midnight to noon?</source>
        <translation>Combien y a-t-il d&apos;heures de minuit à midi&#xa0;?</translation>
    </message>
    <message>
        <source>How many minutes are there in a quarter of an hour?</source>
        <translation>Combien y a-t-il de minutes dans un quart d&apos;heure&#xa0;?</translation>
    </message>
    <message>
        <source>How many seconds are there in a minute?</source>
        <translation>Combien y a-t-il de secondes dans une minute&#xa0;?</translation>
    </message>
    <message>
        <source>How many minutes are there in three quarters of an hour?</source>
        <translation>Combien y a-t-il de minutes dans trois quarts d&apos;heure&#xa0;?</translation>
    </message>
    <message>
        <source>How many minutes are there in two hours?</source>
        <translation>Combien y a-t-il de minutes dans deux heures&#xa0;?</translation>
    </message>
    <message>
        <source>How many minutes are there in an hour and a half?</source>
        <translation>Combien y a-t-il de minutes dans une heure et demie&#xa0;?</translation>
    </message>
    <message>
        <source>How many hours are there in two days?</source>
        <translation>Combien y a-t-il d&apos;heures dans deux jours&#xa0;?</translation>
    </message>
    <message>
        <source>How many seconds are there in half a minute?</source>
        <translation>Combien y a-t-il de secondes dans une demi-minute&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Word problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Which takes longer?</source>
        <translation>Comparer des durées</translation>
    </message>
    <message numerus="yes">
        <source>You leave home at %1. The walk to school takes %n minute(s). When do you get to school?</source>
        <translation>
            <numerusform>Tu pars de la maison à %1. Le trajet jusqu&apos;à l&apos;école dure %n minute. À quelle heure arrives-tu à l&apos;école&#xa0;?</numerusform>
            <numerusform>Tu pars de la maison à %1. Le trajet jusqu&apos;à l&apos;école dure %n minutes. À quelle heure arrives-tu à l&apos;école&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>You leave home at %1 and get to school at %2. How many minutes is the walk?</source>
        <translation>Tu pars de la maison à %1 et tu arrives à l&apos;école à %2. Combien de minutes dure le trajet&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>School starts at %1. The walk takes %n minute(s). When must you leave?</source>
        <translation>
            <numerusform>L&apos;école commence à %1. Le trajet dure %n minute. À quelle heure dois-tu partir&#xa0;?</numerusform>
            <numerusform>L&apos;école commence à %1. Le trajet dure %n minutes. À quelle heure dois-tu partir&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bus leaves at %1. The ride to town takes %n minute(s). When does the bus get to town?</source>
        <translation>
            <numerusform>Le bus part à %1. Le trajet jusqu&apos;en ville dure %n minute. À quelle heure le bus arrive-t-il en ville&#xa0;?</numerusform>
            <numerusform>Le bus part à %1. Le trajet jusqu&apos;en ville dure %n minutes. À quelle heure le bus arrive-t-il en ville&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>The bus leaves at %1 and gets to town at %2. How many minutes is the ride?</source>
        <translation>Le bus part à %1 et arrive en ville à %2. Combien de minutes dure le trajet&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>The bus gets to town at %1. The ride takes %n minute(s). When did the bus leave?</source>
        <translation>
            <numerusform>Le bus arrive en ville à %1. Le trajet a duré %n minute. À quelle heure le bus est-il parti&#xa0;?</numerusform>
            <numerusform>Le bus arrive en ville à %1. Le trajet a duré %n minutes. À quelle heure le bus est-il parti&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lunch starts at %1. It lasts %n minute(s). When does lunch end?</source>
        <translation>
            <numerusform>Le repas de midi commence à %1. Il dure %n minute. À quelle heure se termine-t-il&#xa0;?</numerusform>
            <numerusform>Le repas de midi commence à %1. Il dure %n minutes. À quelle heure se termine-t-il&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Lunch starts at %1 and ends at %2. How many minutes is lunch?</source>
        <translation>Le repas de midi commence à %1 et se termine à %2. Combien de minutes dure-t-il&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Lunch ends at %1. It lasts %n minute(s). When does lunch start?</source>
        <translation>
            <numerusform>Le repas de midi se termine à %1. Il a duré %n minute. À quelle heure a-t-il commencé&#xa0;?</numerusform>
            <numerusform>Le repas de midi se termine à %1. Il a duré %n minutes. À quelle heure a-t-il commencé&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The film starts at %1. It lasts %n minute(s). When does it end?</source>
        <translation>
            <numerusform>Le film commence à %1. Il dure %n minute. À quelle heure se termine-t-il&#xa0;?</numerusform>
            <numerusform>Le film commence à %1. Il dure %n minutes. À quelle heure se termine-t-il&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>The film starts at %1 and ends at %2. How many minutes is the film?</source>
        <translation>Le film commence à %1 et se termine à %2. Combien de minutes dure le film&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>The film ends at %1. It lasts %n minute(s). When does it start?</source>
        <translation>
            <numerusform>Le film se termine à %1. Il a duré %n minute. À quelle heure a-t-il commencé&#xa0;?</numerusform>
            <numerusform>Le film se termine à %1. Il a duré %n minutes. À quelle heure a-t-il commencé&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Football practice starts at %1. It lasts %n minute(s). When does it end?</source>
        <translation>
            <numerusform>L&apos;entraînement de foot commence à %1. Il dure %n minute. À quelle heure se termine-t-il&#xa0;?</numerusform>
            <numerusform>L&apos;entraînement de foot commence à %1. Il dure %n minutes. À quelle heure se termine-t-il&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Football practice starts at %1 and ends at %2. How many minutes is it?</source>
        <translation>L&apos;entraînement de foot commence à %1 et se termine à %2. Combien de minutes dure-t-il&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Football practice ends at %1. It lasts %n minute(s). When does it start?</source>
        <translation>
            <numerusform>L&apos;entraînement de foot se termine à %1. Il a duré %n minute. À quelle heure a-t-il commencé&#xa0;?</numerusform>
            <numerusform>L&apos;entraînement de foot se termine à %1. Il a duré %n minutes. À quelle heure a-t-il commencé&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <translation>La réponse est&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Write the answer to each question.</source>
        <translation>Écris la réponse à chaque question.</translation>
    </message>
    <message>
        <source>After noon, the 24-hour clock counts on past 12: add 12 to the hour, %1 + 12 = %2. Write %3.</source>
        <translation>Après midi, on continue à compter après 12&#xa0;: ajoute 12 à l&apos;heure, %1 + 12 = %2. Écris %3.</translation>
    </message>
    <message>
        <source>Just after midnight a new day begins, and the 24-hour clock starts again at 00. Write %1.</source>
        <translation>Juste après minuit, un nouveau jour commence et on recommence à compter à partir de 0. Écris %1.</translation>
    </message>
    <message>
        <source>At midnight a new day begins: the 24-hour clock shows 00:00, not 24:00. Write %1.</source>
        <translation>À minuit, un nouveau jour commence&#xa0;: sur 24 heures, on écrit 0 h, pas 24 h. Écris %1.</translation>
    </message>
    <message>
        <source>Just after noon it is daytime, not night: the hours after noon start at 12. Write %1.</source>
        <translation>Juste après midi, il fait jour, pas nuit&#xa0;: les heures de l&apos;après-midi commencent à 12. Écris %1.</translation>
    </message>
    <message>
        <source>In the morning the hour stays as the clock shows it. Add 12 only after noon. Write %1.</source>
        <translation>Le matin, l&apos;heure reste celle de l&apos;horloge. On ajoute 12 seulement après midi. Écris %1.</translation>
    </message>
    <message>
        <source>Look at the short hand for the hour, and at the picture: before noon or after? After noon, add 12 to the hour.</source>
        <translation>Regarde la petite aiguille pour l&apos;heure, puis l&apos;image&#xa0;: avant midi ou après&#xa0;? Après midi, ajoute 12 à l&apos;heure.</translation>
    </message>
    <message>
        <source>Look at the picture: it is night. Twelve o&apos;clock in the night is midnight.</source>
        <translation>Regarde l&apos;image&#xa0;: il fait nuit. Au milieu de la nuit, il est minuit.</translation>
    </message>
    <message>
        <source>Look at the picture: it is the middle of the day. Twelve o&apos;clock in the day is noon.</source>
        <translation>Regarde l&apos;image&#xa0;: c&apos;est le milieu de la journée. Au milieu de la journée, il est midi.</translation>
    </message>
    <message>
        <source>Look at the picture: is it before noon or after? a.m. is from midnight to noon, p.m. from noon to midnight.</source>
        <translation>Regarde l&apos;image&#xa0;: avant midi ou après&#xa0;? Le matin va jusqu&apos;à midi, puis viennent l&apos;après-midi et le soir.</translation>
    </message>
    <message>
        <source>Not quite: %1 is %2.</source>
        <translation>Pas tout à fait&#xa0;: %1, c&apos;est %2.</translation>
    </message>
    <message>
        <source>Look at the short hand: the last number it has passed is the hour.</source>
        <translation>Regarde la petite aiguille&#xa0;: le dernier nombre qu&apos;elle a dépassé, c&apos;est l&apos;heure.</translation>
    </message>
    <message>
        <source>Look at the clock for the time, and at the picture for the part of the day.</source>
        <translation>Regarde l&apos;horloge pour l&apos;heure, et l&apos;image pour le moment de la journée.</translation>
    </message>
    <message>
        <source>Time is not counted in hundreds: an hour has 60 minutes, and a minute has 60 seconds. Half an hour is 30 minutes, a quarter of an hour 15.</source>
        <translation>Le temps ne se compte pas par cent&#xa0;: une heure a 60 minutes, une minute a 60 secondes. Une demi-heure, c&apos;est 30 minutes, un quart d&apos;heure, 15.</translation>
    </message>
    <message>
        <source>The short hand goes round the clock twice in a day: 12 hours until noon and 12 more until midnight. 12 + 12 = 24.</source>
        <translation>La petite aiguille fait deux fois le tour de l&apos;horloge en une journée&#xa0;: 12 heures jusqu&apos;à midi et encore 12 jusqu&apos;à minuit. 12 + 12 = 24.</translation>
    </message>
    <message>
        <source>That number goes with another question. Read it again: minutes, hours, days or seconds?</source>
        <translation>Ce nombre va avec une autre question. Relis-la&#xa0;: minutes, heures, jours ou secondes&#xa0;?</translation>
    </message>
    <message>
        <source>Not quite: that is too many.</source>
        <translation>Pas tout à fait&#xa0;: c&apos;est trop.</translation>
    </message>
    <message>
        <source>Not quite: that is too few.</source>
        <translation>Pas tout à fait&#xa0;: ce n&apos;est pas assez.</translation>
    </message>
    <message>
        <source>Take 12 away from the hour, not 10: %1 − 12 = %2. The short hand goes to the %2.</source>
        <translation>Enlève 12 à l&apos;heure, pas 10&#xa0;: %1 − 12 = %2. La petite aiguille va sur le %2.</translation>
    </message>
    <message>
        <source>a.m. and p.m.</source>
        <translation>le matin et l&apos;après-midi</translation>
    </message>
    <message>
        <source>the parts of the day</source>
        <translation>les moments de la journée</translation>
    </message>
    <message>
        <source>adding and taking away 12, not 10</source>
        <translation>ajouter et enlever 12, pas 10</translation>
    </message>
    <message>
        <source>the hours after noon</source>
        <translation>les heures après midi</translation>
    </message>
    <message>
        <source>the hours after midnight</source>
        <translation>les heures après minuit</translation>
    </message>
    <message>
        <source>midnight on the 24-hour clock</source>
        <translation>minuit sur 24 heures</translation>
    </message>
    <message>
        <source>noon and midnight</source>
        <translation>midi et minuit</translation>
    </message>
    <message>
        <source>60 minutes in an hour</source>
        <translation>60 minutes dans une heure</translation>
    </message>
    <message>
        <source>24 hours in a day</source>
        <translation>24 heures dans une journée</translation>
    </message>
    <message>
        <source>the time facts</source>
        <translation>les unités de temps</translation>
    </message>
    <message>
        <source>Read the story. Write the jumps on the number line, then the answer.</source>
        <translation>Lis le problème. Écris les bonds sur la ligne du temps, puis la réponse.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer: ____</source>
        <translation>Réponse&#xa0;: ____</translation>
    </message>
    <message>
        <source>Answer: ____ minutes</source>
        <translation>Réponse&#xa0;: ____ minutes</translation>
    </message>
    <message>
        <source>____ min</source>
        <translation>____ min</translation>
    </message>
    <message numerus="yes">
        <source>Count the first jump again: from %1 to %2 is %n minute(s). Then jump on to %3.</source>
        <translation>
            <numerusform>Recompte le premier bond&#xa0;: de %1 à %2, il y a %n minute. Puis continue jusqu&apos;à %3.</numerusform>
            <numerusform>Recompte le premier bond&#xa0;: de %1 à %2, il y a %n minutes. Puis continue jusqu&apos;à %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Count the jump again: from %1 to %2 is %n minute(s).</source>
        <translation>
            <numerusform>Recompte le bond&#xa0;: de %1 à %2, il y a %n minute.</numerusform>
            <numerusform>Recompte le bond&#xa0;: de %1 à %2, il y a %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The jump to the o&apos;clock is right. Count the next jump again: from %1 to %2 is %n minute(s).</source>
        <translation>
            <numerusform>Le bond jusqu&apos;à l&apos;heure pile est juste. Recompte le bond suivant&#xa0;: de %1 à %2, il y a %n minute.</numerusform>
            <numerusform>Le bond jusqu&apos;à l&apos;heure pile est juste. Recompte le bond suivant&#xa0;: de %1 à %2, il y a %n minutes.</numerusform>
        </translation>
    </message>
    <message>
        <source>An hour has 60 minutes, not 100. Jump from %1 to %2 first, then on to %3.</source>
        <translation>Une heure a 60 minutes, pas 100. Fais d&apos;abord un bond de %1 à %2, puis continue jusqu&apos;à %3.</translation>
    </message>
    <message numerus="yes">
        <source>You know when it ends, so count back: go back %n minute(s) from %1.</source>
        <translation>
            <numerusform>Tu sais à quelle heure ça finit, alors compte en arrière&#xa0;: recule de %n minute à partir de %1.</numerusform>
            <numerusform>Tu sais à quelle heure ça finit, alors compte en arrière&#xa0;: recule de %n minutes à partir de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You know when it starts, so count on: go on %n minute(s) from %1.</source>
        <translation>
            <numerusform>Tu sais à quelle heure ça commence, alors compte en avant&#xa0;: avance de %n minute à partir de %1.</numerusform>
            <numerusform>Tu sais à quelle heure ça commence, alors compte en avant&#xa0;: avance de %n minutes à partir de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Count along the number line from %1 to %2.</source>
        <translation>Compte sur la ligne du temps de %1 à %2.</translation>
    </message>
    <message>
        <source>Jump on the number line: from %1 to the o&apos;clock, %2, then on to %3.</source>
        <translation>Fais des bonds sur la ligne du temps&#xa0;: de %1 jusqu&apos;à l&apos;heure pile, %2, puis jusqu&apos;à %3.</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Football practice</source>
        <translation>Entraînement de foot</translation>
    </message>
    <message>
        <source>Bus ride</source>
        <translation>Trajet en bus</translation>
    </message>
    <message>
        <source>Swimming</source>
        <translation>Piscine</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>Devoirs</translation>
    </message>
    <message>
        <source>Piano lesson</source>
        <translation>Cours de piano</translation>
    </message>
    <message>
        <source>%1 %2 min</source>
        <translation>%1 %2 min</translation>
    </message>
    <message>
        <source>Which takes longer: %1 or %2?</source>
        <translation>Qu&apos;est-ce qui dure le plus longtemps&#xa0;: %1 ou %2&#xa0;?</translation>
    </message>
    <message>
        <source>Put them in order, the shortest first: %1, %2, %3.</source>
        <translation>Range-les du plus court au plus long&#xa0;: %1, %2, %3.</translation>
    </message>
    <message>
        <source>Count the minutes of each from its start to its end: %1.</source>
        <translation>Pour chaque activité, compte les minutes du début à la fin&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Ending later does not mean taking longer.</source>
        <translation>Finir plus tard, ce n&apos;est pas forcément durer plus longtemps.</translation>
    </message>
    <message>
        <source>The shortest comes first and the longest last.</source>
        <translation>Le plus court vient en premier, le plus long en dernier.</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes longer: %n minute(s).</source>
        <translation>
            <numerusform>%1 dure plus longtemps&#xa0;: %n minute.</numerusform>
            <numerusform>%1 dure plus longtemps&#xa0;: %n minutes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The shortest first: %1.</source>
        <translation>Le plus court d&apos;abord&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Which takes longer? Ring its name.</source>
        <translation>Qu&apos;est-ce qui dure le plus longtemps&#xa0;? Entoure son nom.</translation>
    </message>
    <message>
        <source>Number them 1, 2 and 3, from the shortest to the longest.</source>
        <translation>Numérote de 1 à 3, du plus court au plus long.</translation>
    </message>
    <message>
        <source>%1 (%2 min; %3 %4 min)</source>
        <translation>%1 (%2 min&#xa0;; %3 %4 min)</translation>
    </message>
</context>
<context>
    <name>TimeType</name>
    <message>
        <source>O&apos;clock</source>
        <translation>Heure pile</translation>
    </message>
    <message>
        <source>Half past</source>
        <translation>Et demie</translation>
    </message>
    <message>
        <source>Quarter past</source>
        <translation>Et quart</translation>
    </message>
    <message>
        <source>Quarter to</source>
        <translation>Moins le quart</translation>
    </message>
    <message>
        <source>Five-minute times past the hour</source>
        <translation>De cinq en cinq après l&apos;heure</translation>
    </message>
    <message>
        <source>Five-minute times to the hour</source>
        <translation>De cinq en cinq avant l&apos;heure</translation>
    </message>
    <message>
        <source>Any minute</source>
        <translation>À la minute près</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message numerus="yes">
        <source>%1: %n page(s), seed %2</source>
        <translation>
            <numerusform>%1&#xa0;: %n page, fiche numéro %2</numerusform>
            <numerusform>%1&#xa0;: %n pages, fiche numéro %2</numerusform>
        </translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Impossible d&apos;écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>Rien n&apos;a été ajouté.</translation>
    </message>
    <message numerus="yes">
        <source>%n child(ren) added to the class.</source>
        <translation>
            <numerusform>%n élève ajouté à la classe.</numerusform>
            <numerusform>%n élèves ajoutés à la classe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped:</source>
        <translation>
            <numerusform>%n ligne ignorée&#xa0;:</numerusform>
            <numerusform>%n lignes ignorées&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>The children are kept on this computer and go to the school&apos;s server once it can be reached: %1</source>
        <translation>Les élèves sont enregistrés sur cet ordinateur et partiront vers le serveur de l&apos;école dès qu&apos;il sera joignable&#xa0;: %1</translation>
    </message>
    <message>
        <source>There are no children in the class record, so there is no report to make.</source>
        <translation>La liste de la classe ne compte aucun élève, il n&apos;y a donc aucun bilan à faire.</translation>
    </message>
    <message>
        <source>No child called &apos;%1&apos; is in the class. The children are: %2.</source>
        <translation>Aucun élève ne s&apos;appelle «&#xa0;%1&#xa0;» dans la classe. Les élèves sont&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1&#xa0;: %n page</numerusform>
            <numerusform>%1&#xa0;: %n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>The class could not be fetched from the school&apos;s server (%1): %2</source>
        <translation>La classe n&apos;a pas pu être récupérée sur le serveur de l&apos;école (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>There are no children in the class record.</source>
        <translation>La liste de la classe ne compte aucun élève.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1&#xa0;: %2
&apos;%1 --help&apos; affiche les options.
</translation>
    </message>
    <message>
        <source>a sheet for that child of the class record: their name on it, their level (unless --level), and at least half of its times of the kinds they get wrong (read, draw, howlong, mixed)</source>
        <translation>une fiche pour cet élève de la liste de la classe&#xa0;: son prénom dessus, son niveau (sauf avec --level) et au moins la moitié des heures des sortes où il se trompe (read, draw, howlong, mixed)</translation>
    </message>
    <message>
        <source>option &apos;--for&apos; needs a name</source>
        <translation>l&apos;option &apos;--for&apos; demande un prénom</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file</source>
        <translation>l&apos;option &apos;%1&apos; demande un fichier</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a name</source>
        <translation>l&apos;option &apos;%1&apos; demande un nom</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option &apos;%1&apos; demande une valeur</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown worksheet kind &apos;%1&apos; (%2)</source>
        <translation>type de fiche inconnu &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>the output file has no name</source>
        <translation>le fichier de sortie n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>level &apos;%1&apos; is not 1 to %2</source>
        <translation>le niveau &apos;%1&apos; n&apos;est pas entre 1 et %2</translation>
    </message>
    <message>
        <source>faces &apos;%1&apos; is not 4, 6, 9 or 12</source>
        <translation>le nombre d&apos;horloges &apos;%1&apos; n&apos;est pas 4, 6, 9 ou 12</translation>
    </message>
    <message>
        <source>pages &apos;%1&apos; is not 1 to %2</source>
        <translation>le nombre de pages &apos;%1&apos; n&apos;est pas entre 1 et %2</translation>
    </message>
    <message>
        <source>seed &apos;%1&apos; is not a whole number from 0 to 4294967295</source>
        <translation>le numéro de fiche &apos;%1&apos; n&apos;est pas un nombre entier de 0 à 4294967295</translation>
    </message>
    <message>
        <source>paper &apos;%1&apos; is not a4 or letter</source>
        <translation>le papier &apos;%1&apos; n&apos;est pas a4 ou letter</translation>
    </message>
    <message>
        <source>language &apos;%1&apos; is not en, de or fr</source>
        <translation>la langue &apos;%1&apos; n&apos;est pas en, de ou fr</translation>
    </message>
    <message>
        <source>--report is a run of its own</source>
        <translation>--report se lance seul</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs --worksheet</source>
        <translation>l&apos;option &apos;--%1&apos; demande --worksheet</translation>
    </message>
    <message>
        <source>--report needs an output file: -o FILE.pdf</source>
        <translation>--report demande un fichier de sortie&#xa0;: -o FICHIER.pdf</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --worksheet</source>
        <translation>l&apos;option &apos;%1&apos; demande --worksheet</translation>
    </message>
    <message>
        <source>--worksheet needs an output file: -o FILE.pdf</source>
        <translation>--worksheet demande un fichier de sortie&#xa0;: -o FICHIER.pdf</translation>
    </message>
    <message>
        <source>--import-class and --worksheet are two runs</source>
        <translation>--import-class et --worksheet se lancent en deux fois</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice</source>
        <translation>l&apos;option &apos;%1&apos; est donnée deux fois</translation>
    </message>
    <message>
        <source>%1: the answer could not be written to standard output: %2
</source>
        <translation>%1&#xa0;: la réponse n&apos;a pas pu être écrite sur la sortie standard&#xa0;: %2
</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the name and version and exit</source>
        <translation>afficher le nom et la version et quitter</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>the PDF file to write (replaced whole, or left alone); a pipe or device is written in place, and - writes the PDF to standard output (the line saying so to standard error)</source>
        <translation>le fichier PDF à écrire (remplacé en entier, ou laissé tel quel)&#xa0;; un tube ou un périphérique est écrit sur place, et - écrit le PDF sur la sortie standard (la ligne qui le dit sur la sortie d&apos;erreur)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>1 o&apos;clock, 2 half past, 3 quarter hours, 4 five minutes, 5 any minute (default 1)</source>
        <translation>1 heures pile, 2 et demie, 3 quarts d&apos;heure, 4 cinq minutes, 5 toutes les minutes (par défaut 1)</translation>
    </message>
    <message>
        <source>4, 6, 9 or 12 on a page (default 6)</source>
        <translation>4, 6, 9 ou 12 par page (par défaut 6)</translation>
    </message>
    <message>
        <source>1 to 10 (default 1)</source>
        <translation>de 1 à 10 (par défaut 1)</translation>
    </message>
    <message>
        <source>0 to 4294967295, the sheet number in the footer: the same number and options give the same sheet (default: new)</source>
        <translation>de 0 à 4294967295, le numéro de fiche en bas de page&#xa0;: le même numéro et les mêmes options donnent la même fiche (par défaut&#xa0;: nouveau)</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>the sheet&apos;s title (default: the kind&apos;s name)</source>
        <translation>le titre de la fiche (par défaut&#xa0;: le nom du type)</translation>
    </message>
    <message>
        <source>the answer key as the last page</source>
        <translation>le corrigé en dernière page</translation>
    </message>
    <message>
        <source>shade the hour hand&apos;s place (first three levels)</source>
        <translation>griser la place de la petite aiguille (trois premiers niveaux)</translation>
    </message>
    <message>
        <source>5 to 55 around the faces</source>
        <translation>de 5 à 55 autour des cadrans</translation>
    </message>
    <message>
        <source>draw the hands under times in words</source>
        <translation>dessiner les aiguilles sous des heures écrites en lettres</translation>
    </message>
    <message>
        <source>Roman numerals, I to XII, on the faces</source>
        <translation>chiffres romains, de I à XII, sur les cadrans</translation>
    </message>
    <message>
        <source>no &quot;Name: ____ Date: ____&quot; line</source>
        <translation>pas de ligne «&#xa0;Prénom&#xa0;: ____ Date&#xa0;: ____&#xa0;»</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>a4 or letter (default: the locale&apos;s)</source>
        <translation>a4 ou letter (par défaut&#xa0;: celui de la région)</translation>
    </message>
    <message>
        <source>LANG</source>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>en, de or fr (default: the user&apos;s)</source>
        <translation>en, de ou fr (par défaut&#xa0;: celle de l&apos;utilisateur)</translation>
    </message>
    <message>
        <source>a CSV file (a column headed Name, or First name and Last name) or a text file with one name a line</source>
        <translation>un fichier CSV (une colonne intitulée Nom, ou Prénom et Nom) ou un fichier texte avec un nom par ligne</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>the child of that name, or all for the whole class</source>
        <translation>l&apos;élève de ce nom, ou all pour toute la classe</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Usage: %1 [Qt options]
       %1 --worksheet KIND [worksheet options] -o FILE.pdf
       %1 --import-class FILE
       %1 --report NAME|all -o FILE.pdf
Teaches a child to read an analog clock.
</source>
        <translation>Utilisation&#xa0;: %1 [options de Qt]
              %1 --worksheet TYPE [options de la fiche] -o FICHIER.pdf
              %1 --import-class FICHIER
              %1 --report NOM|all -o FICHIER.pdf
Apprend à un enfant à lire l&apos;heure sur une horloge à aiguilles.
</translation>
    </message>
    <message>
        <source>--server-setup-sql --database NAME --role ROLE [--owner ROLE]</source>
        <translation>--server-setup-sql --database NOM --role RÔLE [--owner RÔLE]</translation>
    </message>
    <message>
        <source>print the SQL that sets the database up, or upgrades it, for psql -d NAME: the tables owned by --owner (default: the role running psql), ROLE only reading and adding</source>
        <translation>afficher le SQL qui crée la base de données, ou la met à jour, pour psql -d NOM&#xa0;: les tables appartiennent à --owner (par défaut&#xa0;: le rôle qui lance psql), RÔLE peut seulement lire et ajouter</translation>
    </message>
    <message>
        <source>--check-server [--host H] [--port P] [--database NAME] [--user ROLE]</source>
        <translation>--check-server [--host H] [--port P] [--database NOM] [--user RÔLE]</translation>
    </message>
    <message>
        <source>say what works and what is missing (default: the server in the settings); status 0 when everything is there</source>
        <translation>dire ce qui marche et ce qui manque (par défaut&#xa0;: le serveur des réglages)&#xa0;; code 0 quand tout y est</translation>
    </message>
    <message>
        <source>Worksheets, written to a PDF file without opening a window (each option once):</source>
        <translation>Fiches, écrites dans un fichier PDF sans ouvrir de fenêtre (chaque option une fois)&#xa0;:</translation>
    </message>
    <message>
        <source>A class list, its children added to the class record without opening a window:</source>
        <translation>Un fichier de noms, dont les élèves sont ajoutés à la liste de la classe sans ouvrir de fenêtre&#xa0;:</translation>
    </message>
    <message>
        <source>Reports for parents, one page a child, from the class record (the worksheet&apos;s --language and --paper too):</source>
        <translation>Bilans pour les parents, une page par enfant, tirés de la liste de la classe (avec aussi --language et --paper de la fiche)&#xa0;:</translation>
    </message>
    <message>
        <source>The school&apos;s server, for IT (see /usr/share/doc/horavio/school-server.md):</source>
        <translation>Le serveur de l&apos;école, pour l&apos;informatique (voir /usr/share/doc/horavio/school-server.md)&#xa0;:</translation>
    </message>
    <message>
        <source>A value follows its option, as in --level 3, or is joined to it by =, as in --level=3. Qt&apos;s own options work as well, for instance -platform offscreen, -geometry 1280x800 or -reverse.</source>
        <translation>Une valeur suit son option, comme dans --level 3, ou s&apos;y joint par =, comme dans --level=3. Les options de Qt marchent aussi, par exemple -platform offscreen, -geometry 1280x800 ou -reverse.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; with %2 or %3</source>
        <translation>option inconnue &apos;%1&apos; avec %2 ou %3</translation>
    </message>
    <message>
        <source>give either %1 or %2, once</source>
        <translation>donnez soit %1, soit %2, une seule fois</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not go with %2</source>
        <translation>l&apos;option &apos;%1&apos; ne va pas avec %2</translation>
    </message>
    <message>
        <source>%1 needs --database NAME and --role ROLE</source>
        <translation>%1 demande --database NOM et --role RÔLE</translation>
    </message>
    <message>
        <source>the classroom role must not own the tables: --owner names another role</source>
        <translation>le rôle de la classe ne doit pas posséder les tables&#xa0;: --owner nomme un autre rôle</translation>
    </message>
    <message>
        <source>port &apos;%1&apos; is not 1 to 65535</source>
        <translation>le port &apos;%1&apos; n&apos;est pas entre 1 et 65535</translation>
    </message>
    <message>
        <source>no school&apos;s server is set: give --host and --database, or set them in Settings</source>
        <translation>aucun serveur de l&apos;école n&apos;est réglé&#xa0;: donnez --host et --database, ou réglez-les dans les Réglages</translation>
    </message>
    <message>
        <source>%1: %2
</source>
        <translation>%1&#xa0;: %2
</translation>
    </message>
</context>
<context>
    <name>teacher::ClassList</name>
    <message>
        <source>This is not a text file: a class list is saved as CSV or as text.</source>
        <translation>Ce n&apos;est pas un fichier texte&#xa0;: une liste de classe s&apos;enregistre en CSV ou en texte.</translation>
    </message>
    <message>
        <source>Line %1 opens a quotation mark that is never closed.</source>
        <translation>La ligne %1 ouvre des guillemets qui ne sont jamais fermés.</translation>
    </message>
    <message>
        <source>There is no name in it.</source>
        <translation>Il n&apos;y a aucun nom dedans.</translation>
    </message>
    <message>
        <source>Its first line names no column of names: it needs a column headed Name, or First name and Last name.</source>
        <translation>Sa première ligne ne nomme aucune colonne de noms&#xa0;: il faut une colonne «&#xa0;Nom&#xa0;», ou les colonnes «&#xa0;Prénom&#xa0;» et «&#xa0;Nom&#xa0;».</translation>
    </message>
</context>
<context>
    <name>teacher::ClassImport</name>
    <message>
        <source>no name on this line</source>
        <translation>aucun nom sur cette ligne</translation>
    </message>
    <message>
        <source>already in the class</source>
        <translation>déjà dans la classe</translation>
    </message>
    <message>
        <source>already in the class, removed: Bring Back brings them back</source>
        <translation>déjà dans la classe, mais retiré de la liste&#xa0;: «&#xa0;Rétablir&#xa0;» le fait revenir</translation>
    </message>
    <message>
        <source>already higher up in the list</source>
        <translation>figure déjà plus haut dans la liste</translation>
    </message>
    <message>
        <source>longer than %1 characters: shorten it and add it by hand</source>
        <translation>plus de %1 caractères&#xa0;: raccourcissez-le et ajoutez-le à la main</translation>
    </message>
    <message>
        <source>the class list would have more than %1 children</source>
        <translation>la liste de classe compterait plus de %1 élèves</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <translation>ligne %1&#xa0;: %2&#xa0;: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n child(ren) will be added.</source>
        <translation>
            <numerusform>%n élève sera ajouté.</numerusform>
            <numerusform>%n élèves seront ajoutés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) will be skipped.</source>
        <translation>
            <numerusform>%n ligne sera ignorée.</numerusform>
            <numerusform>%n lignes seront ignorées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>teacher::CodeKeeper</name>
    <message>
        <source>The class has not been fetched from the school&apos;s server yet, and it may hold a teacher code already.</source>
        <translation>La classe n&apos;a pas encore été récupérée sur le serveur de l&apos;école, et un code enseignant y est peut-être déjà conservé.</translation>
    </message>
</context>
<context>
    <name>teacher::ReportWords</name>
    <message>
        <source>Most of all: %1.</source>
        <extracomment>The kinds of time, named as on the teacher&apos;s view (&quot;Quarter to&quot;), that the child gets wrong at the level to practise next.</extracomment>
        <translation>Surtout&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Learning to tell the time: a report for parents</source>
        <translation>Apprendre à lire l&apos;heure&#xa0;: bilan pour les parents</translation>
    </message>
    <message>
        <source>Already secure</source>
        <translation>Ce qui est déjà acquis</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An exercise, then the levels the child is secure at in it: &quot;Set the clock: O&apos;clock, Half past and Quarter hours&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not yet secure at any exercise.</source>
        <translation>Aucun exercice n&apos;est encore acquis.</translation>
    </message>
    <message numerus="yes">
        <source>Secure means: at least %1 of the last %n answer(s) of each kind of time (o&apos;clock, half past...) at that exercise and level were right.</source>
        <translation>
            <numerusform>Acquis signifie&#xa0;: la dernière réponse de chaque sorte d&apos;heure (heure pile, et demie…) à cet exercice et à ce niveau était juste (au moins %1 sur %n).</numerusform>
            <numerusform>Acquis signifie&#xa0;: au moins %1 des %n dernières réponses de chaque sorte d&apos;heure (heure pile, et demie…) à cet exercice et à ce niveau étaient justes.</numerusform>
        </translation>
    </message>
    <message>
        <source>What to practise next</source>
        <translation>À travailler ensuite à la maison</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An exercise and its level: &quot;Set the clock, Quarter hours&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Say a time and ask %1 to set the hands of a clock to it: the two times below are examples.</source>
        <translation>Dites une heure et demandez à %1 de l&apos;afficher en plaçant les aiguilles d&apos;une horloge. Les deux heures ci-dessous sont des exemples.</translation>
    </message>
    <message>
        <source>Point to a clock and ask %1 what time it shows: the two clocks below are examples.</source>
        <translation>Montrez une horloge et demandez à %1 quelle heure elle indique. Les deux horloges ci-dessous sont des exemples.</translation>
    </message>
    <message>
        <source>Ask %1 how much time passes from the first clock below to the second, and then from one moment of your day to the next.</source>
        <translation>Demandez à %1 combien de temps s&apos;écoule entre la première horloge ci-dessous et la deuxième, puis entre deux moments de votre journée.</translation>
    </message>
    <message>
        <source>Count the whole hours, one at a time.</source>
        <translation>Comptez ensemble les heures entières, une par une.</translation>
    </message>
    <message>
        <source>Count on in half hours: half an hour is 30 minutes.</source>
        <translation>Comptez de demi-heure en demi-heure&#xa0;: une demi-heure, c&apos;est 30 minutes.</translation>
    </message>
    <message>
        <source>Count on in quarter hours: a quarter of an hour is 15 minutes.</source>
        <translation>Comptez de quart d&apos;heure en quart d&apos;heure&#xa0;: un quart d&apos;heure, c&apos;est 15 minutes.</translation>
    </message>
    <message>
        <source>Count on in fives, from one number on the clock to the next.</source>
        <translation>Comptez de 5 en 5, d&apos;un nombre de l&apos;horloge au suivant.</translation>
    </message>
    <message>
        <source>Count on in fives, then the single minutes that are left.</source>
        <translation>Comptez de 5 en 5, puis les minutes qui restent, une par une.</translation>
    </message>
    <message>
        <source>Full hours: the long hand points straight up to the 12, the short hand to the hour.</source>
        <translation>Les heures pile&#xa0;: la grande aiguille est tout en haut, sur le 12, et la petite aiguille montre l&apos;heure.</translation>
    </message>
    <message>
        <source>Half past: the long hand points down to the 6, the short hand halfway between two numbers.</source>
        <translation>Les heures et demie&#xa0;: la grande aiguille est en bas, sur le 6, la petite aiguille à mi-chemin entre deux nombres.</translation>
    </message>
    <message>
        <source>Quarter past and quarter to: the long hand points to the 3 or to the 9. At quarter to, the short hand is almost at the next number.</source>
        <translation>Les heures «&#xa0;et quart&#xa0;» et «&#xa0;moins le quart&#xa0;»&#xa0;: la grande aiguille est sur le 3 ou sur le 9. À «&#xa0;moins le quart&#xa0;», la petite aiguille est presque sur le nombre suivant.</translation>
    </message>
    <message>
        <source>Times in steps of five minutes: count in fives from the 12 to the long hand.</source>
        <translation>Les heures de 5 en 5 minutes&#xa0;: comptez de 5 en 5 depuis le 12 jusqu&apos;à la grande aiguille.</translation>
    </message>
    <message>
        <source>Any minute: count in fives to the last number before the long hand, then the small marks one by one.</source>
        <translation>À la minute près&#xa0;: comptez de 5 en 5 jusqu&apos;au dernier nombre avant la grande aiguille, puis les petits traits un par un.</translation>
    </message>
    <message>
        <source>A few minutes a day with a real clock at home are enough.</source>
        <translation>Quelques minutes par jour avec une vraie horloge à la maison suffisent.</translation>
    </message>
    <message>
        <source>%1 is secure at everything Horavio practises. Keep reading clocks together in everyday life.</source>
        <translation>%1 maîtrise tout ce que l&apos;on travaille avec Horavio. Continuez à lire l&apos;heure ensemble au quotidien.</translation>
    </message>
    <message numerus="yes">
        <source>Answers over the last %n week(s)</source>
        <translation>
            <numerusform>Réponses de la dernière semaine</numerusform>
            <numerusform>Réponses des %n dernières semaines</numerusform>
        </translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Juste du premier coup</translation>
    </message>
    <message>
        <source>Not right at the first try</source>
        <translation>Pas juste du premier coup</translation>
    </message>
    <message>
        <source>No answers in these weeks.</source>
        <translation>Aucune réponse pendant ces semaines.</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>How a week&apos;s Monday is written under its bar (a QDate format): &quot;2 Nov&quot;.</extracomment>
        <translation>d MMM</translation>
    </message>
</context>
<context>
    <name>teacher::ReportFile</name>
    <message>
        <source>Clock report: %1</source>
        <translation>Bilan de lecture de l&apos;heure&#xa0;: %1</translation>
    </message>
    <message>
        <source>Clock reports for the class</source>
        <translation>Bilans de lecture de l&apos;heure pour la classe</translation>
    </message>
    <message>
        <source>the PDF document could not be made</source>
        <translation>le document PDF n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>teacher::ReportMenu</name>
    <message>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Enregistrer le bilan en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>There is no child to make a report for.</source>
        <translation>Il n&apos;y a aucun élève pour qui faire un bilan.</translation>
    </message>
    <message>
        <source>%1 clock report.pdf</source>
        <translation>bilan heure %1.pdf</translation>
    </message>
    <message>
        <source>clock reports.pdf</source>
        <translation>bilans heure.pdf</translation>
    </message>
    <message numerus="yes">
        <source>%n report(s) saved to %1.</source>
        <translation>
            <numerusform>%n bilan enregistré dans %1.</numerusform>
            <numerusform>%n bilans enregistrés dans %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n report(s) sent to the printer.</source>
        <translation>
            <numerusform>%n bilan envoyé à l&apos;imprimante.</numerusform>
            <numerusform>%n bilans envoyés à l&apos;imprimante.</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer could not start.</source>
        <translation>L&apos;impression n&apos;a pas pu commencer.</translation>
    </message>
</context>
<context>
    <name>practice::LevelKeeper</name>
    <message>
        <source>Well done! You know all the times now.</source>
        <translation>Bravo&#xa0;! Maintenant, tu sais lire toutes les heures.</translation>
    </message>
    <message>
        <source>Well done! You know %1 now. Your teacher will choose what comes next.</source>
        <translation>Bravo&#xa0;! Maintenant, tu sais «&#xa0;%1&#xa0;». Ta maîtresse ou ton maître va choisir la suite.</translation>
    </message>
    <message>
        <source>Well done! You know %1 now. Next round: %2, %3.</source>
        <translation>Bravo&#xa0;! Maintenant, tu sais «&#xa0;%1&#xa0;». Prochaine série&#xa0;: %2, %3.</translation>
    </message>
    <message>
        <source>%1 is still tricky, and that is fine. Your teacher will choose what comes next.</source>
        <translation>«&#xa0;%1&#xa0;», c&apos;est encore difficile, et ce n&apos;est pas grave. Ta maîtresse ou ton maître va choisir la suite.</translation>
    </message>
    <message>
        <source>%1 is still tricky, and that is fine. Next round we practise %2 a little more: you can do it!</source>
        <translation>«&#xa0;%1&#xa0;», c&apos;est encore difficile, et ce n&apos;est pas grave. À la prochaine série, on s&apos;entraîne encore un peu sur «&#xa0;%2&#xa0;». Tu vas y arriver&#xa0;!</translation>
    </message>
</context>
</TS>
