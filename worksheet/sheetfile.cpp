/*
 * Runs the pages of a SheetPage, the key included, through one painter onto a PDF or a printer.
 * Both ways hand over the full paper in device units and its size in millimetres; SheetPage takes
 * its scale from the two, so they must describe the same paper.
 */
#include "worksheet/sheetfile.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace worksheet {
namespace {

void paintAll(const SheetPage& pages, QPainter& painter, QPagedPaintDevice& device,
              const QRectF& paper, const QPageSize& size) {
    for (int i = 0; i < pages.pageCount(); ++i) {
        // The device starts on its first page, so a break before page 0 would leave a blank sheet.
        if (i > 0) device.newPage();
        pages.paint(painter, paper, size, i);
    }
}

} // namespace

QString writePdf(const SheetPage& pages, const QString& title, const QString& path,
                 const QPageSize& size) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SheetPage::tr("Cannot write %1: %2").arg(path, file.errorString());
    {
        // Writer and painter live in this block so that both are gone, and the PDF complete,
        // before commit puts the file at the path.
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Horavio"));
        pdf.setTitle(title);
        // The page's own margins: the layout leaves its own, and printers add theirs.
        pdf.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            file.cancelWriting();
            return SheetPage::tr("Cannot write %1: %2").arg(path, file.errorString());
        }
        const QRectF paper(QPointF(), pdf.pageLayout().fullRectPixels(pdf.resolution()).size());
        paintAll(pages, painter, pdf, paper, size);
        painter.end();
    }
    if (!file.commit()) return SheetPage::tr("Cannot write %1: %2").arg(path, file.errorString());
    return {};
}

bool print(const SheetPage& pages, QPrinter& printer) {
    // Moves the origin to the paper's corner, which the full rectangle below assumes.
    printer.setFullPage(true);
    const QPageSize size = printer.pageLayout().pageSize();
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF paper(QPointF(), printer.pageLayout().fullRectPixels(printer.resolution()).size());
    paintAll(pages, painter, printer, paper, size);
    return painter.end();
}

} // namespace worksheet
