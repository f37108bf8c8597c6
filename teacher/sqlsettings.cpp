// The class's own settings (the teacher code's salt and hash) on their way between a results
// file and the school's server, beside the children: every machine of the class opens the
// teacher's view with the same code, and a code changed on one works on all. The latest change
// wins; the salt and hash are written, sent and taken in together, so that no machine ever holds
// the salt of one code and the hash of another.
#include "teacher/rowcheck.h"
#include "teacher/sqlrows.h"
#include "teacher/sqlstore.h"

#include <QSqlError>
#include <algorithm>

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

} // namespace

StoreStatus SqlStore::classSettings(std::map<QString, QString>& out) {
    out.clear();
    QSqlQuery q(db);
    if (StoreStatus s = run(q, QStringLiteral("SELECT name, value FROM class_settings"), {});
        !s.ok())
        return s;
    while (q.next())
        out[q.value(0).toString()] = q.value(1).toString();
    return q.lastError().isValid() ? failure(q.lastError()) : StoreStatus{};
}

// Changed now, and waiting for the server until it has them.
StoreStatus SqlStore::setClassSettings(const std::map<QString, QString>& values) {
    const QString now = rows::isoText(QDateTime::currentDateTimeUtc());
    return inTransaction([&] {
        StoreStatus s;
        for (auto v = values.begin(); s.ok() && v != values.end(); ++v)
            s = run(QStringLiteral("INSERT INTO class_settings (name, value, changed, sent) "
                                   "VALUES (?, ?, ?, 0) ON CONFLICT (name) DO UPDATE SET "
                                   "value = excluded.value, changed = excluded.changed, sent = 0"),
                    {v->first, v->second, now});
        return s;
    });
}

StoreStatus SqlStore::settingsOutbox(std::vector<Setting>& out) {
    out.clear();
    QSqlQuery q(db);
    StoreStatus s = run(
        q, QStringLiteral("SELECT name, value, changed FROM class_settings WHERE sent = 0"), {});
    while (s.ok() && q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString(), rows::timeOf(q.value(2))});
    return s;
}

// On the server, in one transaction: a setting older than the one there is not taken, unless that
// one claims to be from more than a day ahead, which no classroom's clock is.
StoreStatus SqlStore::receiveSettings(const std::vector<Setting>& in) {
    return inTransaction([&] {
        QSqlQuery q(db);
        StoreStatus s;
        for (auto it = in.begin(); s.ok() && it != in.end(); ++it)
            s = run(q,
                    QStringLiteral("INSERT INTO class_settings (name, value, changed) VALUES "
                                   "(?, ?, ?) ON CONFLICT (name) DO UPDATE SET "
                                   "value = excluded.value, changed = excluded.changed "
                                   "WHERE excluded.changed > class_settings.changed OR "
                                   "class_settings.changed > now() + interval '1 day'"),
                    {it->name, it->value, rows::isoText(it->changed)});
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
            s = run(q,
                    QStringLiteral("UPDATE class_settings SET sent = 1 WHERE name = ? AND "
                                   "value = ? AND changed = ?"),
                    {it->name, it->value, rows::isoText(it->changed)});
        q.finish();
        return s;
    });
}

// On the server: the settings the program knows, sane. The code's salt and hash are taken
// together or not at all: one without the other would open with no code.
StoreStatus SqlStore::fetchSettings(std::vector<Setting>& out, int& unreadable) {
    out.clear();
    unreadable = 0;
    QSqlQuery q(db);
    StoreStatus s = run(q,
                        QStringLiteral("SELECT name, value, %1 FROM class_settings ORDER BY name "
                                       "LIMIT %2")
                            .arg(rows::timeText(dialect, "changed"))
                            .arg(kMostSettings),
                        {});
    std::map<QString, Setting> read;
    // A change from far ahead would hold the code against every later one.
    const QDateTime ahead = QDateTime::currentDateTimeUtc().addDays(1);
    while (s.ok() && q.next()) {
        Setting got{q.value(0).toString(), q.value(1).toString(), rows::timeOf(q.value(2))};
        if (rowcheck::codeSetting(got.name) && rowcheck::saneTime(got.changed) &&
            got.changed <= ahead)
            read[got.name] = std::move(got);
        else if (rowcheck::codeSetting(got.name))
            ++unreadable;
    }
    if (!s.ok() || read.empty()) return s;
    const auto salt = read.find(rowcheck::kCodeSalt), hash = read.find(rowcheck::kCodeHash);
    if (salt == read.end() || hash == read.end() ||
        !rowcheck::saneCode(salt->second.value, hash->second.value)) {
        unreadable += int(read.size());
        return s;
    }
    out = {salt->second, hash->second};
    return s;
}

// On the file, in one transaction: the fetched settings replace those here unless one here waits
// for the server and is newer than them all.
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
            return std::none_of(in.begin(), in.end(),
                                [&](const Setting& i) { return i.name == w.name; });
        });
        if (!waiting.empty() && latest(waiting) >= latest(in)) return s;
        for (auto it = in.begin(); s.ok() && it != in.end(); ++it) {
            s = run(q,
                    QStringLiteral("INSERT INTO class_settings (name, value, changed, sent) "
                                   "VALUES (?, ?, ?, 1) ON CONFLICT (name) DO UPDATE SET "
                                   "value = excluded.value, changed = excluded.changed, sent = 1 "
                                   "WHERE class_settings.value <> excluded.value OR "
                                   "class_settings.changed <> excluded.changed OR "
                                   "class_settings.sent <> 1"),
                    {it->name, it->value, rows::isoText(it->changed)});
            affected += std::max(0, q.numRowsAffected());
        }
        q.finish();
        return s;
    });
    if (s.ok()) changed = affected;
    return s;
}

// Whether the file has taken in the class from this server (by its address) at least once.
StoreStatus SqlStore::fetchedFrom(const QString& server, bool& out) {
    out = false;
    QSqlQuery q(db);
    const QString prefix = server + QLatin1Char('#');
    StoreStatus s = run(q,
                        QStringLiteral("SELECT count(*) FROM fetched WHERE substr(server, 1, ?) "
                                       "= ?"),
                        {int(prefix.size()), prefix});
    if (s.ok() && q.next()) out = q.value(0).toInt() > 0;
    return s;
}

} // namespace teacher
