#include "teacher/codekeeper.h"

#include "clock/settingkeys.h"
#include "platform/resultsstore.h"
#include "platform/settings.h"
#include "teacher/rowcheck.h"

#include <QCoreApplication>

namespace teacher {

CodeKeeper::CodeKeeper(platform::Settings& settings, platform::ResultsStore& record)
    : settings(settings), record(record) {}

const QString& CodeKeeper::saltName() {
    static const QString name = settingkeys::kTeacherCodeSalt;
    return name;
}

const QString& CodeKeeper::hashName() {
    static const QString name = settingkeys::kTeacherCodeHash;
    return name;
}

// A record that cannot be read keeps no code here; it shows no children either.
KeptCode CodeKeeper::inRecord() {
    std::map<QString, QString> kept;
    if (!record.classSettings(kept).ok()) return {};
    const auto salt = kept.find(saltName()), hash = kept.find(hashName());
    if (salt == kept.end() || hash == kept.end()) return {};
    return {salt->second, hash->second};
}

bool CodeKeeper::markedNew() {
    std::map<QString, QString> kept;
    if (!record.classSettings(kept).ok()) return false;
    const auto mark = kept.find(rowcheck::kNewClass);
    return mark != kept.end() && mark->second == QLatin1String("1");
}

// A new class's mark goes with its first code: a code kept is the end of the new class.
QString CodeKeeper::keepInRecord(const KeptCode& kept) {
    std::map<QString, QString> values{{saltName(), kept.salt}, {hashName(), kept.hash}};
    if (markedNew()) values[rowcheck::kNewClass] = QStringLiteral("0");
    return record.setClassSettings(values).error;
}

platform::StoreStatus CodeKeeper::markIfNew() {
    if (ask() != Ask::Choose) return {};
    return record.setClassSettings({{rowcheck::kNewClass, QStringLiteral("1")}});
}

bool CodeKeeper::fetched() {
    const platform::ServerState server = record.serverState();
    return !server.set || server.fetched;
}

CodeKeeper::Ask CodeKeeper::ask(QString* trouble) {
    if (inRecord().isSet() || TeacherCode::isSet(settings)) return Ask::Enter;
    std::vector<platform::ChildEntry> children;
    if (const platform::StoreStatus s = record.children(children); !s.ok()) {
        if (trouble) *trouble = s.error;
        return Ask::Unread;
    }
    if (!fetched()) {
        if (trouble) *trouble = record.serverState().lastTry.error;
        return Ask::Waiting;
    }
    return children.empty() || markedNew() ? Ask::Choose : Ask::Missing;
}

bool CodeKeeper::open(const QString& code, QString* trouble) {
    const KeptCode recorded = inRecord();
    KeptCode kept = recorded.isSet() ? recorded : TeacherCode::read(settings);
    if (!TeacherCode::matches(kept, code)) return false;
    if (!TeacherCode::current(kept)) kept = TeacherCode::make(code);
    // Before the class's own code is known, horavio.conf's opens this once but is not given to
    // the record: it would go to the server as the newest.
    if (kept != recorded && (recorded.isSet() || fetched()))
        if (const QString error = keepInRecord(kept); !error.isEmpty() && trouble) *trouble = error;
    // Even a record that could not take it is opened by the same digits as horavio.conf.
    if (TeacherCode::read(settings) != kept) TeacherCode::write(settings, kept);
    return true;
}

bool CodeKeeper::choose(const QString& code, QString* trouble) {
    const KeptCode fresh = TeacherCode::make(code);
    if (!fresh.isSet()) return false;
    if (!inRecord().isSet() && !fetched()) {
        if (trouble)
            *trouble = QCoreApplication::translate(
                "teacher::CodeKeeper", "The class has not been fetched from the school's server "
                                       "yet, and it may hold a teacher code already.");
        return false;
    }
    const QString error = keepInRecord(fresh);
    if (trouble) *trouble = error;
    if (!error.isEmpty() && inRecord().isSet()) return false;
    TeacherCode::write(settings, fresh);
    return true;
}

} // namespace teacher
