/*
 * Checks what a child is told after typing a time, row by row: the mistake found, the lesson and
 * the line on what to practise. The typed text is read into an hour, a minute and the form of the
 * words; the task compares these with the time asked and gives a diagnosis, which Feedback turns
 * into sentences. The form has to travel with the numbers, because the same wrong time is
 * explained differently in words and in digits. The language must be installed before the
 * sentences are made.
 */
#include "clock/typedtime.h"
#include "platform/translations.h"
#include "teaching/feedback.h"
#include "teaching/task.h"

#include <QTest>

using namespace teaching;

// Lets a Mistake be a column of the table, where values are stored as QVariant. It has to stand
// outside the namespaces and before the first use.
Q_DECLARE_METATYPE(teaching::Mistake)

namespace {

// Minutes on a twelve-hour dial, with 12 counted as 0: at(12, 30) is 30 and at(7, 45) is 465. Rows
// asking for half past twelve therefore hold 30, not 750.
int at(int h, int m) {
    return h % 12 * 60 + m;
}

} // namespace

// A time typed in words is judged and explained in the words the child used: where they name the
// next hour ("to", "halb", "moins") the lesson says the right words in that form, never the hour
// the child already named; digits are judged as the dial shows them, as before.
class tst_typedlessons : public QObject {
    Q_OBJECT
  private slots:
    // Runs after each row, so a row's German or French does not stay installed.
    void cleanup() { platform::installTranslations({QStringLiteral("en")}); }
    void toldInTheChildsWords_data();
    void toldInTheChildsWords();
};

void tst_typedlessons::toldInTheChildsWords_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("asked");
    QTest::addColumn<Mistake>("mistake");
    QTest::addColumn<QString>("lesson");
    // Empty for a right answer, which has nothing to practise.
    QTest::addColumn<QString>("practise");
    const auto row = [](const char* name, const char* language, const char* typed, int asked,
                        Mistake mistake, const char* lesson, const char* practise) {
        // Texts with umlauts, accents and curly quotes are read as UTF-8; as Latin-1 those letters
        // would come out wrong.
        QTest::newRow(name) << QString::fromLatin1(language) << QString::fromUtf8(typed) << asked
                            << mistake << QString::fromUtf8(lesson) << QString::fromUtf8(practise);
    };
    // The hour passed, in words that name the next one.
    row("de 12:30 typed halb zwölf", "de", "halb zwölf", at(12, 30), Mistake::PassedHourNamed,
        "12:30 Uhr ist halb eins: Bei „halb“ sagt man die Stunde, die als Nächstes kommt.",
        "Noch üben: bei „halb“ und „vor“ die nächste Stunde sagen.");
    // "halb sechs" is 5:30, one hour short of 6:30 with the same minutes: the child named the hour
    // passed, 6, where the words call for 7.
    row("de 6:30 typed halb sechs", "de", "halb sechs", at(6, 30), Mistake::PassedHourNamed,
        "6:30 Uhr ist halb sieben: Bei „halb“ sagt man die Stunde, die als Nächstes kommt.",
        "Noch üben: bei „halb“ und „vor“ die nächste Stunde sagen.");
    row("de 7:45 typed Viertel vor sieben", "de", "Viertel vor sieben", at(7, 45),
        Mistake::PassedHourNamed,
        "7:45 Uhr ist Viertel vor acht: Bei „vor“ sagt man die Stunde, die als Nächstes kommt.",
        "Noch üben: bei „halb“ und „vor“ die nächste Stunde sagen.");
    // "fünf vor halb sieben" is 6:25, an hour before the 7:25 asked. Both "vor" and "halb" occur,
    // and the lesson must explain "halb", since that is the word that takes the next hour here.
    row("de 7:25 typed fünf vor halb sieben", "de", "fünf vor halb sieben", at(7, 25),
        Mistake::PassedHourNamed,
        "7:25 Uhr ist fünf vor halb acht: Bei „halb“ sagt man die Stunde, die als Nächstes kommt.",
        "Noch üben: bei „halb“ und „vor“ die nächste Stunde sagen.");
    // "dix heures moins le quart" is 9:45, again an hour short. French puts the hour first and
    // takes the quarter away from it.
    row("fr 10:45 typed dix heures moins le quart", "fr", "dix heures moins le quart", at(10, 45),
        Mistake::PassedHourNamed,
        "10 h 45, c'est onze heures moins le quart : avec « moins », on dit l'heure qui vient.",
        "À travailler : l'heure qui vient avec « moins ».");
    row("fr 6:40 typed six heures moins vingt", "fr", "six heures moins vingt", at(6, 40),
        Mistake::PassedHourNamed,
        "6 h 40, c'est sept heures moins vingt : avec « moins », on dit l'heure qui vient.",
        "À travailler : l'heure qui vient avec « moins ».");
    // Read as 6:45. The row further down that types 6:45 in digits is wrong by the same hour but
    // gets another mistake and another lesson.
    row("en 7:45 typed quarter to seven", "en", "quarter to seven", at(7, 45),
        Mistake::PassedHourNamed,
        "7:45 is quarter to eight: with “to”, say the hour that comes next.",
        "To practise: the next hour with “to”.");
    row("en 11:50 typed ten to eleven", "en", "ten to eleven", at(11, 50), Mistake::PassedHourNamed,
        "11:50 is ten to twelve: with “to”, say the hour that comes next.",
        "To practise: the next hour with “to”.");
    // Past read as to: the minutes counted to the next hour instead of from the 12.
    row("en 6:25 typed twenty five to seven", "en", "twenty five to seven", at(6, 25),
        Mistake::PastReadAsTo,
        "It is twenty-five past six: 25 minutes after six o'clock. Count the minutes from the 12, "
        "the way the clock goes: the long hand has not got to the 6 yet, so it is 6:25.",
        "To practise: the minutes past the hour.");
    // "fünf nach halb sieben" is 6:35, the mirror of 6:25 across the 6: 60 - 25 = 35. The hour is
    // right, so this must not be taken for a passed hour.
    row("de 6:25 typed fünf nach halb sieben", "de", "fünf nach halb sieben", at(6, 25),
        Mistake::PastReadAsTo,
        "Es ist fünf vor halb sieben: 25 Minuten nach sechs Uhr. Zähl die Minuten ab der 12, so "
        "wie die Uhr läuft: Der große Zeiger ist noch nicht bei der 6, also ist es 6:25 Uhr.",
        "Noch üben: die Minuten nach der vollen Stunde.");
    // The same mirror with 20: "sept heures moins vingt" is 6:40, asked was 6:20.
    row("fr 6:20 typed sept heures moins vingt", "fr", "sept heures moins vingt", at(6, 20),
        Mistake::PastReadAsTo,
        "Il est six heures vingt : 20 minutes après six heures. Compte les minutes à partir du 12, "
        "dans le sens des aiguilles d'une montre : la grande aiguille n'est pas encore arrivée au "
        "6, donc il est 6 h 20.",
        "À travailler : les minutes après l'heure pile.");
    // Digits and words that name the hour passed are judged as before.
    row("de 12:30 typed 11:30: the hour one off", "de", "11:30", at(12, 30), Mistake::HourOffByOne,
        "Schau auf den kleinen Zeiger: Er steht genau in der Mitte zwischen der 12 und der 1. Die "
        "Stunde ist die letzte Zahl, an der er vorbei ist: 12.",
        "Noch üben: die Stunde ablesen.");
    // Digits carry no wording to correct, so the lesson turns to the short hand instead.
    row("en 7:45 typed 6:45: the hour one off", "en", "6:45", at(7, 45), Mistake::HourOffByOne,
        "Look at the short hand: it is nearly at the 8. The hour is the last number it has passed: "
        "7.",
        "To practise: reading the hour.");
    // Words, but "past" does name the hour passed, so the form is right and the hour was misread:
    // 11 for 12. The step from 11 to 12 also crosses the point where at() starts again from 0.
    row("en 12:30 typed half past eleven: the hour one off", "en", "half past eleven", at(12, 30),
        Mistake::HourOffByOne,
        "Look at the short hand: it is halfway between the 12 and the 1. The hour is the last "
        "number it has passed: 12.",
        "To practise: reading the hour.");
    // 6:35 for 6:25, as in the German "fünf nach halb" row, yet in digits it is a long hand read
    // the wrong way round.
    row("en 6:25 typed 6:35: the long hand the wrong way", "en", "6:35", at(6, 25),
        Mistake::LongHandWrongWay,
        "Count the minutes the way the clock goes: from the 12 on to the 1, the 2, the 3. The long "
        "hand shows 25 minutes.",
        "To practise: counting the minutes the way the clock goes.");
    // The correct form of the first row: "halb eins" is 12:30, although it names the 1.
    row("de 12:30 typed halb eins: right", "de", "halb eins", at(12, 30), Mistake::Right,
        "Super! Das ist richtig.", "");
}

void tst_typedlessons::toldInTheChildsWords() {
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(int, asked);
    QFETCH(Mistake, mistake);
    QFETCH(QString, lesson);
    QFETCH(QString, practise);
    platform::installTranslations({language});
    const auto read = words::readTypedTime(language, typed);
    // Checked before the reading is used below; a text that cannot be read yields nothing to take
    // the hour from.
    QVERIFY(read);
    Exercise e;
    e.kind = TaskKind::ReadClock;
    e.time = asked;
    // The form goes in beside hour and minute, so check() can tell "quarter to seven" from 6:45.
    const Diagnosis d =
        taskOf(e.kind).check(e, Given::ofReading(read->hour, read->minute, read->form));
    QCOMPARE(mistakeCode(d.mistake), mistakeCode(mistake));
    // The sentences contain no-break spaces, while the rows are written with ordinary ones to stay
    // readable. Both are made alike here, so this test does not say where the no-break spaces
    // stand.
    const auto plain = [](QString s) { return s.replace(QChar(0xa0), QLatin1Char(' ')); };
    QCOMPARE(plain(Feedback::explain(d, e)), lesson);
    // A right answer has no practice line, so its empty column is not compared.
    if (d.mistake != Mistake::Right)
        QCOMPARE(plain(Feedback::practiseNext({d.mistake}, e.kind)), practise);
}

// Only texts are compared, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(tst_typedlessons)
#include "tst_typedlessons.moc"
