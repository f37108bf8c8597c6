#include "teacher/classexport.h"

#include "clock/timeofday.h"
#include "platform/outputfile.h"
#include "teacher/progress.h"
#include "teaching/task.h"

#include <QLocale>
#include <cstdlib>

namespace teacher {

QChar CsvStyle::separatorMark() const {
    return separator == CsvSeparator::Semicolon ? QLatin1Char(';') : QLatin1Char(',');
}

QChar CsvStyle::decimalMark() const {
    return separator == CsvSeparator::Semicolon ? QLatin1Char(',') : QLatin1Char('.');
}

CsvSeparator ClassExport::separatorFor(const QString& language) {
    return QLocale(language).decimalPoint() == QLatin1String(",") ? CsvSeparator::Semicolon
                                                                  : CsvSeparator::Comma;
}

QString ClassExport::field(const QString& text, QChar separator) {
    QString f = text;
    static const QString kFormulaStart = QStringLiteral("=+-@\t\r");
    if (!f.isEmpty() && kFormulaStart.contains(f.front())) f.prepend(QLatin1Char('\''));
    if (f.contains(separator) || f.contains(QLatin1Char('"')) || f.contains(QLatin1Char('\n')) ||
        f.contains(QLatin1Char('\r')))
        f = QLatin1Char('"') + f.replace(QLatin1Char('"'), QLatin1String("\"\"")) +
            QLatin1Char('"');
    return f;
}

namespace {

// What was asked, as its task words it (a time on the dial, of the whole day, a fact); a
// number no task asks, as it is.
QString askedText(int kind, int asked) {
    const teaching::Task* task = teaching::taskNumbered(kind);
    if (!task || asked < 0 || asked >= TimeOfDay::kDay) return QString::number(asked);
    return task->askedText(asked);
}

// The form LibreOffice reads as a date and time in every language, as Excel does; with the
// offset written into it, it stays text.
QString timeText(const QDateTime& local) {
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// "UTC+01:00": a bare "+01:00" would be read as a formula or as one o'clock. An hour of local
// time that comes twice in autumn is told apart by it.
QString offsetText(const QDateTime& local) {
    if (!local.isValid()) return {};
    const int offset = local.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return QStringLiteral("UTC%1%2:%3")
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QStringList ClassExport::lines(platform::ResultsStore& store, const CsvStyle& style,
                               QString* error) {
    const QChar separator = style.separatorMark();
    const auto row = [separator](const QStringList& fields) {
        QStringList quoted;
        for (const QString& f : fields)
            quoted << field(f, separator);
        return quoted.join(separator);
    };
    QStringList out{row({tr("Child"), tr("Time"), tr("UTC offset"), tr("Exercise"), tr("Level"),
                         tr("Asked"), tr("Answered"), tr("Result"), tr("Tries"), tr("Seconds")})};
    std::vector<platform::ChildEntry> children;
    platform::StoreStatus status = store.children(children);
    for (const platform::ChildEntry& child : children) {
        std::vector<platform::AnswerEntry> answers;
        if (const platform::StoreStatus s = store.answers(child.id, answers); !s.ok()) status = s;
        for (const platform::AnswerEntry& a : answers) {
            const QDateTime local = a.when.toTimeZone(style.zone);
            out << row({child.name, timeText(local), offsetText(local), Names::kind(a.kind),
                        Names::level(a.level), askedText(a.kind, a.asked), a.answered,
                        a.mistake == kRight ? tr("right") : Names::mistake(a.mistake),
                        QString::number(a.tries),
                        QString::number(a.seconds, 'f', 1)
                            .replace(QLatin1Char('.'), style.decimalMark())});
        }
    }
    if (error) *error = status.error;
    return out;
}

QByteArray ClassExport::bytes(const QStringList& lines) {
    QByteArray out("\xEF\xBB\xBF");
    for (const QString& line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}

platform::StoreStatus ClassExport::write(platform::ResultsStore& store, const QString& path,
                                         const CsvStyle& style) {
    QString error;
    const QStringList all = lines(store, style, &error);
    if (!error.isEmpty()) return {error};
    const QString failed = platform::writeOutputFile(path, bytes(all));
    if (!failed.isEmpty()) return {tr("Cannot write %1: %2").arg(path, failed)};
    return {};
}

} // namespace teacher
