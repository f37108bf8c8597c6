#include "teacher/serveraddress.h"

#include "clock/settingkeys.h"
#include "platform/settings.h"

namespace teacher {

QString ServerAddress::describe() const {
    return QStringLiteral("\"%1\" on %2:%3").arg(database, host).arg(port);
}

QString ServerAddress::key() const {
    return QStringLiteral("%1:%2/%3").arg(host).arg(port).arg(database);
}

ServerAddress ServerAddress::fromSettings(platform::Settings& settings) {
    ServerAddress a;
    a.host = settings.text(settingkeys::kResultsHost, QString());
    a.port = settings.number(settingkeys::kResultsPort, a.port);
    a.database = settings.text(settingkeys::kResultsDatabase, QString());
    a.user = settings.text(settingkeys::kResultsUser, QString());
    a.className = settings.text(settingkeys::kResultsClass, QString()).trimmed();
    return a;
}

} // namespace teacher
