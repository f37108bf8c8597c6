// The class's answers as a CSV file (RFC 4180: commas, CR LF, fields quoted where needed) that a
// spreadsheet opens: one row per answer, removed children included, oldest first per child.
#pragma once

#include "platform/resultsstore.h"

#include <QCoreApplication>
#include <QString>

namespace teacher {

class ClassExport {
    Q_DECLARE_TR_FUNCTIONS(teacher::ClassExport)
  public:
    // One field: quoted when it holds a comma, a quote or a line break (quotes doubled); a text
    // a spreadsheet would take for a formula (starting with =, +, -, @, a tab or a carriage
    // return) gets a ' in front, so a child named "=cmd" stays a name.
    static QString field(const QString& text);
    // The header and one line per answer, without line ends.
    static QStringList lines(platform::ResultsStore& store, QString* error = nullptr);
    // Writes the lines to the path through the file channel; the error names the file when it
    // cannot.
    static platform::StoreStatus write(platform::ResultsStore& store, const QString& path);
};

} // namespace teacher
