/*
 * Finds children by a name typed on the command line, and brings the class record up to date from
 * the school's server. fetchClass has to run before the children are read for childrenNamed, or
 * the lookup works on what this computer last held. Both hand failure back as text for the user:
 * one through `trouble` beside an empty list, the other as its return value.
 */
#include "app/childlookup.h"

#include "platform/settings.h"
#include "teacher/childname.h"
#include "teacher/serveraddress.h"

#include <QCoreApplication>

using platform::ChildEntry;

namespace {

QString said(const char* text) {
    return QCoreApplication::translate("commandline", text);
}

} // namespace

std::vector<ChildEntry> childrenNamed(const std::vector<ChildEntry>& children, const QString& name,
                                      bool all, QString& trouble) {
    std::vector<ChildEntry> listed;
    for (const ChildEntry& c : children)
        if (!c.removed) listed.push_back(c);
    if (listed.empty()) {
        trouble = all ? said("There are no children in the class record, so there is no report "
                             "to make.")
                      : said("There are no children in the class record.");
        return {};
    }
    if (all && name == QLatin1String("all")) return listed;
    const QString wanted = teacher::boundedName(name);
    // The spelling as typed is tried first and wins alone: with Mia and MIA listed, "Mia" finds
    // one child, while "mia" misses the first pass and finds both in the second.
    for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        std::vector<ChildEntry> named;
        for (const ChildEntry& c : listed)
            if (teacher::boundedName(c.name).compare(wanted, cs) == 0) named.push_back(c);
        if (!named.empty()) return named;
    }
    QStringList names;
    for (const ChildEntry& c : listed)
        names << teacher::boundedName(c.name);
    // One arg() call fills both places, so a "%2" typed within the name is not taken for a marker.
    trouble = said("No child called '%1' is in the class. The children are: %2.")
                  .arg(name, names.join(QStringLiteral(", ")));
    return {};
}

QString fetchClass(platform::ResultsStore& record) {
    if (!record.serverState().set || !record.status().ok()) return {};
    const platform::StoreStatus s = record.sync();
    if (s.ok()) return {};
    const teacher::ServerAddress server =
        teacher::ServerAddress::fromSettings(platform::settings());
    return said("The class could not be fetched from the school's server (%1): %2")
        .arg(server.describe(), s.error);
}
