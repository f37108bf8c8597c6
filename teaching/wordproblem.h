// Word problems on a number line: "School starts at 8:30. The walk takes 20 minutes. When must
// you leave?" The start, the end or the length to find, counted on a number line in jumps: to the
// next o'clock, then on (problem.h for what each level asks). Answered with a time or minutes; on
// paper, the story, a number line whose jumps the child fills in, and the answer to write.
#pragma once

#include "teaching/problem.h"
#include "teaching/task.h"

namespace teaching {

class WordProblem : public Task {
  public:
    TaskKind kind() const override { return TaskKind::WordProblem; }
    QString name() const override;
    const char* paperKey() const override { return "problems"; }

    void fill(Exercise& e, Level level, int index, platform::Random& random) const override;
    QString question(const Exercise& e, bool timeInWords) const override;
    Form formOf(const Exercise& e) const override;
    QString placeholder() const override;
    Diagnosis check(const Exercise& e, const Given& given) const override;
    QString lesson(const Exercise& e, const Diagnosis& d) const override;
    bool rightShownOnDial(const Exercise&) const override { return false; }
    QString rightAnswer(const Exercise& e) const override;

    QString instruction(Level level) const override;
    bool hourHelpOnPaper() const override { return false; }
    bool drawnOnPaper() const override { return true; }
    QString keyText(int time, int minutes, Level level, const QString& language) const override;
    QString keyOf(const PaperItem& item, Level level, const QString& language) const override;
    void paintCell(QPainter& painter, const Paper& paper, const QRectF& cell, int time,
                   int minutes) const override;
    void paintItem(QPainter& painter, const Paper& paper, const QRectF& cell,
                   const PaperItem& item) const override;
    // A story and its line want the page's width: one a row, two from nine on a page.
    int columnsOnPaper(int items) const override { return items <= 6 ? 1 : 2; }
    int keyColumns() const override { return 3; }

    static Problem problemOf(const Exercise& e);
    // The story in the language given ("en", "de", "fr"), its times written as there.
    static QString story(const Problem& problem, const QString& language);
    // The answer as the key and the child's lesson write it: the time or the minutes; the key's
    // line, the answer and the jumps that reach it ("9:15 (20 + 15 min)").
    static QString answerText(const Problem& problem, const QString& language);
    static QString keyFor(const Problem& problem, const QString& language);
    // What a child is told of a mistake, in the program's language: which jump to count again,
    // from which time to which, or which way to count.
    static QString lessonFor(const Problem& problem, const Diagnosis& d);
};

} // namespace teaching
