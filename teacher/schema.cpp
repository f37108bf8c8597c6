#include "teacher/schema.h"

namespace teacher {

namespace {

// The tables as the first version made them.
Migration firstLayout() {
    return {1,
            {
                "CREATE TABLE schema_version (version INTEGER NOT NULL)",
                "INSERT INTO schema_version (version) VALUES (0)",
                "CREATE TABLE children (uid TEXT PRIMARY KEY, name TEXT NOT NULL,"
                " picture INTEGER NOT NULL, removed INTEGER NOT NULL DEFAULT 0,"
                " added TEXT NOT NULL, sent INTEGER NOT NULL DEFAULT 0)",
                "CREATE TABLE answers (uid TEXT PRIMARY KEY,"
                " child TEXT NOT NULL REFERENCES children (uid), at TEXT NOT NULL,"
                " kind INTEGER NOT NULL, level INTEGER NOT NULL, asked INTEGER NOT NULL,"
                " answered TEXT NOT NULL, mistake TEXT NOT NULL, tries INTEGER NOT NULL,"
                " seconds REAL NOT NULL, sent INTEGER NOT NULL DEFAULT 0)",
                "CREATE TABLE rounds (uid TEXT PRIMARY KEY,"
                " child TEXT NOT NULL REFERENCES children (uid), at TEXT NOT NULL,"
                " kind INTEGER NOT NULL, level INTEGER NOT NULL, stars INTEGER NOT NULL,"
                " sent INTEGER NOT NULL DEFAULT 0)",
            },
            {
                "CREATE TABLE schema_version (version INTEGER NOT NULL)",
                "INSERT INTO schema_version (version) VALUES (0)",
                "CREATE TABLE children (uid TEXT PRIMARY KEY, name TEXT NOT NULL,"
                " picture INTEGER NOT NULL, removed INTEGER NOT NULL DEFAULT 0,"
                " added TIMESTAMPTZ NOT NULL, sent INTEGER NOT NULL DEFAULT 0)",
                "CREATE TABLE answers (uid TEXT PRIMARY KEY,"
                " child TEXT NOT NULL REFERENCES children (uid), at TIMESTAMPTZ NOT NULL,"
                " kind INTEGER NOT NULL, level INTEGER NOT NULL, asked INTEGER NOT NULL,"
                " answered TEXT NOT NULL, mistake TEXT NOT NULL, tries INTEGER NOT NULL,"
                " seconds DOUBLE PRECISION NOT NULL, sent INTEGER NOT NULL DEFAULT 0)",
                "CREATE TABLE rounds (uid TEXT PRIMARY KEY,"
                " child TEXT NOT NULL REFERENCES children (uid), at TIMESTAMPTZ NOT NULL,"
                " kind INTEGER NOT NULL, level INTEGER NOT NULL, stars INTEGER NOT NULL,"
                " sent INTEGER NOT NULL DEFAULT 0)",
            }};
}

// A results file carries Horavio's mark in its header (ResultsFile::kApplicationId), so that it is
// told from another program's file by more than a table's name. The class's own settings are kept
// with its children (the teacher code's salt and hash), and go to the server like them: the latest
// change of each wins, and `sent` marks one the server has taken. A
// child's page counts their answers by day and mistake from the index alone, without reading the
// rows (half the time for a child with a million answers); the server is never asked for one.
// On the server, the class's tables carry an id made with them: tables made again under the same
// name number their rows from the start, and a file's marks are kept per id. The table is kept
// apart from the tables it names, and its row made afresh whenever they are. A results file keeps
// the server and id its rows were last sent under (`sent_under`, one row at most, named as the
// marks name them): tables found with another id, or another server, may lack them, and are sent
// them all again. There a child's `sent` of 2 means
// "was on a server, goes again": taken only where missing, so that it undoes no newer name.
Migration step5() {
    return {5,
            {
                "PRAGMA application_id = 1215263329",
                "CREATE TABLE class_settings (name TEXT PRIMARY KEY, value TEXT NOT NULL,"
                " changed TEXT NOT NULL DEFAULT '1970-01-01T00:00:00.000Z',"
                " sent INTEGER NOT NULL DEFAULT 0)",
                "DROP INDEX answers_by_child",
                "CREATE INDEX answers_by_child ON answers (child, at, mistake)",
                "CREATE TABLE sent_under (server TEXT NOT NULL)",
            },
            {
                // Tables made again find it there: no notice on the program's output for that.
                "SET LOCAL client_min_messages = warning",
                "CREATE TABLE IF NOT EXISTS class_id (id TEXT NOT NULL)",
                "DELETE FROM class_id",
                "INSERT INTO class_id (id) VALUES (md5(random()::text || clock_timestamp()::text))",
                "CREATE TABLE IF NOT EXISTS class_settings (name TEXT PRIMARY KEY,"
                " value TEXT NOT NULL, changed TIMESTAMPTZ NOT NULL)",
            }};
}

// A school keeps its classes side by side: a child belongs to a class by its name, and a class's
// settings are keyed by the class and their name; answers, rounds and levels belong to a class
// through their child. The class of the earlier layout is the one without a name (''). Each move
// of a child's level is a row of its own, never changed: the latest by time is the child's
// level. On the server, levels are numbered as answers are, and fetched the same way.
Migration step6() {
    return {6,
            {
                "ALTER TABLE children ADD COLUMN class TEXT NOT NULL DEFAULT ''",
                "CREATE INDEX children_by_class ON children (class, added, uid)",
                "CREATE TABLE class_settings_by_class (class TEXT NOT NULL DEFAULT '',"
                " name TEXT NOT NULL, value TEXT NOT NULL,"
                " changed TEXT NOT NULL DEFAULT '1970-01-01T00:00:00.000Z',"
                " sent INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (class, name))",
                "INSERT INTO class_settings_by_class (class, name, value, changed, sent)"
                " SELECT '', name, value, changed, sent FROM class_settings",
                "DROP TABLE class_settings",
                "ALTER TABLE class_settings_by_class RENAME TO class_settings",
                "CREATE TABLE levels (uid TEXT PRIMARY KEY,"
                " child TEXT NOT NULL REFERENCES children (uid), at TEXT NOT NULL,"
                " kind INTEGER NOT NULL, level INTEGER NOT NULL, how TEXT NOT NULL,"
                " sent INTEGER NOT NULL DEFAULT 0)",
                "CREATE INDEX levels_by_child ON levels (child, kind, at, uid)",
                "CREATE INDEX levels_waiting ON levels (sent) WHERE sent = 0",
            },
            {
                // Tables made again beside a class_settings or levels kept: made to fit.
                "SET LOCAL client_min_messages = warning",
                "ALTER TABLE children ADD COLUMN IF NOT EXISTS class TEXT NOT NULL DEFAULT ''",
                "CREATE INDEX IF NOT EXISTS children_by_class ON children (class)",
                "ALTER TABLE class_settings ADD COLUMN IF NOT EXISTS class TEXT NOT NULL"
                " DEFAULT ''",
                "ALTER TABLE class_settings DROP CONSTRAINT IF EXISTS class_settings_pkey",
                "ALTER TABLE class_settings ADD PRIMARY KEY (class, name)",
                "CREATE TABLE IF NOT EXISTS levels (uid TEXT PRIMARY KEY,"
                " child TEXT NOT NULL REFERENCES children (uid), at TIMESTAMPTZ NOT NULL,"
                " kind INTEGER NOT NULL, level INTEGER NOT NULL, how TEXT NOT NULL,"
                " sent INTEGER NOT NULL DEFAULT 0, seq BIGSERIAL)",
                "CREATE INDEX IF NOT EXISTS levels_by_seq ON levels (seq)",
                "CREATE INDEX IF NOT EXISTS levels_by_child ON levels (child, kind, at)",
            }};
}

} // namespace

// Never edit a step once released: a database made by it exists somewhere. Add a step.
// Times are UTC; SQLite keeps them as ISO 8601 text. `sent` marks a row the school's server
// has committed (on the server itself it stays 0). Children are never deleted, only marked
// removed, so every answer keeps its child.
const std::vector<Migration>& migrations() {
    static const std::vector<Migration> steps = {
        firstLayout(),
        // A child's results are read by child and time; what waits for the server by `sent`.
        {2,
         {
             "CREATE INDEX answers_by_child ON answers (child, at)",
             "CREATE INDEX rounds_by_child ON rounds (child, at)",
             "CREATE INDEX answers_waiting ON answers (sent) WHERE sent = 0",
             "CREATE INDEX rounds_waiting ON rounds (sent) WHERE sent = 0",
         },
         {
             "CREATE INDEX answers_by_child ON answers (child, at)",
             "CREATE INDEX rounds_by_child ON rounds (child, at)",
             "CREATE INDEX answers_waiting ON answers (sent) WHERE sent = 0",
             "CREATE INDEX rounds_waiting ON rounds (sent) WHERE sent = 0",
         }},
        // The teacher's view counts each child's last answers at each kind and level.
        {3,
         {
             "CREATE INDEX answers_by_cell ON answers (child, kind, level, at, uid)",
         },
         {
             "CREATE INDEX answers_by_cell ON answers (child, kind, level, at, uid)",
         }},
        // Every machine of a class fetches what the others sent. The server numbers rows in the
        // order it commits them; a results file keeps how far it has fetched from each server.
        {4,
         {
             "CREATE TABLE fetched (server TEXT NOT NULL, rows TEXT NOT NULL,"
             " seq INTEGER NOT NULL, PRIMARY KEY (server, rows))",
         },
         {
             "ALTER TABLE answers ADD COLUMN seq BIGSERIAL",
             "ALTER TABLE rounds ADD COLUMN seq BIGSERIAL",
             "CREATE INDEX answers_by_seq ON answers (seq)",
             "CREATE INDEX rounds_by_seq ON rounds (seq)",
         }},
        step5(),
        step6(),
    };
    return steps;
}

int currentSchemaVersion() {
    return migrations().back().version;
}

} // namespace teacher
