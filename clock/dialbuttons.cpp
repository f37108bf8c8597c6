/*
 * Makes the clock window's frames and buttons, then ties each button's click to a command on the
 * view or to the caller's start and stop. build() has to run before connectTo(), as the button
 * pointers are null until then. The buttons are children of the window, not of the frames they
 * appear in.
 */
#include "clock/dialbuttons.h"

#include "clock/dialcommands.h"
#include "clock/windowlook.h"
#include "draw/colours.h"
#include "draw/controls.h"

#include <QGroupBox>

using namespace draw;
using windowlook::kButtonFont;

void DialButtons::build(QWidget& w) {
    QWidget* window = &w;
    Frame3 = makeFrame(window, "Frame3", tr("Adjustments"), {9000, 120, 1935, 3495}, kButtonFont,
                       colour::White);
    Frame2 = makeFrame(window, "Frame2", tr("Real Time"), {9120, 3840, 1815, 2295}, kButtonFont,
                       colour::White);
    Frame1 = makeFrame(window, "Frame1", tr("Set Time"), {240, 1440, 2055, 3735}, kButtonFont,
                       colour::White);
    // Places are therefore the window's own: this button's left edge at 9240 falls inside Frame3,
    // which runs from 9000 to 10935.
    Ihour =
        makeButton(window, "Ihour", tr("Increase Hour + 1"), {9240, 600, 1455, 735}, kButtonFont);
    cmdInc2 = makeButton(window, "cmdInc2", tr("Increase Minutes +1"), {9240, 1560, 1455, 735},
                         kButtonFont);
    Isecond = makeButton(window, "Isecond", tr("Increase Minutes +5"), {9240, 2520, 1455, 735},
                         kButtonFont);
    RealClock = makeButton(window, "RealClock", tr("Start Real Clock"), {9360, 4200, 1335, 735},
                           kButtonFont);
    cmdStop =
        makeButton(window, "cmdStop", tr("Stop Real Clock"), {9360, 5040, 1335, 735}, kButtonFont);
    SetTime = makeButton(window, "SetTime", tr("SetTime"), {480, 1920, 1455, 735}, kButtonFont);
    RandomTime =
        makeButton(window, "RandomTime", tr("Random Time"), {480, 3000, 1455, 735}, kButtonFont);
    HShow = makeButton(window, "HShow", tr("Hide/Show Time"), {480, 4080, 1455, 735}, kButtonFont);
}

void DialButtons::connectTo(DialView& v, std::function<void()> start, std::function<void()> stop) {
    const auto on = [](QPushButton* button, std::function<void()> command) {
        // The button is also the connection's context, so the command goes when the button does.
        // The commands hold the view by reference, so it must outlive the clicks; a second
        // connectTo() would run each command twice per click.
        QObject::connect(button, &QPushButton::clicked, button, std::move(command));
    };
    on(Ihour, [&v] { commands::increaseHour(v); });
    on(cmdInc2, [&v] { commands::increaseMinutes(v, 1); });
    on(Isecond, [&v] { commands::increaseMinutes(v, 5); });
    on(RandomTime, [&v] { commands::randomTime(v); });
    on(HShow, [&v] { commands::hideShowTime(v); });
    on(SetTime, [&v] { commands::setTime(v); });
    on(RealClock, std::move(start));
    on(cmdStop, std::move(stop));
}
