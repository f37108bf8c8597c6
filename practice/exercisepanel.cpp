#include "practice/exercisepanel.h"

#include "clock/dial.h"
#include "clock/handinput.h"
#include "clock/settingkeys.h"
#include "clock/spokentext.h"
#include "clock/timeofday.h"
#include "clock/timewords.h"
#include "clock/typedtime.h"
#include "draw/canvas.h"
#include "draw/controls.h"
#include "draw/twipslayout.h"
#include "platform/settings.h"
#include "platform/speech.h"
#include "platform/translations.h"
#include "practice/practicelook.h"
#include "teaching/feedback.h"
#include "teaching/task.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using namespace platform;
using namespace draw;
using practicelook::kAnswerFont;
using practicelook::kButtonFont;
using teaching::AnswerControl;
using teaching::Form;
using teaching::Given;

namespace practice {

// The answer box, Check, Next, Say It and the four choices, down the right.
ExercisePanel::Answers ExercisePanel::build(QWidget& window) {
    Answers a{};
    a.answer = makeTextBox(&window, "txtAnswer", QString(), practicelook::kAnswerBox, kAnswerFont,
                           Qt::AlignHCenter);
    a.answer->setAccessibleName(tr("Answer"));
    a.check = makeButton(&window, "cmdCheck", tr("Check"), {9240, 2280, 1695, 735}, kButtonFont);
    a.next = makeButton(&window, "cmdNext", tr("Next"), {9240, 3120, 1695, 735}, kButtonFont);
    a.say = makeButton(&window, "cmdSay", tr("Say It"), {9240, 3960, 1695, 735}, kButtonFont);
    for (int k = 0; k < 4; ++k) {
        const QByteArray name = "cmdChoice" + QByteArray::number(k);
        a.choices[size_t(k)] = makeButton(&window, name.constData(), QString(),
                                          {9240, 4920 + 600.0 * k, 1695, 540}, kButtonFont);
    }
    return a;
}

ExercisePanel::ExercisePanel(QWidget& window, Controls controls, Reactions reactions)
    : window(window), c(controls), react(std::move(reactions)),
      input(new HandInput(c.dial, [this] { return handsMove(); })) {
    QObject::connect(input, &HandInput::turned, &window,
                     [this](dial::Hands at) { handsTurned(at); });
    QObject::connect(input, &HandInput::checkWanted, &window, [this] { check(); });
    QObject::connect(c.answer, &QLineEdit::textChanged, &window,
                     [this](const QString& text) { fitAnswer(text); });
    QObject::connect(c.answer, &QLineEdit::returnPressed, &window, [this] { check(); });
    for (int k = 0; k < int(c.choices.size()); ++k)
        QObject::connect(c.choices[size_t(k)], &QPushButton::clicked, &window,
                         [this, k] { choose(k); });
    QObject::connect(c.check, &QPushButton::clicked, &window, [this] { check(); });
    QObject::connect(c.next, &QPushButton::clicked, &window, [this] { react.nextWanted(); });
    QObject::connect(c.say, &QPushButton::clicked, &window, [this] { sayQuestion(); });
    refreshSay();
    QObject::connect(&speech(), &Speech::availabilityChanged, &window, [this] { refreshSay(); });
}

ExercisePanel::~ExercisePanel() {
    delete input;
}

const teaching::Task& ExercisePanel::task() const {
    return teaching::taskOf(shown->kind);
}

dial::Hands ExercisePanel::hands() const {
    return input->hands();
}

void ExercisePanel::setHands(dial::Hands hands) {
    input->setHands(hands);
}

void ExercisePanel::setGeared(bool on) {
    input->setGeared(on);
}

// Before an exercise and at the end of a round: nothing answered, nothing light on the dial.
void ExercisePanel::clear() {
    c.dial.LightHour.Visible = c.dial.LightMinute.Visible = false;
    c.dial.Sweep.Visible = c.dial.HourSweep.Visible = false;
    c.dial.HourHand.Visible = c.dial.MinuteHand.Visible = true;
    c.check->setEnabled(true);
    c.next->setEnabled(false);
    c.next->setText(tr("Next"));
    c.answer->clear();
}

void ExercisePanel::show(const teaching::Exercise& e, int index, int count) {
    clear();
    shown = e;
    const teaching::Task& t = task();
    c.progress.Font = kButtonFont;
    c.progress.Caption = tr("Exercise %1 of %2").arg(index + 1).arg(count);
    // In words too when the clock window shows the time in words.
    c.question.Caption = t.question(e, settings().flag(settingkeys::kTimeInWords, false));
    const AnswerControl control = t.controlOf(e);
    const bool choices = control == AnswerControl::Choices;
    const int offered = choices ? t.choiceCount(e) : 0;
    for (int k = 0; k < int(c.choices.size()); ++k) {
        c.choices[size_t(k)]->setVisible(k < offered);
        c.choices[size_t(k)]->setText(t.choiceText(e, k));
    }
    c.answer->setVisible(control == AnswerControl::TypedBox);
    // A time may be typed in words, which need the wider box.
    const bool inWords = control == AnswerControl::TypedBox && t.formOf(e) == Form::Reading;
    if (TwipsLayout* layout = TwipsLayout::of(&window))
        layout->setBox(c.answer,
                       inWords ? practicelook::kWordsAnswerBox : practicelook::kAnswerBox);
    c.answer->setPlaceholderText(t.placeholder());
    c.check->setVisible(!choices);
    const teaching::DialSetUp look = t.dialFor(e);
    setHands(look.hands);
    if (look.sweep) {
        c.dial.Sweep.StartAngle = look.sweepFrom;
        c.dial.Sweep.SpanAngle = look.sweepSpan;
        c.dial.Sweep.Visible = true;
        c.dial.HourSweep.StartAngle = look.hourSweepFrom;
        c.dial.HourSweep.SpanAngle = look.hourSweepSpan;
        c.dial.HourSweep.Visible = look.hourSweep;
    }
    c.dial.canvas().setAccessibleDescription(c.question.Caption);
    c.dial.canvas().update();
}

// Nothing more to answer: Next is next.
void ExercisePanel::settle() {
    c.check->setEnabled(false);
    c.next->setEnabled(true);
    c.next->setFocus();
}

void ExercisePanel::showRight() {
    // A wrong reading's light hands go: only the right time stays on the dial.
    c.dial.LightHour.Visible = c.dial.LightMinute.Visible = false;
    settle();
    c.dial.canvas().update();
}

void ExercisePanel::showWrong(const Given& answer, bool last) {
    const teaching::Task& t = task();
    // A reading shows on the dial: the light hands say what the child read.
    if (const std::optional<int> read = t.shownWrong(*shown, answer))
        c.dial.showLightHands(teaching::handsOf(*read));
    if (last) {
        if (t.rightShownOnDial(*shown)) c.dial.showLightHands(teaching::handsOf(shown->answer()));
        settle();
    }
    c.dial.canvas().update();
}

void ExercisePanel::showRoundDone(const QString& result) {
    clear();
    shown.reset();
    c.progress.Caption.clear();
    c.question.Caption = result;
    for (QPushButton* b : c.choices)
        b->hide();
    c.answer->hide();
    // The stars take the hands' place in the middle of the face.
    c.dial.Sweep.Visible = c.dial.HourSweep.Visible = false;
    c.dial.HourHand.Visible = c.dial.MinuteHand.Visible = false;
    settle();
    c.next->setText(tr("New Round"));
    c.dial.canvas().setAccessibleDescription(c.question.Caption + QLatin1Char(' ') +
                                             c.feedback.Caption);
    c.dial.canvas().update();
}

bool ExercisePanel::takesAnswer() const {
    return shown && c.check->isEnabled() && react.answering();
}

void ExercisePanel::check() {
    if (!takesAnswer()) return;
    const AnswerControl control = task().controlOf(*shown);
    if (control == AnswerControl::Choices) return; // answered by a choice's button
    if (control == AnswerControl::Hands) {
        const dial::Hands at = hands();
        react.answered(Given::ofHands(at, input->isGeared()), TimeOfDay::fromHands(at).text());
        return;
    }
    checkTyped();
}

// The typed box holds what the task's answer is: minutes counted, or a time read.
void ExercisePanel::checkTyped() {
    const QString typed = c.answer->text().trimmed();
    if (task().formOf(*shown) == Form::Count) {
        bool ok = false;
        int minutes = typed.toInt(&ok);
        // "seven" as a child types it, in the program's language.
        for (int n = 0; !ok && n <= 60; ++n) {
            ok =
                typed.compare(words::numberInWords(programLanguage(), n), Qt::CaseInsensitive) == 0;
            if (ok) minutes = n;
        }
        if (!ok || minutes < 0)
            return react.unreadable(task().countsMinutes()
                                        ? tr("Type the minutes as a number, like 25.")
                                        : tr("Type the answer as a number, like 25."));
        react.answered(Given::ofCount(minutes), typed);
        return;
    }
    if (task().typedOnTwentyFourHours()) {
        const auto reading = words::readTwentyFourHours(programLanguage(), c.answer->text());
        if (!reading)
            return react.unreadable(tr("Type the time as a 24-hour clock shows it, like %1.")
                                        .arg(words::writtenTime(programLanguage(), 15, 30)));
        react.answered(Given::ofReading(reading->hour, reading->minute), typed);
        return;
    }
    const auto reading = words::readTypedTime(programLanguage(), c.answer->text());
    if (!reading)
        return react.unreadable(tr("Type the time, like %1 or %2.")
                                    .arg(teaching::Feedback::timeText(3 * 60 + 15),
                                         words::timeInWords(programLanguage(), 3, 15, false)));
    react.answered(Given::ofReading(reading->hour, reading->minute, reading->form), typed);
}

// A pick is checked as its value would be typed: "How long?" in hours checks the length in
// minutes, but a wrong pick is a miscount of hours, not of minutes.
void ExercisePanel::choose(int choice) {
    if (!takesAnswer() || task().controlOf(*shown) != AnswerControl::Choices) return;
    choice = std::clamp(choice, 0, task().choiceCount(*shown) - 1);
    react.answered(Given::picked(task().formOf(*shown), shown->choices[size_t(choice)]),
                   c.choices[size_t(choice)]->text());
}

void ExercisePanel::focusAnswer() {
    if (!shown) return;
    if (handsMove())
        c.dial.canvas().setFocus(Qt::TabFocusReason);
    else if (!c.choices[0]->isHidden())
        c.choices[0]->setFocus();
    else
        c.answer->setFocus();
}

void ExercisePanel::handsTurned(dial::Hands at) {
    c.dial.showHands(at);
    followSweep();
    c.dial.canvas().update();
}

// While the child sets the end of "How long?", the shading follows the minute hand from the start.
void ExercisePanel::followSweep() {
    if (!shown || !task().dialFor(*shown).sweepFollowsHand) return;
    c.dial.Sweep.SpanAngle = dial::wrapDegrees(hands().minute - c.dial.Sweep.StartAngle);
}

bool ExercisePanel::handsMove() const {
    return shown && c.check->isEnabled() && task().controlOf(*shown) == AnswerControl::Hands;
}

// "12:45 Uhr" or "quatre heures moins le quart" is wider than the box: the answer shrinks to stay
// in view, down to a size still easily read; the words box holds each language's longest words
// at that size.
void ExercisePanel::fitAnswer(const QString& text) {
    TwipsLayout* layout = TwipsLayout::of(&window);
    if (!layout) return;
    const QFontMetricsF full(makeFont(kAnswerFont, layout->mapping().zoom()));
    const double room = c.answer->contentsRect().width() - 2 * full.averageCharWidth();
    const double needed = full.horizontalAdvance(text);
    FontSpec font = kAnswerFont;
    if (needed > room && room > 0)
        font.points =
            std::max(practicelook::kSmallestAnswerPoints, kAnswerFont.points * room / needed);
    layout->setWidgetFont(c.answer, font);
}

// Greyed out, saying why, when no speech engine has a voice for the program's language.
void ExercisePanel::refreshSay() {
    Speech& voice = speech();
    const bool on = voice.available(programLanguage());
    c.say->setEnabled(on);
    c.say->setToolTip(on ? QString() : voice.unavailableReason(programLanguage()));
}

void ExercisePanel::sayQuestion() {
    if (!c.say->isEnabled()) return;
    // At the end of a round, the round's result and what to practise next.
    const QString text = shown ? task().spoken(*shown, c.question.Caption)
                               : c.question.Caption + QLatin1Char(' ') + c.feedback.Caption;
    speech().say(words::spokenText(programLanguage(), text), programLanguage());
}

} // namespace practice
