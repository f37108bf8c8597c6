#include "info/frmguide.h"

#include "draw/colours.h"
#include "draw/controls.h"
#include "draw/fonts.h"
#include "info/guidehtml.h"
#include "platform/translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QKeySequence>
#include <QTextBrowser>
#include <QTextFrame>
#include <QUrl>
#include <QVBoxLayout>

using namespace platform;
using namespace draw;
using namespace guidehtml;

namespace {

// Lines much longer than this are hard to read; a wider window gets white space either side.
constexpr int kTextEms = 42;

const char* const kAnchors[] = {"hands",       "view",       "practice", "children",
                                "teachercode", "worksheets", "server"};

QString section(const QString& heading, frmGuide::Part part) {
    return QStringLiteral("<h2><a name=\"%1\"></a>").arg(kAnchors[int(part)]) +
           heading.toHtmlEscaped() + QStringLiteral("</h2>");
}

} // namespace

frmGuide::frmGuide(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmGuide"));
    setWindowTitle(tr("Guide"));
    setBackColor(this, colour::White);
    txtGuide = new QTextBrowser(this);
    txtGuide->setObjectName(QStringLiteral("txtGuide"));
    txtGuide->setFrameShape(QFrame::NoFrame);
    txtGuide->setOpenLinks(false);
    setBackColor(txtGuide, colour::White);
    setForeColor(txtGuide, colour::Black);
    txtGuide->setFont(makeFont({kSansFace, 14}));
    txtGuide->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtGuide);

    mnuExit = new QAction(tr("Exit"), this);
    addMenuItem(this, mnuExit, "mnuExit");
    connect(mnuExit, &QAction::triggered, this, [this] { closeWindow(this); });
}

QStringList frmGuide::headings() {
    return {tr("Move the hands"),     tr("The View menu"),    tr("Practice"),
            tr("The class list"),     tr("The teacher code"), tr("Worksheets"),
            tr("The school's server")};
}

void frmGuide::setUp(const QString& pictureFolder) {
    const QStringList heading = headings();
    const QString view = shown("frmDial", "View");
    const QString practice = shown("MDIForm1", "Practice");
    QString html = QStringLiteral("<h1>") +
                   tr("A short guide for teachers and parents").toHtmlEscaped() +
                   QStringLiteral("</h1>");
    //: %1 is the clock window's View menu, %2 the main menu's Practice.
    html += paragraph(tr("The help pages describe the buttons. This guide shows what else the "
                         "program can do: moving the hands by hand, the %1 menu, and %2, where a "
                         "child works alone.")
                          .toHtmlEscaped()
                          .arg(view, practice));
    //: %1 is the main menu's Teacher.
    html += paragraph(tr("The last four parts are about the teacher's work, under %1 on the main "
                         "menu: the class list, the teacher code, worksheets and the school's "
                         "server.")
                          .toHtmlEscaped()
                          .arg(shown("MDIForm1", "Teacher")));
    html += section(heading[0], Part::Hands) + picture(pictureFolder, QStringLiteral("hands")) +
            handsPart();
    html += section(heading[1], Part::ViewMenu) + picture(pictureFolder, QStringLiteral("view")) +
            viewMenuPart();
    html += section(heading[2], Part::Practice) +
            picture(pictureFolder, QStringLiteral("practice")) + practicePart();
    html += section(heading[3], Part::Children) +
            picture(pictureFolder, QStringLiteral("children")) + childrenPart();
    html += section(heading[4], Part::TeacherCode) + teacherCodePart();
    html += section(heading[5], Part::Worksheets) + worksheetsPart();
    html += section(heading[6], Part::Server) + serverPart();
    txtGuide->setHtml(html);
    fitTextWidth();
}

void frmGuide::showPart(Part part) {
    txtGuide->scrollToAnchor(QLatin1String(kAnchors[int(part)]));
}

// A picture in the program's language when there is one (menus show words), else the English
// one; none at all when neither can be read.
QString frmGuide::picture(const QString& folder, const QString& name) {
    const QString language = programLanguage();
    QImage image(QStringLiteral("%1/%2_%3.png").arg(folder, name, language));
    if (image.isNull()) image.load(QStringLiteral("%1/%2.png").arg(folder, name));
    if (image.isNull()) return QString();
    const QUrl url(QStringLiteral("guide-%1.png").arg(name));
    txtGuide->document()->addResource(QTextDocument::ImageResource, url, image);
    return QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
        .arg(url.toString())
        .arg(image.width())
        .arg(image.height());
}

// Moving the hands by mouse, finger, pen and keys.
QString frmGuide::handsPart() {
    const QString view = shown("frmDial", "View");
    QString html;
    html += paragraph(tr("Drag the long minute hand round the dial with the mouse, a finger or a "
                         "whiteboard pen. It snaps to whole minutes, and the short hour hand moves "
                         "on with it as on a real clock; past the 12 it carries into the next "
                         "hour.")
                          .toHtmlEscaped());
    //: %1 is the View menu's Snap to Five Minutes, %2 the View menu.
    html += paragraph(tr("Hold Shift while dragging to move in steps of five minutes, or tick %1 "
                         "on the %2 menu to move in fives all the time. The hour hand can be "
                         "dragged too: the minute hand then turns twelve times as fast. The hour "
                         "and minute boxes of the readout follow the hands.")
                          .toHtmlEscaped()
                          .arg(shown("frmDial", "Snap to Five Minutes"), view));
    html += paragraph(tr("With the keyboard, click the dial or Tab to it. The Left and Right arrow "
                         "keys step one minute back or on (with Shift, five), Page Up and Page "
                         "Down one hour, and Home sets the clock to twelve o'clock.")
                          .toHtmlEscaped());
    return html;
}

// The View menu, an item at a time.
QString frmGuide::viewMenuPart() {
    const QString view = shown("frmDial", "View");
    QString html;
    //: %1 is the clock window's View menu.
    html += paragraph(tr("The clock window's %1 menu changes what the dial shows. What you tick "
                         "there is kept for next time.")
                          .toHtmlEscaped()
                          .arg(view));
    const QString words = shown("frmDial", "Time in Words");
    const QString say = shown("frmDial", "Say the Time");
    const QString now = shown("frmDial", "Time Now");
    const QString classroom = shown("frmDial", "Classroom Face");
    const QString second = shown("frmDial", "Second Hand");
    const QString minutes = shown("frmDial", "Minute Numbers");
    const QString roman = shown("frmDial", "Roman Numerals");
    const QString clear = shown("frmDial", "Clear Hands");
    const QString day = shown("frmDial", "24-Hour Time");
    const QString follow = shown("frmDial", "Hands Follow the Readout");
    html += list(
        QStringList{
            //: %1 is the View menu's Time in Words, %2 the clock window's Hide/Show Time button.
            tr("%1 writes the time in words under the dial, such as \"quarter past three\"; %2 "
               "hides and shows the words with the digits.")
                .toHtmlEscaped()
                .arg(words, shown("frmDial", "Hide/Show Time")),
            //: %1 is the View menu's Say the Time, %2 its shortcut key.
            tr("%1 (%2) says the time aloud. It is greyed out when the computer has no speech "
               "engine.")
                .toHtmlEscaped()
                .arg(say, keys(Qt::Key_F5)),
            //: %1 is the View menu's Time Now, %2 its shortcut key.
            tr("%1 (%2) sets the clock to the computer's time of day.")
                .toHtmlEscaped()
                .arg(now, keys(Qt::CTRL | Qt::Key_N)),
            //: %1 is the View menu's Classroom Face, %2 its Second Hand, %3 its Clear Hands.
            tr("%1, for a projector, draws the numerals and the time in words twice the size, with "
               "clear hands and no second hand. While it is on, %2 and %3 are greyed out; turned "
               "off, they are back as you set them.")
                .toHtmlEscaped()
                .arg(classroom, second, clear),
            //: %1 is the View menu's Second Hand.
            tr("%1 shows or hides the second hand.").toHtmlEscaped().arg(second),
            //: %1 is the View menu's Minute Numbers.
            tr("%1 writes the minutes, 5 to 55, round the dial; when the dial is large, every "
               "minute "
               "gets its number.")
                .toHtmlEscaped()
                .arg(minutes),
            //: %1 is the View menu's Roman Numerals.
            tr("%1 writes the hours as Roman numerals, I to XII, as on many church and station "
               "clocks; four is IV, as children read it in books.")
                .toHtmlEscaped()
                .arg(roman),
            //: %1 is the View menu's Clear Hands.
            tr("%1 draws a dark blue hour hand and a thinner, nearly black minute hand that are "
               "easy "
               "to tell apart.")
                .toHtmlEscaped()
                .arg(clear),
            //: %1 is the View menu's 24-Hour Time.
            tr("%1 makes the hour box count from 0 to 23 and shows 13 to 24 on the dial.")
                .toHtmlEscaped()
                .arg(day),
            //: %1 is the View menu's Hands Follow the Readout, %2 the clock window's SetTime
            //: button.
            tr("%1: every button that changes the hour or the minutes moves the hands too, without "
               "pressing %2.")
                .toHtmlEscaped()
                .arg(follow, shown("frmDial", "SetTime")),
        } +
        viewScreenItems(classroom));
    return html;
}

// The View menu's items that change how much of the screen the clock window takes.
QStringList frmGuide::viewScreenItems(const QString& classroom) {
    const QString full = shown("frmDial", "Full Screen");
    const QString dialOnly = shown("frmDial", "Dial Only");
    const QString projector = shown("frmDial", "Projector");
    return {
        //: %1 is the View menu's Full Screen, %2 its shortcut key.
        tr("%1 (%2) fills the whole screen; %2 or Esc leaves it.")
            .toHtmlEscaped()
            .arg(full, keys(Qt::Key_F11)),
        //: %1 is the View menu's Dial Only, %2 its shortcut key.
        tr("%1 (%2) leaves only the dial, as large as it will go, for a projector or a "
           "whiteboard; %2 again brings everything back.")
            .toHtmlEscaped()
            .arg(dialOnly, keys(Qt::CTRL | Qt::Key_D)),
        //: %1 is the View menu's Projector, %2 its shortcut key, %3 Classroom Face, %4 Dial Only,
        //: %5 Full Screen.
        tr("%1 (%2) turns on %3, %4 and %5 together, for the whole class to see; %2 again "
           "brings each back as it was, and Esc leaves it.")
            .toHtmlEscaped()
            .arg(projector, keys(Qt::Key_F10), classroom, dialOnly, full),
    };
}

// Practice, its exercises and levels, and the teacher's view.
QString frmGuide::practicePart() {
    const QString practice = shown("MDIForm1", "Practice");
    QString html;
    //: %1 is the main menu's Practice.
    html += paragraph(tr("%1 on the main menu lets a child practise alone, in rounds of ten. "
                         "There are three exercises:")
                          .toHtmlEscaped()
                          .arg(practice));
    html += list({
        //: %1 is the exercise Set the clock, %2 Practice's Check button.
        tr("%1: a time is given in digits; the child moves the hands and presses %2.")
            .toHtmlEscaped()
            .arg(shown("teaching", "Set the clock"), shown("frmPractice", "Check")),
        //: %1 is the exercise Read the clock.
        tr("%1: the child reads the hands, picking one of four times at the first two levels "
           "and typing the time after that.")
            .toHtmlEscaped()
            .arg(shown("teaching", "Read the clock")),
        //: %1 is the exercise How long?
        tr("%1: part of the dial is shaded; the child gives the minutes it stands for, or sets "
           "the time it will be.")
            .toHtmlEscaped()
            .arg(shown("teaching", "How long?")),
    });
    //: %1 to %5 are the five levels, easiest first.
    html += paragraph(
        tr("Five levels make it harder step by step: %1, %2, %3, %4 and %5. A wrong answer is "
           "explained in words a child understands; after a second wrong try the right answer "
           "appears in light hands. At the end of a round the child sees stars and what to "
           "practise next.")
            .toHtmlEscaped()
            .arg(shown("teaching", "O'clock"), shown("teaching", "Half past"),
                 shown("teaching", "Quarter hours"), shown("teaching", "Five minutes"),
                 shown("teaching", "Any minute")));
    //: %1 is Practice's Geared hands box, %2 the level Quarter hours, %3 Practice's Sound box.
    html += paragraph(tr("With %1 ticked, moving the long hand turns the short hand as on a real "
                         "clock. It starts unticked at the first two levels, where a child learns "
                         "where the short hand goes, and ticked from %2 on. With %3 ticked, a "
                         "chime sounds for a right answer and at the end of a round.")
                          .toHtmlEscaped()
                          .arg(shown("frmPractice", "Geared hands"),
                               shown("teaching", "Quarter hours"), shown("frmPractice", "Sound")));
    //: %1 is the question Practice starts with, %2 its Guest button.
    html += paragraph(tr("Practice first asks %1 Each child picks their own name and picture; "
                         "with %2, nothing is kept.")
                          .toHtmlEscaped()
                          .arg(shown("WhoIsPractising", "Who is practising?"),
                               shown("WhoIsPractising", "Guest")));
    //: %1 is the main menu's Teacher, %2 Practice's Lock box.
    html += paragraph(
        tr("%1 on the main menu is for the teacher, behind a four-digit code chosen the first "
           "time. It shows the class as a grid of how sure each child is at each exercise and "
           "level, each child's most frequent mistakes and right answers over time, and the "
           "class list. In its settings the teacher can keep the whole class on one exercise and "
           "level; Practice's %2 box then shows that the choice is locked.")
            .toHtmlEscaped()
            .arg(shown("MDIForm1", "Teacher"), shown("frmPractice", "Lock")));
    html += paragraph(tr("With the keyboard, Tab to the dial. The Left and Right arrow keys move "
                         "the long hand (with Shift, five minutes), Up and Down or Page Up and "
                         "Page Down the short hand. Enter checks the answer, Space goes on to the "
                         "next one.")
                          .toHtmlEscaped());
    return html;
}

QSize frmGuide::sizeHint() const {
    const QFontMetrics metrics(txtGuide->font());
    return {metrics.averageCharWidth() * 2 * (kTextEms + 4), metrics.lineSpacing() * 30};
}

bool frmGuide::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtGuide->viewport() && event->type() == QEvent::Resize) fitTextWidth();
    return QWidget::eventFilter(watched, event);
}

// The text keeps a readable width and stands centred in a wide window.
void frmGuide::fitTextWidth() {
    const QFontMetrics metrics(txtGuide->font());
    const int text = metrics.horizontalAdvance(QLatin1Char('M')) * kTextEms;
    const int margin =
        std::max(metrics.averageCharWidth() * 2, (txtGuide->viewport()->width() - text) / 2);
    QTextFrame* root = txtGuide->document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    if (format.leftMargin() == margin && format.rightMargin() == margin) return;
    format.setLeftMargin(margin);
    format.setRightMargin(margin);
    format.setTopMargin(metrics.lineSpacing() / 2);
    format.setBottomMargin(metrics.lineSpacing());
    root->setFrameFormat(format);
}
