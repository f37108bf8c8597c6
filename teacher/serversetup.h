// The SQL that sets a school's PostgreSQL database up for Horavio, printed for IT to run once
// with psql as a superuser or as the database's owner. It makes the tables from the program's
// own migration steps, hands them to an administrative role, and gives the classroom role only
// what the program uses: it reads the class, adds answers and rounds, and updates a child's name,
// picture and removed mark, and writes the class's settings (the teacher code); it can never
// change or delete an answer or a round. Run again, it
// adds the steps an earlier layout lacks and otherwise changes nothing.
#pragma once

#include <QString>
#include <vector>

namespace teacher {

struct ServerSetup {
    QString database;
    QString role;  // the classroom role, whose password is on the pupils' computers
    QString owner; // the tables' owner; empty: the role running psql
};

// What one privilege on one object of the layout is, for the setup and for checking it.
struct ServerRight {
    enum class On { Schema, Table, Column, Sequence };
    On on;
    QString object;    // for a column: "table.column"
    QString privilege; // as SQL spells it: SELECT, INSERT, UPDATE, USAGE...
};

// The rights the classroom role is given, and those it must never hold.
const std::vector<ServerRight>& classroomRights();
const std::vector<ServerRight>& forbiddenRights();
// The tables of the layout, which the owner holds.
const std::vector<QString>& serverTables();

// Why a name cannot be a PostgreSQL role or database name, or empty when it can: names longer
// than the server keeps (63 bytes) would silently mean another one.
QString identifierProblem(const QString& name);
// "name" with any " doubled, and 'text' with any ' doubled: the standard quoting.
QString quotedIdentifier(const QString& name);
QString quotedLiteral(const QString& text);

// The whole script, for names that have no identifierProblem().
QString serverSetupSql(const ServerSetup& setup);

// The command IT runs to set up or upgrade `database` for `role`, as a shell line.
QString serverSetupCommand(const QString& database, const QString& role);

} // namespace teacher
