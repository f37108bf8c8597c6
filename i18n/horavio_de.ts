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
        <source>Well done! That is right.</source>
        <translation>Super! Das ist richtig.</translation>
    </message>
    <message>
        <source>on the %1</source>
        <extracomment>Where the short hand stands, after &quot;it should be&quot; or &quot;it is&quot;.</extracomment>
        <translation>auf der %1</translation>
    </message>
    <message>
        <source>a little past the %1</source>
        <translation>ein Stückchen nach der %1</translation>
    </message>
    <message>
        <source>halfway between the %1 and the %2</source>
        <translation>genau in der Mitte zwischen der %1 und der %2</translation>
    </message>
    <message>
        <source>about halfway between the %1 and the %2</source>
        <translation>ungefähr in der Mitte zwischen der %1 und der %2</translation>
    </message>
    <message>
        <source>nearly at the %1</source>
        <translation>kurz vor der %1</translation>
    </message>
    <message>
        <source>Move it a bit further round.</source>
        <translation>Dreh ihn ein Stückchen weiter.</translation>
    </message>
    <message>
        <source>Move it back a little.</source>
        <translation>Dreh ihn ein Stückchen zurück.</translation>
    </message>
    <message>
        <source>The hands are the other way round: the short hand shows the hour, the long hand the minutes. The short hand is %1.</source>
        <translation>Du hast die Zeiger vertauscht: Der kleine Zeiger zeigt die Stunde, der große die Minuten. Der kleine Zeiger steht %1.</translation>
    </message>
    <message>
        <source>The hands are swapped: the short hand shows the hour, the long hand the minutes. The short hand should be %1.</source>
        <translation>Die Zeiger sind vertauscht: Der kleine Zeiger zeigt die Stunde, der große die Minuten. Der kleine Zeiger sollte %1 stehen.</translation>
    </message>
    <message>
        <source>Then put the long hand on the %1.</source>
        <translation>Dann stell den großen Zeiger auf die %1.</translation>
    </message>
    <message>
        <source>Then count the minutes with the long hand, in fives from the 12.</source>
        <translation>Dann zähle mit dem großen Zeiger die Minuten, in Fünferschritten ab der 12.</translation>
    </message>
    <message>
        <source>The long hand has come round to the 12, so a new hour has begun. The short hand should be %1.</source>
        <translation>Der große Zeiger ist bis zur 12 gegangen, also hat eine neue Stunde angefangen. Der kleine Zeiger sollte %1 stehen.</translation>
    </message>
    <message>
        <source>The long hand has gone past the 12, so a new hour has begun. The short hand should be %1.</source>
        <translation>Der große Zeiger ist über die 12 gegangen, also hat eine neue Stunde angefangen. Der kleine Zeiger sollte %1 stehen.</translation>
    </message>
    <message>
        <source>Move it further round.</source>
        <translation>Dreh ihn weiter.</translation>
    </message>
    <message>
        <source>The long hand goes all the way round once in 60 minutes. Count each whole turn, then on to the end of the shading.</source>
        <translation>Der große Zeiger braucht für eine ganze Runde 60 Minuten. Zähle jede ganze Runde und dann weiter bis zum Ende des bunten Teils.</translation>
    </message>
    <message>
        <source>Follow the long hand: count the minutes up to the 12 first, then on past it to the end of the shading.</source>
        <translation>Folge dem großen Zeiger: Zähle die Minuten erst bis zur 12 und dann weiter bis zum Ende des bunten Teils.</translation>
    </message>
    <message>
        <source>The short hand moves on as the minutes go by. At %1 it should be %2, not on the %3.</source>
        <translation>Der kleine Zeiger wandert mit den Minuten weiter. Um %1 sollte er %2 stehen, nicht auf der %3.</translation>
    </message>
    <message>
        <source>Look at the short hand: it is on the %1, so the hour is %1.</source>
        <translation>Schau auf den kleinen Zeiger: Er steht auf der %1, also ist es %1 Uhr.</translation>
    </message>
    <message>
        <source>Look at the short hand: it is %1. The hour is the last number it has passed: %2.</source>
        <translation>Schau auf den kleinen Zeiger: Er steht %1. Die Stunde ist die letzte Zahl, an der er vorbei ist: %2.</translation>
    </message>
    <message>
        <source>The short hand is one hour ahead. At %1 it should be %2.</source>
        <translation>Der kleine Zeiger ist eine Stunde zu weit. Um %1 sollte er %2 stehen.</translation>
    </message>
    <message>
        <source>Move it back one number.</source>
        <translation>Dreh ihn eine Zahl zurück.</translation>
    </message>
    <message>
        <source>The short hand is one hour behind. At %1 it should be %2.</source>
        <translation>Der kleine Zeiger steht eine Stunde zu früh. Um %1 sollte er %2 stehen.</translation>
    </message>
    <message>
        <source>Move it on one number.</source>
        <translation>Dreh ihn eine Zahl weiter.</translation>
    </message>
    <message>
        <source>The long hand is right. The short hand should be %1.</source>
        <translation>Der große Zeiger stimmt. Der kleine Zeiger sollte %1 stehen.</translation>
    </message>
    <message>
        <source>The long hand moves one minute for each little mark. Count the little marks in the shading, not the numbers.</source>
        <translation>Der große Zeiger geht mit jedem kleinen Strich eine Minute weiter. Zähle die kleinen Striche im bunten Teil, nicht die Zahlen.</translation>
    </message>
    <message>
        <source>The long hand moves five minutes from one number to the next. Count the shading in fives.</source>
        <translation>Von einer Zahl zur nächsten geht der große Zeiger fünf Minuten weiter. Zähle den bunten Teil in Fünferschritten.</translation>
    </message>
    <message>
        <source>Follow the long hand through the shading again: that is five minutes too many.</source>
        <translation>Folge dem großen Zeiger noch einmal durch den bunten Teil: Das sind fünf Minuten zu viel.</translation>
    </message>
    <message>
        <source>Follow the long hand through the shading again: that is five minutes too few.</source>
        <translation>Folge dem großen Zeiger noch einmal durch den bunten Teil: Das sind fünf Minuten zu wenig.</translation>
    </message>
    <message>
        <source>The long hand has not got that far: it is one number before that. Count in fives from the 12 again.</source>
        <translation>Der große Zeiger ist noch nicht so weit: Er steht eine Zahl davor. Zähle noch einmal in Fünferschritten ab der 12.</translation>
    </message>
    <message>
        <source>The long hand has gone further than that: it is one number after that. Count in fives from the 12 again.</source>
        <translation>Der große Zeiger ist schon weiter: Er steht eine Zahl danach. Zähle noch einmal in Fünferschritten ab der 12.</translation>
    </message>
    <message>
        <source>The long hand is one number too far: that is five minutes too many. Turn it back one number.</source>
        <translation>Der große Zeiger ist eine Zahl zu weit: Das sind fünf Minuten zu viel. Dreh ihn eine Zahl zurück.</translation>
    </message>
    <message>
        <source>The long hand is one number short: that is five minutes too few. Turn it on one more number.</source>
        <translation>Der große Zeiger steht eine Zahl zu früh: Das sind fünf Minuten zu wenig. Dreh ihn eine Zahl weiter.</translation>
    </message>
    <message>
        <source>Nearly! Follow the long hand through the shading again: that is one minute too many.</source>
        <translation>Fast! Folge dem großen Zeiger noch einmal durch den bunten Teil: Das ist eine Minute zu viel.</translation>
    </message>
    <message>
        <source>Nearly! Follow the long hand through the shading again: that is one minute too few.</source>
        <translation>Fast! Folge dem großen Zeiger noch einmal durch den bunten Teil: Das ist eine Minute zu wenig.</translation>
    </message>
    <message>
        <source>Nearly! The long hand has not got that far: it is one little mark before that.</source>
        <translation>Fast! Der große Zeiger ist noch nicht so weit: Er steht einen kleinen Strich davor.</translation>
    </message>
    <message>
        <source>Nearly! The long hand has gone further than that: it is one little mark after that.</source>
        <translation>Fast! Der große Zeiger ist schon weiter: Er steht einen kleinen Strich danach.</translation>
    </message>
    <message>
        <source>Nearly! The long hand is one little mark too far. Turn it back one mark.</source>
        <translation>Fast! Der große Zeiger ist einen kleinen Strich zu weit. Dreh ihn einen Strich zurück.</translation>
    </message>
    <message>
        <source>Nearly! The long hand is one little mark short. Turn it on one more mark.</source>
        <translation>Fast! Dem großen Zeiger fehlt ein kleiner Strich. Dreh ihn einen Strich weiter.</translation>
    </message>
    <message>
        <source>Nearly! That is a few minutes too many. Follow the long hand and count the little marks in the shading again.</source>
        <translation>Fast! Das sind ein paar Minuten zu viel. Folge dem großen Zeiger und zähle die kleinen Striche im bunten Teil noch einmal.</translation>
    </message>
    <message>
        <source>Nearly! The long hand has not got that far. Count the little marks again.</source>
        <translation>Fast! So weit ist der große Zeiger noch nicht. Zähle die kleinen Striche noch einmal.</translation>
    </message>
    <message>
        <source>Nearly! The long hand has gone a bit too far. Turn the long hand back a little and count the little marks again.</source>
        <translation>Fast! Der große Zeiger ist ein bisschen zu weit. Dreh den großen Zeiger ein Stückchen zurück und zähle die kleinen Striche noch einmal.</translation>
    </message>
    <message>
        <source>Nearly! That is a few minutes too few. Follow the long hand and count the little marks in the shading again.</source>
        <translation>Fast! Das sind ein paar Minuten zu wenig. Folge dem großen Zeiger und zähle die kleinen Striche im bunten Teil noch einmal.</translation>
    </message>
    <message>
        <source>Nearly! The long hand has gone further than that. Count the little marks again.</source>
        <translation>Fast! Der große Zeiger ist schon weiter. Zähle die kleinen Striche noch einmal.</translation>
    </message>
    <message>
        <source>Nearly! The long hand has not gone far enough. Turn it a bit further round and count the little marks again.</source>
        <translation>Fast! Der große Zeiger ist noch nicht weit genug. Dreh ihn ein Stückchen weiter und zähle die kleinen Striche noch einmal.</translation>
    </message>
    <message>
        <source>Not quite. Follow the long hand through the shading: count the numbers in fives, then the little marks.</source>
        <translation>Nicht ganz. Folge dem großen Zeiger durch den bunten Teil: Zähle erst die Zahlen in Fünferschritten, dann die kleinen Striche.</translation>
    </message>
    <message>
        <source>Not quite. Look at the short hand first: the last number it has passed is the hour. Then count the minutes with the long hand, in fives from the 12.</source>
        <translation>Nicht ganz. Schau zuerst auf den kleinen Zeiger: Die letzte Zahl, an der er vorbei ist, ist die Stunde. Dann zähle mit dem großen Zeiger die Minuten, in Fünferschritten ab der 12.</translation>
    </message>
    <message>
        <source>Not quite. Start with the short hand: it should be %1.</source>
        <translation>Nicht ganz. Fang mit dem kleinen Zeiger an: Er sollte %1 stehen.</translation>
    </message>
    <message>
        <source>You turned the hands back, to an earlier time. The question asks what time it will be later: turn them the other way, the way the clock goes.</source>
        <translation>Du hast die Zeiger zurückgedreht, zu einer früheren Zeit. Gefragt ist, wie spät es später ist: Dreh sie in die andere Richtung, so wie die Uhr läuft.</translation>
    </message>
    <message>
        <source>Not quite. The short hand is right.</source>
        <translation>Nicht ganz. Der kleine Zeiger stimmt.</translation>
    </message>
    <message>
        <source>Not quite. The long hand is right. The short hand should be %1.</source>
        <translation>Nicht ganz. Der große Zeiger stimmt. Der kleine Zeiger sollte %1 stehen.</translation>
    </message>
    <message>
        <source>It is %1. Look at the light hands.</source>
        <translation>Es ist %1. Schau auf die hellen Zeiger.</translation>
    </message>
    <message>
        <source>which hand is which</source>
        <translation>welcher Zeiger welcher ist</translation>
    </message>
    <message>
        <source>the short hand between the numbers</source>
        <translation>der kleine Zeiger zwischen den Zahlen</translation>
    </message>
    <message>
        <source>reading the hour</source>
        <translation>die Stunde ablesen</translation>
    </message>
    <message>
        <source>putting the short hand by the right number</source>
        <translation>den kleinen Zeiger an die richtige Zahl stellen</translation>
    </message>
    <message>
        <source>counting minutes in fives</source>
        <translation>Minuten in Fünferschritten zählen</translation>
    </message>
    <message>
        <source>counting on past the hour</source>
        <translation>über die volle Stunde weiterzählen</translation>
    </message>
    <message>
        <source>where the short hand goes</source>
        <translation>wohin der kleine Zeiger gehört</translation>
    </message>
    <message>
        <source>counting in fives from the 12</source>
        <translation>in Fünferschritten ab der 12 zählen</translation>
    </message>
    <message>
        <source>counting the little marks</source>
        <translation>die kleinen Striche zählen</translation>
    </message>
    <message>
        <source>counting every little mark</source>
        <translation>jeden kleinen Strich zählen</translation>
    </message>
    <message>
        <source>other times</source>
        <translation>andere Uhrzeiten</translation>
    </message>
    <message>
        <source>The clock shows %1.</source>
        <translation>Die Uhr zeigt %1.</translation>
    </message>
    <message>
        <source>half an hour</source>
        <translation>eine halbe Stunde</translation>
    </message>
    <message>
        <source>How many hours from %1 to %2?</source>
        <translation>Wie viele Stunden sind es von %1 bis %2?</translation>
    </message>
    <message>
        <source>How long is it from %1 to %2?</source>
        <translation>Wie lange dauert es von %1 bis %2?</translation>
    </message>
    <message>
        <source>It is %1. What time will it be in half an hour? Set the clock.</source>
        <translation>Es ist %1. Wie spät ist es in einer halben Stunde? Stelle die Uhr.</translation>
    </message>
    <message>
        <source>It is %1. What time will it be in an hour and a half? Set the clock.</source>
        <translation>Es ist %1. Wie spät ist es in eineinhalb Stunden? Stelle die Uhr.</translation>
    </message>
    <message>
        <source>It takes %1.</source>
        <translation>Es dauert %1.</translation>
    </message>
    <message>
        <source>Good try! Let&apos;s play one more round.</source>
        <translation>Gut versucht! Komm, wir spielen noch eine Runde.</translation>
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
        <source>Look at the short hand: it moves on one number each hour. In the darker shading it goes from the %1 to the %2. Count how many numbers it moves on.</source>
        <translation>Schau auf den kleinen Zeiger: Er geht jede Stunde eine Zahl weiter. Im dunkleren Teil geht er von der %1 bis zur %2. Zähle, um wie viele Zahlen er weitergeht.</translation>
    </message>
    <message>
        <source>Look at the short hand: it moves on one number each hour, and half as far in half an hour. See how far it goes in the darker shading.</source>
        <translation>Schau auf den kleinen Zeiger: In einer Stunde geht er eine Zahl weiter, in einer halben Stunde halb so weit. Schau im dunkleren Teil, wie weit er geht.</translation>
    </message>
    <message>
        <source>The long hand goes all the way round in an hour, and halfway round in half an hour. See how far it goes in the shading.</source>
        <translation>Der große Zeiger geht in einer Stunde einmal ganz herum und in einer halben Stunde halb herum. Schau im bunten Teil, wie weit er geht.</translation>
    </message>
    <message>
        <source>You counted in hours, but the question asks for minutes. One hour is 60 minutes: the long hand goes all the way round once.</source>
        <translation>Du hast in Stunden gezählt, aber gefragt sind Minuten. Eine Stunde hat 60 Minuten: Der große Zeiger geht einmal ganz herum.</translation>
    </message>
    <message>
        <source>answering in minutes</source>
        <translation>in Minuten antworten</translation>
    </message>
    <message>
        <source>counting the hours</source>
        <translation>die Stunden abzählen</translation>
    </message>
    <message>
        <source>turning the hands the way the clock goes</source>
        <translation>die Zeiger vorwärts drehen, so wie die Uhr läuft</translation>
    </message>
    <message numerus="yes">
        <source>%n½ hour(s)</source>
        <translation>
            <numerusform>%n½ Stunden</numerusform>
            <numerusform>%n½ Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %1. What time will it be in %n minute(s)? Set the clock.</source>
        <translation>
            <numerusform>Es ist %1. Wie spät ist es in einer Minute? Stelle die Uhr.</numerusform>
            <numerusform>Es ist %1. Wie spät ist es in %n Minuten? Stelle die Uhr.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %1. What time will it be in %n hour(s)? Set the clock.</source>
        <translation>
            <numerusform>Es ist %1. Wie spät ist es in einer Stunde? Stelle die Uhr.</numerusform>
            <numerusform>Es ist %1. Wie spät ist es in %n Stunden? Stelle die Uhr.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The long hand is %n little mark(s) past the 12, not on the %1. Each little mark is one minute: that is %n minute(s).</source>
        <translation>
            <numerusform>Der große Zeiger steht %n kleinen Strich nach der 12, nicht auf der %1. Jeder kleine Strich ist eine Minute: Das ist %n Minute.</numerusform>
            <numerusform>Der große Zeiger steht %n kleine Striche nach der 12, nicht auf der %1. Jeder kleine Strich ist eine Minute: Das sind %n Minuten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The long hand points at the %1. Count in fives from the 12: the %1 means %n minute(s).</source>
        <translation>
            <numerusform>Der große Zeiger zeigt auf die %1. Zähle in Fünferschritten ab der 12: Die %1 bedeutet %n Minute.</numerusform>
            <numerusform>Der große Zeiger zeigt auf die %1. Zähle in Fünferschritten ab der 12: Die %1 bedeutet %n Minuten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Each little mark is one minute: for %n minute(s) the long hand goes %n little mark(s) past the 12, not to the %1. Turn it back.</source>
        <translation>
            <numerusform>Jeder kleine Strich ist eine Minute: Für %n Minute geht der große Zeiger %n kleinen Strich über die 12 hinaus, nicht bis zur %1. Dreh ihn zurück.</numerusform>
            <numerusform>Jeder kleine Strich ist eine Minute: Für %n Minuten geht der große Zeiger %n kleine Striche über die 12 hinaus, nicht bis zur %1. Dreh ihn zurück.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Count in fives from the 12: %n minute(s) is at the %1. Turn the long hand back to the %1.</source>
        <translation>
            <numerusform>Zähle in Fünferschritten ab der 12: %n Minute ist bei der %1. Dreh den großen Zeiger zurück auf die %1.</numerusform>
            <numerusform>Zähle in Fünferschritten ab der 12: %n Minuten sind bei der %1. Dreh den großen Zeiger zurück auf die %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Count in fives from the 12: %n minute(s) is at the %1. Turn the long hand further round, to the %1.</source>
        <translation>
            <numerusform>Zähle in Fünferschritten ab der 12: %n Minute ist bei der %1. Dreh den großen Zeiger weiter bis zur %1.</numerusform>
            <numerusform>Zähle in Fünferschritten ab der 12: %n Minuten sind bei der %1. Dreh den großen Zeiger weiter bis zur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %n minute(s).</source>
        <translation>
            <numerusform>Es ist %n Minute.</numerusform>
            <numerusform>Es sind %n Minuten.</numerusform>
        </translation>
    </message>
    <message>
        <source>the jump to the o&apos;clock</source>
        <translation>den Sprung bis zur vollen Stunde zählen</translation>
    </message>
    <message>
        <source>the jump on from the o&apos;clock</source>
        <translation>den Sprung ab der vollen Stunde zählen</translation>
    </message>
    <message>
        <source>counting 60 minutes to the hour</source>
        <translation>mit 60 Minuten in der Stunde rechnen</translation>
    </message>
    <message>
        <source>counting back from the end</source>
        <translation>vom Ende zurückrechnen</translation>
    </message>
    <message>
        <source>counting on from the start</source>
        <translation>vom Anfang weiterrechnen</translation>
    </message>
    <message>
        <source>how long it takes, not when it ends</source>
        <translation>schauen, wie lange etwas dauert, nicht wann es aufhört</translation>
    </message>
    <message>
        <source>putting the shortest first</source>
        <translation>vom Kürzesten zum Längsten ordnen</translation>
    </message>
    <message>
        <source>The short hand should be %1.</source>
        <translation>Der kleine Zeiger sollte %1 stehen.</translation>
    </message>
    <message>
        <source>Not quite. The hour is right. Now count the minutes with the long hand, in fives from the 12.</source>
        <translation>Nicht ganz. Die Stunde stimmt. Jetzt zähl die Minuten am großen Zeiger, in Fünferschritten ab der 12.</translation>
    </message>
    <message>
        <source>counting the minutes the way the clock goes</source>
        <translation>die Minuten so zählen, wie die Uhr läuft</translation>
    </message>
    <message>
        <source>quarter past and quarter to</source>
        <translation>Viertel nach und Viertel vor</translation>
    </message>
    <message>
        <source>the minutes to the hour</source>
        <translation>die Minuten vor der vollen Stunde</translation>
    </message>
    <message>
        <source>the next hour with “to”</source>
        <translation>bei „halb“ und „vor“ die nächste Stunde sagen</translation>
    </message>
    <message>
        <source>the minutes past the hour</source>
        <translation>die Minuten nach der vollen Stunde</translation>
    </message>
    <message>
        <source>counting the minutes from the 12</source>
        <translation>die Minuten ab der 12 zählen</translation>
    </message>
    <message>
        <source>the hour just before o&apos;clock</source>
        <translation>die Stunde kurz vor der vollen Stunde</translation>
    </message>
    <message>
        <source>counting on to the o&apos;clock and past it</source>
        <translation>bis zur vollen Stunde zählen und dann weiter</translation>
    </message>
    <message>
        <source>where to start counting</source>
        <translation>wo man mit dem Zählen anfängt</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>At quarter past the long hand is on the 3, at quarter to on the 9, a quarter of an hour before the next o&apos;clock.</source>
        <translation>Bei Viertel nach steht der große Zeiger auf der 3, bei Viertel vor auf der 9: eine Viertelstunde vor der nächsten vollen Stunde.</translation>
    </message>
    <message>
        <source>It is %1, a quarter of an hour before %2: %3. The long hand goes on the 9, and the short hand should be %4.</source>
        <translation>Es ist %1, eine Viertelstunde vor %2: %3. Der große Zeiger gehört auf die 9, und der kleine Zeiger sollte %4 stehen.</translation>
    </message>
    <message>
        <source>It is %1, a quarter of an hour after %2: %3. The long hand goes on the 3, and the short hand should be %4.</source>
        <translation>Es ist %1, eine Viertelstunde nach %2: %3. Der große Zeiger gehört auf die 3, und der kleine Zeiger sollte %4 stehen.</translation>
    </message>
    <message>
        <source>It is %1: the short hand has only gone halfway to the %2. At %3 it should be %4. Move it back one number.</source>
        <translation>Es ist %1: Der kleine Zeiger ist erst auf halbem Weg zur %2. Halb heißt: Die Hälfte der Stunde bis %2 Uhr ist schon vorbei. Um %3 sollte er %4 stehen. Dreh ihn eine Zahl zurück.</translation>
    </message>
    <message>
        <source>The hands are swapped: the short hand shows the hour, the long hand the minutes.</source>
        <translation>Die Zeiger sind vertauscht: Der kleine Zeiger zeigt die Stunde, der große die Minuten.</translation>
    </message>
    <message>
        <source>The long hand has gone past the 12, so a new hour has begun.</source>
        <translation>Der große Zeiger ist über die 12 gegangen, also hat eine neue Stunde angefangen.</translation>
    </message>
    <message>
        <source>You turned the hands back, to an earlier time. The question asks what time it will be later.</source>
        <translation>Du hast die Zeiger zurückgedreht, zu einer früheren Uhrzeit. Gefragt ist aber, wie spät es danach ist.</translation>
    </message>
    <message>
        <source>The short hand moves on as the minutes go by.</source>
        <translation>Der kleine Zeiger wandert mit den Minuten weiter.</translation>
    </message>
    <message>
        <source>The short hand is one hour ahead.</source>
        <translation>Der kleine Zeiger ist eine Stunde zu weit.</translation>
    </message>
    <message>
        <source>The short hand is one hour behind.</source>
        <translation>Der kleine Zeiger steht eine Stunde zu früh.</translation>
    </message>
    <message>
        <source>The short hand is not quite in its place.</source>
        <translation>Der kleine Zeiger steht noch nicht ganz an seinem Platz.</translation>
    </message>
    <message>
        <source>Count the minutes in fives from the 12: each number is five minutes, each little mark one minute.</source>
        <translation>Zähl die Minuten in Fünferschritten ab der 12: Jede Zahl sind fünf Minuten, jeder kleine Strich ist eine Minute.</translation>
    </message>
    <message>
        <source>The long hand is one number too far: that is five minutes too many.</source>
        <translation>Der große Zeiger ist eine Zahl zu weit: Das sind fünf Minuten zu viel.</translation>
    </message>
    <message>
        <source>The long hand is one number short: that is five minutes too few.</source>
        <translation>Der große Zeiger steht eine Zahl zu früh: Das sind fünf Minuten zu wenig.</translation>
    </message>
    <message>
        <source>Nearly! The long hand is one little mark too far.</source>
        <translation>Fast! Der große Zeiger ist einen kleinen Strich zu weit.</translation>
    </message>
    <message>
        <source>Nearly! The long hand is one little mark short.</source>
        <translation>Fast! Der große Zeiger steht einen kleinen Strich zu früh.</translation>
    </message>
    <message>
        <source>Nearly! The long hand has gone a bit too far.</source>
        <translation>Fast! Der große Zeiger ist ein bisschen zu weit.</translation>
    </message>
    <message>
        <source>Nearly! The long hand has not gone far enough.</source>
        <translation>Fast! Der große Zeiger ist noch nicht weit genug.</translation>
    </message>
    <message>
        <source>Not quite.</source>
        <translation>Nicht ganz.</translation>
    </message>
    <message>
        <source>The short hand moves with it.</source>
        <translation>Der kleine Zeiger dreht sich mit.</translation>
    </message>
    <message>
        <source>the %1</source>
        <extracomment>Where the long hand is to stop, after &quot;to&quot; in a sentence that turns it.</extracomment>
        <translation>zur %1</translation>
    </message>
    <message numerus="yes">
        <source>%n little mark(s) past the %1</source>
        <translation>
            <numerusform>einen kleinen Strich nach der %1</numerusform>
            <numerusform>%n kleine Striche nach der %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turn the long hand on, the way the clock goes, all the way round %n time(s), to %1 again.</source>
        <translation>
            <numerusform>Dreh den großen Zeiger vorwärts, so wie die Uhr läuft, einmal ganz herum, wieder bis %1.</numerusform>
            <numerusform>Dreh den großen Zeiger vorwärts, so wie die Uhr läuft, %n-mal ganz herum, wieder bis %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turn the long hand back all the way round %n time(s), to %1 again.</source>
        <translation>
            <numerusform>Dreh den großen Zeiger zurück, einmal ganz herum, wieder bis %1.</numerusform>
            <numerusform>Dreh den großen Zeiger zurück, %n-mal ganz herum, wieder bis %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turn the long hand on, the way the clock goes, all the way round %n time(s) and then on to %1.</source>
        <translation>
            <numerusform>Dreh den großen Zeiger vorwärts, so wie die Uhr läuft, einmal ganz herum und dann weiter bis %1.</numerusform>
            <numerusform>Dreh den großen Zeiger vorwärts, so wie die Uhr läuft, %n-mal ganz herum und dann weiter bis %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turn the long hand back all the way round %n time(s) and then back to %1.</source>
        <translation>
            <numerusform>Dreh den großen Zeiger zurück, einmal ganz herum und dann weiter zurück bis %1.</numerusform>
            <numerusform>Dreh den großen Zeiger zurück, %n-mal ganz herum und dann weiter zurück bis %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn the long hand on, the way the clock goes, past the 12 to %1.</source>
        <translation>Dreh den großen Zeiger vorwärts, so wie die Uhr läuft, über die 12 hinweg bis %1.</translation>
    </message>
    <message>
        <source>Turn the long hand on, the way the clock goes, to %1.</source>
        <translation>Dreh den großen Zeiger vorwärts, so wie die Uhr läuft, bis %1.</translation>
    </message>
    <message>
        <source>Turn the long hand back, past the 12, to %1.</source>
        <translation>Dreh den großen Zeiger zurück, über die 12 hinweg, bis %1.</translation>
    </message>
    <message>
        <source>Turn the long hand back to %1.</source>
        <translation>Dreh den großen Zeiger zurück bis %1.</translation>
    </message>
    <message>
        <source>Then move the short hand too: it should be %1.</source>
        <translation>Dann stell auch den kleinen Zeiger richtig: Er sollte %1 stehen.</translation>
    </message>
    <message numerus="yes">
        <source>Count the minutes the way the clock goes: from the 12 on to the 1, the 2, the 3. The long hand shows %n minute(s).</source>
        <translation>
            <numerusform>Zähl die Minuten so, wie die Uhr läuft: von der 12 weiter zur 1, zur 2, zur 3. Der große Zeiger zeigt %n Minute.</numerusform>
            <numerusform>Zähl die Minuten so, wie die Uhr läuft: von der 12 weiter zur 1, zur 2, zur 3. Der große Zeiger zeigt %n Minuten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Count the minutes from the 12, the way the clock goes: on to the 1 is 5 minutes, on to the 2 is 10 minutes.</source>
        <translation>Zähl die Minuten ab der 12, so wie die Uhr läuft: Bis zur 1 sind es 5 Minuten, bis zur 2 sind es 10 Minuten.</translation>
    </message>
    <message numerus="yes">
        <source>Count the minutes the way the clock goes: from the 12 on to the 1, the 2, the 3. For %n minute(s) the long hand goes to %1.</source>
        <translation>
            <numerusform>Zähl die Minuten so, wie die Uhr läuft: von der 12 weiter zur 1, zur 2, zur 3. Für %n Minute kommt der große Zeiger auf %1.</numerusform>
            <numerusform>Zähl die Minuten so, wie die Uhr läuft: von der 12 weiter zur 1, zur 2, zur 3. Für %n Minuten kommt der große Zeiger auf %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %1: %n minute(s) after %2. Count the minutes from the 12, the way the clock goes: the long hand has not got to the 6 yet, so it is %3.</source>
        <translation>
            <numerusform>Es ist %1: eine Minute nach %2. Zähl die Minuten ab der 12, so wie die Uhr läuft: Der große Zeiger ist noch nicht bei der 6, also ist es %3.</numerusform>
            <numerusform>Es ist %1: %n Minuten nach %2. Zähl die Minuten ab der 12, so wie die Uhr läuft: Der große Zeiger ist noch nicht bei der 6, also ist es %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is %2: with “halb”, say the hour that comes next.</source>
        <translation>%1 ist %2: Bei „halb“ sagt man die Stunde, die als Nächstes kommt.</translation>
    </message>
    <message>
        <source>%1 is %2: with “to”, say the hour that comes next.</source>
        <translation>%1 ist %2: Bei „vor“ sagt man die Stunde, die als Nächstes kommt.</translation>
    </message>
    <message>
        <source>The long hand is on the 9: it is %1, a quarter of an hour before %2. So it is %3.</source>
        <translation>Der große Zeiger steht auf der 9: Es ist %1, eine Viertelstunde vor %2. Also ist es %3.</translation>
    </message>
    <message>
        <source>The long hand is on the 3: it is %1, a quarter of an hour after %2. So it is %3.</source>
        <translation>Der große Zeiger steht auf der 3: Es ist %1, eine Viertelstunde nach %2. Also ist es %3.</translation>
    </message>
    <message numerus="yes">
        <source>It is %1: %n minute(s) before %2. The short hand has not got to the %3 yet, so it is %4.</source>
        <translation>
            <numerusform>Es ist %1: noch eine Minute bis %2. Der kleine Zeiger ist noch nicht bei der %3, also ist es %4.</numerusform>
            <numerusform>Es ist %1: noch %n Minuten bis %2. Der kleine Zeiger ist noch nicht bei der %3, also ist es %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Count the minutes from the 12, not from the short hand: in fives from the 12 to the long hand, that is %n minute(s).</source>
        <translation>
            <numerusform>Zähl die Minuten ab der 12, nicht ab dem kleinen Zeiger: In Fünferschritten von der 12 bis zum großen Zeiger ist das %n Minute.</numerusform>
            <numerusform>Zähl die Minuten ab der 12, nicht ab dem kleinen Zeiger: In Fünferschritten von der 12 bis zum großen Zeiger sind das %n Minuten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The short hand is nearly at the %1, but it has not got there yet: the hour is still %2. It is %3.</source>
        <translation>Der kleine Zeiger ist fast bei der %1, aber noch nicht ganz: Es zählt noch die %2. Es ist %3.</translation>
    </message>
    <message>
        <source>The short hand is halfway between the %1 and the %2: it is %3. The hour is still %1, so it is %4.</source>
        <translation>Der kleine Zeiger steht genau in der Mitte zwischen der %1 und der %2: Es ist %3. Halb heißt: Die Hälfte der Stunde bis %2 Uhr ist schon vorbei. Es zählt noch die %1, also ist es %4.</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 is %n minute(s).</source>
        <translation>
            <numerusform>Von %1 bis %2 ist es %n Minute.</numerusform>
            <numerusform>Von %1 bis %2 sind es %n Minuten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 is %n minute(s), and on to %3 is %4 more: %5.</source>
        <translation>
            <numerusform>Von %1 bis %2 ist es %n Minute, und weiter bis %3 noch %4 dazu: zusammen %5.</numerusform>
            <numerusform>Von %1 bis %2 sind es %n Minuten, und weiter bis %3 noch %4 dazu: zusammen %5.</numerusform>
        </translation>
    </message>
    <message>
        <source>An hour has 60 minutes, not 100, so the times cannot be taken away like numbers. Count on to the o&apos;clock, then on from it.</source>
        <translation>Eine Stunde hat 60 Minuten, nicht 100. Darum kann man Uhrzeiten nicht wie Zahlen voneinander abziehen. Zähl bis zur vollen Stunde und dann weiter.</translation>
    </message>
    <message>
        <source>The mark the long hand starts on is not counted: the first five is when it gets to the next number.</source>
        <translation>Der Strich, auf dem der große Zeiger anfängt, zählt nicht mit: Die ersten fünf Minuten sind um, wenn er bei der nächsten Zahl ist.</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Anleitung</translation>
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
    <message>
        <source>Worksheets</source>
        <translation>Arbeitsblätter</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Lehrkraft</translation>
    </message>
</context>
<context>
    <name>SheetPage</name>
    <message>
        <source>Mixed</source>
        <translation>Gemischte Aufgaben</translation>
    </message>
    <message>
        <source>Horavio worksheet · %1 · %2 · sheet number %3</source>
        <translation>Horavio-Arbeitsblatt · %1 · %2 · Blattnummer %3</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Answers: %1</source>
        <translation>Lösungen: %1</translation>
    </message>
    <message>
        <source>Name: ____ Date: ____</source>
        <translation>Name: ____ Datum: ____</translation>
    </message>
    <message>
        <source>Write the time, draw the hands, or write how long it is.</source>
        <translation>Schreibe die Uhrzeit auf, zeichne die Zeiger ein oder schreibe auf, wie lange es dauert.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the PDF document could not be made</source>
        <translation>das PDF-Dokument konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>12- and 24-hour time</source>
        <translation>12- und 24-Stunden-Uhr</translation>
    </message>
    <message>
        <source>Name: %1 Date: ____</source>
        <translation>Name: %1 Datum: ____</translation>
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
        <translation>&amp;Systeminfo…</translation>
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
        <translation>Zum Schließen zuerst die Uhr anhalten.</translation>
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
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Beameransicht</translation>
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
        <source>Classroom Face</source>
        <translation>Zifferblatt für die Klasse</translation>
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
        <source>Roman Numerals</source>
        <translation>Römische Zahlen</translation>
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
        <source>Set by Classroom Face</source>
        <translation>Vom „Zifferblatt für die Klasse“ festgelegt</translation>
    </message>
    <message>
        <source>Set by Projector</source>
        <translation>Von der „Beameransicht“ festgelegt</translation>
    </message>
    <message>
        <source>The hands show %1.</source>
        <translation>Die Zeiger zeigen %1.</translation>
    </message>
</context>
<context>
    <name>frmGuide</name>
    <message>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Move the hands</source>
        <translation>Die Zeiger bewegen</translation>
    </message>
    <message>
        <source>The View menu</source>
        <translation>Das Menü Ansicht</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>A short guide for teachers and parents</source>
        <translation>Kurzanleitung für Lehrkräfte und Eltern</translation>
    </message>
    <message>
        <source>The help pages describe the buttons. This guide shows what else the program can do: moving the hands by hand, the %1 menu, and %2, where a child works alone.</source>
        <extracomment>%1 is the clock window&apos;s View menu, %2 the main menu&apos;s Practice.</extracomment>
        <translation>Die Hilfeseiten beschreiben die Knöpfe. Diese Anleitung zeigt, was das Programm außerdem kann: die Zeiger von Hand bewegen, das Menü %1 und den Bereich %2, in dem ein Kind selbstständig arbeitet.</translation>
    </message>
    <message>
        <source>Drag the long minute hand round the dial with the mouse, a finger or a whiteboard pen. It snaps to whole minutes, and the short hour hand moves on with it as on a real clock; past the 12 it carries into the next hour.</source>
        <translation>Ziehen Sie den großen Zeiger mit der Maus, dem Finger oder dem Stift der interaktiven Tafel rund um das Zifferblatt. Er rastet auf ganzen Minuten ein, und der kleine Zeiger wandert mit wie bei einer echten Uhr; über die 12 hinaus geht es in die nächste Stunde.</translation>
    </message>
    <message>
        <source>Hold Shift while dragging to move in steps of five minutes, or tick %1 on the %2 menu to move in fives all the time. The hour hand can be dragged too: the minute hand then turns twelve times as fast. The hour and minute boxes of the readout follow the hands.</source>
        <extracomment>%1 is the View menu&apos;s Snap to Five Minutes, %2 the View menu.</extracomment>
        <translation>Mit gedrückter Umschalttaste springt der Zeiger beim Ziehen in Fünferschritten; mit einem Häkchen bei %1 im Menü %2 tut er das immer. Auch der kleine Zeiger lässt sich ziehen; der große dreht sich dann zwölfmal so schnell. Die Felder für Stunde und Minuten folgen den Zeigern.</translation>
    </message>
    <message>
        <source>With the keyboard, click the dial or Tab to it. The Left and Right arrow keys step one minute back or on (with Shift, five), Page Up and Page Down one hour, and Home sets the clock to twelve o&apos;clock.</source>
        <translation>Mit der Tastatur: Klicken Sie auf das Zifferblatt oder springen Sie mit der Tabulatortaste dorthin. Die Pfeiltasten nach links und rechts stellen die Uhr eine Minute zurück oder vor (mit Umschalt fünf), Bild auf und Bild ab eine Stunde vor oder zurück, und Pos1 stellt sie auf 12 Uhr.</translation>
    </message>
    <message>
        <source>The clock window&apos;s %1 menu changes what the dial shows. What you tick there is kept for next time.</source>
        <extracomment>%1 is the clock window&apos;s View menu.</extracomment>
        <translation>Das Menü %1 im Uhrfenster bestimmt, was das Zifferblatt zeigt. Gesetzte Häkchen bleiben für das nächste Mal erhalten.</translation>
    </message>
    <message>
        <source>%1 writes the time in words under the dial, such as &quot;quarter past three&quot;; %2 hides and shows the words with the digits.</source>
        <extracomment>%1 is the View menu&apos;s Time in Words, %2 the clock window&apos;s Hide/Show Time button.</extracomment>
        <translation>%1: schreibt die Uhrzeit in Worten unter das Zifferblatt, zum Beispiel „Viertel nach drei“; %2 verbirgt und zeigt die Worte zusammen mit den Ziffern.</translation>
    </message>
    <message>
        <source>%1 (%2) says the time aloud. It is greyed out when the computer has no speech engine.</source>
        <extracomment>%1 is the View menu&apos;s Say the Time, %2 its shortcut key.</extracomment>
        <translation>%1 (%2): sagt die Uhrzeit laut an. Der Menüpunkt ist ausgegraut, wenn der Computer keine Sprachausgabe hat.</translation>
    </message>
    <message>
        <source>%1 (%2) sets the clock to the computer&apos;s time of day.</source>
        <extracomment>%1 is the View menu&apos;s Time Now, %2 its shortcut key.</extracomment>
        <translation>%1 (%2): stellt die Uhr auf die aktuelle Uhrzeit des Computers.</translation>
    </message>
    <message>
        <source>%1 shows or hides the second hand.</source>
        <extracomment>%1 is the View menu&apos;s Second Hand.</extracomment>
        <translation>%1: blendet den Sekundenzeiger ein oder aus.</translation>
    </message>
    <message>
        <source>%1 writes the minutes, 5 to 55, round the dial; when the dial is large, every minute gets its number.</source>
        <extracomment>%1 is the View menu&apos;s Minute Numbers.</extracomment>
        <translation>%1: schreibt die Minuten 5 bis 55 rund um das Zifferblatt; ist das Zifferblatt groß, bekommt jede Minute ihre Zahl.</translation>
    </message>
    <message>
        <source>%1 writes the hours as Roman numerals, I to XII, as on many church and station clocks; four is IV, as children read it in books.</source>
        <extracomment>%1 is the View menu&apos;s Roman Numerals.</extracomment>
        <translation>%1: schreibt die Stunden als römische Zahlen, I bis XII, wie auf vielen Kirchturm- und Bahnhofsuhren; die Vier ist IV, so wie die Kinder sie in Büchern lesen.</translation>
    </message>
    <message>
        <source>%1 draws a dark blue hour hand and a thinner, nearly black minute hand that are easy to tell apart.</source>
        <extracomment>%1 is the View menu&apos;s Clear Hands.</extracomment>
        <translation>%1: ein dunkelblauer kleiner Zeiger und ein schmalerer, fast schwarzer großer Zeiger, die man gut unterscheiden kann.</translation>
    </message>
    <message>
        <source>%1 makes the hour box count from 0 to 23 and shows 13 to 24 on the dial.</source>
        <extracomment>%1 is the View menu&apos;s 24-Hour Time.</extracomment>
        <translation>%1: Das Stundenfeld zählt von 0 bis 23, und das Zifferblatt zeigt auch 13 bis 24.</translation>
    </message>
    <message>
        <source>%1: every button that changes the hour or the minutes moves the hands too, without pressing %2.</source>
        <extracomment>%1 is the View menu&apos;s Hands Follow the Readout, %2 the clock window&apos;s SetTime button.</extracomment>
        <translation>%1: Jeder Knopf, der Stunde oder Minuten ändert, bewegt auch die Zeiger, ohne dass Sie %2 drücken müssen.</translation>
    </message>
    <message>
        <source>%1 (%2) fills the whole screen; %2 or Esc leaves it.</source>
        <extracomment>%1 is the View menu&apos;s Full Screen, %2 its shortcut key.</extracomment>
        <translation>%1 (%2): Die Uhr füllt den ganzen Bildschirm; %2 oder Esc beendet das Vollbild.</translation>
    </message>
    <message>
        <source>%1 (%2) leaves only the dial, as large as it will go, for a projector or a whiteboard; %2 again brings everything back.</source>
        <extracomment>%1 is the View menu&apos;s Dial Only, %2 its shortcut key.</extracomment>
        <translation>%1 (%2): Nur das Zifferblatt bleibt, so groß wie möglich, für Beamer oder interaktive Tafel; noch einmal %2 holt alles zurück.</translation>
    </message>
    <message>
        <source>%1 (%2) turns on %3, %4 and %5 together, for the whole class to see; %2 again brings each back as it was, and Esc leaves it.</source>
        <extracomment>%1 is the View menu&apos;s Projector, %2 its shortcut key, %3 Classroom Face, %4 Dial Only, %5 Full Screen.</extracomment>
        <translation>%1 (%2): schaltet %3, %4 und %5 auf einmal ein, damit die ganze Klasse gut sieht; noch einmal %2 stellt alles wieder so ein, wie es vorher war, und Esc beendet es.</translation>
    </message>
    <message>
        <source>%1 on the main menu lets a child practise alone, in rounds of ten. There are three exercises:</source>
        <extracomment>%1 is the main menu&apos;s Practice.</extracomment>
        <translation>Unter %1 im Hauptmenü übt ein Kind allein, in Runden zu je zehn Aufgaben. Es gibt drei Übungen:</translation>
    </message>
    <message>
        <source>%1: a time is given in digits; the child moves the hands and presses %2.</source>
        <extracomment>%1 is the exercise Set the clock, %2 Practice&apos;s Check button.</extracomment>
        <translation>%1: Eine Uhrzeit ist in Ziffern vorgegeben; das Kind stellt die Zeiger und drückt %2.</translation>
    </message>
    <message>
        <source>%1: the child reads the hands, picking one of four times at the first two levels and typing the time after that.</source>
        <extracomment>%1 is the exercise Read the clock.</extracomment>
        <translation>%1: Das Kind liest die Zeiger ab; auf den ersten beiden Stufen wählt es eine von vier Uhrzeiten, danach tippt es die Uhrzeit ein.</translation>
    </message>
    <message>
        <source>%1: part of the dial is shaded; the child gives the minutes it stands for, or sets the time it will be.</source>
        <extracomment>%1 is the exercise How long?</extracomment>
        <translation>%1: Ein Teil des Zifferblatts ist eingefärbt; das Kind gibt an, wie viele Minuten das sind, oder stellt die Uhrzeit, die es dann sein wird.</translation>
    </message>
    <message>
        <source>Five levels make it harder step by step: %1, %2, %3, %4 and %5. A wrong answer is explained in words a child understands; after a second wrong try the right answer appears in light hands. At the end of a round the child sees stars and what to practise next.</source>
        <extracomment>%1 to %5 are the five levels, easiest first.</extracomment>
        <translation>Fünf Stufen machen es Schritt für Schritt schwerer: %1, %2, %3, %4 und %5. Eine falsche Antwort wird in kindgerechten Worten erklärt; nach dem zweiten Fehlversuch erscheint die richtige Lösung mit hellen Zeigern. Am Ende einer Runde sieht das Kind Sterne und was es noch üben sollte.</translation>
    </message>
    <message>
        <source>With %1 ticked, moving the long hand turns the short hand as on a real clock. It starts unticked at the first two levels, where a child learns where the short hand goes, and ticked from %2 on. With %3 ticked, a chime sounds for a right answer and at the end of a round.</source>
        <extracomment>%1 is Practice&apos;s Geared hands box, %2 the level Quarter hours, %3 Practice&apos;s Sound box.</extracomment>
        <translation>Mit einem Häkchen bei %1 dreht sich beim Bewegen des großen Zeigers der kleine Zeiger mit, wie bei einer echten Uhr. Auf den ersten beiden Stufen ist das Häkchen anfangs nicht gesetzt, damit das Kind lernt, wohin der kleine Zeiger gehört; ab %2 ist es gesetzt. Mit einem Häkchen bei %3 erklingt ein kurzer Ton bei jeder richtigen Antwort und am Ende einer Runde.</translation>
    </message>
    <message>
        <source>Practice first asks %1 Each child picks their own name and picture; with %2, nothing is kept.</source>
        <extracomment>%1 is the question Practice starts with, %2 its Guest button.</extracomment>
        <translation>Zuerst fragt die Übung %1 Jedes Kind wählt seinen eigenen Namen mit seinem Bild; wer %2 wählt, übt, ohne dass etwas gespeichert wird.</translation>
    </message>
    <message>
        <source>%1 on the main menu is for the teacher, behind a four-digit code chosen the first time. It shows the class as a grid of how sure each child is at each exercise and level, each child&apos;s most frequent mistakes and right answers over time, and the class list. In its settings the teacher can keep the whole class on one exercise and level; Practice&apos;s %2 box then shows that the choice is locked.</source>
        <extracomment>%1 is the main menu&apos;s Teacher, %2 Practice&apos;s Lock box.</extracomment>
        <translation>%1 im Hauptmenü ist für die Lehrkraft da, geschützt durch einen vierstelligen Code, der beim ersten Mal festgelegt wird. Dort sehen Sie in einer Übersicht, wie sicher jedes Kind bei jeder Übung und Stufe ist, die häufigsten Fehler jedes Kindes, seine richtigen Antworten im Lauf der Zeit und die Klassenliste. In den Einstellungen können Sie die ganze Klasse auf eine Übung und Stufe festlegen; das Kästchen %2 in der Übung zeigt dann, dass die Wahl gesperrt ist.</translation>
    </message>
    <message>
        <source>With the keyboard, Tab to the dial. The Left and Right arrow keys move the long hand (with Shift, five minutes), Up and Down or Page Up and Page Down the short hand. Enter checks the answer, Space goes on to the next one.</source>
        <translation>Mit der Tastatur: Springen Sie mit der Tabulatortaste zum Zifferblatt. Die Pfeiltasten nach links und rechts bewegen den großen Zeiger (mit Umschalt um fünf Minuten), die Pfeiltasten nach oben und unten sowie Bild auf und Bild ab den kleinen Zeiger. Die Eingabetaste prüft die Antwort, die Leertaste geht zur nächsten Aufgabe.</translation>
    </message>
    <message>
        <source>%1, for a projector, draws the numerals and the time in words twice the size, with clear hands and no second hand. While it is on, %2 and %3 are greyed out; turned off, they are back as you set them.</source>
        <extracomment>%1 is the View menu&apos;s Classroom Face, %2 its Second Hand, %3 its Clear Hands.</extracomment>
        <translation>%1: für Beamer oder interaktive Tafel – Ziffern und Uhrzeit in Worten doppelt so groß, deutliche Zeiger und kein Sekundenzeiger. Solange es eingeschaltet ist, sind %2 und %3 ausgegraut; ausgeschaltet gilt dort wieder, was Sie gewählt hatten.</translation>
    </message>
    <message>
        <source>The class list</source>
        <translation>Die Klassenliste</translation>
    </message>
    <message>
        <source>The teacher code</source>
        <translation>Der Code der Lehrkraft</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>Arbeitsblätter</translation>
    </message>
    <message>
        <source>The school&apos;s server</source>
        <translation>Der Server der Schule</translation>
    </message>
    <message>
        <source>The last four parts are about the teacher&apos;s work, under %1 on the main menu: the class list, the teacher code, worksheets and the school&apos;s server.</source>
        <extracomment>%1 is the main menu&apos;s Teacher.</extracomment>
        <translation>Die letzten vier Teile sind für Lehrkräfte (%1 im Hauptmenü): die Klassenliste, der Code der Lehrkraft, Arbeitsblätter und der Server der Schule.</translation>
    </message>
    <message>
        <source>%1 on the main menu opens the teacher&apos;s view. The class list is on its %2 tab. To add one child:</source>
        <extracomment>%1 is the main menu&apos;s Teacher, %2 the teacher&apos;s view&apos;s Children tab.</extracomment>
        <translation>Über %1 im Hauptmenü öffnen Sie die Lehreransicht. Die Klassenliste steht auf der Registerkarte %2. So tragen Sie ein Kind ein:</translation>
    </message>
    <message>
        <source>Type the child&apos;s name in the name box.</source>
        <translation>Geben Sie den Namen des Kindes in das Namensfeld ein.</translation>
    </message>
    <message>
        <source>Choose a picture. Each new child is offered one that no other child in the class has, as long as there are pictures left: a child who cannot read their name yet finds their picture.</source>
        <translation>Wählen Sie ein Bild. Jedem neuen Kind wird eines vorgeschlagen, das noch kein anderes Kind der Klasse hat, solange es solche Bilder gibt: So findet auch ein Kind, das seinen Namen noch nicht lesen kann, sein Bild.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <extracomment>%1 is the Children tab&apos;s Add button.</extracomment>
        <translation>Klicken Sie auf %1.</translation>
    </message>
    <message>
        <source>To add the whole class at once, paste a column of names into the name box, one child a line. A list then shows who will be added before anything is; the button under it adds them, %1 adds nobody.</source>
        <extracomment>%1 is the Children tab&apos;s Cancel button.</extracomment>
        <translation>Um die ganze Klasse auf einmal einzutragen, fügen Sie eine Spalte mit Namen in das Namensfeld ein, ein Kind pro Zeile. Eine Liste zeigt dann, wer hinzugefügt wird, bevor etwas geschieht; der Knopf darunter fügt die Kinder hinzu, %1 fügt niemanden hinzu.</translation>
    </message>
    <message>
        <source>%1 reads a class list from a file: a CSV file saved from a spreadsheet or the school&apos;s office, with a column of names (or of first names and last names), or a text file with one name a line. The same list shows first what will be added. Blank lines, names already in the class and names that are too long are not added; the list says why.</source>
        <extracomment>%1 is the Children tab&apos;s Import... button.</extracomment>
        <translation>Mit %1 lesen Sie eine Klassenliste aus einer Datei ein: eine CSV-Datei aus einer Tabellenkalkulation oder aus dem Sekretariat, mit einer Spalte mit Namen (oder mit Vor- und Nachnamen), oder eine Textdatei mit einem Namen pro Zeile. Dieselbe Liste zeigt zuerst, wer hinzugefügt wird. Leere Zeilen, Namen, die schon in der Klasse sind, und zu lange Namen werden nicht hinzugefügt; die Liste sagt, warum.</translation>
    </message>
    <message>
        <source>Pick a child in the list to change them: %1 gives the child the name typed in the name box. %2 takes the child off the class list, but their results stay, and %3 puts them back with everything they did.</source>
        <extracomment>%1 is the Children tab&apos;s Rename button, %2 its Remove, %3 its Bring Back.</extracomment>
        <translation>Um ein Kind zu ändern, wählen Sie es in der Liste aus: Mit %1 bekommt es den Namen, der im Namensfeld steht. Mit %2 nehmen Sie das Kind von der Klassenliste, seine Ergebnisse bleiben aber erhalten, und mit %3 holen Sie es mit allem, was es geübt hat, zurück.</translation>
    </message>
    <message>
        <source>The first time %1 is opened, it asks for a four-digit teacher code, typed twice. Choose one the class does not know. After that, type the code and press %2.</source>
        <extracomment>%1 is the main menu&apos;s Teacher, %2 the code page&apos;s Open button.</extracomment>
        <translation>Wenn Sie %1 zum ersten Mal öffnen, legen Sie einen vierstelligen Code für die Lehrkraft fest und geben ihn zweimal ein. Wählen Sie einen Code, den die Klasse nicht kennt. Danach geben Sie jedes Mal den Code ein und klicken auf %2.</translation>
    </message>
    <message>
        <source>After five wrong codes in a row, the code box waits before it takes the next one: two seconds, then twice as long each time, up to a minute. Closing the window does not shorten the wait; the right code starts the count again.</source>
        <translation>Nach fünf falschen Codes hintereinander wartet das Codefeld, bevor es den nächsten annimmt: zwei Sekunden, dann jedes Mal doppelt so lange, höchstens eine Minute. Das Schließen des Fensters verkürzt die Wartezeit nicht; der richtige Code setzt die Zählung zurück.</translation>
    </message>
    <message>
        <source>To change the code, go to the %1 tab, type the new code twice under %2 and press %3. The teacher code is kept with the class record.</source>
        <extracomment>%1 is the teacher&apos;s view&apos;s Settings tab, %2 its Teacher code box, %3 its Change Code.</extracomment>
        <translation>Um den Code zu ändern, gehen Sie auf die Registerkarte %1, geben unter %2 den neuen Code zweimal ein und klicken auf %3. Der Code der Lehrkraft wird mit den Klassendaten gespeichert.</translation>
    </message>
    <message>
        <source>Under %1 on the same tab, tick %2 and choose an exercise and a level: from its next round, %3 keeps every child on them.</source>
        <extracomment>%1 is the Settings tab&apos;s Practice box, %2 its Keep the class on, %3 the main menu&apos;s Practice.</extracomment>
        <translation>Setzen Sie auf derselben Registerkarte unter %1 ein Häkchen bei %2 und wählen Sie eine Übung und eine Stufe: Ab der nächsten Runde bleibt dann jedes Kind in %3 bei dieser Übung und Stufe.</translation>
    </message>
    <message>
        <source>%1 on the main menu makes clock worksheets to print. Choose the kind of sheet, the level, how many clocks on a page, how many pages and a title. Each sheet has a number: the same number with the same choices makes the same sheet again, and %2 gives a new one.</source>
        <extracomment>%1 is the main menu&apos;s Worksheets, %2 the Worksheets window&apos;s New button.</extracomment>
        <translation>Über %1 im Hauptmenü erstellen Sie Arbeitsblätter mit Uhren zum Ausdrucken. Wählen Sie die Art des Blattes, die Stufe, wie viele Uhren auf eine Seite kommen, wie viele Seiten und einen Titel. Jedes Blatt hat eine Nummer: Dieselbe Nummer mit denselben Einstellungen ergibt wieder dasselbe Blatt, und %2 gibt eine neue Nummer.</translation>
    </message>
    <message>
        <source>%1 writes the sheets into a PDF file, %2 sends them to a printer. With %3 ticked, the last page holds the answers.</source>
        <extracomment>%1 is the Worksheets window&apos;s Save as PDF..., %2 its Print..., %3 its Answer key box.</extracomment>
        <translation>Mit %1 speichern Sie die Blätter als PDF-Datei, mit %2 drucken Sie sie aus. Mit einem Häkchen bei %3 enthält die letzte Seite die Lösungen.</translation>
    </message>
    <message>
        <source>The same sheets can be made without opening the program, for instance by a school&apos;s script: %1 writes one; %2 lists every choice.</source>
        <extracomment>%1 is a command typed in a terminal, %2 another.</extracomment>
        <translation>Dieselben Blätter lassen sich auch ohne Programmfenster erstellen, zum Beispiel durch ein Skript der Schule: %1 erstellt eines; %2 zeigt alle Möglichkeiten.</translation>
    </message>
    <message>
        <source>Without a server, the class list and the results stay on the computer where they were made. With the school&apos;s server, every computer of the class sends its answers there and fetches the others&apos;, so the teacher&apos;s view shows the whole class on each of them.</source>
        <translation>Ohne Server bleiben die Klassenliste und die Ergebnisse auf dem Computer, an dem sie entstanden sind. Mit dem Server der Schule schickt jeder Computer der Klasse seine Antworten dorthin und holt die der anderen; so zeigt die Lehreransicht auf jedem von ihnen die ganze Klasse.</translation>
    </message>
    <message>
        <source>On the %1 tab, under %2, type the server, database and user that the school&apos;s IT gives you, and press %3. The password is never typed here: IT puts it in a file on each computer. A box that is greyed out was set by IT for everyone on the computer.</source>
        <extracomment>%1 is the Settings tab, %2 its box The school&apos;s server, %3 that box&apos;s Save button.</extracomment>
        <translation>Geben Sie auf der Registerkarte %1 unter %2 den Server, die Datenbank und den Benutzer ein, die Ihnen die IT der Schule nennt, und klicken Sie auf %3. Das Passwort wird hier nie eingegeben: Die IT legt es auf jedem Computer in einer Datei ab. Ein ausgegrautes Feld hat die IT für alle an diesem Computer festgelegt.</translation>
    </message>
    <message>
        <source>Answers go to the server by themselves. %1 sends at once; the text above the buttons says when the computer last reached the server and how many answers are still waiting.</source>
        <extracomment>%1 is the Settings tab&apos;s Send Now button.</extracomment>
        <translation>Die Antworten gehen von selbst an den Server. Mit %1 wird sofort gesendet; der Text über den Knöpfen sagt, wann der Computer den Server zuletzt erreicht hat und wie viele Antworten noch warten.</translation>
    </message>
    <message>
        <source>%1 writes the class&apos;s answers into a file for a spreadsheet. Next to %2, choose %3 for a spreadsheet in English, %4 for one in German or French.</source>
        <extracomment>%1 is the Settings tab&apos;s Export Answers (CSV)... button, %2 its Separator, %3 and %4 its two choices.</extracomment>
        <translation>Mit %1 speichern Sie die Antworten der Klasse in einer Datei für eine Tabellenkalkulation. Wählen Sie bei %2 für eine deutsche oder französische Tabellenkalkulation %4, für eine englische %3.</translation>
    </message>
    <message>
        <source>For the school&apos;s IT: %1 prints what the server needs, %2 says what works and what is missing, and %3 adds a class list from a school&apos;s script. Everything is explained in %4.</source>
        <extracomment>%1 to %3 are commands typed in a terminal; %4 is a file&apos;s place.</extracomment>
        <translation>Für die IT der Schule: %1 gibt aus, was der Server braucht, %2 sagt, was funktioniert und was fehlt, und %3 trägt eine Klassenliste aus einem Skript der Schule ein. Alles Weitere steht in %4.</translation>
    </message>
    <message>
        <source>For parents: on the %1 tab, %2 makes one page about the child, to save as a PDF file or to print. It says what the child is secure at, what to practise next at home, with two clocks as examples, and how the child answered over the last weeks. %3 on the %4 tab makes a page for each child at once.</source>
        <extracomment>%1 is the teacher&apos;s view&apos;s Child tab, %2 its Report... button, %3 the Class tab&apos;s Reports for the class... button, %4 the Class tab.</extracomment>
        <translation>Für die Eltern: Auf der Registerkarte %1 erstellt %2 eine Seite über das Kind, zum Speichern als PDF-Datei oder zum Drucken. Sie zeigt, was das Kind schon sicher kann, was es als Nächstes zu Hause üben kann, mit zwei Uhren als Beispiel, und wie es in den letzten Wochen geantwortet hat. %3 auf der Registerkarte %4 erstellt auf einmal eine Seite für jedes Kind.</translation>
    </message>
    <message>
        <source>The same pages can be made from a terminal: %1 for one child, %2 for the whole class.</source>
        <extracomment>%1 and %2 are commands typed in a terminal.</extracomment>
        <translation>Dieselben Seiten lassen sich auch in einem Terminal erstellen: %1 für ein Kind, %2 für die ganze Klasse.</translation>
    </message>
    <message>
        <source>%1 on the same tab opens the worksheets set to what the child practises, at their level, with their name on the sheet and at least half of the clocks at the times they often get wrong, for instance quarter to. From a terminal: %2.</source>
        <extracomment>%1 is the Child tab&apos;s &quot;Worksheet for NAME...&quot; button, %2 a command typed in a terminal.</extracomment>
        <translation>%1 auf derselben Registerkarte öffnet die Arbeitsblätter passend zu dem, was das Kind gerade übt, auf seiner Stufe, mit seinem Namen auf dem Blatt und mindestens zur Hälfte mit Uhrzeiten, bei denen es sich oft vertut, zum Beispiel Viertel vor. Im Terminal: %2.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>One server keeps all the school&apos;s classes side by side, and each computer shows one of them. Under %1, type the class&apos;s name and press %2: the teacher&apos;s view, %3 and the export then show that class only, and the view asks for its teacher code. %4 gives the class shown a name, with its children and results. A computer that names no class shows the only class the server holds.</source>
        <extracomment>%1 is the Settings tab&apos;s box This computer&apos;s class, %2 its Use This Class button, %3 the title of Practice&apos;s first page, %4 the box&apos;s Give the Class This Name button.</extracomment>
        <translation>Auf einem Server liegen alle Klassen der Schule nebeneinander, und jeder Computer zeigt eine davon. Geben Sie unter %1 den Namen der Klasse ein und klicken Sie auf %2: Die Lehreransicht, %3 und der Export zeigen dann nur diese Klasse, und die Lehreransicht fragt nach dem Code der Lehrkraft dieser Klasse. Mit %4 bekommt die angezeigte Klasse einen Namen und behält ihre Kinder und Ergebnisse. Ein Computer, für den keine Klasse festgelegt ist, zeigt die einzige Klasse auf dem Server.</translation>
    </message>
    <message>
        <source>Otherwise each child practises at their own level, which moves on when they are secure there. Under %1, choose %2, or %3: then the move waits on the child&apos;s page on the %4 tab until you accept it. There you can also pin a child&apos;s level.</source>
        <translation>Sonst übt jedes Kind auf seiner eigenen Stufe, und die Stufe geht weiter, sobald das Kind dort sicher ist. Unter %1 wählen Sie %2 oder %3. Bei %3 wartet der Schritt auf der Seite des Kindes auf der Registerkarte %4, bis Sie ihn annehmen. Dort können Sie auch die Stufe eines Kindes festlegen.</translation>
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
        <translation>Schließen</translation>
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
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>&amp;More Exercises</source>
        <translation>&amp;Weitere Übungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <translation>Aufgabe %1 von %2</translation>
    </message>
    <message>
        <source>Type the answer as a number, like 25.</source>
        <translation>Schreibe die Antwort als Zahl, zum Beispiel 25.</translation>
    </message>
    <message>
        <source>Type the minutes as a number, like 25.</source>
        <translation>Schreibe die Minuten als Zahl, zum Beispiel 25.</translation>
    </message>
    <message>
        <source>Type the time, like %1 or %2.</source>
        <translation>Schreibe die Uhrzeit, zum Beispiel %1 oder %2.</translation>
    </message>
    <message>
        <source>Type the time as a 24-hour clock shows it, like %1.</source>
        <translation>Schreibe die Uhrzeit so, wie eine 24-Stunden-Uhr sie zeigt, zum Beispiel %1.</translation>
    </message>
    <message>
        <source>Round done: %1 of %2 right at the first try.</source>
        <translation>Runde geschafft: %1 von %2 beim ersten Versuch richtig.</translation>
    </message>
    <message>
        <source>New Round</source>
        <translation>Neue Runde</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Keeps this exercise and level for the class.</source>
        <translation>Hält Übung und Stufe für die Klasse fest.</translation>
    </message>
    <message>
        <source>Geared hands</source>
        <translation>Zeiger gekoppelt</translation>
    </message>
    <message>
        <source>The short hand moves on with the long hand, as on a real clock.</source>
        <translation>Der kleine Zeiger läuft mit dem großen mit, wie bei einer echten Uhr.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Start a new round?</source>
        <translation>Eine neue Runde anfangen?</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Change who is practising.</source>
        <translation>Anderes Kind auswählen.</translation>
    </message>
    <message>
        <source>Results are not being kept.</source>
        <translation>Die Ergebnisse werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Practice goes on without keeping results.</source>
        <translation>Es kann weiter geübt werden, aber die Ergebnisse werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The teacher keeps the class on this exercise and level.</source>
        <translation>Die Lehrkraft hat Übung und Stufe für die Klasse festgelegt.</translation>
    </message>
    <message>
        <source>Practice goes on, and its results will be kept as soon as the file takes them again.</source>
        <translation>Es kann weiter geübt werden; die Ergebnisse werden gespeichert, sobald das Speichern wieder klappt.</translation>
    </message>
    <message>
        <source>Results are kept later.</source>
        <translation>Die Ergebnisse werden später gespeichert.</translation>
    </message>
    <message>
        <source>The teacher keeps the class on %1, %2 from this round.</source>
        <translation>Ab dieser Runde übt die Klasse nur noch „%1“ auf der Stufe „%2“.</translation>
    </message>
    <message>
        <source>The class chooses the exercise and level again from this round.</source>
        <translation>Ab dieser Runde wählt die Klasse Übung und Stufe wieder selbst.</translation>
    </message>
    <message>
        <source>The results that waited are kept now.</source>
        <translation>Die zurückgehaltenen Ergebnisse sind jetzt gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>%n answers given in Practice were not kept.</source>
        <translation>
            <numerusform>%n Antwort beim Üben wurde nicht gespeichert.</numerusform>
            <numerusform>%n Antworten beim Üben wurden nicht gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds were not kept.</source>
        <translation>
            <numerusform>%n Runde wurde nicht gespeichert.</numerusform>
            <numerusform>%n Runden wurden nicht gespeichert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WhoIsPractising</name>
    <message>
        <source>Who is practising?</source>
        <translation>Wer übt?</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Practise without keeping results.</source>
        <translation>Üben, ohne die Ergebnisse zu speichern.</translation>
    </message>
    <message>
        <source>Results are not being kept.</source>
        <translation>Die Ergebnisse werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The class is being fetched from the school&apos;s server.</source>
        <translation>Die Klasse wird gerade vom Server der Schule geholt.</translation>
    </message>
    <message>
        <source>To keep each child&apos;s results, add the children&apos;s names in the teacher&apos;s view.</source>
        <translation>Damit die Ergebnisse jedes Kindes gespeichert werden, tragen Sie die Namen der Kinder unter „Lehrkraft“ ein.</translation>
    </message>
    <message numerus="yes">
        <source>%n children are on the class list; the first %1 are shown.</source>
        <translation>
            <numerusform>Auf der Klassenliste steht %n Kind; nur die ersten %1 werden angezeigt.</numerusform>
            <numerusform>Auf der Klassenliste stehen %n Kinder; nur die ersten %1 werden angezeigt.</numerusform>
        </translation>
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
    <name>frmWorksheet</name>
    <message>
        <source>Worksheets</source>
        <translation>Arbeitsblätter</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Clocks on a page</source>
        <translation>Uhren pro Seite</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <translation>Zeile für Name und Datum</translation>
    </message>
    <message>
        <source>Hour hand help</source>
        <translation>Hilfe beim Stundenzeiger</translation>
    </message>
    <message>
        <source>Shades the hour hand&apos;s place, at the first three levels.</source>
        <translation>Färbt den Bereich des Stundenzeigers ein, in den ersten drei Stufen.</translation>
    </message>
    <message>
        <source>Minute numbers</source>
        <translation>Minutenzahlen</translation>
    </message>
    <message>
        <source>Roman numerals</source>
        <translation>Römische Zahlen</translation>
    </message>
    <message>
        <source>I to XII on the clocks instead of 1 to 12.</source>
        <translation>I bis XII auf den Uhren statt 1 bis 12.</translation>
    </message>
    <message>
        <source>Times in words</source>
        <translation>Uhrzeiten in Worten</translation>
    </message>
    <message>
        <source>Draw the hands under times in words instead of digits.</source>
        <translation>Bei „Zeiger einzeichnen“ die Uhrzeiten in Worten statt in Ziffern vorgeben.</translation>
    </message>
    <message>
        <source>Answer key as the last page</source>
        <translation>Lösungen auf der letzten Seite</translation>
    </message>
    <message>
        <source>Sheet number</source>
        <translation>Blattnummer</translation>
    </message>
    <message>
        <source>The same number and choices make the same sheet again.</source>
        <translation>Dieselbe Nummer mit derselben Auswahl ergibt wieder dasselbe Blatt.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The printer could not start.</source>
        <translation>Der Druck konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>For %1: most of the times are of the kinds %1 gets wrong.</source>
        <translation>Für %1: Die meisten Uhrzeiten sind von den Arten, bei denen sich %1 noch oft vertut.</translation>
    </message>
</context>
<context>
    <name>frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Hilfe 1 – Allgemeine Informationen</translation>
    </message>
    <message>
        <source>1. This is Educational FREEWARE and may be distributed without charge.</source>
        <translation>1. Dies ist kostenlose Lernsoftware und darf frei weitergegeben werden.</translation>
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
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Free for home and classroom use</source>
        <translation>Kostenlos für zu Hause und die Schule</translation>
    </message>
    <message>
        <source>Horavio is freeware: copy and share it freely, without charge.</source>
        <translation>Horavio ist Freeware: Sie dürfen es kostenlos kopieren und weitergeben.</translation>
    </message>
    <message>
        <source>The Horavio Project</source>
        <translation>Das Horavio-Projekt</translation>
    </message>
    <message>
        <source>1 Clockwork Lane</source>
        <translation>Uhrwerkgasse 1</translation>
    </message>
    <message>
        <source>Springfield</source>
        <translation>Musterstadt</translation>
    </message>
</context>
<context>
    <name>sysinfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar.</translation>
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
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file ends after %n field(s).</source>
        <translation>
            <numerusform>die Datei endet nach %n Feld.</numerusform>
            <numerusform>die Datei endet nach %n Feldern.</numerusform>
        </translation>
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
    <name>platform::ResultsStore</name>
    <message>
        <source>Results are not being kept.</source>
        <translation>Die Ergebnisse werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>platform::Settings</name>
    <message>
        <source>Your choices cannot be remembered: %1</source>
        <translation>Ihre Einstellungen können nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Set by the school&apos;s IT for everyone on this computer.</source>
        <translation>Von der IT der Schule für alle an diesem Computer festgelegt.</translation>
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
<context>
    <name>teacher::SqlStore</name>
    <message>
        <source>The results file %1</source>
        <translation>Die Ergebnisdatei %1</translation>
    </message>
    <message>
        <source>The school&apos;s results server %1</source>
        <translation>Der Ergebnisserver der Schule %1</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>%1 wird gerade von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the disk is full or failing.</source>
        <translation>%1 kann nicht geschrieben werden: Der Datenträger ist voll oder defekt.</translation>
    </message>
    <message>
        <source>%1 is damaged or is not a results file. Nothing in it was changed.</source>
        <translation>%1 ist beschädigt oder keine Ergebnisdatei. Darin wurde nichts verändert.</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 kann nicht benutzt werden: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>ihr Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 cannot be used: Qt&apos;s %2 driver is not installed.</source>
        <translation>%1 kann nicht benutzt werden: Der Qt-Treiber %2 ist nicht installiert.</translation>
    </message>
    <message>
        <source>%1 holds something other than Horavio&apos;s results. Nothing in it was changed.</source>
        <translation>%1 enthält etwas anderes als Ergebnisse von Horavio. Darin wurde nichts verändert.</translation>
    </message>
    <message>
        <source>%1 is a link to something other than a results file, or to nothing. Nothing was changed.</source>
        <translation>%1 ist eine Verknüpfung, aber nicht zu einer Ergebnisdatei (oder sie führt ins Leere). Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Horavio (layout %2; this version knows up to %3). Nothing in it was changed.</source>
        <translation>%1 stammt von einer neueren Version von Horavio (Aufbau %2; diese Version kennt nur bis Aufbau %3). Darin wurde nichts verändert.</translation>
    </message>
    <message>
        <source>%1 has no child with the id %2.</source>
        <translation>In %1 gibt es kein Kind mit der Kennung %2.</translation>
    </message>
    <message>
        <source>A class needs a name.</source>
        <translation>Eine Klasse braucht einen Namen.</translation>
    </message>
    <message>
        <source>%1 holds a class named %2 already.</source>
        <translation>%1 enthält schon eine Klasse namens %2.</translation>
    </message>
</context>
<context>
    <name>teacher::ServerWords</name>
    <message>
        <source>The school&apos;s server asks for a password: put it in ~/.pgpass</source>
        <translation>Der Server der Schule verlangt ein Passwort: Tragen Sie es in ~/.pgpass ein</translation>
    </message>
    <message>
        <source>The school&apos;s server refused the password of the role %1: correct it in ~/.pgpass.</source>
        <translation>Der Server der Schule hat das Passwort der Rolle %1 abgelehnt: Korrigieren Sie es in ~/.pgpass.</translation>
    </message>
    <message>
        <source>The school&apos;s server does not let this computer in: IT adds a line for it to the server&apos;s pg_hba.conf.</source>
        <translation>Der Server der Schule lässt diesen Computer nicht herein: Die IT trägt ihn in die pg_hba.conf des Servers ein.</translation>
    </message>
    <message>
        <source>The school&apos;s server has no role %1: check the user in Settings, or ask IT to make it.</source>
        <translation>Der Server der Schule hat keine Rolle %1: Prüfen Sie den Benutzer in den Einstellungen, oder bitten Sie die IT, sie anzulegen.</translation>
    </message>
    <message>
        <source>The school&apos;s server has no database %1: check the database in Settings, or ask IT to make it.</source>
        <translation>Der Server der Schule hat keine Datenbank %1: Prüfen Sie die Datenbank in den Einstellungen, oder bitten Sie die IT, sie anzulegen.</translation>
    </message>
    <message>
        <source>The name %1 of the school&apos;s server is not known on this network.</source>
        <translation>Der Name %1 des Servers der Schule ist in diesem Netz unbekannt.</translation>
    </message>
    <message>
        <source>Nothing answers at %1, port %2: the server is off, or the server&apos;s address in Settings is wrong.</source>
        <translation>Unter %1, Port %2 antwortet niemand: Der Server ist aus, oder seine Adresse in den Einstellungen stimmt nicht.</translation>
    </message>
    <message>
        <source>The school&apos;s server at %1 did not answer in time.</source>
        <translation>Der Server der Schule unter %1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>make tables in the schema %1</source>
        <translation>Tabellen im Schema %1 anlegen</translation>
    </message>
    <message>
        <source>use the schema %1</source>
        <translation>das Schema %1 benutzen</translation>
    </message>
    <message>
        <source>number rows with the sequence %1</source>
        <translation>Zeilen mit der Sequenz %1 nummerieren</translation>
    </message>
    <message>
        <source>connect to the database %1</source>
        <translation>sich mit der Datenbank %1 verbinden</translation>
    </message>
    <message>
        <source>change the column %1</source>
        <translation>die Spalte %1 ändern</translation>
    </message>
    <message>
        <source>read the table %1</source>
        <translation>die Tabelle %1 lesen</translation>
    </message>
    <message>
        <source>add rows to the table %1</source>
        <translation>Zeilen in die Tabelle %1 einfügen</translation>
    </message>
    <message>
        <source>add or change rows of the table %1</source>
        <translation>Zeilen in der Tabelle %1 einfügen oder ändern</translation>
    </message>
    <message>
        <source>delete rows of the table %1</source>
        <translation>Zeilen aus der Tabelle %1 löschen</translation>
    </message>
    <message>
        <source>empty the table %1</source>
        <translation>die Tabelle %1 leeren</translation>
    </message>
    <message>
        <source>change rows of the table %1</source>
        <translation>Zeilen in der Tabelle %1 ändern</translation>
    </message>
    <message>
        <source>The role may not %1 on the school&apos;s server.</source>
        <translation>Die Rolle darf auf dem Server der Schule nicht %1.</translation>
    </message>
    <message>
        <source>The role %1 may not %2 on the school&apos;s server. IT gives it the rights it needs with: %3</source>
        <translation>Die Rolle %1 darf auf dem Server der Schule nicht %2. Die IT gibt ihr die nötigen Rechte mit: %3</translation>
    </message>
    <message>
        <source>The school&apos;s server has no tables for Horavio yet in the database %1, and the role %2 may not make them. IT sets them up with: %3</source>
        <translation>Der Server der Schule hat in der Datenbank %1 noch keine Tabellen für Horavio, und die Rolle %2 darf sie nicht anlegen. Die IT richtet sie ein mit: %3</translation>
    </message>
    <message>
        <source>The school&apos;s server has the tables of an earlier version of Horavio in the database %1 (layout %2; this version needs %3), and the role %4 may not change them. IT upgrades them with: %5</source>
        <translation>Der Server der Schule hat in der Datenbank %1 die Tabellen einer früheren Version von Horavio (Aufbau %2; diese Version braucht %3), und die Rolle %4 darf sie nicht ändern. Die IT bringt sie auf den neuen Stand mit: %5</translation>
    </message>
</context>
<context>
    <name>teacher::ServerAddress</name>
    <message>
        <source>&quot;%1&quot; on %2:%3</source>
        <translation>„%1“ auf %2:%3</translation>
    </message>
</context>
<context>
    <name>frmTeacher</name>
    <message>
        <source>Teacher</source>
        <translation>Lehrkraft</translation>
    </message>
    <message>
        <source>Export the class&apos;s answers</source>
        <translation>Antworten der Klasse exportieren</translation>
    </message>
    <message>
        <source>answers.csv</source>
        <translation>antworten.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Teacher code</source>
        <translation>Code der Lehrkraft</translation>
    </message>
    <message>
        <source>The same code again</source>
        <translation>Denselben Code noch einmal</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Most frequent mistakes</source>
        <translation>Häufigste Fehler</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Bring Back</source>
        <translation>Zurückholen</translation>
    </message>
    <message>
        <source>A child who is removed keeps their results and can be brought back.</source>
        <translation>Ein entferntes Kind behält seine Ergebnisse und kann zurückgeholt werden.</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Keep the class on</source>
        <translation>Klasse festlegen auf</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Neuer Code</translation>
    </message>
    <message>
        <source>Change Code</source>
        <translation>Code ändern</translation>
    </message>
    <message>
        <source>New code, twice:</source>
        <translation>Neuer Code, zweimal:</translation>
    </message>
    <message>
        <source>The school&apos;s server</source>
        <translation>Server der Schule</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>The password is never kept here: put it in ~/.pgpass (or the file PGPASSFILE names).</source>
        <translation>Das Passwort wird hier nie gespeichert: Es gehört in ~/.pgpass (oder in die Datei, die PGPASSFILE nennt).</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Send Now</source>
        <translation>Jetzt senden</translation>
    </message>
    <message>
        <source>Export Answers (CSV)...</source>
        <translation>Antworten exportieren (CSV)…</translation>
    </message>
    <message>
        <source>Comma (numbers like 2.5)</source>
        <translation>Komma (Zahlen wie 2.5)</translation>
    </message>
    <message>
        <source>Semicolon (numbers like 2,5)</source>
        <translation>Semikolon (Zahlen wie 2,5)</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Choose a four-digit teacher code, and type it twice. The class should not know it.</source>
        <translation>Wählen Sie einen vierstelligen Code für die Lehrkraft und geben Sie ihn zweimal ein. Die Klasse sollte ihn nicht kennen.</translation>
    </message>
    <message>
        <source>Type the teacher code.</source>
        <translation>Geben Sie den Code der Lehrkraft ein.</translation>
    </message>
    <message>
        <source>The code is four digits.</source>
        <translation>Der Code hat vier Ziffern.</translation>
    </message>
    <message>
        <source>The two codes are not the same.</source>
        <translation>Die beiden Codes stimmen nicht überein.</translation>
    </message>
    <message>
        <source>That is not the teacher code.</source>
        <translation>Das ist nicht der Code der Lehrkraft.</translation>
    </message>
    <message>
        <source>The teacher code is kept with the class on the school&apos;s server, and this computer has not fetched the class from it yet. The teacher&apos;s view opens as soon as it has.</source>
        <translation>Der Code der Lehrkraft ist mit der Klasse auf dem Server der Schule gespeichert, und dieser Computer hat die Klasse dort noch nicht abgeholt. Die Lehreransicht öffnet sich, sobald das geschehen ist.</translation>
    </message>
    <message>
        <source>The teacher code is kept with the class on the school&apos;s server, which cannot be reached: %1 The teacher&apos;s view opens once this computer has fetched the class from it.</source>
        <translation>Der Code der Lehrkraft ist mit der Klasse auf dem Server der Schule gespeichert, und der Server ist nicht erreichbar: %1 Die Lehreransicht öffnet sich, sobald dieser Computer die Klasse dort abgeholt hat.</translation>
    </message>
    <message>
        <source>This class holds children but no teacher code, neither on this computer nor on the school&apos;s server, so the teacher&apos;s view stays closed. To open it, open the teacher&apos;s view once on a computer of the class whose horavio.conf still holds the teacher code: it gives the code to the class, and this computer fetches it.</source>
        <translation>Diese Klasse enthält Kinder, aber keinen Code der Lehrkraft, weder auf diesem Computer noch auf dem Server der Schule. Deshalb bleibt die Lehreransicht geschlossen. Um sie zu öffnen, öffnen Sie die Lehreransicht einmal auf einem Computer der Klasse, dessen horavio.conf den Code der Lehrkraft noch enthält: Er gibt den Code an die Klasse weiter, und dieser Computer holt ihn ab.</translation>
    </message>
    <message>
        <source>The teacher&apos;s view stays closed until the class record can be read, in case it holds children: %1</source>
        <translation>Die Lehreransicht bleibt geschlossen, bis die Klassendaten gelesen werden können, da darin schon Kinder eingetragen sein könnten: %1</translation>
    </message>
    <message>
        <source>This class record holds children but no teacher code, and horavio.conf holds none either, so the teacher&apos;s view stays closed. To open it, put back the horavio.conf that held the teacher code. Or move the results file %1 somewhere else: Horavio then starts a new, empty class, and the view asks for a new code.</source>
        <translation>Diese Klassendaten enthalten Kinder, aber keinen Code der Lehrkraft, und auch horavio.conf enthält keinen. Deshalb bleibt die Lehreransicht geschlossen. Um sie zu öffnen, legen Sie die horavio.conf mit dem Code der Lehrkraft wieder an ihren Platz. Oder verschieben Sie die Ergebnisdatei %1 an einen anderen Ort: Horavio beginnt dann eine neue, leere Klasse, und die Lehreransicht fragt nach einem neuen Code.</translation>
    </message>
    <message numerus="yes">
        <source>That is not the teacher code. Wait %n second(s) before the next try.</source>
        <translation>
            <numerusform>Das ist nicht der Code der Lehrkraft. Bitte warten Sie %n Sekunde bis zum nächsten Versuch.</numerusform>
            <numerusform>Das ist nicht der Code der Lehrkraft. Bitte warten Sie %n Sekunden bis zum nächsten Versuch.</numerusform>
        </translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>%1 (removed)</source>
        <translation>%1 (entfernt)</translation>
    </message>
    <message>
        <source>Type the child&apos;s name first.</source>
        <translation>Geben Sie zuerst den Namen des Kindes ein.</translation>
    </message>
    <message>
        <source>Practice keeps the class on %1, %2 from its next round.</source>
        <translation>Ab der nächsten Runde übt die Klasse nur noch „%1“ auf der Stufe „%2“.</translation>
    </message>
    <message>
        <source>The class chooses the exercise and level in Practice.</source>
        <translation>Die Klasse wählt Übung und Stufe beim Üben selbst.</translation>
    </message>
    <message>
        <source>The teacher code is changed.</source>
        <translation>Der Code der Lehrkraft wurde geändert.</translation>
    </message>
    <message>
        <source>The teacher code is not changed: %1</source>
        <translation>Der Code der Lehrkraft wurde nicht geändert: %1</translation>
    </message>
    <message>
        <source>Results are kept.</source>
        <translation>Die Ergebnisse werden gespeichert.</translation>
    </message>
    <message>
        <source>No server is set: results stay on this computer.</source>
        <translation>Kein Server eingestellt: Die Ergebnisse bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>Saved. The server is used from the next start.</source>
        <translation>Gespeichert. Der Server gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Saved, and used from now on.</source>
        <translation>Gespeichert und ab sofort verwendet.</translation>
    </message>
    <message>
        <source>Sent, and the class brought up to date.</source>
        <translation>Gesendet, und die Klasse ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Sending to the school&apos;s server...</source>
        <translation>Senden an den Server der Schule …</translation>
    </message>
    <message>
        <source>Sending waits for the school&apos;s server to answer.</source>
        <translation>Das Senden wartet auf eine Antwort vom Server der Schule.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows on the school&apos;s server could not be read.</source>
        <translation>
            <numerusform>%n Eintrag auf dem Server der Schule konnte nicht gelesen werden.</numerusform>
            <numerusform>%n Einträge auf dem Server der Schule konnten nicht gelesen werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The school&apos;s server refused %n rows, which wait on this computer:</source>
        <translation>
            <numerusform>Der Server der Schule hat %n Eintrag nicht angenommen; er wartet auf diesem Computer:</numerusform>
            <numerusform>Der Server der Schule hat %n Einträge nicht angenommen; sie warten auf diesem Computer:</numerusform>
        </translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportiert nach %1.</translation>
    </message>
    <message>
        <source>Answers and rounds waiting for the server: %1.</source>
        <translation>Antworten und Runden, die auf den Server warten: %1.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached: the class as it was at %1, and what was answered on this computer since.</source>
        <translation>Der Server der Schule ist nicht erreichbar: die Klasse mit dem Stand von %1 und was seitdem an diesem Computer beantwortet wurde.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached: only what was answered on this computer.</source>
        <translation>Der Server der Schule ist nicht erreichbar: nur, was an diesem Computer beantwortet wurde.</translation>
    </message>
    <message>
        <source>The whole class, as the school&apos;s server had it at %1.</source>
        <translation>Die ganze Klasse, mit dem Stand des Servers der Schule von %1.</translation>
    </message>
    <message>
        <source>Reaching the school&apos;s server...</source>
        <translation>Verbindung zum Server der Schule …</translation>
    </message>
    <message>
        <source>Last in touch with the server at %1.</source>
        <translation>Zuletzt mit dem Server verbunden: %1.</translation>
    </message>
    <message>
        <source>Right answers per week</source>
        <translation>Richtige Antworten pro Woche</translation>
    </message>
    <message>
        <source>Right answers per day</source>
        <translation>Richtige Antworten pro Tag</translation>
    </message>
    <message>
        <source>Not right</source>
        <translation>Falsch</translation>
    </message>
    <message numerus="yes">
        <source>Secure: at least %1 of the last %n answer(s) of each kind of time the level teaches right (o&apos;clock, half past...). Point at a cell to see each kind of time; ▶ marks a child&apos;s own level. Double-click a child to see their page.</source>
        <translation>
            <numerusform>Sicher: Bei jeder Art von Uhrzeit, die die Stufe lehrt (volle Stunde, halb …), ist die letzte Antwort richtig (%1 von %n). Zeigen Sie auf ein Feld, um die Arten von Uhrzeit einzeln zu sehen; ▶ markiert die Stufe, auf der ein Kind gerade übt. Ein Doppelklick auf ein Kind zeigt seine Seite.</numerusform>
            <numerusform>Sicher: Bei jeder Art von Uhrzeit, die die Stufe lehrt (volle Stunde, halb …), sind mindestens %1 der letzten %n Antworten richtig. Zeigen Sie auf ein Feld, um die Arten von Uhrzeit einzeln zu sehen; ▶ markiert die Stufe, auf der ein Kind gerade übt. Ein Doppelklick auf ein Kind zeigt seine Seite.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n children are on the class list; the first %1 are shown.</source>
        <translation>
            <numerusform>Auf der Klassenliste steht %n Kind; nur die ersten %1 werden angezeigt.</numerusform>
            <numerusform>Auf der Klassenliste stehen %n Kinder; nur die ersten %1 werden angezeigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Adds the children of a class list: a CSV file from a spreadsheet, or a text file with one name a line.</source>
        <translation>Fügt die Kinder einer Klassenliste hinzu: eine CSV-Datei aus einer Tabellenkalkulation oder eine Textdatei mit einem Namen pro Zeile.</translation>
    </message>
    <message>
        <source>Import a class list</source>
        <translation>Eine Klassenliste importieren</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;All files (*)</source>
        <translation>Klassenlisten (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Before the children are added</source>
        <translation>Bevor die Kinder hinzugefügt werden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>Nothing was added. %1</source>
        <translation>Es wurde nichts hinzugefügt. %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Child(ren)</source>
        <translation>
            <numerusform>%n Kind hinzufügen</numerusform>
            <numerusform>%n Kinder hinzufügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n child(ren) added.</source>
        <translation>
            <numerusform>%n Kind hinzugefügt.</numerusform>
            <numerusform>%n Kinder hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped.</source>
        <translation>
            <numerusform>%n Zeile übersprungen.</numerusform>
            <numerusform>%n Zeilen übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Report...</source>
        <translation>Bericht…</translation>
    </message>
    <message>
        <source>Reports for the class...</source>
        <translation>Berichte für die Klasse…</translation>
    </message>
    <message>
        <source>This computer&apos;s class</source>
        <translation>Die Klasse dieses Computers</translation>
    </message>
    <message>
        <source>Use This Class</source>
        <translation>Diese Klasse verwenden</translation>
    </message>
    <message>
        <source>This computer shows the class of this name, and only it. A class not on the list yet starts empty.</source>
        <translation>Dieser Computer zeigt nur die Klasse mit diesem Namen. Eine Klasse, die noch nicht in der Liste steht, wird leer angelegt.</translation>
    </message>
    <message>
        <source>Give the Class This Name</source>
        <translation>Der Klasse diesen Namen geben</translation>
    </message>
    <message>
        <source>The class shown now keeps its children and results, under this name.</source>
        <translation>Die angezeigte Klasse bekommt diesen Namen und behält ihre Kinder und Ergebnisse.</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>The class shown has no name. A school with several classes gives each its name.</source>
        <translation>Die angezeigte Klasse hat keinen Namen. Hat die Schule mehrere Klassen, geben Sie jeder Klasse einen eigenen Namen.</translation>
    </message>
    <message>
        <source>This computer shows the class %1.</source>
        <translation>Dieser Computer zeigt die Klasse %1.</translation>
    </message>
    <message>
        <source>This computer names no class: it shows the one class its record holds.</source>
        <translation>Für diesen Computer ist keine Klasse festgelegt: Er zeigt die einzige gespeicherte Klasse.</translation>
    </message>
    <message>
        <source>This computer shows the class %1 from now on.</source>
        <translation>Dieser Computer zeigt ab jetzt die Klasse %1.</translation>
    </message>
    <message>
        <source>Type the class&apos;s name first.</source>
        <translation>Geben Sie zuerst den Namen der Klasse ein.</translation>
    </message>
    <message>
        <source>The class is called %1 from now on.</source>
        <translation>Die Klasse heißt ab jetzt %1.</translation>
    </message>
    <message>
        <source>Worksheet...</source>
        <translation>Arbeitsblatt...</translation>
    </message>
    <message>
        <source>Worksheet for %1...</source>
        <translation>Arbeitsblatt für %1...</translation>
    </message>
    <message>
        <source>Not yet secure at: %1</source>
        <translation>Noch nicht sicher bei: %1</translation>
    </message>
    <message>
        <source>Practises here now.</source>
        <translation>Übt jetzt hier.</translation>
    </message>
    <message>
        <source>Practice asks to move the child on to here: see their page.</source>
        <translation>„Üben“ schlägt vor, das Kind hierher weiterzuschicken: siehe die Seite des Kindes.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>pinned by the teacher</source>
        <translation>von der Lehrkraft festgelegt</translation>
    </message>
    <message>
        <source>asked by Practice, waiting</source>
        <translation>von „Üben“ vorgeschlagen, wartet noch</translation>
    </message>
    <message>
        <source>moved by Practice</source>
        <translation>von „Üben“ weitergeschickt</translation>
    </message>
    <message>
        <source>Move on</source>
        <translation>Weiterschicken</translation>
    </message>
    <message>
        <source>Exercise to pin</source>
        <translation>Übung zum Festlegen</translation>
    </message>
    <message>
        <source>Level to pin</source>
        <translation>Stufe zum Festlegen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Let it move on</source>
        <translation>Von selbst weitergehen lassen</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: no level yet</source>
        <translation>%1: noch keine Stufe</translation>
    </message>
    <message>
        <source>%1: %2, %3 (%4)</source>
        <translation>%1: %2, %3 (%4)</translation>
    </message>
    <message>
        <source>Practice asks to move this child to %1, %2.</source>
        <translation>„Üben“ schlägt vor, dieses Kind zu %1, %2 weiterzuschicken.</translation>
    </message>
    <message>
        <source>Pinned at %1, %2: Practice keeps the child there.</source>
        <translation>Festgelegt auf %1, %2: „Üben“ lässt das Kind auf dieser Stufe.</translation>
    </message>
    <message>
        <source>Moved on to %1, %2.</source>
        <translation>Weitergeschickt: jetzt %1, %2.</translation>
    </message>
    <message>
        <source>Practice moves the child on by themselves again.</source>
        <translation>„Üben“ schickt das Kind wieder von selbst weiter.</translation>
    </message>
    <message>
        <source>Each child&apos;s level</source>
        <translation>Die Stufe jedes Kindes</translation>
    </message>
    <message>
        <source>Moves on by itself</source>
        <translation>Geht von selbst weiter</translation>
    </message>
    <message>
        <source>Asks the teacher first</source>
        <translation>Fragt zuerst die Lehrkraft</translation>
    </message>
    <message>
        <source>A child ready to move on waits for you, on their page.</source>
        <translation>Ist ein Kind so weit, wartet der nächste Schritt auf seiner Seite auf Sie.</translation>
    </message>
    <message>
        <source>A child moves on by themselves when ready.</source>
        <translation>Ein Kind geht von selbst weiter, sobald es so weit ist.</translation>
    </message>
</context>
<context>
    <name>draw::ChildPicture</name>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Blume</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Fisch</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>Red Balloon</source>
        <translation>Roter Ballon</translation>
    </message>
    <message>
        <source>Green Apple</source>
        <translation>Grüner Apfel</translation>
    </message>
    <message>
        <source>Blue Boat</source>
        <translation>Blaues Boot</translation>
    </message>
    <message>
        <source>Purple Kite</source>
        <translation>Lila Drachen</translation>
    </message>
    <message>
        <source>Blue Drop</source>
        <translation>Blauer Tropfen</translation>
    </message>
    <message>
        <source>Light Blue Cloud</source>
        <translation>Hellblaue Wolke</translation>
    </message>
    <message>
        <source>Green Leaf</source>
        <translation>Grünes Blatt</translation>
    </message>
    <message>
        <source>Red Mushroom</source>
        <translation>Roter Pilz</translation>
    </message>
    <message>
        <source>Green Balloon</source>
        <translation>Grüner Ballon</translation>
    </message>
    <message>
        <source>Yellow Apple</source>
        <translation>Gelber Apfel</translation>
    </message>
    <message>
        <source>Orange Boat</source>
        <translation>Oranges Boot</translation>
    </message>
    <message>
        <source>Turquoise Kite</source>
        <translation>Türkiser Drachen</translation>
    </message>
    <message>
        <source>Purple Drop</source>
        <translation>Lila Tropfen</translation>
    </message>
    <message>
        <source>Pink Cloud</source>
        <translation>Rosa Wolke</translation>
    </message>
    <message>
        <source>Orange Leaf</source>
        <translation>Oranges Blatt</translation>
    </message>
    <message>
        <source>Brown Mushroom</source>
        <translation>Brauner Pilz</translation>
    </message>
</context>
<context>
    <name>teacher::ClassExport</name>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>UTC offset</source>
        <translation>Abstand zu UTC</translation>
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
        <source>Asked</source>
        <translation>Gefragt</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Geantwortet</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>teacher::Names</name>
    <message>
        <source>Exercise %1</source>
        <translation>Übung %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>swaps the hands</source>
        <translation>verwechselt die Zeiger</translation>
    </message>
    <message>
        <source>does not count on past the 12</source>
        <translation>zählt über die 12 hinaus nicht weiter</translation>
    </message>
    <message>
        <source>puts the short hand on the number, not on its way to the next</source>
        <translation>stellt den kleinen Zeiger genau auf die Zahl statt auf den Weg zur nächsten</translation>
    </message>
    <message>
        <source>gets the hour one out</source>
        <translation>liegt bei der Stunde um eins daneben</translation>
    </message>
    <message>
        <source>puts the short hand a little off its place</source>
        <translation>stellt den kleinen Zeiger etwas neben seinen Platz</translation>
    </message>
    <message>
        <source>reads the minutes as the number</source>
        <translation>liest die Zahl als Minuten ab</translation>
    </message>
    <message>
        <source>is five minutes out</source>
        <translation>liegt fünf Minuten daneben</translation>
    </message>
    <message>
        <source>is one minute out</source>
        <translation>liegt eine Minute daneben</translation>
    </message>
    <message>
        <source>counts a few minutes too many</source>
        <translation>zählt ein paar Minuten zu viel</translation>
    </message>
    <message>
        <source>counts a few minutes too few</source>
        <translation>zählt ein paar Minuten zu wenig</translation>
    </message>
    <message>
        <source>answers in hours where minutes are asked</source>
        <translation>antwortet in Stunden, wo Minuten gefragt sind</translation>
    </message>
    <message>
        <source>miscounts the hours</source>
        <translation>verzählt sich bei den Stunden</translation>
    </message>
    <message>
        <source>turns the clock back instead of on</source>
        <translation>dreht die Uhr zurück statt vor</translation>
    </message>
    <message>
        <source>counts the minutes the wrong way round</source>
        <translation>zählt die Minuten falsch herum</translation>
    </message>
    <message>
        <source>mixes up quarter past and quarter to</source>
        <translation>verwechselt Viertel nach und Viertel vor</translation>
    </message>
    <message>
        <source>reads minutes to the hour as past it</source>
        <translation>liest Minuten vor der vollen Stunde als Minuten danach</translation>
    </message>
    <message>
        <source>reads minutes past the hour as to the next</source>
        <translation>liest die Minuten nach der vollen Stunde als Minuten vor der nächsten</translation>
    </message>
    <message>
        <source>counts the minutes from the short hand</source>
        <translation>zählt die Minuten ab dem kleinen Zeiger</translation>
    </message>
    <message>
        <source>reads the next hour just before it</source>
        <translation>liest kurz vor der vollen Stunde schon die nächste Stunde</translation>
    </message>
    <message>
        <source>takes the times away as numbers</source>
        <translation>zieht Uhrzeiten wie Zahlen voneinander ab</translation>
    </message>
    <message>
        <source>counts the mark it starts on</source>
        <translation>zählt den Anfangsstrich mit</translation>
    </message>
    <message>
        <source>names the hour passed where “to” or “halb” names the next</source>
        <translation>nennt bei „vor“ und „halb“ die vergangene Stunde statt der nächsten</translation>
    </message>
    <message>
        <source>other wrong answers</source>
        <translation>andere falsche Antworten</translation>
    </message>
    <message>
        <source>Not tried</source>
        <translation>Nicht geübt</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Lernt noch</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Sicher</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n time(s))</source>
        <translation>
            <numerusform>%1 (einmal)</numerusform>
            <numerusform>%1 (%n-mal)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them right</source>
        <translation>
            <numerusform>davon %n richtig</numerusform>
            <numerusform>davon %n richtig</numerusform>
        </translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Noch keine Antworten.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>The child&apos;s answers, then how many of them were right: &quot;5 answers, 3 of them right.&quot;</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>mixes up a.m. and p.m.</source>
        <translation>verwechselt vormittags und nachmittags</translation>
    </message>
    <message>
        <source>names the wrong part of the day</source>
        <translation>nennt die falsche Tageszeit</translation>
    </message>
    <message>
        <source>adds or takes away 10 instead of 12</source>
        <translation>rechnet 10 statt 12 dazu oder ab</translation>
    </message>
    <message>
        <source>leaves an afternoon hour as the dial shows it (3:00 for 15:00)</source>
        <translation>schreibt eine Stunde am Nachmittag so, wie das Zifferblatt sie zeigt (3:00 statt 15:00)</translation>
    </message>
    <message>
        <source>writes 12:30 for half past midnight instead of 00:30</source>
        <translation>schreibt 12:30 statt 00:30 für eine halbe Stunde nach Mitternacht</translation>
    </message>
    <message>
        <source>writes midnight as 24:00, not 00:00</source>
        <translation>schreibt Mitternacht als 24:00 statt 00:00</translation>
    </message>
    <message>
        <source>takes a time after noon for one after midnight</source>
        <translation>hält eine Zeit nach Mittag für eine nach Mitternacht</translation>
    </message>
    <message>
        <source>counts time in hundreds (100 minutes in an hour)</source>
        <translation>zählt die Zeit in Hundertern (100 Minuten in einer Stunde)</translation>
    </message>
    <message>
        <source>says a day has 12 hours</source>
        <translation>sagt, ein Tag hat 12 Stunden</translation>
    </message>
    <message>
        <source>gives the number of another time fact</source>
        <translation>nennt die Zahl, die zu einer anderen Zeiteinheit gehört</translation>
    </message>
    <message>
        <source>miscounts the jump to the o&apos;clock on the number line</source>
        <translation>verzählt sich beim Sprung bis zur vollen Stunde am Zeitstrahl</translation>
    </message>
    <message>
        <source>miscounts the jump on from the o&apos;clock on the number line</source>
        <translation>verzählt sich beim Sprung ab der vollen Stunde am Zeitstrahl</translation>
    </message>
    <message>
        <source>takes the times away as numbers, as if an hour had 100 minutes</source>
        <translation>rechnet mit Uhrzeiten wie mit Zahlen, als hätte die Stunde 100 Minuten</translation>
    </message>
    <message>
        <source>adds the minutes where the start is asked</source>
        <translation>addiert die Minuten, wenn nach dem Anfang gefragt ist</translation>
    </message>
    <message>
        <source>takes the minutes away where the end is asked</source>
        <translation>zieht die Minuten ab, wenn nach dem Ende gefragt ist</translation>
    </message>
    <message>
        <source>takes what ends later for what takes longer</source>
        <translation>hält das, was später aufhört, für das, was länger dauert</translation>
    </message>
    <message>
        <source>puts the longest first</source>
        <translation>stellt das Längste an den Anfang</translation>
    </message>
    <message>
        <source>at o&apos;clock</source>
        <translation>bei vollen Stunden</translation>
    </message>
    <message>
        <source>at half past</source>
        <translation>bei „halb“</translation>
    </message>
    <message>
        <source>at quarter past</source>
        <translation>bei Viertel nach</translation>
    </message>
    <message>
        <source>at quarter to</source>
        <translation>bei Viertel vor</translation>
    </message>
    <message>
        <source>at five-minute times past the hour</source>
        <translation>bei Fünferschritten nach der vollen Stunde</translation>
    </message>
    <message>
        <source>at five-minute times to the hour</source>
        <translation>bei Fünferschritten vor der vollen Stunde</translation>
    </message>
    <message>
        <source>at any minute</source>
        <translation>bei Uhrzeiten auf die Minute genau</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A mistake and how often, then where it happens: &quot;gets the hour one out (7 times), at quarter to&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answer(s) right</source>
        <translation>
            <numerusform>%1: %2 von %n Antwort richtig</numerusform>
            <numerusform>%1: %2 von %n Antworten richtig</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>teaching</name>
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
        <translation>Fünferschritte</translation>
    </message>
    <message>
        <source>Any minute</source>
        <translation>Minutengenau</translation>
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
        <source>Draw the hands</source>
        <translation>Zeiger einzeichnen</translation>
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
        <translation>%1 bis %2: %3</translation>
    </message>
    <message>
        <source>Write the time under each clock.</source>
        <translation>Schreibe die Uhrzeit unter jede Uhr.</translation>
    </message>
    <message>
        <source>Draw the hands to show the time.</source>
        <translation>Zeichne die Zeiger so ein, dass die Uhr diese Zeit zeigt.</translation>
    </message>
    <message>
        <source>How many hours pass from the first clock to the second?</source>
        <translation>Wie viele Stunden vergehen von der ersten bis zur zweiten Uhr?</translation>
    </message>
    <message>
        <source>How many minutes pass from the first clock to the second?</source>
        <translation>Wie viele Minuten vergehen von der ersten bis zur zweiten Uhr?</translation>
    </message>
    <message>
        <source>how many hours?</source>
        <translation>Wie viele Stunden?</translation>
    </message>
    <message>
        <source>how many minutes?</source>
        <translation>Wie viele Minuten?</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>at night</source>
        <translation>nachts</translation>
    </message>
    <message>
        <source>in the morning</source>
        <translation>morgens</translation>
    </message>
    <message>
        <source>late in the morning</source>
        <translation>vormittags</translation>
    </message>
    <message>
        <source>around noon</source>
        <translation>mittags</translation>
    </message>
    <message>
        <source>in the afternoon</source>
        <translation>nachmittags</translation>
    </message>
    <message>
        <source>in the evening</source>
        <translation>abends</translation>
    </message>
    <message>
        <source>Times of day</source>
        <translation>Tageszeiten</translation>
    </message>
    <message>
        <source>It is %1. When is that?</source>
        <translation>Es ist %1. Welche Tageszeit ist das?</translation>
    </message>
    <message>
        <source>Look at the clock and the picture. What time is it?</source>
        <translation>Schau auf die Uhr und auf das Bild. Wie spät ist es?</translation>
    </message>
    <message>
        <source>%1 is %2.</source>
        <translation>%1 ist %2.</translation>
    </message>
    <message>
        <source>It is %1.</source>
        <translation>Es ist %1.</translation>
    </message>
    <message>
        <source>Look at the picture and write the time with a.m. or p.m. under each clock.</source>
        <translation>Schau auf das Bild und schreibe unter jede Uhr die Uhrzeit mit morgens, vormittags, mittags, nachmittags, abends oder nachts.</translation>
    </message>
    <message>
        <source>24-hour time</source>
        <translation>24-Stunden-Uhr</translation>
    </message>
    <message>
        <source>It is %1. What time is it on the 24-hour clock?</source>
        <translation>Es ist %1. Wie spät ist es auf der 24-Stunden-Uhr?</translation>
    </message>
    <message>
        <source>%1 is %2 on the 24-hour clock.</source>
        <translation>%1 ist auf der 24-Stunden-Uhr %2.</translation>
    </message>
    <message>
        <source>Write the 24-hour time under each clock.</source>
        <translation>Schreibe die 24-Stunden-Zeit unter jede Uhr.</translation>
    </message>
    <message>
        <source>Set the 24-hour time</source>
        <translation>24-Stunden-Zeit einstellen</translation>
    </message>
    <message>
        <source>Set the clock to %1.</source>
        <translation>Stelle die Uhr auf %1.</translation>
    </message>
    <message>
        <source>%1 is %2. Look at the light hands.</source>
        <translation>%1 ist %2. Schau auf die hellen Zeiger.</translation>
    </message>
    <message>
        <source>Draw the hands for each 24-hour time.</source>
        <translation>Zeichne die Zeiger zu jeder Uhrzeit ein.</translation>
    </message>
    <message>
        <source>Time facts</source>
        <translation>Zeiteinheiten</translation>
    </message>
    <message>
        <source>How many minutes are there in an hour?</source>
        <translation>Wie viele Minuten hat eine Stunde?</translation>
    </message>
    <message>
        <source>How many hours are there in a day?</source>
        <translation>Wie viele Stunden hat ein Tag?</translation>
    </message>
    <message>
        <source>How many days are there in a week?</source>
        <translation>Wie viele Tage hat eine Woche?</translation>
    </message>
    <message>
        <source>How many minutes are there in half an hour?</source>
        <translation>Wie viele Minuten hat eine halbe Stunde?</translation>
    </message>
    <message>
        <source>How many hours are there from midnight to noon?</source>
        <translation>Wie viele Stunden sind es von Mitternacht bis Mittag?</translation>
    </message>
    <message>
        <source>How many minutes are there in a quarter of an hour?</source>
        <translation>Wie viele Minuten hat eine Viertelstunde?</translation>
    </message>
    <message>
        <source>How many seconds are there in a minute?</source>
        <translation>Wie viele Sekunden hat eine Minute?</translation>
    </message>
    <message>
        <source>How many minutes are there in three quarters of an hour?</source>
        <translation>Wie viele Minuten hat eine Dreiviertelstunde?</translation>
    </message>
    <message>
        <source>How many minutes are there in two hours?</source>
        <translation>Wie viele Minuten haben zwei Stunden?</translation>
    </message>
    <message>
        <source>How many minutes are there in an hour and a half?</source>
        <translation>Wie viele Minuten haben eineinhalb Stunden?</translation>
    </message>
    <message>
        <source>How many hours are there in two days?</source>
        <translation>Wie viele Stunden haben zwei Tage?</translation>
    </message>
    <message>
        <source>How many seconds are there in half a minute?</source>
        <translation>Wie viele Sekunden hat eine halbe Minute?</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Word problems</source>
        <translation>Sachaufgaben</translation>
    </message>
    <message>
        <source>Which takes longer?</source>
        <translation>Was dauert länger?</translation>
    </message>
    <message numerus="yes">
        <source>You leave home at %1. The walk to school takes %n minute(s). When do you get to school?</source>
        <translation>
            <numerusform>Du gehst um %1 von zu Hause los. Der Schulweg dauert %n Minute. Wann bist du in der Schule?</numerusform>
            <numerusform>Du gehst um %1 von zu Hause los. Der Schulweg dauert %n Minuten. Wann bist du in der Schule?</numerusform>
        </translation>
    </message>
    <message>
        <source>You leave home at %1 and get to school at %2. How many minutes is the walk?</source>
        <translation>Du gehst um %1 von zu Hause los und bist um %2 in der Schule. Wie viele Minuten dauert der Schulweg?</translation>
    </message>
    <message numerus="yes">
        <source>School starts at %1. The walk takes %n minute(s). When must you leave?</source>
        <translation>
            <numerusform>Die Schule beginnt um %1. Der Schulweg dauert %n Minute. Wann musst du losgehen?</numerusform>
            <numerusform>Die Schule beginnt um %1. Der Schulweg dauert %n Minuten. Wann musst du losgehen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bus leaves at %1. The ride to town takes %n minute(s). When does the bus get to town?</source>
        <translation>
            <numerusform>Der Bus fährt um %1 ab. Die Fahrt in die Stadt dauert %n Minute. Wann kommt der Bus in der Stadt an?</numerusform>
            <numerusform>Der Bus fährt um %1 ab. Die Fahrt in die Stadt dauert %n Minuten. Wann kommt der Bus in der Stadt an?</numerusform>
        </translation>
    </message>
    <message>
        <source>The bus leaves at %1 and gets to town at %2. How many minutes is the ride?</source>
        <translation>Der Bus fährt um %1 ab und kommt um %2 in der Stadt an. Wie viele Minuten dauert die Fahrt?</translation>
    </message>
    <message numerus="yes">
        <source>The bus gets to town at %1. The ride takes %n minute(s). When did the bus leave?</source>
        <translation>
            <numerusform>Der Bus kommt um %1 in der Stadt an. Die Fahrt hat %n Minute gedauert. Wann ist der Bus abgefahren?</numerusform>
            <numerusform>Der Bus kommt um %1 in der Stadt an. Die Fahrt hat %n Minuten gedauert. Wann ist der Bus abgefahren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lunch starts at %1. It lasts %n minute(s). When does lunch end?</source>
        <translation>
            <numerusform>Das Mittagessen beginnt um %1. Es dauert %n Minute. Wann ist das Mittagessen zu Ende?</numerusform>
            <numerusform>Das Mittagessen beginnt um %1. Es dauert %n Minuten. Wann ist das Mittagessen zu Ende?</numerusform>
        </translation>
    </message>
    <message>
        <source>Lunch starts at %1 and ends at %2. How many minutes is lunch?</source>
        <translation>Das Mittagessen beginnt um %1 und ist um %2 zu Ende. Wie viele Minuten dauert es?</translation>
    </message>
    <message numerus="yes">
        <source>Lunch ends at %1. It lasts %n minute(s). When does lunch start?</source>
        <translation>
            <numerusform>Das Mittagessen ist um %1 zu Ende. Es hat %n Minute gedauert. Wann hat es angefangen?</numerusform>
            <numerusform>Das Mittagessen ist um %1 zu Ende. Es hat %n Minuten gedauert. Wann hat es angefangen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The film starts at %1. It lasts %n minute(s). When does it end?</source>
        <translation>
            <numerusform>Der Film beginnt um %1. Er dauert %n Minute. Wann ist er zu Ende?</numerusform>
            <numerusform>Der Film beginnt um %1. Er dauert %n Minuten. Wann ist er zu Ende?</numerusform>
        </translation>
    </message>
    <message>
        <source>The film starts at %1 and ends at %2. How many minutes is the film?</source>
        <translation>Der Film beginnt um %1 und ist um %2 zu Ende. Wie viele Minuten dauert der Film?</translation>
    </message>
    <message numerus="yes">
        <source>The film ends at %1. It lasts %n minute(s). When does it start?</source>
        <translation>
            <numerusform>Der Film ist um %1 zu Ende. Er hat %n Minute gedauert. Wann hat er angefangen?</numerusform>
            <numerusform>Der Film ist um %1 zu Ende. Er hat %n Minuten gedauert. Wann hat er angefangen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Football practice starts at %1. It lasts %n minute(s). When does it end?</source>
        <translation>
            <numerusform>Das Fußballtraining beginnt um %1. Es dauert %n Minute. Wann ist es zu Ende?</numerusform>
            <numerusform>Das Fußballtraining beginnt um %1. Es dauert %n Minuten. Wann ist es zu Ende?</numerusform>
        </translation>
    </message>
    <message>
        <source>Football practice starts at %1 and ends at %2. How many minutes is it?</source>
        <translation>Das Fußballtraining beginnt um %1 und ist um %2 zu Ende. Wie viele Minuten dauert es?</translation>
    </message>
    <message numerus="yes">
        <source>Football practice ends at %1. It lasts %n minute(s). When does it start?</source>
        <translation>
            <numerusform>Das Fußballtraining ist um %1 zu Ende. Es hat %n Minute gedauert. Wann hat es angefangen?</numerusform>
            <numerusform>Das Fußballtraining ist um %1 zu Ende. Es hat %n Minuten gedauert. Wann hat es angefangen?</numerusform>
        </translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <translation>Die Antwort ist: %1.</translation>
    </message>
    <message>
        <source>Write the answer to each question.</source>
        <translation>Schreibe zu jeder Frage die Antwort.</translation>
    </message>
    <message>
        <source>After noon, the 24-hour clock counts on past 12: add 12 to the hour, %1 + 12 = %2. Write %3.</source>
        <translation>Nach Mittag zählt die 24-Stunden-Uhr über die 12 hinaus weiter. Rechne zur Stunde 12 dazu: %1 + 12 = %2. Schreibe %3.</translation>
    </message>
    <message>
        <source>Just after midnight a new day begins, and the 24-hour clock starts again at 00. Write %1.</source>
        <translation>Kurz nach Mitternacht beginnt ein neuer Tag, und die 24-Stunden-Uhr fängt wieder bei 00 an. Schreibe %1.</translation>
    </message>
    <message>
        <source>At midnight a new day begins: the 24-hour clock shows 00:00, not 24:00. Write %1.</source>
        <translation>Um Mitternacht beginnt ein neuer Tag: Die 24-Stunden-Uhr zeigt 00:00, nicht 24:00. Schreibe %1.</translation>
    </message>
    <message>
        <source>Just after noon it is daytime, not night: the hours after noon start at 12. Write %1.</source>
        <translation>Kurz nach Mittag ist es Tag, nicht Nacht: Die Stunden nach Mittag fangen bei 12 an. Schreibe %1.</translation>
    </message>
    <message>
        <source>In the morning the hour stays as the clock shows it. Add 12 only after noon. Write %1.</source>
        <translation>Vor Mittag bleibt die Stunde so, wie die Uhr sie zeigt. Erst nach Mittag rechnest du 12 dazu. Schreibe %1.</translation>
    </message>
    <message>
        <source>Look at the short hand for the hour, and at the picture: before noon or after? After noon, add 12 to the hour.</source>
        <translation>Schau für die Stunde auf den kleinen Zeiger und dann auf das Bild: vor Mittag oder nach Mittag? Nach Mittag rechnest du 12 dazu.</translation>
    </message>
    <message>
        <source>Look at the picture: it is night. Twelve o&apos;clock in the night is midnight.</source>
        <translation>Schau auf das Bild: Es ist Nacht. 12 Uhr in der Nacht ist Mitternacht.</translation>
    </message>
    <message>
        <source>Look at the picture: it is the middle of the day. Twelve o&apos;clock in the day is noon.</source>
        <translation>Schau auf das Bild: Es ist mitten am Tag. 12 Uhr am Tag ist Mittag.</translation>
    </message>
    <message>
        <source>Look at the picture: is it before noon or after? a.m. is from midnight to noon, p.m. from noon to midnight.</source>
        <translation>Schau auf das Bild: Ist es vor Mittag oder nach Mittag? Vor Mittag ist es morgens oder vormittags, nach Mittag nachmittags oder abends.</translation>
    </message>
    <message>
        <source>Not quite: %1 is %2.</source>
        <translation>Nicht ganz: %1 ist %2.</translation>
    </message>
    <message>
        <source>Look at the short hand: the last number it has passed is the hour.</source>
        <translation>Schau auf den kleinen Zeiger: Die letzte Zahl, an der er vorbei ist, ist die Stunde.</translation>
    </message>
    <message>
        <source>Look at the clock for the time, and at the picture for the part of the day.</source>
        <translation>Schau auf die Uhr für die Uhrzeit und auf das Bild für die Tageszeit.</translation>
    </message>
    <message>
        <source>Time is not counted in hundreds: an hour has 60 minutes, and a minute has 60 seconds. Half an hour is 30 minutes, a quarter of an hour 15.</source>
        <translation>Bei der Zeit zählt man nicht bis 100: Eine Stunde hat 60 Minuten, eine Minute hat 60 Sekunden. Eine halbe Stunde hat 30 Minuten, eine Viertelstunde 15.</translation>
    </message>
    <message>
        <source>The short hand goes round the clock twice in a day: 12 hours until noon and 12 more until midnight. 12 + 12 = 24.</source>
        <translation>Der kleine Zeiger geht an einem Tag zweimal rund um die Uhr: 12 Stunden bis Mittag und noch 12 bis Mitternacht. 12 + 12 = 24.</translation>
    </message>
    <message>
        <source>That number goes with another question. Read it again: minutes, hours, days or seconds?</source>
        <translation>Diese Zahl gehört zu einer anderen Frage. Lies noch einmal: Minuten, Stunden, Tage oder Sekunden?</translation>
    </message>
    <message>
        <source>Not quite: that is too many.</source>
        <translation>Nicht ganz: Das ist zu viel.</translation>
    </message>
    <message>
        <source>Not quite: that is too few.</source>
        <translation>Nicht ganz: Das ist zu wenig.</translation>
    </message>
    <message>
        <source>Take 12 away from the hour, not 10: %1 − 12 = %2. The short hand goes to the %2.</source>
        <translation>Nimm von der Stunde 12 weg, nicht 10: %1 − 12 = %2. Der kleine Zeiger gehört auf die %2.</translation>
    </message>
    <message>
        <source>a.m. and p.m.</source>
        <translation>vormittags und nachmittags</translation>
    </message>
    <message>
        <source>the parts of the day</source>
        <translation>die Tageszeiten</translation>
    </message>
    <message>
        <source>adding and taking away 12, not 10</source>
        <translation>12 dazurechnen und wegnehmen, nicht 10</translation>
    </message>
    <message>
        <source>the hours after noon</source>
        <translation>die Stunden nach Mittag</translation>
    </message>
    <message>
        <source>the hours after midnight</source>
        <translation>die Stunden nach Mitternacht</translation>
    </message>
    <message>
        <source>midnight on the 24-hour clock</source>
        <translation>Mitternacht auf der 24-Stunden-Uhr</translation>
    </message>
    <message>
        <source>noon and midnight</source>
        <translation>Mittag und Mitternacht</translation>
    </message>
    <message>
        <source>60 minutes in an hour</source>
        <translation>60 Minuten in einer Stunde</translation>
    </message>
    <message>
        <source>24 hours in a day</source>
        <translation>24 Stunden an einem Tag</translation>
    </message>
    <message>
        <source>the time facts</source>
        <translation>die Zeiteinheiten</translation>
    </message>
    <message>
        <source>Read the story. Write the jumps on the number line, then the answer.</source>
        <translation>Lies die Aufgabe. Schreibe die Sprünge an den Zeitstrahl, dann die Antwort.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer: ____</source>
        <translation>Antwort: ____</translation>
    </message>
    <message>
        <source>Answer: ____ minutes</source>
        <translation>Antwort: ____ Minuten</translation>
    </message>
    <message>
        <source>____ min</source>
        <translation>____ min</translation>
    </message>
    <message numerus="yes">
        <source>Count the first jump again: from %1 to %2 is %n minute(s). Then jump on to %3.</source>
        <translation>
            <numerusform>Zähle den ersten Sprung noch einmal: Von %1 bis %2 ist es %n Minute. Dann springe weiter bis %3.</numerusform>
            <numerusform>Zähle den ersten Sprung noch einmal: Von %1 bis %2 sind es %n Minuten. Dann springe weiter bis %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Count the jump again: from %1 to %2 is %n minute(s).</source>
        <translation>
            <numerusform>Zähle den Sprung noch einmal: Von %1 bis %2 ist es %n Minute.</numerusform>
            <numerusform>Zähle den Sprung noch einmal: Von %1 bis %2 sind es %n Minuten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The jump to the o&apos;clock is right. Count the next jump again: from %1 to %2 is %n minute(s).</source>
        <translation>
            <numerusform>Der Sprung bis zur vollen Stunde stimmt. Zähle den nächsten Sprung noch einmal: Von %1 bis %2 ist es %n Minute.</numerusform>
            <numerusform>Der Sprung bis zur vollen Stunde stimmt. Zähle den nächsten Sprung noch einmal: Von %1 bis %2 sind es %n Minuten.</numerusform>
        </translation>
    </message>
    <message>
        <source>An hour has 60 minutes, not 100. Jump from %1 to %2 first, then on to %3.</source>
        <translation>Eine Stunde hat 60 Minuten, nicht 100. Springe zuerst von %1 bis %2, dann weiter bis %3.</translation>
    </message>
    <message numerus="yes">
        <source>You know when it ends, so count back: go back %n minute(s) from %1.</source>
        <translation>
            <numerusform>Du weißt, wann es zu Ende ist. Rechne also zurück: Gehe von %1 aus %n Minute zurück.</numerusform>
            <numerusform>Du weißt, wann es zu Ende ist. Rechne also zurück: Gehe von %1 aus %n Minuten zurück.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You know when it starts, so count on: go on %n minute(s) from %1.</source>
        <translation>
            <numerusform>Du weißt, wann es anfängt. Rechne also weiter: Gehe von %1 aus %n Minute weiter.</numerusform>
            <numerusform>Du weißt, wann es anfängt. Rechne also weiter: Gehe von %1 aus %n Minuten weiter.</numerusform>
        </translation>
    </message>
    <message>
        <source>Count along the number line from %1 to %2.</source>
        <translation>Zähle am Zeitstrahl von %1 bis %2.</translation>
    </message>
    <message>
        <source>Jump on the number line: from %1 to the o&apos;clock, %2, then on to %3.</source>
        <translation>Springe am Zeitstrahl: von %1 bis zur vollen Stunde, %2, dann weiter bis %3.</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Football practice</source>
        <translation>Fußballtraining</translation>
    </message>
    <message>
        <source>Bus ride</source>
        <translation>Busfahrt</translation>
    </message>
    <message>
        <source>Swimming</source>
        <translation>Schwimmen</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>Hausaufgaben</translation>
    </message>
    <message>
        <source>Piano lesson</source>
        <translation>Klavierstunde</translation>
    </message>
    <message>
        <source>%1 %2 min</source>
        <translation>%1 %2 min</translation>
    </message>
    <message>
        <source>Which takes longer: %1 or %2?</source>
        <translation>Was dauert länger: %1 oder %2?</translation>
    </message>
    <message>
        <source>Put them in order, the shortest first: %1, %2, %3.</source>
        <translation>Ordne nach der Dauer, das Kürzeste zuerst: %1, %2, %3.</translation>
    </message>
    <message>
        <source>Count the minutes of each from its start to its end: %1.</source>
        <translation>Zähle bei jedem die Minuten vom Anfang bis zum Ende: %1.</translation>
    </message>
    <message>
        <source>Ending later does not mean taking longer.</source>
        <translation>Was später aufhört, dauert nicht unbedingt länger.</translation>
    </message>
    <message>
        <source>The shortest comes first and the longest last.</source>
        <translation>Das Kürzeste kommt zuerst, das Längste zuletzt.</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes longer: %n minute(s).</source>
        <translation>
            <numerusform>%1 dauert länger: %n Minute.</numerusform>
            <numerusform>%1 dauert länger: %n Minuten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The shortest first: %1.</source>
        <translation>Das Kürzeste zuerst: %1.</translation>
    </message>
    <message>
        <source>Which takes longer? Ring its name.</source>
        <translation>Was dauert länger? Kreise den Namen ein.</translation>
    </message>
    <message>
        <source>Number them 1, 2 and 3, from the shortest to the longest.</source>
        <translation>Nummeriere mit 1, 2 und 3, vom Kürzesten zum Längsten.</translation>
    </message>
    <message>
        <source>%1 (%2 min; %3 %4 min)</source>
        <translation>%1 (%2 min; %3 %4 min)</translation>
    </message>
</context>
<context>
    <name>TimeType</name>
    <message>
        <source>O&apos;clock</source>
        <translation>Volle Stunde</translation>
    </message>
    <message>
        <source>Half past</source>
        <translation>Halb</translation>
    </message>
    <message>
        <source>Quarter past</source>
        <translation>Viertel nach</translation>
    </message>
    <message>
        <source>Quarter to</source>
        <translation>Viertel vor</translation>
    </message>
    <message>
        <source>Five-minute times past the hour</source>
        <translation>Fünferschritte nach der vollen Stunde</translation>
    </message>
    <message>
        <source>Five-minute times to the hour</source>
        <translation>Fünferschritte vor der vollen Stunde</translation>
    </message>
    <message>
        <source>Any minute</source>
        <translation>Minutengenau</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message numerus="yes">
        <source>%1: %n page(s), seed %2</source>
        <translation>
            <numerusform>%1: %n Seite, Blattnummer %2</numerusform>
            <numerusform>%1: %n Seiten, Blattnummer %2</numerusform>
        </translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>Es wurde nichts hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n child(ren) added to the class.</source>
        <translation>
            <numerusform>%n Kind zur Klasse hinzugefügt.</numerusform>
            <numerusform>%n Kinder zur Klasse hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped:</source>
        <translation>
            <numerusform>%n Zeile übersprungen:</numerusform>
            <numerusform>%n Zeilen übersprungen:</numerusform>
        </translation>
    </message>
    <message>
        <source>The children are kept on this computer and go to the school&apos;s server once it can be reached: %1</source>
        <translation>Die Kinder sind auf diesem Computer gespeichert und gehen an den Server der Schule, sobald er erreichbar ist: %1</translation>
    </message>
    <message>
        <source>There are no children in the class record, so there is no report to make.</source>
        <translation>In der Klassenliste steht kein Kind, darum kann kein Bericht erstellt werden.</translation>
    </message>
    <message>
        <source>No child called &apos;%1&apos; is in the class. The children are: %2.</source>
        <translation>In der Klasse gibt es kein Kind namens „%1“. Die Kinder heißen: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1: %n Seite</numerusform>
            <numerusform>%1: %n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>The class could not be fetched from the school&apos;s server (%1): %2</source>
        <translation>Die Klasse konnte nicht vom Server der Schule (%1) geholt werden: %2</translation>
    </message>
    <message>
        <source>There are no children in the class record.</source>
        <translation>In der Klassenliste steht kein Kind.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1: %2
&apos;%1 --help&apos; zeigt die Optionen.
</translation>
    </message>
    <message>
        <source>a sheet for that child of the class record: their name on it, their level (unless --level), and at least half of its times of the kinds they get wrong (read, draw, howlong, mixed)</source>
        <translation>ein Blatt für dieses Kind aus der Klassenliste: sein Name darauf, seine Stufe (außer mit --level) und mindestens zur Hälfte Uhrzeiten von den Arten, bei denen es sich vertut (read, draw, howlong, mixed)</translation>
    </message>
    <message>
        <source>option &apos;--for&apos; needs a name</source>
        <translation>Option &apos;--for&apos; braucht einen Namen</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file</source>
        <translation>Option &apos;%1&apos; braucht eine Datei</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a name</source>
        <translation>Option &apos;%1&apos; braucht einen Namen</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown worksheet kind &apos;%1&apos; (%2)</source>
        <translation>unbekannte Art von Arbeitsblatt &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>the output file has no name</source>
        <translation>die Ausgabedatei hat keinen Namen</translation>
    </message>
    <message>
        <source>level &apos;%1&apos; is not 1 to %2</source>
        <translation>Stufe &apos;%1&apos; liegt nicht zwischen 1 und %2</translation>
    </message>
    <message>
        <source>faces &apos;%1&apos; is not 4, 6, 9 or 12</source>
        <translation>Anzahl der Uhren &apos;%1&apos; ist nicht 4, 6, 9 oder 12</translation>
    </message>
    <message>
        <source>pages &apos;%1&apos; is not 1 to %2</source>
        <translation>Anzahl der Seiten &apos;%1&apos; liegt nicht zwischen 1 und %2</translation>
    </message>
    <message>
        <source>seed &apos;%1&apos; is not a whole number from 0 to 4294967295</source>
        <translation>Blattnummer &apos;%1&apos; ist keine ganze Zahl von 0 bis 4294967295</translation>
    </message>
    <message>
        <source>paper &apos;%1&apos; is not a4 or letter</source>
        <translation>Papier &apos;%1&apos; ist nicht a4 oder letter</translation>
    </message>
    <message>
        <source>language &apos;%1&apos; is not en, de or fr</source>
        <translation>Sprache &apos;%1&apos; ist nicht en, de oder fr</translation>
    </message>
    <message>
        <source>--report is a run of its own</source>
        <translation>--report ist ein eigener Aufruf</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs --worksheet</source>
        <translation>Option &apos;--%1&apos; braucht --worksheet</translation>
    </message>
    <message>
        <source>--report needs an output file: -o FILE.pdf</source>
        <translation>--report braucht eine Ausgabedatei: -o DATEI.pdf</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --worksheet</source>
        <translation>Option &apos;%1&apos; braucht --worksheet</translation>
    </message>
    <message>
        <source>--worksheet needs an output file: -o FILE.pdf</source>
        <translation>--worksheet braucht eine Ausgabedatei: -o DATEI.pdf</translation>
    </message>
    <message>
        <source>--import-class and --worksheet are two runs</source>
        <translation>--import-class und --worksheet sind zwei getrennte Aufrufe</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice</source>
        <translation>Option &apos;%1&apos; zweimal angegeben</translation>
    </message>
    <message>
        <source>%1: the answer could not be written to standard output: %2
</source>
        <translation>%1: die Antwort konnte nicht in die Standardausgabe geschrieben werden: %2
</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the name and version and exit</source>
        <translation>Name und Version zeigen und beenden</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>the PDF file to write (replaced whole, or left alone); a pipe or device is written in place, and - writes the PDF to standard output (the line saying so to standard error)</source>
        <translation>die PDF-Datei, die geschrieben wird (ganz ersetzt oder gar nicht verändert); in eine Pipe oder ein Gerät wird direkt geschrieben, und - schreibt das PDF in die Standardausgabe (die Zeile dazu in die Standardfehlerausgabe)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>1 o&apos;clock, 2 half past, 3 quarter hours, 4 five minutes, 5 any minute (default 1)</source>
        <translation>1 volle Stunden, 2 halbe Stunden, 3 Viertelstunden, 4 fünf Minuten, 5 jede Minute (Standard: 1)</translation>
    </message>
    <message>
        <source>4, 6, 9 or 12 on a page (default 6)</source>
        <translation>4, 6, 9 oder 12 auf einer Seite (Standard: 6)</translation>
    </message>
    <message>
        <source>1 to 10 (default 1)</source>
        <translation>1 bis 10 (Standard: 1)</translation>
    </message>
    <message>
        <source>0 to 4294967295, the sheet number in the footer: the same number and options give the same sheet (default: new)</source>
        <translation>0 bis 4294967295, die Blattnummer in der Fußzeile: dieselbe Nummer und dieselben Optionen ergeben dasselbe Blatt (Standard: neu)</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>the sheet&apos;s title (default: the kind&apos;s name)</source>
        <translation>der Titel des Blatts (Standard: der Name der Art)</translation>
    </message>
    <message>
        <source>the answer key as the last page</source>
        <translation>die Lösungen als letzte Seite</translation>
    </message>
    <message>
        <source>shade the hour hand&apos;s place (first three levels)</source>
        <translation>den Bereich des Stundenzeigers schattieren (erste drei Stufen)</translation>
    </message>
    <message>
        <source>5 to 55 around the faces</source>
        <translation>5 bis 55 rund um die Zifferblätter</translation>
    </message>
    <message>
        <source>draw the hands under times in words</source>
        <translation>Zeiger unter Uhrzeiten in Worten einzeichnen</translation>
    </message>
    <message>
        <source>Roman numerals, I to XII, on the faces</source>
        <translation>römische Ziffern, I bis XII, auf den Zifferblättern</translation>
    </message>
    <message>
        <source>no &quot;Name: ____ Date: ____&quot; line</source>
        <translation>keine Zeile „Name: ____ Datum: ____“</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GRÖSSE</translation>
    </message>
    <message>
        <source>a4 or letter (default: the locale&apos;s)</source>
        <translation>a4 oder letter (Standard: wie im Gebietsschema)</translation>
    </message>
    <message>
        <source>LANG</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>en, de or fr (default: the user&apos;s)</source>
        <translation>en, de oder fr (Standard: die Sprache des Benutzers)</translation>
    </message>
    <message>
        <source>a CSV file (a column headed Name, or First name and Last name) or a text file with one name a line</source>
        <translation>eine CSV-Datei (eine Spalte mit der Überschrift Name, oder Vorname und Nachname) oder eine Textdatei mit einem Namen pro Zeile</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>the child of that name, or all for the whole class</source>
        <translation>das Kind mit diesem Namen, oder all für die ganze Klasse</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Usage: %1 [Qt options]
       %1 --worksheet KIND [worksheet options] -o FILE.pdf
       %1 --import-class FILE
       %1 --report NAME|all -o FILE.pdf
Teaches a child to read an analog clock.
</source>
        <translation>Aufruf: %1 [Qt-Optionen]
        %1 --worksheet ART [Optionen des Arbeitsblatts] -o DATEI.pdf
        %1 --import-class DATEI
        %1 --report NAME|all -o DATEI.pdf
Bringt einem Kind bei, die Uhr mit Zeigern zu lesen.
</translation>
    </message>
    <message>
        <source>--server-setup-sql --database NAME --role ROLE [--owner ROLE]</source>
        <translation>--server-setup-sql --database NAME --role ROLLE [--owner ROLLE]</translation>
    </message>
    <message>
        <source>print the SQL that sets the database up, or upgrades it, for psql -d NAME: the tables owned by --owner (default: the role running psql), ROLE only reading and adding</source>
        <translation>das SQL ausgeben, das die Datenbank einrichtet oder auf den neuen Stand bringt, für psql -d NAME: die Tabellen gehören --owner (Standard: der Rolle, die psql ausführt), ROLLE darf nur lesen und hinzufügen</translation>
    </message>
    <message>
        <source>--check-server [--host H] [--port P] [--database NAME] [--user ROLE]</source>
        <translation>--check-server [--host H] [--port P] [--database NAME] [--user ROLLE]</translation>
    </message>
    <message>
        <source>say what works and what is missing (default: the server in the settings); status 0 when everything is there</source>
        <translation>sagen, was funktioniert und was fehlt (Standard: der Server aus den Einstellungen); Status 0, wenn alles da ist</translation>
    </message>
    <message>
        <source>Worksheets, written to a PDF file without opening a window (each option once):</source>
        <translation>Arbeitsblätter, in eine PDF-Datei geschrieben, ohne ein Fenster zu öffnen (jede Option einmal):</translation>
    </message>
    <message>
        <source>A class list, its children added to the class record without opening a window:</source>
        <translation>Eine Namensliste, deren Kinder in die Klassenliste übernommen werden, ohne ein Fenster zu öffnen:</translation>
    </message>
    <message>
        <source>Reports for parents, one page a child, from the class record (the worksheet&apos;s --language and --paper too):</source>
        <translation>Berichte für Eltern, eine Seite pro Kind, aus der Klassenliste (auch mit --language und --paper des Arbeitsblatts):</translation>
    </message>
    <message>
        <source>The school&apos;s server, for IT (see /usr/share/doc/horavio/school-server.md):</source>
        <translation>Der Server der Schule, für die IT (siehe /usr/share/doc/horavio/school-server.md):</translation>
    </message>
    <message>
        <source>A value follows its option, as in --level 3, or is joined to it by =, as in --level=3. Qt&apos;s own options work as well, for instance -platform offscreen, -geometry 1280x800 or -reverse.</source>
        <translation>Ein Wert steht nach seiner Option, wie in --level 3, oder ist mit = angehängt, wie in --level=3. Die Optionen von Qt funktionieren auch, zum Beispiel -platform offscreen, -geometry 1280x800 oder -reverse.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; with %2 or %3</source>
        <translation>unbekannte Option &apos;%1&apos; bei %2 oder %3</translation>
    </message>
    <message>
        <source>give either %1 or %2, once</source>
        <translation>genau einmal %1 oder %2 angeben</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not go with %2</source>
        <translation>Option &apos;%1&apos; passt nicht zu %2</translation>
    </message>
    <message>
        <source>%1 needs --database NAME and --role ROLE</source>
        <translation>%1 braucht --database NAME und --role ROLLE</translation>
    </message>
    <message>
        <source>the classroom role must not own the tables: --owner names another role</source>
        <translation>die Rolle des Klassenzimmers darf die Tabellen nicht besitzen: --owner nennt eine andere Rolle</translation>
    </message>
    <message>
        <source>port &apos;%1&apos; is not 1 to 65535</source>
        <translation>Port &apos;%1&apos; liegt nicht zwischen 1 und 65535</translation>
    </message>
    <message>
        <source>no school&apos;s server is set: give --host and --database, or set them in Settings</source>
        <translation>kein Server der Schule eingestellt: --host und --database angeben oder in den Einstellungen festlegen</translation>
    </message>
    <message>
        <source>%1: %2
</source>
        <translation>%1: %2
</translation>
    </message>
</context>
<context>
    <name>teacher::ClassList</name>
    <message>
        <source>This is not a text file: a class list is saved as CSV or as text.</source>
        <translation>Das ist keine Textdatei: Eine Klassenliste wird als CSV oder als Text gespeichert.</translation>
    </message>
    <message>
        <source>Line %1 opens a quotation mark that is never closed.</source>
        <translation>In Zeile %1 beginnt ein Anführungszeichen, das nie geschlossen wird.</translation>
    </message>
    <message>
        <source>There is no name in it.</source>
        <translation>Es steht kein Name darin.</translation>
    </message>
    <message>
        <source>Its first line names no column of names: it needs a column headed Name, or First name and Last name.</source>
        <translation>Die erste Zeile nennt keine Spalte mit Namen: Nötig ist eine Spalte „Name“ oder die Spalten „Vorname“ und „Nachname“.</translation>
    </message>
</context>
<context>
    <name>teacher::ClassImport</name>
    <message>
        <source>no name on this line</source>
        <translation>kein Name in dieser Zeile</translation>
    </message>
    <message>
        <source>already in the class</source>
        <translation>schon in der Klasse</translation>
    </message>
    <message>
        <source>already in the class, removed: Bring Back brings them back</source>
        <translation>schon in der Klasse, aber entfernt: „Zurückholen“ holt das Kind zurück</translation>
    </message>
    <message>
        <source>already higher up in the list</source>
        <translation>steht schon weiter oben in der Liste</translation>
    </message>
    <message>
        <source>longer than %1 characters: shorten it and add it by hand</source>
        <translation>länger als %1 Zeichen: bitte kürzen und von Hand hinzufügen</translation>
    </message>
    <message>
        <source>the class list would have more than %1 children</source>
        <translation>die Klassenliste hätte mehr als %1 Kinder</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <translation>Zeile %1: %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n child(ren) will be added.</source>
        <translation>
            <numerusform>%n Kind wird hinzugefügt.</numerusform>
            <numerusform>%n Kinder werden hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) will be skipped.</source>
        <translation>
            <numerusform>%n Zeile wird übersprungen.</numerusform>
            <numerusform>%n Zeilen werden übersprungen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>teacher::CodeKeeper</name>
    <message>
        <source>The class has not been fetched from the school&apos;s server yet, and it may hold a teacher code already.</source>
        <translation>Die Klasse wurde noch nicht vom Server der Schule abgeholt, und dort ist vielleicht schon ein Code der Lehrkraft gespeichert.</translation>
    </message>
</context>
<context>
    <name>teacher::ReportWords</name>
    <message>
        <source>Most of all: %1.</source>
        <extracomment>The kinds of time, named as on the teacher&apos;s view (&quot;Quarter to&quot;), that the child gets wrong at the level to practise next.</extracomment>
        <translation>Vor allem: %1.</translation>
    </message>
    <message>
        <source>Learning to tell the time: a report for parents</source>
        <translation>Die Uhr lesen lernen – ein Bericht für die Eltern</translation>
    </message>
    <message>
        <source>Already secure</source>
        <translation>Das klappt schon sicher</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An exercise, then the levels the child is secure at in it: &quot;Set the clock: O&apos;clock, Half past and Quarter hours&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not yet secure at any exercise.</source>
        <translation>Noch klappt keine Übung sicher.</translation>
    </message>
    <message numerus="yes">
        <source>Secure means: at least %1 of the last %n answer(s) of each kind of time (o&apos;clock, half past...) at that exercise and level were right.</source>
        <translation>
            <numerusform>Sicher heißt: Bei dieser Übung und Stufe war bei jeder Art von Uhrzeit (volle Stunde, halb …) die letzte Antwort richtig (mindestens %1 von %n).</numerusform>
            <numerusform>Sicher heißt: Bei dieser Übung und Stufe waren bei jeder Art von Uhrzeit (volle Stunde, halb …) mindestens %1 der letzten %n Antworten richtig.</numerusform>
        </translation>
    </message>
    <message>
        <source>What to practise next</source>
        <translation>Das können Sie als Nächstes zu Hause üben</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An exercise and its level: &quot;Set the clock, Quarter hours&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Say a time and ask %1 to set the hands of a clock to it: the two times below are examples.</source>
        <translation>Nennen Sie eine Uhrzeit und lassen Sie %1 die Zeiger einer Uhr auf diese Uhrzeit stellen. Die beiden Uhrzeiten unten sind Beispiele dafür.</translation>
    </message>
    <message>
        <source>Point to a clock and ask %1 what time it shows: the two clocks below are examples.</source>
        <translation>Zeigen Sie auf eine Uhr und fragen Sie %1, wie spät es ist. Die beiden Uhren unten sind Beispiele dafür.</translation>
    </message>
    <message>
        <source>Ask %1 how much time passes from the first clock below to the second, and then from one moment of your day to the next.</source>
        <translation>Fragen Sie %1, wie viel Zeit von der ersten Uhr unten bis zur zweiten vergeht, und danach auch zwischen zwei Zeitpunkten aus Ihrem Alltag.</translation>
    </message>
    <message>
        <source>Count the whole hours, one at a time.</source>
        <translation>Zählen Sie gemeinsam die vollen Stunden, eine nach der anderen.</translation>
    </message>
    <message>
        <source>Count on in half hours: half an hour is 30 minutes.</source>
        <translation>Zählen Sie in halben Stunden weiter: Eine halbe Stunde hat 30 Minuten.</translation>
    </message>
    <message>
        <source>Count on in quarter hours: a quarter of an hour is 15 minutes.</source>
        <translation>Zählen Sie in Viertelstunden weiter: Eine Viertelstunde hat 15 Minuten.</translation>
    </message>
    <message>
        <source>Count on in fives, from one number on the clock to the next.</source>
        <translation>Zählen Sie in Fünferschritten weiter, von einer Zahl auf der Uhr zur nächsten.</translation>
    </message>
    <message>
        <source>Count on in fives, then the single minutes that are left.</source>
        <translation>Zählen Sie in Fünferschritten weiter, danach die einzelnen Minuten, die übrig bleiben.</translation>
    </message>
    <message>
        <source>Full hours: the long hand points straight up to the 12, the short hand to the hour.</source>
        <translation>Volle Stunden: Der große Zeiger zeigt genau nach oben auf die 12, der kleine Zeiger auf die Stunde.</translation>
    </message>
    <message>
        <source>Half past: the long hand points down to the 6, the short hand halfway between two numbers.</source>
        <translation>Halbe Stunden: Der große Zeiger zeigt nach unten auf die 6, der kleine Zeiger steht in der Mitte zwischen zwei Zahlen. Bei „halb drei“ steht er zwischen der 2 und der 3.</translation>
    </message>
    <message>
        <source>Quarter past and quarter to: the long hand points to the 3 or to the 9. At quarter to, the short hand is almost at the next number.</source>
        <translation>Viertel nach und Viertel vor: Der große Zeiger zeigt auf die 3 oder auf die 9. Bei „Viertel vor“ steht der kleine Zeiger schon fast auf der nächsten Zahl.</translation>
    </message>
    <message>
        <source>Times in steps of five minutes: count in fives from the 12 to the long hand.</source>
        <translation>Uhrzeiten in Fünf-Minuten-Schritten: Zählen Sie in Fünferschritten von der 12 bis zum großen Zeiger.</translation>
    </message>
    <message>
        <source>Any minute: count in fives to the last number before the long hand, then the small marks one by one.</source>
        <translation>Minutengenau: Zählen Sie in Fünferschritten bis zur letzten Zahl vor dem großen Zeiger, danach die kleinen Striche einzeln.</translation>
    </message>
    <message>
        <source>A few minutes a day with a real clock at home are enough.</source>
        <translation>Ein paar Minuten am Tag mit einer echten Uhr zu Hause reichen schon.</translation>
    </message>
    <message>
        <source>%1 is secure at everything Horavio practises. Keep reading clocks together in everyday life.</source>
        <translation>%1 kann schon alles sicher, was mit Horavio geübt wird. Lesen Sie im Alltag weiterhin gemeinsam die Uhr.</translation>
    </message>
    <message numerus="yes">
        <source>Answers over the last %n week(s)</source>
        <translation>
            <numerusform>Antworten in der letzten Woche</numerusform>
            <numerusform>Antworten in den letzten %n Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>Not right at the first try</source>
        <translation>Beim ersten Versuch nicht richtig</translation>
    </message>
    <message>
        <source>No answers in these weeks.</source>
        <translation>In diesen Wochen gab es keine Antworten.</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>How a week&apos;s Monday is written under its bar (a QDate format): &quot;2 Nov&quot;.</extracomment>
        <translation>d. MMM</translation>
    </message>
</context>
<context>
    <name>teacher::ReportFile</name>
    <message>
        <source>Clock report: %1</source>
        <translation>Bericht zum Uhrlesen: %1</translation>
    </message>
    <message>
        <source>Clock reports for the class</source>
        <translation>Berichte zum Uhrlesen für die Klasse</translation>
    </message>
    <message>
        <source>the PDF document could not be made</source>
        <translation>das PDF-Dokument konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>teacher::ReportMenu</name>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>There is no child to make a report for.</source>
        <translation>Es gibt kein Kind, für das ein Bericht erstellt werden kann.</translation>
    </message>
    <message>
        <source>%1 clock report.pdf</source>
        <translation>Bericht Uhrlesen %1.pdf</translation>
    </message>
    <message>
        <source>clock reports.pdf</source>
        <translation>Berichte Uhrlesen.pdf</translation>
    </message>
    <message numerus="yes">
        <source>%n report(s) saved to %1.</source>
        <translation>
            <numerusform>%n Bericht unter %1 gespeichert.</numerusform>
            <numerusform>%n Berichte unter %1 gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n report(s) sent to the printer.</source>
        <translation>
            <numerusform>%n Bericht an den Drucker geschickt.</numerusform>
            <numerusform>%n Berichte an den Drucker geschickt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer could not start.</source>
        <translation>Der Druck konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>practice::LevelKeeper</name>
    <message>
        <source>Well done! You know all the times now.</source>
        <translation>Super! Jetzt kannst du alle Uhrzeiten.</translation>
    </message>
    <message>
        <source>Well done! You know %1 now. Your teacher will choose what comes next.</source>
        <translation>Super! Jetzt kannst du „%1“. Deine Lehrerin oder dein Lehrer sucht aus, wie es weitergeht.</translation>
    </message>
    <message>
        <source>Well done! You know %1 now. Next round: %2, %3.</source>
        <translation>Super! Jetzt kannst du „%1“. Nächste Runde: %2, %3.</translation>
    </message>
    <message>
        <source>%1 is still tricky, and that is fine. Your teacher will choose what comes next.</source>
        <translation>„%1“ ist noch knifflig, und das ist nicht schlimm. Deine Lehrerin oder dein Lehrer sucht aus, wie es weitergeht.</translation>
    </message>
    <message>
        <source>%1 is still tricky, and that is fine. Next round we practise %2 a little more: you can do it!</source>
        <translation>„%1“ ist noch knifflig, und das ist nicht schlimm. In der nächsten Runde üben wir noch ein bisschen „%2“. Du schaffst das!</translation>
    </message>
</context>
</TS>
