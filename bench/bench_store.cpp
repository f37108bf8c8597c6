// Recording one answer, from the call to its commit: into the results file (SQLite, WAL,
// synchronous FULL) and on a private PostgreSQL server over its Unix socket (fsync on). And a
// new machine of a class fetching a school year that the others sent.
#include "teacher/sqlstore.h"
#include "teacher/syncedstore.h"
#include "tests/pgcluster.h"

#include <QUuid>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

void recordAnswers(benchmark::State& state, platform::ResultsStore& store) {
    if (!store.status().ok()) {
        state.SkipWithError(store.status().error.toUtf8().constData());
        return;
    }
    QString child;
    store.addChild(QStringLiteral("Mia"), 1, &child);
    int n = 0;
    for (auto _ : state) {
        platform::AnswerEntry a;
        a.child = child;
        a.asked = n++ % 720;
        a.answered = QStringLiteral("3:05");
        a.mistake = QStringLiteral("right");
        if (!store.recordAnswer(a).ok()) state.SkipWithError("an answer was not recorded");
    }
}

void BM_RecordAnswerSQLite(benchmark::State& state) {
    QTemporaryDir dir;
    auto store = teacher::SqlStore::file(dir.path() + "/results.sqlite");
    recordAnswers(state, *store);
}
BENCHMARK(BM_RecordAnswerSQLite)->Unit(benchmark::kMicrosecond);

// The floor of the same: the sqlite3 C library on a file of the same layout, pragmas and folder,
// one statement prepared once, each answer committed on its own.
void BM_RecordAnswerFloor(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/results.sqlite";
    QString child;
    teacher::SqlStore::file(path)->addChild(QStringLiteral("Mia"), 1, &child);
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        state.SkipWithError("the file was not opened");
        return;
    }
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; "
                 "PRAGMA foreign_keys = ON",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO answers (uid, child, at, kind, level, asked, answered, "
                       "mistake, tries, seconds) VALUES (?, ?, ?, 0, 0, ?, '3:05', 'right', 1, "
                       "6.5)",
                       -1, &insert, nullptr);
    const QByteArray kid = child.toUtf8();
    int n = 0;
    for (auto _ : state) {
        const QByteArray uid = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        const QByteArray at = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8();
        sqlite3_bind_text(insert, 1, uid.constData(), int(uid.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, kid.constData(), int(kid.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, at.constData(), int(at.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 4, n++ % 720);
        if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError("an answer was not recorded");
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
BENCHMARK(BM_RecordAnswerFloor)->Unit(benchmark::kMicrosecond);

void BM_RecordAnswerPostgreSQL(benchmark::State& state) {
    PgCluster pg;
    pg.fsync = true;
    if (!pg.start()) {
        state.SkipWithError(pg.why.toUtf8().constData());
        return;
    }
    auto store = teacher::SqlStore::server(pg.fresh());
    recordAnswers(state, *store);
}
BENCHMARK(BM_RecordAnswerPostgreSQL)->Unit(benchmark::kMicrosecond);

// 30 children, 195 school days of 10 answers each: 58,500 answers on the server, fetched by a
// machine that has none of them yet.
bool schoolYearOn(const teacher::ServerAddress& address) {
    auto server = teacher::SqlStore::server(address);
    const auto newId = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces); };
    const QDateTime start(QDate(2025, 9, 1), QTime(9, 0), Qt::UTC);
    for (int c = 0; c < 30; ++c) {
        teacher::SqlStore::Outbox rows;
        rows.children.push_back({newId(), QStringLiteral("Child %1").arg(c), c % 8, false, start});
        for (int day = 0; day < 195; ++day)
            for (int i = 0; i < 10; ++i)
                rows.answers.push_back(
                    {newId(), rows.children[0].id, start.addDays(day).addSecs(i * 30), i % 3,
                     day % 5, (day * 10 + i) % 720, QStringLiteral("3:05"),
                     i % 3 ? QStringLiteral("right") : QStringLiteral("offByOne"), 1, 6.5});
        if (!server->receive(rows).ok()) return false;
    }
    return true;
}

// One server with the school year for both the fetch and its floor, so that they run side by side.
struct SchoolServer {
    PgCluster pg;
    teacher::ServerAddress address;
    QString why;
    SchoolServer() {
        pg.fsync = true;
        if (!pg.start()) {
            why = pg.why;
            return;
        }
        address = pg.fresh();
        if (!schoolYearOn(address)) why = QStringLiteral("the school year was not taken in");
    }
};
SchoolServer& schoolServer() {
    static SchoolServer server;
    return server;
}

void BM_FetchSchoolYear(benchmark::State& state) {
    SchoolServer& school = schoolServer();
    if (!school.why.isEmpty()) {
        state.SkipWithError(school.why.toUtf8().constData());
        return;
    }
    for (auto _ : state) {
        QTemporaryDir dir;
        teacher::SyncedStore here(teacher::SqlStore::file(dir.path() + "/results.sqlite"),
                                  school.address);
        if (!here.sync().ok()) state.SkipWithError("the class was not fetched");
    }
}
BENCHMARK(BM_FetchSchoolYear)->Unit(benchmark::kMillisecond)->Iterations(3);

bool runs(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, arguments);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The floor of the fetch: the same new results file (the program's layout, WAL, synchronous FULL,
// foreign keys), the server's rows copied out by `psql \copy` as CSV and taken in by the sqlite3
// shell's `.import` in one transaction, with the marks. No row checked, no row read twice.
void BM_FetchSchoolYearFloor(benchmark::State& state) {
    SchoolServer& school = schoolServer();
    if (!school.why.isEmpty()) {
        state.SkipWithError(school.why.toUtf8().constData());
        return;
    }
    const QString at =
        QStringLiteral("to_char(%1 AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"')");
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString file = dir.path() + "/results.sqlite";
        teacher::SqlStore::file(file); // the layout, made as the program makes it
        QFile copy(dir.path() + "/copy.sql");
        copy.open(QIODevice::WriteOnly);
        copy.write(QStringLiteral("\\copy (SELECT uid, name, picture, removed, %1, 1, class FROM "
                                  "children) "
                                  "TO '%3/children.csv' WITH (FORMAT csv)\n"
                                  "\\copy (SELECT uid, child, %2, kind, level, asked, answered, "
                                  "mistake, tries, seconds, 1 FROM answers ORDER BY seq) "
                                  "TO '%3/answers.csv' WITH (FORMAT csv)\n")
                       .arg(at.arg("added"), at.arg("at"), dir.path())
                       .toUtf8());
        copy.close();
        QFile take(dir.path() + "/take.sql");
        take.open(QIODevice::WriteOnly);
        take.write(QStringLiteral("PRAGMA journal_mode = WAL;\nPRAGMA synchronous = FULL;\n"
                                  "PRAGMA foreign_keys = ON;\nBEGIN;\n"
                                  ".import --csv %1/children.csv children\n"
                                  ".import --csv %1/answers.csv answers\n"
                                  "INSERT INTO fetched VALUES ('school', 'answers', "
                                  "(SELECT count(*) FROM answers)), ('school', 'rounds', 0), "
                                  "('school', 'levels', 0);\n"
                                  "COMMIT;\n")
                       .arg(dir.path())
                       .toUtf8());
        take.close();
        const teacher::ServerAddress& a = school.address;
        if (!runs("psql", {"-X", "-q", "-h", a.host, "-p", QString::number(a.port), "-U", a.user,
                           "-d", a.database, "-f", copy.fileName()}) ||
            !runs("sqlite3", {"-bail", file, ".read " + take.fileName()}))
            state.SkipWithError("psql or sqlite3 failed");
    }
}
BENCHMARK(BM_FetchSchoolYearFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
