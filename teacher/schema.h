// The class record's tables, as an ordered list of steps from the first layout on. A database
// records the number of the last step applied; opening it applies the steps after that one.
#pragma once

#include <vector>

namespace teacher {

enum class Dialect { SQLite, PostgreSQL };

struct Migration {
    int version; // the layout the step leads to
    std::vector<const char*> sqlite;
    std::vector<const char*> postgresql;
    const std::vector<const char*>& statements(Dialect dialect) const {
        return dialect == Dialect::SQLite ? sqlite : postgresql;
    }
};

// Steps in order; the last one's version is the layout this program writes.
const std::vector<Migration>& migrations();
int currentSchemaVersion();

} // namespace teacher
