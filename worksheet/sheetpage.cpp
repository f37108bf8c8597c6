#include "worksheet/sheetpage.h"

#include "clock/dial.h"
#include "clock/timewords.h"
#include "draw/fonts.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace worksheet {
namespace {

using platform::FontSpec;
using teaching::Level;

constexpr double kMargin = 15;        // mm round the page
constexpr double kFooter = 6;         // mm for the seed and page number
constexpr int kRimWidth = 3;          // the screen's rim is a hair on paper
constexpr int kFaceMinuteNumbers = 5; // every fifth, as the clock window shows them

QString written(const QString& language, int time) {
    const TimeOfDay t(time);
    return words::writtenTime(language, t.hour(), t.minute());
}

// Blanks in a translated line ("Name: ____ Date: ____") widened to room to write in.
QString withRoom(QString text, int length) {
    static const QString blank = QStringLiteral("____");
    return text.replace(blank, QString(length, QLatin1Char('_')));
}

} // namespace

// The paper's scale: painter units per millimetre, and the zoom that sizes text in points.
struct SheetPage::Frame {
    double mm;
    QFont font(double points, bool bold = false) const {
        return platform::makeFont(FontSpec{platform::kSansFace, points, bold}, mm * 25.4 / 96);
    }
    double operator()(double millimetres) const { return millimetres * mm; }
};

SheetPage::SheetPage(const Sheet& s, const QString& lang)
    : sheet(s), language(lang), host(std::make_unique<QWidget>()) {
    dial = std::make_unique<Dial>(
        *host, Dial::Parts{.minuteNumbers = s.settings.minuteNumbers, .answers = true},
        QStringLiteral("worksheet"));
    dial->build();
    dial->setUp();
    dial->Rim.BorderWidth = kRimWidth;
    face::styleHourHand(dial->HourHand, true);
    face::styleMinuteHand(dial->MinuteHand, true);
    for (int m = 1; m <= 60; ++m)
        dial->MinuteNumber[m].Visible = m % kFaceMinuteNumbers == 0 && m < 60;
    dial->HourSweep.Opacity = 45;
}

SheetPage::~SheetPage() = default;

int SheetPage::pageCount() const {
    return static_cast<int>(sheet.pages.size()) + (sheet.settings.answers ? 1 : 0);
}

QString SheetPage::kindName(Kind kind) {
    switch (kind) {
    case Kind::Read:
        return tr("Read the clock");
    case Kind::Draw:
        return tr("Draw the hands");
    case Kind::HowLong:
        return tr("How long?");
    case Kind::Mixed:
        return tr("Mixed");
    }
    return {};
}

QString SheetPage::answer(const Item& item, Level level, const QString& lang) {
    if (item.kind != Kind::HowLong) return written(lang, item.time);
    const QString length =
        countsHours(level) ? tr("%1 h").arg(item.minutes / 60) : tr("%1 min").arg(item.minutes);
    return tr("%1 to %2: %3").arg(written(lang, item.time), written(lang, item.end()), length);
}

QString SheetPage::titleOf(const Settings& settings) {
    return settings.title.trimmed().isEmpty() ? kindName(settings.kind) : settings.title.trimmed();
}

void SheetPage::paintFace(QPainter& p, const QRectF& box, int time, bool hands, bool help) const {
    const TimeOfDay t(time);
    dial->showTime(t);
    dial->HourHand.Visible = dial->MinuteHand.Visible = hands;
    // The hour hand's sector: from its hour's number to the next.
    dial->HourSweep.Visible = help;
    dial->HourSweep.StartAngle = 30.0 * (time / 60 % 12);
    dial->HourSweep.SpanAngle = 30;
    dial->paint(p, box);
}

void SheetPage::paint(QPainter& p, const QRectF& paper, const QPageSize& size, int index) const {
    const Frame f{paper.width() / size.size(QPageSize::Millimeter).width()};
    const Settings& s = sheet.settings;
    p.save();
    p.fillRect(paper, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QRectF area = paper.adjusted(f(kMargin), f(kMargin), -f(kMargin), -f(kMargin));
    const bool key = index >= static_cast<int>(sheet.pages.size());

    // The seed and choices, small, so that the same sheet can be made again.
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setFont(f.font(7));
    const QRectF footer(area.left(), area.bottom() - f(kFooter) + f(2), area.width(), f(kFooter));
    p.drawText(footer, Qt::AlignLeft | Qt::AlignBottom,
               tr("Horavio worksheet · %1 · %2 · sheet number %3")
                   .arg(kindName(s.kind), teaching::levelName(s.level))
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
    if (key) {
        paintKey(p, f, area);
        p.restore();
        return;
    }
    if (s.nameLine) {
        p.setFont(f.font(11));
        p.drawText(QRectF(area.left(), area.top(), area.width(), f(8)),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   withRoom(tr("Name: ____ Date: ____"), 24));
        area.setTop(area.top() + f(10));
    }
    QString instruction;
    switch (s.kind) {
    case Kind::Read:
        instruction = tr("Write the time under each clock.");
        break;
    case Kind::Draw:
        instruction = tr("Draw the hands to show the time.");
        break;
    case Kind::HowLong:
        instruction = countsHours(s.level)
                          ? tr("How many hours pass from the first clock to the second?")
                          : tr("How many minutes pass from the first clock to the second?");
        break;
    case Kind::Mixed:
        instruction = tr("Write the time, draw the hands, or write how long it is.");
        break;
    }
    p.setFont(f.font(11));
    p.drawText(QRectF(area.left(), area.top(), area.width(), f(7)),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, instruction);
    area.setTop(area.top() + f(10));

    const int columns = s.faces == 4 || s.faces == 6 ? 2 : 3;
    const int rows = (s.faces + columns - 1) / columns;
    const double w = area.width() / columns, h = area.height() / rows;
    const std::vector<Item>& items = sheet.pages[static_cast<size_t>(index)];
    for (size_t i = 0; i < items.size(); ++i) {
        const auto col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        paintItem(p, f, QRectF(area.left() + col * w, area.top() + row * h, w, h), items[i],
                  static_cast<int>(i) + 1);
    }
    p.restore();
}

void SheetPage::paintItem(QPainter& p, const Frame& f, const QRectF& cell, const Item& item,
                          int number) const {
    const Settings& s = sheet.settings;
    const bool help = s.hourHelp && hourHelpAt(s.level);
    const QRectF inner = cell.adjusted(f(2), f(1), -f(2), -f(2));
    p.setPen(Qt::black);
    p.setFont(f.font(10, true));
    p.drawText(QRectF(inner.left(), inner.top(), f(8), f(5)), Qt::AlignLeft | Qt::AlignTop,
               QString::number(number));
    const double writing = f(10); // under the face: the line to write on
    const double lineWidth = f(0.3);
    const auto writingLine = [&](double y, double width) {
        p.setPen(QPen(Qt::black, lineWidth));
        const double x = inner.center().x() - width / 2;
        p.drawLine(QPointF(x, y), QPointF(x + width, y));
    };
    switch (item.kind) {
    case Kind::Read: {
        const double side = std::min(inner.width() - f(8), inner.height() - writing);
        const QRectF box(inner.center().x() - side / 2, inner.top(), side, side);
        paintFace(p, box, item.time, true, help);
        writingLine(box.bottom() + f(8), std::min(inner.width() * 0.6, f(40)));
        break;
    }
    case Kind::Draw: {
        const double prompt = f(10);
        p.setFont(f.font(s.words ? 10 : 13, true));
        p.setPen(Qt::black);
        // A line may break between the words, never inside "vingt-cinq".
        const QString time = s.words
                                 ? words::timeInWords(language, TimeOfDay(item.time))
                                       .replace(QLatin1Char('-'), QStringLiteral("\u2060-\u2060"))
                                 : written(language, item.time);
        p.drawText(QRectF(inner.left() + f(6), inner.top(), inner.width() - f(12), prompt),
                   Qt::AlignCenter | Qt::TextWordWrap, time);
        const double side = std::min(inner.width() - f(8), inner.height() - prompt - f(2));
        const QRectF box(inner.center().x() - side / 2, inner.top() + prompt + f(1), side, side);
        paintFace(p, box, item.time, false, help);
        break;
    }
    case Kind::HowLong: {
        const double gap = f(6);
        const double side = std::min((inner.width() - gap) / 2, inner.height() - writing - f(4));
        const double left = inner.center().x() - side - gap / 2;
        const double top = inner.top() + f(4);
        paintFace(p, QRectF(left, top, side, side), item.time, true, false);
        paintFace(p, QRectF(left + side + gap, top, side, side), item.end(), true, false);
        p.setPen(Qt::black);
        p.setFont(f.font(12, true));
        p.drawText(QRectF(left + side, top, gap, side), Qt::AlignCenter, QStringLiteral("→"));
        p.setFont(f.font(10));
        const QString question =
            countsHours(s.level) ? tr("how many hours?") : tr("how many minutes?");
        const QRectF line(inner.left(), top + side + f(2), inner.width(), f(7));
        p.drawText(line, Qt::AlignCenter | Qt::TextSingleLine,
                   withRoom(question + QStringLiteral(" ____"), 8));
        break;
    }
    case Kind::Mixed:
        break;
    }
}

void SheetPage::paintKey(QPainter& p, const Frame& f, QRectF area) const {
    const Settings& s = sheet.settings;
    const bool pairs = std::any_of(sheet.pages.begin(), sheet.pages.end(), [](const auto& page) {
        return std::any_of(page.begin(), page.end(),
                           [](const Item& i) { return i.kind == Kind::HowLong; });
    });
    const int columns = pairs ? 3 : 6;
    const int rowsPerPage = (s.faces + columns - 1) / columns;
    const auto pages = static_cast<int>(sheet.pages.size());
    // Every page's answers on one page: the lines close up for long sheets.
    const double line = std::min(f(8), area.height() / (pages * (rowsPerPage + 1.4)));
    const double points = std::min(11.0, line / f.mm / 0.3528 * 0.62);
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
        y += rowsPerPage * line + line * 0.4;
    }
}

QPageSize paperOf(const QLocale& locale) {
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Philippines:
        return QPageSize(QPageSize::Letter);
    default:
        return QPageSize(QPageSize::A4);
    }
}

} // namespace worksheet
