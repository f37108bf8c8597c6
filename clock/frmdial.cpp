#include "clock/frmdial.h"

#include "clock/dialcommands.h"
#include "clock/handinput.h"
#include "clock/timewords.h"
#include "clock/windowlook.h"
#include "draw/canvas.h"
#include "draw/controls.h"
#include "draw/twipslayout.h"
#include "platform/translations.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace platform;
using namespace draw;

namespace {

using windowlook::kWindowArea;

const Dial::Parts kDialParts{
    .minuteNumbers = true, .secondHand = true, .answers = false, .twelveCoverOverRim = true};

const FontSpec kWindowFont{kSansFace, 12, true};

LabelItem label(double left, double top, double width, double height, const QString& caption,
                Qt::Alignment alignment, const FontSpec& font = kWindowFont) {
    return labelItem(left, top, width, height, caption, alignment, font);
}

} // namespace

frmDial::frmDial(QWidget* parent)
    : QWidget(parent), Ihour(buttons.Ihour), cmdInc2(buttons.cmdInc2), Isecond(buttons.Isecond),
      RealClock(buttons.RealClock), cmdStop(buttons.cmdStop), SetTime(buttons.SetTime),
      RandomTime(buttons.RandomTime), HShow(buttons.HShow), Frame1(buttons.Frame1),
      Frame2(buttons.Frame2), Frame3(buttons.Frame3), Text4(readout.Text4), Text1(readout.Text1),
      Text2(readout.Text2), dialFace(*this, kDialParts, tr("Clock dial")),
      view(*this, menuReactions()), viewMenu(view.menu), mnuView(view.mnuView),
      mnuProjector(view.mnuProjector), mnuFullScreen(view.mnuFullScreen),
      mnuDialOnly(view.mnuDialOnly), mnuTimeInWords(view.mnuTimeInWords),
      mnuSayTime(view.mnuSayTime), mnuTimeNow(view.mnuTimeNow),
      mnuClassroomFace(view.mnuClassroomFace), mnuSecondHand(view.mnuSecondHand),
      mnuMinuteNumbers(view.mnuMinuteNumbers), mnuRoman(view.mnuRoman),
      mnuClearHands(view.mnuClearHands), mnu24Hour(view.mnu24Hour),
      mnuFollowReadout(view.mnuFollowReadout), mnuSnapFive(view.mnuSnapFive),
      Label14(dialFace.Numeral), Shape1(dialFace.Rim), Line2(dialFace.HourHand),
      Line5(dialFace.MinuteHand), Line6(dialFace.SecondHand), Line3(dialFace.Tick),
      Line4(dialFace.TickCover), MinuteNumber(dialFace.MinuteNumber), DayHour(dialFace.DayHour),
      options(view.options()), look(dialFace, options, Words), screen(*this, options),
      canvas(&dialFace.canvas()) {
    setObjectName(QStringLiteral("frmDial"));
    setWindowTitle(tr("Form1"));
    setBackColor(this, colour::White);
    // Laid out for a client area of 11340 x 9015 twips, scaled to whatever the window gets.
    auto* layout = new TwipsLayout(this, kWindowArea);
    layout->setWindowFont(kWindowFont);
    resize(layout->sizeHint());

    // Drawn items; the canvas below every widget paints them.
    Label2 = label(4440, 120, 735, 375, tr("Hour"), Qt::AlignLeft);
    Label3 = label(5400, 120, 1095, 375, tr("Minutes"), Qt::AlignLeft);
    Label4 = label(6480, 120, 1095, 255, tr("Seconds"), Qt::AlignHCenter);
    Label1 = label(5160, 480, 255, 495, QStringLiteral(":"), Qt::AlignHCenter, DialReadout::kFont);
    Label5 = label(6240, 480, 375, 615, QStringLiteral(":"), Qt::AlignHCenter, DialReadout::kFont);
    Label6 = label(3840, 7320, 5415, 855, tr("You must stop the clock in order to exit."),
                   Qt::AlignLeft);
    Words = face::wordsLine();
    // The readout's labels stand among the dial's items, as they always have.
    dialFace.stack(Dial::Layer::BeneathRim, Label2);
    dialFace.stack(Dial::Layer::BeneathRim, Label3);
    dialFace.stack(Dial::Layer::OverRim, Label1);
    dialFace.stack(Dial::Layer::OverHands, Label4);
    dialFace.stack(Dial::Layer::OverHands, Label5);
    dialFace.stack(Dial::Layer::Top, Label6);
    dialFace.stack(Dial::Layer::Top, Words);
    dialFace.build();
    layout->addFill(canvas);
    hands = new HandInput(dialFace, *this);
    buildControls();
    buildMenus();
    Line6.Visible = face::secondHandShown(options);
    hands->setSnapToFive(options.snapToFive);
    view.showHandChoices();
    showDialOnly();
    showProjectorChoices();
    updateFace();
}

void frmDial::buildControls() {
    buttons.build(*this);
    readout.build(*this);
    // Left column, readout, dial, right column.
    setKeyboardOrder(this, {SetTime, RandomTime, HShow, Text4, Text1, Text2, canvas, Ihour, cmdInc2,
                            Isecond, RealClock, cmdStop});
    screen.setParts({Ihour, cmdInc2, Isecond, RealClock, cmdStop, SetTime, RandomTime, HShow,
                     Frame1, Frame2, Frame3, Text4, Text1, Text2},
                    {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6});
    buttons.connectTo(
        *this, [this] { runRealClock(); }, [this] { clockRun.stop(); });
    connect(Text4, &QLineEdit::textEdited, this, &frmDial::readoutChanged);
    connect(Text1, &QLineEdit::textEdited, this, &frmDial::readoutChanged);
}

void frmDial::runRealClock() {
    clockRun.start();
    // The window is closed only once no run is left to touch it.
    if (!clockRun.running() && closeWanted) closeWindow(this);
}

void frmDial::closeEvent(QCloseEvent* event) {
    if (clockRun.running()) {
        closeWanted = true;
        event->ignore();
        return;
    }
    event->accept();
    // The projector's full screen goes with its window; the choice stays for the next time.
    screen.leave();
    if (fullScreenShown() && !screen.fullScreenChosen()) emit fullScreenWanted(false);
}

frmDial::~frmDial() = default;

// Off, an afternoon hour goes back to the 12-hour dial's count: 13 is 1, 0 is 12.
void frmDial::setTwentyFourHour(bool on) {
    if (!on) readout.toTwelveHour();
    updateFace();
    describeTime();
    canvas->update();
}

// The words are taken from where the hands stand, not from the boxes, so a typed time is not
// described until the hands are placed there. timeOnHands() needs a non-const view, hence the
// cast.
QString frmDial::timeInWords() const {
    return words::timeInWords(programLanguage(), timeOnHands(const_cast<frmDial&>(*this)));
}

QWidget* frmDial::dialWidget() const {
    return canvas;
}

void frmDial::readoutChanged() {
    if (options.handsFollowReadout) placeHandsFromReadout(*this);
}

void frmDial::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateFace();
}

void frmDial::updateFace() {
    const bool dialOnly = screen.dialOnly();
    look.update(dialOnly, !dialOnly && readoutShown(),
                dialOnly ? screen.readoutBefore() : readoutShown());
}

void frmDial::describeTime() {
    look.describe(timeInWords());
}

void frmDial::setDialOnly(bool on) {
    screen.chooseDialOnly(on);
    showDialOnly();
    showProjectorChoices();
}

void frmDial::showDialOnly() {
    if (!screen.showDialOnly(readoutShown())) return;
    updateFace();
    refresh();
}

void frmDial::setUp() {
    dialFace.setUp();
    dialFace.setRoman(options.romanNumerals);
    applyClassroomFace();
    placeHandsFromReadout(*this);
    refresh();
}

void frmDial::refresh() {
    canvas->update();
}

void frmDial::showReadout(bool shown) {
    readout.show(shown);
    const TwipsMapping map = canvas->mapping();
    canvas->update(paintedBounds(Label1, map).united(paintedBounds(Label5, map)));
    updateFace(); // the top of the dial may have room for every minute's number now
}

// Every placement gives a hand the plain face's look and length; the clear hands and the
// classroom face's lengths are put back on it here.
void frmDial::handMoved(const LineItem& before, const LineItem& now) {
    look.handPlaced(now);
    canvas->updateLine(before, now);
    // Every placement moves the minute hand first and the hour hand last: describe once, after.
    if (&now == &Line2) describeTime();
}
