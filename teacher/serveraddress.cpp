/*
 * Loads the server's address from the settings and words it two ways: a translated text for
 * people, and a key that is the same in any language.
 */
#include "teacher/serveraddress.h"

#include "clock/settingkeys.h"
#include "platform/settings.h"

#include <QCoreApplication>

namespace teacher {

QString ServerAddress::describe() const {
    //: The school's database and where it is: "horavio" on 127.0.0.1:5432
    return QCoreApplication::translate("teacher::ServerAddress", "\"%1\" on %2:%3")
        .arg(database, host)
        .arg(port);
}

QString ServerAddress::key() const {
    // The user and the class are left out, so changing either keeps the same key.
    return QStringLiteral("%1:%2/%3").arg(host).arg(port).arg(database);
}

ServerAddress ServerAddress::fromSettings(platform::Settings& settings) {
    ServerAddress a;
    a.host = settings.text(settingkeys::kResultsHost, QString());
    // The struct's own 5432 goes in as the fallback.
    a.port = settings.number(settingkeys::kResultsPort, a.port);
    a.database = settings.text(settingkeys::kResultsDatabase, QString());
    a.user = settings.text(settingkeys::kResultsUser, QString());
    a.className = settings.text(settingkeys::kResultsClass, QString()).trimmed();
    return a;
}

} // namespace teacher
