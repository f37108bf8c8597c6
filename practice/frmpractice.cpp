#include "practice/frmpractice.h"

#include "clock/dialface.h"
#include "clock/handinput.h"
#include "clock/settingkeys.h"
#include "clock/timewords.h"
#include "draw/canvas.h"
#include "draw/childpicture.h"
#include "draw/twipslayout.h"
#include "draw/windows.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/random.h"
#include "platform/resultsstore.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "platform/statusline.h"
#include "platform/translations.h"
#include "practice/childbutton.h"
#include "practice/diagnosis.h"
#include "practice/feedback.h"
#include "practice/whoispractising.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

using namespace platform;
using practice::Diagnosis;
using practice::Exercise;
using practice::Kind;
using practice::Level;
using practice::Mistake;

namespace {

const QRectF kWindowArea(0, 0, 11340, 9015);
const FontSpec kWindowFont{kSansFace, 12, true};
const FontSpec kButtonFont{kSansFace, 9.75, true};
const FontSpec kAnswerFont{kSansFace, 24, true};
const FontSpec kQuestionFont{kSansFace, 14, true};
const FontSpec kStarsFont{kSansFace, 48, true};
const FontSpec kCheerFont{kSansFace, 36, true};
const FontSpec kWhoFont{kSansFace, 12, true};
const FontSpec kNotKeptFont{kSansFace, 8, false};

constexpr uint32_t kPraiseColour = 0x00006400, kHintColour = 0x000045B4;
constexpr uint32_t kStarColour = 0x00008CE6;
constexpr uint32_t kQuietColour = 0x00505050;

using settingkeys::kPracticeGeared;
using settingkeys::kPracticeKind;
using settingkeys::kPracticeLevel;
using settingkeys::kPracticeLocked;
using settingkeys::kPracticeSound;

// The short hand keeps to the numbers at the first two levels, so that a child can still show
// that it belongs between them; from quarter hours on it follows the long hand.
bool gearedAt(Level level) {
    return level >= Level::Quarters;
}

} // namespace

frmPractice::frmPractice(QWidget* parent)
    : QWidget(parent), dialFace(*this, {.answers = true}, tr("Practice clock")),
      Numeral(dialFace.Numeral), Rim(dialFace.Rim), Tick(dialFace.Tick),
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
    // Below the dial, wide enough for an explanation and the right answer after it.
    Feedback = labelItem(1170, 7320, 9000, 1635, QString(), Qt::AlignHCenter, kWindowFont);
    Progress = labelItem(9120, 120, 2100, 735, QString(), Qt::AlignHCenter, kButtonFont);
    // In the middle of the face, where the hands were; the cheering star beside the praise.
    Stars = labelItem(4000, 3350, 4000, 1400, QString(), Qt::AlignHCenter, kStarsFont);
    Cheer = labelItem(9240, 7440, 1695, 1455, QString(QChar(0x2605)), Qt::AlignHCenter, kCheerFont);
    for (LabelItem* star : {&Stars, &Cheer}) {
        star->ForeColor = kStarColour;
        star->Visible = false;
    }
    // Easy to tell apart, each well over 4.5 : 1 on white.
    face::styleHourHand(HourHand, true);
    face::styleMinuteHand(MinuteHand, true);
    for (const LabelItem* item : {&Question, &Progress, &Feedback, &Stars, &Cheer})
        dialFace.stack(Dial::Layer::Top, *item);
    dialFace.build();
    handInput = new HandInput(dialFace, [this] { return handsMove(); });
    connect(handInput, &HandInput::turned, this, &frmPractice::handsTurned);
    connect(handInput, &HandInput::checkWanted, this, &frmPractice::check);
    layout->addFill(canvas);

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
    optSetClock = radio("optSetClock", practice::Feedback::kindName(Kind::SetClock), 1800);
    optReadClock = radio("optReadClock", practice::Feedback::kindName(Kind::ReadClock), 2280);
    optHowLong = radio("optHowLong", practice::Feedback::kindName(Kind::HowLong), 2760);
    cboLevel = new QComboBox(this);
    cboLevel->setObjectName(QStringLiteral("cboLevel"));
    for (int l = 0; l < practice::kLevels; ++l)
        cboLevel->addItem(practice::Feedback::levelName(Level(l)));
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

    txtAnswer = makeTextBox(this, "txtAnswer", QString(), {9240, 1440, 1695, 660}, kAnswerFont,
                            Qt::AlignHCenter);
    txtAnswer->setAccessibleName(tr("Answer"));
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

    mnuHelp = new QAction(tr("Help"), this);
    mnuExit = new QAction(tr("Exit"), this);
    addMenuItem(this, mnuHelp, "mnuHelp");
    mnuGuide = new QAction(tr("Guide"), this);
    addMenuItem(this, mnuGuide, "mnuGuide");
    connect(mnuGuide, &QAction::triggered, this, &frmPractice::guideRequested);
    addMenuItem(this, mnuExit, "mnuExit");
    connect(mnuHelp, &QAction::triggered, this, &frmPractice::helpRequested);
    connect(mnuExit, &QAction::triggered, this, [this] { closeWindow(this); });

    // The teacher's choice, kept from last time.
    const int kind = std::clamp(settings().number(kPracticeKind, 0), 0, practice::kKinds - 1);
    (kind == 0 ? optSetClock : kind == 1 ? optReadClock : optHowLong)->setChecked(true);
    cboLevel->setCurrentIndex(
        std::clamp(settings().number(kPracticeLevel, 0), 0, practice::kLevels - 1));
    chkLock->setChecked(settings().flag(kPracticeLocked, false));
    const auto locked = [this](bool on) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{optSetClock, optReadClock, optHowLong, cboLevel})
            w->setEnabled(!on);
    };
    locked(chkLock->isChecked());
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
    for (QRadioButton* r : {optSetClock, optReadClock, optHowLong})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) chooseExercise();
        });
    connect(cboLevel, &QComboBox::currentIndexChanged, this, &frmPractice::chooseExercise);
    connect(cmdCheck, &QPushButton::clicked, this, &frmPractice::check);
    connect(txtAnswer, &QLineEdit::returnPressed, this, &frmPractice::check);
    connect(cmdNext, &QPushButton::clicked, this, &frmPractice::next);
    connect(cmdSay, &QPushButton::clicked, this, &frmPractice::sayQuestion);

    grow = new QVariantAnimation(this);
    grow->setStartValue(0.0);
    grow->setEndValue(1.0);
    grow->setEasingCurve(QEasingCurve::OutBack);
    connect(grow, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { growTo(value.toDouble()); });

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
    layout->addFill(whoPage);
    whoPage->hide();
    connect(whoPage, &WhoIsPractising::chosen, this, &frmPractice::picked);
    connect(whoPage, &WhoIsPractising::cancelled, this, [this] {
        if (childPicked) picked(child);
    });

    // Choices, dial, answer and buttons in the order a child works through them; who is
    // practising changes seldom, so last.
    keyboardOrder = {optSetClock,  optReadClock, optHowLong, cboLevel,     chkLock,
                     chkGeared,    chkSound,     canvas,     cmdChoice[0], cmdChoice[1],
                     cmdChoice[2], cmdChoice[3], txtAnswer,  cmdCheck,     cmdNext,
                     cmdSay,       cmdWho};
    setKeyboardOrder(this, keyboardOrder);
}

frmPractice::~frmPractice() = default;

void frmPractice::setUp() {
    dialFace.setUp();
    startRound();
    askWho();
}

void frmPractice::askWho() {
    std::vector<ChildEntry> children;
    if (trouble.isEmpty()) {
        if (const StoreStatus s = resultsStore().children(children); !s.ok()) troubled(s.error);
    }
    std::erase_if(children, [](const ChildEntry& c) { return c.removed; });
    whoPage->ask(children, trouble);
    // The names come first, so that a window opened from the menu starts at the first of them.
    QList<QWidget*> order(whoPage->buttons().begin(), whoPage->buttons().end());
    setKeyboardOrder(this, order + keyboardOrder);
    whoPage->show();
    whoPage->raise();
    whoPage->buttons().front()->setFocus(Qt::OtherFocusReason);
}

// A new child starts afresh; a round nobody has answered yet is theirs as it stands.
void frmPractice::picked(const ChildEntry& chosen) {
    const bool another = !childPicked || chosen.id != child.id;
    child = chosen;
    childPicked = true;
    cmdWho->setChild(child.name, child.id.isEmpty() ? kGuestPicture : child.picture);
    lblNotKept->setVisible(!child.id.isEmpty() && !trouble.isEmpty());
    lblNotKept->setToolTip(trouble);
    whoPage->hide();
    if (another && (underWay() || index >= int(exercises.size())))
        startRound();
    else if (tries == 0)
        shownAt = platform::clock().secondsSinceMidnight(); // the time on the names was not theirs
    focusAnswer();
}

// Someone else's turn: half a round is the child's work, so only when the teacher says so.
void frmPractice::changeWho() {
    if (underWay() && !platform::askYesNo(tr("Start a new round?"))) return;
    askWho();
}

QWidget* frmPractice::dialWidget() const {
    return canvas;
}

Kind frmPractice::chosenKind() const {
    return optReadClock->isChecked() ? Kind::ReadClock
           : optHowLong->isChecked() ? Kind::HowLong
                                     : Kind::SetClock;
}

Level frmPractice::chosenLevel() const {
    return Level(std::clamp(cboLevel->currentIndex(), 0, practice::kLevels - 1));
}

void frmPractice::chooseExercise() {
    // Half a round is the child's work: it goes only when the teacher says so.
    if (underWay() && !platform::askYesNo(tr("Start a new round?"))) {
        showChoice(roundKind, roundLevel);
        return;
    }
    if (chosenLevel() != roundLevel) gearsFollow(chosenLevel());
    settings().setNumber(kPracticeKind, int(chosenKind()));
    settings().setNumber(kPracticeLevel, int(chosenLevel()));
    startRound();
}

// Something answered in a round that is not over yet.
bool frmPractice::underWay() const {
    return index < int(exercises.size()) && (index > 0 || tries > 0 || !cmdCheck->isEnabled());
}

void frmPractice::showChoice(Kind kind, Level level) {
    const QSignalBlocker blockSet(optSetClock), blockRead(optReadClock), blockHow(optHowLong),
        blockLevel(cboLevel);
    (kind == Kind::ReadClock ? optReadClock
     : kind == Kind::HowLong ? optHowLong
                             : optSetClock)
        ->setChecked(true);
    cboLevel->setCurrentIndex(int(level));
}

void frmPractice::gearsFollow(Level level) {
    if (settings().number(kPracticeGeared, -1) < 0) chkGeared->setChecked(gearedAt(level));
}

// From small to `points` over the given time, with a little overshoot, as if popping up.
void frmPractice::growIn(LabelItem& label, double points, int milliseconds) {
    grow->stop();
    growTo(1); // one cut short is put away at its full size
    growing = &label;
    grownPoints = points;
    grownBox = QRectF(label.Left, label.Top, label.Width, label.Height);
    growTo(0);
    label.Visible = true;
    grow->setDuration(milliseconds);
    grow->start();
}

// The growing label's box and text at a share of their full size, about the box's middle.
void frmPractice::growTo(double share) {
    if (!growing) return;
    const QRect before = paintedBounds(*growing, canvas->mapping());
    const double v = std::max(0.05, share);
    const QSizeF size = grownBox.size() * v;
    growing->Left = v == 1 ? grownBox.left() : grownBox.center().x() - size.width() / 2;
    growing->Top = v == 1 ? grownBox.top() : grownBox.center().y() - size.height() / 2;
    growing->Width = size.width();
    growing->Height = size.height();
    growing->Font.points = grownPoints * v;
    canvas->update(before | paintedBounds(*growing, canvas->mapping()));
}

void frmPractice::startRound() {
    platform::Random& random = platform::random();
    random.reseed(platform::clock().secondsSinceMidnight());
    roundKind = chosenKind();
    roundLevel = chosenLevel();
    exercises = practice::makeRound(roundKind, roundLevel, random);
    index = 0;
    firstTry = 0;
    wrong.clear();
    showExercise();
}

practice::Hands frmPractice::hands() const {
    return handInput->hands();
}

void frmPractice::setHands(practice::Hands hands) {
    handInput->setHands(hands);
}

void frmPractice::handsTurned(practice::Hands at) {
    dial::placeAt(HourHand, dial::HourLength, at.hour);
    dial::placeAt(MinuteHand, dial::MinuteLength, at.minute);
    followSweep();
    canvas->update();
}

// While the child sets the end of "How long?", the shading follows the minute hand from the start.
void frmPractice::followSweep() {
    if (index >= int(exercises.size())) return;
    const Exercise& e = exercises[index];
    if (e.kind != Kind::HowLong || e.askMinutes) return;
    Sweep.SpanAngle = dial::wrapDegrees(hands().minute - Sweep.StartAngle);
}

bool frmPractice::handsMove() const {
    if (index >= int(exercises.size()) || !cmdCheck->isEnabled()) return false;
    const Exercise& e = exercises[index];
    return e.kind == Kind::SetClock || (e.kind == Kind::HowLong && !e.askMinutes);
}

void frmPractice::showExercise() {
    Feedback.Caption.clear();
    GhostHour.Visible = GhostMinute.Visible = false;
    Sweep.Visible = HourSweep.Visible = false;
    grow->stop();
    Stars.Visible = Cheer.Visible = false;
    HourHand.Visible = MinuteHand.Visible = true;
    tries = 0;
    shownAt = platform::clock().secondsSinceMidnight();
    cmdCheck->setEnabled(true);
    cmdNext->setEnabled(false);
    cmdNext->setText(tr("Next"));
    txtAnswer->clear();
    if (index >= int(exercises.size())) return finishRound();
    const Exercise& e = exercises[index];
    Progress.Font = kButtonFont;
    Progress.Caption = tr("Exercise %1 of %2").arg(index + 1).arg(exercises.size());
    // In words too when the clock window shows the time in words.
    const bool inWords =
        e.kind == Kind::SetClock && settings().flag(settingkeys::kTimeInWords, false);
    Question.Caption = inWords ? practice::Feedback::question(
                                     e, words::timeInWords(programLanguage(), TimeOfDay(e.time)))
                               : practice::Feedback::question(e);
    const bool choices = e.offersChoices;
    for (int k = 0; k < 4; ++k) {
        cmdChoice[k]->setVisible(choices);
        cmdChoice[k]->setText(e.kind == Kind::HowLong
                                  ? practice::Feedback::durationText(e.choices[k])
                                  : practice::Feedback::typedTime(e.choices[k]));
    }
    txtAnswer->setVisible(!choices && !handsMove());
    txtAnswer->setPlaceholderText(e.kind == Kind::HowLong ? tr("min") : QStringLiteral("?:??"));
    cmdCheck->setVisible(!choices);
    if (e.kind == Kind::SetClock) {
        // From twelve o'clock, or from six when the answer lies near twelve.
        setHands(practice::handsOf(std::fabs(std::remainder(e.time, 720.0)) <= 30 ? 360 : 0));
    } else {
        setHands(practice::handsOf(e.time));
    }
    if (e.kind == Kind::HowLong) {
        Sweep.StartAngle = practice::handsOf(e.time).minute;
        Sweep.SpanAngle = e.askMinutes ? std::min(360, 6 * e.minutes) : 0;
        Sweep.Visible = true;
        // An hour or more is a whole turn of the minute hand: the hour hand's sweep tells how many.
        HourSweep.StartAngle = practice::handsOf(e.time).hour;
        HourSweep.SpanAngle = e.minutes / 2.0;
        HourSweep.Visible = e.askMinutes && e.minutes >= 60;
    }
    canvas->setAccessibleDescription(Question.Caption);
    canvas->update();
}

void frmPractice::check() {
    if (index >= int(exercises.size()) || !cmdCheck->isEnabled() || !whoPage->isHidden()) return;
    const Exercise& e = exercises[index];
    if (e.offersChoices) return; // answered by a choice's button
    if (handsMove()) {
        const std::optional<int> from =
            e.kind == Kind::HowLong ? std::optional<int>(e.time) : std::nullopt;
        // As a child reads the hands: the minute hand to its mark, the hour it stands at.
        const practice::Hands at = hands();
        const int minute = int(std::lround(at.minute / 6)) % 60;
        const int hour = int(std::floor((at.hour - minute / 2.0 + 15) / 30)) % 12;
        answered(practice::checkHands(e.answer(), at, from), -1,
                 practice::Feedback::typedTime((hour + 12) % 12 * 60 + minute));
        return;
    }
    if (e.kind == Kind::HowLong) {
        bool ok = false;
        const int minutes = txtAnswer->text().trimmed().toInt(&ok);
        if (!ok || minutes < 0) {
            Feedback.ForeColor = kHintColour;
            Feedback.Caption = tr("Type the minutes as a number, like 25.");
            canvas->update();
            return;
        }
        answered(practice::checkMinutes(e.minutes, e.time, minutes, practice::minutesOf(e.unit)),
                 -1, txtAnswer->text().trimmed());
        return;
    }
    const auto reading = practice::parseTime(txtAnswer->text());
    if (!reading) {
        Feedback.ForeColor = kHintColour;
        Feedback.Caption = tr("Type the time with a colon, like 3:15.");
        canvas->update();
        return;
    }
    answered(practice::checkReading(e.time, reading->hour, reading->minute),
             reading->hour % 12 * 60 + reading->minute, txtAnswer->text().trimmed());
}

void frmPractice::choose(int choice) {
    if (index >= int(exercises.size()) || !cmdCheck->isEnabled() || !whoPage->isHidden()) return;
    const Exercise& e = exercises[index];
    if (!e.offersChoices) return;
    choice = std::clamp(choice, 0, 3);
    const int picked = e.choices[choice];
    const QString given = cmdChoice[choice]->text();
    // "How long?" in hours: the length picked is checked in minutes, as a typed one is, but a
    // wrong pick is a miscount of hours, not of minutes.
    if (e.kind == Kind::HowLong) {
        answered(practice::checkMinutes(e.minutes, e.time, picked, practice::minutesOf(e.unit)), -1,
                 given);
        return;
    }
    const TimeOfDay t(picked);
    answered(practice::checkReading(e.time, t.hour(), t.minute()), picked, given);
}

// `shown`: the time the child gave, for the light hands beside the right ones; -1 for none.
// `given`: the answer as the child saw it, for the class record.
void frmPractice::answered(const Diagnosis& diagnosis, int shown, const QString& given) {
    const Exercise& e = exercises[index];
    record(diagnosis, given);
    if (diagnosis.mistake == Mistake::Right) {
        if (tries == 0) ++firstTry;
        Feedback.ForeColor = kPraiseColour;
        Feedback.Caption = practice::Feedback::praise();
        cmdCheck->setEnabled(false);
        cmdNext->setEnabled(true);
        cmdNext->setFocus();
        canvas->update();
        growIn(Cheer, kCheerFont.points, 400);
        if (chkSound->isChecked()) platform::sound().play(platform::Sound::Cue::Right);
        return;
    }
    ++tries;
    wrong.push_back(diagnosis.mistake);
    Feedback.ForeColor = kHintColour;
    Feedback.Caption = practice::Feedback::explain(diagnosis, e);
    // A reading shows on the dial: the light hands say what the child read.
    if (e.kind == Kind::ReadClock && shown >= 0) {
        const practice::Hands read = practice::handsOf(shown);
        dial::placeAt(GhostHour, dial::HourLength, read.hour);
        dial::placeAt(GhostMinute, dial::MinuteLength, read.minute);
        GhostHour.Visible = GhostMinute.Visible = true;
    }
    if (tries >= 2) {
        Feedback.Caption += QLatin1Char(' ') + practice::Feedback::rightAnswer(e);
        if (e.kind != Kind::ReadClock && !(e.kind == Kind::HowLong && e.askMinutes)) {
            const practice::Hands right = practice::handsOf(e.answer());
            dial::placeAt(GhostHour, dial::HourLength, right.hour);
            dial::placeAt(GhostMinute, dial::MinuteLength, right.minute);
            GhostHour.Visible = GhostMinute.Visible = true;
        }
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

// Each answer is kept as it is checked, every try of it; a guest's are not.
void frmPractice::record(const Diagnosis& diagnosis, const QString& given) {
    if (child.id.isEmpty() || !trouble.isEmpty()) return;
    const Exercise& e = exercises[index];
    AnswerEntry answer;
    answer.child = child.id;
    answer.when = QDateTime::currentDateTimeUtc();
    answer.kind = int(e.kind);
    answer.level = int(roundLevel);
    answer.asked = e.time;
    answer.answered = given;
    answer.mistake = QString::fromLatin1(practice::mistakeCode(diagnosis.mistake));
    answer.tries = tries + 1;
    double taken = platform::clock().secondsSinceMidnight() - shownAt;
    if (taken < 0) taken += 24 * 60 * 60; // past midnight
    answer.seconds = taken;
    if (const StoreStatus s = resultsStore().recordAnswer(answer); !s.ok()) troubled(s.error);
}

void frmPractice::recordRound(int stars) {
    if (child.id.isEmpty() || !trouble.isEmpty()) return;
    RoundEntry round;
    round.child = child.id;
    round.when = QDateTime::currentDateTimeUtc();
    round.kind = int(roundKind);
    round.level = int(roundLevel);
    round.stars = stars;
    if (const StoreStatus s = resultsStore().recordRound(round); !s.ok()) troubled(s.error);
}

// Said once, in the status line, never in the child's way; from then on nothing is tried, and a
// quiet line stays in the window.
void frmPractice::troubled(const QString& error) {
    if (!trouble.isEmpty()) return;
    trouble = error;
    platform::statusLine().show(error + QLatin1Char(' ') +
                                tr("Practice goes on without keeping results."));
    lblNotKept->setToolTip(trouble);
    lblNotKept->setVisible(childPicked && !child.id.isEmpty());
}

void frmPractice::finishRound() {
    const int stars = firstTry >= 9 ? 3 : firstTry >= 6 ? 2 : firstTry >= 3 ? 1 : 0;
    recordRound(stars);
    Progress.Caption.clear();
    Stars.Caption = QString(stars, QChar(0x2605)) + QString(3 - stars, QChar(0x2606));
    Question.Caption =
        tr("Round done: %1 of %2 right at the first try.").arg(firstTry).arg(exercises.size());
    const bool named =
        std::any_of(wrong.begin(), wrong.end(), [](Mistake m) { return m != Mistake::Wrong; });
    Feedback.ForeColor = named ? kHintColour : kPraiseColour;
    Feedback.Caption = practice::Feedback::practiseNext(wrong);
    for (QPushButton* b : cmdChoice)
        b->hide();
    txtAnswer->hide();
    // The stars take the hands' place in the middle of the face.
    Sweep.Visible = HourSweep.Visible = false;
    HourHand.Visible = MinuteHand.Visible = false;
    growIn(Stars, kStarsFont.points, 500);
    if (chkSound->isChecked()) platform::sound().play(platform::Sound::Cue::RoundDone);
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
        platform::speech().say(Question.Caption + QLatin1Char(' ') + Feedback.Caption,
                               programLanguage());
        return;
    }
    const Exercise& e = exercises[index];
    QString text = Question.Caption;
    if (e.kind == Kind::SetClock) text = words::timeInWords(programLanguage(), TimeOfDay(e.time));
    platform::speech().say(text, programLanguage());
}
