#include "teacher/childname.h"

namespace teacher {

QString boundedName(const QString& name) {
    QString kept;
    kept.reserve(std::min<qsizetype>(name.size(), 4 * kNameLength));
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control) continue;
        kept += c;
        if (kept.size() >= 4 * kNameLength) break; // enough to trim and cut from
    }
    kept = kept.trimmed();
    if (kept.size() > kNameLength) {
        qsizetype end = kNameLength;
        if (kept.at(end - 1).isHighSurrogate()) --end; // a character is not cut in half
        kept = kept.left(end).trimmed();
    }
    return kept;
}

} // namespace teacher
