// The Practice window: rounds of exercises on a dial of its own, each asked, checked and explained
// by its task, with the feedback and reward (PracticeReward) under the dial. Positions in twips;
// the dial shares the clock window's geometry.
#pragma once

#include "clock/dial.h"
#include "draw/displaylist.h"
#include "platform/resultsstore.h"
#include "practice/diagnosis.h"
#include "practice/levelkeeper.h"
#include "practice/practicereward.h"
#include "teaching/task.h"

#include <QRectF>
#include <QWidget>
#include <array>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QVariantAnimation;
class ChildButton;
class HandInput;
class WhoIsPractising;

namespace platform {
class Canvas;
}
namespace practice {
class PendingResults;
}

class frmPractice : public QWidget {
    Q_OBJECT
  public:
    explicit frmPractice(QWidget* parent = nullptr);
    ~frmPractice() override;

    // Reads cNumbers.dat, builds the dial, starts a round and asks who is practising; throws
    // platform::Failure.
    void setUp();
    const platform::DisplayList& displayList() const { return dialFace.displayList(); }
    QWidget* dialWidget() const;

    // The round under way.
    const std::vector<teaching::Exercise>& round() const { return exercises; }
    int current() const { return index; } // 0 to 9; 10 when the round is over
    int rightFirstTime() const { return firstTry; }
    const std::vector<teaching::Mistake>& mistakes() const { return wrong; }
    // The hands as they stand, in degrees.
    dial::Hands hands() const;
    void setHands(dial::Hands hands);

    QGroupBox *Frame1, *Frame2;
    QRadioButton *optSetClock, *optReadClock, *optHowLong;
    QComboBox* cboLevel;
    QCheckBox *chkLock, *chkGeared, *chkSound;
    QLineEdit* txtAnswer;
    std::array<QPushButton*, 4> cmdChoice;
    QPushButton *cmdCheck, *cmdNext, *cmdSay;
    QAction *mnuHelp, *mnuExit;
    QAction* mnuGuide;
    ChildButton* cmdWho; // who is practising; pressed, asks again
    QLabel* lblNotKept;  // shown while a child's results cannot be kept

    // "Who is practising?", over the exercise until a name is picked.
    WhoIsPractising* who() const { return whoPage; }
    void askWho();
    // Every two seconds, the class as the school's server last brought it: the names page
    // follows it, and the corner button a rename of the child practising; nothing is read
    // again unless something fetched changed what this computer holds.
    void followClass();
    QTimer* classTimer() const { return classPoll; }
    // The class read again at once, as when the window comes back to the front after the
    // teacher's view, open in the same program, changed it.
    void catchUp();
    // The child practising; no id for a guest.
    const platform::ChildEntry& practising() const { return child; }
    // Why results are not being kept; empty while they are (or nobody has tried yet).
    const QString& recordTrouble() const { return trouble; }
    // What waits to be kept, because the class record refused it a moment ago.
    const practice::PendingResults& waitingResults() const { return *pending; }

    platform::LabelItem Question, Progress;

  private:
    Dial dialFace;
    PracticeReward reward;

  public:
    // The feedback and reward's labels: the sentence under the dial, the round's stars, a star for
    // a right answer.
    platform::LabelItem &Feedback, &Stars, &Cheer;
    // The dial's items under Practice's names.
    face::Numerals& Numeral; // 1 to 12; [0] unused
    platform::CircleItem& Rim;
    dial::TickRing &Tick, &TickCover;
    platform::SectorItem &HourSweep, &Sweep; // what the hour hand and the minute hand sweep
    platform::LineItem &GhostMinute, &GhostHour, &MinuteHand, &HourHand;

    // Checks the answer given: the hands, the box, or a choice (0 to 3).
    void check();
    void choose(int choice);
    // The next exercise, or a new round after the last.
    void next();
    void startRound();
    // Grows the stars or the cheering star in; tests move it by its current time.
    QVariantAnimation* animation() const { return reward.animation(); }

  signals:
    void helpRequested();
    void guideRequested();

  protected:
    // What could not be kept is said once the window goes.
    void closeEvent(QCloseEvent* event) override;

  private:
    // The controls, menus and the teacher's kept choices (frmpracticelayout.cpp).
    void buildChoices();
    void buildAnswers();
    void buildMenus();
    void restoreChoices();
    void connectControls();
    void buildWho();
    void orderKeyboard();
    // The exercise buttons, by the class record's number of their task.
    std::array<QRadioButton*, teaching::kTaskKinds> kindButtons() const;
    teaching::TaskKind chosenKind() const;
    teaching::Level chosenLevel() const;
    void chooseExercise();
    void showChoice(teaching::TaskKind kind, teaching::Level level);
    void gearsFollow(teaching::Level level);
    // Takes the teacher's lock as the settings now hold it; true when it differs from the one
    // this window kept to.
    bool followLock();
    // Who is practising and the class record (frmpracticewho.cpp).
    void picked(const platform::ChildEntry& chosen);
    void changeWho();
    void record(const teaching::Diagnosis& diagnosis, const QString& given);
    void recordRound(int stars);
    void buildRecord();
    void troubled(const QString& error);
    void waitingToKeep(const QString& error);
    void keptAgain();
    void showClass();
    void orderNames();
    // The round, the hands and the answers, as the exercise's task has them.
    const teaching::Task& task() const;
    void showExercise();
    void answered(const teaching::Given& answer, const QString& given);
    void focusAnswer();
    void finishRound();
    void handsTurned(dial::Hands hands);
    void followSweep();
    bool handsMove() const;
    bool underWay() const;
    void refreshSay();
    void sayQuestion();

    platform::Canvas* canvas;
    std::vector<teaching::Exercise> exercises;
    int index = 0;
    int tries = 0;
    int firstTry = 0;
    std::vector<teaching::Mistake> wrong;
    // What the round under way was made for, to go back to when the teacher keeps it.
    teaching::TaskKind roundKind = teaching::TaskKind::SetClock;
    teaching::Level roundLevel = teaching::Level::OClock;
    HandInput* handInput;
    WhoIsPractising* whoPage;
    platform::ChildEntry child;
    practice::LevelKeeper levels; // the child's own level: where rounds start, and moves
    bool childPicked = false;
    QString trouble;
    practice::PendingResults* pending;
    QTimer* classPoll;
    quint64 seenChanges = 0;
    double shownAt = 0; // seconds since midnight, on the program's clock
    QList<QWidget*> keyboardOrder;
};
