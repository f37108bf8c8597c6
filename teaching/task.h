// One kind of task a child is given, in Practice and on paper: the items it makes for a level,
// the words of its question and right answer in the program's language, the control the answer
// is given with, how the dial is set up, the form its answer is checked and explained in, and its
// cell on a worksheet. A window asks its task; it never asks which kind it is. Times in minutes
// past twelve, angles in degrees clockwise from twelve.
#pragma once

#include "clock/level.h"
#include "clock/taskkind.h"
#include "teaching/answer.h"
#include "teaching/diagnosis.h"
#include "teaching/exercise.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;
class QRectF;

namespace platform {
class Random;
}

namespace teaching {

class Paper;

// An item of a worksheet as its task sees it.
struct PaperItem {
    int time = 0;
    int minutes = 0;
    std::uint32_t draw = 0;
};

// How the child answers: by setting the hands, by picking one of four choices, or by typing.
enum class AnswerControl { Hands, Choices, TypedBox };

// The dial as an exercise shows it first.
struct DialSetUp {
    Hands hands{};
    // The minute hand's sweep, from its start round by its span (degrees).
    bool sweep = false;
    double sweepFrom = 0, sweepSpan = 0;
    // The hour hand's sweep, for an hour or more.
    bool hourSweep = false;
    double hourSweepFrom = 0, hourSweepSpan = 0;
    // The minute sweep follows the long hand as the child turns it.
    bool sweepFollowsHand = false;
    // Beside the dial, the picture of the part of the day its time falls in (daypicture.h).
    bool dayPicture = false;
    // In the dial's place, the item as a worksheet paints it: the pairs of faces compared.
    bool itemInstead = false;
};

class Task {
  public:
    virtual ~Task() = default;

    virtual TaskKind kind() const = 0;
    // The task's name in Practice, the teacher's view and the class record's export.
    virtual QString name() const = 0;
    // Its name on a worksheet, and on the command line ("read", "draw", "howlong").
    virtual QString paperName() const { return name(); }
    virtual const char* paperKey() const = 0;

    // What a round and a sheet draw their items from: the level's times past twelve, or for a
    // task of its own values (times of the whole day, facts) those.
    virtual std::vector<int> itemsOf(Level level) const { return timesOf(level); }

    // Practice. The task's own part of an exercise, once its time is drawn: `index` is its
    // place in the round.
    virtual void fill(Exercise& e, Level level, int index, platform::Random& random) const;
    // timeInWords: the clock window shows the time in words, so the question may too.
    virtual QString question(const Exercise& e, bool timeInWords) const = 0;
    // What Say It says for the question shown.
    virtual QString spoken(const Exercise& e, const QString& question) const;
    // The form the answer takes, which the diagnosis and the feedback speak of.
    virtual Form formOf(const Exercise& e) const = 0;
    AnswerControl controlOf(const Exercise& e) const;
    virtual QString choiceText(const Exercise& e, int choice) const;
    // How many of the four choices an exercise offers.
    virtual int choiceCount(const Exercise&) const { return 4; }
    // A typed time read as a 24-hour clock shows it (hour 0 to 24), not as the dial does.
    virtual bool typedOnTwentyFourHours() const { return false; }
    // What the empty answer box shows.
    virtual QString placeholder() const;
    // A typed count is minutes (how long), not some other number (a fact, an order).
    virtual bool countsMinutes() const { return false; }
    virtual DialSetUp dialFor(const Exercise& e) const;
    // The rules of the answer's form (diagnosis.h); a task of the whole day has its own.
    virtual Diagnosis check(const Exercise& e, const Given& given) const;
    // What the child is told about a wrong answer, and how to reach the right one.
    virtual QString lesson(const Exercise& e, const Diagnosis& d) const;
    // A wrong answer shown on the dial in light hands beside the right ones, as a time.
    virtual std::optional<int> shownWrong(const Exercise& e, const Given& given) const;
    // After the second wrong try: whether the light hands show the right answer.
    virtual bool rightShownOnDial(const Exercise& e) const;
    virtual QString rightAnswer(const Exercise& e) const = 0;
    // What the class record's export says was asked, from the number it keeps: the time on the
    // dial ("7:30"), a time of the whole day ("19:30"), or a fact's question.
    virtual QString askedText(int asked) const;

    // Paper. What the sheet asks of every face of this task.
    virtual QString instruction(Level level) const = 0;
    // A pair of faces a length apart in each cell, instead of one face: the sheet draws the
    // length, and the answer key gives a pair's line more room.
    virtual bool pairOnPaper() const { return false; }
    // The answer key's columns for this task's lines: six times, three pairs; fewer for lines of
    // two times with their parts of the day.
    virtual int keyColumns() const { return pairOnPaper() ? 3 : 6; }
    // Whether the hour hand's help and times in words can show on its faces.
    virtual bool hourHelpOnPaper() const { return true; }
    virtual bool wordsOnPaper() const { return false; }
    // The answer key's line for an item: the time, or for a pair both times and the length.
    virtual QString keyText(int time, int minutes, Level level, const QString& language) const;
    // The cell of one item, inside its margins.
    virtual void paintCell(QPainter& painter, const Paper& paper, const QRectF& cell, int time,
                           int minutes) const = 0;
    // Items that are more than a time and a length are made from a number the sheet draws for
    // each (exercise.h's `draw`); their key line and cell are the item's as a whole.
    virtual bool drawnOnPaper() const { return false; }
    virtual QString keyOf(const PaperItem& item, Level level, const QString& language) const;
    virtual void paintItem(QPainter& painter, const Paper& paper, const QRectF& cell,
                           const PaperItem& item) const;
    // The columns a page of `items` of this task is laid out in (its key's are keyColumns()).
    virtual int columnsOnPaper(int items) const;

  protected:
    // "How long?" counts from a start: the time the hands started at.
    virtual std::optional<int> startOf(const Exercise&) const { return std::nullopt; }
};

// Whether the kind has its class in this build.
bool hasTask(TaskKind kind);
const Task& taskOf(TaskKind kind);
// The task the class record keeps under a number; none for a number that names none.
const Task* taskNumbered(int stored);
// Every task, by the class record's number.
const std::vector<const Task*>& allTasks();
// The tasks in the order a worksheet offers them, which is also a mixed sheet's turn.
const std::vector<const Task*>& paperTasks();
// The tasks a worksheet offers alone, after the mixed sheet, and never mixes in.
const std::vector<const Task*>& aloneOnPaperTasks();

} // namespace teaching
