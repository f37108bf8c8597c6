/*
 * Builds the About box and fills in its texts. The constructor places the icon, labels and buttons
 * over a canvas that draws the separator, but leaves title, version and description empty; setUp
 * supplies them, so it has to run before the box is shown. OK, clicked or pressed by key, closes
 * the box and then emits welcomeWanted, leaving the welcome screen to whoever receives the signal.
 */
#include "info/frmabout.h"

#include "draw/canvas.h"
#include "draw/colours.h"
#include "draw/controls.h"
#include "draw/twips.h"
#include "info/maker.h"
#include "info/programicon.h"
#include "info/sysinfo.h"
#include "platform/messages.h"
#include "platform/version.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>

using namespace platform;
using namespace draw;

namespace {

constexpr uint32_t kButtonFace = 0x8000000F; // the window's own background

} // namespace

frmAbout::frmAbout(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(twipsSize(5865, 3630));

    // The etched separator: a dark line with a white one just below it.
    Line1[1] = {225, 2430, 5657, 2430, colour::DarkGrey, 1};
    Line1[0] = {240, 2445, 5657, 2445, colour::White, 2};
    list.add(Line1[1]);
    list.add(Line1[0]);
    // Created before the other children, so it lies beneath them although it covers the whole box.
    auto* canvas = new Canvas(list, kButtonFace, this);
    canvas->setGeometry(rect());

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    setBackColor(picIcon, colour::Grey);
    picIcon->setPixmap(QPixmap::fromImage(programIcon()));
    picIcon->move(twipsToPixels(120), twipsToPixels(240));
    // Comes after the frame and pixmap are set, since the size hint counts both.
    picIcon->resize(picIcon->sizeHint()); // sizes itself to its picture

    const auto label = [this](const char* name, const Twips& box) {
        QLabel* l = makeLabel(this, name, QString(), box, {}, Qt::AlignLeft, kButtonFace);
        l->setAutoFillBackground(false);
        setForeColor(l, colour::Black);
        return l;
    };
    lblTitle = label("lblTitle", {1560, 120, 3135, 480});
    lblVersion = label("lblVersion", {1560, 600, 4095, 225});
    lblDescription = label("lblDescription", {1560, 960, 2895, 1410});
    lblDisclaimer = label("lblDisclaimer", {255, 2640, 3870, 585});
    lblDisclaimer->setText(maker::distribution());

    cmdOK = makeButton(this, "cmdOK", tr("OK"), {4245, 2640, 1467, 345});
    cmdSysInfo = makeButton(this, "cmdSysInfo", tr("&System Info..."), {4260, 3075, 1452, 345});
    // Qt acts on a default button only inside a QDialog; this is a plain QWidget, hence the
    // shortcuts below.
    cmdOK->setDefault(true);
    setTabOrder(cmdOK, cmdSysInfo);
    setFocusProxy(cmdOK);
    // Enter and Escape press OK, as in a dialog.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                                    QKeySequence(Qt::Key_Escape)}) {
        auto* shortcut = new QShortcut(key, this);
        // The keys work only while the focus is in this box, so they are not taken from other
        // widgets in the same window.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, cmdOK, &QPushButton::click);
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // Closing comes first, so receivers of the signal run after the box has been closed.
        closeWindow(this);
        emit welcomeWanted();
    });
    connect(cmdSysInfo, &QPushButton::clicked, this, [] { sysinfo::StartSysInfo(); });
}

QString frmAbout::makerLines() {
    const QString crlf = QStringLiteral("\r\n");
    return maker::notice() + crlf + crlf + maker::name() + crlf + maker::street() + crlf +
           maker::city() + crlf + maker::Telephone + crlf + maker::Site;
}

void frmAbout::setUp() {
    lblVersion->setText(versionText());
    lblTitle->setText(applicationTitle());
    setWindowTitle(tr("About %1").arg(applicationTitle()));
    lblDescription->setText(makerLines());
    cmdOK->setFocus();
}
