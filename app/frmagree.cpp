#include "app/frmagree.h"

#include "draw/colours.h"
#include "draw/controls.h"
#include "draw/twips.h"
#include "platform/filechannel.h"
#include "platform/messages.h"
#include "platform/programdir.h"
#include "platform/programexit.h"
#include "platform/translations.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>

using namespace platform;
using namespace draw;

namespace {

// Only the first field of agree.dat counts, within this much; a real one is a few bytes.
constexpr qint64 kAgreeMaxBytes = 64 * 1024;
// Room for a long licence; a file past this would freeze the window for seconds.
constexpr qint64 kLicenseMaxBytes = 256 * 1024;

// license.txt is the legal text as written; license.<language>.txt, where present, is shown
// in its place for that language.
QString termsFile() {
    const QString language = programLanguage();
    if (language != QLatin1String("en")) {
        const QString path = dataFile(QStringLiteral("license.%1.txt").arg(language));
        if (QFileInfo::exists(path)) return path;
    }
    return dataFile(QStringLiteral("license.txt"));
}

} // namespace

frmAgree::frmAgree(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmAgree"));
    setWindowTitle(tr("License"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(9420, 8490));
}

// The controls are made only when the terms are to be shown: most starts never show them.
void frmAgree::buildControls() {
    if (Text1) return;
    Label1 = makeLabel(this, "Label1", tr("Software License Agreement"), {2400, 240, 3855, 495},
                       {kSansFace, 12, true}, Qt::AlignLeft, colour::CaptionText);
    Label1->setAutoFillBackground(false);
    Label2 = makeLabel(this, "Label2",
                       QString(40, QLatin1Char(' ')) +
                           tr("You must read the License Agreement in order to continue."),
                       {-1200, 720, 11895, 375}, {kSansFace, 9.75, true}, Qt::AlignLeft,
                       colour::CaptionText);
    Label2->setWordWrap(false);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setTabChangesFocus(true);
    setBackColor(Text1, colour::White);
    place(Text1, {1200, 1440, 7095, 4695});

    Option1 = new QRadioButton(tr("I accept terms of the  License."), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    place(Option1, {3480, 6360, 2655, 255});
    Option2 = new QRadioButton(tr("I do not accept terms of the  License."), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    place(Option2, {3480, 6720, 3255, 255});
    // Where the face that replaces MS Sans Serif runs wider, the caption still shows whole.
    for (QRadioButton* option : {Option1, Option2})
        option->resize(std::max(option->width(), option->sizeHint().width()), option->height());

    Command1 = makeButton(this, "Command1", tr("Next >"), {2640, 7200, 1815, 615});
    Command2 = makeButton(this, "Command2", tr("Cancel"), {4920, 7200, 1575, 615});

    setKeyboardOrder(this, {Text1, Option1, Option2, Command1, Command2});
    // The options are one stop, as on every desktop: Tab enters them at the chosen one (the
    // first while none is), the arrow keys move the choice, Tab goes on to Next. Qt moves the
    // stop to an option when it takes the focus; here it also follows the choice.
    tabStopAt(Option1);
    for (QRadioButton* option : {Option1, Option2})
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            if (on) tabStopAt(option);
        });
    connect(Command1, &QPushButton::clicked, this, &frmAgree::next);
    connect(Command2, &QPushButton::clicked, this, [] { endProgram(0); });
}

void frmAgree::tabStopAt(QRadioButton* option) {
    for (QRadioButton* each : {Option1, Option2})
        each->setFocusPolicy(each == option ? Qt::StrongFocus : Qt::ClickFocus);
}

void frmAgree::setUp() {
    FileChannel& file = fileChannel();
    file.close();
    file.open(agreementToRead(), FileChannel::Mode::Input, kAgreeMaxBytes,
              FileChannel::Beyond::Ignore);
    const Field first = file.readField();
    file.close();
    if (first.empty || first.text != QStringLiteral("no")) {
        finish();
        return;
    }
    buildControls();
    file.open(termsFile(), FileChannel::Mode::Input, kLicenseMaxBytes);
    termsText.clear();
    while (!file.atEnd())
        termsText += file.readLine() + QStringLiteral("\r\n");
    file.close();
    // The box shows the line breaks; the CR of each CR LF has no place in the widget.
    QString shown = termsText;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(shown);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect box = rect();
        box.moveCenter(screen->availableGeometry().center());
        move(box.topLeft());
    }
    show();
    Text1->setFocus();
}

void frmAgree::next() {
    if (!Option1->isChecked()) {
        endProgram(0);
        return;
    }
    try {
        FileChannel& file = fileChannel();
        file.close();
        file.open(agreementToWrite(), FileChannel::Mode::Output);
        file.writeLine(QStringLiteral("yes"));
        file.close();
    } catch (const Failure& failure) {
        messageBox(failure.message());
        endProgram(1);
        return;
    }
    finish();
}

void frmAgree::finish() {
    finished = true;
    close();
    emit accepted();
}

void frmAgree::closeEvent(QCloseEvent* event) {
    event->accept();
    // The close box declines the terms; closing after acceptance is the way on to the frame.
    if (!finished) endProgram(0);
}
