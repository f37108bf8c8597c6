/*
 * Tests words::spokenText in two ways. One table pairs a written sentence with the exact wording
 * expected. The other test builds practice texts from the teaching code for one language, gathers
 * them in a list and looks for digits left after conversion. The first passes its language
 * straight to spokenText, while the second must also install that language's translations before
 * it builds a text, and cleanup puts English back.
 */
#include "clock/spokentext.h"
#include "clock/timewords.h"
#include "platform/translations.h"
#include "teaching/diagnosis.h"
#include "teaching/exercise.h"
#include "teaching/feedback.h"
#include "teaching/task.h"

#include <QRegularExpression>
#include <QTest>

using namespace teaching;
using Kind = teaching::TaskKind;

// What Say It gives the speech engine: the times and counts in words, never digits, in each
// language.
class tst_spokentext : public QObject {
    Q_OBJECT
  private slots:
    void cleanup();
    void said_data();
    void said();
    void noDigitAtAnyLevel_data();
    void noDigitAtAnyLevel();
};

// Qt Test runs this after each data row, so German or French installed by one row can't carry over
// into the next.
void tst_spokentext::cleanup() {
    platform::installTranslations({QStringLiteral("en")});
}

void tst_spokentext::said_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said");
    // The texts are read as UTF-8 because they hold umlauts, accents and no-break spaces, which
    // fromLatin1 would garble.
    const auto row = [](const char* name, const char* language, const char* text,
                        const char* said) {
        QTest::newRow(name) << QString::fromLatin1(language) << QString::fromUtf8(text)
                            << QString::fromUtf8(said);
    };
    row("de: Uhr said once", "de", "Es ist 8:30\u00a0Uhr.", "Es ist halb neun.");
    row("de: ein Uhr, not eins Uhr", "de", "Es ist 1\u00a0Uhr.", "Es ist ein Uhr.");
    // The hour wraps past twelve: 12:45 is a quarter before one, so it is spoken with "eins", not
    // "zwölf".
    row("de: two times and a count", "de",
        "Wie viele Minuten sind es von 12:45\u00a0Uhr bis 1:05\u00a0Uhr?",
        "Wie viele Minuten sind es von Viertel vor eins bis fünf nach eins?");
    // A bare count is "eins", where the same 1 before "Uhr" is "ein".
    row("de: a count", "de", "Runde geschafft: 1 von 10 beim ersten Versuch richtig.",
        "Runde geschafft: eins von zehn beim ersten Versuch richtig.");
    row("fr: h said as heures", "fr", "Il est 10\u00a0h\u00a015.", "Il est dix heures et quart.");
    row("fr: de une becomes d'une", "fr", "Combien de minutes de 1\u00a0h à 12\u00a0h\u00a0?",
        "Combien de minutes d'une heure à midi\u00a0?");
    row("fr: midi", "fr", "de 12\u00a0h à 1\u00a0h", "de midi à une heure");
    row("fr: moins le quart", "fr", "Il est 3\u00a0h\u00a045.",
        "Il est quatre heures moins le quart.");
    row("fr: a count", "fr", "dans 25 minutes", "dans vingt-cinq minutes");
    row("en: the time in words", "en", "It is 2:45. What time will it be in 30 minutes?",
        "It is quarter to three. What time will it be in thirty minutes?");
    row("en: no number", "en", "What time does the clock show?", "What time does the clock show?");
}

void tst_spokentext::said() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, said);
    QCOMPARE(words::spokenText(language, text), said);
}

void tst_spokentext::noDigitAtAnyLevel_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

// Every question Practice asks at every level, and the end of a round, as Say It hands them on.
void tst_spokentext::noDigitAtAnyLevel() {
    QFETCH(QString, language);
    platform::installTranslations({language});
    // Without the Unicode option, \d matches only 0 to 9.
    static const QRegularExpression digit(QStringLiteral(R"(\d)"));
    QStringList spoken;
    for (int l = 0; l < kLevels; ++l) {
        const auto level = Level(l);
        const int step = teaching::stepOf(level);
        // 720 is twelve hours of 60 minutes; a step of 5 would give 144 times, 0 to 715.
        for (int time = 0; time < 720; time += step) {
            for (const Kind kind : {Kind::SetClock, Kind::ReadClock, Kind::HowLong}) {
                // Lengths start at one step, so a length of 0 is not tried, and the longest is
                // included if the steps land on it.
                for (int length = step; length <= teaching::longestLengthOf(level); length += step)
                    for (const bool askMinutes : {true, false}) {
                        Exercise e;
                        e.kind = kind;
                        e.time = time;
                        e.minutes = length;
                        e.askMinutes = askMinutes;
                        e.unit = unitOf(level);
                        // What Say It hands on, with the question's words or its digits.
                        const Task& task = taskOf(kind);
                        for (const bool inWords : {true, false})
                            spoken << task.spoken(e, task.question(e, inWords));
                    }
            }
        }
    }
    // Both ends count: a round with none right and one with all right.
    for (int k = 0; k <= kRoundLength; ++k)
        spoken << QCoreApplication::translate("frmPractice",
                                              "Round done: %1 of %2 right at the first try.")
                      .arg(k)
                      .arg(kRoundLength);
    // Relies on Right being the first and Wrong the last Mistake, with no gaps in their values.
    for (int m = int(Mistake::Right); m <= int(Mistake::Wrong); ++m)
        for (const Kind kind : {Kind::SetClock, Kind::ReadClock, Kind::HowLong})
            spoken << Feedback::practiseNext({Mistake(m)}, kind);
    // Many combinations can give the same sentence, so each is converted only once.
    spoken.removeDuplicates();
    QStringList withDigits;
    // Failures are collected rather than stopping at the first, and listed as written before
    // conversion, so the message shows which inputs to look at.
    for (const QString& text : spoken)
        if (words::spokenText(language, text).contains(digit)) withDigits << text;
    QVERIFY2(withDigits.isEmpty(), qPrintable(withDigits.join('\n')));
}

QTEST_GUILESS_MAIN(tst_spokentext)
#include "tst_spokentext.moc"
