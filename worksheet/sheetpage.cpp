/*
 * Paints one page at a time: the margins and footer first, then the title, then either the answer
 * key or the name line, the instruction and a grid of items. Each call to paint derives a Frame
 * from the paper's width, and lengths and fonts are scaled through it. The items are drawn by
 * their tasks, which get the Frame and can call back through it for a clock face. Those faces come
 * from the one dial set up in the constructor, which is altered for each face even though the
 * painting methods are const, so two paints must not run at once.
 */
#include "worksheet/sheetpage.h"

#include "clock/dial.h"
#include "draw/fonts.h"
#include "draw/paper.h"
#include "teaching/paper.h"
#include "teaching/task.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace worksheet {
namespace {

using draw::FontSpec;
using teaching::Level;

constexpr double kMargin = 15;        // mm round the page
constexpr double kFooter = 6;         // mm for the seed and page number
constexpr int kRimWidth = 3;          // the screen's rim is a hair on paper
constexpr int kFaceMinuteNumbers = 5; // every fifth, as the clock window shows them

} // namespace

// The paper a page is painted on, as its tasks see it: its scale (painter units per millimetre,
// and the zoom that sizes text in points), the dial as a stamp and the sheet's choices.
struct SheetPage::Frame : teaching::Paper {
    // Keeps a reference to the page, so a frame must not outlive it; paint makes one on its stack
    // for each call.
    Frame(const SheetPage& page, double scale) : page(page), scale(scale) {}
    const SheetPage& page;
    double scale;

    double mm(double millimetres) const override { return millimetres * scale; }
    double operator()(double millimetres) const { return mm(millimetres); }
    QFont font(double points, bool bold = false) const override {
        // Turns units per millimetre into a zoom that is 1 at 96 units an inch: 8 units per
        // millimetre give 8 * 25.4 / 96, about 2.12.
        return draw::makeFont(FontSpec{draw::kSansFace, points, bold}, scale * 25.4 / 96);
    }
    void paintFace(QPainter& p, const QRectF& box, int time, bool hands, bool help) const override {
        page.paintFace(p, box, time, hands, help);
    }
    Level level() const override { return page.sheet.settings.level; }
    bool hourHelp() const override {
        // The setting alone is not enough: the level must allow the help too.
        return page.sheet.settings.hourHelp && hourHelpAt(page.sheet.settings.level);
    }
    bool inWords() const override { return page.sheet.settings.words; }
    QString language() const override { return page.language; }
};

SheetPage::SheetPage(const Sheet& s, const QString& lang)
    : sheet(s), language(lang), host(std::make_unique<QWidget>()) {
    // The dial is built on the host, which is declared before it in the class and so is destroyed
    // after it.
    dial = std::make_unique<Dial>(
        *host, Dial::Parts{.minuteNumbers = s.settings.minuteNumbers, .answers = true},
        QStringLiteral("worksheet"));
    dial->build();
    dial->setUp();
    dial->setRoman(s.settings.roman);
    dial->Rim.BorderWidth = kRimWidth;
    face::styleHourHand(dial->HourHand, true);
    face::styleMinuteHand(dial->MinuteHand, true);
    // Leaves 5, 10 and so on up to 55 showing; 60 is a multiple of five as well, so it needs its
    // own test to stay hidden.
    for (int m = 1; m <= 60; ++m)
        dial->MinuteNumber[m].Visible = m % kFaceMinuteNumbers == 0 && m < 60;
    dial->HourSweep.Opacity = 45;
}

// Defined here because the header only declares Dial and QWidget, and unique_ptr needs the whole
// types to delete them.
SheetPage::~SheetPage() = default;

int SheetPage::pageCount() const {
    // The key is a single page however many pages the sheet has.
    return static_cast<int>(sheet.pages.size()) + (sheet.settings.answers ? 1 : 0);
}

QString SheetPage::kindName(const Tasks& tasks) {
    if (tasks.size() == 1) return teaching::taskOf(tasks.front()).paperName();
    if (sheetKindKey(tasks) == QLatin1String("convert")) return tr("12- and 24-hour time");
    return tr("Mixed");
}

QString SheetPage::answer(const Item& item, Level level, const QString& lang) {
    // Takes the same time, minutes and draw that paintItem hands to the task, so the key answers
    // the item as it was drawn.
    return teaching::taskOf(item.kind).keyOf({item.time, item.minutes, item.draw}, level, lang);
}

// One task's instruction; the mixed sheet's own; for other tasks in turn, each one's.
QString SheetPage::instructionOf(const Settings& s) {
    if (sheetKindKey(s.tasks) == QLatin1String("mixed"))
        return tr("Write the time, draw the hands, or write how long it is.");
    QStringList each;
    for (const teaching::TaskKind kind : s.tasks)
        each << teaching::taskOf(kind).instruction(s.level);
    return each.join(QLatin1Char(' '));
}

QString SheetPage::titleOf(const Settings& settings) {
    // A title of nothing but spaces counts as none.
    return settings.title.trimmed().isEmpty() ? kindName(settings.tasks) : settings.title.trimmed();
}

// Sets the time, the hands and the sector afresh on every call, since the shared dial still holds
// the state of the face before.
void SheetPage::paintFace(QPainter& p, const QRectF& box, int time, bool hands, bool help) const {
    const TimeOfDay t(time);
    dial->showTime(t);
    dial->HourHand.Visible = dial->MinuteHand.Visible = hands;
    // The hour hand's sector: from its hour's number to the next.
    dial->HourSweep.Visible = help;
    dial->HourSweep.StartAngle = t.hourNumberAngle();
    // One hour of twelve is 30 degrees.
    dial->HourSweep.SpanAngle = 30;
    dial->paint(p, box);
}

void SheetPage::paint(QPainter& p, const QRectF& paper, const QPageSize& size, int index) const {
    // The scale comes from the width alone, so the paper must have the proportions of the size:
    // A4, 210 mm wide, on 1680 units gives 8 units per millimetre.
    const Frame f(*this, paper.width() / size.size(QPageSize::Millimeter).width());
    const Settings& s = sheet.settings;
    p.save();
    p.fillRect(paper, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QRectF area = paper.adjusted(f(kMargin), f(kMargin), -f(kMargin), -f(kMargin));
    // The key follows the last sheet page: with three pages, index 3 is the key. An index must
    // stay below pageCount, which leaves the key out when answers are off.
    const bool key = index >= static_cast<int>(sheet.pages.size());

    // The seed and choices, small, so that the same sheet can be made again.
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setFont(f.font(7));
    // The footer reaches 2 mm into the bottom margin, which leaves a 2 mm gap between it and the
    // area once that is shortened by the footer's height.
    const QRectF footer(area.left(), area.bottom() - f(kFooter) + f(2), area.width(), f(kFooter));
    p.drawText(footer, Qt::AlignLeft | Qt::AlignBottom,
               tr("Horavio worksheet · %1 · %2 · sheet number %3")
                   .arg(kindName(s.tasks), teaching::levelName(s.level))
                   .arg(s.seed));
    p.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
               tr("page %1 of %2").arg(index + 1).arg(pageCount()));
    area.setBottom(area.bottom() - f(kFooter));

    p.setPen(Qt::black);
    p.setFont(f.font(16, true));
    const QString title = key ? tr("Answers: %1").arg(titleOf(s)) : titleOf(s);
    p.drawText(QRectF(area.left(), area.top(), area.width(), f(9)),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    area.setTop(area.top() + f(11));
    // The key has no name line or instruction, and it has no entry in sheet.pages, so it must
    // leave before the items are looked up. The painter is restored here too, to pair with the
    // save above.
    if (key) {
        paintKey(p, f, area);
        p.restore();
        return;
    }
    if (s.nameLine) {
        p.setFont(f.font(11));
        // The child's name is put in after withRoom has run, so that only sees the translated
        // pattern and never the name.
        p.drawText(QRectF(area.left(), area.top(), area.width(), f(8)),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   s.child.isEmpty()
                       ? teaching::Paper::withRoom(tr("Name: ____ Date: ____"), 24)
                       : teaching::Paper::withRoom(tr("Name: %1 Date: ____"), 24).arg(s.child));
        area.setTop(area.top() + f(10));
    }
    const QString instruction = instructionOf(s);
    p.setFont(f.font(11));
    p.drawText(QRectF(area.left(), area.top(), area.width(), f(7)),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, instruction);
    area.setTop(area.top() + f(10));

    // A sheet of several tasks uses the grid of the clock reading task for all its cells.
    const teaching::TaskKind laidOut =
        s.tasks.size() == 1 ? s.tasks.front() : teaching::TaskKind::ReadClock;
    const int columns = teaching::taskOf(laidOut).columnsOnPaper(s.faces);
    // Rounds up: 10 faces in 4 columns take 3 rows. The rows follow the setting and not the items
    // on the page, so a page with fewer items keeps the same cell size.
    const int rows = (s.faces + columns - 1) / columns;
    const double w = area.width() / columns, h = area.height() / rows;
    const std::vector<Item>& items = sheet.pages[static_cast<size_t>(index)];
    for (size_t i = 0; i < items.size(); ++i) {
        // Fills row by row: in 4 columns, item 5 (counted from 0) lands in column 1 of row 1.
        const auto col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        paintItem(p, f, QRectF(area.left() + col * w, area.top() + row * h, w, h), items[i],
                  static_cast<int>(i) + 1);
    }
    p.restore();
}

// The item's number, then its task's cell.
void SheetPage::paintItem(QPainter& p, const Frame& f, const QRectF& cell, const Item& item,
                          int number) const {
    const QRectF inner = cell.adjusted(f(2), f(1), -f(2), -f(2));
    p.setPen(Qt::black);
    p.setFont(f.font(10, true));
    p.drawText(QRectF(inner.left(), inner.top(), f(8), f(5)), Qt::AlignLeft | Qt::AlignTop,
               QString::number(number));
    teaching::taskOf(item.kind).paintItem(p, f, inner, {item.time, item.minutes, item.draw});
}

void SheetPage::paintKey(QPainter& p, const Frame& f, QRectF area) const {
    const Settings& s = sheet.settings;
    // As many columns as the task with the longest lines allows.
    int columns = 6;
    // Starts from at most six columns and looks at the items really on the sheet, so one task with
    // long answers narrows the grid for the whole key.
    for (const auto& page : sheet.pages)
        for (const Item& i : page)
            columns = std::min(columns, teaching::taskOf(i.kind).keyColumns());
    // Each page's block takes these rows, one line for its heading and 0.4 of a line as a gap,
    // hence the 1.4 in the line height below.
    const int rowsPerPage = (s.faces + columns - 1) / columns;
    const auto pages = static_cast<int>(sheet.pages.size());
    // Every page's answers on one page: the lines close up for long sheets.
    const double line = std::min(f(8), area.height() / (pages * (rowsPerPage + 1.4)));
    // A point is 0.3528 mm, and the text takes 0.62 of the line: a 5 mm line gives about 8.8
    // points, while the full 8 mm would give 14 and is held to 11.
    const double points = std::min(11.0, line / f.scale / 0.3528 * 0.62);
    const double w = area.width() / columns;
    double y = area.top() + f(2);
    for (int page = 0; page < pages; ++page) {
        p.setFont(f.font(points, true));
        p.drawText(QRectF(area.left(), y, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                   tr("Page %1").arg(page + 1));
        y += line;
        p.setFont(f.font(points));
        const std::vector<Item>& items = sheet.pages[static_cast<size_t>(page)];
        for (size_t i = 0; i < items.size(); ++i) {
            const auto col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
            p.drawText(
                QRectF(area.left() + col * w, y + row * line, w - f(2), line),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                QStringLiteral("%1.  %2").arg(i + 1).arg(answer(items[i], s.level, language)));
        }
        // Moves on by the full number of rows even if the page has fewer items, in step with the
        // height worked out above.
        y += rowsPerPage * line + line * 0.4;
    }
}

QPageSize paperOf(const QLocale& locale) {
    return draw::paperOf(locale);
}

} // namespace worksheet
