/*
 * Lays one of two white boxes over the window: a day picture, or a whole item in place of the
 * dial. show() keeps a copy of the exercise and chooses the box, and both boxes read that copy
 * each time they paint. An item goes through paintItem() to the exercise's task, which draws on a
 * ScreenPaper. The faces on that paper come from a single Dial, set afresh for each face.
 */
#include "practice/exercisepicture.h"

#include "clock/dial.h"
#include "clock/dialface.h"
#include "draw/controls.h"
#include "draw/fonts.h"
#include "platform/translations.h"
#include "teaching/daypicture.h"
#include "teaching/paper.h"
#include "teaching/task.h"

#include <QImage>
#include <QPainter>

namespace practice {

// The screen as a worksheet's paper: millimetres scaled to the box's width.
class ExercisePicture::ScreenPaper : public teaching::Paper {
  public:
    ScreenPaper(Dial& faces, teaching::Level level, double scale)
        : faces(faces), at(level), scale(scale) {}
    double mm(double millimetres) const override { return millimetres * scale; }
    QFont font(double points, bool bold) const override {
        // The factor is 1 at 96 pixels to the inch of 25.4 mm; at 5 pixels a millimetre it is
        // about 1.32.
        return draw::makeFont(draw::FontSpec{draw::kSansFace, points, bold}, scale * 25.4 / 96);
    }
    // Const, yet it changes the shared Dial, which still stands as the last face left it; so time,
    // hands and sweeps are set on each call.
    void paintFace(QPainter& p, const QRectF& box, int time, bool hands, bool) const override {
        faces.showTime(TimeOfDay(time));
        faces.HourHand.Visible = faces.MinuteHand.Visible = hands;
        faces.HourSweep.Visible = faces.Sweep.Visible = false;
        faces.LightHour.Visible = faces.LightMinute.Visible = false;
        // The dial paints its ticks as paper wants them, whole lines under white ones; small on a
        // screen their edges would show through, so the face is painted large and shrunk.
        constexpr int kFine = 4;
        QImage fine((box.size() * kFine).toSize(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels until it is filled.
        fine.fill(Qt::white);
        {
            // The inner block ends this painter before the image is read for shrinking.
            QPainter large(&fine);
            faces.paint(large, QRectF(QPointF(), QSizeF(fine.size())));
        }
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(
            box, fine.scaled(box.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        p.restore();
    }
    teaching::Level level() const override { return at; }
    bool hourHelp() const override { return false; }
    bool inWords() const override { return false; }
    QString language() const override { return platform::programLanguage(); }

  private:
    Dial& faces;
    teaching::Level at;
    double scale;
};

namespace {

// A worksheet's cell of two columns is about this wide, in millimetres.
constexpr double kCellWidth = 90;

// A box that paints itself as it is told, on white; the mouse passes through to the dial.
class PaintedBox : public QWidget {
  public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;
    PaintedBox(QWidget& window, const char* name, Painter paint)
        : QWidget(&window), paint(std::move(paint)) {
        setObjectName(QString::fromLatin1(name));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Hidden explicitly, so that showing the window does not bring the box up with it.
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        paint(p, QRectF(rect()));
    }

  private:
    Painter paint;
};

} // namespace

ExercisePicture::ExercisePicture(QWidget& window, draw::Twips daySide, draw::Twips item)
    : host(std::make_unique<QWidget>()) {
    faces = std::make_unique<Dial>(*host, Dial::Parts{.answers = true},
                                   QStringLiteral("exercise picture"));
    faces->build();
    faces->setUp();
    face::styleHourHand(faces->HourHand, true);
    face::styleMinuteHand(faces->MinuteHand, true);
    // The window owns both boxes as their parent, while their painters capture this object, so it
    // must live as long as they can paint.
    day = new PaintedBox(window, "picDay", [this](QPainter& p, const QRectF& box) {
        if (shown) teaching::paintDayPicture(p, box, shown->time);
    });
    draw::place(day, daySide);
    whole = new PaintedBox(window, "picItem",
                           [this](QPainter& p, const QRectF& box) { paintItem(p, box); });
    draw::place(whole, item);
}

// Defined here, where Dial is a complete type; the header only declares it, and unique_ptr needs
// the whole type to delete it.
ExercisePicture::~ExercisePicture() = default;

void ExercisePicture::show(const std::optional<teaching::Exercise>& e) {
    shown = e;
    now = Shows::Nothing;
    if (e) {
        const teaching::DialSetUp look = teaching::taskOf(e->kind).dialFor(*e);
        // An item wins when a task asks for both.
        now = look.itemInstead ? Shows::Item : look.dayPicture ? Shows::DayPicture : Shows::Nothing;
    }
    day->setVisible(now == Shows::DayPicture);
    whole->setVisible(now == Shows::Item);
    // A box that stays visible from one exercise to the next is not repainted by setVisible(), so
    // its new content needs update().
    day->update();
    whole->update();
}

void ExercisePicture::paintItem(QPainter& p, const QRectF& box) const {
    if (!shown) return;
    // A box 450 pixels wide gives 5 pixels a millimetre, so the margins below are 10 pixels left,
    // top and bottom, and 20 on the right.
    const ScreenPaper paper(*faces, shown->level, box.width() / kCellWidth);
    // The cell's margins, as on paper.
    const QRectF cell = box.adjusted(paper.mm(2), paper.mm(2), -paper.mm(4), -paper.mm(2));
    teaching::taskOf(shown->kind)
        .paintItem(p, paper, cell, {shown->time, shown->minutes, shown->draw});
}

} // namespace practice
