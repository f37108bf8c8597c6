// The class record's seam: children and their answers and rounds, kept by a store the program
// installs at start (teacher/ has the ones over SQLite and PostgreSQL). Plain data only, so that
// nothing here knows the practice rules: kinds and levels are their numbers, a mistake is a
// stable text code, ids are UUID texts made when a row is recorded, times are UTC.
#pragma once

#include "platform/seam.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace platform {

// What went wrong, in a sentence naming the file or server and the trouble; empty when all
// went well. The caller can always go on, without keeping results.
struct StoreStatus {
    QString error;
    bool ok() const { return error.isEmpty(); }
};

struct ChildEntry {
    QString id;
    QString name;
    int picture = 0; // one of the kPictures the program draws
    bool removed = false;
    QDateTime added;
    QString className = {}; // the class the child belongs to ("" for the one without a name)
};

struct AnswerEntry {
    QString id; // made when recorded, if empty
    QString child;
    QDateTime when;
    int kind = 0;
    int level = 0;
    int asked = 0;    // the time asked, minutes past twelve
    QString answered; // what the child answered, as shown to the child
    QString mistake;  // the code of the mistake it was judged as ("right" when right)
    int tries = 1;
    double seconds = 0; // taken to answer
};

struct RoundEntry {
    QString id; // made when recorded, if empty
    QString child;
    QDateTime when;
    int kind = 0;
    int level = 0;
    int stars = 0;
};

// One move of a child's level at one kind, never changed once recorded: the latest by time is the
// child's level there. `how` says who moved it: "program" (Practice, by the child's results) or
// "teacher" (pinned by hand in the teacher's view); "asked" is a move Practice proposes while the
// class asks the teacher first, no level until the teacher takes it (the current level passes
// it over).
struct LevelEntry {
    QString id; // made when recorded, if empty
    QString child;
    QDateTime when;
    int kind = 0;
    int level = 0;
    QString how;
    static constexpr QLatin1String kByProgram{"program"};
    static constexpr QLatin1String kByTeacher{"teacher"};
    static constexpr QLatin1String kAsked{"asked"};
};

// How one child did lately at one kind and level: of the last answers there (at most the number
// asked for), how many were right.
struct RecentTally {
    QString child;
    int kind = 0;
    int level = 0;
    int answered = 0;
    int right = 0;
    int type = -1; // typeTallies(): the time type's number (TimeOfDay::type()); else -1, all
};

// One child's answers counted for their page in the teacher's view: how many and how many right,
// each mistake made (how often, and when last), and the answers of each day by the local
// calendar. Right answers are not mistakes.
struct MistakeTally {
    QString code;
    int count = 0;
    QDateTime last; // the latest answer with this mistake
    // How often it was made at each kind and time asked: (kind, minutes past twelve).
    std::map<std::pair<int, int>, int> at = {};
};
struct DayTally {
    QDate day;
    int answered = 0;
    int right = 0;
};
struct ChildTallies {
    int answered = 0;
    int right = 0;
    std::vector<MistakeTally> mistakes; // in no particular order
    std::vector<DayTally> days;         // oldest first, only days with answers
};
// The same counted from the answers themselves.
ChildTallies talliesOf(const std::vector<AnswerEntry>& answers);

// The school's server as this computer last found it.
struct ServerState {
    bool set = false;      // a server is named
    StoreStatus lastTry;   // what the last attempt to reach it said
    QDateTime lastReached; // when the whole class was last fetched from it
    // Grows whenever something fetched from it changed what this computer holds.
    quint64 changes = 0;
    bool sending = false; // an attempt is under way
    int unreadable = 0;   // rows on it passed over as not sane
    quint64 attempts = 0; // grows as each attempt ends
    // Rows of this computer's the server refused at the last attempt, waiting here, and its
    // words for the first of them.
    int refused = 0;
    QString refusal;
    // The class's own settings were fetched from it at least once, by this computer's record.
    bool fetched = false;
    // The classes the server holds, by name ("" for the one without), as last fetched.
    std::vector<QString> classes;
};

class ResultsStore {
  public:
    // The first eight are those of the earliest classes: a child keeps the picture they had.
    static constexpr int kPictures = 24;
    // The most children a class list shows, in Practice and in the teacher's view: a school may
    // keep several classes in one record, but a list longer than this is no class. The rest are
    // counted and said, not shown.
    static constexpr int kMostShown = 500;

    virtual ~ResultsStore() = default;
    // Whether results are being kept, and if not, why.
    virtual StoreStatus status() = 0;

    // The class list in the order the children were added, removed ones included and marked.
    virtual StoreStatus children(std::vector<ChildEntry>& out) = 0;
    virtual StoreStatus addChild(const QString& name, int picture, QString* id = nullptr) = 0;
    virtual StoreStatus renameChild(const QString& id, const QString& name) = 0;
    // Removing takes a child off the class list; their results stay, and restoring brings the
    // child back with them.
    virtual StoreStatus removeChild(const QString& id) = 0;
    virtual StoreStatus restoreChild(const QString& id) = 0;

    // Each is committed before it returns: a program killed a moment later has kept it.
    virtual StoreStatus recordAnswer(AnswerEntry& answer) = 0;
    virtual StoreStatus recordRound(RoundEntry& round) = 0;
    // A child's results, oldest first.
    virtual StoreStatus answers(const QString& child, std::vector<AnswerEntry>& out) = 0;
    virtual StoreStatus rounds(const QString& child, std::vector<RoundEntry>& out) = 0;
    // Every child's last `recent` answers at each kind and level they tried, counted; in no
    // particular order. Worked out from answers() unless a store counts them itself.
    virtual StoreStatus recentTallies(int recent, std::vector<RecentTally>& out);
    // The same for a grid: only the `children` listed, at kinds 0 to `kinds` - 1 and levels 0 to
    // `levels` - 1, so that the work grows with what is shown, not with the whole record. A cell
    // without answers has no tally.
    struct Cells {
        std::vector<QString> children;
        int kinds = 0, levels = 0;
    };
    virtual StoreStatus gridTallies(int recent, const Cells& cells, std::vector<RecentTally>& out);
    // The same, time type by time type: each cell's last `recent` answers of each time type of
    // the time asked, so that a cell holds a child's last answers of every type it teaches.
    virtual StoreStatus typeTallies(int recent, const Cells& cells, std::vector<RecentTally>& out);
    // A child's answers counted for their page; from answers() unless a store counts them itself.
    virtual StoreStatus childTallies(const QString& child, ChildTallies& out);

    // The class's own settings, kept with its children (the teacher code's salt and hash), by
    // name: sent to the school's server and fetched from it like the children, the latest change
    // winning. Setting writes all the values given or none.
    virtual StoreStatus classSettings(std::map<QString, QString>& out) = 0;
    virtual StoreStatus setClassSettings(const std::map<QString, QString>& values) = 0;

    // Each child's level: a move recorded (committed before it returns, sent on like an
    // answer), the latest move at a kind (none when never set), and every move, oldest first.
    virtual StoreStatus recordLevel(LevelEntry& move);
    virtual StoreStatus currentLevel(const QString& child, int kind,
                                     std::optional<LevelEntry>& out);
    virtual StoreStatus levelHistory(const QString& child, std::vector<LevelEntry>& out);

    // The class this record shows: children() lists its children, classSettings() are its
    // settings, and only its rows are fetched from the school's server. "" is the class without a
    // name (a record of one class from before classes had names). classNames() are those the
    // record holds; nameClass() gives the class shown a name no class of the record has yet.
    virtual QString className() { return {}; }
    virtual StoreStatus classNames(std::vector<QString>& out);
    virtual StoreStatus nameClass(const QString& name);
    // From now on, the class of that name ("": none named, the one the record holds).
    virtual void useClass(const QString&) {}

    // Sends what is waiting to the school's server, if one is set, and fetches what the
    // class's other computers sent: at once, on the caller's thread; or soon, in the background,
    // never keeping the caller waiting.
    virtual StoreStatus sync() { return {}; }
    virtual void syncSoon() {}
    virtual int waiting() { return 0; }
    virtual ServerState serverState() { return {}; }

    // The store the program installed with provide(), or one that keeps nothing.
    static ResultsStore& real();
    static void provide(ResultsStore* store);
};

inline ResultsStore& resultsStore() {
    return Seam<ResultsStore>::get();
}

} // namespace platform
