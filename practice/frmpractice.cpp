#include "practice/frmpractice.h"

#include "clock/dialface.h"
#include "draw/canvas.h"
#include "draw/childpicture.h"
#include "draw/controls.h"
#include "draw/twipslayout.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/random.h"
#include "practice/childbutton.h"
#include "practice/practicelook.h"
#include "practice/whoispractising.h"
#include "teaching/feedback.h"
#include "teaching/task.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

using namespace platform;
using namespace draw;
using practice::ExercisePanel;
using practice::PracticeRound;
using practice::TeacherChoices;
using practicelook::kButtonFont;
using practicelook::kWindowArea;
using teaching::Mistake;

namespace {

const FontSpec kWindowFont{kSansFace, 12, true};
const FontSpec kQuestionFont{kSansFace, 14, true};
const FontSpec kWhoFont{kSansFace, 12, true};
const FontSpec kNotKeptFont{kSansFace, 8, false};
constexpr uint32_t kQuietColour = 0x00505050;

double now() {
    return platform::clock().secondsSinceMidnight();
}

} // namespace

frmPractice::frmPractice(QWidget* parent)
    : QWidget(parent), dialFace(*this, {.answers = true}, tr("Practice clock")),
      said(dialFace.canvas()) {
    setObjectName(QStringLiteral("frmPractice"));
    setWindowTitle(tr("Practice"));
    setBackColor(this, colour::White);
    auto* layout = new TwipsLayout(this, kWindowArea);
    layout->setWindowFont(kWindowFont);
    resize(layout->sizeHint());

    Question = labelItem(2400, 120, 6600, 855, QString(), Qt::AlignHCenter, kQuestionFont);
    Progress = labelItem(9120, 120, 2100, 735, QString(), Qt::AlignHCenter, kButtonFont);
    // Easy to tell apart, each well over 4.5 : 1 on white.
    face::styleHourHand(dialFace.HourHand, true);
    face::styleMinuteHand(dialFace.MinuteHand, true);
    for (const LabelItem* item : {&Question, &Progress})
        dialFace.stack(Dial::Layer::Top, *item);
    said.stackOn(dialFace);
    dialFace.build();
    layout->addFill(&dialFace.canvas());

    buildChoices();
    buildAnswers();
    buildMenus();
    panel = std::make_unique<ExercisePanel>(
        *this,
        ExercisePanel::Controls{dialFace, Question, Progress, said.Feedback, txtAnswer, cmdChoice,
                                cmdCheck, cmdNext, cmdSay},
        ExercisePanel::Reactions{
            .answered = [this](const teaching::Given& answer,
                               const QString& given) { answered(answer, given); },
            .unreadable =
                [this](const QString& hint) {
                    said.hint(hint);
                    dialFace.canvas().update();
                },
            .nextWanted = [this] { next(); },
            .answering = [this] { return !pupil || !pupil->asking(); }});
    choices = std::make_unique<TeacherChoices>(
        *this,
        TeacherChoices::Controls{{optSetClock, optReadClock, optHowLong},
                                 mnuMoreKinds,
                                 cboLevel,
                                 chkLock,
                                 chkGeared,
                                 chkSound},
        TeacherChoices::Reactions{.chosen = [this] { chooseExercise(); },
                                  .geared = [this](bool on) { panel->setGeared(on); }});

    // Over the dial, under the names.
    shownWith = std::make_unique<practice::ExercisePicture>(*this, Twips{2820, 1080, 1560, 1170},
                                                            Twips{2820, 1080, 6300, 6120});
    buildWho();
    record = std::make_unique<practice::PracticeRecord>(*this, *lblNotKept);
    pupil = std::make_unique<practice::PractisingChild>(
        *this, *cmdWho, *whoPage, *record,
        practice::PractisingChild::Reactions{.picked = [this](bool another) { picked(another); },
                                             .changeWanted = [this] { changeWho(); }});
    orderKeyboard();
}

frmPractice::~frmPractice() = default;

void frmPractice::setUp() {
    dialFace.setUp();
    startRound();
    askWho();
}

QWidget* frmPractice::dialWidget() const {
    return &dialFace.canvas();
}

// The teacher's choices down the left, as the window's own controls.
void frmPractice::buildChoices() {
    const TeacherChoices::Built left = TeacherChoices::build(*this);
    Frame1 = left.kindFrame;
    Frame2 = left.levelFrame;
    optSetClock = left.controls.kinds[0];
    optReadClock = left.controls.kinds[1];
    optHowLong = left.controls.kinds[2];
    cboLevel = left.controls.level;
    chkLock = left.controls.lock;
    chkGeared = left.controls.geared;
    chkSound = left.controls.sound;
}

// The exercise panel's controls down the right, as the window's own.
void frmPractice::buildAnswers() {
    const ExercisePanel::Answers right = ExercisePanel::build(*this);
    txtAnswer = right.answer;
    cmdChoice = right.choices;
    cmdCheck = right.check;
    cmdNext = right.next;
    cmdSay = right.say;
}

void frmPractice::buildMenus() {
    mnuHelp = new QAction(tr("Help"), this);
    mnuExit = new QAction(tr("Exit"), this);
    addMenuItem(this, mnuHelp, "mnuHelp");
    mnuGuide = new QAction(tr("Guide"), this);
    addMenuItem(this, mnuGuide, "mnuGuide");
    connect(mnuGuide, &QAction::triggered, this, &frmPractice::guideRequested);
    mnuMore = TeacherChoices::buildMore(*this, mnuMoreKinds);
    addMenuItem(this, mnuExit, "mnuExit");
    connect(mnuHelp, &QAction::triggered, this, &frmPractice::helpRequested);
    connect(mnuExit, &QAction::triggered, this, [this] { closeWindow(this); });
}

// Who is practising: the button in the corner, and the names over everything else.
void frmPractice::buildWho() {
    cmdWho = new ChildButton(tr("Guest"), kGuestPicture, this);
    cmdWho->setObjectName(QStringLiteral("cmdWho"));
    cmdWho->setToolTip(tr("Change who is practising."));
    place(cmdWho, {240, 240, 2100, 960}, &kWhoFont);
    lblNotKept = makeLabel(this, "lblNotKept", tr("Results are not being kept."),
                           {240, 6540, 2460, 660}, kNotKeptFont, Qt::AlignLeft, colour::White);
    setForeColor(lblNotKept, kQuietColour);
    lblNotKept->hide();

    // Over everything else, until a name is picked.
    whoPage = new WhoIsPractising(this, kWindowArea);
    TwipsLayout::of(this)->addFill(whoPage);
    whoPage->hide();
}

void frmPractice::orderKeyboard() {
    // Choices, dial, answer and buttons in the order a child works through them; who is
    // practising changes seldom, so last.
    keyboardOrder = {optSetClock,  optReadClock, optHowLong,   cboLevel,     chkLock,
                     chkGeared,    chkSound,     dialWidget(), cmdChoice[0], cmdChoice[1],
                     cmdChoice[2], cmdChoice[3], txtAnswer,    cmdCheck,     cmdNext,
                     cmdSay,       cmdWho};
    setKeyboardOrder(this, keyboardOrder);
    pupil->setKeyboardOrder(keyboardOrder);
}

// A round's start: the teacher's choice as it stands now, and the class's lock read afresh.
void frmPractice::startRound() {
    choices->takeLock(!roundNow.exercises().empty());
    platform::Random& random = platform::random();
    random.reseed(now());
    roundNow.start(choices->kind(), choices->level(), random, now());
    showExercise();
}

void frmPractice::showExercise() {
    said.clear();
    if (roundNow.over()) return finishRound();
    panel->show(roundNow.exercise(), roundNow.index(), int(roundNow.exercises().size()));
    shownWith->show(roundNow.exercise());
}

// `answer`: what the child gave, checked by the task. `given`: the answer as the child saw it,
// for the class record.
void frmPractice::answered(const teaching::Given& answer, const QString& given) {
    const teaching::Exercise& e = roundNow.exercise();
    const teaching::Task& t = teaching::taskOf(e.kind);
    const teaching::Diagnosis diagnosis = t.check(e, answer);
    const PracticeRound::Answered counted = roundNow.answer(diagnosis, given, now());
    record->keep(counted.entry);
    if (counted.outcome == PracticeRound::Outcome::Right) {
        said.praise(teaching::Feedback::praise());
        panel->showRight();
        said.cheer(choices->sound());
        return;
    }
    said.hint(t.lesson(e, diagnosis));
    const bool last = counted.outcome == PracticeRound::Outcome::AnswerShown;
    if (last) said.add(t.rightAnswer(e));
    panel->showWrong(answer, last);
}

void frmPractice::next() {
    if (pupil->asking()) return;
    if (roundNow.over()) {
        startRound();
    } else {
        roundNow.next(now());
        showExercise();
    }
    panel->focusAnswer();
}

// A round's end: its stars kept for the child, what to practise next, and the stars grown in.
void frmPractice::finishRound() {
    shownWith->show(std::nullopt);
    const platform::RoundEntry end = roundNow.finish();
    record->keep(end);
    const std::vector<Mistake>& wrong = roundNow.mistakes();
    const bool named =
        std::any_of(wrong.begin(), wrong.end(), [](Mistake m) { return m != Mistake::Wrong; });
    const QString next = teaching::Feedback::practiseNext(wrong, roundNow.kind());
    if (named)
        said.hint(next);
    else
        said.praise(next);
    const auto moved =
        levels.roundDone(pupil->child().id, {roundNow.kind(), roundNow.level()},
                         roundNow.rightFirstTime(), int(roundNow.exercises().size()));
    if (!moved.said.isEmpty()) said.add(moved.said);
    if (moved.next) choices->show(moved.next->kind, moved.next->level);
    if (moved.next) choices->gearsFollow(moved.next->level);
    said.roundDone(end.stars, choices->sound());
    panel->showRoundDone(tr("Round done: %1 of %2 right at the first try.")
                             .arg(roundNow.rightFirstTime())
                             .arg(roundNow.exercises().size()));
}

void frmPractice::chooseExercise() {
    // Half a round is the child's work: it goes only when the teacher says so.
    if (roundNow.underWay() && !platform::askYesNo(tr("Start a new round?"))) {
        choices->show(roundNow.kind(), roundNow.level());
        return;
    }
    choices->keepPick(roundNow.level());
    startRound();
    // The keyboard leaves the choice for the new round's answer: arrows meant for the hands
    // would otherwise change the level again and again.
    panel->focusAnswer();
}

// A new child starts afresh; a round nobody has answered yet is theirs as it stands.
void frmPractice::picked(bool another) {
    // A named child starts where their own level is.
    const std::optional<practice::Place> own =
        another ? levels.startFor(pupil->child().id) : std::nullopt;
    if (own) choices->show(own->kind, own->level);
    if (own && own->level != roundNow.level()) choices->gearsFollow(own->level);
    const bool elsewhere = own && (own->kind != roundNow.kind() || own->level != roundNow.level());
    if (another && (roundNow.underWay() || roundNow.over() || elsewhere))
        startRound();
    else if (roundNow.tries() == 0)
        roundNow.restartTime(now()); // the time on the names was not theirs
    panel->focusAnswer();
}

// Someone else's turn: half a round is the child's work, so only when the teacher says so.
void frmPractice::changeWho() {
    if (roundNow.underWay() && !platform::askYesNo(tr("Start a new round?"))) return;
    askWho();
}

void frmPractice::closeEvent(QCloseEvent* event) {
    record->close();
    QWidget::closeEvent(event);
}
