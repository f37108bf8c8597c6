/*
 * Sets up the school's results database on a real PostgreSQL cluster and works with it as the
 * classroom role. One cluster serves the whole run, while the temporary directory is new for each
 * test and the databases are mostly fresh. The usual path is that the printed SQL goes through
 * psql as the superuser, a synced store with an SQLite file sends and fetches as the classroom
 * role, and a superuser session then looks at the tables directly. Roles belong to the cluster and
 * outlast a test, so their names must not clash. Without PostgreSQL, the tests that need it are
 * skipped.
 */
#include "fakes.h"
#include "teacher/schema.h"
#include "teacher/servercheck.h"
#include "teacher/serversetup.h"
#include "teacher/serverwords.h"
#include "teacher/sqlstore.h"
#include "teacher/syncedstore.h"
#include "teacher/teachercode.h"
#include "tests/pgcluster.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

using platform::AnswerEntry;
using platform::ChildEntry;
using platform::RoundEntry;
using teacher::ServerAddress;
using teacher::SqlStore;
using teacher::SyncedStore;

namespace {

const QString kRole = QStringLiteral("class2b");

// The test's own quoting of a name, apart from the program's.
QString quoted(QString name) {
    return '"' + name.replace('"', "\"\"") + '"';
}

// The superuser's address for a database; the classroom role's is the same with its name.
ServerAddress as(ServerAddress a, const QString& role) {
    a.user = role;
    return a;
}

// What IT does: the printed SQL into psql, as the superuser. The exit status, and what psql said.
int runSetup(const ServerAddress& admin, const teacher::ServerSetup& setup,
             QString* said = nullptr) {
    // The option -X keeps a developer's own psql start file out of the run, and -q drops the
    // routine output such as command tags; upgradesAClassOfBefore relies on that when it expects
    // no output at all. Merged channels bring errors and other output into the one text handed
    // back.
    QProcess psql;
    psql.setProcessChannelMode(QProcess::MergedChannels);
    psql.start(kPgBin + "/psql", {"-X", "-q", "-h", admin.host, "-p", QString::number(admin.port),
                                  "-U", admin.user, "-d", admin.database});
    // The SQL goes in through standard input, as it would from a pipe. Closing the channel tells
    // psql that the script is over; without it psql would wait for more input until the 60 seconds
    // ran out.
    psql.write(teacher::serverSetupSql(setup).toUtf8());
    psql.closeWriteChannel();
    psql.waitForFinished(60000);
    if (said) *said = QString::fromUtf8(psql.readAll());
    return psql.exitStatus() == QProcess::NormalExit ? psql.exitCode() : -1;
}

// Who owns what and who may do what in the database, and what its tables hold: the same text
// before and after means nothing changed.
QString snapshot(const ServerAddress& admin) {
    // The ORDER BY inside string_agg keeps the text independent of the order in which PostgreSQL
    // returns rows. The coalesce is needed because a table without rights of its own has a null
    // relacl: joined with null the whole entry would be null, and string_agg would leave that
    // table out.
    PgSession s(admin);
    QStringList parts;
    for (const char* sql : {
             "SELECT string_agg(c.relname || ' ' || pg_get_userbyid(c.relowner) || ' ' || "
             "coalesce(c.relacl::text, '-'), '; ' ORDER BY c.relname) FROM pg_class c JOIN "
             "pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = 'public'",
             "SELECT string_agg(attrelid::regclass::text || '.' || attname || ' ' || "
             "attacl::text, '; ' ORDER BY attrelid::regclass::text, attname) FROM pg_attribute "
             "WHERE attacl IS NOT NULL",
             "SELECT nspacl::text FROM pg_namespace WHERE nspname = 'public'",
             "SELECT datacl::text FROM pg_database WHERE datname = current_database()",
             "SELECT string_agg(version::text, ',') FROM schema_version",
             "SELECT string_agg(id, ',') FROM class_id",
             "SELECT (SELECT count(*) FROM children) || ' ' || (SELECT count(*) FROM answers) || "
             "' ' || (SELECT count(*) FROM rounds) || ' ' || (SELECT count(*) FROM "
             "class_settings) || ' ' || (SELECT count(*) FROM levels)",
         })
        parts << s.value(sql).toString();
    return parts.join('\n');
}

// The number asked also sets the time, as seconds after 9:30 UTC, so answers with different
// numbers have different times: 60 gives 9:31:00. Nothing depends on the clock of the machine that
// runs the test.
AnswerEntry answerFor(const QString& child, int asked) {
    AnswerEntry a;
    a.child = child;
    a.when = QDateTime(QDate(2026, 11, 5), QTime(9, 30), Qt::UTC).addSecs(asked);
    a.kind = 1;
    a.level = 2;
    a.asked = asked;
    a.answered = QStringLiteral("4:30");
    a.mistake = QStringLiteral("none");
    a.tries = 1;
    a.seconds = 3.5;
    return a;
}

QStringList namesOf(platform::ResultsStore& store) {
    std::vector<ChildEntry> children;
    store.children(children);
    QStringList names;
    for (const ChildEntry& c : children)
        names << c.name + (c.removed ? " (removed)" : "");
    return names;
}

int answersOf(platform::ResultsStore& store, const QString& child) {
    std::vector<AnswerEntry> answers;
    store.answers(child, answers);
    return int(answers.size());
}

// The built program, as IT runs it: its exit status and standard output.
int horavio(const QStringList& args, QString* out = nullptr) {
    // Standard output comes first in the text and the error output after it, so a check with
    // startsWith looks at the first line the program printed. A crash gives -1, which cannot be
    // taken for the 0 and 1 the tests expect.
    QProcess p;
    p.start(HORAVIO_PROGRAM, args);
    p.waitForFinished(60000);
    if (out) *out = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QStringList checkArgs(const ServerAddress& a) {
    return {"--check-server", "--host",   a.host,   "--port", QString::number(a.port),
            "--database",     a.database, "--user", a.user};
}

} // namespace

// The school's server as IT sets it up: the printed SQL run into a database, and the program
// working as the classroom role, which can read and add but never change or delete an answer.
class tst_schoolserver : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void classWorksAsTheClassroomRole();
    void classesAsTheClassroomRole();
    void classroomRoleRefused_data();
    void classroomRoleRefused();
    void runAgainChangesNothing();
    void setUpByTheDatabasesOwner();
    void refusedWhereItDoesNotFit_data();
    void refusedWhereItDoesNotFit();
    void upgradesTheRoleOwnedLayout();
    void upgradesAClassOfBefore();
    void everyTableAndSequenceHasItsRights();
    void programSaysWhoUpgrades_data();
    void programSaysWhoUpgrades();
    void missingRightNamed();
    void checkServer();
    void passwordFromTheFileLibpqReads();
    void backupRestored();
    void hostileNames_data();
    void hostileNames();
    void namesRefused_data();
    void namesRefused();
    void libpqInWords_data();
    void libpqInWords();

  private:
    // A fresh database set up for the classroom role by the printed SQL.
    ServerAddress setUp();
    bool pgUp = false;
    PgCluster pg;
    // Replaced before each test and each data row, so an a.sqlite left by one is not found by the
    // next.
    std::unique_ptr<QTemporaryDir> tmp;
};

// A macro and not a function, because QSKIP works by returning from the function it stands in. It
// has to come before a test's first use of the cluster.
#define NEED_PG                                                                                    \
    if (!pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why))

// A cluster that does not start is not a failure: the plain return leaves pgUp false, and the
// tests that need it are skipped. The role horavio_admin cannot log in; it is there to own the
// tables when a setup names an owner.
void tst_schoolserver::initTestCase() {
    pgUp = pg.start();
    if (!pgUp) return;
    PgSession admin(pg.address("postgres"));
    QVERIFY(admin.exec("CREATE ROLE " + kRole + " LOGIN"));
    QVERIFY(admin.exec("CREATE ROLE horavio_admin NOLOGIN"));
}

void tst_schoolserver::cleanupTestCase() {
    pg.stop();
}

void tst_schoolserver::init() {
    tmp = std::make_unique<QTemporaryDir>();
}

// A function that returns a value cannot use QVERIFY, whose failure is a bare return. So this one
// warns with psql's words and hands back an empty address, and callers check set() before they go
// on. The empty third field names no owner, which leaves the tables with whoever runs the SQL.
ServerAddress tst_schoolserver::setUp() {
    const ServerAddress admin = pg.fresh();
    QString said;
    const int status = runSetup(admin, {admin.database, kRole, {}}, &said);
    if (status != 0) qWarning("psql: %s", qPrintable(said));
    return status == 0 ? admin : ServerAddress{};
}

// Two classroom computers share one class through the server, as the classroom role: children
// added, renamed and removed, answers and rounds sent and fetched.
void tst_schoolserver::classWorksAsTheClassroomRole() {
    NEED_PG;
    const ServerAddress admin = setUp();
    QVERIFY(admin.set());
    const ServerAddress server = as(admin, kRole);
    // Each store pairs a file of its own with the same server, as two computers would. A change
    // made in one reaches the other only after the sender's sync() and then the receiver's, so the
    // order of the sync calls below matters.
    SyncedStore a(SqlStore::file(tmp->path() + "/a.sqlite"), server);
    SyncedStore b(SqlStore::file(tmp->path() + "/b.sqlite"), server);
    QString mia, noah;
    QVERIFY(a.addChild("Mia", 1, &mia).ok());
    QVERIFY(a.addChild("Noah", 2, &noah).ok());
    for (int i = 0; i < 3; ++i) {
        AnswerEntry answer = answerFor(mia, i);
        QVERIFY(a.recordAnswer(answer).ok());
    }
    RoundEntry round{{}, mia, {}, 1, 3, 2};
    QVERIFY(a.recordRound(round).ok());
    const platform::StoreStatus sent = a.sync();
    QVERIFY2(sent.ok(), qPrintable(sent.error));
    QCOMPARE(a.waiting(), 0);

    QVERIFY(b.sync().ok());
    QCOMPARE(namesOf(b), QStringList({"Mia", "Noah"}));
    QCOMPARE(answersOf(b, mia), 3);
    QVERIFY(b.renameChild(noah, "Noah B.").ok());
    QVERIFY(b.removeChild(mia).ok());
    AnswerEntry answer = answerFor(noah, 60);
    QVERIFY(b.recordAnswer(answer).ok());
    QVERIFY(b.sync().ok());
    QVERIFY(a.sync().ok());
    // Removing a child marks it and takes no answers away. So the first store still lists Mia, as
    // removed, and the server ends with 4 answers: her 3 and Noah's 1.
    QCOMPARE(namesOf(a), QStringList({"Mia (removed)", "Noah B."}));
    QCOMPARE(answersOf(a, noah), 1);

    // The teacher code: set on one, fetched by the other, changed there and back again.
    const auto code = [](platform::ResultsStore& store) {
        std::map<QString, QString> kept;
        store.classSettings(kept);
        return teacher::KeptCode{kept["Teacher/CodeSalt"], kept["Teacher/CodeHash"]};
    };
    // The first pass goes from a to b, the second back again with another code, so the newer code
    // has to replace the older one on both sides. The digits are text, since 0909 would lose its
    // leading zero as a number.
    for (auto [from, to, digits] :
         {std::tuple<platform::ResultsStore*, platform::ResultsStore*, const char*>{&a, &b, "4721"},
          {&b, &a, "0909"}}) {
        // The salt and the hash of one make() belong together, so they are stored in one call. The
        // digits themselves are not stored; the other side can only try digits against the pair
        // with matches().
        const teacher::KeptCode made = teacher::TeacherCode::make(digits);
        QVERIFY(from->setClassSettings(
                        {{"Teacher/CodeSalt", made.salt}, {"Teacher/CodeHash", made.hash}})
                    .ok());
        QVERIFY(from->sync().ok());
        QVERIFY(to->sync().ok());
        QVERIFY(teacher::TeacherCode::matches(code(*to), digits));
    }
    PgSession s(admin);
    QCOMPARE(s.count("SELECT count(*) FROM answers"), 4);
    QCOMPARE(s.count("SELECT count(*) FROM rounds"), 1);
}

// The one class given a name, and each child's level, as the classroom role: the class goes to
// the server under its name, and reaches that class's machines only.
void tst_schoolserver::classesAsTheClassroomRole() {
    NEED_PG;
    const ServerAddress admin = setUp();
    QVERIFY(admin.set());
    ServerAddress server = as(admin, kRole);
    SyncedStore a(SqlStore::file(tmp->path() + "/a.sqlite"), server);
    QString mia;
    QVERIFY(a.addChild("Mia", 1, &mia).ok());
    platform::LevelEntry level{{}, mia, {}, 1, 3, platform::LevelEntry::kByTeacher};
    QVERIFY(a.recordLevel(level).ok());
    QVERIFY(a.sync().ok());
    // Mia has already been sent while the class had no name, so naming it has to reach the row on
    // the server too; the count at the end finds her there under 2A.
    QVERIFY(a.nameClass("2A").ok());
    const platform::StoreStatus sent = a.sync();
    QVERIFY2(sent.ok(), qPrintable(sent.error));
    QCOMPARE(a.waiting(), 0);
    server.className = "2A";
    SyncedStore b(SqlStore::file(tmp->path() + "/b.sqlite"), server);
    QVERIFY(b.sync().ok());
    QCOMPARE(namesOf(b), QStringList{"Mia"});
    std::optional<platform::LevelEntry> now;
    QVERIFY(b.currentLevel(mia, 1, now).ok());
    QVERIFY(now && now->level == 3);
    // No one has made a class 2B. A store that asks for it still syncs without an error and simply
    // holds no children.
    server.className = "2B";
    SyncedStore c(SqlStore::file(tmp->path() + "/c.sqlite"), server);
    QVERIFY(c.sync().ok());
    QVERIFY(namesOf(c).isEmpty());
    PgSession s(admin);
    QCOMPARE(s.count("SELECT count(*) FROM children WHERE class = '2A'"), 1);
}

// Each row is one statement that somebody with the role's login could type into any SQL client.
// Answers, rounds and levels are tried with DELETE, UPDATE and TRUNCATE, because PostgreSQL keeps
// a separate right for each.
void tst_schoolserver::classroomRoleRefused_data() {
    QTest::addColumn<QString>("sql");
    QTest::newRow("delete an answer") << "DELETE FROM answers";
    QTest::newRow("change an answer") << "UPDATE answers SET answered = '12:00'";
    QTest::newRow("empty the answers") << "TRUNCATE answers";
    QTest::newRow("delete a round") << "DELETE FROM rounds";
    QTest::newRow("change a round") << "UPDATE rounds SET stars = 3";
    QTest::newRow("empty the rounds") << "TRUNCATE rounds";
    QTest::newRow("delete a level") << "DELETE FROM levels";
    QTest::newRow("change a level") << "UPDATE levels SET level = 4";
    QTest::newRow("empty the levels") << "TRUNCATE levels";
    QTest::newRow("delete a child") << "DELETE FROM children";
    QTest::newRow("empty the children, and all with them") << "TRUNCATE children CASCADE";
    // The role has to change some columns of this table, or the stores could not rename or remove
    // a child. This row shows that the right stops short of the added column, so it must be given
    // by column and not for the whole table.
    QTest::newRow("change when a child was added") << "UPDATE children SET added = now()";
    QTest::newRow("drop the answers") << "DROP TABLE answers CASCADE";
    QTest::newRow("change the layout") << "ALTER TABLE answers ADD COLUMN x INTEGER";
    QTest::newRow("make a table") << "CREATE TABLE mine (x INTEGER)";
    QTest::newRow("change the layout's number") << "UPDATE schema_version SET version = 1";
    QTest::newRow("change the tables' id") << "DELETE FROM class_id";
    QTest::newRow("delete the teacher code") << "DELETE FROM class_settings";
    QTest::newRow("empty the class's settings") << "TRUNCATE class_settings";
    QTest::newRow("take the tables") << "ALTER TABLE answers OWNER TO " + kRole;
}

// Whoever finds the role's password on a pupil's computer can add, but not take away.
void tst_schoolserver::classroomRoleRefused() {
    QFETCH(QString, sql);
    NEED_PG;
    const ServerAddress admin = setUp();
    QVERIFY(admin.set());
    SyncedStore a(SqlStore::file(tmp->path() + "/a.sqlite"), as(admin, kRole));
    QString mia;
    QVERIFY(a.addChild("Mia", 1, &mia).ok());
    AnswerEntry answer = answerFor(mia, 0);
    QVERIFY(a.recordAnswer(answer).ok());
    RoundEntry round{{}, mia, {}, 1, 3, 2};
    QVERIFY(a.recordRound(round).ok());
    platform::LevelEntry level{{}, mia, {}, 1, 3, platform::LevelEntry::kByProgram};
    QVERIFY(a.recordLevel(level).ok());
    QVERIFY(a.sync().ok());
    const QString before = snapshot(admin);

    // A plain session as the role goes past the stores, so what refuses the statement is the
    // server's own rights and not the program's restraint.
    PgSession pupil(as(admin, kRole));
    // QTest fails a test when an announced message does not come, so this checks the reason for
    // the refusal as well: a misspelt statement would fail with other words. Altering or dropping
    // a table asks for ownership and not for a right, hence the second wording.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("permission denied|must be owner"));
    QVERIFY(!pupil.exec(sql));
    QCOMPARE(snapshot(admin), before);
}

// Run a second time, the SQL leaves the database exactly as it was, its rows with it.
void tst_schoolserver::runAgainChangesNothing() {
    NEED_PG;
    const ServerAddress admin = setUp();
    QVERIFY(admin.set());
    SyncedStore a(SqlStore::file(tmp->path() + "/a.sqlite"), as(admin, kRole));
    QString mia;
    QVERIFY(a.addChild("Mia", 1, &mia).ok());
    AnswerEntry answer = answerFor(mia, 0);
    QVERIFY(a.recordAnswer(answer).ok());
    QVERIFY(a.sync().ok());
    const QString before = snapshot(admin);
    // Makes sure the snapshot has read something, since two empty texts would compare equal as
    // well.
    QVERIFY(before.contains("answers horavio"));
    QCOMPARE(runSetup(admin, {admin.database, kRole, {}}), 0);
    QCOMPARE(snapshot(admin), before);
}

// IT without a superuser: the database's owner runs it, and owns the tables.
void tst_schoolserver::setUpByTheDatabasesOwner() {
    NEED_PG;
    {
        PgSession s(pg.address("postgres"));
        QVERIFY(s.exec("CREATE ROLE it_admin LOGIN"));
        QVERIFY(s.exec("CREATE DATABASE owned OWNER it_admin"));
    }
    const ServerAddress owner = as(pg.address("owned"), "it_admin");
    QString said;
    QCOMPARE(runSetup(owner, {"owned", kRole, {}}, &said), 0);
    // When PostgreSQL passes over a grant because the one running it may not give that right, it
    // can answer with a WARNING and no error, so the exit status alone would not show it.
    QVERIFY2(!said.contains("ERROR") && !said.contains("WARNING"), qPrintable(said));
    PgSession s(owner);
    QCOMPARE(s.count("SELECT count(*) FROM pg_tables WHERE schemaname = 'public' AND "
                     "tableowner = 'it_admin'"),
             int(teacher::serverTables().size()));
    QCOMPARE(horavio(checkArgs(as(owner, kRole))), 0);
    QCOMPARE(runSetup(owner, {"owned", kRole, {}}), 0);
}

void tst_schoolserver::refusedWhereItDoesNotFit_data() {
    QTest::addColumn<QString>("database"); // printed for; empty: the one it runs in
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("says");
    QTest::newRow("another database") << "horavio" << kRole << ""
                                      << "printed for horavio";
    QTest::newRow("no such role") << ""
                                  << "class9z"
                                  << ""
                                  << "There is no role class9z yet";
    // This row needs the cluster's superuser to be called horavio. With no owner named, the tables
    // would go to whoever runs the SQL, here the very role that is to be kept from owning them.
    QTest::newRow("the classroom role running it")
        << ""
        << "horavio"
        << ""
        << "The classroom role horavio must not own the tables";
}

// Run where it was not meant for, the SQL stops before it makes or grants anything.
void tst_schoolserver::refusedWhereItDoesNotFit() {
    QFETCH(QString, database);
    QFETCH(QString, role);
    QFETCH(QString, owner);
    QFETCH(QString, says);
    NEED_PG;
    const ServerAddress admin = pg.fresh();
    QString said;
    QVERIFY(runSetup(admin, {database.isEmpty() ? admin.database : database, role, owner}, &said) !=
            0);
    QVERIFY2(said.contains(says), qPrintable(said));
    PgSession s(admin);
    // The catalogue pg_class lists indexes and sequences beside the tables, so a count of 0 shows
    // that nothing was left half made.
    QCOMPARE(s.count("SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = "
                     "c.relnamespace WHERE n.nspname = 'public'"),
             0);
}

// A server set up as before: the classroom role made the tables itself, at an earlier layout.
// The SQL upgrades it, takes the tables away from the role, and keeps every row.
void tst_schoolserver::upgradesTheRoleOwnedLayout() {
    NEED_PG;
    const ServerAddress admin = pg.fresh();
    {
        // Not every PostgreSQL version lets an ordinary role make tables in the schema public, so
        // the right is given first. Whoever makes a table owns it, and that ownership is what the
        // setup has to take away again.
        PgSession owner(admin);
        QVERIFY(owner.exec("GRANT CREATE ON SCHEMA public TO " + kRole));
    }
    {
        PgSession role(as(admin, kRole));
        // The break relies on the steps coming in rising order of version: it stops at the first
        // one above 3, which leaves the database at that earlier layout.
        for (const teacher::Migration& step : teacher::migrations()) {
            if (step.version > 3) break;
            for (const char* sql : step.statements(teacher::Dialect::PostgreSQL))
                QVERIFY(role.exec(sql));
        }
        // The loop runs only the bare statements of the steps, so the layout's number is written
        // by hand. The setup has to bring it from 3 to the current one.
        QVERIFY(role.exec("UPDATE schema_version SET version = 3"));
        QVERIFY(role.exec("INSERT INTO children (uid, name, picture, added) VALUES ('c1', 'Mia', "
                          "1, now())"));
        QVERIFY(role.exec("INSERT INTO answers (uid, child, at, kind, level, asked, answered, "
                          "mistake, tries, seconds) VALUES ('a1', 'c1', now(), 1, 1, 0, '3:00', "
                          "'', 1, 2.0)"));
    }
    QString said;
    QCOMPARE(runSetup(admin, {admin.database, kRole, "horavio_admin"}, &said), 0);
    PgSession s(admin);
    QCOMPARE(s.count("SELECT version FROM schema_version"), teacher::currentSchemaVersion());
    QCOMPARE(s.count("SELECT count(*) FROM answers WHERE uid = 'a1'"), 1);
    QCOMPARE(s.count("SELECT count(*) FROM pg_tables WHERE schemaname = 'public' AND "
                     "tableowner <> 'horavio_admin'"),
             0);
    PgSession pupil(as(admin, kRole));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("permission denied"));
    QVERIFY(!pupil.exec("DELETE FROM answers"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("permission denied"));
    QVERIFY(!pupil.exec("CREATE TABLE mine (x INTEGER)"));
    // The fetch starts from the old rows, and what is new goes on as before.
    SyncedStore a(SqlStore::file(tmp->path() + "/a.sqlite"), as(admin, kRole));
    QVERIFY(a.sync().ok());
    QCOMPARE(namesOf(a), QStringList({"Mia"}));
    AnswerEntry answer = answerFor("c1", 5);
    QVERIFY(a.recordAnswer(answer).ok());
    QVERIFY(a.sync().ok());
    QCOMPARE(s.count("SELECT count(*) FROM answers"), 2);
}

// A server of the layout before classes had names, with a class and its code, upgraded by the
// same command: the class is the one class, without a name, and a computer naming none goes on
// with it, code and all; levels can be added as the classroom role.
void tst_schoolserver::upgradesAClassOfBefore() {
    NEED_PG;
    const ServerAddress admin = pg.fresh();
    const teacher::KeptCode code = teacher::TeacherCode::make("4721");
    {
        PgSession s(admin);
        for (const teacher::Migration& step : teacher::migrations()) {
            if (step.version > 5) break;
            for (const char* sql : step.statements(teacher::Dialect::PostgreSQL))
                QVERIFY(s.exec(sql));
        }
        QVERIFY(s.exec("UPDATE schema_version SET version = 5"));
        QVERIFY(s.exec("INSERT INTO children (uid, name, picture, added) VALUES ('c1', 'Mia', "
                       "1, now())"));
        // An earlier server held the code as these two settings, and both must survive for the
        // digits to match afterwards. Calling arg with both values fills the two places in one
        // pass, so a percent sign inside a value is not read as another place.
        for (const auto& [name, value] :
             {std::pair{QString("Teacher/CodeSalt"), code.salt}, {"Teacher/CodeHash", code.hash}})
            QVERIFY(s.exec(QString("INSERT INTO class_settings (name, value, changed) VALUES "
                                   "('%1', '%2', now())")
                               .arg(name, value)));
    }
    QString said;
    QCOMPARE(runSetup(admin, {admin.database, kRole, {}}, &said), 0);
    // Since psql runs with -q, an upgrade without trouble prints nothing, and a stray notice or
    // warning already fails here.
    QVERIFY2(said.isEmpty(), qPrintable(said));
    const QString upgraded = snapshot(admin);
    QCOMPARE(runSetup(admin, {admin.database, kRole, {}}), 0);
    QCOMPARE(snapshot(admin), upgraded);

    SyncedStore a(SqlStore::file(tmp->path() + "/a.sqlite"), as(admin, kRole));
    const platform::StoreStatus fetched = a.sync();
    QVERIFY2(fetched.ok(), qPrintable(fetched.error));
    QCOMPARE(namesOf(a), QStringList{"Mia"});
    QCOMPARE(a.className(), QString());
    std::map<QString, QString> kept;
    QVERIFY(a.classSettings(kept).ok());
    QVERIFY(teacher::TeacherCode::matches({kept["Teacher/CodeSalt"], kept["Teacher/CodeHash"]},
                                          "4721"));
    platform::LevelEntry level{{}, "c1", {}, 0, 1, platform::LevelEntry::kByProgram};
    QVERIFY(a.recordLevel(level).ok());
    QVERIFY(a.sync().ok());
    PgSession s(admin);
    QCOMPARE(s.count("SELECT count(*) FROM levels"), 1);
}

// A step that adds a table or a sequence gives it to the owner and the role its rights too.
void tst_schoolserver::everyTableAndSequenceHasItsRights() {
    NEED_PG;
    const ServerAddress admin = setUp();
    QVERIFY(admin.set());
    PgSession s(admin);
    QStringList named;
    // The expected names come from the program's own lists: tables from serverTables(), sequences
    // from the rights that name one. The query reads what the database really holds, with r for
    // ordinary tables and S for sequences. If a step adds one that the lists leave out, the two
    // texts differ. Both are sorted, so the order of the lists does not matter.
    for (const QString& table : teacher::serverTables())
        named << table;
    for (const teacher::ServerRight& right : teacher::classroomRights())
        if (right.on == teacher::ServerRight::On::Sequence) named << right.object;
    named.sort();
    QCOMPARE(s.value("SELECT string_agg(relname, ',' ORDER BY relname) FROM pg_class c JOIN "
                     "pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = 'public' AND "
                     "relkind IN ('r', 'S')")
                 .toString(),
             named.join(','));
}

void tst_schoolserver::programSaysWhoUpgrades_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("says");
    QTest::newRow("no tables yet") << 0 << "has no tables for Horavio yet";
    QTest::newRow("an earlier layout")
        << 3 << QString("(layout 3; this version needs %1)").arg(teacher::currentSchemaVersion());
}

// The program connected as a role that may not make or change tables never tries: it says what
// is wrong, and the command that sets it right, and changes nothing.
void tst_schoolserver::programSaysWhoUpgrades() {
    QFETCH(int, layout);
    QFETCH(QString, says);
    NEED_PG;
    const ServerAddress admin = pg.fresh();
    if (layout > 0) {
        PgSession s(admin);
        for (const teacher::Migration& step : teacher::migrations()) {
            if (step.version > layout) break;
            for (const char* sql : step.statements(teacher::Dialect::PostgreSQL))
                QVERIFY(s.exec(sql));
        }
        QVERIFY(s.exec(QString("UPDATE schema_version SET version = %1").arg(layout)));
        // The role must be able to read the layout's number, because the expected message names
        // it. It still owns nothing and may change nothing, so the upgrade is out of its reach.
        QVERIFY(s.exec("GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + kRole));
    }
    const auto store = SqlStore::server(as(admin, kRole));
    const QString error = store->status().error;
    QVERIFY2(error.contains(says), qPrintable(error));
    QVERIFY2(error.contains("horavio --server-setup-sql --database " + admin.database + " --role " +
                            kRole + " | psql -d " + admin.database),
             qPrintable(error));
    PgSession s(admin);
    QCOMPARE(s.count("SELECT count(*) FROM pg_tables WHERE schemaname = 'public'"),
             layout > 0 ? 4 : 0);
}

// A right taken away by hand is named in the view's words: the table, the right, the command.
void tst_schoolserver::missingRightNamed() {
    NEED_PG;
    const ServerAddress admin = setUp();
    QVERIFY(admin.set());
    {
        PgSession s(admin);
        QVERIFY(s.exec("REVOKE INSERT ON rounds FROM " + kRole));
    }
    SyncedStore a(SqlStore::file(tmp->path() + "/a.sqlite"), as(admin, kRole));
    QString mia;
    QVERIFY(a.addChild("Mia", 1, &mia).ok());
    RoundEntry round{{}, mia, {}, 1, 3, 2};
    // The round goes into the local file, so recording it succeeds; the missing right shows only
    // when sync() tries to send it.
    QVERIFY(a.recordRound(round).ok());
    const QString error = a.sync().error;
    // The sentence is compared whole, because a teacher reads it and IT copies the command from
    // its end. The port 5432 and the role's name are written out here, so they must be changed
    // along with the cluster's port and kRole.
    QCOMPARE(error, "The school's results server \"" + admin.database + "\" on " + admin.host +
                        ":5432 cannot be used: The role class2b may not add rows to the table "
                        "rounds on the school's "
                        "server. IT gives it the rights it needs with: horavio --server-setup-sql "
                        "--database " +
                        admin.database + " --role class2b | psql -d " + admin.database);
    // The round waits in the file for the right.
    QVERIFY(a.waiting() > 0);
    PgSession s(admin);
    QCOMPARE(s.count("SELECT count(*) FROM rounds"), 0);
}

// IT's check, through the program: every line ok on a good setup; on one lacking a right or
// holding one too many, that line says so and the status is 1.
void tst_schoolserver::checkServer() {
    NEED_PG;
    const ServerAddress admin = setUp();
    QVERIFY(admin.set());
    QString out;
    QCOMPARE(horavio(checkArgs(as(admin, kRole)), &out), 0);
    // The verdict fills nine characters, so that ok, missing and too much line up, and the tests
    // match those spaces exactly. Where a text below ends in a newline it pins the end of the line
    // too, so a verdict with something added after it does not pass.
    QVERIFY2(out.startsWith("ok       reachable: the server answers at " + admin.host),
             qPrintable(out));
    QVERIFY2(out.contains("ok       authenticated: logged in as class2b"), qPrintable(out));
    QVERIFY2(out.contains(QString("ok       layout: %1").arg(teacher::currentSchemaVersion())),
             qPrintable(out));
    QVERIFY2(out.contains("ok       may add rows to the table answers\n"), qPrintable(out));
    QVERIFY2(out.contains("ok       may not delete rows of the table answers\n"), qPrintable(out));
    QVERIFY2(out.contains("ok       may add rows to the table levels\n"), qPrintable(out));
    QVERIFY2(out.contains("ok       may not change rows of the table levels\n"), qPrintable(out));
    // The settings hold the teacher code, which the classroom computers replace, so changing rows
    // is allowed here, unlike in the answers. Deleting and emptying stay forbidden.
    for (const char* right :
         {"read the table class_settings", "add rows to the table class_settings",
          "change rows of the table class_settings", "not delete rows of the table class_settings",
          "not empty the table class_settings"})
        QVERIFY2(out.contains(QStringLiteral("ok       may %1\n").arg(right)), qPrintable(out));
    QVERIFY(!out.contains("missing") && !out.contains("too much"));

    {
        PgSession s(admin);
        QVERIFY(s.exec("REVOKE INSERT ON rounds FROM " + kRole));
        QVERIFY(s.exec("GRANT DELETE ON answers TO " + kRole));
    }
    QCOMPARE(horavio(checkArgs(as(admin, kRole)), &out), 1);
    QVERIFY2(out.contains("missing  may not add rows to the table rounds; give it with: horavio "
                          "--server-setup-sql --database " +
                          admin.database + " --role class2b"),
             qPrintable(out));
    QVERIFY2(out.contains("too much may delete rows of the table answers, which it must not"),
             qPrintable(out));
    // The superuser owns everything: far too much for a classroom.
    QCOMPARE(horavio(checkArgs(admin), &out), 1);
    QVERIFY2(out.contains("too much owns the table answers"), qPrintable(out));

    ServerAddress nowhere = as(admin, kRole);
    // For libpq a host that begins with a slash is a directory in which to look for the server's
    // socket. The temporary directory holds none, so the check ends at its first line, before any
    // login.
    nowhere.host = tmp->path();
    QCOMPARE(horavio(checkArgs(nowhere), &out), 1);
    QVERIFY2(out.startsWith("missing  reachable: Nothing answers at " + tmp->path()),
             qPrintable(out));
    // This time the server answers and turns the login away, so the first line is ok and the
    // second is the one that fails.
    ServerAddress nobody = as(admin, "nobody_here");
    QCOMPARE(horavio(checkArgs(nobody), &out), 1);
    QVERIFY2(out.contains("ok       reachable"), qPrintable(out));
    QVERIFY2(out.contains("missing  authenticated: The school's server has no role nobody_here"),
             qPrintable(out));
}

// As the guide says: a role with a password finds it in the file PGPASSFILE names (or
// ~/.pgpass), only if no one else may read that file; without it, the view says what to do.
void tst_schoolserver::passwordFromTheFileLibpqReads() {
    NEED_PG;
    const ServerAddress admin = pg.fresh();
    {
        PgSession s(admin);
        QVERIFY(s.exec("CREATE ROLE pupils LOGIN PASSWORD 'clock-2b'"));
    }
    QCOMPARE(runSetup(admin, {admin.database, "pupils", {}}), 0);
    QFile hba(admin.host + "/data/pg_hba.conf");
    QVERIFY(hba.open(QIODevice::ReadOnly));
    const QByteArray trusted = hba.readAll();
    hba.close();
    QVERIFY(hba.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // PostgreSQL uses the first line that fits a connection, so the new one has to stand before
    // the old ones; after a line that already lets pupils in it would not be reached. It names
    // only this role on the local socket, which leaves the test's superuser sessions as they were.
    hba.write("local all pupils scram-sha-256\n" + trusted);
    hba.close();
    {
        PgSession s(admin);
        // The server reads pg_hba.conf when it starts and when it is told to reload, so without
        // this the new line would have no effect yet.
        QVERIFY(s.exec("SELECT pg_reload_conf()"));
    }
    // Runs on every way out of the test, a failed QVERIFY included. The cluster and the
    // environment are shared with the tests that follow, so the old rules and the unset variable
    // have to come back.
    const auto restore = qScopeGuard([&] {
        qunsetenv("PGPASSFILE");
        if (hba.open(QIODevice::WriteOnly | QIODevice::Truncate)) hba.write(trusted);
        hba.close();
        PgSession(admin).exec("SELECT pg_reload_conf()");
    });
    const ServerAddress pupils = as(admin, "pupils");
    const QString file = tmp->path() + "/pgpass";
    qputenv("PGPASSFILE", file.toLocal8Bit());
    QString error = SqlStore::server(pupils)->status().error;
    QVERIFY2(error.endsWith("cannot be used: The school's server asks for a password: put it in "
                            "~/.pgpass"),
             qPrintable(error));

    QFile pass(file);
    QVERIFY(pass.open(QIODevice::WriteOnly));
    // The line reads host, port, database, role and password, with colons between, and the host is
    // the directory of the socket. If one of the first four does not match the connection, libpq
    // passes over the line.
    pass.write((admin.host + ":5432:" + admin.database + ":pupils:clock-2b\n").toLocal8Bit());
    pass.close();
    // Readable by a group: libpq passes over it.
    QVERIFY(pass.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    error = SqlStore::server(pupils)->status().error;
    QVERIFY2(error.contains("asks for a password"), qPrintable(error));
    // The line in the file is the same as before, so a login that works now shows that the
    // permissions alone had held it back.
    QVERIFY(pass.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    error = SqlStore::server(pupils)->status().error;
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The guide's backup: pg_dump of the database, restored into a new one with its owners and
// rights, and a classroom computer going on there from where it was.
void tst_schoolserver::backupRestored() {
    NEED_PG;
    const ServerAddress admin = setUp();
    QVERIFY(admin.set());
    const QString path = tmp->path() + "/a.sqlite";
    QString mia;
    {
        SyncedStore a(SqlStore::file(path), as(admin, kRole));
        QVERIFY(a.addChild("Mia", 1, &mia).ok());
        AnswerEntry answer = answerFor(mia, 0);
        QVERIFY(a.recordAnswer(answer).ok());
        QVERIFY(a.sync().ok());
    }
    const QString dump = tmp->path() + "/horavio.dump";
    const auto run = [](const QString& program, const QStringList& args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(kPgBin + "/" + program, args);
        return p.waitForFinished(60000) && p.exitCode() == 0;
    };
    // The option -Fc writes the custom format, because pg_restore does not read a dump in plain
    // SQL. The dump carries owners and rights but not the roles themselves; the restore finds
    // those because the new database lies in the same cluster.
    QVERIFY(run("pg_dump",
                {"-h", admin.host, "-U", admin.user, "-Fc", "-d", admin.database, "-f", dump}));
    {
        PgSession s(pg.address("postgres"));
        QVERIFY(s.exec("CREATE DATABASE restored"));
    }
    const ServerAddress restored = pg.address("restored");
    QVERIFY(run("pg_restore", {"-h", admin.host, "-U", admin.user, "-d", "restored", dump}));
    QString out;
    QCOMPARE(horavio(checkArgs(as(restored, kRole)), &out), 0);
    // The database has another name, so the computer fetches it from the start: nothing twice.
    SyncedStore a(SqlStore::file(path), as(restored, kRole));
    // The computer's file still holds Mia's first answer, and so does the backup. With one more
    // recorded now, both the file and the server must come to 2; a 3 would mean that the first had
    // been sent or fetched twice.
    AnswerEntry answer = answerFor(mia, 1);
    QVERIFY(a.recordAnswer(answer).ok());
    QVERIFY(a.sync().ok());
    QCOMPARE(answersOf(a, mia), 2);
    PgSession s(restored);
    QCOMPARE(s.count("SELECT count(*) FROM answers"), 2);
}

// Each row tries to break out of another kind of quoting: the double quotes around a name, the
// dollar quotes around a block, the single quotes around a text, and psql's own backslash
// commands. The rows have roles and databases of their own, because both stay behind in the shared
// cluster.
void tst_schoolserver::hostileNames_data() {
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("database");
    QTest::newRow("a quote and a statement in the role") << "cl\"ass; DROP TABLE answers; --"
                                                         << "hostile1";
    QTest::newRow("the block's own dollar quote") << "x$horavio$; DROP TABLE answers; --"
                                                  << "hostile2";
    QTest::newRow("a single quote and a backslash") << "o'neil\\'; DROP TABLE answers; --"
                                                    << "hostile3";
    QTest::newRow("psql's own commands and spaces in the database")
        << "Klasse 2b"
        << "Schule \\! touch pwned ; \"x";
}

// Names from outside reach the SQL only as quoted names and quoted texts: the setup does what
// it says for them and nothing else.
void tst_schoolserver::hostileNames() {
    QFETCH(QString, role);
    QFETCH(QString, database);
    NEED_PG;
    {
        PgSession s(pg.address("postgres"));
        QVERIFY(s.exec("CREATE ROLE " + quoted(role) + " LOGIN"));
        QVERIFY(s.exec("CREATE DATABASE " + quoted(database)));
    }
    const ServerAddress admin = pg.address(database);
    QString said;
    QCOMPARE(runSetup(admin, {database, role, {}}, &said), 0);
    QVERIFY2(!said.contains("ERROR"), qPrintable(said));
    // In psql a backslash and an exclamation mark hand the rest of the line to a shell, and psql
    // is started in the test's own directory. A file called pwned there would mean that the
    // database's name had been run as a command.
    QVERIFY(!QFileInfo::exists(QDir::current().filePath("pwned")));
    SyncedStore a(SqlStore::file(tmp->path() + "/a.sqlite"), as(admin, role));
    QString mia;
    QVERIFY(a.addChild("Mia", 1, &mia).ok());
    AnswerEntry answer = answerFor(mia, 0);
    QVERIFY(a.recordAnswer(answer).ok());
    QVERIFY2(a.sync().ok(), qPrintable(a.sync().error));
    PgSession pupil(as(admin, role));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("permission denied"));
    QVERIFY(!pupil.exec("DELETE FROM answers"));
    PgSession s(admin);
    QCOMPARE(s.count("SELECT count(*) FROM answers"), 1);
    QCOMPARE(runSetup(admin, {database, role, {}}), 0);
}

void tst_schoolserver::namesRefused_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    QTest::newRow("no role") << QStringList{"--database", "horavio"}
                             << "needs --database NAME and --role ROLE";
    QTest::newRow("an empty role")
        << QStringList{"--database", "horavio", "--role", ""} << "the name is empty";
    // PostgreSQL keeps 63 bytes of a name and cuts off the rest with no more than a notice, so 64
    // letters would come to mean a different role.
    QTest::newRow("a name PostgreSQL would cut short")
        << QStringList{"--database", "horavio", "--role", QString(64, 'a')}
        << "longer than PostgreSQL keeps";
    QTest::newRow("a new line in the role")
        << QStringList{"--database", "horavio", "--role", "a\nDROP TABLE answers;"}
        << "control character";
    QTest::newRow("the classroom role as owner")
        << QStringList{"--database", "horavio", "--role", "c", "--owner", "c"}
        << "must not own the tables";
    QTest::newRow("a check option")
        << QStringList{"--database", "horavio", "--role", "c", "--host", "h"} << "does not go with";
}

// A name the SQL could not carry is refused with the reason, and nothing is printed.
void tst_schoolserver::namesRefused() {
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    QProcess p;
    // Output and errors are read apart here, since the printed SQL is meant for a pipe into psql:
    // on a refusal the pipe must stay empty while the reason goes to standard error. The status 2
    // keeps wrong arguments apart from a server check that found something, which ends with 1.
    p.start(HORAVIO_PROGRAM, QStringList{"--server-setup-sql"} + args);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 2);
    QCOMPARE(p.readAllStandardOutput(), QByteArray());
    QVERIFY2(QString(p.readAllStandardError()).contains(says), qPrintable(says));
}

// The messages are fixed samples, so this test needs no server. The last column is true where a
// server answered and turned the login or the database down, and false in the other rows.
void tst_schoolserver::libpqInWords_data() {
    QTest::addColumn<QString>("libpq");
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("reached");
    QTest::newRow("no password in ~/.pgpass")
        << "connection to server on socket \"/run/pg/.s.PGSQL.5432\" failed: fe_sendauth: no "
           "password supplied"
        << "The school's server asks for a password: put it in ~/.pgpass" << true;
    QTest::newRow("a wrong password")
        << "connection to server at \"school\" (10.0.0.2), port 5432 failed: FATAL: password "
           "authentication failed for user \"class2b\""
        << "The school's server refused the password of the role class2b: correct it in "
           "~/.pgpass."
        << true;
    QTest::newRow("a computer pg_hba.conf does not name")
        << "FATAL: no pg_hba.conf entry for host \"10.0.0.7\", user \"class2b\", database "
           "\"horavio\", no encryption"
        << "The school's server does not let this computer in: IT adds a line for it to the "
           "server's pg_hba.conf."
        << true;
    QTest::newRow("no such database")
        << "FATAL: database \"horavo\" does not exist"
        << "The school's server has no database horavo: check the database in Settings, or ask "
           "IT to make it."
        << true;
    // The host and port in these words come from the arguments, which the test gives as school and
    // 5432. The role and the database in the rows above can only come from libpq's message, as
    // they are not passed in.
    QTest::newRow("the server off")
        << "connection to server at \"school\" (10.0.0.2), port 5432 failed: Connection refused "
           "Is the server running on that host and accepting TCP/IP connections?"
        << "Nothing answers at school, port 5432: the server is off, or the server's address in "
           "Settings is wrong."
        << false;
    QTest::newRow("a name nobody knows")
        << "could not translate host name \"school\" to address: Name or service not known"
        << "The name school of the school's server is not known on this network." << false;
    // A message that is not recognised gives an empty text and does not count as a refused login.
    QTest::newRow("something else") << "server closed the connection unexpectedly"
                                    << "" << false;
}

void tst_schoolserver::libpqInWords() {
    QFETCH(QString, libpq);
    QFETCH(QString, words);
    QFETCH(bool, reached);
    QCOMPARE(teacher::ServerWords::connection(libpq, "school", 5432), words);
    QCOMPARE(teacher::ServerWords::refusedLogin(libpq), reached);
}

QTEST_MAIN(tst_schoolserver)
#include "tst_schoolserver.moc"
