// The progress rules of the teacher's view, over answers as the class record keeps them: how sure
// a child is at each kind and level, which mistakes come up most, and right answers over time.
// Kinds and levels are the stored numbers, mistakes the stored codes; no widgets here.
#pragma once

#include "clock/taskkind.h"
#include "platform/resultsstore.h"
#include "teaching/secure.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

namespace teacher {

// The stored numbers Practice records: kinds 0 to 8 (teaching::TaskKind), levels 0 to 4. The
// assessment counts the first three kinds; the grid always shows them, and a later kind only
// for a class with answers at it, so a class that never did a kind gets no empty columns for it.
inline constexpr int kKinds = teaching::kFirstKinds;
inline constexpr int kAllKinds = teaching::kTaskKinds;
inline constexpr int kLevels = 5;
// Secure at a time type: at least kSecureRight of the last kRecent answers of that type right
// (teaching/secure.h); secure at a kind and level: at each time type the level teaches.
inline constexpr int kRecent = teaching::kRecent;
inline constexpr int kSecureRight = teaching::kSecureRight;
// The code Practice stores for a right answer.
inline constexpr QLatin1String kRight{"right"};

enum class Sureness { NotTried, Learning, Secure };

// `right` holds one flag per answer at one kind and level, oldest first.
Sureness surenessOf(const std::vector<bool>& right);
// The same from the last answers counted: `answered` (at most kRecent) and how many were right.
Sureness surenessOf(int answered, int right);

using Grid = std::array<std::array<Sureness, kLevels>, kAllKinds>;
// One child's answers, oldest first; answers at kinds or levels the table does not know are left
// out.
Grid gridOf(const std::vector<platform::AnswerEntry>& answers);
// Each child's grid from the store's counts of their last kRecent answers per kind and level;
// a child who answered nothing has no grid here.
std::map<QString, Grid> gridsOf(const std::vector<platform::RecentTally>& tallies);
// The kinds the class's grid shows: the first three, then each later kind someone answered at.
std::vector<int> kindsShown(const std::map<QString, Grid>& grids);

// A kind and level by the secure rule time type by time type: not tried when no answer of the
// level's types is there; the types with their counts in `by`.
struct Cell {
    Sureness sureness = Sureness::NotTried;
    teaching::Secureness by;
};
Sureness surenessOf(const teaching::Secureness& by);
using TypeGrid = std::array<std::array<Cell, kLevels>, kAllKinds>;
// Each child's cells from the store's counts of their last kRecent answers per kind, level and
// time type (ResultsStore::typeTallies()); a child who answered nothing has no grid here.
std::map<QString, TypeGrid> typeGridsOf(const std::vector<platform::RecentTally>& tallies);
// The kinds the class's grid shows, from the cells by time type.
std::vector<int> kindsShown(const std::map<QString, TypeGrid>& grids);
// Each of the cell's time types with its last answers counted, for a tooltip:
// "Quarter to: 1 of 8 answers right".
QStringList typeLines(const Cell& cell);

using MistakeCount = platform::MistakeTally;
// The mistakes, most frequent first; a tie goes to the one made most recently, then to the code
// in alphabetical order. Right answers are not mistakes.
std::vector<MistakeCount> rankMistakes(std::vector<MistakeCount> mistakes);
std::vector<MistakeCount> rankMistakes(const std::vector<platform::AnswerEntry>& answers);

struct Tally {
    QDate from; // the first day of the day or week counted
    int right = 0;
    int answered = 0;
};
// Right answers per day (by the local calendar) when the answers span at most kDaysShown days,
// and per week (from Monday) otherwise; days or weeks without answers are there with zeros.
inline constexpr int kDaysShown = 42;
std::vector<Tally> rightOverTime(const std::vector<platform::DayTally>& days);
std::vector<Tally> rightOverTime(const std::vector<platform::AnswerEntry>& answers);

// Names as the teacher reads them, in the program's language.
class Names {
    Q_DECLARE_TR_FUNCTIONS(teacher::Names)
  public:
    static QString kind(int kind);
    static QString level(int level);
    // What a child does when making the mistake: "swaps the hands". An unknown code is shown
    // as it is.
    static QString mistake(const QString& code);
    // The mistake and how often it was made: "swaps the hands (3 times)".
    static QString mistake(const MistakeCount& mistake);
    static QString sureness(Sureness sureness);
    // A child's answers counted: "5 answers, 3 of them right.", or that there are none yet.
    static QString answers(int answered, int right);
};

} // namespace teacher
