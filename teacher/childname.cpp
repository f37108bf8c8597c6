#include "teacher/childname.h"

#include <QTextBoundaryFinder>

namespace teacher {

QString boundedName(const QString& name) {
    QString kept;
    kept.reserve(std::min<qsizetype>(name.size(), 4 * kNameLength));
    for (const QChar c : name) {
        // A name longer than a line or two is cut further on anyway; no need to read all of it.
        if (kept.size() > 4 * kNameLength) break;
        const QChar::Category category = c.category();
        if (category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
            (category == QChar::Other_Control && c.isSpace()))
            kept += QLatin1Char(' ');
        else if (category != QChar::Other_Control)
            kept += c;
    }
    kept = kept.trimmed();
    if (kept.size() <= kNameLength) return kept;
    // Cut where a letter ends: an accent, an emoji's second half or its joiner stays with it.
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, kept);
    letters.setPosition(kNameLength);
    if (!letters.isAtBoundary()) letters.toPreviousBoundary();
    return kept.left(std::max<qsizetype>(0, letters.position())).trimmed();
}

} // namespace teacher
