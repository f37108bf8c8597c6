// The floor of a worksheet: a bare QPdfWriter drawing what `horavio --worksheet read --level 5
// --faces 12 --pages 10 --answers` draws, the way a program that only ever prints would: 10 A4
// pages of a title, the name line, the instruction and 12 faces in 3 x 4 (a rim, 60 ticks, 12
// numerals, the hour and minute hands, the item's number and a writing line), the footer, then
// the key page with the 120 times. No display list, no screen. Usage: wsfloor FILE.pdf
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cmath>

namespace {

// kColumns times kRows must cover kFaces, here 3 x 4 = 12, or the later faces run off the bottom
// of the page. The key page also relies on 12: it sets each page's times in two rows of six.
constexpr int kPages = 10, kFaces = 12, kColumns = 3, kRows = 4;

// Binds the painter to the sheet's scale, so that the drawing code can give sizes in millimetres
// and points. It holds the painter by reference and so must not outlive it.
struct Page {
    QPainter& p;
    double scale; // painter units a millimetre
    double mm(double v) const { return v * scale; }
    QFont font(double points, bool bold = false) const {
        QFont f(QStringLiteral("Liberation Sans"));
        // A point is 1/72 inch and an inch 25.4 mm, so points become millimetres, then painter
        // units. At 47.24 units a millimetre, 11 points give 183 pixels.
        f.setPixelSize(int(std::lround(points * scale * 25.4 / 72)));
        f.setBold(bold);
        return f;
    }
};

// `time` is minutes after twelve, 0 to 719. Angles run clockwise from the top, hence sine for x
// and minus cosine for y, which grows downwards.
void face(const Page& pg, const QRectF& box, int time) {
    QPainter& p = pg.p;
    const QPointF c = box.center();
    const double r = box.width() * 0.44;
    p.setPen(QPen(Qt::black, pg.mm(0.5)));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Qt::black, pg.mm(0.3), Qt::SolidLine, Qt::FlatCap));
    for (int k = 0; k < 60; ++k) {
        const double a = k * M_PI / 30;
        const QPointF u(std::sin(a), -std::cos(a));
        // u has length 1, so each tick covers the outer 7% of the radius; the flat cap keeps it
        // from reaching further.
        p.drawLine(c + u * r * 0.93, c + u * r);
    }
    p.setPen(Qt::black);
    p.setFont(pg.font(5.5, true));
    for (int n = 1; n <= 12; ++n) {
        const double a = n * M_PI / 6;
        const QPointF at = c + QPointF(std::sin(a), -std::cos(a)) * r * 0.82;
        p.drawText(QRectF(at - QPointF(r * 0.1, r * 0.1), QSizeF(r * 0.2, r * 0.2)),
                   Qt::AlignCenter, QString::number(n));
    }
    const int h = time / 60 % 12, m = time % 60;
    // The hour hand moves on with the minutes: 185 is 3:05, which puts it at 92.5 degrees and the
    // minute hand at 30.
    const double ha = (h + m / 60.0) * M_PI / 6, ma = m * M_PI / 30;
    p.setPen(QPen(QColor(0, 0x33, 0x99), pg.mm(0.9), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::sin(ha), -std::cos(ha)) * r * 0.53);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), pg.mm(0.5), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::sin(ma), -std::cos(ma)) * r * 0.75);
}

void footer(const Page& pg, const QRectF& area, int page) {
    pg.p.setPen(QColor(0x60, 0x60, 0x60));
    pg.p.setFont(pg.font(7));
    // The strip reaches 2 mm below the area and starts 4 mm above its bottom. Both page kinds end
    // their content 6 mm above it, which leaves a 2 mm gap.
    const QRectF line(area.left(), area.bottom() - pg.mm(4), area.width(), pg.mm(6));
    pg.p.drawText(
        line, Qt::AlignLeft | Qt::AlignBottom,
        QStringLiteral("Horavio worksheet · Read the clock · Any minute · sheet number 42"));
    pg.p.drawText(line, Qt::AlignRight | Qt::AlignBottom,
                  QStringLiteral("page %1 of %2").arg(page + 1).arg(kPages + 1));
}

// `times` points at this page's own kFaces entries. `area` is a copy, so trimming it here leaves
// the caller's rectangle whole for the next page.
void facesPage(const Page& pg, QRectF area, const int* times) {
    QPainter& p = pg.p;
    p.setPen(Qt::black);
    p.setFont(pg.font(16, true));
    p.drawText(QRectF(area.left(), area.top(), area.width(), pg.mm(9)), Qt::AlignVCenter,
               QStringLiteral("Read the clock"));
    p.setFont(pg.font(11));
    const QString blank(24, QLatin1Char('_'));
    // Both %1 markers are filled by the single arg(), so the name and the date get equally long
    // blanks.
    p.drawText(QRectF(area.left(), area.top() + pg.mm(11), area.width(), pg.mm(8)),
               Qt::AlignVCenter, QStringLiteral("Name: %1 Date: %1").arg(blank));
    p.drawText(QRectF(area.left(), area.top() + pg.mm(21), area.width(), pg.mm(7)),
               Qt::AlignVCenter, QStringLiteral("Write the time under each clock."));
    area.setTop(area.top() + pg.mm(31));
    area.setBottom(area.bottom() - pg.mm(6));
    const double w = area.width() / kColumns, h = area.height() / kRows;
    for (int i = 0; i < kFaces; ++i) {
        // The integer division and remainder come before the scaling: i = 7 lands in column 1, row
        // 2, counted from 0.
        const QRectF cell(area.left() + i % kColumns * w, area.top() + i / kColumns * h, w, h);
        const QRectF inner = cell.adjusted(pg.mm(2), pg.mm(1), -pg.mm(2), -pg.mm(2));
        p.setPen(Qt::black);
        p.setFont(pg.font(10, true));
        p.drawText(QRectF(inner.topLeft(), QSizeF(pg.mm(8), pg.mm(5))), Qt::AlignLeft,
                   QString::number(i + 1));
        // The 10 mm kept free below the face hold the writing line, 8 mm down, and 2 mm under it.
        // On A4 the height decides: the inner cell is 56 x 54.5 mm, so the side is min(48, 44.5) =
        // 44.5 mm.
        const double side = std::min(inner.width() - pg.mm(8), inner.height() - pg.mm(10));
        const QRectF box(inner.center().x() - side / 2, inner.top(), side, side);
        face(pg, box, times[i]);
        const double lw = std::min(inner.width() * 0.6, pg.mm(40)), y = box.bottom() + pg.mm(8);
        p.setPen(QPen(Qt::black, pg.mm(0.3)));
        p.drawLine(QPointF(inner.center().x() - lw / 2, y),
                   QPointF(inner.center().x() + lw / 2, y));
    }
}

// Takes the whole array of kPages * kFaces times, not one page's share.
void keyPage(const Page& pg, QRectF area, const int* times) {
    QPainter& p = pg.p;
    p.setPen(Qt::black);
    p.setFont(pg.font(16, true));
    p.drawText(QRectF(area.left(), area.top(), area.width(), pg.mm(9)), Qt::AlignVCenter,
               QStringLiteral("Answers: Read the clock"));
    area.setTop(area.top() + pg.mm(11));
    area.setBottom(area.bottom() - pg.mm(6));
    // Each block takes 3.4 lines: a heading, two rows of times and a 0.4 gap. Ten blocks in A4's
    // 250 mm give about 7.35 mm a line, under the 8 mm cap. The 2 mm start offset fits because the
    // last block's gap stays blank.
    const double line = std::min(pg.mm(8), area.height() / (kPages * (2 + 1.4)));
    const double w = area.width() / 6;
    double y = area.top() + pg.mm(2);
    for (int page = 0; page < kPages; ++page) {
        p.setFont(pg.font(9, true));
        p.drawText(QRectF(area.left(), y, area.width(), line), Qt::AlignVCenter,
                   QStringLiteral("Page %1").arg(page + 1));
        y += line;
        p.setFont(pg.font(9));
        for (int i = 0; i < kFaces; ++i) {
            const int t = times[page * kFaces + i];
            // Hour 0 is written as 12 and minutes are padded to two digits, so 5 reads 12:05.
            p.drawText(QRectF(area.left() + i % 6 * w, y + i / 6 * line, w, line), Qt::AlignVCenter,
                       QStringLiteral("%1.  %2:%3")
                           .arg(i + 1)
                           .arg(t / 60 % 12 ? t / 60 % 12 : 12)
                           .arg(t % 60, 2, 10, QLatin1Char('0')));
        }
        y += 2 * line + line * 0.4;
    }
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before the application object is built, since that is when Qt picks its platform
    // plugin; with offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a run that
    // stops early leaves an existing PDF as it was.
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly)) return 1;
    int times[kPages * kFaces];
    // The fixed seed gives the same 120 times on every run, so runs draw the same work.
    QRandomGenerator random(42);
    for (int& t : times)
        t = int(random.bounded(12 * 60));
    {
        // The inner block ends the painter first and then the writer, so the PDF is complete
        // before the file is committed.
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("wsfloor"));
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter p(&pdf);
        const QRectF paper(QPointF(), pdf.pageLayout().fullRectPixels(pdf.resolution()).size());
        // A4 is 210 mm wide, so this is painter units a millimetre. With zero page margins the
        // origin is the paper's corner, and the 15 mm margins are taken off by hand below.
        const Page pg{p, paper.width() / 210};
        const QRectF area = paper.adjusted(pg.mm(15), pg.mm(15), -pg.mm(15), -pg.mm(15));
        // Runs kPages + 1 times, the last pass being the key. The writer starts with a page open,
        // so newPage() is skipped on the first pass.
        for (int page = 0; page <= kPages; ++page) {
            if (page > 0) pdf.newPage();
            p.fillRect(paper, Qt::white);
            p.setRenderHint(QPainter::Antialiasing);
            footer(pg, area, page);
            if (page < kPages)
                facesPage(pg, area, times + page * kFaces);
            else
                keyPage(pg, area, times);
        }
    }
    // Exit codes: 0 when the file is in place, 1 when it could not be opened or committed, 2 when
    // no file name was given.
    return file.commit() ? 0 : 1;
}
