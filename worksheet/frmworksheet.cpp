/*
 * Lets a teacher choose a worksheet, shows it as a preview, and saves or prints it. The controls
 * hold the choices; settings() gathers them into one worksheet::Settings, from which refresh()
 * rebuilds the shared sheet and hands it to the preview, while remember() stores the lasting
 * choices. Saving and printing use the sheet built last, so setUp() has to run before either.
 * aimAt() comes after setUp(), which would otherwise put the remembered kind and level back over
 * the aimed ones.
 */
#include "worksheet/frmworksheet.h"

#include "clock/settingkeys.h"
#include "clock/windowlook.h"
#include "draw/colours.h"
#include "draw/controls.h"
#include "draw/twipslayout.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "platform/translations.h"
#include "worksheet/sheetfile.h"
#include "worksheet/sheetpage.h"
#include "worksheet/sheetpreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <algorithm>
#include <vector>

using namespace platform;
using namespace draw;
using worksheet::SheetPage;

namespace {

using windowlook::kWindowArea;
const FontSpec kWindowFont{kSansFace, 9.75, true};
// The left column ends at 240 + 3600 = 3840. Half-width controls at 2400 are 1440 wide to end on
// the same edge, and the preview starts at 4080, leaving a gap of 240.
constexpr double kLeft = 240, kWidth = 3600;

} // namespace

// The paper is settled once from the system's locale, so that preview, PDF and printer share one
// size. No sheet exists yet when the constructor ends.
frmWorksheet::frmWorksheet(QWidget* parent)
    : QWidget(parent), paper(worksheet::paperOf(QLocale::system())) {
    setObjectName(QStringLiteral("frmWorksheet"));
    setWindowTitle(tr("Worksheets"));
    setBackColor(this, colour::White);
    auto* layout = new TwipsLayout(this, kWindowArea);
    layout->setWindowFont(kWindowFont);
    resize(layout->sizeHint());

    const auto label = [this](const char* name, const QString& caption, const Twips& box) {
        makeLabel(this, name, caption, box, kWindowFont, Qt::AlignLeft, colour::White);
    };
    const auto named = [](QWidget* w, const char* name, const Twips& box) {
        w->setObjectName(QString::fromLatin1(name));
        place(w, box);
    };
    label("lblKind", tr("Worksheet"), {kLeft, 240, kWidth, 285});
    // Items go in the order of sheetKinds(), so an item's index is the kind's number; settings()
    // and remember() rely on that.
    cboKind = new QComboBox(this);
    for (const worksheet::Tasks& kind : worksheet::sheetKinds())
        cboKind->addItem(SheetPage::kindName(kind));
    named(cboKind, "cboKind", {kLeft, 540, kWidth, 375});
    label("lblLevel", tr("Level"), {kLeft, 1020, kWidth, 285});
    // Likewise the index here is the Level's own value, cast back in settings().
    cboLevel = new QComboBox(this);
    for (int l = 0; l < teaching::kLevels; ++l)
        cboLevel->addItem(teaching::levelName(teaching::Level(l)));
    named(cboLevel, "cboLevel", {kLeft, 1320, kWidth, 375});
    label("lblFaces", tr("Clocks on a page"), {kLeft, 1800, 2100, 285});
    // The count itself travels as item data, because index and count differ: index 2 means 9
    // clocks.
    cboFaces = new QComboBox(this);
    for (int n : worksheet::kFaceCounts)
        cboFaces->addItem(QString::number(n), n);
    // Index 1 is 6 clocks, the same as the default in worksheet::Settings.
    cboFaces->setCurrentIndex(1);
    named(cboFaces, "cboFaces", {kLeft, 2100, 1500, 375});
    label("lblPages", tr("Pages"), {2400, 1800, 1440, 285});
    spnPages = new QSpinBox(this);
    spnPages->setRange(1, worksheet::kMaxPages);
    named(spnPages, "spnPages", {2400, 2100, 1440, 375});
    label("lblTitle", tr("Title"), {kLeft, 2580, kWidth, 285});
    txtTitle = new QLineEdit(this);
    txtTitle->setPlaceholderText(SheetPage::kindName(worksheet::sheetKinds().front()));
    named(txtTitle, "txtTitle", {kLeft, 2880, kWidth, 375});

    const auto check = [this, &named](const char* name, const QString& caption, double top,
                                      bool on) {
        auto* c = new QCheckBox(caption, this);
        setBackColor(c, colour::White);
        c->setChecked(on);
        named(c, name, {kLeft, top, kWidth, 360});
        return c;
    };
    chkName = check("chkName", tr("Name and date line"), 3420, true);
    chkHourHelp = check("chkHourHelp", tr("Hour hand help"), 3780, false);
    chkHourHelp->setToolTip(tr("Shades the hour hand's place, at the first three levels."));
    chkMinuteNumbers = check("chkMinuteNumbers", tr("Minute numbers"), 4140, false);
    chkRoman = check("chkRoman", tr("Roman numerals"), 4500, false);
    chkRoman->setToolTip(tr("I to XII on the clocks instead of 1 to 12."));
    chkWords = check("chkWords", tr("Times in words"), 4860, false);
    chkWords->setToolTip(tr("Draw the hands under times in words instead of digits."));
    chkAnswers = check("chkAnswers", tr("Answer key as the last page"), 5220, true);

    label("lblSeed", tr("Sheet number"), {kLeft, 5760, kWidth, 285});
    txtSeed = new QLineEdit(this);
    txtSeed->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,10}")), this));
    txtSeed->setToolTip(tr("The same number and choices make the same sheet again."));
    named(txtSeed, "txtSeed", {kLeft, 6060, 2100, 375});
    cmdNewSeed = makeButton(this, "cmdNewSeed", tr("New"), {2400, 6060, 1440, 375}, kWindowFont);
    cmdSave =
        makeButton(this, "cmdSave", tr("Save as PDF..."), {kLeft, 6720, kWidth, 480}, kWindowFont);
    cmdPrint =
        makeButton(this, "cmdPrint", tr("Print..."), {kLeft, 7320, kWidth, 480}, kWindowFont);

    lblFor = new QLabel(this);
    lblFor->setWordWrap(true);
    setBackColor(lblFor, colour::White);
    named(lblFor, "lblFor", {kLeft, 7920, kWidth, 600});

    picPreview = new worksheet::SheetPreview(this);
    place(picPreview, {4080, 240, 7020, 8535});
    // Comes last: it needs every control to exist, and filling the boxes above must not set off
    // refresh() or remember().
    connectControls();
}

void frmWorksheet::connectControls() {
    // The choices are remembered as they are made; the title and number belong to one sheet.
    for (QComboBox* box : {cboKind, cboLevel, cboFaces}) {
        connect(box, &QComboBox::currentIndexChanged, this, &frmWorksheet::refresh);
        connect(box, &QComboBox::currentIndexChanged, this, &frmWorksheet::remember);
    }
    connect(spnPages, &QSpinBox::valueChanged, this, &frmWorksheet::refresh);
    connect(spnPages, &QSpinBox::valueChanged, this, &frmWorksheet::remember);
    for (QLineEdit* text : {txtTitle, txtSeed})
        connect(text, &QLineEdit::textChanged, this, &frmWorksheet::refresh);
    for (QCheckBox* box :
         {chkName, chkHourHelp, chkMinuteNumbers, chkRoman, chkWords, chkAnswers}) {
        connect(box, &QCheckBox::toggled, this, &frmWorksheet::refresh);
        connect(box, &QCheckBox::toggled, this, &frmWorksheet::remember);
    }
    // Only the text is set here; its textChanged signal then runs refresh(), which draws the new
    // sheet.
    connect(cmdNewSeed, &QPushButton::clicked, this,
            [this] { txtSeed->setText(QString::number(worksheet::newSeed())); });
    connect(cmdSave, &QPushButton::clicked, this, &frmWorksheet::saveAs);
    connect(cmdPrint, &QPushButton::clicked, this, &frmWorksheet::printSheet);
    setKeyboardOrder(this, {cboKind, cboLevel, cboFaces, spnPages, txtTitle, chkName, chkHourHelp,
                            chkMinuteNumbers, chkRoman, chkWords, chkAnswers, txtSeed, cmdNewSeed,
                            cmdSave, cmdPrint});
}

frmWorksheet::~frmWorksheet() = default;

void frmWorksheet::setUp() {
    using namespace settingkeys;
    // Qualified because plain settings() would find this class's own method, which returns the
    // sheet's choices and not the stored ones.
    Settings& remembered = platform::settings();
    {
        // Set quietly: the sheet is drawn once, below, and nothing is remembered back.
        std::vector<QSignalBlocker> quiet;
        // Each blocker silences its control until the vector is destroyed at the closing brace. A
        // control given a remembered value below belongs in this list, or setting it would call
        // remember() while the later ones still hold their old values.
        for (QObject* control : std::initializer_list<QObject*>{
                 cboKind, cboLevel, cboFaces, spnPages, txtSeed, chkName, chkHourHelp,
                 chkMinuteNumbers, chkRoman, chkWords, chkAnswers})
            quiet.emplace_back(control);
        // A stored number outside the list is pulled to its nearest end: -3 selects the first
        // kind, and one too large the last.
        cboKind->setCurrentIndex(
            std::clamp(remembered.number(kSheetKind, 0), 0, cboKind->count() - 1));
        cboLevel->setCurrentIndex(
            std::clamp(remembered.number(kSheetLevel, 0), 0, teaching::kLevels - 1));
        // findData() gives -1 for a count not on offer, such as 7, and the choice falls back to
        // index 1, 6 clocks.
        const int faces = cboFaces->findData(remembered.number(kSheetFaces, 6));
        cboFaces->setCurrentIndex(faces < 0 ? 1 : faces);
        // The spin box keeps the value within its range, so a stored 50 becomes kMaxPages.
        spnPages->setValue(remembered.number(kSheetPages, 1));
        chkName->setChecked(remembered.flag(kSheetNameLine, true));
        chkHourHelp->setChecked(remembered.flag(kSheetHourHelp, false));
        chkMinuteNumbers->setChecked(remembered.flag(kSheetMinuteNumbers, false));
        chkRoman->setChecked(remembered.flag(kSheetRoman, false));
        chkWords->setChecked(remembered.flag(kSheetWords, false));
        chkAnswers->setChecked(remembered.flag(kSheetAnswers, true));
        txtSeed->setText(QString::number(worksheet::newSeed()));
    }
    // Built here and not left to refresh(), which swallows exceptions: a failure has to reach the
    // caller. The refresh() below also brings the enabled boxes and the title's placeholder into
    // line, as the blocked signals did not.
    sheet = std::make_shared<SheetPage>(worksheet::makeSheet(settings()), programLanguage());
    picPreview->showPage(sheet, paper);
    refresh();
}

void frmWorksheet::aimAt(const worksheet::Settings& aimed) {
    {
        // The teacher's own choices, remembered for the next sheet, stay as they were.
        const QSignalBlocker kind(cboKind), level(cboLevel);
        // Tasks that match no kind select the first one, since sheetKindOf() returns 0 for them.
        cboKind->setCurrentIndex(worksheet::sheetKindOf(aimed.tasks));
        cboLevel->setCurrentIndex(int(aimed.level));
    }
    // Both must be set before refresh(), which reads them through settings(); no control holds
    // them.
    child = aimed.child;
    wrong = aimed.wrong;
    lblFor->setText(
        child.isEmpty()
            ? QString()
            : tr("For %1: most of the times are of the kinds %1 gets wrong.").arg(child));
    refresh();
}

worksheet::Settings frmWorksheet::settings() const {
    worksheet::Settings s;
    // A combo box without a selection reports -1, which must not become a huge unsigned index.
    s.tasks = worksheet::sheetKinds()[size_t(std::max(0, cboKind->currentIndex()))];
    s.level = teaching::Level(cboLevel->currentIndex());
    s.faces = cboFaces->currentData().toInt();
    s.pages = spnPages->value();
    // toUInt() gives 0 for an empty field and for a number above 4294967295, so these all share
    // the sheet of seed 0.
    s.seed = txtSeed->text().toUInt();
    s.title = txtTitle->text();
    s.nameLine = chkName->isChecked();
    s.hourHelp = chkHourHelp->isChecked();
    s.minuteNumbers = chkMinuteNumbers->isChecked();
    s.roman = chkRoman->isChecked();
    s.words = chkWords->isChecked();
    s.answers = chkAnswers->isChecked();
    s.child = child;
    s.wrong = wrong;
    return s;
}

// Writes the whole set whichever control changed. Title, seed, child and wrong counts are left
// out, so they end with the window.
void frmWorksheet::remember() {
    using namespace settingkeys;
    const worksheet::Settings s = settings();
    Settings& remembered = platform::settings();
    remembered.setNumber(kSheetKind, worksheet::sheetKindOf(s.tasks));
    remembered.setNumber(kSheetLevel, int(s.level));
    remembered.setNumber(kSheetFaces, s.faces);
    remembered.setNumber(kSheetPages, s.pages);
    remembered.setFlag(kSheetNameLine, s.nameLine);
    remembered.setFlag(kSheetHourHelp, s.hourHelp);
    remembered.setFlag(kSheetMinuteNumbers, s.minuteNumbers);
    remembered.setFlag(kSheetRoman, s.roman);
    remembered.setFlag(kSheetWords, s.words);
    remembered.setFlag(kSheetAnswers, s.answers);
}

// Rebuilds the sheet from the controls after any change. The seed is part of the settings, so
// ticking Roman numerals, for example, keeps the same times, and going from one page to two keeps
// the first page's items.
void frmWorksheet::refresh() {
    const worksheet::Settings s = settings();
    // Disabling a box leaves its tick alone, so the choice is back when a fitting kind or level is
    // selected again.
    chkHourHelp->setEnabled(worksheet::hourHelpAt(s.level) && worksheet::hourHelpFor(s.tasks));
    chkWords->setEnabled(worksheet::wordsFor(s.tasks));
    txtTitle->setPlaceholderText(SheetPage::kindName(s.tasks));
    try {
        // The member is assigned only once the new page is complete; an exception leaves the old
        // sheet in place.
        sheet = std::make_shared<SheetPage>(worksheet::makeSheet(s), programLanguage());
    } catch (const std::exception&) {
        return; // the numerals were read in setUp(); keep the sheet shown
    }
    picPreview->showPage(sheet, paper);
}

// writePdf() returns an empty string on success and otherwise the message to show.
bool frmWorksheet::saveTo(const QString& path) {
    const QString failed = worksheet::writePdf(*sheet, SheetPage::titleOf(settings()), path, paper);
    if (!failed.isEmpty()) messageBox(failed);
    return failed.isEmpty();
}

void frmWorksheet::saveAs() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save as PDF"), SheetPage::titleOf(settings()) + ".pdf", tr("PDF files (*.pdf)"));
    // The path is empty when the dialog is cancelled. The result can be ignored because saveTo()
    // has already shown any message.
    if (!path.isEmpty()) saveTo(path);
}

void frmWorksheet::printSheet() {
    QPrinter printer(QPrinter::HighResolution);
    // Size and name are set before the dialog opens, so that it starts from them; it works on this
    // same printer, and what is chosen there holds for the printing below.
    printer.setPageSize(paper);
    printer.setDocName(SheetPage::titleOf(settings()));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (!worksheet::print(*sheet, printer)) messageBox(tr("The printer could not start."));
}
