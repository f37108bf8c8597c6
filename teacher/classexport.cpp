#include "teacher/classexport.h"

#include "platform/failure.h"
#include "platform/filechannel.h"
#include "teacher/progress.h"

namespace teacher {

QString ClassExport::field(const QString& text) {
    QString f = text;
    static const QString kFormulaStart = QStringLiteral("=+-@\t\r");
    if (!f.isEmpty() && kFormulaStart.contains(f.front())) f.prepend(QLatin1Char('\''));
    if (f.contains(QLatin1Char(',')) || f.contains(QLatin1Char('"')) ||
        f.contains(QLatin1Char('\n')) || f.contains(QLatin1Char('\r')))
        f = QLatin1Char('"') + f.replace(QLatin1Char('"'), QLatin1String("\"\"")) +
            QLatin1Char('"');
    return f;
}

namespace {

// Minutes past twelve as the dial shows them; a number no dial shows, as it is.
QString askedText(int asked) {
    if (asked < 0 || asked >= 24 * 60) return QString::number(asked);
    const int hour = asked / 60 % 12;
    return QStringLiteral("%1:%2")
        .arg(hour == 0 ? 12 : hour)
        .arg(asked % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QStringList ClassExport::lines(platform::ResultsStore& store, QString* error) {
    const auto row = [](const QStringList& fields) {
        QStringList quoted;
        for (const QString& f : fields)
            quoted << field(f);
        return quoted.join(QLatin1Char(','));
    };
    QStringList out{row({tr("Child"), tr("Time (UTC)"), tr("Exercise"), tr("Level"), tr("Asked"),
                         tr("Answered"), tr("Result"), tr("Tries"), tr("Seconds")})};
    std::vector<platform::ChildEntry> children;
    platform::StoreStatus status = store.children(children);
    for (const platform::ChildEntry& child : children) {
        std::vector<platform::AnswerEntry> answers;
        if (const platform::StoreStatus s = store.answers(child.id, answers); !s.ok()) status = s;
        for (const platform::AnswerEntry& a : answers)
            out << row({child.name, a.when.toUTC().toString(Qt::ISODate), Names::kind(a.kind),
                        Names::level(a.level), askedText(a.asked), a.answered,
                        a.mistake == kRight ? tr("right") : Names::mistake(a.mistake),
                        QString::number(a.tries), QString::number(a.seconds, 'f', 1)});
    }
    if (error) *error = status.error;
    return out;
}

platform::StoreStatus ClassExport::write(platform::ResultsStore& store, const QString& path) {
    QString error;
    const QStringList all = lines(store, &error);
    if (!error.isEmpty()) return {error};
    platform::FileChannel& channel = platform::fileChannel();
    try {
        channel.open(path, platform::FileChannel::Mode::Output);
        // The byte order mark tells spreadsheets the file is UTF-8.
        bool first = true;
        for (const QString& line : all) {
            channel.writeLine(first ? QChar(0xFEFF) + line : line);
            first = false;
        }
        channel.close();
    } catch (const platform::Failure& failure) {
        return {failure.message()};
    }
    return {};
}

} // namespace teacher
