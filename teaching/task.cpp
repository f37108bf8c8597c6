#include "teaching/task.h"

#include "clock/timewords.h"
#include "platform/translations.h"
#include "teaching/feedback.h"
#include "teaching/howlong.h"
#include "teaching/paper.h"
#include "teaching/readtheclock.h"
#include "teaching/settheclock.h"

namespace teaching {

void Task::fill(Exercise&, Level, int, platform::Random&) const {}

QString Task::spoken(const Exercise&, const QString& question) const {
    return question;
}

AnswerControl Task::controlOf(const Exercise& e) const {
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
        return checkReading(e.time, given.hour, given.minute);
    case Form::Count:
        return checkMinutes(e.minutes, e.time, given.minutes, minutesOf(e.unit));
    }
    return {Mistake::Wrong, 0};
}

std::optional<int> Task::shownWrong(const Exercise&, const Given&) const {
    return std::nullopt;
}

bool Task::rightShownOnDial(const Exercise&) const {
    return true;
}

QString Task::keyText(int time, int, Level, const QString& language) const {
    return Paper::written(language, time);
}

const std::vector<const Task*>& allTasks() {
    static const SetTheClock set;
    static const ReadTheClock read;
    static const HowLong howLong;
    static const std::vector<const Task*> tasks{&set, &read, &howLong};
    return tasks;
}

const std::vector<const Task*>& paperTasks() {
    static const std::vector<const Task*> tasks{
        &taskOf(TaskKind::ReadClock), &taskOf(TaskKind::SetClock), &taskOf(TaskKind::HowLong)};
    return tasks;
}

const Task* taskNumbered(int stored) {
    for (const Task* task : allTasks())
        if (int(task->kind()) == stored) return task;
    return nullptr;
}

const Task& taskOf(TaskKind kind) {
    const Task* task = taskNumbered(int(kind));
    return task ? *task : *allTasks().front();
}

} // namespace teaching
