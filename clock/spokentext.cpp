/*
 * Rewrites a sentence in three passes, each working on the last one's result: clock times become
 * phrases, the numbers left over become words, and French gets its elision. Times must go first,
 * since the number pass would break "8:30" into two separate numbers.
 */
#include "clock/spokentext.h"

#include "clock/timewords.h"

#include <QRegularExpression>

namespace words {
namespace {

// Each match's hour in group 1, its minutes (if any) in group 2.
const QRegularExpression& writtenTimes(const QString& language) {
    static const QRegularExpression german(
        QStringLiteral(R"((\d{1,2})(?::(\d\d))?[\s\x{a0}]*Uhr\b|(\d{1,2}):(\d\d))"));
    // The no-break space is named because \s alone matches only ASCII spaces here; the lookahead
    // keeps "3 heures" from being taken for a time.
    static const QRegularExpression french(
        QStringLiteral(R"((\d{1,2})[\s\x{a0}]*h(?:[\s\x{a0}]*(\d\d)|(?!\w))|(\d{1,2}):(\d\d))"));
    static const QRegularExpression english(QStringLiteral(R"((\d{1,2}):(\d\d))"));
    if (language == QLatin1String("de")) return german;
    if (language == QLatin1String("fr")) return french;
    return english;
}

template <typename Say>
QString replaced(const QString& text, const QRegularExpression& pattern, Say say) {
    QString out;
    qsizetype last = 0;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text)) {
        out += text.mid(last, m.capturedStart() - last);
        out += say(m);
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

} // namespace

QString spokenText(const QString& language, const QString& text) {
    QString said = replaced(text, writtenTimes(language), [&](const QRegularExpressionMatch& m) {
        // A bare "3:05" in German or French fills groups 3 and 4 instead. Missing minutes convert
        // to 0, so "8 Uhr" is 8:00.
        const bool first = m.capturedLength(1) > 0;
        const int hour = m.captured(first ? 1 : 3).toInt();
        const int minute = m.captured(first ? 2 : 4).toInt();
        // Left as written, "25:10" still has its digits put in words by the next pass.
        if (hour > 23 || minute > 59) return m.captured();
        return timeInWords(language, hour, minute, false);
    });
    static const QRegularExpression number(QStringLiteral(R"(\d+)"));
    said = replaced(said, number, [&](const QRegularExpressionMatch& m) {
        return numberInWords(language, m.captured().toInt());
    });
    // "de une heure" is said "d'une heure".
    if (language == QLatin1String("fr")) {
        static const QRegularExpression elided(QStringLiteral(R"(\b([dD])e une\b)"));
        said.replace(elided, QStringLiteral("\\1'une"));
    }
    return said;
}

} // namespace words
