// A worksheet onto paper: a PDF document, a PDF file, or a printer.
#pragma once

#include "worksheet/sheetpage.h"

#include <QByteArray>
#include <QString>

class QPrinter;

namespace worksheet {

// Every page as one PDF document; empty if it could not be made.
QByteArray pdfOf(const SheetPage& pages, const QString& title, const QPageSize& size);
// The document written to the file at path: a file is replaced whole (nothing is left at the path
// when the writing fails), a pipe or a device written in place. Empty when written; otherwise
// what went wrong, naming the file.
QString writePdf(const SheetPage& pages, const QString& title, const QString& path,
                 const QPageSize& size);
// Every page onto the printer as it is set up; false when the printer could not start.
bool print(const SheetPage& pages, QPrinter& printer);

} // namespace worksheet
