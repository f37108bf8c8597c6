// Where a school's PostgreSQL server is, as set in horavio.conf under [Results]. There is no
// password here: libpq reads it from ~/.pgpass (or the file PGPASSFILE names).
#pragma once

#include <QString>

namespace platform {
class Settings;
}

namespace teacher {

struct ServerAddress {
    QString host; // a name, an address, or a folder holding the server's Unix socket
    int port = 5432;
    QString database;
    QString user;
    int connectSeconds = 3;
    // The class the machine belongs to, [Results] class; empty when none is named: then the one
    // class the server (or, without one, the results file) holds.
    QString className;

    bool set() const { return !host.isEmpty() && !database.isEmpty(); }
    // "horavio on school.example:5432"
    QString describe() const;
    // Names the database for what a results file keeps about it: "school.example:5432/horavio".
    QString key() const;
    static ServerAddress fromSettings(platform::Settings& settings);
};

} // namespace teacher
