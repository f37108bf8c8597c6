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
#include "platform/sound.h"
#include "platform/speech.h"
#include "platform/statusline.h"
#include "platform/translations.h"
#include "practice/diagnosis.h"
#include "practice/feedback.h"
#include "practice/frmpracticelook.h"
#include "practice/whoispractising.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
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

using practicelook::kButtonFont;
using practicelook::kWindowArea;
const FontSpec kWindowFont{kSansFace, 12, true};
const FontSpec kQuestionFont{kSansFace, 14, true};
const FontSpec kStarsFont{kSansFace, 48, true};
const FontSpec kCheerFont{kSansFace, 36, true};

constexpr uint32_t kPraiseColour = 0x00006400, kHintColour = 0x000045B4;
constexpr uint32_t kStarColour = 0x00008CE6;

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

    buildChoices();
    buildAnswers();
    buildMenus();
    restoreChoices();
    connectControls();

    grow = new QVariantAnimation(this);
    grow->setStartValue(0.0);
    grow->setEndValue(1.0);
    grow->setEasingCurve(QEasingCurve::OutBack);
    connect(grow, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { growTo(value.toDouble()); });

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
    // Said in the status line, for the teacher; the child sees the choice greyed or free.
    if (followLock() && !exercises.empty())
        platform::statusLine().show(
            chkLock->isChecked()
                ? tr("The teacher keeps the class on %1, %2 from this round.")
                      .arg(teaching::exerciseName(int(chosenKind())),
                           teaching::levelName(chosenLevel()))
                : tr("The class chooses the exercise and level again from this round."));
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
    dialFace.showHands(at);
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
    // The words on one line, as the digits are.
    const QString said = words::timeInWords(programLanguage(), TimeOfDay(e.time));
    Question.Caption =
        inWords ? practice::Feedback::question(e, QString(said).replace(' ', QChar(0xa0)))
                : practice::Feedback::question(e);
    const bool choices = e.offersChoices;
    for (int k = 0; k < 4; ++k) {
        cmdChoice[k]->setVisible(choices);
        cmdChoice[k]->setText(e.kind == Kind::HowLong
                                  ? practice::Feedback::durationText(e.choices[k])
                                  : practice::Feedback::timeText(e.choices[k]));
    }
    txtAnswer->setVisible(!choices && !handsMove());
    txtAnswer->setPlaceholderText(e.kind == Kind::HowLong ? tr("min")
                                                          : words::timeHint(programLanguage()));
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
        const practice::Hands at = hands();
        answered(practice::checkHands(e.answer(), at, from), -1,
                 practice::Feedback::typedTime(TimeOfDay::fromHands(at.hour, at.minute).minutes()));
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
    const auto reading = words::readTypedTime(programLanguage(), txtAnswer->text());
    if (!reading) {
        Feedback.ForeColor = kHintColour;
        Feedback.Caption = tr("Type the time, like %1 or %2.")
                               .arg(practice::Feedback::timeText(3 * 60 + 15),
                                    words::timeInWords(programLanguage(), 3, 15, false));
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
        // A wrong reading's light hands go: only the right time stays on the dial.
        GhostHour.Visible = GhostMinute.Visible = false;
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
        dialFace.showLightHands(practice::handsOf(shown));
    }
    if (tries >= 2) {
        Feedback.Caption += QLatin1Char(' ') + practice::Feedback::rightAnswer(e);
        if (e.kind != Kind::ReadClock && !(e.kind == Kind::HowLong && e.askMinutes)) {
            dialFace.showLightHands(practice::handsOf(e.answer()));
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
    Feedback.Caption = practice::Feedback::practiseNext(wrong, roundKind);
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
        platform::speech().say(
            words::spokenText(programLanguage(), Question.Caption + ' ' + Feedback.Caption),
            programLanguage());
        return;
    }
    const Exercise& e = exercises[index];
    QString text = Question.Caption;
    if (e.kind == Kind::SetClock) text = words::timeInWords(programLanguage(), TimeOfDay(e.time));
    platform::speech().say(words::spokenText(programLanguage(), text), programLanguage());
}
