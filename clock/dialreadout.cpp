/*
 * Makes the three digit boxes and passes their text in and out unparsed, while the two colons are
 * drawn items that belong to the caller and are held by reference. build has to run before the
 * other methods, because the box pointers are null until then.
 */
#include "clock/dialreadout.h"

#include "clock/readout.h"
#include "clock/timeofday.h"
#include "draw/controls.h"
#include "platform/numbers.h"

#include <QLineEdit>
#include <cmath>

using namespace platform;
using namespace draw;

DialReadout::DialReadout(LabelItem& first, LabelItem& second) : colon1(first), colon2(second) {}

void DialReadout::build(QWidget& window) {
    Text4 = makeTextBox(&window, "Text4", QStringLiteral("12"), {4440, 480, 735, 600}, kFont,
                        Qt::AlignHCenter);
    Text1 = makeTextBox(&window, "Text1", QStringLiteral("00"), {5520, 480, 735, 600}, kFont,
                        Qt::AlignHCenter);
    Text2 = makeTextBox(&window, "Text2", QStringLiteral("00"), {6600, 480, 735, 660}, kFont,
                        Qt::AlignLeft);
    Text4->setAccessibleName(tr("Hours"));
    Text1->setAccessibleName(tr("Minutes"));
    Text2->setAccessibleName(tr("Seconds"));
}

QString DialReadout::hours() const {
    return Text4->text();
}

QString DialReadout::minutes() const {
    return Text1->text();
}

QString DialReadout::seconds() const {
    return Text2->text();
}

void DialReadout::setHours(const QString& text) {
    Text4->setText(text);
}

void DialReadout::setMinutes(const QString& text) {
    Text1->setText(text);
}

void DialReadout::setSeconds(const QString& text) {
    Text2->setText(text);
}

bool DialReadout::shown() const {
    return !Text1->isHidden();
}

void DialReadout::show(bool on) {
    Text4->setVisible(on);
    Text1->setVisible(on);
    Text2->setVisible(on);
    // The colons are not widgets, so setting the flag alone does not redraw them; the caller has
    // to repaint their area.
    colon1.Visible = on;
    colon2.Visible = on;
}

void DialReadout::toTwelveHour() {
    if (const auto h = strictNumber(hours()); h && *h == std::floor(*h)) {
        // Hours 1 to 12, and anything below 0 or above 23, stay as typed. "15" becomes 3; the
        // range test also comes before the cast, so the int conversion cannot overflow.
        if (*h == 0 || (*h >= 13 && *h <= 23))
            setHours(readout::textOf(TimeOfDay::twelveHour(static_cast<int>(*h))));
    }
}
