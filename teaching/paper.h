// What a task's cell on a printed worksheet is painted with: the paper's scale and fonts, the
// dial's face as a stamp, and the sheet's choices. The worksheet page provides it; the tasks only
// lay out their own cell. Sizes in millimetres, times in minutes past twelve.
#pragma once

#include "clock/level.h"

#include <QFont>
#include <QString>

class QPainter;
class QRectF;

namespace teaching {

class Paper {
  public:
    virtual ~Paper() = default;
    // Painter units for a length in millimetres.
    virtual double mm(double millimetres) const = 0;
    virtual QFont font(double points, bool bold = false) const = 0;
    // One face in the box: its hands shown or left to draw; the hour hand's sector shaded.
    virtual void paintFace(QPainter& painter, const QRectF& box, int time, bool hands,
                           bool hourHelp) const = 0;
    virtual Level level() const = 0;
    // The hour hand's sector shaded where a task shows it.
    virtual bool hourHelp() const = 0;
    // Times to draw written in words instead of digits.
    virtual bool inWords() const = 0;
    // "en", "de" or "fr", for the times written out.
    virtual QString language() const = 0;

    // A time as the sheet writes it: "3:05", "3:05 Uhr", "3 h 05".
    QString written(int time) const { return written(language(), time); }
    static QString written(const QString& language, int time);
    // Blanks in a translated line ("Name: ____ Date: ____") widened to room to write in.
    static QString withRoom(QString text, int length);
    // A line to write on, centred in the cell.
    void writingLine(QPainter& painter, const QRectF& cell, double y, double width) const;
};

} // namespace teaching
