// The exercise as the child sees and answers it: the question and the round's progress over the
// dial; the dial as the exercise's task sets it up (the hands, the sweeps, the light hands); the
// answer control the task names (the hands, four choices or the typed box); Check, Next and Say
// It. It reads what the child gives into an answer for the task to check, and shows where the
// answer left the exercise. The window owns the controls; the panel works them.
#pragma once

#include "clock/dialgeometry.h"
#include "draw/displaylist.h"
#include "teaching/answer.h"
#include "teaching/exercise.h"

#include <QCoreApplication>
#include <array>
#include <functional>
#include <optional>

class Dial;
class HandInput;
class QLineEdit;
class QPushButton;
class QWidget;

namespace teaching {
class Task;
}

namespace practice {

class ExercisePanel {
    // Its texts are the Practice window's, translated under its name.
    Q_DECLARE_TR_FUNCTIONS(frmPractice)
  public:
    struct Controls {
        Dial& dial;
        draw::LabelItem &question, &progress;
        const draw::LabelItem& feedback; // said after the round's result by Say It
        QLineEdit* answer;
        std::array<QPushButton*, 4> choices;
        QPushButton *check, *next, *say;
    };
    struct Reactions {
        // An answer given: as the task checks it, and as the child saw it.
        std::function<void(const teaching::Given& answer, const QString& given)> answered;
        // The typed box holds nothing the task can read: what to type instead.
        std::function<void(const QString& hint)> unreadable;
        std::function<void()> nextWanted;
        // Whether the child can answer now: not while the names are asked.
        std::function<bool()> answering;
    };

    // The answer controls down the right of `window` (their objectNames are the window's).
    struct Answers {
        QLineEdit* answer;
        std::array<QPushButton*, 4> choices;
        QPushButton *check, *next, *say;
    };
    static Answers build(QWidget& window);

    // The dial is built already; its canvas takes the hands' input from here on.
    ExercisePanel(QWidget& window, Controls controls, Reactions reactions);
    // The dial's input goes with the panel: the canvas outlives both while the window is taken
    // down.
    ~ExercisePanel();
    ExercisePanel(const ExercisePanel&) = delete;
    ExercisePanel& operator=(const ExercisePanel&) = delete;

    // Exercise `index` of `count`, as its task asks it, waiting for the answer.
    void show(const teaching::Exercise& e, int index, int count);
    // A right answer: only the right time stays on the dial, and Next is next.
    void showRight();
    // A wrong answer: a reading shows in light hands. At the `last` try the exercise is over,
    // with the right time in light hands when its task shows it on the dial.
    void showWrong(const teaching::Given& answer, bool last);
    // The round's end: its result in place of the question, and the stars in the hands' place.
    void showRoundDone(const QString& result);

    // Checks the answer given: the hands or the box; a choice (0 to 3) is picked.
    void check();
    void choose(int choice);
    // Straight on to the answer, so that the keyboard alone goes through a round.
    void focusAnswer();
    dial::Hands hands() const;
    void setHands(dial::Hands hands);
    void setGeared(bool on);

  private:
    void clear();
    void settle();
    const teaching::Task& task() const;
    void handsTurned(dial::Hands at);
    void followSweep();
    bool handsMove() const;
    bool takesAnswer() const;
    void checkTyped();
    void fitAnswer(const QString& text);
    void refreshSay();
    void sayQuestion();

    QWidget& window;
    Controls c;
    Reactions react;
    HandInput* input;
    std::optional<teaching::Exercise> shown; // none once the round is over
};

} // namespace practice
