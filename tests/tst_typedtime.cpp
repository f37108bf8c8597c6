/*
 * Checks two functions against each other: words::readTypedTime, which turns typed text into an
 * hour from 1 to 12, a minute and a form, and words::timeInWords with words::writtenTime, which
 * produce such text. Tables of hand-written answers feed the reading tests, one table for texts
 * with a known time and one for texts that must give no value. A round trip then sends generated
 * text for the whole day back through the reader. A last table checks the form, which tells how an
 * answer names its hour. The tests share no state, so they can run in any order.
 */
#include "clock/timewords.h"
#include "clock/typedtime.h"

#include <QTest>

// Typed answers in each language read back to the time meant: digits, each written form, words
// and slips of one letter; and what must stay unread.
class tst_typedtime : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs each private slot as a test and finds its table by name: read() gets the rows
    // of read_data(). Renaming one slot of a pair without the other cuts the test off from its
    // rows.
    void read_data();
    void read();
    void notRead_data();
    void notRead();
    void everyTimeInWordsReadsBack_data();
    void everyTimeInWordsReadsBack();
    void howTheHourIsSaid_data();
    void howTheHourIsSaid();
};

// Makes the type known to Qt's meta-type system, so that it can be a column type in
// howTheHourIsSaid_data(). The macro specialises a template at global scope, so it stays outside
// any namespace and takes the qualified name.
Q_DECLARE_METATYPE(words::TypedForm)

namespace {

constexpr int kNone = -1;

// Adds one row for read(). The values must be streamed in the order in which read_data() adds its
// columns: language, text, hour, minute. The text goes through fromUtf8 because rows hold umlauts,
// accents and a curly apostrophe; the language codes are plain ASCII.
void row(const char* name, const char* language, const char* text, int hour, int minute) {
    QTest::newRow(name) << QString::fromLatin1(language) << QString::fromUtf8(text) << hour
                        << minute;
}

} // namespace

void tst_typedtime::read_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    // Digits, as every language has typed them so far.
    row("en colon", "en", "3:20", 3, 20);
    row("en full stop and spaces", "en", " 3 . 05 ", 3, 5);
    // Without a separator the last two digits are the minutes: 1145 splits into 11 and 45.
    row("en digits only", "en", "1145", 11, 45);
    // Hours come back on a twelve-hour face: 15 - 12 = 3, and in the next row hour 0 becomes 12.
    row("en afternoon", "en", "15:30", 3, 30);
    row("en midnight in digits", "en", "0:10", 12, 10);
    // A number alone counts as an hour with minute 0. The row "45" in notRead_data() is the other
    // side of this: 45 is no hour, so it is not taken as minutes either.
    row("en an hour alone", "en", "8", 8, 0);
    // English words.
    row("en o'clock", "en", "Three o'clock", 3, 0);
    row("en o'clock with a curly apostrophe", "en", "three o’clock", 3, 0);
    row("en o clock apart", "en", "eight o clock", 8, 0);
    row("en the hour alone", "en", "twelve", 12, 0);
    row("en quarter past", "en", "quarter past three", 3, 15);
    row("en a quarter past", "en", "a quarter past three", 3, 15);
    row("en quarter to", "en", "quarter to eight", 7, 45);
    // "To" counts back from the hour named: 60 - 15 = 45, in the hour before. Before one comes
    // twelve, not zero. The capitals must make no difference.
    row("en quarter to one, across twelve", "en", "QUARTER TO ONE", 12, 45);
    row("en half past", "en", "half past three", 3, 30);
    // English "half three" is half an hour after three, while the German "halb vier" below is half
    // an hour before four. Both mean 3:30, so the same pattern needs a different sum in each
    // language.
    row("en half three, as in Britain", "en", "half three", 3, 30);
    row("en twenty-five to", "en", "twenty-five to four", 3, 35);
    row("en twenty five past, no hyphen", "en", "twenty five past six", 6, 25);
    row("en minutes to", "en", "twenty-four minutes to four", 3, 36);
    row("en one minute past", "en", "one minute past three", 3, 1);
    row("en digital in words", "en", "three fifteen", 3, 15);
    row("en digital in words over the half", "en", "seven forty-five", 7, 45);
    row("en oh five", "en", "three oh five", 3, 5);
    row("en it's", "en", "It's ten past nine.", 9, 10);
    row("en noon", "en", "noon", 12, 0);
    row("en midnight", "en", "midnight", 12, 0);
    row("en digits and words", "en", "10 past 4", 4, 10);
    // One slip is allowed in each word, not in the whole answer: "quater" and "eigt" each lack one
    // letter, and both are still read.
    row("en slip: a letter left out", "en", "quater to eigt", 7, 45);
    row("en slip: a letter changed", "en", "half past thrie", 3, 30);
    row("en slip: a letter too many", "en", "fivve past sixx", 6, 5);
    row("en slip: sex for six, nothing nearer", "en", "half past sex", 6, 30);
    // "for" is a word in its own right but one letter short of "four", so it is read as the hour:
    // 4:00 less 10 minutes is 3:50.
    row("en slip: for for four", "en", "ten to for", 3, 50);

    // German as the program writes it and as children write it.
    row("de written hour", "de", "8 Uhr", 8, 0);
    row("de written time", "de", "1:50 Uhr", 1, 50);
    row("de with a no-break space", "de", "1:50\u00a0Uhr", 1, 50);
    row("de full stop", "de", "8.15 Uhr", 8, 15);
    row("de glued", "de", "8uhr", 8, 0);
    row("de colon only", "de", "3:15", 3, 15);
    row("de ein Uhr", "de", "ein Uhr", 1, 0);
    row("de drei Uhr", "de", "drei uhr", 3, 0);
    row("de the hour alone", "de", "zwölf", 12, 0);
    row("de halb vier is 3:30", "de", "halb vier", 3, 30);
    // "halb" names the hour to come, so the hour goes back by one, and from one it goes back to
    // twelve: 12:30.
    row("de halb eins, across twelve", "de", "halb eins", 12, 30);
    row("de Viertel nach", "de", "Viertel nach drei", 3, 15);
    row("de Viertel vor", "de", "Viertel vor acht", 7, 45);
    // Two steps: "halb vier" is 3:30, then five minutes before that is 3:25. The next two rows add
    // to the half hour instead: 3:35 and 3:40.
    row("de fünf vor halb", "de", "fünf vor halb vier", 3, 25);
    row("de fünf nach halb", "de", "fünf nach halb vier", 3, 35);
    row("de zehn nach halb", "de", "zehn nach halb vier", 3, 40);
    row("de zwanzig nach", "de", "zwanzig nach drei", 3, 20);
    row("de zehn vor", "de", "zehn vor vier", 3, 50);
    row("de as the digits read", "de", "drei Uhr zwanzig", 3, 20);
    // German puts the units before the tens in one word: acht (8) and fünfzig (50) make 58. The
    // next row has such a number typed as separate words.
    row("de as the digits read, in one compound", "de", "drei Uhr achtundfünfzig", 3, 58);
    row("de compound apart", "de", "drei Uhr fünf und zwanzig", 3, 25);
    row("de timetable", "de", "dreizehn Uhr fünfzehn", 1, 15);
    // The regional forms count quarters of the hour that ends at the one named: one quarter
    // towards four is 3:15, three quarters are 3:45.
    row("de regional viertel vier", "de", "viertel vier", 3, 15);
    row("de regional dreiviertel vier", "de", "dreiviertel vier", 3, 45);
    // With "drei" typed apart, it must join "viertel" as three quarters and not be taken for the
    // hour three.
    row("de regional drei viertel vier", "de", "drei viertel vier", 3, 45);
    row("de Es ist", "de", "Es ist halb neun.", 8, 30);
    row("de Uhr after the words", "de", "Viertel nach drei Uhr", 3, 15);
    row("de Mitternacht", "de", "Mitternacht", 12, 0);
    row("de umlaut spelt out", "de", "fuenf vor zwoelf", 11, 55);
    row("de slip: umlaut left bare", "de", "funf vor zwolf", 11, 55);
    // With ss standing for ß the word would be "dreissig"; "dreisig" lacks one s, so the
    // respelling and the slip have to be accepted together.
    row("de slip: ss for ß, a letter left out", "de", "drei Uhr dreisig", 3, 30);
    row("de slip: a letter changed", "de", "Fiertel nach acht", 8, 15);
    row("de slip: a letter left out", "de", "Vietel nach acht", 8, 15);
    row("de slip: halp", "de", "halp sieben", 6, 30);
    row("de slip: a letter too many", "de", "fünnf nach zwei", 2, 5);

    // French as the program writes it and as children write it.
    row("fr written hour", "fr", "12 h", 12, 0);
    row("fr written time", "fr", "12 h 05", 12, 5);
    row("fr with no-break spaces", "fr", "8\u00a0h\u00a045", 8, 45);
    row("fr glued", "fr", "8h45", 8, 45);
    row("fr glued hour", "fr", "8h", 8, 0);
    row("fr colon", "fr", "3:15", 3, 15);
    row("fr trois heures", "fr", "trois heures", 3, 0);
    row("fr une heure", "fr", "une heure", 1, 0);
    row("fr et quart", "fr", "trois heures et quart", 3, 15);
    row("fr et demie", "fr", "huit heures et demie", 8, 30);
    row("fr et demi, as children spell it", "fr", "huit heures et demi", 8, 30);
    // "moins" takes the minutes from the hour named: 4:00 less 15 is 3:45. Without "moins", as in
    // "trois heures vingt", the minutes are added to it.
    row("fr moins le quart is the hour before", "fr", "quatre heures moins le quart", 3, 45);
    row("fr moins vingt-cinq", "fr", "quatre heures moins vingt-cinq", 3, 35);
    row("fr moins dix", "fr", "quatre heures moins dix", 3, 50);
    row("fr forwards", "fr", "trois heures vingt", 3, 20);
    row("fr forwards over the half", "fr", "trois heures cinquante-huit", 3, 58);
    row("fr vingt et une", "fr", "trois heures vingt et une", 3, 21);
    // "dix-sept" is one number, 17, and not ten followed by seven. In the next row it is the hour:
    // 17 - 12 = 5.
    row("fr dix-sept", "fr", "trois heures dix-sept", 3, 17);
    row("fr timetable", "fr", "dix-sept heures trente", 5, 30);
    row("fr minutes", "fr", "trois heures vingt minutes", 3, 20);
    row("fr Il est", "fr", "Il est neuf heures pile.", 9, 0);
    row("fr midi", "fr", "midi", 12, 0);
    row("fr minuit", "fr", "Minuit", 12, 0);
    row("fr midi et demi", "fr", "midi et demi", 12, 30);
    // "midi" stands for twelve and takes the same additions as a numbered hour: 12:00 less a
    // quarter is 11:45, and "midi et demi" above is 12:30.
    row("fr midi moins le quart", "fr", "midi moins le quart", 11, 45);
    row("fr minuit moins cinq", "fr", "minuit moins cinq", 11, 55);
    row("fr midi vingt", "fr", "midi vingt", 12, 20);
    row("fr digits and words", "fr", "4 h moins le quart", 3, 45);
    row("fr heures left out", "fr", "trois et quart", 3, 15);
    row("fr accents dropped", "fr", "zero heure dix", 12, 10);
    row("fr slip: a letter left out", "fr", "trois heures et quat", 3, 15);
    row("fr slip: heure for heures", "fr", "trois heure et quart", 3, 15);
    row("fr slip: heurs", "fr", "cinq heurs", 5, 0);
    row("fr slip: a letter changed", "fr", "sept heures et dimie", 7, 30);
    row("fr slip: a letter too many", "fr", "onze heures moins le quartt", 10, 45);
}

// Runs once for each row of read_data().
void tst_typedtime::read() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(int, hour);
    QFETCH(int, minute);
    const auto r = words::readTypedTime(language, text);
    // Whether there is a value is compared before its fields are read, since reading through an
    // empty optional is undefined. QCOMPARE leaves the function when it fails.
    QCOMPARE(r.has_value(), hour != kNone);
    if (!r) return;
    QCOMPARE(r->hour, hour);
    QCOMPARE(r->minute, minute);
}

void tst_typedtime::notRead_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    // Rows here have no hour or minute column: notRead() asks just that no value comes back.
    const auto no = [](const char* name, const char* language, const char* text) {
        QTest::newRow(name) << QString::fromLatin1(language) << QString::fromUtf8(text);
    };
    no("empty", "en", "");
    no("blanks", "de", "   ");
    no("minutes beyond 59", "en", "3:75");
    no("hour beyond 23", "de", "25:10 Uhr");
    no("a number alone that is no hour", "en", "45");
    no("five digits", "en", "12345");
    no("not a time", "en", "I don't know");
    no("a word of no language", "fr", "blabla");
    // "ine" is one letter from "nine" and one letter from "one". When two words are equally near,
    // the answer stays unread instead of being guessed; "sex" in read_data() passes because "six"
    // has no such rival.
    no("en ine: one or nine?", "en", "half past ine");
    no("en too: to or two?", "en", "ten too four");
    no("en half to", "en", "half to four");
    no("en the words of another language", "en", "halb vier");
    // An added e gives "vier" and a changed i gives "vor", so this is a tie as well.
    no("de vir: vier or vor?", "de", "zehn vir acht");
    no("de halb alone", "de", "halb");
    no("de halb nach", "de", "halb nach drei");
    no("de kurz vor, which says no minute", "de", "kurz vor drei");
    // The sum would work out, 3:30 less 15 being 3:15, but the phrase is still refused, unlike
    // "fünf vor halb vier".
    no("de Viertel vor halb", "de", "Viertel vor halb vier");
    no("de a colon with no minutes", "de", "3: Uhr");
    no("fr moins without a number", "fr", "quatre heures moins");
    no("fr et after no hour", "fr", "et quart");
    no("fr English words", "fr", "quarter past three");
    // "qrt" lacks both u and a of "quart". Two slips in one word are too many, though "quat" with
    // one is read.
    no("fr two letters left out of one word", "fr", "quatre heures moins le qrt");
    // Swapping r and o in "trois" counts as two changed letters, not as one slip, so it goes over
    // the limit for a word.
    no("fr two letters swapped: two slips", "fr", "toris heures et quart");
    // F for V and a missing e: each slip alone is read, as "Fiertel" and "Vietel" in read_data()
    // show, but not both in one word.
    no("de two slips in one word", "de", "Firtel nach acht");
}

void tst_typedtime::notRead() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    QVERIFY(!words::readTypedTime(language, text));
}

// Whatever the program says or writes, a child who types it is understood.
void tst_typedtime::everyTimeInWordsReadsBack_data() {
    QTest::addColumn<QString>("language");
    // Qt Test has its own overload that stores a plain literal as a QString, so it matches the
    // column type.
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

void tst_typedtime::everyTimeInWordsReadsBack() {
    QFETCH(QString, language);
    for (int hour = 0; hour < 24; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
            // The hour the reader should return: 0 and 12 give 12, 13 gives 1 and 23 gives 11.
            const int twelve = hour % 12 == 0 ? 12 : hour % 12;
            for (bool h24 : {false, true}) {
                // Words are asked for with the hour from 0 to 23 and in both settings of h24, yet
                // both must read back to the same twelve-hour time.
                const QString said = words::timeInWords(language, hour, minute, h24);
                const auto r = words::readTypedTime(language, said);
                // r is tested first, so an unread text fails here with that text in the message
                // instead of reading an empty optional.
                QVERIFY2(r && r->hour == twelve && r->minute == minute, qPrintable(said));
            }
            // The written form is given the twelve-hour value, so hours twelve apart, such as 3
            // and 15, check the same text.
            const QString written = words::writtenTime(language, twelve, minute);
            const auto r = words::readTypedTime(language, written);
            QVERIFY2(r && r->hour == twelve && r->minute == minute, qPrintable(written));
        }
    }
}

void tst_typedtime::howTheHourIsSaid_data() {
    using words::TypedForm;
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TypedForm>("form");
    const auto said = [](const char* name, const char* language, const char* text, TypedForm form) {
        QTest::newRow(name) << QString::fromLatin1(language) << QString::fromUtf8(text) << form;
    };
    said("digits", "en", "7:45", TypedForm::Digits);
    said("digits with Uhr", "de", "11:30 Uhr", TypedForm::Digits);
    said("digits with h", "fr", "9 h 45", TypedForm::Digits);
    // The form follows how the time is put, not whether digits were typed: an hour followed by its
    // minutes counts as Digits even in words.
    said("words as the digits read", "de", "drei Uhr zwanzig", TypedForm::Digits);
    said("en o'clock", "en", "seven o'clock", TypedForm::Digits);
    said("en past", "en", "quarter past seven", TypedForm::Past);
    said("en half past", "en", "half past six", TypedForm::Past);
    // The time is the same as for "halb vier", but the hour named, three, has already passed, so
    // the form is Past; "halb" gets Half, a form of its own.
    said("en half three names the hour passed", "en", "half three", TypedForm::Past);
    said("en to", "en", "twenty five to seven", TypedForm::To);
    said("de nach", "de", "zehn nach drei", TypedForm::Past);
    said("de vor", "de", "Viertel vor acht", TypedForm::To);
    said("de halb", "de", "halb zwölf", TypedForm::Half);
    said("de vor halb", "de", "fünf vor halb vier", TypedForm::Half);
    said("de nach halb", "de", "fünf nach halb vier", TypedForm::Half);
    // "acht" is the hour to come: the time is 7:45, so the form is To although no "vor" is said.
    said("de dreiviertel names the next hour", "de", "dreiviertel acht", TypedForm::To);
    said("fr et quart", "fr", "trois heures et quart", TypedForm::Past);
    said("fr et demie", "fr", "huit heures et demie", TypedForm::Past);
    said("fr moins", "fr", "quatre heures moins le quart", TypedForm::To);
    // The minutes simply follow the hour, which gives Digits; with "et" before them, as in "et
    // quart" above, the form is Past.
    said("fr minutes after the hour", "fr", "huit heures quarante-cinq", TypedForm::Digits);
}

// Whether the words name the hour passed or the one to come, beside the time they mean.
void tst_typedtime::howTheHourIsSaid() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(words::TypedForm, form);
    const auto r = words::readTypedTime(language, text);
    QVERIFY(r);
    // Compared as int, so that a mismatch is reported with both numbers.
    QCOMPARE(int(r->form), int(form));
}

// Starts a QCoreApplication instead of a GUI application, so the tests run without a display;
// nothing here needs a window.
QTEST_GUILESS_MAIN(tst_typedtime)
#include "tst_typedtime.moc"
