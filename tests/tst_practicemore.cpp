#include "clock/practicelock.h"
#include "clock/settingkeys.h"
#include "clock/timewords.h"
#include "fakes.h"
#include "practice/childbutton.h"
#include "practice/exercisepicture.h"
#include "practice/frmpractice.h"
#include "practice/whoispractising.h"
#include "teaching/comparedurations.h"
#include "teaching/feedback.h"
#include "teaching/task.h"
#include "teaching/timefacts.h"
#include "teaching/wordproblem.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace teaching;
using Kind = teaching::TaskKind;

Q_DECLARE_METATYPE(teaching::Level)
Q_DECLARE_METATYPE(teaching::TaskKind)

namespace {

// How an answer is given in the window: a choice's button, typed, or the hands.
struct Answer {
    int choice = -1;
    QString typed;
    std::optional<int> handsAt;
    Given given; // as the task is given it to check
};

Answer picked(const Task& t, const Exercise& e, int choice) {
    return {choice, {}, {}, Given::picked(t.formOf(e), e.choices[size_t(std::max(choice, 0))])};
}

Answer typedTime(int time) {
    return {-1,
            Feedback::typedTime(time),
            {},
            Given::ofReading(TimeOfDay(time).hour(), TimeOfDay(time).minute())};
}

Answer typedNumber(int n) {
    return {-1, QString::number(n), {}, Given::ofCount(n)};
}

// The choice whose value the task judges as `wanted` (right, or any named mistake).
int choiceJudged(const Task& t, const Exercise& e, bool right) {
    for (int k = 0; k < t.choiceCount(e); ++k) {
        const Mistake m = t.check(e, Given::picked(t.formOf(e), e.choices[size_t(k)])).mistake;
        if (right ? m == Mistake::Right : m != Mistake::Right && m != Mistake::Wrong) return k;
    }
    return -1;
}

QString orderTyped(const std::vector<int>& order) {
    QString typed;
    for (int i : order)
        typed += QString::number(i + 1);
    return typed;
}

// The right answer, or a wrong one that a rule of the task names, as a child would give it.
Answer answerFor(const Exercise& e, bool right) {
    const Task& t = taskOf(e.kind);
    switch (e.kind) {
    case Kind::DayTime:
        return picked(t, e, choiceJudged(t, e, right));
    case Kind::ToTwentyFour: // the first time is midnight, and "24:00" is its own mistake
        return right ? Answer{-1, QStringLiteral("0:00"), {}, Given::ofReading(0, 0)}
                     : Answer{-1, QStringLiteral("24:00"), {}, Given::ofReading(24, 0)};
    case Kind::FromTwentyFour: {
        const int at = right ? e.time : e.time + 60;
        return {-1, {}, at, Given::ofHands(handsOf(at))};
    }
    case Kind::TimeFacts: // minutes in an hour: a hundred is its own mistake
        return typedNumber(right ? TimeFacts::answerOf(e.time) : 100);
    case Kind::WordProblem: {
        // Wrong: the times taken as numbers, or added where they are taken away and back.
        const Problem p = WordProblem::problemOf(e);
        const auto asNumber = [](int time) {
            return TimeOfDay(time).hour() * 100 + TimeOfDay(time).minute();
        };
        if (!p.asksTime())
            return typedNumber(right ? p.minutes : asNumber(p.end()) - asNumber(p.start));
        const int turnedRound = p.unknown == Unknown::End
                                    ? TimeOfDay(p.start).plus(-p.minutes).minutes()
                                    : TimeOfDay(p.end()).plus(p.minutes).minutes();
        return typedTime(right ? p.answer() : turnedRound);
    }
    case Kind::CompareDurations: {
        const Comparison c = CompareDurations::comparisonOf(e);
        if (!c.inOrder()) return picked(t, e, choiceJudged(t, e, right));
        std::vector<int> order = c.shortestFirst();
        if (!right) std::reverse(order.begin(), order.end());
        return typedNumber(orderTyped(order).toInt());
    }
    default:
        return {};
    }
}

void give(frmPractice& w, const Answer& a) {
    if (a.choice >= 0) return w.cmdChoice[size_t(a.choice)]->click();
    if (a.handsAt) {
        w.setHands(handsOf(*a.handsAt));
    } else {
        QVERIFY(w.txtAnswer->isVisibleTo(&w));
        w.txtAnswer->setText(a.typed);
    }
    w.cmdCheck->click();
}

} // namespace

// The kinds after Practice's three buttons, played through the window from its More Exercises
// menu: each with its own question, control, check and lesson, and kept like the others.
class tst_practicemore : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void menuHoldsEveryLaterKind();
    void eachKindPlayed_data();
    void eachKindPlayed();
    void factTypedInWords();
    void twoEventsOfferTwoChoices();
    void twentyFourHoursTyped_data();
    void twentyFourHoursTyped();
    void pictureWithTheDial_data();
    void pictureWithTheDial();
    void aButtonTakesTheKindBack();
    void lockHoldsALaterKind();
    void lockRowsOfEveryKindAccepted_data();
    void lockRowsOfEveryKindAccepted();

  private:
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<frmPractice> window;
    void open(const QString& who) {
        window = std::make_unique<frmPractice>();
        window->resize(756, 601);
        window->setUp();
        for (ChildButton* b : window->who()->buttons())
            if (b->text() == who) b->click();
    }
    QAction* entryFor(Kind kind) const {
        return window->findChild<QAction*>(QStringLiteral("mnuMoreKind%1").arg(int(kind)));
    }
};

void tst_practicemore::init() {
    world = std::make_unique<FakeWorld>();
    world->random.values = {0.0}; // always the first item left
    QString ada;
    world->results.addChild(QStringLiteral("Ada"), 1, &ada);
    open(QStringLiteral("Guest"));
}

void tst_practicemore::cleanup() {
    window.reset();
    world.reset();
}

// The teacher reaches each later kind from the window's menu, by the keyboard too.
void tst_practicemore::menuHoldsEveryLaterKind() {
    frmPractice& w = *window;
    QVERIFY(w.actions().contains(w.mnuMore));
    QVERIFY(w.mnuMore->menu());
    QVERIFY(w.mnuMore->text().contains(QLatin1Char('&'))); // Alt and its letter open it
    QCOMPARE(w.mnuMore->menu()->actions().size(), kTaskKinds - 3);
    for (int k = 3; k < kTaskKinds; ++k) {
        QAction* entry = entryFor(Kind(k));
        QVERIFY(entry && entry->isCheckable() && entry->isEnabled() && !entry->isChecked());
        QCOMPARE(entry->text(), taskOf(Kind(k)).name());
    }
    QVERIFY(w.optSetClock->isChecked()); // untouched, the window is as it was
}

void tst_practicemore::eachKindPlayed_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Level>("level");
    QTest::newRow("times of day, picked") << Kind::DayTime << Level::OClock;
    QTest::newRow("24-hour time of a face, typed") << Kind::ToTwentyFour << Level::OClock;
    QTest::newRow("a 24-hour time, set on the hands") << Kind::FromTwentyFour << Level::OClock;
    QTest::newRow("time facts, typed") << Kind::TimeFacts << Level::OClock;
    QTest::newRow("word problem, a time typed") << Kind::WordProblem << Level::OClock;
    QTest::newRow("word problem across the hour") << Kind::WordProblem << Level::FiveMinutes;
    QTest::newRow("three events put in order, typed")
        << Kind::CompareDurations << Level::FiveMinutes;
}

// A named child: the kind's question and control, a wrong answer told the task's own lesson,
// then a right one praised; both kept with the kind and level.
void tst_practicemore::eachKindPlayed() {
    QFETCH(Kind, kind);
    QFETCH(Level, level);
    open(QStringLiteral("Ada"));
    frmPractice& w = *window;
    w.cboLevel->setCurrentIndex(int(level));
    entryFor(kind)->trigger();
    QCOMPARE(w.round().front().kind, kind);
    QVERIFY(entryFor(kind)->isChecked());
    QVERIFY(!w.optSetClock->isChecked() && !w.optReadClock->isChecked() &&
            !w.optHowLong->isChecked());
    const Exercise e = w.round().front();
    const Task& t = taskOf(kind);
    QCOMPARE(w.Question.Caption, t.question(e, false));
    const AnswerControl control = t.controlOf(e);
    QCOMPARE(w.cmdChoice[0]->isVisibleTo(&w), control == AnswerControl::Choices);
    QCOMPARE(w.txtAnswer->isVisibleTo(&w), control == AnswerControl::TypedBox);

    const Answer wrong = answerFor(e, false);
    give(w, wrong);
    QCOMPARE(world->results.recordedAnswers.size(), size_t(1));
    const platform::AnswerEntry& kept = world->results.recordedAnswers.back();
    QCOMPARE(kept.kind, int(kind));
    QCOMPARE(kept.level, int(level));
    QCOMPARE(kept.asked, e.time);
    QVERIFY(kept.mistake != QLatin1String(mistakeCode(Mistake::Wrong)));
    QVERIFY(kept.mistake != QLatin1String(mistakeCode(Mistake::Right)));
    const Diagnosis d = t.check(e, wrong.given);
    QCOMPARE(kept.mistake, QLatin1String(mistakeCode(d.mistake)));
    QCOMPARE(w.reward().Feedback.Caption, t.lesson(e, d));
    QVERIFY(w.reward().Feedback.Caption != Feedback::explain({Mistake::Wrong}, e));

    give(w, answerFor(e, true));
    QCOMPARE(world->results.recordedAnswers.size(), size_t(2));
    QCOMPARE(world->results.recordedAnswers.back().mistake, QLatin1String("right"));
    QCOMPARE(world->results.recordedAnswers.back().kind, int(kind));
    QCOMPARE(w.reward().Feedback.Caption, Feedback::praise());
}

void tst_practicemore::twentyFourHoursTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept"); // the mistake's code; empty when the box said what to type
    QTest::newRow("midnight as 0:00") << "0:00"
                                      << "right";
    QTest::newRow("midnight as 00.00 Uhr") << "00.00 Uhr"
                                           << "right";
    QTest::newRow("midnight as 24:00, told apart") << "24:00"
                                                   << "midnight-as-twenty-four";
    QTest::newRow("midnight as 12:00, not read as the dial's twelve") << "12:00"
                                                                      << "midnight-as-twelve";
    QTest::newRow("words are the dial's, not a 24-hour time") << "twelve o'clock"
                                                              << "";
    QTest::newRow("an hour past 24") << "25:00"
                                     << "";
}

// The 24-hour box reads the hour as typed: 24:00 and 12:00 are not the dial's twelve.
void tst_practicemore::twentyFourHoursTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    open(QStringLiteral("Ada"));
    frmPractice& w = *window;
    entryFor(Kind::ToTwentyFour)->trigger();
    QCOMPARE(w.round().front().time, 0);
    w.txtAnswer->setText(typed);
    w.cmdCheck->click();
    const auto& answers = world->results.recordedAnswers;
    if (kept.isEmpty()) {
        QVERIFY(answers.empty());
        QCOMPARE(w.reward().Feedback.Caption,
                 QStringLiteral("Type the time as a 24-hour clock shows it, like 15:30."));
        return;
    }
    QCOMPARE(answers.size(), size_t(1));
    QCOMPARE(answers.back().answered, typed);
    QCOMPARE(answers.back().mistake, kept);
}

// Two events to compare offer their two names, not four buttons.
// A fact typed in words is read; what is not a number is asked for as a number, not as minutes.
void tst_practicemore::factTypedInWords() {
    entryFor(Kind::TimeFacts)->trigger();
    open(QStringLiteral("Guest"));
    frmPractice& w = *window;
    const Exercise& e = w.round().front();
    w.txtAnswer->setText(QStringLiteral("a few"));
    w.cmdCheck->click();
    QCOMPARE(w.reward().Feedback.Caption, QStringLiteral("Type the answer as a number, like 25."));
    QCOMPARE(w.current(), 0);
    const int right = TimeFacts::answerOf(e.time);
    QVERIFY(right <= 60);
    w.txtAnswer->setText(words::numberInWords(QStringLiteral("en"), right).toUpper());
    w.cmdCheck->click();
    QCOMPARE(w.reward().Feedback.Caption, Feedback::praise());
}

void tst_practicemore::twoEventsOfferTwoChoices() {
    frmPractice& w = *window;
    entryFor(Kind::CompareDurations)->trigger();
    const Exercise& e = w.round().front();
    QVERIFY(e.offersChoices);
    QVERIFY(w.cmdChoice[0]->isVisibleTo(&w) && w.cmdChoice[1]->isVisibleTo(&w));
    QVERIFY(!w.cmdChoice[2]->isVisibleTo(&w) && !w.cmdChoice[3]->isVisibleTo(&w));
    QVERIFY(!w.cmdCheck->isVisibleTo(&w));
    QCOMPARE(w.cmdChoice[1]->text(), taskOf(Kind::CompareDurations).choiceText(e, 1));
}

void tst_practicemore::pictureWithTheDial_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("shows");
    using Shows = practice::ExercisePicture::Shows;
    QTest::newRow("reading the clock: the dial alone") << Kind::ReadClock << int(Shows::Nothing);
    QTest::newRow("times of day: the picture of the day")
        << Kind::DayTime << int(Shows::DayPicture);
    QTest::newRow("24-hour time: the picture of the day")
        << Kind::ToTwentyFour << int(Shows::DayPicture);
    QTest::newRow("a 24-hour time to set: the dial alone")
        << Kind::FromTwentyFour << int(Shows::Nothing);
    QTest::newRow("time facts: the question alone") << Kind::TimeFacts << int(Shows::Nothing);
    QTest::newRow("word problem: the story alone") << Kind::WordProblem << int(Shows::Nothing);
    QTest::newRow("comparing: the pairs of faces") << Kind::CompareDurations << int(Shows::Item);
}

// The picture a task asks for shows with its exercise, and goes at the round's end.
void tst_practicemore::pictureWithTheDial() {
    QFETCH(Kind, kind);
    QFETCH(int, shows);
    using Shows = practice::ExercisePicture::Shows;
    frmPractice& w = *window;
    if (QAction* entry = entryFor(kind))
        entry->trigger();
    else
        w.optReadClock->setChecked(true);
    QCOMPARE(int(w.picture().shows()), shows);
    QCOMPARE(w.picture().dayBox()->isVisibleTo(&w), shows == int(Shows::DayPicture));
    QCOMPARE(w.picture().itemBox()->isVisibleTo(&w), shows == int(Shows::Item));
    if (qEnvironmentVariableIsSet("HORAVIO_SAVE_PRACTICE"))
        w.grab().save(QStringLiteral("/tmp/practice_%1.png").arg(int(kind)));
    for (int i = 0; i < kRoundLength; ++i) { // twice wrong or right, then on
        const Exercise& e = w.round()[w.current()];
        w.txtAnswer->setText(taskOf(kind).formOf(e) == Form::Count ? QStringLiteral("1")
                                                                   : QStringLiteral("10:00"));
        for (int t = 0; t < 2 && w.cmdCheck->isEnabled(); ++t) {
            if (w.cmdChoice[0]->isVisibleTo(&w))
                w.cmdChoice[0]->click();
            else
                w.cmdCheck->click();
        }
        w.cmdNext->click();
    }
    QCOMPARE(w.current(), kRoundLength);
    QCOMPARE(int(w.picture().shows()), int(Shows::Nothing));
    QVERIFY(!w.picture().dayBox()->isVisibleTo(&w) && !w.picture().itemBox()->isVisibleTo(&w));
}

// Back on a button, the menu's kind is no longer the one chosen; the choice is kept for next time.
void tst_practicemore::aButtonTakesTheKindBack() {
    entryFor(Kind::TimeFacts)->trigger();
    QCOMPARE(world->settings.number(QString(settingkeys::kPracticeKind), -1), int(Kind::TimeFacts));
    open(QStringLiteral("Guest")); // Practice opened again starts where the teacher left it
    QCOMPARE(window->round().front().kind, Kind::TimeFacts);
    QVERIFY(entryFor(Kind::TimeFacts)->isChecked());
    window->optReadClock->setChecked(true);
    QCOMPARE(window->round().front().kind, Kind::ReadClock);
    QVERIFY(!entryFor(Kind::TimeFacts)->isChecked());
}

// The teacher's lock on a later kind holds from the next round; its entries are greyed.
void tst_practicemore::lockHoldsALaterKind() {
    frmPractice& w = *window;
    QCOMPARE(practicelock::write(world->settings, world->results,
                                 {true, int(Kind::WordProblem), int(Level::Quarters)}),
             QString());
    QCOMPARE(practicelock::read(world->settings, world->results).kind, int(Kind::WordProblem));
    w.startRound();
    QCOMPARE(w.round().front().kind, Kind::WordProblem);
    QCOMPARE(w.round().front().level, Level::Quarters);
    QVERIFY(w.chkLock->isChecked());
    QVERIFY(entryFor(Kind::WordProblem)->isChecked());
    QVERIFY(!entryFor(Kind::WordProblem)->isEnabled() && !entryFor(Kind::DayTime)->isEnabled());
    QVERIFY(!w.optSetClock->isEnabled() && !w.optSetClock->isChecked());
}

void tst_practicemore::lockRowsOfEveryKindAccepted_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("sane");
    QTest::newRow("the first kind") << "0" << true;
    QTest::newRow("times of day") << "3" << true;
    QTest::newRow("comparing durations, the last") << "8" << true;
    QTest::newRow("a kind no task has") << "9" << false;
    QTest::newRow("below the first") << "-1" << false;
}

// The class's lock rows as the record brings them from the school's server: a later kind holds
// Practice; one no task has is refused, and horavio.conf's lock holds instead.
void tst_practicemore::lockRowsOfEveryKindAccepted() {
    QFETCH(QString, kind);
    QFETCH(bool, sane);
    QCOMPARE(practicelock::saneSetting(practicelock::kKindName, kind), sane);
    QVERIFY(world->results
                .setClassSettings({{practicelock::kOnName, "1"},
                                   {practicelock::kKindName, kind},
                                   {practicelock::kLevelName, "2"}})
                .ok());
    window->startRound();
    QCOMPARE(window->chkLock->isChecked(), sane);
    QCOMPARE(int(window->round().front().kind), sane ? kind.toInt() : int(Kind::SetClock));
}

QTEST_MAIN(tst_practicemore)
#include "tst_practicemore.moc"
