/*
 * Stands in for the machine and its services so that tests run in virtual time and can read back
 * what was asked. FakeWorld owns one of each fake and points the platform seams at them for as
 * long as it lives, so whatever uses a seam must be gone before the world is. Calls are noted down
 * even where they fail, and answers come from plain members the test sets beforehand. The results
 * store keeps its records in vectors and answers with `trouble` when that is set. The program
 * directory is a real temporary folder, so file code runs unchanged.
 */
#include "fakes.h"

#include "draw/fonts.h"
#include "platform/filechannel.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>

double FakeClock::secondsSinceMidnight() {
    // Wraps at midnight: with startOfDay 86390 and now 20 the result is 10.
    return std::fmod(startOfDay + now, 86400.0);
}

// A call either fires actions or moves time, not both. With now 10, a wait of 5 and an action at
// 12, this call moves now to 12 and the next one runs the action, so callers have to wait in a
// loop.
void FakeClock::handleEvents(double maxWaitSeconds) {
    ++waits;
    // Like the real dispatcher, return after a batch of events: fire what is due now and let
    // the event queue run; only a wait in which nothing happened moves time on, to its end or
    // to the next scripted moment inside it.
    bool fired = false;
    while (!script.empty() && script.begin()->first <= now) {
        // Taken out of the script before it runs, since the action may itself call at() or handle
        // events; left in, a nested call would fire it again. An action that keeps adding others
        // due now would hold this loop forever.
        auto action = std::move(script.begin()->second);
        script.erase(script.begin());
        action();
        fired = true;
    }
    QCoreApplication::processEvents();
    if (fired) return;
    double until = now + std::max(0.0, maxWaitSeconds);
    // A wait shorter than the clock's resolution at this hour still moves it on.
    if (maxWaitSeconds > 0 && until == now) until = std::nextafter(now, HUGE_VAL);
    if (!script.empty() && script.begin()->first < until) until = script.begin()->first;
    // Events just processed may have scripted a moment already past, which would make until
    // earlier than now; the max keeps time from running backwards.
    now = std::max(now, until);
}

void FakeClock::at(double t, std::function<void()> action) {
    // Actions for the same moment run in the order they were added, as a multimap keeps equal keys
    // so. One set for a moment already past fires at the next handleEvents().
    script.emplace(t, std::move(action));
}

// With values {0.1, 0.5} the third draw is 0.1 again. With none set every draw is 0 and served
// stays as it was.
double FakeRandom::next() {
    if (values.empty()) return 0;
    return values[served++ % values.size()];
}

void FakeMessages::show(const QString& text) {
    // Noted before onShow runs, so the callback finds its own text last in the list.
    shown << text;
    if (onShow) onShow();
}

bool FakeDesktop::openAddress(const QString& address) {
    opened << address;
    return succeed;
}

bool FakeDesktop::startProgram(const QString& path) {
    started << path;
    return succeed && !path.isEmpty(); // like the real one: nothing to start is a failure
}

// Keys exist under LocalMachine alone; a failed open is still listed in opened, but leaves key
// untouched and openKeys uncounted.
long FakeRegistry::openKey(uint32_t root, const QByteArray& keyName, Key& key) {
    opened << keyName;
    if (root != LocalMachine || !keys.count(keyName)) return NotFound;
    handles.push_back(keyName);
    // The handle is the position in handles plus one: the first key opened gets 1, so 0 is never a
    // handle.
    key = handles.size();
    ++openKeys;
    return Success;
}

// On entry size is the room in data, on return the value's length. A value of 10 bytes asked for
// with size 4 gives MoreData, size 10 and nothing copied, so the caller can ask again with enough
// room. A handle that openKey() never gave makes at() throw.
long FakeRegistry::queryValue(Key key, const QByteArray& valueName, uint32_t& type, char* data,
                              uint32_t& size) {
    queried << valueName;
    const auto& values = keys.at(handles.at(key - 1));
    const auto it = values.find(valueName);
    if (it == values.end()) return NotFound;
    const uint32_t length = static_cast<uint32_t>(it->second.bytes.size());
    type = it->second.type;
    if (length > size) {
        size = length;
        return MoreData;
    }
    std::memcpy(data, it->second.bytes.constData(), length);
    size = length;
    return Success;
}

void FakeRegistry::closeKey(Key) {
    // Just the count changes, so a test can expect openKeys back at 0 once the code has closed
    // what it opened.
    --openKeys;
}

void settle() {
    // Asked for by type because processEvents() alone does not carry out deleteLater() outside a
    // running event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QByteArray shippedData(const QString& name) {
    QFile f(QStringLiteral(HORAVIO_SOURCE_DIR "/data/") + name);
    // qFatal ends the whole test run: without the shipped file the results would mean nothing.
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing shipped data file");
    return f.readAll();
}

TempProgramDir::TempProgramDir() {
    for (const char* name : {"cNumbers.dat", "agree.dat", "license.txt"}) {
        QFile f(QStringLiteral(HORAVIO_SOURCE_DIR "/data/") + QLatin1String(name));
        // Checked first because shippedData() would end the run over a file that is not there;
        // such a file is just left out of the folder.
        if (f.exists()) write(QLatin1String(name), shippedData(QLatin1String(name)));
    }
}

void TempProgramDir::write(const QString& name, const QByteArray& bytes) {
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write fixture");
    f.write(bytes);
}

// A missing file reads as empty bytes, the same as a file with nothing in it.
QByteArray TempProgramDir::read(const QString& name) const {
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void TempProgramDir::remove(const QString& name) {
    QFile::remove(file(name));
}

void TempProgramDir::copyFixture(const QString& fixture, const QString& name) {
    QFile f(QStringLiteral(HORAVIO_SOURCE_DIR "/tests/data/") + fixture);
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture");
    write(name, f.readAll());
}

// The members are built before this body runs, so the seams receive finished fakes.
FakeWorld::FakeWorld() {
    draw::installFonts();
    platform::Seam<platform::Clock>::install(&clock);
    platform::Seam<platform::Random>::install(&random);
    platform::Seam<platform::Messages>::install(&messages);
    platform::Seam<platform::ProgramExit>::install(&exit);
    platform::Seam<platform::Desktop>::install(&desktop);
    platform::Seam<platform::Registry>::install(&registry);
    platform::Seam<platform::ProgramDir>::install(&dir);
    platform::Seam<platform::Settings>::install(&settings);
    platform::Seam<platform::Speech>::install(&speech);
    platform::Seam<platform::Sound>::install(&sound);
    platform::Seam<platform::StatusLine>::install(&statusLine);
    platform::Seam<platform::ResultsStore>::install(&results);
    // The channel is not part of this world, so a file left open before it was made would
    // otherwise carry over into the test.
    platform::fileChannel().close();
    platform::setApplicationTitle(QStringLiteral("Horavio"));
}

// Runs before the members are destroyed, so no seam is left pointing at a dead fake.
FakeWorld::~FakeWorld() {
    platform::Seam<platform::Clock>::install(nullptr);
    platform::Seam<platform::Random>::install(nullptr);
    platform::Seam<platform::Messages>::install(nullptr);
    platform::Seam<platform::ProgramExit>::install(nullptr);
    platform::Seam<platform::Desktop>::install(nullptr);
    platform::Seam<platform::Registry>::install(nullptr);
    platform::Seam<platform::ProgramDir>::install(nullptr);
    platform::Seam<platform::Settings>::install(nullptr);
    platform::Seam<platform::Speech>::install(nullptr);
    platform::Seam<platform::Sound>::install(nullptr);
    platform::Seam<platform::StatusLine>::install(nullptr);
    platform::Seam<platform::ResultsStore>::install(nullptr);
    // An exception leaving a destructor would end the program, so a failing close is swallowed.
    try {
        platform::fileChannel().close();
    } catch (...) {
    }
}

// Finds removed children too, as removal just sets a flag. The pointer goes into kids and is good
// until the next child is added.
platform::ChildEntry* FakeResultsStore::find(const QString& id) {
    for (auto& c : kids)
        if (c.id == id) return &c;
    return nullptr;
}

platform::StoreStatus FakeResultsStore::addChild(const QString& name, int picture, QString* id) {
    if (!trouble.isEmpty()) return status();
    // One counter numbers children, answers and rounds together: a child, then an answer, then a
    // round get child-1, answer-2 and round-3.
    kids.push_back({QStringLiteral("child-%1").arg(++made), name, picture, false,
                    QDateTime::currentDateTimeUtc()});
    if (id) *id = kids.back().id;
    return {};
}

platform::StoreStatus FakeResultsStore::renameChild(const QString& id, const QString& name) {
    if (!trouble.isEmpty()) return status();
    platform::ChildEntry* c = find(id);
    if (!c) return {QStringLiteral("no child ") + id};
    c->name = name;
    return {};
}

platform::StoreStatus FakeResultsStore::removeChild(const QString& id) {
    if (!trouble.isEmpty()) return status();
    platform::ChildEntry* c = find(id);
    if (!c) return {QStringLiteral("no child ") + id};
    c->removed = true;
    return {};
}

platform::StoreStatus FakeResultsStore::restoreChild(const QString& id) {
    if (!trouble.isEmpty()) return status();
    platform::ChildEntry* c = find(id);
    if (!c) return {QStringLiteral("no child ") + id};
    c->removed = false;
    return {};
}

platform::StoreStatus FakeResultsStore::recordAnswer(platform::AnswerEntry& answer) {
    if (!trouble.isEmpty()) return status();
    // The id is given before writeTrouble is looked at, and stays in the caller's entry. An answer
    // refused now and sent again later thus keeps the same id.
    if (answer.id.isEmpty()) answer.id = QStringLiteral("answer-%1").arg(++made);
    if (!writeTrouble.isEmpty()) {
        ++refusedWrites;
        return {writeTrouble};
    }
    recordedAnswers.push_back(answer);
    return {};
}

platform::StoreStatus FakeResultsStore::recordRound(platform::RoundEntry& round) {
    if (!trouble.isEmpty()) return status();
    if (round.id.isEmpty()) round.id = QStringLiteral("round-%1").arg(++made);
    if (!writeTrouble.isEmpty()) {
        ++refusedWrites;
        return {writeTrouble};
    }
    recordedRounds.push_back(round);
    return {};
}

platform::StoreStatus FakeResultsStore::answers(const QString& child,
                                                std::vector<platform::AnswerEntry>& out) {
    // Emptied first, so under trouble the caller gets an empty list with the status and no
    // leftovers from an earlier call.
    out.clear();
    for (const auto& a : recordedAnswers)
        if (a.child == child && trouble.isEmpty()) out.push_back(a);
    return status();
}

platform::StoreStatus FakeResultsStore::recordLevel(platform::LevelEntry& move) {
    if (!trouble.isEmpty()) return status();
    // The time is filled into the caller's entry as well. It does not decide the order:
    // currentLevel() goes by position in levels.
    if (!move.when.isValid()) move.when = QDateTime::currentDateTimeUtc();
    levels.push_back(move);
    return status();
}

platform::StoreStatus FakeResultsStore::currentLevel(const QString& child, int kind,
                                                     std::optional<platform::LevelEntry>& out) {
    out.reset();
    // Later matches overwrite earlier ones, so the last recorded wins. Entries marked kAsked are
    // passed over: level 2 by the program, then level 3 asked, still gives 2. With no match out
    // stays empty.
    for (const auto& l : levels)
        if (l.child == child && l.kind == kind && l.how != platform::LevelEntry::kAsked) out = l;
    return status();
}

platform::StoreStatus FakeResultsStore::levelHistory(const QString& child,
                                                     std::vector<platform::LevelEntry>& out) {
    out.clear();
    for (const auto& l : levels)
        if (l.child == child) out.push_back(l);
    return status();
}

void FakeResultsStore::placeAt(const QString& child, int kind, int level, QLatin1String how) {
    platform::LevelEntry move;
    move.child = child;
    move.kind = kind;
    move.level = level;
    move.how = how;
    // Goes the usual way, so the move gets its time, and nothing is recorded while trouble is set.
    recordLevel(move);
}

platform::StoreStatus FakeResultsStore::rounds(const QString& child,
                                               std::vector<platform::RoundEntry>& out) {
    out.clear();
    for (const auto& r : recordedRounds)
        if (r.child == child && trouble.isEmpty()) out.push_back(r);
    return status();
}
