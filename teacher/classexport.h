// The class's answers as a CSV file (RFC 4180: CR LF, fields quoted where needed) that a
// spreadsheet opens as a table: one row per answer, removed children included, oldest first per
// child, with the separator and decimal mark the teacher's spreadsheet reads.
#pragma once

#include "platform/resultsstore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTimeZone>

namespace teacher {

// Spreadsheets pair the two by region, Excel from the system's, LibreOffice from the language
// asked on import: where the decimal mark is a comma, columns are separated by semicolons. So a
// file separated by commas has decimal points, one by semicolons decimal commas.
enum class CsvSeparator { Comma, Semicolon };

struct CsvStyle {
    CsvSeparator separator = CsvSeparator::Comma;
    // The times are this zone's local times, each with its offset from UTC beside it.
    QTimeZone zone = QTimeZone::systemTimeZone();
    QChar separatorMark() const;
    QChar decimalMark() const;
};

class ClassExport {
    Q_DECLARE_TR_FUNCTIONS(teacher::ClassExport)
  public:
    // What the spreadsheets of a language ("en", "de", "fr") expect: semicolons where the
    // language writes a decimal comma.
    static CsvSeparator separatorFor(const QString& language);

    // One field: quoted when it holds the separator, a quote or a line break (quotes doubled);
    // a text a spreadsheet would take for a formula (starting with =, +, -, @, a tab or a
    // carriage return) gets a ' in front, so a child named "=cmd" stays a name.
    static QString field(const QString& text, QChar separator = QLatin1Char(','));
    // The header and one line per answer, without line ends.
    static QStringList lines(platform::ResultsStore& store, const CsvStyle& style = CsvStyle(),
                             QString* error = nullptr);
    // The lines as UTF-8, each ended by CR LF, after a byte order mark: Excel reads a CSV file
    // in the system's 8-bit code page unless the file starts with one, and would show "Jürgen"
    // as "JÃ¼rgen".
    static QByteArray bytes(const QStringList& lines);
    // Writes the file whole, as a worksheet's PDF is written; the error names the file when it
    // cannot.
    static platform::StoreStatus write(platform::ResultsStore& store, const QString& path,
                                       const CsvStyle& style = CsvStyle());
};

} // namespace teacher
