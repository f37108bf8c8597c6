#include "teacher/classrecord.h"

#include "platform/programdir.h"
#include "platform/settings.h"
#include "teacher/serveraddress.h"
#include "teacher/sqlstore.h"
#include "teacher/syncedstore.h"

#include <QStandardPaths>

namespace teacher {

QString resultsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QLatin1Char('/') + platform::kAppId + QStringLiteral("/results.sqlite");
}

std::unique_ptr<platform::ResultsStore> openClassRecord(platform::Settings& settings) {
    const QString path = resultsFilePath();
    return std::make_unique<SyncedStore>(SqlStore::file(path),
                                         ServerAddress::fromSettings(settings), path);
}

} // namespace teacher
