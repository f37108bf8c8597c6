/*
 * Shows the clock instructions as a heading above one large text label. The constructor places
 * both labels and the Exit action, but the text label stays empty until setUp fills it from
 * helpText.
 */
#include "info/frmhelp1.h"

#include "draw/colours.h"
#include "draw/controls.h"
#include "draw/twipslayout.h"

#include <QAction>
#include <QLabel>

using namespace draw;

frmHelp1::frmHelp1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmHelp1"));
    setWindowTitle(tr("Help"));
    setBackColor(this, colour::CaptionText);
    // The labels' extent with its left and top margins repeated right and below: 14775 x 7815.
    auto* layout = new TwipsLayout(this, QRectF(0, 0, 14775, 7815));
    // The extent follows from the boxes below: 2880 + 9015 + 2880 = 14775 across, and 2160 + 4575
    // = 6735 plus the heading's top 1080 = 7815 down.
    resize(layout->sizeHint());
    Label2 = makeLabel(this, "Label2", tr("Help"), {5640, 1080, 2295, 495}, {kSansFace, 13.5, true},
                       Qt::AlignHCenter, colour::CaptionText);
    Label1 = makeLabel(this, "Label1", QString(), {2880, 2160, 9015, 4575}, {kSansFace, 12, true},
                       Qt::AlignLeft, colour::CaptionText);
    mnuExit = new QAction(tr("Exit"), this);
    addMenuItem(this, mnuExit, "mnuExit");
    connect(mnuExit, &QAction::triggered, this, [this] { closeWindow(this); });
}

// Joins separately translated paragraphs with an empty line between them, so a translation can
// change one without touching the rest. Being static, it gives the text without a window.
QString frmHelp1::helpText() {
    const QString gap = QStringLiteral("\r\n\r\n");
    return tr("There are several ways in which you can use this program to teach a "
              "child how to tell time.") +
           gap + tr("1. Use the MINUTE button to increase the minutes by 5 units or 1 unit.") +
           gap + tr("2. Use the HOUR button to increase the hour by 1 unit.") + gap +
           tr("3. Use SET TIME button to set the time.") + gap +
           tr("4. Use the RANDOM TIME button to select a random time") + gap +
           tr("5. Use the SHOW/HIDE TIME button to make the digital time clock "
              "visible or invisible.") +
           gap + tr("6. Note that the hour hand moves exactly the way it does on a real clock.");
}

void frmHelp1::setUp() {
    Label1->setText(helpText());
}
