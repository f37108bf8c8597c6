// What the school's server or libpq said, in words a teacher or IT can act on: the common
// reasons a connection fails, a right the classroom role lacks (with the command that gives it),
// and a layout the role may not make or upgrade.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace teacher {

class ServerWords {
    Q_DECLARE_TR_FUNCTIONS(teacher::ServerWords)

  public:
    // libpq's text for a connection that failed, in words; empty for one it does not know.
    static QString connection(const QString& libpq, const QString& host, int port);
    // The server answered but did not let the role in (a password, pg_hba.conf, no such role or
    // database), as against nothing answering.
    static bool refusedLogin(const QString& libpq);
    // "permission denied for table answers" and the like, with the statement that met it; empty
    // for any other text.
    static QString permissionDenied(const QString& serverText, const QString& statement,
                                    const QString& role, const QString& database);
    // The layout is older than this program's (0: no tables) and the role may not migrate it.
    static QString cannotMigrate(int version, const QString& database, const QString& role);
    // What a right on an object lets one do, as a phrase ("add rows to the table rounds").
    static QString rightPhrase(const QString& privilege, const QString& kind,
                               const QString& object);
};

} // namespace teacher
