#include "clock/timewords.h"

#include <QTest>

// The time in words, per language, as a table of times and what is said.
class tst_timewords : public QObject {
    Q_OBJECT
  private slots:
    void words_data();
    void words();
};

void tst_timewords::words_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<bool>("h24");
    QTest::addColumn<QString>("said");
    const auto row = [](const char* name, const char* lang, int h, int m, bool h24, const char* said) {
        QTest::newRow(name) << QString::fromLatin1(lang) << h << m << h24 << QString::fromUtf8(said);
    };
    row("en o'clock", "en", 3, 0, false, "three o'clock");
    row("en five past", "en", 3, 5, false, "five past three");
    row("en quarter past", "en", 3, 15, false, "quarter past three");
    row("en twenty past", "en", 3, 20, false, "twenty past three");
    row("en half past", "en", 3, 30, false, "half past three");
    row("en twenty-five to", "en", 3, 35, false, "twenty-five to four");
    row("en quarter to", "en", 3, 45, false, "quarter to four");
    row("en one minute past", "en", 3, 1, false, "one minute past three");
    row("en seven minutes to", "en", 3, 53, false, "seven minutes to four");
    row("en one minute to", "en", 3, 59, false, "one minute to four");
    row("en twelve o'clock", "en", 0, 0, false, "twelve o'clock");
    row("en the hour after twelve", "en", 0, 40, false, "twenty to one");
    row("en quarter to twelve", "en", 11, 45, false, "quarter to twelve");
    row("en 24-hour midnight", "en", 0, 0, true, "midnight");
    row("en 24-hour noon", "en", 12, 0, true, "noon");
    row("en 24-hour afternoon", "en", 15, 15, true, "quarter past three");
    row("en 24-hour, past noon", "en", 12, 5, true, "five past twelve");

    row("de Uhr", "de", 3, 0, false, "drei Uhr");
    row("de ein Uhr", "de", 1, 0, false, "ein Uhr");
    row("de fünf nach", "de", 3, 5, false, "fünf nach drei");
    row("de Viertel nach", "de", 3, 15, false, "Viertel nach drei");
    row("de zwanzig nach", "de", 3, 20, false, "zwanzig nach drei");
    row("de fünf vor halb", "de", 3, 25, false, "fünf vor halb vier");
    row("de halb", "de", 3, 30, false, "halb vier");
    row("de fünf nach halb", "de", 3, 35, false, "fünf nach halb vier");
    row("de zwanzig vor", "de", 3, 40, false, "zwanzig vor vier");
    row("de Viertel vor", "de", 3, 45, false, "Viertel vor vier");
    row("de eine Minute nach", "de", 3, 1, false, "eine Minute nach drei");
    row("de sieben Minuten vor", "de", 3, 53, false, "sieben Minuten vor vier");
    row("de drei Minuten vor halb", "de", 3, 27, false, "drei Minuten vor halb vier");
    row("de halb eins", "de", 0, 30, false, "halb eins");
    row("de zwölf Uhr", "de", 0, 0, false, "zwölf Uhr");
    row("de 24-hour Mitternacht", "de", 0, 0, true, "Mitternacht");
    row("de 24-hour Mittag", "de", 12, 0, true, "Mittag");

    row("fr heures", "fr", 3, 0, false, "trois heures");
    row("fr une heure", "fr", 1, 0, false, "une heure");
    row("fr cinq", "fr", 3, 5, false, "trois heures cinq");
    row("fr et quart", "fr", 3, 15, false, "trois heures et quart");
    row("fr et demie", "fr", 3, 30, false, "trois heures et demie");
    row("fr moins vingt-cinq", "fr", 3, 35, false, "quatre heures moins vingt-cinq");
    row("fr moins le quart", "fr", 3, 45, false, "quatre heures moins le quart");
    row("fr one minute past", "fr", 3, 1, false, "trois heures une");
    row("fr vingt et une", "fr", 3, 21, false, "trois heures vingt et une");
    row("fr moins une", "fr", 3, 59, false, "quatre heures moins une");
    row("fr douze heures without the 24-hour dial", "fr", 0, 0, false, "douze heures");
    row("fr the hour after twelve", "fr", 0, 45, false, "une heure moins le quart");
    row("fr 24-hour minuit", "fr", 0, 0, true, "minuit");
    row("fr 24-hour midi", "fr", 12, 0, true, "midi");
    row("fr 24-hour midi et demi", "fr", 12, 30, true, "midi et demi");
    row("fr 24-hour minuit moins le quart", "fr", 23, 45, true, "minuit moins le quart");
    row("fr 24-hour afternoon", "fr", 15, 10, true, "trois heures dix");

    row("another language speaks English", "sv", 3, 15, false, "quarter past three");
}

void tst_timewords::words() {
    QFETCH(QString, language);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(bool, h24);
    QFETCH(QString, said);
    QCOMPARE(words::timeInWords(language, hour, minute, h24), said);
}

QTEST_GUILESS_MAIN(tst_timewords)
#include "tst_timewords.moc"
