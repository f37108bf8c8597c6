#include "worksheet/sheetpreview.h"

#include "worksheet/sheetpage.h"

#include <QPainter>

namespace worksheet {

SheetPreview::SheetPreview(QWidget* parent) : QWidget(parent), paper(QPageSize::A4) {
    setObjectName(QStringLiteral("picPreview"));
}

void SheetPreview::showPage(std::shared_ptr<const SheetPage> pages, const QPageSize& size) {
    sheet = std::move(pages);
    paper = size;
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
    if (sheet) sheet->paint(p, page, paper, 0);
}

} // namespace worksheet
