/*
 * Carries the View options over to the dial's drawn items and asks the canvas to repaint what
 * changed. It keeps a copy of the hour and minute hands as last placed, so that reshaping starts
 * from the plain hand and not from one already altered. handPlaced must therefore follow each
 * placement of those hands.
 */
#include "clock/facelook.h"

#include "clock/dial.h"
#include "draw/canvas.h"

#include <QCoreApplication>

using namespace draw;

FaceLook::FaceLook(Dial& d, const face::Options& o, LabelItem& w)
    : dial(d), options(o), words(w), canvas(d.canvas()), placedHour(d.HourHand),
      placedMinute(d.MinuteHand) {}

void FaceLook::applyClassroomFace() {
    dial.setClassroom(face::classroomFaceShown(options));
    dial.SecondHand.Visible = face::secondHandShown(options);
    // From the hands as placed: the plain face gets them back exactly.
    dial.HourHand = placedHour;
    dial.MinuteHand = placedMinute;
    face::shapeHourHand(dial.HourHand, options);
    face::shapeMinuteHand(dial.MinuteHand, options);
}

void FaceLook::applyRomanNumerals() {
    dial.setRoman(options.romanNumerals);
    canvas.update();
}

void FaceLook::showSecondHand() {
    dial.SecondHand.Visible = face::secondHandShown(options);
    canvas.update(paintedBounds(dial.SecondHand, canvas.mapping()));
}

void FaceLook::restyleHands() {
    // Copies from before the restyling let updateLine cover the old strokes as well as the new
    // ones.
    const LineItem hourBefore = dial.HourHand, minuteBefore = dial.MinuteHand;
    face::styleHourHand(dial.HourHand, face::clearHandsShown(options));
    face::styleMinuteHand(dial.MinuteHand, face::clearHandsShown(options));
    canvas.updateLine(hourBefore, dial.HourHand);
    canvas.updateLine(minuteBefore, dial.MinuteHand);
}

void FaceLook::handPlaced(const LineItem& hand) {
    // Hands are told apart by address, so the argument must be the dial's own item; a copy, or the
    // second hand, passes through unchanged.
    if (&hand == &dial.HourHand) {
        // Saved before shaping, or the altered length would become the starting point next time.
        placedHour = dial.HourHand;
        face::shapeHourHand(dial.HourHand, options);
    }
    if (&hand == &dial.MinuteHand) {
        placedMinute = dial.MinuteHand;
        face::shapeMinuteHand(dial.MinuteHand, options);
    }
}

void FaceLook::update(bool dialOnly, bool readoutOverDial, bool wordsShown) {
    const bool everyMark = face::roomForEveryMark(canvas.mapping().zoom(), readoutOverDial);
    bool changed = false;
    const auto show = [&changed](LabelItem& item, bool on) {
        // The flag gathers changes with |=, so an unchanged item cannot clear it, and one repaint
        // at the end serves all of them.
        changed |= item.Visible != on;
        item.Visible = on;
    };
    for (int m = 1; m <= 60; ++m)
        show(dial.MinuteNumber[m], options.minuteNumbers && face::minuteNumberShown(m, everyMark));
    for (int n = 1; n <= 12; ++n)
        show(dial.DayHour[n], options.twentyFourHour);
    show(words, options.timeInWords && wordsShown);
    const bool classroom = face::classroomFaceShown(options);
    const draw::FontSpec wordsFont = face::wordsFont(classroom);
    if (words.Font.points != wordsFont.points) {
        // A new font on a hidden line needs no repaint. This relies on show having set the line's
        // visibility above.
        changed |= words.Visible;
        words.Font = wordsFont;
    }
    const QRectF box = face::wordsBox(dialOnly, options.minuteNumbers, classroom);
    if (box != QRectF(words.Left, words.Top, words.Width, words.Height)) {
        changed |= words.Visible;
        words.Left = box.left();
        words.Top = box.top();
        words.Width = box.width();
        words.Height = box.height();
    }
    if (changed) canvas.update();
}

void FaceLook::describe(const QString& said) {
    canvas.setAccessibleDescription(
        QCoreApplication::translate("frmDial", "The hands show %1.").arg(said));
    if (words.Caption == said) return;
    // The caption is kept up to date even while the line is hidden, so it is right when the line
    // is shown again.
    words.Caption = said;
    if (words.Visible) canvas.update(paintedBounds(words, canvas.mapping()));
}
