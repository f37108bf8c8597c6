#include "practice/frmpractice.h"

#include "clock/dialface.h"
#include "clock/handinput.h"
#include "clock/settingkeys.h"
#include "clock/spokentext.h"
#include "clock/timeofday.h"
#include "clock/timewords.h"
#include "clock/typedtime.h"
#include "draw/canvas.h"
#include "draw/twipslayout.h"
#include "draw/windows.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/resultsstore.h"
#include "platform/settings.h"
#include "platform/speech.h"
#include "platform/statusline.h"
#include "platform/translations.h"
#include "practice/exercise.h"
#include "practice/frmpracticelook.h"
#include "practice/whoispractising.h"
#include "teaching/feedback.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVariantAnimation>
#include <algorithm>

using namespace platform;
using teaching::AnswerControl;
using teaching::Diagnosis;
using teaching::Exercise;
using teaching::Form;
using teaching::Given;
using teaching::Level;
using teaching::Mistake;

namespace {

using practicelook::kButtonFont;
using practicelook::kWindowArea;
const FontSpec kWindowFont{kSansFace, 12, true};
const FontSpec kQuestionFont{kSansFace, 14, true};

} // namespace

frmPractice::frmPractice(QWidget* parent)
    : QWidget(parent), dialFace(*this, {.answers = true}, tr("Practice clock")),
      reward(dialFace.canvas()), Feedback(reward.Feedback), Stars(reward.Stars),
      Cheer(reward.Cheer), Numeral(dialFace.Numeral), Rim(dialFace.Rim), Tick(dialFace.Tick),
      TickCover(dialFace.TickCover), HourSweep(dialFace.HourSweep), Sweep(dialFace.Sweep),
      GhostMinute(dialFace.LightMinute), GhostHour(dialFace.LightHour),
      MinuteHand(dialFace.MinuteHand), HourHand(dialFace.HourHand), canvas(&dialFace.canvas()) {
    setObjectName(QStringLiteral("frmPractice"));
    setWindowTitle(tr("Practice"));
    setBackColor(this, colour::White);
    auto* layout = new TwipsLayout(this, kWindowArea);
    layout->setWindowFont(kWindowFont);
    resize(layout->sizeHint());

    Question = labelItem(2400, 120, 6600, 855, QString(), Qt::AlignHCenter, kQuestionFont);
    Progress = labelItem(9120, 120, 2100, 735, QString(), Qt::AlignHCenter, kButtonFont);
    // Easy to tell apart, each well over 4.5 : 1 on white.
    face::styleHourHand(HourHand, true);
    face::styleMinuteHand(MinuteHand, true);
    for (const LabelItem* item : {&Question, &Progress})
        dialFace.stack(Dial::Layer::Top, *item);
    reward.stackOn(dialFace);
    dialFace.build();
    handInput = new HandInput(dialFace, [this] { return handsMove(); });
    connect(handInput, &HandInput::turned, this, &frmPractice::handsTurned);
    connect(handInput, &HandInput::checkWanted, this, &frmPractice::check);
    layout->addFill(canvas);

    buildChoices();
    buildAnswers();
    buildMenus();
    restoreChoices();
    connectControls();

    buildWho();
    buildRecord();
    orderKeyboard();
}

frmPractice::~frmPractice() = default;

void frmPractice::setUp() {
    dialFace.setUp();
    startRound();
    askWho();
}

QWidget* frmPractice::dialWidget() const {
    return canvas;
}

// Something answered in a round that is not over yet.
bool frmPractice::underWay() const {
    return index < int(exercises.size()) && (index > 0 || tries > 0 || !cmdCheck->isEnabled());
}

void frmPractice::startRound() {
    // Said in the status line, for the teacher; the child sees the choice greyed or free.
    if (followLock() && !exercises.empty())
        platform::statusLine().show(
            chkLock->isChecked()
                ? tr("The teacher keeps the class on %1, %2 from this round.")
                      .arg(teaching::taskOf(chosenKind()).name(),
                           teaching::levelName(chosenLevel()))
                : tr("The class chooses the exercise and level again from this round."));
    platform::Random& random = platform::random();
    random.reseed(platform::clock().secondsSinceMidnight());
    roundKind = chosenKind();
    roundLevel = chosenLevel();
    exercises = teaching::makeRound(roundKind, roundLevel, random);
    index = 0;
    firstTry = 0;
    wrong.clear();
    showExercise();
}

dial::Hands frmPractice::hands() const {
    return handInput->hands();
}

void frmPractice::setHands(dial::Hands hands) {
    handInput->setHands(hands);
}

void frmPractice::handsTurned(dial::Hands at) {
    dialFace.showHands(at);
    followSweep();
    canvas->update();
}

const teaching::Task& frmPractice::task() const {
    return teaching::taskOf(exercises[index].kind);
}

// While the child sets the end of "How long?", the shading follows the minute hand from the start.
void frmPractice::followSweep() {
    if (index >= int(exercises.size())) return;
    if (!task().dialFor(exercises[index]).sweepFollowsHand) return;
    Sweep.SpanAngle = dial::wrapDegrees(hands().minute - Sweep.StartAngle);
}

bool frmPractice::handsMove() const {
    if (index >= int(exercises.size()) || !cmdCheck->isEnabled()) return false;
    return task().controlOf(exercises[index]) == AnswerControl::Hands;
}

void frmPractice::showExercise() {
    reward.clear();
    GhostHour.Visible = GhostMinute.Visible = false;
    Sweep.Visible = HourSweep.Visible = false;
    HourHand.Visible = MinuteHand.Visible = true;
    tries = 0;
    shownAt = platform::clock().secondsSinceMidnight();
    cmdCheck->setEnabled(true);
    cmdNext->setEnabled(false);
    cmdNext->setText(tr("Next"));
    txtAnswer->clear();
    if (index >= int(exercises.size())) return finishRound();
    const Exercise& e = exercises[index];
    const teaching::Task& t = task();
    Progress.Font = kButtonFont;
    Progress.Caption = tr("Exercise %1 of %2").arg(index + 1).arg(exercises.size());
    // In words too when the clock window shows the time in words.
    Question.Caption = t.question(e, settings().flag(settingkeys::kTimeInWords, false));
    const AnswerControl control = t.controlOf(e);
    const bool choices = control == AnswerControl::Choices;
    for (int k = 0; k < 4; ++k) {
        cmdChoice[k]->setVisible(choices);
        cmdChoice[k]->setText(t.choiceText(e, k));
    }
    txtAnswer->setVisible(control == AnswerControl::TypedBox);
    txtAnswer->setPlaceholderText(t.placeholder());
    cmdCheck->setVisible(!choices);
    const teaching::DialSetUp look = t.dialFor(e);
    setHands(look.hands);
    if (look.sweep) {
        Sweep.StartAngle = look.sweepFrom;
        Sweep.SpanAngle = look.sweepSpan;
        Sweep.Visible = true;
        HourSweep.StartAngle = look.hourSweepFrom;
        HourSweep.SpanAngle = look.hourSweepSpan;
        HourSweep.Visible = look.hourSweep;
    }
    canvas->setAccessibleDescription(Question.Caption);
    canvas->update();
}

void frmPractice::check() {
    if (index >= int(exercises.size()) || !cmdCheck->isEnabled() || !whoPage->isHidden()) return;
    const Exercise& e = exercises[index];
    const AnswerControl control = task().controlOf(e);
    if (control == AnswerControl::Choices) return; // answered by a choice's button
    if (control == AnswerControl::Hands) {
        const dial::Hands at = hands();
        answered(Given::ofHands(at), TimeOfDay::fromHands(at).text());
        return;
    }
    // The typed box holds what the task's answer is: minutes counted, or a time read.
    if (task().formOf(e) == Form::Count) {
        bool ok = false;
        const int minutes = txtAnswer->text().trimmed().toInt(&ok);
        if (!ok || minutes < 0) {
            reward.hint(tr("Type the minutes as a number, like 25."));
            canvas->update();
            return;
        }
        answered(Given::ofCount(minutes), txtAnswer->text().trimmed());
        return;
    }
    const auto reading = words::readTypedTime(programLanguage(), txtAnswer->text());
    if (!reading) {
        reward.hint(tr("Type the time, like %1 or %2.")
                        .arg(teaching::Feedback::timeText(3 * 60 + 15),
                             words::timeInWords(programLanguage(), 3, 15, false)));
        canvas->update();
        return;
    }
    answered(Given::ofReading(reading->hour, reading->minute), txtAnswer->text().trimmed());
}

// A pick is checked as its value would be typed: "How long?" in hours checks the length in
// minutes, but a wrong pick is a miscount of hours, not of minutes.
void frmPractice::choose(int choice) {
    if (index >= int(exercises.size()) || !cmdCheck->isEnabled() || !whoPage->isHidden()) return;
    const Exercise& e = exercises[index];
    if (task().controlOf(e) != AnswerControl::Choices) return;
    choice = std::clamp(choice, 0, 3);
    answered(Given::picked(task().formOf(e), e.choices[choice]), cmdChoice[choice]->text());
}

// `answer`: what the child gave, checked by the task. `given`: the answer as the child saw it,
// for the class record.
void frmPractice::answered(const Given& answer, const QString& given) {
    const Exercise& e = exercises[index];
    const teaching::Task& t = task();
    const Diagnosis diagnosis = t.check(e, answer);
    record(diagnosis, given);
    if (diagnosis.mistake == Mistake::Right) {
        if (tries == 0) ++firstTry;
        // A wrong reading's light hands go: only the right time stays on the dial.
        GhostHour.Visible = GhostMinute.Visible = false;
        reward.praise(teaching::Feedback::praise());
        cmdCheck->setEnabled(false);
        cmdNext->setEnabled(true);
        cmdNext->setFocus();
        canvas->update();
        reward.cheer(chkSound->isChecked());
        return;
    }
    ++tries;
    wrong.push_back(diagnosis.mistake);
    reward.hint(teaching::Feedback::explain(diagnosis, e));
    // A reading shows on the dial: the light hands say what the child read.
    if (const std::optional<int> shown = t.shownWrong(e, answer))
        dialFace.showLightHands(teaching::handsOf(*shown));
    if (tries >= 2) {
        reward.add(t.rightAnswer(e));
        if (t.rightShownOnDial(e)) dialFace.showLightHands(teaching::handsOf(e.answer()));
        cmdCheck->setEnabled(false);
        cmdNext->setEnabled(true);
        cmdNext->setFocus();
    }
    canvas->update();
}

void frmPractice::next() {
    if (!whoPage->isHidden()) return;
    if (index >= int(exercises.size())) {
        startRound();
        focusAnswer();
        return;
    }
    ++index;
    showExercise();
    focusAnswer();
}

// Straight on to the answer, so that the keyboard alone goes through a round.
void frmPractice::focusAnswer() {
    if (index >= int(exercises.size())) return;
    if (handsMove())
        canvas->setFocus(Qt::TabFocusReason);
    else if (!cmdChoice[0]->isHidden())
        cmdChoice[0]->setFocus();
    else
        txtAnswer->setFocus();
}

void frmPractice::finishRound() {
    const int stars = firstTry >= 9 ? 3 : firstTry >= 6 ? 2 : firstTry >= 3 ? 1 : 0;
    recordRound(stars);
    Progress.Caption.clear();
    Question.Caption =
        tr("Round done: %1 of %2 right at the first try.").arg(firstTry).arg(exercises.size());
    const bool named =
        std::any_of(wrong.begin(), wrong.end(), [](Mistake m) { return m != Mistake::Wrong; });
    const QString next = teaching::Feedback::practiseNext(wrong, roundKind);
    if (named)
        reward.hint(next);
    else
        reward.praise(next);
    const auto moved =
        levels.roundDone(child.id, {roundKind, roundLevel}, firstTry, int(exercises.size()));
    if (!moved.said.isEmpty()) reward.add(moved.said);
    if (moved.next) showChoice(moved.next->kind, moved.next->level);
    if (moved.next) gearsFollow(moved.next->level);
    for (QPushButton* b : cmdChoice)
        b->hide();
    txtAnswer->hide();
    // The stars take the hands' place in the middle of the face.
    Sweep.Visible = HourSweep.Visible = false;
    HourHand.Visible = MinuteHand.Visible = false;
    reward.roundDone(stars, chkSound->isChecked());
    cmdCheck->setEnabled(false);
    cmdNext->setEnabled(true);
    cmdNext->setText(tr("New Round"));
    cmdNext->setFocus();
    canvas->setAccessibleDescription(Question.Caption + QLatin1Char(' ') + Feedback.Caption);
    canvas->update();
}

// Greyed out, saying why, when no speech engine has a voice for the program's language.
void frmPractice::refreshSay() {
    Speech& speech = platform::speech();
    const bool on = speech.available(programLanguage());
    cmdSay->setEnabled(on);
    cmdSay->setToolTip(on ? QString() : speech.unavailableReason(programLanguage()));
}

void frmPractice::sayQuestion() {
    if (!cmdSay->isEnabled()) return;
    // At the end of a round, the round's result and what to practise next.
    if (index >= int(exercises.size())) {
        platform::speech().say(
            words::spokenText(programLanguage(), Question.Caption + ' ' + Feedback.Caption),
            programLanguage());
        return;
    }
    platform::speech().say(
        words::spokenText(programLanguage(), task().spoken(exercises[index], Question.Caption)),
        programLanguage());
}
