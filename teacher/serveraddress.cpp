#include "teacher/serveraddress.h"

#include "platform/settings.h"

namespace teacher {

QString ServerAddress::describe() const {
    return QStringLiteral("\"%1\" on %2:%3").arg(database, host).arg(port);
}

ServerAddress ServerAddress::fromSettings(platform::Settings& settings) {
    ServerAddress a;
    a.host = settings.text(QStringLiteral("Results/host"), QString());
    a.port = settings.number(QStringLiteral("Results/port"), a.port);
    a.database = settings.text(QStringLiteral("Results/database"), QString());
    a.user = settings.text(QStringLiteral("Results/user"), QString());
    return a;
}

} // namespace teacher
