// How rows are read and written as text, shared by the store's reading and its sending. Times
// travel as ISO 8601 text in UTC, whichever database.
#pragma once

#include "platform/resultsstore.h"
#include "teacher/schema.h"

#include <QSqlQuery>
#include <QUuid>

namespace teacher::rows {

inline QString newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

inline QString isoText(const QDateTime& when) {
    return when.toUTC().toString(Qt::ISODateWithMs);
}

inline QDateTime timeOf(const QVariant& value) {
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs).toUTC();
}

// A time column read as ISO text in UTC. PostgreSQL writes a year before 1 without its era, so
// such a time is read as none.
inline QString timeText(Dialect dialect, const char* column) {
    const QString name = QString::fromLatin1(column);
    return dialect == Dialect::SQLite
               ? name
               : QStringLiteral("CASE WHEN %1 >= '0001-01-01 00:00:00+00' THEN "
                                "to_char(%1 AT TIME ZONE 'UTC', "
                                "'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"') END")
                     .arg(name);
}

// The columns each reader below expects, in its order.
inline QString childColumns(Dialect dialect) {
    return QStringLiteral("uid, name, picture, removed, ") + timeText(dialect, "added");
}
inline QString answerColumns(Dialect dialect) {
    return QStringLiteral("uid, child, %1, kind, level, asked, answered, mistake, tries, seconds")
        .arg(timeText(dialect, "at"));
}
inline QString roundColumns(Dialect dialect) {
    return QStringLiteral("uid, child, %1, kind, level, stars").arg(timeText(dialect, "at"));
}

inline platform::ChildEntry child(const QSqlQuery& q) {
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(),
            q.value(3).toInt() != 0, timeOf(q.value(4))};
}
inline platform::AnswerEntry answer(const QSqlQuery& q) {
    return {q.value(0).toString(), q.value(1).toString(), timeOf(q.value(2)),
            q.value(3).toInt(),    q.value(4).toInt(),    q.value(5).toInt(),
            q.value(6).toString(), q.value(7).toString(), q.value(8).toInt(),
            q.value(9).toDouble()};
}
inline platform::RoundEntry round(const QSqlQuery& q) {
    return {q.value(0).toString(), q.value(1).toString(), timeOf(q.value(2)),
            q.value(3).toInt(),    q.value(4).toInt(),    q.value(5).toInt()};
}

inline QVariantList values(const platform::ChildEntry& c) {
    return {c.id, c.name, c.picture, c.removed ? 1 : 0, isoText(c.added)};
}
inline QVariantList values(const platform::AnswerEntry& a) {
    return {a.id,    a.child,    isoText(a.when), a.kind,  a.level,
            a.asked, a.answered, a.mistake,       a.tries, a.seconds};
}
inline QVariantList values(const platform::RoundEntry& r) {
    return {r.id, r.child, isoText(r.when), r.kind, r.level, r.stars};
}

} // namespace teacher::rows
