// The Practice window's controls and menus, and the teacher's choices of exercise and level,
// kept in the settings.
#include "practice/frmpractice.h"

#include "clock/handinput.h"
#include "clock/practicelock.h"
#include "clock/settingkeys.h"
#include "draw/canvas.h"
#include "draw/childpicture.h"
#include "draw/twipslayout.h"
#include "draw/windows.h"
#include "platform/messages.h"
#include "platform/resultsstore.h"
#include "platform/settings.h"
#include "platform/speech.h"
#include "practice/childbutton.h"
#include "practice/frmpracticelook.h"
#include "practice/whoispractising.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

using namespace platform;
using practicelook::kButtonFont;
using practicelook::kWindowArea;
using teaching::Level;
using teaching::TaskKind;

namespace {

const FontSpec kAnswerFont{kSansFace, 24, true};
const FontSpec kWhoFont{kSansFace, 12, true};
const FontSpec kNotKeptFont{kSansFace, 8, false};
constexpr uint32_t kQuietColour = 0x00505050;

using settingkeys::kPracticeGeared;
using settingkeys::kPracticeKind;
using settingkeys::kPracticeLevel;
using settingkeys::kPracticeLocked;
using settingkeys::kPracticeSound;

// As the feedback expects them (teaching/exercise.h).
bool gearedAt(Level level) {
    return teaching::handsGearedAt(level);
}

} // namespace

// The exercise, the level and the teacher's other choices, down the left.
void frmPractice::buildChoices() {
    Frame1 = makeFrame(this, "Frame1", tr("Exercise"), {240, 1440, 2460, 1935}, kButtonFont,
                       colour::White);
    Frame2 =
        makeFrame(this, "Frame2", tr("Level"), {240, 3600, 2460, 1695}, kButtonFont, colour::White);
    const auto radio = [this](const char* name, const QString& text, double top) {
        auto* r = new QRadioButton(text, this);
        r->setObjectName(QString::fromLatin1(name));
        setBackColor(r, colour::White);
        place(r, {360, top, 2280, 420}, &kButtonFont);
        return r;
    };
    optSetClock = radio("optSetClock", teaching::taskOf(TaskKind::SetClock).name(), 1800);
    optReadClock = radio("optReadClock", teaching::taskOf(TaskKind::ReadClock).name(), 2280);
    optHowLong = radio("optHowLong", teaching::taskOf(TaskKind::HowLong).name(), 2760);
    cboLevel = new QComboBox(this);
    cboLevel->setObjectName(QStringLiteral("cboLevel"));
    for (int l = 0; l < teaching::kLevels; ++l)
        cboLevel->addItem(teaching::levelName(Level(l)));
    place(cboLevel, {300, 3960, 2340, 420}, &kButtonFont);
    chkLock = new QCheckBox(tr("Lock"), this);
    chkLock->setObjectName(QStringLiteral("chkLock"));
    // Only shows the teacher's lock: the teacher sets it in the teacher's view, behind the code.
    chkLock->setToolTip(tr("The teacher keeps the class on this exercise and level."));
    chkLock->setEnabled(false);
    setBackColor(chkLock, colour::White);
    place(chkLock, {360, 4560, 2280, 420}, &kButtonFont);
    chkGeared = new QCheckBox(tr("Geared hands"), this);
    chkGeared->setObjectName(QStringLiteral("chkGeared"));
    chkGeared->setToolTip(tr("The short hand moves on with the long hand, as on a real clock."));
    setBackColor(chkGeared, colour::White);
    place(chkGeared, {240, 5520, 2460, 420}, &kButtonFont);
    chkSound = new QCheckBox(tr("Sound"), this);
    chkSound->setObjectName(QStringLiteral("chkSound"));
    setBackColor(chkSound, colour::White);
    place(chkSound, {240, 6000, 2460, 420}, &kButtonFont);
}

// The answer box, Check, Next, Say It and the four choices, down the right.
void frmPractice::buildAnswers() {
    txtAnswer = makeTextBox(this, "txtAnswer", QString(), {9240, 1440, 1695, 660}, kAnswerFont,
                            Qt::AlignHCenter);
    txtAnswer->setAccessibleName(tr("Answer"));
    // "12:45 Uhr" or "Viertel nach drei" is wider than the box: the answer shrinks to stay in
    // view, down to half its size; longer words scroll.
    connect(txtAnswer, &QLineEdit::textChanged, this, [this](const QString& text) {
        TwipsLayout* layout = TwipsLayout::of(this);
        if (!layout) return;
        const QFontMetricsF full(makeFont(kAnswerFont, layout->mapping().zoom()));
        const double room = txtAnswer->contentsRect().width() - 2 * full.averageCharWidth();
        const double needed = full.horizontalAdvance(text);
        FontSpec font = kAnswerFont;
        if (needed > room && room > 0)
            font.points = std::max(kAnswerFont.points / 2, kAnswerFont.points * room / needed);
        layout->setWidgetFont(txtAnswer, font);
    });
    cmdCheck = makeButton(this, "cmdCheck", tr("Check"), {9240, 2280, 1695, 735}, kButtonFont);
    cmdNext = makeButton(this, "cmdNext", tr("Next"), {9240, 3120, 1695, 735}, kButtonFont);
    cmdSay = makeButton(this, "cmdSay", tr("Say It"), {9240, 3960, 1695, 735}, kButtonFont);
    for (int k = 0; k < 4; ++k) {
        const QByteArray name = "cmdChoice" + QByteArray::number(k);
        cmdChoice[k] = makeButton(this, name.constData(), QString(),
                                  {9240, 4920 + 600.0 * k, 1695, 540}, kButtonFont);
        connect(cmdChoice[k], &QPushButton::clicked, this, [this, k] { choose(k); });
    }
    refreshSay();
    connect(&platform::speech(), &Speech::availabilityChanged, this, &frmPractice::refreshSay);
}

void frmPractice::buildMenus() {
    mnuHelp = new QAction(tr("Help"), this);
    mnuExit = new QAction(tr("Exit"), this);
    addMenuItem(this, mnuHelp, "mnuHelp");
    mnuGuide = new QAction(tr("Guide"), this);
    addMenuItem(this, mnuGuide, "mnuGuide");
    connect(mnuGuide, &QAction::triggered, this, &frmPractice::guideRequested);
    addMenuItem(this, mnuExit, "mnuExit");
    connect(mnuHelp, &QAction::triggered, this, &frmPractice::helpRequested);
    connect(mnuExit, &QAction::triggered, this, [this] { closeWindow(this); });
}

void frmPractice::restoreChoices() {
    // The teacher's choice, kept from last time.
    const int kind = std::clamp(settings().number(kPracticeKind, 0), 0, teaching::kTaskKinds - 1);
    kindButtons()[size_t(kind)]->setChecked(true);
    cboLevel->setCurrentIndex(
        std::clamp(settings().number(kPracticeLevel, 0), 0, teaching::kLevels - 1));
    followLock();
    const int gearedChoice = settings().number(kPracticeGeared, -1);
    chkGeared->setChecked(gearedChoice < 0 ? gearedAt(chosenLevel()) : gearedChoice != 0);
    handInput->setGeared(chkGeared->isChecked());
    connect(chkGeared, &QCheckBox::toggled, handInput, &HandInput::setGeared);
    // Only the teacher's own click counts as a choice; the level's default is not one.
    connect(chkGeared, &QCheckBox::clicked, this,
            [](bool on) { settings().setNumber(kPracticeGeared, on ? 1 : 0); });
    chkSound->setChecked(settings().flag(kPracticeSound, true));
    connect(chkSound, &QCheckBox::toggled, this,
            [](bool on) { settings().setFlag(kPracticeSound, on); });
}

void frmPractice::connectControls() {
    for (QRadioButton* r : kindButtons())
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) chooseExercise();
        });
    connect(cboLevel, &QComboBox::currentIndexChanged, this, &frmPractice::chooseExercise);
    connect(cmdCheck, &QPushButton::clicked, this, &frmPractice::check);
    connect(txtAnswer, &QLineEdit::returnPressed, this, &frmPractice::check);
    connect(cmdNext, &QPushButton::clicked, this, &frmPractice::next);
    connect(cmdSay, &QPushButton::clicked, this, &frmPractice::sayQuestion);
}

// Who is practising: the button in the corner, and the names over everything else.
void frmPractice::buildWho() {
    cmdWho = new ChildButton(tr("Guest"), kGuestPicture, this);
    cmdWho->setObjectName(QStringLiteral("cmdWho"));
    cmdWho->setToolTip(tr("Change who is practising."));
    place(cmdWho, {240, 240, 2100, 960}, &kWhoFont);
    connect(cmdWho, &QPushButton::clicked, this, &frmPractice::changeWho);
    lblNotKept = makeLabel(this, "lblNotKept", tr("Results are not being kept."),
                           {240, 6540, 2460, 660}, kNotKeptFont, Qt::AlignLeft, colour::White);
    setForeColor(lblNotKept, kQuietColour);
    lblNotKept->hide();

    // Over everything else, until a name is picked.
    whoPage = new WhoIsPractising(this, kWindowArea);
    TwipsLayout::of(this)->addFill(whoPage);
    whoPage->hide();
    connect(whoPage, &WhoIsPractising::chosen, this, &frmPractice::picked);
    connect(whoPage, &WhoIsPractising::cancelled, this, [this] {
        if (childPicked) picked(child);
    });
}

void frmPractice::orderKeyboard() {
    // Choices, dial, answer and buttons in the order a child works through them; who is
    // practising changes seldom, so last.
    keyboardOrder = {optSetClock,  optReadClock, optHowLong, cboLevel,     chkLock,
                     chkGeared,    chkSound,     canvas,     cmdChoice[0], cmdChoice[1],
                     cmdChoice[2], cmdChoice[3], txtAnswer,  cmdCheck,     cmdNext,
                     cmdSay,       cmdWho};
    setKeyboardOrder(this, keyboardOrder);
}

std::array<QRadioButton*, teaching::kTaskKinds> frmPractice::kindButtons() const {
    return {optSetClock, optReadClock, optHowLong};
}

TaskKind frmPractice::chosenKind() const {
    const auto buttons = kindButtons();
    for (size_t k = 0; k < buttons.size(); ++k)
        if (buttons[k]->isChecked()) return TaskKind(k);
    return TaskKind::SetClock;
}

Level frmPractice::chosenLevel() const {
    return Level(std::clamp(cboLevel->currentIndex(), 0, teaching::kLevels - 1));
}

void frmPractice::chooseExercise() {
    // Half a round is the child's work: it goes only when the teacher says so.
    if (underWay() && !platform::askYesNo(tr("Start a new round?"))) {
        showChoice(roundKind, roundLevel);
        return;
    }
    if (chosenLevel() != roundLevel) gearsFollow(chosenLevel());
    // A lock set meanwhile in the teacher's view is the teacher's choice: it stays, and the
    // new round keeps to it.
    if (!practicelock::read(settings(), resultsStore()).on) {
        settings().setNumber(kPracticeKind, int(chosenKind()));
        settings().setNumber(kPracticeLevel, int(chosenLevel()));
    }
    startRound();
    // The keyboard leaves the choice for the new round's answer: arrows meant for the hands
    // would otherwise change the level again and again.
    focusAnswer();
}

void frmPractice::showChoice(TaskKind kind, Level level) {
    const QSignalBlocker blockSet(optSetClock), blockRead(optReadClock), blockHow(optHowLong),
        blockLevel(cboLevel);
    kindButtons()[size_t(kind)]->setChecked(true);
    cboLevel->setCurrentIndex(int(level));
}

// Read as each round starts, never in the middle of one: a lock set in the teacher's view while
// Practice is open holds from the next round. The lock is the class's, from its record: one set
// on another machine of the class holds here too.
bool frmPractice::followLock() {
    const practicelock::Lock lock = practicelock::read(settings(), resultsStore());
    const bool on = lock.on;
    const auto kind = TaskKind(lock.kind);
    const auto level = Level(lock.level);
    const bool changed =
        on != chkLock->isChecked() || (on && (kind != chosenKind() || level != chosenLevel()));
    if (on) {
        if (level != chosenLevel()) gearsFollow(level);
        showChoice(kind, level);
    }
    chkLock->setChecked(on);
    for (QWidget* w :
         std::initializer_list<QWidget*>{optSetClock, optReadClock, optHowLong, cboLevel})
        w->setEnabled(!on);
    return changed;
}

void frmPractice::gearsFollow(Level level) {
    if (settings().number(kPracticeGeared, -1) < 0) chkGeared->setChecked(gearedAt(level));
}
