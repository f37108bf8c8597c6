/*
 * Lays out the yellow backdrop with title, version and maker's notice, and keeps the user from
 * closing it. The constructor makes the labels, setUp() fills in the version, and closeEvent()
 * refuses every close until closeByProgram() has set the flag it reads.
 */
#include "app/frmwelcome.h"

#include "draw/colours.h"
#include "draw/controls.h"
#include "draw/twipslayout.h"
#include "info/maker.h"
#include "platform/version.h"

#include <QCloseEvent>
#include <QLabel>

using namespace platform;
using namespace draw;

frmWelcome::frmWelcome(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmWelcome"));
    setWindowTitle(tr("Welcome"));
    // The labels' extent with its left and top margins repeated right and below: 16215 x 10695.
    auto* layout = new TwipsLayout(this, QRectF(0, 0, 16215, 10695));
    layout->setWindowFont({kSerifFace, 20.25, true});
    resize(layout->sizeHint());
    setBackColor(this, colour::LightYellow);
    setForeColor(this, colour::WindowText);

    const auto yellowLabel = [this](const char* name, const QString& text, const Twips& box,
                                    double points) {
        QLabel* l = makeLabel(this, name, text, box, {kSerifFace, points, true, true},
                              Qt::AlignHCenter, colour::LightYellow);
        setForeColor(l, colour::WindowText);
        return l;
    };
    Label3 = yellowLabel("Label3", QStringLiteral("Horavio"), {3720, 2520, 8775, 1215}, 48);
    Label5 = yellowLabel("Label5", QString(), {5640, 5280, 4455, 495}, 22.5);
    Label4 = yellowLabel("Label4", maker::notice(), {5400, 6360, 5175, 495}, 14.25);
    Label1 = yellowLabel("Label1", maker::name(), {5880, 7680, 3735, 495}, 14.25);
}

// The constructor leaves Label5 empty, so the version shows only once this has run;
// MDIForm1::openWelcome() calls it before the window is shown.
void frmWelcome::setUp() {
    Label5->setText(versionText());
}

void frmWelcome::closeByProgram() {
    // The flag goes first: closeEvent() reads it during the close, and while it is false the
    // window ignores the request and stays.
    closable = true;
    closeWindow(this);
}

void frmWelcome::closeEvent(QCloseEvent* event) {
    if (closable)
        event->accept();
    else
        event->ignore();
}
