#include "worksheet/sheetpreview.h"

#include "worksheet/sheetpage.h"

#include <QPainter>

namespace worksheet {
namespace {

// The page is drawn as a printer would see it, about 200 dots an inch, and shown smaller: drawn
// straight at the preview's size, the dial's hairlines (never thinner than a pixel) would grey
// the faces.
constexpr double kDotsPerMm = 8;

} // namespace

SheetPreview::SheetPreview(QWidget* parent) : QWidget(parent), paper(QPageSize::A4) {
    setObjectName(QStringLiteral("picPreview"));
}

void SheetPreview::showPage(std::shared_ptr<const SheetPage> pages, const QPageSize& size) {
    sheet = std::move(pages);
    paper = size;
    drawn = QImage();
    update();
}

QRectF SheetPreview::paperRect() const {
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    const QRectF room = QRectF(rect()).adjusted(6, 6, -6, -6);
    const double scale = std::min(room.width() / mm.width(), room.height() / mm.height());
    const QSizeF size = mm * scale;
    return QRectF(room.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void SheetPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Mid));
    const QRectF page = paperRect();
    p.fillRect(page.translated(3, 3), QColor(0, 0, 0, 60));
    if (!sheet) return;
    if (drawn.isNull()) {
        const QSize dots = (paper.size(QPageSize::Millimeter) * kDotsPerMm).toSize();
        drawn = QImage(dots, QImage::Format_RGB32);
        QPainter onPaper(&drawn);
        sheet->paint(onPaper, QRectF(QPointF(), QSizeF(dots)), paper, 0);
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(page, drawn);
}

} // namespace worksheet
