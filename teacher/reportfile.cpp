/*
 * Runs a list of reports through a single ReportPage, into a PDF held in memory or onto a printer.
 * writePdf() builds on pdfOf(), and both outputs share one painting loop, which needs a painter
 * already begun on the device and the full sheet in that device's pixels.
 */
#include "teacher/reportfile.h"

#include "platform/outputfile.h"
#include "teacher/reportpage.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace teacher {
namespace {

void paintAll(const std::vector<ParentReport>& reports, const ReportPage& page, QPainter& painter,
              QPagedPaintDevice& device, const QRectF& paper, const QPageSize& size) {
    for (size_t i = 0; i < reports.size(); ++i) {
        // A painter begun on the device already has its first page, so three reports ask for two
        // new ones and no blank sheet follows the last.
        if (i > 0) device.newPage();
        page.paint(painter, paper, size, reports[i]);
    }
}

} // namespace

QString ReportFile::titleOf(const std::vector<ParentReport>& reports) {
    if (reports.size() == 1) return tr("Clock report: %1").arg(reports.front().name);
    return tr("Clock reports for the class");
}

QByteArray ReportFile::pdfOf(const std::vector<ParentReport>& reports, const QString& language,
                             const QPageSize& size) {
    const ReportPage page(language); // before anything is written: it may throw
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter, then the writer it paints on, before the buffer is
        // read.
        QPdfWriter pdf(&document);
        pdf.setCreator(QStringLiteral("Horavio"));
        pdf.setTitle(titleOf(reports));
        // The page's own margins: the layout leaves its own, and printers add theirs.
        pdf.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf)) return {};
        const QRectF paper(QPointF(), pdf.pageLayout().fullRectPixels(pdf.resolution()).size());
        paintAll(reports, page, painter, pdf, paper, size);
        // An empty array stands for failure in writePdf(), so the bytes count as a document only
        // once end() succeeds.
        if (!painter.end()) return {};
    }
    return document.data();
}

QString ReportFile::writePdf(const std::vector<ParentReport>& reports, const QString& language,
                             const QString& path, const QPageSize& size) {
    // Complete in memory before the path is touched: an empty document leaves a file already there
    // alone.
    const QByteArray document = pdfOf(reports, language, size);
    const QString failed = document.isEmpty() ? tr("the PDF document could not be made")
                                              : platform::writeOutputFile(path, document);
    return failed.isEmpty() ? QString() : tr("Cannot write %1: %2").arg(path, failed);
}

bool ReportFile::print(const std::vector<ParentReport>& reports, const QString& language,
                       QPrinter& printer) {
    const ReportPage page(language);
    // Puts the origin at the sheet's corner instead of the printable area's, to match the full
    // rectangle taken below.
    printer.setFullPage(true);
    const QPageSize size = printer.pageLayout().pageSize();
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF paper(QPointF(), printer.pageLayout().fullRectPixels(printer.resolution()).size());
    paintAll(reports, page, painter, printer, paper, size);
    return painter.end();
}

} // namespace teacher
