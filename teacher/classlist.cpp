#include "teacher/classlist.h"

#include <QStringDecoder>
#include <array>
#include <optional>

namespace teacher {
namespace {

// Windows-1252 where it differs from Latin-1: 0x80 to 0x9F. Qt decodes it only with ICU, which
// the program does not need otherwise; the five holes stay control characters and are dropped.
constexpr std::array<char16_t, 32> kWindows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString windows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text += b >= 0x80 && b < 0xA0 ? QChar(kWindows1252[b - 0x80]) : QChar(b);
    }
    return text;
}

// A NUL, or more than one character in twenty a control that no text file holds (a few are
// only stray bytes): a picture, a spreadsheet's own format, a program.
bool binary(const QString& text) {
    qsizetype controls = 0;
    for (const QChar c : text) {
        if (c.unicode() == 0) return true;
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t') &&
            c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            ++controls;
    }
    return controls > 4 && controls * 20 > text.size();
}

struct Record {
    int line = 0;
    QStringList fields;
    bool blank() const {
        for (const QString& f : fields)
            if (!f.trimmed().isEmpty()) return false;
        return true;
    }
};

// The separator the first line with anything on it uses most, outside quotes; none for a plain
// list.
QChar separatorOf(const QString& text) {
    const std::array<QChar, 3> candidates = {QLatin1Char(';'), QLatin1Char(','), QLatin1Char('\t')};
    std::array<int, 3> counts{};
    bool quoted = false, any = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) quoted = !quoted;
        if (quoted) continue;
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (any) break;
            continue;
        }
        if (!c.isSpace()) any = true;
        for (std::size_t k = 0; k < candidates.size(); ++k)
            counts[k] += c == candidates[k];
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < counts.size(); ++k)
        if (counts[k] > counts[best]) best = k;
    return counts[best] > 0 ? candidates[best] : QChar();
}

// The records of CSV text: a field in quotes may hold the separator, a line break and "" for a
// quote; CR, LF and CR LF end a line. nullopt when a quote is never closed.
std::optional<std::vector<Record>> recordsOf(const QString& text, QChar separator, int* open) {
    std::vector<Record> records;
    Record record{1, {}};
    QString field;
    bool quoted = false, fieldStarted = false;
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool lineEnd = c == QLatin1Char('\n') || c == QLatin1Char('\r');
        if (lineEnd && !(c == QLatin1Char('\n') && i > 0 && text[i - 1] == QLatin1Char('\r')))
            ++line;
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                field += text[++i];
            else
                quoted = false;
            continue;
        }
        if (c == QLatin1Char('"') && field.trimmed().isEmpty() && !fieldStarted) {
            quoted = fieldStarted = true;
            *open = line;
            field.clear();
        } else if (!separator.isNull() && c == separator) {
            record.fields << field;
            field.clear();
            fieldStarted = false;
        } else if (lineEnd) {
            if (c == QLatin1Char('\n') && i > 0 && text[i - 1] == QLatin1Char('\r')) continue;
            record.fields << field;
            records.push_back(record);
            record = Record{line, {}};
            field.clear();
            fieldStarted = false;
        } else {
            field += c;
        }
    }
    if (quoted) return std::nullopt;
    record.fields << field;
    records.push_back(record);
    while (!records.empty() && records.back().blank())
        records.pop_back();
    return records;
}

enum class Column { None, Whole, First, Last };

// Headings as English, German and French lists name them, compared without case, blanks and
// punctuation: "First name", "first_name" and "FIRSTNAME" are one; "Child 1" is a name.
Column columnOf(const QString& heading) {
    QString letters;
    for (const QChar c : heading.toCaseFolded())
        if (!c.isSpace() && !c.isPunct()) letters += c;
    static const QStringList whole = {
        "name",      "fullname",    "childsname",  "nameofchild", "child",    "pupil",
        "pupilname", "pupilsname",  "student",     "studentname", "kind",     "schüler",
        "schülerin", "schülername", "nameschüler", "nomcomplet",  "élève",    "eleve",
        "enfant",    "nomprénom",   "nomprenom",   "prénomnom",   "prenomnom"};
    static const QStringList first = {"firstname", "forename", "givenname", "vorname",
                                      "rufname",   "prénom",   "prenom"};
    static const QStringList last = {"lastname",     "surname", "familyname",  "nachname",
                                     "familienname", "nom",     "nomdefamille"};
    if (first.contains(letters)) return Column::First;
    if (last.contains(letters)) return Column::Last;
    if (whole.contains(letters)) return Column::Whole;
    return Column::None;
}

struct Columns {
    int whole = -1, first = -1, last = -1;
    bool joined = false; // every cell of a row, in order
    bool any() const { return whole >= 0 || first >= 0 || last >= 0; }
};

Columns columnsOf(const QStringList& headings) {
    Columns found;
    for (int k = 0; k < int(headings.size()); ++k) {
        int* slot = nullptr;
        switch (columnOf(headings[k])) {
        case Column::Whole:
            slot = &found.whole;
            break;
        case Column::First:
            slot = &found.first;
            break;
        case Column::Last:
            slot = &found.last;
            break;
        case Column::None:
            break;
        }
        if (slot && *slot < 0) *slot = k;
    }
    // "Name;Vorname", as German lists have it: beside a first name, the name is the family's.
    if (found.first >= 0 && found.last < 0 && found.whole >= 0) std::swap(found.last, found.whole);
    if (found.first >= 0 || found.last >= 0) found.whole = -1;
    return found;
}

QString nameIn(const Record& record, const Columns& columns) {
    const auto at = [&record](int k) {
        return k >= 0 && k < int(record.fields.size()) ? record.fields[k].trimmed() : QString();
    };
    if (columns.joined) {
        QStringList cells;
        for (int k = 0; k < int(record.fields.size()); ++k)
            cells << at(k);
        cells.removeAll(QString());
        return cells.join(QLatin1Char(' '));
    }
    if (columns.whole >= 0) return at(columns.whole);
    return QStringList{at(columns.first), at(columns.last)}.join(QLatin1Char(' ')).trimmed();
}

} // namespace

QString ClassList::decode(const QByteArray& bytes) {
    if (const auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom);
        return decoder.decode(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? windows1252(bytes) : text;
}

ClassList ClassList::read(const QByteArray& bytes) {
    const QString text = decode(bytes); // a BOM is taken out by the decoder
    if (binary(text)) {
        ClassList list;
        list.trouble = tr("This is not a text file: a class list is saved as CSV or as text.");
        return list;
    }
    return ofText(text);
}

ClassList ClassList::ofText(const QString& text, From from) {
    ClassList list;
    const QChar separator = separatorOf(text);
    int open = 0;
    const auto records = recordsOf(text, separator, &open);
    if (!records) {
        list.trouble = tr("Line %1 opens a quotation mark that is never closed.").arg(open);
        return list;
    }
    auto first = records->begin();
    while (first != records->end() && first->blank())
        ++first;
    if (first == records->end()) {
        list.trouble = tr("There is no name in it.");
        return list;
    }
    Columns columns = columnsOf(first->fields);
    if (columns.any()) {
        ++first;
    } else if (first->fields.size() == 1) {
        columns.whole = 0; // a plain list: every line a name, the first too
    } else if (from == From::Paste && separator == QLatin1Char('\t')) {
        columns.joined = true;
    } else {
        list.trouble = tr("Its first line names no column of names: it needs a column headed "
                          "Name, or First name and Last name.");
        return list;
    }
    for (auto r = first; r != records->end(); ++r)
        list.names.push_back({r->line, nameIn(*r, columns)});
    return list;
}

} // namespace teacher
