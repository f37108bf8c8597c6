#include "clock/frmdial.h"

#include "clock/dialcommands.h"
#include "clock/handinput.h"
#include "clock/readout.h"
#include "clock/realtimemode.h"
#include "clock/timewords.h"
#include "clock/windowlook.h"
#include "draw/canvas.h"
#include "draw/twips.h"
#include "draw/twipslayout.h"
#include "draw/windows.h"
#include "platform/filechannel.h"
#include "platform/numbers.h"
#include "platform/programdir.h"
#include "platform/translations.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using namespace platform;

namespace {

using windowlook::kButtonFont;
using windowlook::kWindowArea;

const Dial::Parts kDialParts{
    .minuteNumbers = true, .secondHand = true, .answers = false, .twelveCoverOverRim = true};

const FontSpec kWindowFont{kSansFace, 12, true};
const FontSpec kReadoutFont{kSansFace, 24, true};

LabelItem label(double left, double top, double width, double height, const QString& caption,
                Qt::Alignment alignment, const FontSpec& font = kWindowFont) {
    return labelItem(left, top, width, height, caption, alignment, font);
}

} // namespace

frmDial::frmDial(QWidget* parent)
    : QWidget(parent), dialFace(*this, kDialParts, tr("Clock dial")), view(*this, menuReactions()),
      viewMenu(view.menu), mnuView(view.mnuView), mnuProjector(view.mnuProjector),
      mnuFullScreen(view.mnuFullScreen), mnuDialOnly(view.mnuDialOnly),
      mnuTimeInWords(view.mnuTimeInWords), mnuSayTime(view.mnuSayTime), mnuTimeNow(view.mnuTimeNow),
      mnuClassroomFace(view.mnuClassroomFace), mnuSecondHand(view.mnuSecondHand),
      mnuMinuteNumbers(view.mnuMinuteNumbers), mnuRoman(view.mnuRoman),
      mnuClearHands(view.mnuClearHands), mnu24Hour(view.mnu24Hour),
      mnuFollowReadout(view.mnuFollowReadout), mnuSnapFive(view.mnuSnapFive),
      Label14(dialFace.Numeral), Shape1(dialFace.Rim), Line2(dialFace.HourHand),
      Line5(dialFace.MinuteHand), Line6(dialFace.SecondHand), Line3(dialFace.Tick),
      Line4(dialFace.TickCover), MinuteNumber(dialFace.MinuteNumber), DayHour(dialFace.DayHour),
      options(view.options()), look(dialFace, options, Words), canvas(&dialFace.canvas()) {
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
    Label1 = label(5160, 480, 255, 495, QStringLiteral(":"), Qt::AlignHCenter, kReadoutFont);
    Label5 = label(6240, 480, 375, 615, QStringLiteral(":"), Qt::AlignHCenter, kReadoutFont);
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
    connectControls();
    Line6.Visible = face::secondHandShown(options);
    hands->setSnapToFive(options.snapToFive);
    view.showHandChoices();
    showDialOnly(options.projector);
    showProjectorChoices();
    updateFace();
}

void frmDial::buildControls() {
    // Frames first, so that the buttons placed over them stack above.
    Frame3 = makeFrame(this, "Frame3", tr("Adjustments"), {9000, 120, 1935, 3495}, kButtonFont,
                       colour::White);
    Frame2 = makeFrame(this, "Frame2", tr("Real Time"), {9120, 3840, 1815, 2295}, kButtonFont,
                       colour::White);
    Frame1 = makeFrame(this, "Frame1", tr("Set Time"), {240, 1440, 2055, 3735}, kButtonFont,
                       colour::White);

    Ihour = makeButton(this, "Ihour", tr("Increase Hour + 1"), {9240, 600, 1455, 735}, kButtonFont);
    cmdInc2 = makeButton(this, "cmdInc2", tr("Increase Minutes +1"), {9240, 1560, 1455, 735},
                         kButtonFont);
    Isecond = makeButton(this, "Isecond", tr("Increase Minutes +5"), {9240, 2520, 1455, 735},
                         kButtonFont);
    RealClock =
        makeButton(this, "RealClock", tr("Start Real Clock"), {9360, 4200, 1335, 735}, kButtonFont);
    cmdStop =
        makeButton(this, "cmdStop", tr("Stop Real Clock"), {9360, 5040, 1335, 735}, kButtonFont);
    SetTime = makeButton(this, "SetTime", tr("SetTime"), {480, 1920, 1455, 735}, kButtonFont);
    RandomTime =
        makeButton(this, "RandomTime", tr("Random Time"), {480, 3000, 1455, 735}, kButtonFont);
    HShow = makeButton(this, "HShow", tr("Hide/Show Time"), {480, 4080, 1455, 735}, kButtonFont);

    Text4 = makeTextBox(this, "Text4", QStringLiteral("12"), {4440, 480, 735, 600}, kReadoutFont,
                        Qt::AlignHCenter);
    Text1 = makeTextBox(this, "Text1", QStringLiteral("00"), {5520, 480, 735, 600}, kReadoutFont,
                        Qt::AlignHCenter);
    Text2 = makeTextBox(this, "Text2", QStringLiteral("00"), {6600, 480, 735, 660}, kReadoutFont,
                        Qt::AlignLeft);

    Text4->setAccessibleName(tr("Hours"));
    Text1->setAccessibleName(tr("Minutes"));
    Text2->setAccessibleName(tr("Seconds"));
    // Left column, readout, dial, right column.
    setKeyboardOrder(this, {SetTime, RandomTime, HShow, Text4, Text1, Text2, canvas, Ihour, cmdInc2,
                            Isecond, RealClock, cmdStop});
}

void frmDial::connectControls() {
    connect(Ihour, &QPushButton::clicked, this, [this] { commands::increaseHour(*this); });
    connect(cmdInc2, &QPushButton::clicked, this, [this] { commands::increaseMinutes(*this, 1); });
    connect(Isecond, &QPushButton::clicked, this, [this] { commands::increaseMinutes(*this, 5); });
    connect(RandomTime, &QPushButton::clicked, this, [this] { commands::randomTime(*this); });
    connect(HShow, &QPushButton::clicked, this, [this] { commands::hideShowTime(*this); });
    connect(SetTime, &QPushButton::clicked, this, [this] { commands::setTime(*this); });
    connect(RealClock, &QPushButton::clicked, this, &frmDial::runRealClock);
    connect(cmdStop, &QPushButton::clicked, this, [this] { clockRun.stop(); });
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
    leavingFrame = true;
    if (fullScreenShown() && !fullScreenChosen) emit fullScreenWanted(false);
}

frmDial::~frmDial() = default;

QRectF frmDial::dialOnlyArea() const {
    return face::dialOnlyArea(options.minuteNumbers, options.timeInWords,
                              face::classroomFaceShown(options));
}

// Off, an afternoon hour goes back to the 12-hour dial's count: 13 is 1, 0 is 12.
void frmDial::setTwentyFourHour(bool on) {
    if (!on) {
        if (const auto h = strictNumber(hours()); h && *h == std::floor(*h)) {
            if (*h == 0 || (*h >= 13 && *h <= 23))
                setHours(readout::textOf(TimeOfDay::twelveHour(static_cast<int>(*h))));
        }
    }
    updateFace();
    describeTime();
    canvas->update();
}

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
    look.update(dialOnly, !dialOnly && readoutShown(),
                dialOnly ? readoutBeforeDialOnly : readoutShown());
}

void frmDial::describeTime() {
    look.describe(timeInWords());
}

void frmDial::setDialOnly(bool on) {
    dialOnlyChosen = on;
    showDialOnly(on || options.projector);
    showProjectorChoices();
}

// The dial alone, scaled to fill the window: everything else is hidden, and shown again as it
// was when the view is left.
void frmDial::showDialOnly(bool on) {
    if (on == dialOnly) return;
    dialOnly = on;
    const std::array<QWidget*, 14> widgets{Ihour,   cmdInc2,    Isecond, RealClock, cmdStop,
                                           SetTime, RandomTime, HShow,   Frame1,    Frame2,
                                           Frame3,  Text4,      Text1,   Text2};
    const std::array<LabelItem*, 6> labels{&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    if (on) {
        readoutBeforeDialOnly = readoutShown();
        shownBefore.clear();
        for (QWidget* w : widgets)
            shownBefore.push_back(!w->isHidden());
        for (LabelItem* l : labels)
            shownBefore.push_back(l->Visible);
    }
    size_t i = 0;
    for (QWidget* w : widgets)
        w->setVisible(!on && shownBefore[i++]);
    for (LabelItem* l : labels)
        l->Visible = !on && shownBefore[i++];
    TwipsLayout::of(this)->setDesign(on ? dialOnlyArea() : kWindowArea);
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

QString frmDial::hours() const {
    return Text4->text();
}

QString frmDial::minutes() const {
    return Text1->text();
}

QString frmDial::seconds() const {
    return Text2->text();
}

void frmDial::setHours(const QString& text) {
    Text4->setText(text);
}

void frmDial::setMinutes(const QString& text) {
    Text1->setText(text);
}

void frmDial::setSeconds(const QString& text) {
    Text2->setText(text);
}

// The boxes' own visibility flag, whether or not the window is on screen.
bool frmDial::readoutShown() const {
    return !Text1->isHidden();
}

void frmDial::showReadout(bool shown) {
    Text4->setVisible(shown);
    Text1->setVisible(shown);
    Text2->setVisible(shown);
    Label1.Visible = shown;
    Label5.Visible = shown;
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
