// The export as a teacher's spreadsheet opens it: separator and decimal mark by language and by
// choice, local times with their offset, the byte order mark, the formula guard; read back by
// Python's csv module as a second, independent reader.
#include "fakes.h"
#include "platform/translations.h"
#include "teacher/classexport.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>

using platform::AnswerEntry;
using teacher::ClassExport;
using teacher::CsvSeparator;
using teacher::CsvStyle;

// Lets QTest::addColumn and QFETCH carry the enum, which they keep in a QVariant. It stands
// outside any namespace, as the macro demands, and ahead of the tests that use the type.
Q_DECLARE_METATYPE(teacher::CsvSeparator)

namespace {

// One name with what a CSV can trip over: a leading equals sign for the formula guard, a semicolon
// and a comma so that it needs quotes under either separator, quote marks to be doubled, a line
// break inside the field, and letters beyond ASCII.
const QString kHostile = QStringLiteral("=cmd|' /C calc'!A0; \"Sam\", Zoë\nJürgen");

// Mia, with one answer given at the UTC time: set the clock at five past three, the hands
// swapped, two tries, two and a half seconds.
FakeResultsStore classOfOne(const QDateTime& utc, const QString& name = QStringLiteral("Mia")) {
    FakeResultsStore store;
    QString child;
    // The store hands back the child's id here, and the answer below refers to the child by that
    // id, not by the name.
    store.addChild(name, 1, &child);
    AnswerEntry a;
    a.child = child;
    a.when = utc;
    a.kind = 0;
    a.level = 1;
    // Times are kept as minutes: 3 * 60 + 5 is 185, which the export has to turn back into "3:05".
    a.asked = 3 * 60 + 5;
    a.answered = QStringLiteral("1:15");
    a.mistake = QStringLiteral("handsSwapped");
    a.tries = 2;
    a.seconds = 2.5;
    store.recordAnswer(a);
    return store;
}

// The zone is fixed so that the expected times hold on a computer set to another one. Berlin is an
// hour ahead of UTC in January, hence 14:05 in the rows made from 13:05.
CsvStyle style(CsvSeparator separator, const QByteArray& zone = "Europe/Berlin") {
    CsvStyle s;
    s.separator = separator;
    s.zone = QTimeZone(zone);
    return s;
}

const QDateTime kSundayAfternoon(QDate(2027, 1, 3), QTime(13, 5), QTimeZone::utc());

} // namespace

// Each test fills a FakeResultsStore or passes plain text, then compares what ClassExport makes of
// it. Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
// row there.
class tst_classexport : public QObject {
    Q_OBJECT
  private slots:
    void cleanup();
    void separatorOfEachLanguage_data();
    void separatorOfEachLanguage();
    void languageAndSeparator_data();
    void languageAndSeparator();
    void field_data();
    void field();
    void localTimeWithItsOffset_data();
    void localTimeWithItsOffset();
    void systemZoneByDefault();
    void askedAsItsTaskWordsIt_data();
    void askedAsItsTaskWordsIt();
    void utf8WithByteOrderMark();
    void readBackByPythonsCsv_data();
    void readBackByPythonsCsv();
    void writtenThroughALink();
    void unwritablePathNamed();
};

// Runs after each data row as well as after each test. Without it a row in French would leave its
// words installed, and later tests that look for "Child" in the header would fail.
void tst_classexport::cleanup() {
    platform::installTranslations({QStringLiteral("en")});
}

// The separator follows from the decimal mark: where 2,5 is how a number is written, a comma
// between fields would force quotes around it. Dutch stands for languages outside the three whose
// words are tested below.
void tst_classexport::separatorOfEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<CsvSeparator>("separator");
    QTest::newRow("English writes 2.5: commas") << "en" << CsvSeparator::Comma;
    QTest::newRow("German writes 2,5: semicolons") << "de" << CsvSeparator::Semicolon;
    QTest::newRow("French writes 2,5: semicolons") << "fr" << CsvSeparator::Semicolon;
    QTest::newRow("a language the program may speak one day, Dutch")
        << "nl" << CsvSeparator::Semicolon;
}

void tst_classexport::separatorOfEachLanguage() {
    QFETCH(QString, language);
    QFETCH(CsvSeparator, separator);
    QCOMPARE(ClassExport::separatorFor(language), separator);
}

// The program's language gives the header's words; the separator, whichever the teacher has,
// gives the separator and the decimal mark together.
void tst_classexport::languageAndSeparator_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<CsvSeparator>("separator");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("answer");
    const QString en = "Child,Time,UTC offset,Exercise,Level,Asked,Answered,Result,Tries,Seconds";
    // A plain replace is enough because no heading contains a comma itself; the German header is
    // turned round the same way further down.
    const QString enSemi = QString(en).replace(',', ';');
    const QString de =
        "Kind;Zeitpunkt;Abstand zu UTC;Übung;Stufe;Gefragt;Geantwortet;Ergebnis;Versuche;Sekunden";
    const QString fr = "Élève;Date et heure;Décalage UTC;Exercice;Niveau;Demandé;Répondu;Résultat;"
                       "Essais;Secondes";
    QTest::newRow("English as it comes: commas, decimal point")
        << "en" << CsvSeparator::Comma << en
        << "Mia,2027-01-03 14:05:00,UTC+01:00,Set the clock,Half past,3:05,1:15,"
           "swaps the hands,2,2.5";
    QTest::newRow("English, semicolons chosen: decimal comma")
        << "en" << CsvSeparator::Semicolon << enSemi
        << "Mia;2027-01-03 14:05:00;UTC+01:00;Set the clock;Half past;3:05;1:15;"
           "swaps the hands;2;2,5";
    QTest::newRow("German as it comes: semicolons, decimal comma")
        << "de" << CsvSeparator::Semicolon << de
        << "Mia;2027-01-03 14:05:00;UTC+01:00;Uhr stellen;Halbe Stunden;3:05;1:15;"
           "verwechselt die Zeiger;2;2,5";
    // The language decides the words and nothing else: with commas chosen, the seconds are 2.5
    // even in German. A decimal comma here would need quotes, or would split the field in two.
    QTest::newRow("German, commas chosen: decimal point")
        << "de" << CsvSeparator::Comma << QString(de).replace(';', ',')
        << "Mia,2027-01-03 14:05:00,UTC+01:00,Uhr stellen,Halbe Stunden,3:05,1:15,"
           "verwechselt die Zeiger,2,2.5";
    QTest::newRow("French as it comes: semicolons, decimal comma")
        << "fr" << CsvSeparator::Semicolon << fr
        << "Mia;2027-01-03 14:05:00;UTC+01:00;Régler l'horloge;Demi-heures;3:05;1:15;"
           "inverse les aiguilles;2;2,5";
}

void tst_classexport::languageAndSeparator() {
    QFETCH(QString, language);
    QFETCH(CsvSeparator, separator);
    QFETCH(QString, header);
    QFETCH(QString, answer);
    // Comes before lines(), which puts the header and the answer into words in the language
    // installed at that moment.
    platform::installTranslations({language});
    FakeResultsStore store = classOfOne(kSundayAfternoon);
    const QStringList lines = ClassExport::lines(store, style(separator));
    // A failed QCOMPARE returns from the test, so the two indexed reads below are not reached with
    // a line missing.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], header);
    QCOMPARE(lines[1], answer);
}

// Whether a field is quoted depends on the separator in use, so the same text appears with both:
// 2,5 stays bare among semicolons and gets quotes among commas.
void tst_classexport::field_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("field");
    QTest::newRow("a decimal comma among semicolons is a number, not quoted")
        << "2,5" << QChar(';') << "2,5";
    QTest::newRow("a decimal comma among commas is quoted") << "2,5" << QChar(',') << "\"2,5\"";
    QTest::newRow("a comma in a name among semicolons") << "Lee, Sam" << QChar(';') << "Lee, Sam";
    QTest::newRow("a semicolon in a name among semicolons")
        << "Lee; Sam" << QChar(';') << "\"Lee; Sam\"";
    QTest::newRow("a semicolon in a name among commas") << "Lee; Sam" << QChar(',') << "Lee; Sam";
    // A quote mark inside the field is doubled and the whole is then wrapped: Sam "fox" has two
    // marks, so six come out.
    QTest::newRow("quotes among semicolons")
        << "Sam \"fox\"" << QChar(';') << "\"Sam \"\"fox\"\"\"";
    QTest::newRow("a line break among semicolons") << "a\nb" << QChar(';') << "\"a\nb\"";
    QTest::newRow("the formula guard among semicolons") << "=1+1" << QChar(';') << "'=1+1";
    // The order matters: the apostrophe goes in front of the equals sign first, and the quotes go
    // round both. Quoted first, the field would begin with a quote mark, and a guard looking at
    // the first character would miss the formula.
    QTest::newRow("a formula with the separator: guarded, then quoted")
        << "=1;2" << QChar(';') << "\"'=1;2\"";
    // The guard goes by the first character and makes no exception for text that would read as a
    // number.
    QTest::newRow("a negative decimal: guarded as a formula") << "-2,5" << QChar(';') << "'-2,5";
}

void tst_classexport::field() {
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(QString, field);
    QCOMPARE(ClassExport::field(text, separator), field);
}

void tst_classexport::localTimeWithItsOffset_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<QString>("time");
    const auto utc = [](int month, int day, int hour, int minute) {
        return QDateTime(QDate(2027, month, day), QTime(hour, minute), QTimeZone::utc());
    };
    QTest::newRow("Berlin in winter")
        << QByteArray("Europe/Berlin") << utc(1, 3, 13, 5) << "2027-01-03 14:05:00,UTC+01:00";
    QTest::newRow("Paris in summer")
        << QByteArray("Europe/Paris") << utc(6, 14, 8, 30) << "2027-06-14 10:30:00,UTC+02:00";
    // Berlin's clocks go back at 01:00 UTC on 31 October 2027. Half an hour before that, 00:30 UTC
    // is 02:30 at +02:00; half an hour after, 01:30 UTC is 02:30 at +01:00. The local times are
    // equal, so the offset column alone tells the two answers apart.
    QTest::newRow("the hour that comes twice in autumn, the first time")
        << QByteArray("Europe/Berlin") << utc(10, 31, 0, 30) << "2027-10-31 02:30:00,UTC+02:00";
    QTest::newRow("the hour that comes twice in autumn, the second time")
        << QByteArray("Europe/Berlin") << utc(10, 31, 1, 30) << "2027-10-31 02:30:00,UTC+01:00";
    // Five hours back from 02:00 crosses midnight, so the date has to change with the hour: 21:00
    // on 2 January.
    QTest::newRow("west of Greenwich, the day before")
        << QByteArray("America/New_York") << utc(1, 3, 2, 0) << "2027-01-02 21:00:00,UTC-05:00";
    // Catches an offset cut to whole hours: 13:05 plus 5:30 is 18:35.
    QTest::newRow("an offset with minutes")
        << QByteArray("Asia/Kolkata") << utc(1, 3, 13, 5) << "2027-01-03 18:35:00,UTC+05:30";
    QTest::newRow("UTC itself") << QByteArray("UTC") << utc(1, 3, 13, 5)
                                << "2027-01-03 13:05:00,UTC+00:00";
}

void tst_classexport::localTimeWithItsOffset() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, utc);
    QFETCH(QString, time);
    FakeResultsStore store = classOfOne(utc);
    const QStringList lines = ClassExport::lines(store, style(CsvSeparator::Comma, zone));
    // Fields count from 0, so 1 to 2 are the time and its offset, joined by their comma. value(1)
    // gives an empty string when the line is missing, which fails the comparison instead of
    // stopping the program.
    QCOMPARE(lines.value(1).section(',', 1, 2), time);
}

// The program writes the computer's own local time, as TZ sets it.
void tst_classexport::askedAsItsTaskWordsIt_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("field");
    QTest::newRow("set the clock: the time on the dial") << 0 << 3 * 60 + 5 << "3:05";
    // 19 * 60 + 30 is 1170 minutes, and the hour must stay 19, not become the 7 of a dial.
    QTest::newRow("to the 24-hour clock: the time of the whole day")
        << 4 << 19 * 60 + 30 << "19:30";
    QTest::newRow("times of day, after midnight") << 3 << 30 << "0:30";
    // For this kind the number is no time of day: 0 has to come out as the text of a question, not
    // as "0:00".
    QTest::newRow("time facts: the question") << 6 << 0 << "How many minutes are there in an hour?";
    // An unknown kind falls back to the bare number. Read as minutes, 100 would have become
    // "1:40".
    QTest::newRow("a kind no task is: the number") << 42 << 100 << "100";
}

// The export says what was asked as the task asked it, whatever the number kept.
void tst_classexport::askedAsItsTaskWordsIt() {
    QFETCH(int, kind);
    QFETCH(int, asked);
    QFETCH(QString, field);
    FakeResultsStore store;
    QString child;
    store.addChild(QStringLiteral("Mia"), 1, &child);
    AnswerEntry a;
    a.child = child;
    a.when = kSundayAfternoon;
    a.kind = kind;
    a.asked = asked;
    a.mistake = QStringLiteral("right");
    store.recordAnswer(a);
    const QStringList lines = ClassExport::lines(store, style(CsvSeparator::Semicolon));
    // Field 5, counted from 0, is Asked: Child, Time, UTC offset, Exercise and Level come before
    // it.
    QCOMPARE(lines.value(1).section(';', 5, 5), field);
}

void tst_classexport::systemZoneByDefault() {
    // A null array means TZ was not set at all, which is not the same as set to nothing; the
    // restoring code below needs the difference.
    const QByteArray before = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    // Changing the environment is not enough by itself: tzset() makes the C library take up the
    // new zone.
    tzset();
    FakeResultsStore store = classOfOne(kSundayAfternoon);
    // No style is passed, so the zone is the one just set, and the separator is the default too, a
    // comma in English.
    const QStringList lines = ClassExport::lines(store);
    // TZ is put back before the comparison, not after it: a failing QCOMPARE leaves the function
    // at once, and later tests would then run on New York time.
    if (before.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", before);
    tzset();
    QCOMPARE(lines.value(1).section(',', 1, 2), "2027-01-03 08:05:00,UTC-05:00");
}

void tst_classexport::utf8WithByteOrderMark() {
    const QByteArray bytes = ClassExport::bytes({QStringLiteral("Jürgen;Zoé"), "2,5"});
    // The three bytes of the mark come once, at the start; ü and é take two bytes each, and CR LF
    // ends each line, the last one included.
    QCOMPARE(bytes, QByteArray("\xEF\xBB\xBFJ\xC3\xBCrgen;Zo\xC3\xA9\r\n2,5\r\n"));
}

void tst_classexport::readBackByPythonsCsv_data() {
    QTest::addColumn<CsvSeparator>("separator");
    QTest::addColumn<QString>("seconds");
    QTest::newRow("semicolons, as German and French have it") << CsvSeparator::Semicolon << "2,5";
    QTest::newRow("commas, as English has it") << CsvSeparator::Comma << "2.5";
}

// Another reader than ours: Python's csv module, told only the separator, finds every row as
// long as the header and the hostile name whole, guarded.
void tst_classexport::readBackByPythonsCsv() {
    QFETCH(CsvSeparator, separator);
    QFETCH(QString, seconds);
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) QSKIP("python3 is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("answers.csv"));
    FakeResultsStore store = classOfOne(kSundayAfternoon, kHostile);
    QString other;
    store.addChild(QStringLiteral("@Noah"), 2, &other);
    AnswerEntry second = store.recordedAnswers.front();
    // The copy still carries the first answer's id; it is cleared so that the store takes this as
    // an answer of its own.
    second.id.clear();
    second.child = other;
    // Puts a formula in a column other than the name, to show that the guard covers what a child
    // typed as well.
    second.answered = QStringLiteral("+1;2");
    store.recordAnswer(second);
    const CsvStyle s = style(separator);
    QVERIFY(ClassExport::write(store, path, s).ok());

    QProcess run;
    // newline='' leaves line breaks inside quotes to the csv module, and utf-8-sig takes off the
    // byte order mark, which would otherwise stick to "Child". strict=True turns bad quoting into
    // an error, so it shows in the exit code checked below.
    run.start(python, {QStringLiteral("-c"),
                       QStringLiteral("import csv, json, sys\n"
                                      "with open(sys.argv[1], newline='', encoding='utf-8-sig') "
                                      "as f:\n"
                                      "    print(json.dumps(list(csv.reader(f, delimiter=sys."
                                      "argv[2], strict=True))))\n"),
                       path, QString(s.separatorMark())});
    QVERIFY(run.waitForFinished());
    QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
    const QJsonArray rows = QJsonDocument::fromJson(run.readAllStandardOutput()).array();
    // The header and two answers. Counting raw lines would give one more, because the first name
    // has a line break within its quotes.
    QCOMPARE(rows.size(), 3);
    for (const QJsonValue& row : rows)
        QCOMPARE(row.toArray().size(), 10);
    QCOMPARE(rows[0].toArray()[0].toString(), "Child");
    // Quotes and doubled marks are gone once read back, but the apostrophe of the guard stays: it
    // is part of the field's text.
    QCOMPARE(rows[1].toArray()[0].toString(), "'" + kHostile);
    QCOMPARE(rows[1].toArray()[1].toString(), "2027-01-03 14:05:00");
    QCOMPARE(rows[1].toArray()[9].toString(), seconds);
    QCOMPARE(rows[2].toArray()[0].toString(), "'@Noah");
    QCOMPARE(rows[2].toArray()[6].toString(), "'+1;2");
}

// As a worksheet's PDF: a link is written through to the file it names and stays a link.
void tst_classexport::writtenThroughALink() {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("kept.csv"));
    const QString link = dir.filePath(QStringLiteral("answers.csv"));
    // The link points to a file that does not exist yet, so writing through it has to create that
    // file.
    QVERIFY(QFile::link(target, link));
    FakeResultsStore store = classOfOne(kSundayAfternoon);
    QVERIFY(ClassExport::write(store, link).ok());
    // Had the export been moved into place over the link, an ordinary file would stand here and
    // kept.csv would never have appeared.
    QVERIFY(QFileInfo(link).isSymLink());
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The literal is in two pieces because C is a hex digit: written as one, the escape \xBF would
    // swallow the C of "Child".
    QVERIFY(f.readAll().startsWith("\xEF\xBB\xBF"
                                   "Child,Time,"));
}

void tst_classexport::unwritablePathNamed() {
    QTemporaryDir dir;
    // The folder in the middle is missing, so the file cannot be created, whatever rights the user
    // has.
    const QString path = dir.filePath(QStringLiteral("no such folder/answers.csv"));
    FakeResultsStore store = classOfOne(kSundayAfternoon);
    const platform::StoreStatus status = ClassExport::write(store, path);
    QVERIFY(!status.ok());
    // The message has to name the path, so that the teacher can see which place was refused.
    QVERIFY2(status.error.contains(path), qPrintable(status.error));
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(tst_classexport)
#include "tst_classexport.moc"
