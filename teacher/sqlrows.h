// How rows are read and written as text, shared by the store's reading and its sending. Times
// travel as ISO 8601 text in UTC, whichever database.
#pragma once

#include "platform/resultsstore.h"
#include "teacher/schema.h"

#include <QSqlQuery>
#include <QUuid>
#include <cstdio>

namespace teacher::rows {

// An empty text as '' rather than NULL, for a column that holds no NULL.
inline QString notNull(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// A random id needs no common counter, so rows made on several machines can meet in one database.
inline QString newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The usual shape, 2025-09-01T09:00:00.000Z, written and read by hand: a fetched school year
// has tens of thousands of times, and Qt's general ISO reading and writing was a fifth of the
// work of taking them in. Any other shape goes to Qt.
inline QString isoText(const QDateTime& when) {
    const QDateTime utc = when.toUTC();
    const QDate d = utc.date();
    const QTime t = utc.time();
    if (!d.isValid() || !t.isValid() || d.year() < 1000 || d.year() > 9999)
        return utc.toString(Qt::ISODateWithMs);
    char text[25];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", d.year(), d.month(),
                  d.day(), t.hour(), t.minute(), t.second(), t.msec());
    return QString::fromLatin1(text, 24);
}

inline QDateTime timeOf(const QVariant& value) {
    const QString text = value.toString();
    const auto digits = [&text](int from, int count, int& out) {
        out = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9') return false;
            out = out * 10 + (c - u'0');
        }
        return true;
    };
    int y, mo, d, h, mi, s, ms;
    if (text.size() == 24 && text[4] == u'-' && text[7] == u'-' && text[10] == u'T' &&
        text[13] == u':' && text[16] == u':' && text[19] == u'.' && text[23] == u'Z' &&
        digits(0, 4, y) && digits(5, 2, mo) && digits(8, 2, d) && digits(11, 2, h) &&
        digits(14, 2, mi) && digits(17, 2, s) && digits(20, 3, ms)) {
        const QDate date(y, mo, d);
        const QTime time(h, mi, s, ms);
        if (date.isValid() && time.isValid()) return QDateTime(date, time, Qt::UTC);
    }
    return QDateTime::fromString(text, Qt::ISODateWithMs).toUTC();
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
    return QStringLiteral("uid, name, picture, removed, %1, class").arg(timeText(dialect, "added"));
}
inline QString answerColumns(Dialect dialect) {
    return QStringLiteral("uid, child, %1, kind, level, asked, answered, mistake, tries, seconds")
        .arg(timeText(dialect, "at"));
}
inline QString roundColumns(Dialect dialect) {
    return QStringLiteral("uid, child, %1, kind, level, stars").arg(timeText(dialect, "at"));
}
inline QString levelColumns(Dialect dialect) {
    return QStringLiteral("uid, child, %1, kind, level, how").arg(timeText(dialect, "at"));
}

inline platform::ChildEntry child(const QSqlQuery& q) {
    return {q.value(0).toString(),   q.value(1).toString(), q.value(2).toInt(),
            q.value(3).toInt() != 0, timeOf(q.value(4)),    q.value(5).toString()};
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

inline platform::LevelEntry level(const QSqlQuery& q) {
    return {q.value(0).toString(), q.value(1).toString(), timeOf(q.value(2)),
            q.value(3).toInt(),    q.value(4).toInt(),    q.value(5).toString()};
}

inline QVariantList values(const platform::ChildEntry& c) {
    return {c.id, c.name, c.picture, c.removed ? 1 : 0, isoText(c.added), notNull(c.className)};
}
inline QVariantList values(const platform::AnswerEntry& a) {
    return {a.id,    a.child,    isoText(a.when), a.kind,  a.level,
            a.asked, a.answered, a.mistake,       a.tries, a.seconds};
}
inline QVariantList values(const platform::RoundEntry& r) {
    return {r.id, r.child, isoText(r.when), r.kind, r.level, r.stars};
}
inline QVariantList values(const platform::LevelEntry& l) {
    return {l.id, l.child, isoText(l.when), l.kind, l.level, l.how};
}

} // namespace teacher::rows
