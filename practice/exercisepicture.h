// What an exercise shows beside or instead of Practice's dial, when its task asks for it
// (teaching::DialSetUp): the picture of the part of the day beside the face for the tasks of the
// whole day, and in the dial's place the pairs of faces of events to compare, painted as their
// worksheet cell is. Both hidden for every other exercise, so the window looks as it always did.
#pragma once

#include "draw/twipsbox.h"
#include "teaching/exercise.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class Dial;

namespace practice {

class ExercisePicture {
  public:
    enum class Shows { Nothing, DayPicture, Item };

    // Placed in the window over its dial: the day's picture at `daySide`, an item in the dial's
    // place at `item`.
    ExercisePicture(QWidget& window, draw::Twips daySide, draw::Twips item);
    ~ExercisePicture();
    ExercisePicture(const ExercisePicture&) = delete;
    ExercisePicture& operator=(const ExercisePicture&) = delete;

    // The exercise's picture; none once the round is over.
    void show(const std::optional<teaching::Exercise>& e);
    Shows shows() const { return now; }
    QWidget* dayBox() const { return day; }
    QWidget* itemBox() const { return whole; }

  private:
    class ScreenPaper;
    void paintItem(QPainter& p, const QRectF& box) const;

    std::unique_ptr<QWidget> host; // the faces' own window, never shown
    std::unique_ptr<Dial> faces;
    QWidget *day, *whole;
    std::optional<teaching::Exercise> shown;
    Shows now = Shows::Nothing;
};

} // namespace practice
