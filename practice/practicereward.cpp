#include "practice/practicereward.h"

#include "clock/dial.h"
#include "draw/canvas.h"
#include "draw/fonts.h"
#include "platform/sound.h"

#include <QVariantAnimation>
#include <algorithm>

using namespace platform;
using namespace draw;

namespace {

const FontSpec kWindowFont{kSansFace, 12, true};
const FontSpec kStarsFont{kSansFace, 48, true};
const FontSpec kCheerFont{kSansFace, 36, true};

constexpr uint32_t kPraiseColour = 0x00006400, kHintColour = 0x000045B4;
constexpr uint32_t kStarColour = 0x00008CE6;

} // namespace

PracticeReward::PracticeReward(Canvas& canvas) : canvas(canvas), grow(new QVariantAnimation(this)) {
    // Below the dial, wide enough for an explanation and the right answer after it.
    Feedback = labelItem(1170, 7320, 9000, 1635, QString(), Qt::AlignHCenter, kWindowFont);
    // In the middle of the face, where the hands were; the cheering star beside the praise.
    Stars = labelItem(4000, 3350, 4000, 1400, QString(), Qt::AlignHCenter, kStarsFont);
    Cheer = labelItem(9240, 7440, 1695, 1455, QString(QChar(0x2605)), Qt::AlignHCenter, kCheerFont);
    for (LabelItem* star : {&Stars, &Cheer}) {
        star->ForeColor = kStarColour;
        star->Visible = false;
    }
    grow->setStartValue(0.0);
    grow->setEndValue(1.0);
    grow->setEasingCurve(QEasingCurve::OutBack);
    connect(grow, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { growTo(value.toDouble()); });
}

void PracticeReward::stackOn(Dial& dial) const {
    for (const LabelItem* item : {&Feedback, &Stars, &Cheer})
        dial.stack(Dial::Layer::Top, *item);
}

void PracticeReward::clear() {
    Feedback.Caption.clear();
    grow->stop();
    Stars.Visible = Cheer.Visible = false;
}

void PracticeReward::praise(const QString& text) {
    Feedback.ForeColor = kPraiseColour;
    Feedback.Caption = text;
}

void PracticeReward::hint(const QString& text) {
    Feedback.ForeColor = kHintColour;
    Feedback.Caption = text;
}

void PracticeReward::add(const QString& text) {
    Feedback.Caption += QLatin1Char(' ') + text;
}

void PracticeReward::cheer(bool sound) {
    growIn(Cheer, kCheerFont.points, 400);
    if (sound) platform::sound().play(Sound::Cue::Right);
}

void PracticeReward::roundDone(int stars, bool sound) {
    Stars.Caption = QString(stars, QChar(0x2605)) + QString(3 - stars, QChar(0x2606));
    growIn(Stars, kStarsFont.points, 500);
    if (sound) platform::sound().play(Sound::Cue::RoundDone);
}

// From small to `points` over the given time, with a little overshoot, as if popping up.
void PracticeReward::growIn(LabelItem& label, double points, int milliseconds) {
    grow->stop();
    growTo(1); // one cut short is put away at its full size
    growing = &label;
    grownPoints = points;
    grownBox = QRectF(label.Left, label.Top, label.Width, label.Height);
    growTo(0);
    label.Visible = true;
    grow->setDuration(milliseconds);
    grow->start();
}

// The growing label's box and text at a share of their full size, about the box's middle.
void PracticeReward::growTo(double share) {
    if (!growing) return;
    const QRect before = paintedBounds(*growing, canvas.mapping());
    const double v = std::max(0.05, share);
    const QSizeF size = grownBox.size() * v;
    growing->Left = v == 1 ? grownBox.left() : grownBox.center().x() - size.width() / 2;
    growing->Top = v == 1 ? grownBox.top() : grownBox.center().y() - size.height() / 2;
    growing->Width = size.width();
    growing->Height = size.height();
    growing->Font.points = grownPoints * v;
    canvas.update(before | paintedBounds(*growing, canvas.mapping()));
}
