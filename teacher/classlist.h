// A class list as schools export it, read into the names on it: CSV with commas, semicolons or
// tabs, or one name a line; UTF-8 with or without its byte order mark (or UTF-16 with one),
// otherwise the 8-bit Windows-1252 that spreadsheets write under English, German and French.
// A first line naming the columns says which hold the name: a name column, or first and last
// name columns, joined. Nothing here knows the class: ClassImport judges the names.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <vector>

namespace teacher {

struct ListedName {
    int line = 0; // in the file, from 1
    QString text; // as the file has it; empty for a line without a name
};

class ClassList {
    Q_DECLARE_TR_FUNCTIONS(teacher::ClassList)
  public:
    // A file's bytes.
    static ClassList read(const QByteArray& bytes);
    // Text pasted or typed: the same rules, already decoded. Cells copied from a spreadsheet
    // without their headings (tab-separated) are taken as one name a row, its cells joined.
    enum class From { File, Paste };
    static ClassList ofText(const QString& text, From from = From::File);

    // Why no name can be taken from it (not text, empty, no name column), in a sentence;
    // empty when it was read.
    QString trouble;
    // In the file's order, blank lines between names included, those after the last left out.
    std::vector<ListedName> names;

    // The text of bytes that are valid UTF-8 (or carry a BOM), else Windows-1252.
    static QString decode(const QByteArray& bytes);
};

} // namespace teacher
