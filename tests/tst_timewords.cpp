/*
 * Compares the spoken and the written form of a time with fixed texts in English, German and
 * French, plus one language that falls back to English. The spoken table is filled through two
 * helpers, one declaring the columns and one adding a row, and a single short test then runs once
 * per row. A separate loop compares hour 0 with hour 12 on the 12-hour dial for a whole hour of
 * minutes. The functions under test get the language as an argument, so no translation has to be
 * installed first.
 */
#include "clock/timewords.h"

#include <QTest>

// The time in words, per language, as a table of times and what is said; each language's rule
// is checked on both sides of where it changes, for the hours around twelve.
class tst_timewords : public QObject {
    Q_OBJECT
  private slots:
    void words_data();
    void words();
    void twelveHourDialSaysZeroAsTwelve_data();
    void twelveHourDialSaysZeroAsTwelve();
    void written_data();
    void written();
};

namespace {

// Must run before the first row() call, since a row needs its columns declared. The order here is
// the order in which row() streams its values, and the names are those words() fetches.
void addColumns() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<bool>("h24");
    QTest::addColumn<QString>("said");
}

// The row is named after the time and what the rule does there: "de 11:25 before the half".
void row(const char* lang, int h, int m, bool h24, const char* what, const char* said) {
    // The minute is padded to two digits, so hour 0 and minute 1 with h24 set give a name starting
    // "en 0:01 24-hour". Language, time and dial in the name keep apart rows whose description is
    // the same, such as the many "quarter past" ones.
    const QByteArray name = QStringLiteral("%1 %2:%3%4 %5")
                                .arg(QLatin1String(lang))
                                .arg(h)
                                .arg(m, 2, 10, QLatin1Char('0'))
                                .arg(h24 ? QStringLiteral(" 24-hour") : QString())
                                .arg(QLatin1String(what))
                                .toUtf8();
    // The expected text is read as UTF-8 because it holds umlauts and accents. The types streamed
    // must equal the column types, which is why both strings become QString here.
    QTest::newRow(name.constData())
        << QString::fromLatin1(lang) << h << m << h24 << QString::fromUtf8(said);
}

} // namespace

void tst_timewords::words_data() {
    addColumns();
    // Names for the bare flag, so that a row shows which dial it is for.
    const bool h12 = false, h24 = true;

    // English counts past the hour up to minute 30 and towards the next hour from 31. Multiples of
    // five stand alone, while other minutes take the word "minute" or "minutes".
    row("en", 3, 0, h12, "o'clock", "three o'clock");
    row("en", 3, 15, h12, "quarter past", "quarter past three");
    row("en", 3, 25, h12, "past", "twenty-five past three");
    row("en", 3, 30, h12, "half past", "half past three");
    row("en", 3, 35, h12, "to", "twenty-five to four");
    // 60 - 36 = 24 is no multiple of five, so "minutes" is said, unlike the 25 of the row before.
    row("en", 3, 36, h12, "minutes to", "twenty-four minutes to four");
    row("en", 3, 45, h12, "quarter to", "quarter to four");
    row("en", 11, 0, h12, "o'clock", "eleven o'clock");
    // One is the singular case: "minute", not "minutes". 11:59 checks the same on the way to the
    // next hour.
    row("en", 11, 1, h12, "one minute past", "one minute past eleven");
    row("en", 11, 5, h12, "five past", "five past eleven");
    row("en", 11, 15, h12, "quarter past", "quarter past eleven");
    row("en", 11, 20, h12, "twenty past", "twenty past eleven");
    row("en", 11, 25, h12, "twenty-five past", "twenty-five past eleven");
    row("en", 11, 29, h12, "last minute past", "twenty-nine minutes past eleven");
    row("en", 11, 30, h12, "half past", "half past eleven");
    // The first minute counted towards the next hour: 60 - 31 = 29, and the hour named changes
    // from eleven to twelve.
    row("en", 11, 31, h12, "first minute to", "twenty-nine minutes to twelve");
    row("en", 11, 35, h12, "twenty-five to", "twenty-five to twelve");
    row("en", 11, 36, h12, "minutes to", "twenty-four minutes to twelve");
    row("en", 11, 40, h12, "twenty to", "twenty to twelve");
    row("en", 11, 45, h12, "quarter to twelve", "quarter to twelve");
    row("en", 11, 55, h12, "five to", "five to twelve");
    row("en", 11, 59, h12, "one minute to", "one minute to twelve");
    // The 12-hour dial cannot tell day from night, so neither noon nor midnight may be said here.
    // The rows with h24 set expect those words.
    row("en", 12, 0, h12, "twelve o'clock, not noon", "twelve o'clock");
    row("en", 12, 1, h12, "one minute past", "one minute past twelve");
    row("en", 12, 5, h12, "five past", "five past twelve");
    row("en", 12, 15, h12, "quarter past", "quarter past twelve");
    row("en", 12, 20, h12, "twenty past", "twenty past twelve");
    row("en", 12, 25, h12, "twenty-five past", "twenty-five past twelve");
    row("en", 12, 29, h12, "last minute past", "twenty-nine minutes past twelve");
    row("en", 12, 30, h12, "half past twelve", "half past twelve");
    // The hour after twelve is one, so a plain hour + 1 would be wrong here.
    row("en", 12, 31, h12, "first minute to one", "twenty-nine minutes to one");
    row("en", 12, 35, h12, "twenty-five to one", "twenty-five to one");
    row("en", 12, 36, h12, "minutes to one", "twenty-four minutes to one");
    row("en", 12, 40, h12, "twenty to one", "twenty to one");
    row("en", 12, 45, h12, "quarter to one", "quarter to one");
    row("en", 12, 55, h12, "five to one", "five to one");
    row("en", 12, 59, h12, "one minute to one", "one minute to one");
    // Midnight and noon are said in English only on the full hour. One minute later the hour is
    // "twelve" again.
    row("en", 0, 0, h24, "midnight", "midnight");
    row("en", 0, 1, h24, "past midnight, spoken", "one minute past twelve");
    row("en", 0, 45, h24, "quarter to one", "quarter to one");
    row("en", 12, 0, h24, "noon", "noon");
    row("en", 12, 5, h24, "past noon, spoken", "five past twelve");
    // English keeps its spoken form with h24 set: 13:45 is 15 minutes before 14, and 14 is said as
    // "two".
    row("en", 13, 45, h24, "spoken, not as a timetable", "quarter to two");
    // The coming hour is 24, which must be said as "twelve" and not as "midnight".
    row("en", 23, 59, h24, "one minute to twelve", "one minute to twelve");

    // German on the 12-hour dial has short forms for multiples of five. Other minutes are read out
    // after the hour and "Uhr".
    row("de", 3, 0, h12, "Uhr", "drei Uhr");
    row("de", 1, 0, h12, "ein Uhr", "ein Uhr");
    // One is "ein" before "Uhr" and "eins" when it stands alone, so this row and the two around it
    // hold both forms.
    row("de", 1, 5, h12, "nach eins", "fünf nach eins");
    row("de", 1, 21, h12, "ein Uhr and minutes", "ein Uhr einundzwanzig");
    row("de", 3, 10, h12, "zehn nach", "zehn nach drei");
    row("de", 3, 15, h12, "Viertel nach", "Viertel nach drei");
    row("de", 3, 21, h12, "minutes as digits", "drei Uhr einundzwanzig");
    // The half is named after the coming hour: 3:30 is "halb vier", so 3:25 is five before it and
    // already says vier.
    row("de", 3, 25, h12, "fünf vor halb", "fünf vor halb vier");
    row("de", 3, 30, h12, "halb", "halb vier");
    row("de", 3, 35, h12, "fünf nach halb", "fünf nach halb vier");
    // 36 is no multiple of five, so the hour stays drei and the minutes count forwards, though
    // 3:35 just before it already names vier.
    row("de", 3, 36, h12, "minutes as digits after the half", "drei Uhr sechsunddreißig");
    row("de", 3, 45, h12, "Viertel vor", "Viertel vor vier");
    row("de", 3, 50, h12, "zehn vor", "zehn vor vier");
    row("de", 11, 0, h12, "Uhr", "elf Uhr");
    row("de", 11, 1, h12, "one minute as digits", "elf Uhr eins");
    row("de", 11, 5, h12, "fünf nach", "fünf nach elf");
    row("de", 11, 15, h12, "Viertel nach", "Viertel nach elf");
    // Twenty is counted from the full hour and not from the half: "nach" at 20 and "vor" at 40.
    // Only 25 and 35 lean on the half.
    row("de", 11, 20, h12, "zwanzig nach", "zwanzig nach elf");
    row("de", 11, 25, h12, "fünf vor halb zwölf", "fünf vor halb zwölf");
    row("de", 11, 29, h12, "before the half as digits", "elf Uhr neunundzwanzig");
    row("de", 11, 30, h12, "halb zwölf", "halb zwölf");
    row("de", 11, 31, h12, "after the half as digits", "elf Uhr einunddreißig");
    row("de", 11, 35, h12, "fünf nach halb zwölf", "fünf nach halb zwölf");
    row("de", 11, 36, h12, "as digits", "elf Uhr sechsunddreißig");
    row("de", 11, 40, h12, "zwanzig vor zwölf", "zwanzig vor zwölf");
    row("de", 11, 45, h12, "Viertel vor zwölf", "Viertel vor zwölf");
    row("de", 11, 55, h12, "fünf vor zwölf", "fünf vor zwölf");
    row("de", 11, 59, h12, "last minute as digits", "elf Uhr neunundfünfzig");
    row("de", 12, 0, h12, "zwölf Uhr", "zwölf Uhr");
    row("de", 12, 1, h12, "one minute as digits", "zwölf Uhr eins");
    row("de", 12, 5, h12, "fünf nach zwölf", "fünf nach zwölf");
    row("de", 12, 15, h12, "Viertel nach zwölf", "Viertel nach zwölf");
    row("de", 12, 20, h12, "zwanzig nach zwölf", "zwanzig nach zwölf");
    // The half after twelve belongs to one, so the coming hour has to wrap here as well as in the
    // "vor" rows below.
    row("de", 12, 25, h12, "fünf vor halb eins", "fünf vor halb eins");
    row("de", 12, 29, h12, "before the half as digits", "zwölf Uhr neunundzwanzig");
    row("de", 12, 30, h12, "halb eins", "halb eins");
    row("de", 12, 31, h12, "after the half as digits", "zwölf Uhr einunddreißig");
    row("de", 12, 35, h12, "fünf nach halb eins", "fünf nach halb eins");
    row("de", 12, 36, h12, "as digits", "zwölf Uhr sechsunddreißig");
    row("de", 12, 40, h12, "zwanzig vor eins", "zwanzig vor eins");
    row("de", 12, 45, h12, "Viertel vor eins", "Viertel vor eins");
    row("de", 12, 55, h12, "fünf vor eins", "fünf vor eins");
    row("de", 12, 59, h12, "last minute as digits", "zwölf Uhr neunundfünfzig");
    // With h24 set German reads the hour and the minutes as plain numbers, starting from "null".
    // Quarters, halves and counting back all drop out.
    row("de", 0, 0, h24, "null Uhr", "null Uhr");
    row("de", 0, 1, h24, "null Uhr eins", "null Uhr eins");
    row("de", 0, 5, h24, "timetable", "null Uhr fünf");
    row("de", 0, 15, h24, "no Viertel", "null Uhr fünfzehn");
    row("de", 0, 30, h24, "no halb", "null Uhr dreißig");
    row("de", 0, 45, h24, "nothing counted back", "null Uhr fünfundvierzig");
    row("de", 0, 59, h24, "last minute", "null Uhr neunundfünfzig");
    row("de", 1, 0, h24, "ein Uhr", "ein Uhr");
    // The same time as "Viertel vor zwölf" above: the flag alone changes the wording, even for an
    // hour that both dials have.
    row("de", 11, 45, h24, "timetable", "elf Uhr fünfundvierzig");
    row("de", 12, 0, h24, "zwölf Uhr", "zwölf Uhr");
    row("de", 12, 30, h24, "timetable", "zwölf Uhr dreißig");
    row("de", 13, 15, h24, "timetable", "dreizehn Uhr fünfzehn");
    row("de", 13, 45, h24, "timetable", "dreizehn Uhr fünfundvierzig");
    row("de", 21, 0, h24, "einundzwanzig Uhr", "einundzwanzig Uhr");
    // The hour and the minute are the same number, and both keep the same form on either side of
    // "Uhr".
    row("de", 21, 21, h24, "einundzwanzig twice", "einundzwanzig Uhr einundzwanzig");
    row("de", 23, 59, h24, "last minute of the day", "dreiundzwanzig Uhr neunundfünfzig");

    // French counts forwards up to the half. After it, multiples of five are taken from the next
    // hour with "moins", and other minutes go on forwards.
    row("fr", 3, 0, h12, "heures", "trois heures");
    // One hour is singular, "heure", where the other numbered hours take "heures".
    row("fr", 1, 0, h12, "une heure", "une heure");
    // Minutes are feminine like hours, so a number ending in one says "une": "vingt et une",
    // "trente et une".
    row("fr", 1, 21, h12, "feminine twice", "une heure vingt et une");
    row("fr", 3, 10, h12, "forwards", "trois heures dix");
    row("fr", 3, 15, h12, "et quart", "trois heures et quart");
    row("fr", 3, 25, h12, "forwards to the half", "trois heures vingt-cinq");
    row("fr", 3, 30, h12, "et demie", "trois heures et demie");
    // 60 - 35 = 25 is taken from the next hour, so quatre is named at 3:35. A minute later the
    // hour is trois again.
    row("fr", 3, 35, h12, "moins vingt-cinq", "quatre heures moins vingt-cinq");
    row("fr", 3, 36, h12, "forwards after the half", "trois heures trente-six");
    row("fr", 3, 45, h12, "moins le quart", "quatre heures moins le quart");
    row("fr", 3, 50, h12, "moins dix", "quatre heures moins dix");
    row("fr", 2, 45, h12, "moins le quart before three", "trois heures moins le quart");
    row("fr", 11, 0, h12, "heures", "onze heures");
    row("fr", 11, 1, h12, "une", "onze heures une");
    row("fr", 11, 5, h12, "cinq", "onze heures cinq");
    row("fr", 11, 15, h12, "et quart", "onze heures et quart");
    row("fr", 11, 20, h12, "vingt", "onze heures vingt");
    row("fr", 11, 25, h12, "vingt-cinq", "onze heures vingt-cinq");
    row("fr", 11, 29, h12, "vingt-neuf", "onze heures vingt-neuf");
    row("fr", 11, 30, h12, "et demie", "onze heures et demie");
    row("fr", 11, 31, h12, "trente et une", "onze heures trente et une");
    // When the next hour is twelve, "midi" stands in for the number and "heures" goes with it.
    row("fr", 11, 35, h12, "midi moins vingt-cinq", "midi moins vingt-cinq");
    row("fr", 11, 36, h12, "forwards", "onze heures trente-six");
    row("fr", 11, 40, h12, "midi moins vingt", "midi moins vingt");
    row("fr", 11, 45, h12, "midi moins le quart", "midi moins le quart");
    row("fr", 11, 55, h12, "midi moins cinq", "midi moins cinq");
    row("fr", 11, 59, h12, "forwards to the last minute", "onze heures cinquante-neuf");
    // French says "midi" even on the 12-hour dial, where English and German name the number
    // twelve.
    row("fr", 12, 0, h12, "midi", "midi");
    row("fr", 12, 1, h12, "midi une", "midi une");
    row("fr", 12, 5, h12, "midi cinq", "midi cinq");
    row("fr", 12, 15, h12, "midi et quart", "midi et quart");
    row("fr", 12, 20, h12, "midi vingt", "midi vingt");
    row("fr", 12, 25, h12, "midi vingt-cinq", "midi vingt-cinq");
    row("fr", 12, 29, h12, "midi vingt-neuf", "midi vingt-neuf");
    // "demi" has no final e after the masculine "midi", while 11:30 has "demie" after the feminine
    // "heures".
    row("fr", 12, 30, h12, "midi et demi", "midi et demi");
    row("fr", 12, 31, h12, "midi trente et une", "midi trente et une");
    // Past midi the next hour is one, which brings back the singular "une heure" in front of
    // "moins".
    row("fr", 12, 35, h12, "une heure moins vingt-cinq", "une heure moins vingt-cinq");
    row("fr", 12, 36, h12, "midi trente-six", "midi trente-six");
    row("fr", 12, 40, h12, "une heure moins vingt", "une heure moins vingt");
    row("fr", 12, 45, h12, "une heure moins le quart", "une heure moins le quart");
    row("fr", 12, 55, h12, "une heure moins cinq", "une heure moins cinq");
    row("fr", 12, 59, h12, "midi cinquante-neuf", "midi cinquante-neuf");
    row("fr", 0, 0, h24, "minuit", "minuit");
    // "minuit" stays in front of the minutes, unlike the English "midnight", which is said on the
    // full hour alone.
    row("fr", 0, 1, h24, "minuit une", "minuit une");
    row("fr", 0, 5, h24, "timetable", "minuit cinq");
    row("fr", 0, 15, h24, "no et quart", "minuit quinze");
    row("fr", 0, 30, h24, "no et demi", "minuit trente");
    row("fr", 0, 45, h24, "nothing counted back", "minuit quarante-cinq");
    row("fr", 0, 59, h24, "last minute", "minuit cinquante-neuf");
    row("fr", 1, 0, h24, "une heure", "une heure");
    row("fr", 11, 45, h24, "timetable", "onze heures quarante-cinq");
    row("fr", 12, 0, h24, "midi", "midi");
    // With h24 set the minutes are read as a number, so 12:30 is "midi trente" here and "midi et
    // demi" on the 12-hour dial.
    row("fr", 12, 30, h24, "timetable", "midi trente");
    row("fr", 13, 15, h24, "timetable", "treize heures quinze");
    row("fr", 13, 45, h24, "timetable", "treize heures quarante-cinq");
    // The hour count is feminine too: "vingt et une", not "vingt et un".
    row("fr", 21, 0, h24, "vingt et une heures", "vingt et une heures");
    row("fr", 21, 21, h24, "feminine twice", "vingt et une heures vingt et une");
    row("fr", 23, 59, h24, "last minute of the day", "vingt-trois heures cinquante-neuf");

    // A language without rules of its own must give the English words, not an empty text.
    row("sv", 3, 15, h12, "another language speaks English", "quarter past three");
}

void tst_timewords::words() {
    QFETCH(QString, language);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(bool, h24);
    QFETCH(QString, said);
    QCOMPARE(words::timeInWords(language, hour, minute, h24), said);
}

void tst_timewords::twelveHourDialSaysZeroAsTwelve_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("French") << QStringLiteral("fr");
}

// Practice counts its times from twelve, 0 to 719: the twelve on its dial is said the same
// whether the hour comes as 0 or 12.
void tst_timewords::twelveHourDialSaysZeroAsTwelve() {
    QFETCH(QString, language);
    // The minutes run through the whole hour because those after the half name the next hour: 0:45
    // and 12:45 must both say "quarter to one". The flag stays false, since with h24 set the two
    // hours are midnight and noon and do differ.
    for (int minute = 0; minute < 60; ++minute)
        QCOMPARE(words::timeInWords(language, 0, minute, false),
                 words::timeInWords(language, 12, minute, false));
}

void tst_timewords::written_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("written");
    // A plain literal streamed into a row is stored as a QString, so it fits the QString columns.
    // The minute is padded to two digits: 5 becomes "05".
    QTest::newRow("en minutes") << "en" << 3 << 5 << "3:05";
    QTest::newRow("en o'clock") << "en" << 12 << 0 << "12:00";
    QTest::newRow("de minutes") << "de" << 3 << 5 << "3:05\u00a0Uhr";
    // On the full hour German leaves out ":00" and French leaves out the minutes after "h", while
    // English keeps "12:00".
    QTest::newRow("de o'clock") << "de" << 12 << 0 << "12\u00a0Uhr";
    QTest::newRow("fr minutes") << "fr" << 3 << 5 << "3\u00a0h\u00a005";
    QTest::newRow("fr o'clock") << "fr" << 12 << 0 << "12\u00a0h";
    QTest::newRow("another language writes English") << "sv" << 3 << 5 << "3:05";
}

void tst_timewords::written() {
    QFETCH(QString, language);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, written);
    // The written form takes no 24-hour flag: the hour is written as it is passed.
    QCOMPARE(words::writtenTime(language, hour, minute), written);
}

QTEST_GUILESS_MAIN(tst_timewords)
#include "tst_timewords.moc"
