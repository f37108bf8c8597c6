/*
 * Checks, with Qt Test, the exercises that compare how long events last: what comparisonOf makes
 * at a level, its sentences in English, German and French, and the mistake found in a child's
 * answer. The data functions fill tables, and the test of the same name runs once for a row and
 * reads it with QFETCH. Spans and events run side by side, so an answer names a position in the
 * spans, not an event's number. The installed language is shared state: words() changes it, and
 * the lessons expected later rely on its return to English.
 */
#include "platform/random.h"
#include "platform/translations.h"
#include "teaching/comparedurations.h"

#include <QTest>
#include <set>

using namespace teaching;

Q_DECLARE_METATYPE(teaching::Level)
Q_DECLARE_METATYPE(teaching::Mistake)
Q_DECLARE_METATYPE(teaching::Comparison)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// The same number every time it is asked.
class Fixed : public platform::Random {
  public:
    void reseed(double) override {}
    double next() override { return 0.37; }
};

// Minutes after twelve on a 12-hour dial: 2:45 gives 2 * 60 + 45 = 165, and an hour of 12 counts
// as 0. Within one afternoon such numbers can be compared directly.
int at(int hour, int minute) {
    return hour % 12 * 60 + minute;
}

// The events by their place in the list of names: 0 Film, 1 Football practice, 2 Bus ride,
// 3 Swimming.
Comparison pair(Span first, Span second) {
    return Comparison{{first, second}, {0, 3}};
}

// The spans are the film's, the swimming's and the bus ride's. At position 1 the event number is
// 3, so mixing up the two would print Football practice for Swimming.
Comparison three(Span a, Span b, Span c) {
    return Comparison{{a, b, c}, {0, 3, 2}};
}

} // namespace

// Comparing durations: what each level compares, its words in each language, and the mistakes
// children make with their lesson.
class tst_comparedurations : public QObject {
    Q_OBJECT
  private slots:
    void cleanup();
    void itemsOfEachLevel_data();
    void itemsOfEachLevel();
    void words_data();
    void words();
    void whichIsLonger_data();
    void whichIsLonger();
    void inOrder_data();
    void inOrder();
    void theTaskChecksAPick();
};

// Qt Test calls this after a row as well as after a test without rows. Without it the language of
// the last row in words() would stay installed.
void tst_comparedurations::cleanup() {
    platform::installTranslations({QStringLiteral("en")});
}

void tst_comparedurations::itemsOfEachLevel_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("step"); // of the starts and the lengths
    // Of 500, at least this many where the shortest ends after the longest: from half past on,
    // half the pairs, so that ending later is no sign of lasting longer.
    QTest::addColumn<int>("laterEndsShorter");
    QTest::newRow("o'clock: two events in whole hours") << Level::OClock << 2 << 60 << 1;
    QTest::newRow("half past: two in half hours, the later end not always the longer")
        << Level::HalfPast << 2 << 30 << 250;
    QTest::newRow("quarter hours: two") << Level::Quarters << 2 << 15 << 250;
    QTest::newRow("five minutes: three in order") << Level::FiveMinutes << 3 << 5 << 1;
    QTest::newRow("any minute: three in order") << Level::AnyMinute << 3 << 1 << 1;
}

void tst_comparedurations::itemsOfEachLevel() {
    QFETCH(Level, level);
    QFETCH(int, events);
    QFETCH(int, step);
    QFETCH(int, laterEndsShorter);
    int traps = 0;
    for (std::uint32_t draw = 0; draw < 500; ++draw) {
        const Comparison c = comparisonOf(level, draw);
        QCOMPARE(int(c.spans.size()), events);
        QCOMPARE(std::set<int>(c.events.begin(), c.events.end()).size(), size_t(events));
        std::set<int> lengths;
        for (const Span& s : c.spans) {
            QCOMPARE(s.start % step, 0);
            QCOMPARE(s.minutes % step, 0);
            // In minutes this is from 60 up to, but not including, 660. No span passes twelve,
            // where the dial starts again, so the ends can be compared as plain sums below.
            QVERIFY(s.start >= at(1, 0) && s.start + s.minutes < at(11, 0)); // one afternoon
            lengths.insert(s.minutes);
        }
        // Equal lengths would leave two right orders, or no single longest event to pick.
        QCOMPARE(int(lengths.size()), events); // never two as long
        const std::vector<int> order = c.shortestFirst();
        const Span &shortest = c.spans[size_t(order.front())],
                   &longest = c.spans[size_t(order.back())];
        // A true comparison adds 1. With 2:00 to 2:45 and 3:00 to 3:30 the shorter ends at 210 and
        // the longer at 165, so the pair counts; equal ends add nothing.
        traps += shortest.start + shortest.minutes > longest.start + longest.minutes;
    }
    QVERIFY2(traps >= laterEndsShorter, qPrintable(QString::number(traps)));
}

void tst_comparedurations::words_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<Comparison>("comparison");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("key");
    const Comparison two = pair({at(2, 0), 45}, {at(3, 30), 30});
    // The lengths are 50, 20 and 35 minutes. The question keeps the order given here, while the
    // answer and the key sort them to 20, 35, 50.
    const Comparison order = three({at(1, 15), 50}, {at(2, 0), 20}, {at(4, 5), 35});
    QTest::newRow("en: which takes longer")
        << "en" << two << "Which takes longer: Film or Swimming?"
        << "Film takes longer: 45 minutes."
        << "Film (45 min; Swimming 30 min)";
    QTest::newRow("de: which takes longer")
        << "de" << two << "Was dauert länger: Film oder Schwimmen?"
        << "Film dauert länger: 45 Minuten."
        << "Film (45 min; Schwimmen 30 min)";
    // French sets a no-break space before the colon, the semicolon and the question mark. The
    // comparison is exact, so an ordinary space there would fail.
    QTest::newRow("fr: which takes longer")
        << "fr" << two
        << QStringLiteral("Qu'est-ce qui dure le plus longtemps\u00a0: Film ou Piscine\u00a0?")
        << QStringLiteral("Film dure plus longtemps\u00a0: 45 minutes.")
        << QStringLiteral("Film (45 min\u00a0; Piscine 30 min)");
    QTest::newRow("en: three in order")
        << "en" << order << "Put them in order, the shortest first: Film, Swimming, Bus ride."
        << "The shortest first: Swimming 20 min, Bus ride 35 min, Film 50 min."
        << "Swimming 20 min, Bus ride 35 min, Film 50 min";
    QTest::newRow("de: three in order")
        << "de" << order << "Ordne nach der Dauer, das Kürzeste zuerst: Film, Schwimmen, Busfahrt."
        << "Das Kürzeste zuerst: Schwimmen 20 min, Busfahrt 35 min, Film 50 min."
        << "Schwimmen 20 min, Busfahrt 35 min, Film 50 min";
    QTest::newRow("fr: three in order")
        << "fr" << order
        << QStringLiteral(
               "Range-les du plus court au plus long\u00a0: Film, Piscine, Trajet en bus.")
        << QStringLiteral("Le plus court d'abord\u00a0: Piscine 20 min, Trajet en bus 35 min, Film "
                          "50 min.")
        << "Piscine 20 min, Trajet en bus 35 min, Film 50 min";
}

void tst_comparedurations::words() {
    QFETCH(QString, language);
    QFETCH(Comparison, comparison);
    QFETCH(QString, question);
    QFETCH(QString, right);
    QFETCH(QString, key);
    // The three functions below take no language, so the translation has to be installed before
    // they are called.
    platform::installTranslations({language});
    QCOMPARE(CompareDurations::questionFor(comparison), question);
    QCOMPARE(CompareDurations::rightAnswerFor(comparison), right);
    QCOMPARE(CompareDurations::keyFor(comparison), key);
}

void tst_comparedurations::whichIsLonger_data() {
    QTest::addColumn<Comparison>("comparison");
    // A position in the spans: 0 is the film and 1 is swimming, although swimming is number 3
    // among the events.
    QTest::addColumn<int>("picked");
    QTest::addColumn<Mistake>("mistake");
    QTest::addColumn<QString>("lesson");
    // The film, 2:00 to 2:45, is longer; swimming, 3:30 to 4:00, ends later.
    const Comparison trap = pair({at(2, 0), 45}, {at(3, 30), 30});
    // The film, 2:00 to 3:00, is longer and ends later.
    const Comparison plain = pair({at(2, 0), 60}, {at(2, 15), 30});
    QTest::newRow("the longer picked") << trap << 0 << Mistake::Right << "";
    QTest::newRow("the one that ends later picked, though shorter")
        << trap << 1 << Mistake::EndsLater
        << "Ending later does not mean taking longer. Count the minutes of each from its start "
           "to its end: Film 45 min, Swimming 30 min.";
    // Both end at 4:00: the film, 3:00 to 4:00, is the shorter.
    const Comparison sameEnd = pair({at(3, 0), 60}, {at(1, 0), 180});
    // An end has to be strictly later to count as later. Both sums here are 240, 180 + 60 and 60 +
    // 180, so the lesson without the remark on ending later is expected.
    QTest::newRow("the shorter picked, both ending at the same time: not 'ends later'")
        << sameEnd << 0 << Mistake::Wrong
        << "Count the minutes of each from its start to its end: Film 60 min, Swimming 180 min.";
    QTest::newRow("the shorter picked, which ends earlier too")
        << plain << 1 << Mistake::Wrong
        << "Count the minutes of each from its start to its end: Film 60 min, Swimming 30 min.";
}

void tst_comparedurations::whichIsLonger() {
    QFETCH(Comparison, comparison);
    QFETCH(int, picked);
    QFETCH(Mistake, mistake);
    QFETCH(QString, lesson);
    // The check needs only the spans; the names come in with the lesson, which takes the whole
    // comparison. For a right pick no lesson is compared, so its row leaves it empty.
    const Diagnosis d = checkLongest(comparison.spans, picked);
    QCOMPARE(d.mistake, mistake);
    if (mistake != Mistake::Right) QCOMPARE(CompareDurations::lessonFor(comparison, d), lesson);
}

void tst_comparedurations::inOrder_data() {
    // Positions in the spans: 0 the film, 1 swimming, 2 the bus. The lengths 50, 20, 35 sort to 1,
    // 2, 0 and the ends 125, 140, 280 to 0, 1, 2, so the right order and the one by ends can be
    // told apart.
    QTest::addColumn<std::vector<int>>("order");
    QTest::addColumn<Mistake>("mistake");
    QTest::addColumn<QString>("lesson");
    // Film 1:15 to 2:05 (50), swimming 2:00 to 2:20 (20), the bus 4:05 to 4:40 (35).
    QTest::newRow("shortest first") << std::vector<int>{1, 2, 0} << Mistake::Right << "";
    QTest::newRow("longest first") << std::vector<int>{0, 2, 1} << Mistake::OrderReversed
                                   << "The shortest comes first and the longest last. Count the "
                                      "minutes of each from its start to its end: Film 50 min, "
                                      "Swimming 20 min, Bus ride 35 min.";
    QTest::newRow("by when they end") << std::vector<int>{0, 1, 2} << Mistake::EndsLater
                                      << "Ending later does not mean taking longer. Count the "
                                         "minutes of each from its start to its end: Film 50 min, "
                                         "Swimming 20 min, Bus ride 35 min.";
    QTest::newRow("another order") << std::vector<int>{1, 0, 2} << Mistake::Wrong
                                   << "Count the minutes of each from its start to its end: Film "
                                      "50 min, Swimming 20 min, Bus ride 35 min.";
    // Position 2, the bus, is missing and swimming stands twice. Such an order still gets a
    // diagnosis and the general lesson.
    QTest::newRow("one event twice") << std::vector<int>{1, 1, 0} << Mistake::Wrong
                                     << "Count the minutes of each from its start to its end: "
                                        "Film 50 min, Swimming 20 min, Bus ride 35 min.";
}

void tst_comparedurations::inOrder() {
    QFETCH(std::vector<int>, order);
    QFETCH(Mistake, mistake);
    QFETCH(QString, lesson);
    const Comparison c = three({at(1, 15), 50}, {at(2, 0), 20}, {at(4, 5), 35});
    const Diagnosis d = checkOrder(c.spans, order);
    QCOMPARE(d.mistake, mistake);
    if (mistake != Mistake::Right) QCOMPARE(CompareDurations::lessonFor(c, d), lesson);
}

// In a round, two events are a pick of two names; three, their numbers in order ("213").
void tst_comparedurations::theTaskChecksAPick() {
    const Task& task = taskOf(TaskKind::CompareDurations);
    QCOMPARE(QString::fromLatin1(task.paperKey()), QStringLiteral("compare"));
    QCOMPARE(QString::fromLatin1(mistakeCode(Mistake::EndsLater)), QStringLiteral("ends-later"));
    QCOMPARE(QString::fromLatin1(mistakeCode(Mistake::OrderReversed)),
             QStringLiteral("order-reversed"));
    for (const Level level : {Level::Quarters, Level::AnyMinute}) {
        Exercise e;
        e.kind = TaskKind::CompareDurations;
        Fixed random;
        task.fill(e, level, 0, random);
        const Comparison c = CompareDurations::comparisonOf(e);
        const std::vector<int> order = c.shortestFirst();
        int answer = order.back();
        if (c.inOrder()) {
            answer = 0;
            // Turns positions into digits counted from 1: the order 1, 0, 2 gives 2, then 21, then
            // 213.
            for (int i : order)
                answer = answer * 10 + i + 1;
        }
        QCOMPARE(task.controlOf(e) == AnswerControl::Choices, !c.inOrder());
        QCOMPARE(task.check(e, Given::ofCount(answer)).mistake, Mistake::Right);
        // 999 is no order of the digits 1 to 3, and with two events the front of the order is the
        // shorter one, so neither may pass as right.
        QVERIFY(task.check(e, Given::ofCount(c.inOrder() ? 999 : order.front())).mistake !=
                Mistake::Right);
    }
}

// Runs the tests without a GUI application. The moc file is included after it because the class
// with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_comparedurations)
#include "tst_comparedurations.moc"
