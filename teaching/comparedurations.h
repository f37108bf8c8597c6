// Comparing durations: each event read from two faces, when it starts and when it ends; which of
// two takes longer, or, from five minutes on, three put in order from the shortest to the
// longest. At first whole hours, then half hours and quarter hours; then five-minute and any
// minute lengths. Times in minutes past twelve, all in one afternoon.
#pragma once

#include "teaching/lengthdiagnosis.h"
#include "teaching/task.h"

#include <cstdint>
#include <vector>

namespace teaching {

// The everyday events compared, by their names on paper.
inline constexpr int kEvents = 6;

struct Comparison {
    std::vector<Span> spans;
    std::vector<int> events; // which everyday event each span is
    bool inOrder() const { return spans.size() > 2; }
    // The spans from the shortest to the longest, by their place here.
    std::vector<int> shortestFirst() const;
};

Comparison comparisonOf(Level level, std::uint32_t draw);

class CompareDurations : public Task {
  public:
    TaskKind kind() const override { return TaskKind::CompareDurations; }
    QString name() const override;
    const char* paperKey() const override { return "compare"; }

    void fill(Exercise& e, Level level, int index, platform::Random& random) const override;
    QString question(const Exercise& e, bool timeInWords) const override;
    // A pick of two, or the three in order written as their numbers ("213").
    Form formOf(const Exercise&) const override { return Form::Count; }
    QString choiceText(const Exercise& e, int choice) const override;
    int choiceCount(const Exercise& e) const override;
    // The events' pairs of faces, in the dial's place.
    DialSetUp dialFor(const Exercise& e) const override {
        return DialSetUp{.hands = handsOf(e.time), .itemInstead = true};
    }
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
    int columnsOnPaper(int) const override { return 2; }
    int keyColumns() const override { return 1; }

    static Comparison comparisonOf(const Exercise& e);
    // The words of a comparison: the question, the right answer, the key's line, and what a
    // child is told of a mistake.
    static QString questionFor(const Comparison& c);
    static QString rightAnswerFor(const Comparison& c);
    static QString keyFor(const Comparison& c);
    static QString lessonFor(const Comparison& c, const Diagnosis& d);
    // An event's name: "Film", "Swimming".
    static QString eventName(int event);
    // "Film 45 min, Swimming 30 min": each span's name and length, in the order given.
    static QString lengths(const Comparison& c, const std::vector<int>& order);
};

} // namespace teaching
