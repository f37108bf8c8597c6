/*
 * Lays out the information page as labels at fixed twip positions and turns one of them into a
 * clickable link. The constructor creates all labels and the Exit action but leaves the link
 * empty. setUp, which needs the constructor's layout, then fills and styles it. A click goes
 * through eventFilter, which hands the label's own text to the desktop as the address.
 */
#include "info/frmhelp.h"

#include "draw/colours.h"
#include "draw/controls.h"
#include "draw/twipslayout.h"
#include "info/maker.h"
#include "platform/desktop.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

using namespace platform;
using namespace draw;

frmhelp::frmhelp(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmhelp"));
    setWindowTitle(tr("Help 1 -- General Information"));
    const FontSpec font{kSansFace, 12, true};
    const FontSpec italic{kSansFace, 12, true, true};
    setBackColor(this, colour::White);
    // The labels' extent with its left and top margins repeated right and below: 15255 x 9495.
    auto* layout = new TwipsLayout(this, QRectF(0, 0, 15255, 9495));
    layout->setWindowFont(font);
    // The extent follows from the boxes below: the widest ends at 3240 + 8895 = 12135, plus the
    // left margin 3120 gives 15255; the lowest ends at 7080 + 375 = 7455, plus the top margin 2040
    // gives 9495. Moving an outer label means working it out again.
    resize(layout->sizeHint());
    const auto label = [&](const char* name, const QString& text, const Twips& box,
                           const FontSpec& f, uint32_t back = colour::White) {
        return makeLabel(this, name, text, box, f, Qt::AlignLeft, back);
    };
    Label1 = label("Label1",
                   tr("1. This is Educational FREEWARE and may be distributed "
                      "without charge."),
                   {3240, 2040, 8895, 495}, font);
    Label3 =
        label("Label3", tr("2. Other software is available at:  "), {3240, 2880, 4215, 375}, font);
    lblLink = label("lblLink", QString(), {5040, 3840, 4575, 375}, font, colour::CaptionText);
    Label5 = label("Label5", tr("3. Direct all questions to:"), {3120, 4920, 5415, 255}, font);
    Label6 = label("Label6", maker::name(), {4440, 6000, 4215, 255}, italic);
    Label7 = label("Label7", maker::street(), {4440, 6360, 3015, 495}, italic);
    Label8 = label("Label8", maker::city(), {4440, 6720, 1575, 375}, italic);
    Label9 = label("Label9", maker::Telephone, {4440, 7080, 1935, 375}, italic);
    lblLink->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so its mouse events are caught here.
    lblLink->installEventFilter(this);

    mnuExit = new QAction(tr("Exit"), this);
    addMenuItem(this, mnuExit, "mnuExit");
    connect(mnuExit, &QAction::triggered, this, [this] { closeWindow(this); });
}

void frmhelp::setUp() {
    // Without wrapping the address stays on one line.
    lblLink->setWordWrap(false);
    lblLink->setText(maker::Catalogue);
    setForeColor(lblLink, colour::Blue);
    TwipsLayout::of(this)->setWidgetFont(lblLink, {kSansFace, 12, true, false, true});
    TwipsLayout::of(this)->setSizedToContents(lblLink); // sized to its text
}

bool frmhelp::eventFilter(QObject* watched, QEvent* event) {
    // The release must fall inside the label: Qt still sends it here after a drag off the link,
    // and letting go outside then opens nothing.
    if (watched == lblLink && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        lblLink->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        // Whatever the desktop makes of it, the page stays as it is and says nothing.
        desktop().openAddress(lblLink->text());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
