/*
 * Checks, with Qt Test, the tasks about the whole day and the time facts: the words for a time,
 * the items of a level, the choices offered, and how a wrong answer is diagnosed and explained.
 * The tables hold the cases, and their runners reach the task through taskOf and hand it an
 * exercise. An exercise's time has two meanings: a minute of the day or, for time facts, the
 * number of the fact. The installed language is shared by the whole program, so a test in another
 * language calls speak first, and cleanup goes back to English.
 */
#include "platform/random.h"
#include "platform/translations.h"
#include "teacher/progress.h"
#include "teaching/daypart.h"
#include "teaching/feedback.h"
#include "teaching/task.h"
#include "teaching/timefacts.h"

#include <QTest>
#include <algorithm>

using namespace teaching;

// The columns of a data table keep their values as QVariant, so these types have to be known to
// Qt's meta-type system.
Q_DECLARE_METATYPE(teaching::TaskKind)
Q_DECLARE_METATYPE(teaching::Level)
Q_DECLARE_METATYPE(teaching::Mistake)

namespace {

// Minutes after midnight, with no wrap at the end of the day: 24:00 gives 1440 and 0:00 gives 0.
// The row for midnight written as 24:00 needs the two to differ.
int at(int hour, int minute) {
    return hour * 60 + minute;
}

void speak(const QString& language) {
    platform::installTranslations({language});
}

// Sets these three fields and leaves the rest, the choices among them, as Exercise starts them.
// For time facts, pass the number of the fact as the time.
Exercise exercise(TaskKind kind, int time, bool askPart = false) {
    Exercise e;
    e.kind = kind;
    e.time = time;
    e.askPart = askPart;
    return e;
}

// A fixed stream of numbers in [0, 1).
class Sequence : public platform::Random {
  public:
    // Multiplying puts neighbouring seeds far apart: seed 0 starts at 1 and seed 1 at 2654435762.
    // Unsigned arithmetic wraps round, so a large product is no error.
    explicit Sequence(unsigned seed) : state(seed * 2654435761u + 1) {}
    void reseed(double) override {}
    // Steps the state and makes a fraction of it without its lowest 8 bits. With a 32-bit unsigned
    // that leaves at most 16777215, and dividing by 16777216 keeps the result below 1. The state 1
    // is followed by 1103527590, which gives 4310654 / 16777216, about 0.257.
    double next() override {
        state = state * 1103515245u + 12345u;
        return (state >> 8) / double(1u << 24);
    }

  private:
    unsigned state;
};

} // namespace

// The tasks of the whole day (times of day, to and from the 24-hour clock) and the time facts:
// their items per level, their words in each language, their mistakes and the lessons for them.
class tst_daytasks : public QObject {
    Q_OBJECT
  private slots:
    // Runs after a row too, so German or French can't carry over into the next test. The lessons
    // below are compared in English without a call of speak.
    void cleanup() { speak(QStringLiteral("en")); }
    void partsOfTheDay_data();
    void partsOfTheDay();
    void itemsPerLevel_data();
    void itemsPerLevel();
    void choicesHoldTheRightOneOnce();
    void wordsInEachLanguage_data();
    void wordsInEachLanguage();
    void mistakesAndTheirLessons_data();
    void mistakesAndTheirLessons();
};

// Rows such as 4:59 and 5:00 in English, or 8:59 and 9:00 in German, stand on both sides of a
// limit, so moving it by a minute shows. German has parts of its own, such as vormittags and
// mittags, so the limits of one language don't hold for another.
void tst_daytasks::partsOfTheDay_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("time");
    QTest::addColumn<QString>("part");   // as it ends "It is ..."
    QTest::addColumn<QString>("twelve"); // the 12-hour time with its half of the day
    QTest::addColumn<QString>("twentyFour");
    const QString en = QStringLiteral("en"), de = QStringLiteral("de"), fr = QStringLiteral("fr");
    QTest::newRow("en: the morning from 5:00") << en << at(5, 0) << "in the morning"
                                               << "5:00 a.m."
                                               << "05:00";
    QTest::newRow("en: night until 4:59") << en << at(4, 59) << "at night"
                                          << "4:59 a.m."
                                          << "04:59";
    QTest::newRow("en: noon, by name") << en << at(12, 0) << "in the afternoon"
                                       << "12 noon"
                                       << "12:00";
    QTest::newRow("en: after noon, p.m.") << en << at(12, 30) << "in the afternoon"
                                          << "12:30 p.m."
                                          << "12:30";
    QTest::newRow("en: the evening from 18:00") << en << at(18, 0) << "in the evening"
                                                << "6:00 p.m."
                                                << "18:00";
    QTest::newRow("en: the night from 22:00") << en << at(22, 0) << "at night"
                                              << "10:00 p.m."
                                              << "22:00";
    QTest::newRow("en: midnight, by name") << en << at(0, 0) << "at night"
                                           << "12 midnight"
                                           << "00:00";
    QTest::newRow("en: after midnight, a.m. and 00") << en << at(0, 30) << "at night"
                                                     << "12:30 a.m."
                                                     << "00:30";
    QTest::newRow("de: morgens until 8:59") << de << at(8, 59) << "morgens"
                                            << "8:59\u00a0Uhr morgens"
                                            << "08:59\u00a0Uhr";
    QTest::newRow("de: vormittags from 9:00") << de << at(9, 0) << "vormittags"
                                              << "9\u00a0Uhr vormittags"
                                              << "09:00\u00a0Uhr";
    QTest::newRow("de: mittags from noon") << de << at(12, 0) << "mittags"
                                           << "12\u00a0Uhr mittags"
                                           << "12:00\u00a0Uhr";
    QTest::newRow("de: nachmittags from 14:00") << de << at(14, 0) << "nachmittags"
                                                << "2\u00a0Uhr nachmittags"
                                                << "14:00\u00a0Uhr";
    QTest::newRow("de: abends from 18:00") << de << at(19, 30) << "abends"
                                           << "7:30\u00a0Uhr abends"
                                           << "19:30\u00a0Uhr";
    QTest::newRow("de: nachts from 22:00") << de << at(22, 15) << "nachts"
                                           << "10:15\u00a0Uhr nachts"
                                           << "22:15\u00a0Uhr";
    QTest::newRow("de: Mitternacht") << de << at(0, 0) << "nachts"
                                     << "Mitternacht"
                                     << "00:00\u00a0Uhr";
    QTest::newRow("fr: du matin") << fr << at(7, 30) << "le matin"
                                  << "7\u00a0h\u00a030 du matin"
                                  << "7\u00a0h\u00a030";
    // Two answers differ here: the part of the day is la nuit, yet the 12-hour time says du matin.
    // In French the words after the time can't simply be taken from the part of the day.
    QTest::newRow("fr: the small hours are du matin too") << fr << at(2, 0) << "la nuit"
                                                          << "2\u00a0h du matin"
                                                          << "2\u00a0h";
    QTest::newRow("fr: de l'après-midi") << fr << at(15, 0) << "l'après-midi"
                                         << "3\u00a0h de l'après-midi"
                                         << "15\u00a0h";
    QTest::newRow("fr: du soir") << fr << at(19, 30) << "le soir"
                                 << "7\u00a0h\u00a030 du soir"
                                 << "19\u00a0h\u00a030";
    QTest::newRow("fr: midi") << fr << at(12, 0) << "l'après-midi"
                              << "midi"
                              << "12\u00a0h";
    // When minutes follow noon or midnight, French builds on their names, so 0:30 and 12:20 are
    // written in words while 7:30 keeps its figures.
    QTest::newRow("fr: minuit et demie, as children say it") << fr << at(0, 30) << "la nuit"
                                                             << "minuit et demie"
                                                             << "0\u00a0h\u00a030";
    QTest::newRow("fr: midi vingt") << fr << at(12, 20) << "l'après-midi"
                                    << "midi vingt"
                                    << "12\u00a0h\u00a020";
}

void tst_daytasks::partsOfTheDay() {
    QFETCH(QString, language);
    QFETCH(int, time);
    QFETCH(QString, part);
    QFETCH(QString, twelve);
    QFETCH(QString, twentyFour);
    // dayPartText gets no language and can only follow the installed one, so this has to come
    // first. dayPartOf is told the language, since the limits depend on it.
    speak(language);
    QCOMPARE(dayPartText(dayPartOf(time, language)), part);
    QCOMPARE(twelveHourText(language, time), twelve);
    QCOMPARE(twentyFourText(language, time), twentyFour);
}

void tst_daytasks::itemsPerLevel_data() {
    QTest::addColumn<TaskKind>("kind");
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("last");
    // A day has 1440 minutes, so steps of 60, 30, 5 and 1 give 24, 48, 288 and 1440 items. The
    // last is one step before midnight: 1440 - 5 = 1435, which is 23:55.
    QTest::newRow("times of day, o'clock: every hour of the day")
        << TaskKind::DayTime << Level::OClock << 24 << at(23, 0);
    QTest::newRow("times of day, five minutes")
        << TaskKind::DayTime << Level::FiveMinutes << 288 << at(23, 55);
    QTest::newRow("to the 24-hour clock, half past")
        << TaskKind::ToTwentyFour << Level::HalfPast << 48 << at(23, 30);
    QTest::newRow("from the 24-hour clock, any minute")
        << TaskKind::FromTwentyFour << Level::AnyMinute << 1440 << at(23, 59);
    // For time facts the items are fact numbers, counted from 0, so the last is one less than the
    // count: 3 facts end at 2 and 12 at 11. Renumbering the facts would also break the tests
    // below, which use 0, 1 and 6 for particular questions.
    QTest::newRow("facts, first level: an hour, a day, a week")
        << TaskKind::TimeFacts << Level::OClock << 3 << 2;
    QTest::newRow("facts, second: half an hour, midnight to noon")
        << TaskKind::TimeFacts << Level::HalfPast << 5 << 4;
    QTest::newRow("facts, third: the quarter hour, seconds")
        << TaskKind::TimeFacts << Level::Quarters << 7 << 6;
    QTest::newRow("facts, fourth") << TaskKind::TimeFacts << Level::FiveMinutes << 9 << 8;
    QTest::newRow("facts, fifth: all") << TaskKind::TimeFacts << Level::AnyMinute << 12 << 11;
}

void tst_daytasks::itemsPerLevel() {
    QFETCH(TaskKind, kind);
    QFETCH(Level, level);
    QFETCH(int, items);
    QFETCH(int, last);
    const std::vector<int> all = taskOf(kind).itemsOf(level);
    QCOMPARE(int(all.size()), items);
    QCOMPARE(all.front(), 0);
    QCOMPARE(all.back(), last);
    // A round draws only from them.
    Sequence random(5);
    for (const Exercise& e : makeRound(kind, level, random))
        QVERIFY(std::find(all.begin(), all.end(), e.time) != all.end());
}

// Times of day are picked from four at every level: the right one is among them once; the part
// of the day is asked every other time, never for noon or midnight.
void tst_daytasks::choicesHoldTheRightOneOnce() {
    const Task& task = taskOf(TaskKind::DayTime);
    for (unsigned seed = 0; seed < 50; ++seed) {
        Sequence random(seed);
        const std::vector<Exercise> round = makeRound(TaskKind::DayTime, Level::Quarters, random);
        for (size_t i = 0; i < round.size(); ++i) {
            const Exercise& e = round[i];
            QCOMPARE(task.controlOf(e), AnswerControl::Choices);
            // Counting from 0, the places 0, 2, 4 and so on must ask for the time. An odd place
            // may do so too, as it has to when its time is noon or midnight.
            if (i % 2 == 0) QVERIFY(!e.askPart);
            // 720 minutes are half a day, so within a day the remainder is 0 just at 0 and 720,
            // midnight and noon.
            if (e.askPart) QVERIFY(e.time % 720 != 0);
            // The choices hold numbers of parts of the day when the part is asked and times
            // otherwise, so the expected number has to be of the same sort. The part is worked out
            // for English, the language in force here.
            const int right = e.askPart ? int(dayPartOf(e.time, QStringLiteral("en"))) : e.time;
            QCOMPARE(std::count(e.choices.begin(), e.choices.end(), right), 1);
            int rightOnes = 0;
            // Puts the four choices through the task's own check. Counting the right number in the
            // list would not notice a second, different choice that the check also accepts.
            for (int c = 0; c < 4; ++c)
                rightOnes += task.check(e, Given::picked(task.formOf(e), e.choices[c])).mistake ==
                             Mistake::Right;
            QCOMPARE(rightOnes, 1);
        }
    }
}

void tst_daytasks::wordsInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<TaskKind>("kind");
    QTest::addColumn<int>("time");
    QTest::addColumn<bool>("askPart");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    const QString en = QStringLiteral("en"), de = QStringLiteral("de"), fr = QStringLiteral("fr");
    const int evening = at(19, 30), afternoon = at(15, 30);
    QTest::newRow("en: times of day, the 12-hour time")
        << en << TaskKind::DayTime << evening << false
        << "Look at the clock and the picture. What time is it?"
        << "It is 7:30 p.m."
        << "7:30 p.m."
        << "Times of day";
    // The English question gives the 12-hour time. The German and French ones give 19:30, because
    // their 12-hour wording, with abends or du soir, would already tell the answer.
    QTest::newRow("en: times of day, the part of the day")
        << en << TaskKind::DayTime << evening << true << "It is 7:30 p.m. When is that?"
        << "7:30 p.m. is in the evening."
        << "7:30 p.m."
        << "Times of day";
    QTest::newRow("de: Tageszeiten, from the 24-hour time")
        << de << TaskKind::DayTime << evening << true
        << "Es ist 19:30\u00a0Uhr. Welche Tageszeit ist das?"
        << "19:30\u00a0Uhr ist abends."
        << "7:30\u00a0Uhr abends"
        << "Tageszeiten";
    QTest::newRow("fr: moments de la journée")
        << fr << TaskKind::DayTime << evening << true
        << "Il est 19\u00a0h\u00a030. À quel moment de la journée est-ce\u00a0?"
        << "19\u00a0h\u00a030, c'est le soir."
        << "7\u00a0h\u00a030 du soir"
        << "Les moments de la journée";
    // A dial looks the same at 3:30 and at 15:30, so the question has to name the part of the day.
    // It leaves the hour out of its words.
    QTest::newRow("en: to the 24-hour clock")
        << en << TaskKind::ToTwentyFour << afternoon << false
        << "It is in the afternoon. What time is it on the 24-hour clock?"
        << "3:30 p.m. is 15:30 on the 24-hour clock."
        << "3:30 p.m. = 15:30"
        << "24-hour time";
    QTest::newRow("de: auf die 24-Stunden-Uhr")
        << de << TaskKind::ToTwentyFour << afternoon << false
        << "Es ist nachmittags. Wie spät ist es auf der 24-Stunden-Uhr?"
        << "3:30\u00a0Uhr nachmittags ist auf der 24-Stunden-Uhr 15:30\u00a0Uhr."
        << "3:30\u00a0Uhr nachmittags = 15:30\u00a0Uhr"
        << "24-Stunden-Uhr";
    QTest::newRow("fr: sur 24 heures")
        << fr << TaskKind::ToTwentyFour << afternoon << false
        << "C'est l'après-midi. Comment écrit-on cette heure sur 24 heures\u00a0?"
        << "3\u00a0h\u00a030 de l'après-midi, c'est 15\u00a0h\u00a030 sur 24 heures."
        << "3\u00a0h\u00a030 de l'après-midi = 15\u00a0h\u00a030"
        << "L'heure sur 24 heures";
    QTest::newRow("en: from the 24-hour clock")
        << en << TaskKind::FromTwentyFour << afternoon << false << "Set the clock to 15:30."
        << "15:30 is 3:30 p.m. Look at the light hands."
        << "15:30 = 3:30 p.m."
        << "Set the 24-hour time";
    QTest::newRow("de: von der 24-Stunden-Uhr")
        << de << TaskKind::FromTwentyFour << afternoon << false
        << "Stelle die Uhr auf 15:30\u00a0Uhr."
        << "15:30\u00a0Uhr ist 3:30\u00a0Uhr nachmittags. Schau auf die hellen Zeiger."
        << "15:30\u00a0Uhr = 3:30\u00a0Uhr nachmittags"
        << "24-Stunden-Zeit einstellen";
    QTest::newRow("fr: depuis 24 heures")
        << fr << TaskKind::FromTwentyFour << afternoon << false
        << "Règle l'horloge sur 15\u00a0h\u00a030."
        << "15\u00a0h\u00a030, c'est 3\u00a0h\u00a030 de l'après-midi. Regarde les aiguilles "
           "claires."
        << "15\u00a0h\u00a030 = 3\u00a0h\u00a030 de l'après-midi"
        << "Régler l'heure sur 24 heures";
    // Here the number is a fact and not a time: 0 asks for the minutes in an hour, 1 for the hours
    // in a day and 6 for the seconds in a minute.
    QTest::newRow("en: minutes in an hour")
        << en << TaskKind::TimeFacts << 0 << false << "How many minutes are there in an hour?"
        << "The answer is 60 minutes."
        << "60 minutes"
        << "Time facts";
    QTest::newRow("de: Stunden am Tag")
        << de << TaskKind::TimeFacts << 1 << false << "Wie viele Stunden hat ein Tag?"
        << "Die Antwort ist: 24 Stunden."
        << "24 Stunden"
        << "Zeiteinheiten";
    QTest::newRow("fr: secondes dans une minute")
        << fr << TaskKind::TimeFacts << 6 << false
        << "Combien y a-t-il de secondes dans une minute\u00a0?"
        << "La réponse est\u00a0: 60 secondes."
        << "60 secondes"
        << "Unités de temps";
}

void tst_daytasks::wordsInEachLanguage() {
    QFETCH(QString, language);
    QFETCH(TaskKind, kind);
    QFETCH(int, time);
    QFETCH(bool, askPart);
    QFETCH(QString, question);
    QFETCH(QString, right);
    QFETCH(QString, key);
    QFETCH(QString, name);
    speak(language);
    const Exercise e = exercise(kind, time, askPart);
    const Task& task = taskOf(kind);
    QCOMPARE(task.question(e, false), question);
    QCOMPARE(task.rightAnswer(e), right);
    // Feedback has to say the same as the task itself, so changing the words in only one of them
    // fails here.
    QCOMPARE(Feedback::rightAnswer(e), right);
    // keyText is given the time but not askPart, so in English both questions about 7:30 p.m. have
    // the same key.
    QCOMPARE(task.keyText(time, 0, Level::Quarters, language), key);
    QCOMPARE(task.name(), name);
    QVERIFY(!task.instruction(Level::Quarters).isEmpty());
}

void tst_daytasks::mistakesAndTheirLessons_data() {
    QTest::addColumn<TaskKind>("kind");
    QTest::addColumn<int>("time");
    QTest::addColumn<bool>("askPart");
    // What the number means depends on the task and on askPart. A negative one is not an answer
    // itself: it tells the runner to swap the two hands of the right time.
    QTest::addColumn<int>("given"); // a 24-hour time typed or set, a time or part picked, a count
    QTest::addColumn<Mistake>("mistake");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("lesson"); // in the lesson: what to do, and where it leads
    QTest::addColumn<QString>("name");   // "To practise: ..."
    const TaskKind to = TaskKind::ToTwentyFour, from = TaskKind::FromTwentyFour;
    const TaskKind day = TaskKind::DayTime, facts = TaskKind::TimeFacts;
    // The slip is 3 + 10 = 13, and the lesson leads through the right sum to 15:00. The text in
    // the row is a part of the lesson, since the runner looks for it inside the whole.
    QTest::newRow("3 p.m. as 13:00: 10 added, not 12")
        << to << at(15, 0) << false << at(13, 0) << Mistake::TenNotTwelve << "ten-not-twelve"
        << "add 12 to the hour, 3 + 12 = 15. Write 15:00."
        << "adding and taking away 12, not 10";
    QTest::newRow("3 p.m. as 3:00: the hour as on the dial")
        << to << at(15, 0) << false << at(3, 0) << Mistake::HourAsOnDial << "hour-as-on-dial"
        << "3 + 12 = 15. Write 15:00."
        << "the hours after noon";
    QTest::newRow("12:30 a.m. as 12:30, not 00:30")
        << to << at(0, 30) << false << at(12, 30) << Mistake::MidnightAsTwelve
        << "midnight-as-twelve"
        << "starts again at 00. Write 00:30."
        << "the hours after midnight";
    // The 1440 of this row splits into hour 24 and minute 0, which differs from the right 0 and 0
    // although both mean midnight.
    QTest::newRow("midnight as 24:00, not 00:00")
        << to << at(0, 0) << false << at(24, 0) << Mistake::MidnightAsTwentyFour
        << "midnight-as-twenty-four"
        << "shows 00:00, not 24:00. Write 00:00."
        << "midnight on the 24-hour clock";
    QTest::newRow("12:30 p.m. as 00:30")
        << to << at(12, 30) << false << at(0, 30) << Mistake::NoonAsMidnight << "noon-as-midnight"
        << "start at 12. Write 12:30."
        << "noon and midnight";
    QTest::newRow("7 a.m. as 19:00: 12 added in the morning")
        << to << at(7, 0) << false << at(19, 0) << Mistake::AmPmSwapped << "am-pm-swapped"
        << "Add 12 only after noon. Write 07:00."
        << "a.m. and p.m.";
    // The hour is right and the minutes are 5 short, 40 for 45, so the lesson is about the long
    // hand and not about the 24-hour clock.
    QTest::newRow("3:45 p.m. as 15:40: the minutes as any reading's")
        << to << at(15, 45) << false << at(15, 40) << Mistake::OffByFive << "off-by-five"
        << "long hand"
        << "counting in fives from the 12";
    // 15 - 10 = 5 is the slip. The text looked for is written with a true minus sign, not a
    // hyphen, and has to match to the character.
    QTest::newRow("15:30 set as 5:30: 10 taken away, not 12")
        << from << at(15, 30) << false << at(5, 30) << Mistake::TenNotTwelve << "ten-not-twelve"
        << "15 − 12 = 3. The short hand goes to the 3."
        << "adding and taking away 12, not 10";
    QTest::newRow("15:30 set with the hands swapped: the hands' own lesson")
        << from << at(15, 30) << false << -1 << Mistake::HandsSwapped << "hands-swapped"
        << "hand"
        << "which hand is which";
    QTest::newRow("7:30 p.m. picked as 7:30 a.m.")
        << day << at(19, 30) << false << at(7, 30) << Mistake::AmPmSwapped << "am-pm-swapped"
        << "a.m. is from midnight to noon, p.m. from noon to midnight."
        << "a.m. and p.m.";
    QTest::newRow("noon picked as midnight")
        << day << at(12, 0) << false << at(0, 0) << Mistake::NoonAsMidnight << "noon-as-midnight"
        << "it is the middle of the day. Twelve o'clock in the day is noon."
        << "noon and midnight";
    QTest::newRow("midnight picked as noon")
        << day << at(0, 0) << false << at(12, 0) << Mistake::NoonAsMidnight << "noon-as-midnight"
        << "it is night. Twelve o'clock in the night is midnight."
        << "noon and midnight";
    // With askPart set, the given number is a part of the day and not a time. 19:30 lies past
    // 18:00, where the English evening starts.
    QTest::newRow("7:30 p.m. said to be the afternoon")
        << day << at(19, 30) << true << int(DayPart::Afternoon) << Mistake::WrongPartOfDay
        << "wrong-part-of-day"
        << "7:30 p.m. is in the evening."
        << "the parts of the day";
    QTest::newRow("100 minutes in an hour")
        << facts << 0 << false << 100 << Mistake::HundredNotSixty << "hundred-not-sixty"
        << "an hour has 60 minutes"
        << "60 minutes in an hour";
    // 12 is half of the right 24 and gets a lesson that adds the two halves. The 60 in the next
    // row is the answer to fact 0, so it counts as another fact's number.
    QTest::newRow("12 hours in a day")
        << facts << 1 << false << 12 << Mistake::HalfDayNotDay << "half-day-not-day"
        << "12 + 12 = 24."
        << "24 hours in a day";
    QTest::newRow("60 hours in a day: another fact's number")
        << facts << 1 << false << 60 << Mistake::OtherFact << "other-fact"
        << "minutes, hours, days or seconds?"
        << "the time facts";
}

void tst_daytasks::mistakesAndTheirLessons() {
    QFETCH(TaskKind, kind);
    QFETCH(int, time);
    QFETCH(bool, askPart);
    QFETCH(int, given);
    QFETCH(Mistake, mistake);
    QFETCH(QString, code);
    QFETCH(QString, lesson);
    QFETCH(QString, name);
    const Exercise e = exercise(kind, time, askPart);
    const Task& task = taskOf(kind);
    Given answer;
    // The form decides how the row's number becomes an answer. For hands, a negative number gives
    // each hand the other's place; otherwise they stand as at the given time. A reading is split
    // into hour and minute, 780 into 13 and 0, and anything else goes in as a bare number.
    if (task.formOf(e) == Form::Hands) {
        const Hands right = handsOf(time);
        answer = Given::ofHands(given < 0 ? Hands{right.minute, right.hour} : handsOf(given));
    } else if (task.formOf(e) == Form::Reading) {
        answer = Given::ofReading(given / 60, given % 60);
    } else {
        answer = Given::ofCount(given);
    }
    const Diagnosis d = task.check(e, answer);
    QCOMPARE(d.mistake, mistake);
    QCOMPARE(QString::fromLatin1(mistakeCode(d.mistake)), code);
    const QString said = Feedback::explain(d, e);
    QVERIFY2(said.contains(lesson), qPrintable(said));
    // This advice is made from the mistake and the kind of task alone, without the exercise, so it
    // names what to practise and not the time that was asked.
    QCOMPARE(Feedback::practiseNext({d.mistake}, kind),
             QStringLiteral("To practise: %1.").arg(name));
    // The teacher's view names it in the teacher's words, not by its code.
    QVERIFY(teacher::Names::mistake(code) != code);
}

QTEST_GUILESS_MAIN(tst_daytasks)
#include "tst_daytasks.moc"
