/*
 * Builds the View menu and keeps the face options in step with its check marks. An option made by
 * addOption starts from the settings, and a toggle stores the new value before the window is told.
 * Full Screen and Dial Only are not stored here; their toggles are just passed on. When the
 * classroom face or the projector decides an item, only its mark, state and tip change, so the
 * user's own choice is still there afterwards.
 */
#include "clock/dialviewmenu.h"

#include "clock/settingkeys.h"
#include "platform/settings.h"
#include "platform/speech.h"
#include "platform/translations.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <QWidget>

using namespace platform;

namespace {

// An option decided by another shows what that one shows, greyed, saying why; nothing is stored.
// One whose key the school's IT fixed (the key is the action's data) is greyed the same, saying
// who set it.
void showDecided(QAction* action, bool shown, bool decided, const QString& why) {
    // Without the blocker, setChecked would emit toggled, and a value that is merely displayed
    // would be stored as the user's choice and reported to the window.
    const QSignalBlocker quiet(action);
    action->setChecked(shown);
    const bool fixed = settings().fixed(action->data().toString());
    // A deciding option's reason wins over the note about a fixed key. With neither, the empty
    // text clears a tip left from before.
    const QString tip = decided ? why : fixed ? Settings::fixedNote() : QString();
    action->setEnabled(!decided && !fixed);
    action->setToolTip(tip);
    action->setStatusTip(tip);
}

QAction* addChoice(QMenu* menu, const QString& text, const char* name,
                   const QKeySequence& shortcut) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

} // namespace

// The handlers connected below capture this object's address, so it must not be copied or moved
// elsewhere while the menu is in use.
DialViewMenu::DialViewMenu(QWidget& window, Reactions reactions) : react(std::move(reactions)) {
    menu = new QMenu(tr("View"), &window);
    mnuView = menu->menuAction();
    addScreenChoices();
    menu->addSeparator();
    addTimeChoices();
    menu->addSeparator();
    addFaceChoices();
    menu->addSeparator();
    mnuFollowReadout =
        addOption("mnuFollowReadout", settingkeys::kFollowReadout, tr("Hands Follow the Readout"),
                  &face::Options::handsFollowReadout);
    mnuSnapFive = addOption("mnuSnapFive", settingkeys::kSnapToFive, tr("Snap to Five Minutes"),
                            &face::Options::snapToFive);
}

void DialViewMenu::addScreenChoices() {
    mnuProjector = addOption("mnuProjector", settingkeys::kProjector, tr("Projector"),
                             &face::Options::projector);
    mnuProjector->setShortcut(Qt::Key_F10);
    mnuFullScreen = addChoice(menu, tr("Full Screen"), "mnuFullScreen", Qt::Key_F11);
    mnuFullScreen->setCheckable(true);
    mnuDialOnly = addChoice(menu, tr("Dial Only"), "mnuDialOnly", Qt::CTRL | Qt::Key_D);
    mnuDialOnly->setCheckable(true);
    QObject::connect(mnuFullScreen, &QAction::toggled, menu,
                     [this](bool on) { react.fullScreenChosen(on); });
    QObject::connect(mnuDialOnly, &QAction::toggled, menu,
                     [this](bool on) { react.dialOnlyChosen(on); });
}

void DialViewMenu::addTimeChoices() {
    mnuTimeInWords = addOption("mnuTimeInWords", settingkeys::kTimeInWords, tr("Time in Words"),
                               &face::Options::timeInWords);
    mnuSayTime = addChoice(menu, tr("Say the Time"), "mnuSayTime", Qt::Key_F5);
    // Sets the item's first state; the connection below then follows voices that come or go while
    // the window is open.
    refreshSayTime();
    QObject::connect(&platform::speech(), &Speech::availabilityChanged, menu,
                     [this] { refreshSayTime(); });
    QObject::connect(mnuSayTime, &QAction::triggered, menu, [this] {
        if (mnuSayTime->isEnabled()) react.sayTime();
    });
    mnuTimeNow = addChoice(menu, tr("Time Now"), "mnuTimeNow", Qt::CTRL | Qt::Key_N);
    QObject::connect(mnuTimeNow, &QAction::triggered, menu, [this] { react.timeNow(); });
}

void DialViewMenu::addFaceChoices() {
    mnuClassroomFace = addOption("mnuClassroomFace", settingkeys::kClassroomFace,
                                 tr("Classroom Face"), &face::Options::classroomFace);
    mnuSecondHand = addOption("mnuSecondHand", settingkeys::kSecondHand, tr("Second Hand"),
                              &face::Options::secondHand);
    mnuMinuteNumbers = addOption("mnuMinuteNumbers", settingkeys::kMinuteNumbers,
                                 tr("Minute Numbers"), &face::Options::minuteNumbers);
    mnuRoman = addOption("mnuRoman", settingkeys::kRomanNumerals, tr("Roman Numerals"),
                         &face::Options::romanNumerals);
    mnuClearHands = addOption("mnuClearHands", settingkeys::kClearHands, tr("Clear Hands"),
                              &face::Options::clearHands);
    mnu24Hour = addOption("mnu24Hour", settingkeys::kTwentyFourHour, tr("24-Hour Time"),
                          &face::Options::twentyFourHour);
}

// A checkable View option, remembered for the user under its key.
QAction* DialViewMenu::addOption(const char* name, const QString& key, const QString& text,
                                 bool face::Options::*option) {
    // The member pointer picks which flag of the options this action stands for, so one function
    // and one handler serve them all.
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    // The key has to be on the action before showDecided runs, since that looks it up to see
    // whether the setting is fixed.
    action->setData(key);
    chosen.*option = platform::settings().flag(key, chosen.*option);
    showDecided(action, chosen.*option, false, QString());
    // A menu does not show its actions' tooltips by default, so the greyed item would otherwise
    // give no reason when pointed at.
    if (settings().fixed(key)) menu->setToolTipsVisible(true);
    QObject::connect(action, &QAction::toggled, menu, [this, option, key](bool on) {
        // A mark can differ from the stored choice while another option decides it. If an option
        // stored as off is shown ticked and then unticked, the value already matches, so nothing
        // is saved or reported.
        if (chosen.*option == on) return;
        platform::settings().setFlag(key, on);
        chosen.*option = on;
        react.optionChanged(option);
    });
    return action;
}

// Has to be called again whenever the classroom face or the projector changes. With the classroom
// face off, the same calls enable both items again, unless their keys are fixed.
void DialViewMenu::showHandChoices() {
    const bool on = face::classroomFaceShown(chosen);
    const QString why = tr("Set by Classroom Face");
    showDecided(mnuSecondHand, face::secondHandShown(chosen), on, why);
    showDecided(mnuClearHands, face::clearHandsShown(chosen), on, why);
    if (on) menu->setToolTipsVisible(true);
}

void DialViewMenu::showProjectorChoices(bool dialOnlyChosen, bool fullScreenShown) {
    const bool on = chosen.projector;
    const QString why = tr("Set by Projector");
    // The projector is added to the displayed mark, not to the option: a classroom face chosen as
    // off shows ticked while the projector is on and unticked once it goes off.
    showDecided(mnuClassroomFace, chosen.classroomFace || on, on, why);
    showDecided(mnuDialOnly, dialOnlyChosen || on, on, why);
    // This value is shown as given, so the caller must already have counted the projector in, as
    // DialScreen::fullScreenShown does.
    showDecided(mnuFullScreen, fullScreenShown, on, why);
    if (on) menu->setToolTipsVisible(true);
}

void DialViewMenu::refreshSayTime() {
    Speech& speech = platform::speech();
    const bool on = speech.available(programLanguage());
    // The reason is asked for only when there is no voice; otherwise the empty text clears the
    // earlier tip.
    const QString why = on ? QString() : speech.unavailableReason(programLanguage());
    mnuSayTime->setEnabled(on);
    mnuSayTime->setToolTip(why);
    mnuSayTime->setStatusTip(why);
    menu->setToolTipsVisible(!on);
}
