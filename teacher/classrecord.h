// Opens the class record the program keeps: the results file in the user's data folder, sent on
// to the school's server that horavio.conf names under [Results], if any.
#pragma once

#include "platform/resultsstore.h"

#include <QString>
#include <memory>

namespace platform {
class Settings;
}

namespace teacher {

// $XDG_DATA_HOME/org.horavio.Horavio/results.sqlite
QString resultsFilePath();
// Never fails: a store that cannot keep results says why in its status(). The results file, and
// the school's server, are opened at the first call that needs them, so that a program used
// only as a clock never loads the database.
std::unique_ptr<platform::ResultsStore> openClassRecord(platform::Settings& settings);

} // namespace teacher
