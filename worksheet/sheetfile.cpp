/*
 * Sends the pages of a worksheet to a paged device, with one loop serving both the PDF and the
 * printer. The painter works in device pixels over the full paper, and the page size in
 * millimetres goes along for the scale. A PDF is built whole in memory before the path is touched,
 * so a document that could not be made leaves an existing file as it was.
 */
#include "worksheet/sheetfile.h"

#include "platform/outputfile.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace worksheet {
namespace {

void paintAll(const SheetPage& pages, QPainter& painter, QPagedPaintDevice& device,
              const QRectF& paper, const QPageSize& size) {
    for (int i = 0; i < pages.pageCount(); ++i) {
        // Beginning the painter has already opened the first page, so three pages take two breaks.
        if (i > 0) device.newPage();
        pages.paint(painter, paper, size, i);
    }
}

} // namespace

QByteArray pdfOf(const SheetPage& pages, const QString& title, const QPageSize& size) {
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the painter and then the writer, so the PDF is complete before
        // the buffer is read.
        QPdfWriter pdf(&document);
        pdf.setCreator(QStringLiteral("Horavio"));
        pdf.setTitle(title);
        // The page's own margins: the layout leaves its own, and printers add theirs.
        pdf.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf)) return {};
        const QRectF paper(QPointF(), pdf.pageLayout().fullRectPixels(pdf.resolution()).size());
        paintAll(pages, painter, pdf, paper, size);
        if (!painter.end()) return {};
    }
    return document.data();
}

QString writePdf(const SheetPage& pages, const QString& title, const QString& path,
                 const QPageSize& size) {
    const QByteArray document = pdfOf(pages, title, size);
    const QString failed = document.isEmpty() ? SheetPage::tr("the PDF document could not be made")
                                              : platform::writeOutputFile(path, document);
    return failed.isEmpty() ? QString() : SheetPage::tr("Cannot write %1: %2").arg(path, failed);
}

bool print(const SheetPage& pages, QPrinter& printer) {
    // Puts the origin at the paper's corner instead of the printable area's, to match the full
    // rectangle measured below.
    printer.setFullPage(true);
    const QPageSize size = printer.pageLayout().pageSize();
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF paper(QPointF(), printer.pageLayout().fullRectPixels(printer.resolution()).size());
    paintAll(pages, painter, printer, paper, size);
    return painter.end();
}

} // namespace worksheet
