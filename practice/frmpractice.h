// The Practice window: rounds of exercises on a dial of its own. It composes the classes that
// work its controls (a part that works a column builds that column): the exercise panel (the
// question, the answer controls, Check, Next and Say It), the round (its exercises, tries and
// stars, and what it records), the feedback and reward under the dial, the teacher's choices, who
// is practising, and the record that keeps the child's results. Positions in twips; the dial
// shares the clock window's geometry.
#pragma once

#include "clock/dial.h"
#include "draw/displaylist.h"
#include "platform/resultsstore.h"
#include "practice/exercisepanel.h"
#include "practice/exercisepicture.h"
#include "practice/levelkeeper.h"
#include "practice/practicerecord.h"
#include "practice/practicereward.h"
#include "practice/practiceround.h"
#include "practice/practisingchild.h"
#include "practice/teacherchoices.h"
#include "teaching/answer.h"

#include <QWidget>
#include <array>
#include <memory>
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
class ChildButton;
class WhoIsPractising;

class frmPractice : public QWidget {
    Q_OBJECT
  public:
    explicit frmPractice(QWidget* parent = nullptr);
    ~frmPractice() override;

    // Reads cNumbers.dat, builds the dial, starts a round and asks who is practising; throws
    // platform::Failure.
    void setUp();
    const draw::DisplayList& displayList() const { return dialFace.displayList(); }
    QWidget* dialWidget() const;
    // The dial as drawn, and the feedback and reward under it.
    const Dial& dial() const { return dialFace; }
    const PracticeReward& reward() const { return said; }
    // The day's picture or the item shown with the dial, for the exercises that have one.
    const practice::ExercisePicture& picture() const { return *shownWith; }

    // The round under way.
    const std::vector<teaching::Exercise>& round() const { return roundNow.exercises(); }
    int current() const { return roundNow.index(); } // 0 to 9; 10 when the round is over
    int rightFirstTime() const { return roundNow.rightFirstTime(); }
    const std::vector<teaching::Mistake>& mistakes() const { return roundNow.mistakes(); }
    // The hands as they stand, in degrees.
    dial::Hands hands() const { return panel->hands(); }
    void setHands(dial::Hands hands) { panel->setHands(hands); }

    QGroupBox *Frame1, *Frame2;
    QRadioButton *optSetClock, *optReadClock, *optHowLong;
    QComboBox* cboLevel;
    QCheckBox *chkLock, *chkGeared, *chkSound;
    QLineEdit* txtAnswer;
    std::array<QPushButton*, 4> cmdChoice;
    QPushButton *cmdCheck, *cmdNext, *cmdSay;
    QAction *mnuHelp, *mnuExit;
    QAction* mnuGuide;
    // The kinds after the three buttons, for the teacher to choose: Practice's More Exercises
    // menu, one checkable entry a kind.
    QAction* mnuMore;
    std::vector<QAction*> mnuMoreKinds;
    ChildButton* cmdWho; // who is practising; pressed, asks again
    QLabel* lblNotKept;  // shown while a child's results cannot be kept
    draw::LabelItem Question, Progress;

    // "Who is practising?", over the exercise until a name is picked.
    WhoIsPractising* who() const { return whoPage; }
    void askWho() { pupil->ask(); }
    // Every two seconds, the class as the school's server last brought it: the names page
    // follows it, and the corner button a rename of the child practising; nothing is read
    // again unless something fetched changed what this computer holds.
    void followClass() { pupil->follow(); }
    QTimer* classTimer() const { return pupil->timer(); }
    // The class read again at once, as when the window comes back to the front after the
    // teacher's view, open in the same program, changed it.
    void catchUp() { pupil->catchUp(); }
    // The child practising; no id for a guest.
    const platform::ChildEntry& practising() const { return pupil->child(); }
    // Why results are not being kept; empty while they are (or nobody has tried yet).
    const QString& recordTrouble() const { return record->trouble(); }
    // What waits to be kept, because the class record refused it a moment ago.
    const practice::PendingResults& waitingResults() const { return record->waiting(); }

    // Checks the answer given: the hands, the box, or a choice (0 to 3).
    void check() { panel->check(); }
    void choose(int choice) { panel->choose(choice); }
    // The next exercise, or a new round after the last.
    void next();
    void startRound();

  signals:
    void helpRequested();
    void guideRequested();

  protected:
    // What could not be kept is said once the window goes.
    void closeEvent(QCloseEvent* event) override;

  private:
    // The controls, in the order the window was first laid out.
    void buildChoices();
    void buildAnswers();
    void buildMenus();
    void buildWho();
    void orderKeyboard();
    // The round as the parts show it.
    void showExercise();
    void answered(const teaching::Given& answer, const QString& given);
    void finishRound();
    void chooseExercise();
    void picked(bool another);
    void changeWho();

    Dial dialFace;
    PracticeReward said;
    practice::PracticeRound roundNow;
    WhoIsPractising* whoPage = nullptr;
    std::unique_ptr<practice::ExercisePanel> panel;
    std::unique_ptr<practice::ExercisePicture> shownWith;
    std::unique_ptr<practice::TeacherChoices> choices;
    std::unique_ptr<practice::PracticeRecord> record;
    std::unique_ptr<practice::PractisingChild> pupil;
    practice::LevelKeeper levels; // the child's own level: where rounds start, and moves
    QList<QWidget*> keyboardOrder;
};
