/*
 * Gives tasks their usual behaviour and holds the one shared object of each. A task's formOf()
 * steers both the control shown and the rule an answer is checked by. Lookups run through
 * allTasks(): taskNumbered() searches it, and hasTask(), taskOf() and the worksheet lists build on
 * that.
 */
#include "teaching/task.h"

#include "clock/timewords.h"
#include "platform/translations.h"
#include "teaching/comparedurations.h"
#include "teaching/daytime.h"
#include "teaching/feedback.h"
#include "teaching/fromtwentyfour.h"
#include "teaching/howlong.h"
#include "teaching/paper.h"
#include "teaching/readtheclock.h"
#include "teaching/settheclock.h"
#include "teaching/timefacts.h"
#include "teaching/totwentyfour.h"
#include "teaching/wordproblem.h"

namespace teaching {

void Task::fill(Exercise&, Level, int, platform::Random&) const {}

QString Task::spoken(const Exercise&, const QString& question) const {
    return question;
}

AnswerControl Task::controlOf(const Exercise& e) const {
    // Offered choices come before the form: a Reading exercise is picked from choices when fill()
    // offered them, and typed otherwise.
    if (e.offersChoices) return AnswerControl::Choices;
    return formOf(e) == Form::Hands ? AnswerControl::Hands : AnswerControl::TypedBox;
}

QString Task::choiceText(const Exercise& e, int choice) const {
    return Feedback::timeText(e.choices[choice]);
}

QString Task::placeholder() const {
    return words::timeHint(platform::programLanguage());
}

DialSetUp Task::dialFor(const Exercise& e) const {
    return DialSetUp{.hands = handsOf(e.time)};
}

Diagnosis Task::check(const Exercise& e, const Given& given) const {
    switch (formOf(e)) {
    case Form::Hands:
        return checkHands(e.answer(), given.hands, startOf(e), given.geared);
    case Form::Reading:
        return checkReading(e.time, given.hour, given.minute, given.said);
    case Form::Count:
        return checkMinutes(e.minutes, e.time, given.minutes, minutesOf(e.unit));
    }
    // A form with no case above gets a plain wrong.
    return {Mistake::Wrong, 0};
}

std::optional<int> Task::shownWrong(const Exercise&, const Given&) const {
    return std::nullopt;
}

bool Task::rightShownOnDial(const Exercise&) const {
    return true;
}

QString Task::askedText(int asked) const {
    return TimeOfDay(asked).text();
}

QString Task::lesson(const Exercise& e, const Diagnosis& d) const {
    return Feedback::explain(d, e);
}

QString Task::keyText(int time, int, Level, const QString& language) const {
    return Paper::written(language, time);
}

// Passes on only the time and length; a task that makes its item from the draw number has to
// override this and paintItem(), or the number is lost.
QString Task::keyOf(const PaperItem& item, Level level, const QString& language) const {
    return keyText(item.time, item.minutes, level, language);
}

void Task::paintItem(QPainter& painter, const Paper& paper, const QRectF& cell,
                     const PaperItem& item) const {
    paintCell(painter, paper, cell, item.time, item.minutes);
}

int Task::columnsOnPaper(int items) const {
    // Four items make two rows of two and six make three rows of two; nine make three rows of
    // three.
    return items == 4 || items == 6 ? 2 : 3;
}

// The tasks are built at the first call and live on until the program ends, so the pointers handed
// out stay good. The first entry matters: taskOf() falls back to it.
const std::vector<const Task*>& allTasks() {
    static const SetTheClock set;
    static const ReadTheClock read;
    static const HowLong howLong;
    static const DayTime dayTime;
    static const ToTwentyFour toTwentyFour;
    static const FromTwentyFour fromTwentyFour;
    static const TimeFacts timeFacts;
    static const WordProblem problems;
    static const CompareDurations compare;
    static const std::vector<const Task*> tasks{&set,       &read,         &howLong,
                                                &dayTime,   &toTwentyFour, &fromTwentyFour,
                                                &timeFacts, &problems,     &compare};
    return tasks;
}

const std::vector<const Task*>& paperTasks() {
    static const std::vector<const Task*> tasks{
        &taskOf(TaskKind::ReadClock), &taskOf(TaskKind::SetClock), &taskOf(TaskKind::HowLong)};
    return tasks;
}

const std::vector<const Task*>& aloneOnPaperTasks() {
    static const std::vector<const Task*> tasks{&taskOf(TaskKind::WordProblem),
                                                &taskOf(TaskKind::CompareDurations)};
    return tasks;
}

const Task* taskNumbered(int stored) {
    // Compares as numbers, so a stored value that names no kind matches nothing and gives null.
    for (const Task* task : allTasks())
        if (int(task->kind()) == stored) return task;
    return nullptr;
}

bool hasTask(TaskKind kind) {
    return taskNumbered(int(kind)) != nullptr;
}

// Gives a task even for a kind that has none, namely the set-the-clock task, so ask hasTask()
// first where the difference matters.
const Task& taskOf(TaskKind kind) {
    const Task* task = taskNumbered(int(kind));
    return task ? *task : *allTasks().front();
}

} // namespace teaching
