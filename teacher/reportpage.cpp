/*
 * Lays a report out from top to bottom in millimetres, converted to painter units by Frame.
 * paint() gives each section the area still free, and each of the first three returns the height
 * it used so that the next can start below it; the chart comes last and takes what is left. The
 * fonts scale with the paper too. All pages share one dial, whose time is changed for each example
 * clock, so painting alters state even though the methods are const.
 */
#include "teacher/reportpage.h"

#include "clock/dial.h"
#include "clock/timewords.h"
#include "draw/childpicture.h"
#include "draw/fonts.h"
#include "teacher/reportwords.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace teacher {
namespace {

// The lengths here mean nothing to the painter until they pass through a Frame: f(kMargin).
constexpr double kMargin = 15;  // mm round the page
constexpr double kPicture = 30; // mm, the child's picture
constexpr double kGap = 6;      // mm between the parts
constexpr double kFace = 46;    // mm, each example clock
constexpr int kRimWidth = 3;    // the screen's rim is a hair on paper
const QColor kGrey(0x60, 0x60, 0x60);
const QColor kRightColour(0x3c, 0xa0, 0x5a); // as the teacher's view colours right answers
const QColor kOtherColour(0xf0, 0xb4, 0x4c);

} // namespace

// The paper's scale: painter units per millimetre, and the zoom that sizes text in points.
struct ReportPage::Frame {
    // Painter units per millimetre. A sheet 2100 units wide and 210 mm broad gives 10, so f(15) is
    // 150 units.
    double mm;
    QFont font(double points, bool bold = false) const {
        // At 96 units to the inch a millimetre is 96 / 25.4 units, which makes the zoom 1. A finer
        // device has a larger mm and so a larger zoom, which keeps the text the same size on
        // paper.
        return draw::makeFont(draw::FontSpec{draw::kSansFace, points, bold}, mm * 25.4 / 96);
    }
    double operator()(double millimetres) const { return millimetres * mm; }
    // Text wrapped into the width from the top of the area, in the font last set: its height.
    double wrapped(QPainter& p, const QRectF& area, const QString& text) const {
        const QRectF box(area.left(), area.top(), area.width(), area.height());
        // Measured with the same flags and font as the drawing below, so the height returned
        // matches the line breaks. The caller must set the font first.
        const QRectF used = p.boundingRect(box, Qt::AlignLeft | Qt::TextWordWrap, text);
        p.drawText(box, Qt::AlignLeft | Qt::TextWordWrap, text);
        return used.height();
    }
};

ReportPage::ReportPage(const QString& lang) : language(lang), host(std::make_unique<QWidget>()) {
    // The host is made before the dial and, as the earlier member, destroyed after it, so the dial
    // never outlives its parent widget.
    dial = std::make_unique<Dial>(*host, Dial::Parts{}, QStringLiteral("report"));
    dial->build();
    dial->setUp();
    // These looks are set after build() and setUp(), so that nothing those two set can replace
    // them.
    dial->Rim.BorderWidth = kRimWidth;
    face::styleHourHand(dial->HourHand, true);
    face::styleMinuteHand(dial->MinuteHand, true);
}

// Defined here because the header only declares Dial and QWidget, and unique_ptr needs the full
// types to delete them.
ReportPage::~ReportPage() = default;

void ReportPage::paint(QPainter& p, const QRectF& paper, const QPageSize& size,
                       const ParentReport& r) const {
    // The width alone sets the scale for both directions, so `paper` must have the same
    // proportions as `size`.
    const Frame f{paper.width() / size.size(QPageSize::Millimeter).width()};
    // Paired with restore() at the end, so pens, fonts and hints do not carry over to the next
    // page of the same painter.
    p.save();
    p.fillRect(paper, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QRectF area = paper.adjusted(f(kMargin), f(kMargin), -f(kMargin), -f(kMargin));
    p.setPen(kGrey);
    p.setFont(f.font(7));
    p.drawText(area, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Horavio"));
    // Takes the footer line out of the free area, so that the chart, which sizes itself by the
    // height left, stays above it.
    area.setBottom(area.bottom() - f(5));
    // The sections get the area by value and cannot move it themselves; the height they return,
    // plus the gap, does.
    area.setTop(area.top() + paintHeader(p, f, area, r) + f(kGap));
    area.setTop(area.top() + paintSecure(p, f, area, r) + f(kGap));
    area.setTop(area.top() + paintPractice(p, f, area, r) + f(kGap));
    paintChart(p, f, area, r);
    p.restore();
}

// The picture, the name as large as fits its line, what the page is and the day: its height.
double ReportPage::paintHeader(QPainter& p, const Frame& f, QRectF area,
                               const ParentReport& r) const {
    draw::paintChildPicture(p, QRectF(area.left(), area.top(), f(kPicture), f(kPicture)),
                            r.picture);
    const QRectF text(area.left() + f(kPicture + 6), area.top(), area.width() - f(kPicture + 6),
                      f(kPicture));
    p.setPen(kGrey);
    p.setFont(f.font(10));
    p.drawText(text, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
               ReportWords::madeOn(r.made, language));
    // A long name is made smaller, never cut: the parents look for it.
    double points = 24;
    QFont name = f.font(points, true);
    // Shrinks a point at a time from 24 down to 12. On A4 the line is 210 - 30 - 36 = 144 mm, so a
    // name 150 mm wide at 24 points comes to about 143.75 mm at 23 and stops there. A name still
    // too wide at 12 is wrapped between words in its box.
    while (points > 12 && QFontMetricsF(name).horizontalAdvance(r.name) > text.width()) {
        points -= 1;
        name = f.font(points, true);
    }
    p.setPen(Qt::black);
    p.setFont(name);
    const QRectF nameBox(text.left(), text.top() + f(7), text.width(), f(14));
    p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, r.name);
    p.setFont(f.font(12));
    f.wrapped(p, QRectF(text.left(), nameBox.bottom() + f(1), text.width(), f(9)),
              ReportWords::subtitle());
    // A fixed height, the picture's, whatever the name and subtitle took beside it.
    return f(kPicture);
}

double ReportPage::paintSecure(QPainter& p, const Frame& f, QRectF area,
                               const ParentReport& r) const {
    const double top = area.top();
    p.setPen(Qt::black);
    p.setFont(f.font(14, true));
    area.setTop(area.top() + f.wrapped(p, area, ReportWords::secureHeading()) + f(1));
    p.setFont(f.font(11));
    for (const QString& line : ReportWords::secureLines(r.assessment.secure, language))
        area.setTop(area.top() + f.wrapped(p, area.adjusted(f(4), 0, 0, 0), line) + f(0.5));
    p.setPen(kGrey);
    p.setFont(f.font(8.5));
    area.setTop(area.top() + f(1));
    area.setTop(area.top() + f.wrapped(p, area, ReportWords::secureRule()));
    // The height really used, which grows with the number of lines and their wrapping.
    return area.top() - top;
}

double ReportPage::paintPractice(QPainter& p, const Frame& f, QRectF area,
                                 const ParentReport& r) const {
    const double top = area.top();
    p.setPen(Qt::black);
    p.setFont(f.font(14, true));
    area.setTop(area.top() + f.wrapped(p, area, ReportWords::practiseHeading()) + f(1));
    // Empty when there is nothing left to practise: the section then ends after one sentence,
    // without clocks.
    const std::optional<Step>& next = r.assessment.next;
    if (!next) {
        p.setFont(f.font(11));
        area.setTop(area.top() + f.wrapped(p, area, ReportWords::allSecure(r.name)));
        return area.top() - top;
    }
    p.setFont(f.font(12, true));
    area.setTop(area.top() + f.wrapped(p, area, ReportWords::stepName(*next)) + f(1));
    if (!r.assessment.weakTypes.empty())
        area.setTop(area.top() +
                    f.wrapped(p, area, ReportWords::weakTypes(r.assessment.weakTypes, language)) +
                    f(1));
    p.setFont(f.font(11));
    area.setTop(area.top() + f.wrapped(p, area, ReportWords::advice(*next, r.name)) + f(3));
    paintExamples(p, f, QRectF(area.left(), area.top(), area.width(), f(kFace + 11)), r.assessment);
    // The examples take a fixed height: the face, 1 mm of space and two caption lines of 5 mm, 46
    // + 11 = 57 mm. A change to the captions in paintExamples() has to be made here and in the
    // rectangle passed above as well.
    return area.top() + f(kFace + 11) - top;
}

// Two small faces side by side, each with its time written and in words under it; for "How
// long?" an arrow from the first to the second.
void ReportPage::paintExamples(QPainter& p, const Frame& f, QRectF area,
                               const Assessment& a) const {
    const double gap = f(24);
    // Centres the pair: on A4 the area is 180 mm wide, so the faces start 90 - 46 - 12 = 32 mm and
    // 32 + 70 = 102 mm from its left edge, with 32 mm free on the right.
    const double left = area.center().x() - f(kFace) - gap / 2;
    for (int i = 0; i < 2; ++i) {
        const TimeOfDay t(a.examples[size_t(i)]);
        const QRectF box(left + i * (f(kFace) + gap), area.top(), f(kFace), f(kFace));
        // The one dial is set and painted at once; setting both times first would paint the second
        // one twice.
        dial->showTime(t);
        dial->paint(p, box);
        p.setPen(Qt::black);
        p.setFont(f.font(10, true));
        // Wider than the face, reaching into the gap on both sides for long wordings: 46 + 24 - 2
        // = 68 mm, which leaves 2 mm between the two captions.
        const QRectF caption(box.left() - gap / 2 + f(1), box.bottom() + f(1),
                             box.width() + gap - f(2), f(5));
        p.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine,
                   words::writtenTime(language, t.hour(), t.minute()));
        p.setFont(f.font(9));
        p.drawText(caption.translated(0, f(5)), Qt::AlignCenter | Qt::TextSingleLine,
                   words::timeInWords(language, t));
    }
    if (a.next && a.next->kind == 2) {
        p.setFont(f.font(16, true));
        p.drawText(QRectF(left + f(kFace), area.top(), gap, f(kFace)), Qt::AlignCenter,
                   QStringLiteral("→"));
    }
}

// A bar a week: its height the questions answered, its green part those right at the first try,
// the two counts above it.
void ReportPage::paintChart(QPainter& p, const Frame& f, QRectF area, const ParentReport& r) const {
    p.setPen(Qt::black);
    p.setFont(f.font(14, true));
    area.setTop(area.top() + f.wrapped(p, area, ReportWords::chartHeading(int(r.weeks.size()))) +
                f(2));
    // The busiest week sets the scale: its bar fills the plot and the others are drawn in
    // proportion.
    int most = 0;
    for (const WeekTally& w : r.weeks)
        most = std::max(most, w.asked);
    p.setFont(f.font(10));
    // Also true of an empty list of weeks, so past this point neither the slot width nor the bar
    // heights divide by zero.
    if (most == 0) {
        f.wrapped(p, area, ReportWords::noAnswers());
        return;
    }
    const double legend = f(6), labels = f(6), counts = f(5);
    // Leaves a strip above for the counts over the tallest bar and room below for labels and
    // legend. The plot is at most 60 mm high and shrinks, down to nothing, when the sections above
    // were long.
    const QRectF plot(area.left(), area.top() + counts, area.width(),
                      std::clamp(area.height() - legend - labels - counts - f(2), 0.0, f(60)));
    const double slot = plot.width() / double(r.weeks.size());
    p.setPen(QPen(kGrey, f(0.3)));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (size_t i = 0; i < r.weeks.size(); ++i) {
        const WeekTally& w = r.weeks[i];
        // Each week has a slot of equal width; the bar takes the middle 60% of it, with 20% free
        // on either side.
        const double x = plot.left() + double(i) * slot + slot * 0.2, width = slot * 0.6;
        // With a plot of 60 mm and 20 answers in the busiest week, a week with 10 asked and 5
        // right first gets 30 mm in all, 15 of them green. The height is a double and comes first,
        // so no integer division rounds the result.
        const double whole = plot.height() * w.asked / most;
        const double right = plot.height() * w.rightFirst / most;
        p.fillRect(QRectF(x, plot.bottom() - whole, width, whole - right), kOtherColour);
        p.fillRect(QRectF(x, plot.bottom() - right, width, right), kRightColour);
        p.setPen(Qt::black);
        p.setFont(f.font(9));
        // A week without answers gets no count, but keeps its slot and date, so that the gap can
        // be seen.
        if (w.asked > 0)
            p.drawText(QRectF(x - slot * 0.2, plot.bottom() - whole - counts, slot, counts),
                       Qt::AlignCenter | Qt::TextSingleLine,
                       QStringLiteral("%1/%2").arg(w.rightFirst).arg(w.asked));
        // Set again for each week, as the count above is written in black.
        p.setPen(kGrey);
        p.drawText(QRectF(x - slot * 0.2, plot.bottom() + f(1), slot, labels),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                   ReportWords::weekLabel(w.monday, language));
    }
    double x = plot.left();
    const double y = plot.bottom() + labels + f(2);
    p.setFont(f.font(9));
    // Each entry of the legend takes half the width: a 4 mm swatch, the text from 6 mm on, and 2
    // mm free at the end.
    for (const auto& [colour, text] : {std::pair{kRightColour, ReportWords::rightFirst()},
                                       std::pair{kOtherColour, ReportWords::notRightFirst()}}) {
        p.fillRect(QRectF(x, y + f(0.8), f(4), f(3.5)), colour);
        p.setPen(Qt::black);
        const QRectF label(x + f(6), y, area.width() / 2 - f(8), f(5));
        p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        x += area.width() / 2;
    }
}

} // namespace teacher
