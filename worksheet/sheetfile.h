// A worksheet onto paper: a PDF file, written whole to a new file that takes the old one's place,
// or a printer.
#pragma once

#include "worksheet/sheetpage.h"

#include <QString>

class QPrinter;

namespace worksheet {

// Empty when written; otherwise what went wrong, naming the file. Nothing is left at the path
// when the writing fails.
QString writePdf(const SheetPage& pages, const QString& title, const QString& path,
                 const QPageSize& size);
// Every page onto the printer as it is set up; false when the printer could not start.
bool print(const SheetPage& pages, QPrinter& printer);

} // namespace worksheet
