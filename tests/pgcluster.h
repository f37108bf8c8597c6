// A private PostgreSQL server for a test or benchmark run, on a Unix socket in a temporary
// folder; never the system's. As root it runs as the postgres user, which the package makes.
#pragma once

#include "teacher/serveraddress.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <pwd.h>
#include <unistd.h>

inline const QString kPgBin = QStringLiteral("/usr/lib/postgresql/15/bin");

// Call start() first; if it fails, why says the reason. Then fresh() gives databases to work in,
// and down() and up() take the server away and bring it back with its data kept. The destructor
// stops the server before the folder is deleted, as its body runs ahead of the members' own
// destructors.
class PgCluster {
  public:
    QString why;        // why there is none
    // Read at each up(), so a change takes effect at the next start of the server.
    bool fsync = false; // on for figures that mean something
    ~PgCluster() { stop(); }

    bool start() {
        if (!QFileInfo::exists(kPgBin + "/initdb")) {
            why = "PostgreSQL's programs are not installed in " + kPgBin;
            return false;
        }
        if (!QSqlDatabase::isDriverAvailable("QPSQL")) {
            why = "Qt's QPSQL driver is not installed (libqt6sql6-psql)";
            return false;
        }
        // PostgreSQL refuses to run as root, so the folder and every command go to the postgres
        // user.
        if (geteuid() == 0) {
            const passwd* pw = getpwnam("postgres");
            if (!pw) {
                why = "running as root, and there is no postgres user to run the server";
                return false;
            }
            owner = "postgres";
            if (chown(dir.path().toLocal8Bit().constData(), pw->pw_uid, pw->pw_gid) != 0) {
                why = "cannot hand the folder to the postgres user";
                return false;
            }
        }
        // The role made here is the one address() and admin() connect as; with trust it needs no
        // password. The C locale keeps sorting the same on every machine.
        if (!as({kPgBin + "/initdb", "-D", data(), "-U", "horavio", "-A", "trust", "--no-sync",
                 "-E", "UTF8", "--locale=C"})) {
            why = "initdb failed";
            return false;
        }
        made = true;
        if (!up()) {
            QFile log(dir.path() + "/log");
            log.open(QIODevice::ReadOnly);
            why = "the server did not start: " + log.readAll();
            return false;
        }
        return true;
    }
    bool up() {
        if (running) return true;
        // -w waits until the server takes connections. Port 5432 cannot clash with another server:
        // there is no TCP listening, and the port merely names the socket file in this folder.
        running = as({kPgBin + "/pg_ctl", "-D", data(), "-l", dir.path() + "/log", "-w", "-o",
                      "-k " + dir.path() +
                          " -c listen_addresses='' -c fsync=" + (fsync ? "on" : "off") + " -p 5432",
                      "start"});
        return running;
    }
    void down() {
        // A fast stop breaks off open sessions and rolls back their transactions; it does not wait
        // for clients to leave.
        if (running) as({kPgBin + "/pg_ctl", "-D", data(), "-m", "fast", "-w", "stop"});
        running = false;
    }
    void stop() {
        if (made) down();
        made = false;
    }
    teacher::ServerAddress address(const QString& database) const {
        teacher::ServerAddress a;
        // A host that begins with a slash is taken by libpq as the folder of the socket.
        a.host = dir.path();
        a.port = 5432;
        a.database = database;
        a.user = "horavio";
        return a;
    }
    // A new, empty database.
    teacher::ServerAddress fresh() {
        // Names run t1, t2 and so on, so databases from one cluster do not meet.
        const QString name = QStringLiteral("t%1").arg(++databases);
        admin({"CREATE DATABASE " + name});
        return address(name);
    }
    // The database dropped and made again, empty, under the same name.
    void remake(const teacher::ServerAddress& a) {
        // FORCE ends sessions still connected, which would otherwise block the drop. The two
        // statements go separately because neither may run inside a transaction.
        admin({"DROP DATABASE " + a.database + " WITH (FORCE)", "CREATE DATABASE " + a.database});
    }

  private:
    QString data() const { return dir.path() + "/data"; }
    // Failures are not reported; they show when the database is next used.
    void admin(const QStringList& statements) {
        {
            // The inner block ends this handle's life before removeDatabase(), which must not be
            // called while one is in use.
            QSqlDatabase admin = QSqlDatabase::addDatabase("QPSQL", "admin");
            admin.setHostName(dir.path());
            // Connected to the postgres database, since a session cannot drop the one it is in.
            admin.setDatabaseName("postgres");
            admin.setUserName("horavio");
            if (admin.open())
                for (const QString& sql : statements)
                    QSqlQuery(sql, admin);
        }
        QSqlDatabase::removeDatabase("admin");
    }
    bool as(QStringList command) {
        if (!owner.isEmpty()) command = QStringList{"runuser", "-u", owner, "--"} + command;
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        // takeFirst() leaves the arguments in command, which start() takes by reference, so it
        // sees the shortened list whichever argument is evaluated first.
        p.start(command.takeFirst(), command);
        // After a minute the command counts as failed, and QProcess kills it when p goes.
        const bool done = p.waitForFinished(60000);
        return done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QTemporaryDir dir;
    QString owner;
    bool made = false;
    bool running = false;
    int databases = 0;
};

// A connection of the test's own to the school's server, as anyone with the role's password
// could open one.
class PgSession {
  public:
    explicit PgSession(const teacher::ServerAddress& a)
        : name(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
        // The handle is local and the methods look the connection up by name, so none is left over
        // when the destructor removes it. A failed open shows in the first query.
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
        db.setHostName(a.host);
        db.setPort(a.port);
        db.setDatabaseName(a.database);
        db.setUserName(a.user);
        db.open();
    }
    ~PgSession() { QSqlDatabase::removeDatabase(name); }
    // A copy would share the name, and the first to go would remove the other's connection.
    PgSession(const PgSession&) = delete;
    PgSession& operator=(const PgSession&) = delete;
    bool exec(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(name));
        const bool ok = q.exec(sql);
        if (!ok) qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return ok;
    }
    // The first column of the first row; an invalid QVariant if the query fails or finds no row,
    // which count() turns into 0.
    QVariant value(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(name));
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
    int count(const QString& sql) { return value(sql).toInt(); }
    // Whether some session waits for an advisory lock: the program's, held by someone else.
    bool waitsForLock() {
        // pg_locks lists the whole server, so a waiter in another database of this cluster counts
        // too.
        return count("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted") >
               0;
    }

  private:
    QString name;
};
