// The class's own settings (the teacher code's salt and hash, Practice's lock) on their way between
// a results file and the school's server, beside the children: every machine of the class opens the
// teacher's view with the same code, and a code changed on one works on all. The latest change
// wins; the salt and hash are written, sent and taken in together, so that no machine ever holds
// the salt of one code and the hash of another.
#include "teacher/rowcheck.h"
#include "teacher/sqlrows.h"
#include "teacher/sqlstore.h"

#include <QSqlError>
#include <algorithm>
#include <map>

using platform::StoreStatus;

namespace teacher {

namespace {

// More than the class has: what a server holds beyond is not the program's.
constexpr int kMostSettings = 64;

QDateTime latest(const std::vector<SqlStore::Setting>& settings) {
    QDateTime most;
    for (const SqlStore::Setting& s : settings)
        if (!most.isValid() || s.changed > most) most = s.changed;
    return most;
}

// The rows that go together: the code's salt and hash; any other setting alone.
QString groupOf(const QString& name) {
    return rowcheck::codeSetting(name) ? QStringLiteral("#code") : name;
}

// The fetched groups that no waiting change of this file's is as new as.
std::vector<SqlStore::Setting> newerThanWaiting(const std::vector<SqlStore::Setting>& in,
                                                const std::vector<SqlStore::Setting>& waiting) {
    std::map<QString, std::vector<SqlStore::Setting>> fetched, here;
    for (const SqlStore::Setting& i : in)
        fetched[groupOf(i.name)].push_back(i);
    for (const SqlStore::Setting& w : waiting)
        here[groupOf(w.name)].push_back(w);
    std::vector<SqlStore::Setting> out;
    for (const auto& [group, rows] : fetched) {
        const auto w = here.find(group);
        if (w != here.end() && latest(w->second) >= latest(rows)) continue;
        out.insert(out.end(), rows.begin(), rows.end());
    }
    return out;
}

} // namespace

StoreStatus SqlStore::classSettings(std::map<QString, QString>& out) {
    out.clear();
    QSqlQuery q(db);
    if (StoreStatus s = run(
            q, QStringLiteral("SELECT name, value FROM class_settings WHERE class = ?"), {scope()});
        !s.ok())
        return s;
    while (q.next())
        out[q.value(0).toString()] = q.value(1).toString();
    return q.lastError().isValid() ? failure(q.lastError()) : StoreStatus{};
}

// Changed now, and waiting for the server until it has them.
StoreStatus SqlStore::setClassSettings(const std::map<QString, QString>& values) {
    const QString now = rows::isoText(QDateTime::currentDateTimeUtc());
    const QString inClass = scope();
    return inTransaction([&] {
        StoreStatus s;
        for (auto v = values.begin(); s.ok() && v != values.end(); ++v)
            s = run(QStringLiteral("INSERT INTO class_settings (class, name, value, changed, sent) "
                                   "VALUES (?, ?, ?, ?, 0) ON CONFLICT (class, name) DO UPDATE "
                                   "SET value = excluded.value, changed = excluded.changed, "
                                   "sent = 0"),
                    {inClass, v->first, v->second, now});
        return s;
    });
}

StoreStatus SqlStore::settingsOutbox(std::vector<Setting>& out) {
    out.clear();
    QSqlQuery q(db);
    StoreStatus s = run(
        q, QStringLiteral("SELECT name, value, changed, class FROM class_settings WHERE sent = 0"),
        {});
    while (s.ok() && q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString(), rows::timeOf(q.value(2)),
                       q.value(3).toString()});
    return s;
}

// On the server, in one transaction: a setting older than the one there is not taken, unless that
// one claims to be from more than a day ahead, which no classroom's clock is.
StoreStatus SqlStore::receiveSettings(const std::vector<Setting>& in) {
    return inTransaction([&] {
        QSqlQuery q(db);
        StoreStatus s;
        for (auto it = in.begin(); s.ok() && it != in.end(); ++it)
            s = run(
                q,
                QStringLiteral("INSERT INTO class_settings (class, name, value, changed) "
                               "VALUES (?, ?, ?, ?) ON CONFLICT (class, name) DO UPDATE SET "
                               "value = excluded.value, changed = excluded.changed "
                               "WHERE excluded.changed > class_settings.changed OR "
                               "class_settings.changed > now() + interval '1 day'"),
                {rows::notNull(it->className), it->name, it->value, rows::isoText(it->changed)});
        q.finish();
        return s;
    });
}

// A setting changed again since the outbox was read stays waiting, so the new value goes too.
StoreStatus SqlStore::markSettingsSent(const std::vector<Setting>& sent) {
    return inTransaction([&] {
        QSqlQuery q(db);
        StoreStatus s;
        for (auto it = sent.begin(); s.ok() && it != sent.end(); ++it)
            s = run(
                q,
                QStringLiteral("UPDATE class_settings SET sent = 1 WHERE class = ? AND "
                               "name = ? AND value = ? AND changed = ?"),
                {rows::notNull(it->className), it->name, it->value, rows::isoText(it->changed)});
        q.finish();
        return s;
    });
}

// On the server: the settings the program knows, sane. The code's salt and hash are taken
// together or not at all: one without the other would open with no code. Each row of Practice's
// lock is taken on its own, when sane.
StoreStatus SqlStore::fetchSettings(std::vector<Setting>& out, int& unreadable) {
    out.clear();
    unreadable = 0;
    const QString inClass = scope();
    QSqlQuery q(db);
    StoreStatus s = run(q,
                        QStringLiteral("SELECT name, value, %1 FROM class_settings WHERE class = ? "
                                       "ORDER BY name LIMIT %2")
                            .arg(rows::timeText(dialect, "changed"))
                            .arg(kMostSettings),
                        {inClass});
    std::map<QString, Setting> code;
    // A change from far ahead would hold the setting against every later one.
    const QDateTime ahead = QDateTime::currentDateTimeUtc().addDays(1);
    while (s.ok() && q.next()) {
        Setting got{q.value(0).toString(), q.value(1).toString(), rows::timeOf(q.value(2)),
                    inClass};
        const bool isCode = rowcheck::codeSetting(got.name);
        const bool mark = got.name == rowcheck::kNewClass;
        // The new class's mark travels as a row of its own, like the lock's.
        const bool lock = mark || rowcheck::lockSetting(got.name);
        if (!isCode && !lock) continue;
        const bool sane = rowcheck::saneTime(got.changed) && got.changed <= ahead &&
                          (isCode || (mark ? rowcheck::saneNewClass(got.value)
                                           : rowcheck::saneLock(got.name, got.value)));
        if (!sane)
            ++unreadable;
        else if (lock)
            out.push_back(std::move(got));
        else
            code[got.name] = std::move(got);
    }
    if (!s.ok() || code.empty()) return s;
    const auto salt = code.find(rowcheck::kCodeSalt), hash = code.find(rowcheck::kCodeHash);
    if (salt == code.end() || hash == code.end() ||
        !rowcheck::saneCode(salt->second.value, hash->second.value)) {
        unreadable += int(code.size());
        return s;
    }
    out.push_back(salt->second);
    out.push_back(hash->second);
    return s;
}

// On the file, in one transaction: the fetched settings replace those here unless one here waits
// for the server and is as new (for the code: than both its rows).
StoreStatus SqlStore::takeInSettings(const std::vector<Setting>& in, int& changed) {
    changed = 0;
    if (in.empty()) return state;
    int affected = 0;
    const StoreStatus s = inTransaction([&] {
        QSqlQuery q(db);
        StoreStatus s;
        std::vector<Setting> waiting;
        if (s = settingsOutbox(waiting); !s.ok()) return s;
        std::erase_if(waiting, [&](const Setting& w) {
            return std::none_of(in.begin(), in.end(), [&](const Setting& i) {
                return i.name == w.name && i.className == w.className;
            });
        });
        const std::vector<Setting> taken = newerThanWaiting(in, waiting);
        for (auto it = taken.begin(); s.ok() && it != taken.end(); ++it) {
            s = run(
                q,
                QStringLiteral("INSERT INTO class_settings (class, name, value, changed, "
                               "sent) VALUES (?, ?, ?, ?, 1) ON CONFLICT (class, name) DO "
                               "UPDATE SET value = excluded.value, changed = "
                               "excluded.changed, sent = 1 "
                               "WHERE class_settings.value <> excluded.value OR "
                               "class_settings.changed <> excluded.changed OR "
                               "class_settings.sent <> 1"),
                {rows::notNull(it->className), it->name, it->value, rows::isoText(it->changed)});
            affected += std::max(0, q.numRowsAffected());
        }
        q.finish();
        return s;
    });
    if (s.ok()) changed = affected;
    return s;
}

// Whether the file has taken in the class from this server (by its address) at least once: the
// class named, or, for a machine naming none, any.
StoreStatus SqlStore::fetchedFrom(const QString& server, bool& out) {
    out = false;
    QSqlQuery q(db);
    const QString prefix = server + QLatin1Char('#');
    const QString named = namedClass.isEmpty() ? QString() : kClassMark + namedClass;
    StoreStatus s = run(
        q,
        QStringLiteral("SELECT count(*) FROM fetched WHERE substr(server, 1, ?) "
                       "= ? AND (? = 0 OR substr(server, -?) = ?)"),
        {int(prefix.size()), prefix, int(named.size()), int(named.size()), rows::notNull(named)});
    if (s.ok() && q.next()) out = q.value(0).toInt() > 0;
    return s;
}

} // namespace teacher
