/*
 * Shows one child's levels as their recorded moves give them, and lets the teacher change them by
 * recording further moves. showChild reads the history and works out the level in force at each
 * kind, a request that is waiting and the time of the newest move. The slots of the buttons write
 * through record, which needs that time to put its move last and then calls showChild again. So
 * the labels, the buttons and the waiting fields follow what the store holds, not what was
 * clicked.
 */
#include "teacher/childlevels.h"

#include "platform/resultsstore.h"
#include "platform/translations.h"
#include "teacher/progress.h"
#include "teacher/teacherview.h"
#include "teacher/teacherwidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <optional>
#include <vector>

using platform::LevelEntry;
using platform::resultsStore;

namespace teacher {

namespace {

// Practice's own kinds: the only ones a level moves at.
constexpr int kPracticeKinds = 3;

QString whenOf(const QDateTime& when) {
    return QLocale().toString(when.toLocalTime(), QLocale::ShortFormat);
}

// Any value other than the two tested reads as a move by Practice, so this is also what unpinning
// and accepting show in the list.
QString howOf(const LevelEntry& move) {
    if (move.how == LevelEntry::kByTeacher) return ChildLevels::tr("pinned by the teacher");
    if (move.how == LevelEntry::kAsked) return ChildLevels::tr("asked by Practice, waiting");
    return ChildLevels::tr("moved by Practice");
}

} // namespace

ChildLevels::ChildLevels(const TeacherView& view, QWidget* parent)
    : QGroupBox(tr("Level"), parent), view(view) {
    setObjectName(QStringLiteral("grpLevels"));
    auto* grid = new QGridLayout(this);
    lblLevels = new QLabel(this);
    lblLevels->setObjectName(QStringLiteral("lblLevels"));
    lblLevels->setWordWrap(true);
    grid->addWidget(lblLevels, 0, 0, 1, 5);
    lblWaiting = new QLabel(this);
    lblWaiting->setObjectName(QStringLiteral("lblWaiting"));
    lblWaiting->setWordWrap(true);
    cmdAccept = widgets::button(this, "cmdAccept", tr("Move on"));
    grid->addWidget(lblWaiting, 1, 0, 1, 4);
    grid->addWidget(cmdAccept, 1, 4);
    cboPinKind = new QComboBox(this);
    cboPinKind->setObjectName(QStringLiteral("cboPinKind"));
    cboPinKind->setAccessibleName(tr("Exercise to pin"));
    // Filled in number order from 0, so that a row's index is the kind itself; pin, unpin and
    // showChild use currentIndex() that way. The levels below follow the same rule.
    for (int k = 0; k < kPracticeKinds; ++k)
        cboPinKind->addItem(Names::kind(k));
    cboPinLevel = new QComboBox(this);
    cboPinLevel->setObjectName(QStringLiteral("cboPinLevel"));
    cboPinLevel->setAccessibleName(tr("Level to pin"));
    for (int l = 0; l < kLevels; ++l)
        cboPinLevel->addItem(Names::level(l));
    cmdPin = widgets::button(this, "cmdPin", tr("Pin"));
    cmdUnpin = widgets::button(this, "cmdUnpin", tr("Let it move on"));
    grid->addWidget(cboPinKind, 2, 0);
    grid->addWidget(cboPinLevel, 2, 1);
    grid->addWidget(cmdPin, 2, 2);
    grid->addWidget(cmdUnpin, 2, 3);
    lstMoves = new QListWidget(this);
    lstMoves->setObjectName(QStringLiteral("lstMoves"));
    lstMoves->setMaximumHeight(110);
    grid->addWidget(lstMoves, 3, 0, 1, 5);
    connect(cmdPin, &QPushButton::clicked, this, &ChildLevels::pin);
    connect(cmdUnpin, &QPushButton::clicked, this, &ChildLevels::unpin);
    connect(cmdAccept, &QPushButton::clicked, this, &ChildLevels::accept);
    // Connected only after the boxes are filled: adding the first item to an empty combo box
    // already changes its index, and showChild would then run before lstMoves exists. It runs on a
    // change of kind because cmdUnpin depends on the kind chosen.
    connect(cboPinKind, &QComboBox::currentIndexChanged, this, [this] { showChild(child); });
}

// The latest move at each kind is the level; a move asked of the teacher waits while it is the
// latest row of its kind.
void ChildLevels::showChild(const QString& id) {
    child = id;
    waitingKind = waitingLevel = -1;
    lstMoves->clear();
    std::vector<LevelEntry> moves;
    if (!id.isEmpty()) resultsStore().levelHistory(id, moves);
    // The history is taken as oldest first, so the last row is the newest. Without rows the time
    // is invalid, which record tests for.
    latest = moves.empty() ? QDateTime() : moves.back().when;
    QStringList lines;
    bool pinned = false;
    for (int k = 0; k < kPracticeKinds; ++k) {
        // One pass finds both values, later rows replacing earlier ones. With level 1 by Practice
        // and then level 2 asked, `now` stays at level 1 while `latest` is the request for level
        // 2. This `latest` hides the member of the same name, which covers all kinds.
        std::optional<LevelEntry> now, latest;
        for (const LevelEntry& m : moves)
            if (m.kind == k) {
                latest = m;
                if (m.how != LevelEntry::kAsked) now = m;
            }
        // Only the first kind with a request is offered. Once it is accepted its latest row is no
        // longer a request, and the next showChild finds the following one.
        if (latest && latest->how == LevelEntry::kAsked && waitingKind < 0) {
            waitingKind = k;
            waitingLevel = latest->level;
        }
        if (k == cboPinKind->currentIndex()) pinned = now && now->how == LevelEntry::kByTeacher;
        lines << (now ? tr("%1: %2 (%3)").arg(Names::kind(k), Names::level(now->level), howOf(*now))
                      : tr("%1: no level yet").arg(Names::kind(k)));
    }
    lblLevels->setText(lines.join(QLatin1Char('\n')));
    for (auto m = moves.rbegin(); m != moves.rend(); ++m)
        lstMoves->addItem(
            tr("%1: %2, %3 (%4)")
                .arg(whenOf(m->when), Names::kind(m->kind), Names::level(m->level), howOf(*m)));
    const bool waiting = waitingKind >= 0;
    lblWaiting->setVisible(waiting);
    cmdAccept->setVisible(waiting);
    if (waiting)
        lblWaiting->setText(tr("Practice asks to move this child to %1, %2.")
                                .arg(Names::kind(waitingKind), Names::level(waitingLevel)));
    cmdUnpin->setEnabled(pinned);
    // Without a child the whole box is disabled, so no move can be recorded for an empty id.
    setEnabled(!id.isEmpty());
}

void ChildLevels::pin() {
    record(cboPinKind->currentIndex(), cboPinLevel->currentIndex(), LevelEntry::kByTeacher);
}

// The pinned level stays, moved by Practice from now on.
void ChildLevels::unpin() {
    // Recording the same level again as a move by Practice is what ends the pin; without a level
    // there is nothing to let go.
    std::optional<LevelEntry> now;
    resultsStore().currentLevel(child, cboPinKind->currentIndex(), now);
    if (now) record(now->kind, now->level, LevelEntry::kByProgram);
}

void ChildLevels::accept() {
    if (waitingKind >= 0) record(waitingKind, waitingLevel, LevelEntry::kByProgram);
}

// After every move shown, even one made a moment ago on a computer whose clock is ahead: the
// teacher's move is the latest.
void ChildLevels::record(int kind, int level, QLatin1String how) {
    LevelEntry move;
    move.child = child;
    move.kind = kind;
    move.level = level;
    move.how = how;
    move.when = QDateTime::currentDateTimeUtc();
    // For example, with the newest move at 10:00:05.000 and this clock at 10:00:00.000, the new
    // one is stored as 10:00:05.001. An equal time is moved too, so that no two compete for being
    // the latest.
    if (latest.isValid() && move.when <= latest) move.when = latest.addMSecs(1);
    const platform::StoreStatus s = resultsStore().recordLevel(move);
    if (!s.ok())
        view.say(s.error);
    else if (how == LevelEntry::kByTeacher)
        view.say(tr("Pinned at %1, %2: Practice keeps the child there.")
                     .arg(Names::kind(kind), Names::level(level)));
    else if (kind == waitingKind && level == waitingLevel)
        view.say(tr("Moved on to %1, %2.").arg(Names::kind(kind), Names::level(level)));
    else
        view.say(tr("Practice moves the child on by themselves again."));
    // Comes after the messages, since it resets waitingKind and waitingLevel, which they compare
    // with. It also runs when the store refused the move, and then shows the unchanged state.
    showChild(child);
}

} // namespace teacher
