/*
 * Turns the two menu actions into finished reports. Both actions first gather the reports from the
 * store through reports(), then ask the user for a path or a printer setup, and only then hand
 * everything to ReportFile. Outcomes and failures alike leave through the said() signal, while a
 * cancelled dialog ends the action silently. The two dialogs sit behind replaceable functions, so
 * the flow can run without them.
 */
#include "teacher/reportmenu.h"

#include "draw/paper.h"
#include "platform/failure.h"
#include "platform/resultsstore.h"
#include "platform/translations.h"
#include "teacher/reportfile.h"

#include <QFileDialog>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

namespace teacher {
namespace {

// A child's name as part of a file's name: without the characters a folder or a file system
// would take for something else.
QString fileNamePart(QString name) {
    // Each unwanted character becomes one dash, so "Ann/Bo?" gives "Ann-Bo-". Only the offered
    // file name is changed; the report keeps the name as it is.
    return name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
}

} // namespace

ReportMenu::ReportMenu(QWidget* parent, const QString& name,
                       std::function<std::vector<QString>()> children)
    : QMenu(parent), children(std::move(children)) {
    setObjectName(name);
    actSavePdf = addAction(tr("Save as PDF..."));
    actSavePdf->setObjectName(QStringLiteral("actSavePdf"));
    actPrint = addAction(tr("Print..."));
    actPrint->setObjectName(QStringLiteral("actPrint"));
    // Default for the replaceable chooser. The file dialog returns an empty string when cancelled,
    // which savePdf() takes as "not saved".
    choosePath = [](QWidget* parent, const QString& offered) {
        return QFileDialog::getSaveFileName(parent, tr("Save the report as PDF"), offered,
                                            tr("PDF files (*.pdf)"));
    };
    choosePrinter = [](QWidget* parent, QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    connect(actSavePdf, &QAction::triggered, this, &ReportMenu::savePdf);
    connect(actPrint, &QAction::triggered, this, &ReportMenu::print);
}

ReportMenu* ReportMenu::onButton(QPushButton* button,
                                 std::function<std::vector<QString>()> children) {
    // The button is the menu's parent: it owns the menu and is the widget the dialogs open over.
    // Its object name must be set before this call, as the menu's name is cut from it.
    auto* menu = new ReportMenu(button, QStringLiteral("mnu") + button->objectName().mid(3),
                                std::move(children));
    button->setMenu(menu);
    return menu;
}

// All or nothing: one report that cannot be read drops those already made, so a class is never
// printed with a child silently missing because of a store error.
std::optional<std::vector<ParentReport>> ReportMenu::reports() {
    const std::vector<QString> ids = children();
    std::vector<platform::ChildEntry> all;
    if (const platform::StoreStatus s = platform::resultsStore().children(all); !s.ok()) {
        emit said(s.error);
        return std::nullopt;
    }
    std::vector<ParentReport> made;
    // The ids form the outer loop, so the reports follow their order and not the store's. An id
    // the store does not list is passed over, and an id given twice makes two reports.
    for (const QString& id : ids)
        for (const platform::ChildEntry& c : all)
            if (c.id == id && !id.isEmpty()) {
                // The entry is added first and filled in place through back(); if that fails, the
                // whole list is discarded with it.
                made.emplace_back();
                if (const platform::StoreStatus s =
                        reportOf(platform::resultsStore(), c, QDate::currentDate(), made.back());
                    !s.ok()) {
                    emit said(s.error);
                    return std::nullopt;
                }
            }
    if (made.empty()) {
        emit said(tr("There is no child to make a report for."));
        return std::nullopt;
    }
    return made;
}

void ReportMenu::savePdf() {
    const std::optional<std::vector<ParentReport>> made = reports();
    if (!made) return;
    const QString offered = made->size() == 1
                                ? tr("%1 clock report.pdf").arg(fileNamePart(made->front().name))
                                : tr("clock reports.pdf");
    const QString path = choosePath(parentWidget(), offered);
    // No message here: a cancelled dialog is not a failure.
    if (path.isEmpty()) return;
    // ReportFile throws when the dial's numerals cannot be read, while a failed write comes back
    // as text; both end up in said().
    try {
        const QString failed = ReportFile::writePdf(*made, platform::programLanguage(), path,
                                                    draw::paperOf(QLocale::system()));
        emit said(failed.isEmpty()
                      ? tr("%n report(s) saved to %1.", nullptr, int(made->size())).arg(path)
                      : failed);
    } catch (const platform::Failure& failure) {
        emit said(failure.message());
    }
}

void ReportMenu::print() {
    const std::optional<std::vector<ParentReport>> made = reports();
    if (!made) return;
    QPrinter printer(QPrinter::HighResolution);
    // Paper and document name are set before the dialog, so it opens with them.
    // ReportFile::print() reads the paper size back from the printer, so a size the user changes
    // there is the one painted.
    printer.setPageSize(draw::paperOf(QLocale::system()));
    printer.setDocName(ReportFile::titleOf(*made));
    if (!choosePrinter(parentWidget(), printer)) return;
    try {
        emit said(ReportFile::print(*made, platform::programLanguage(), printer)
                      ? tr("%n report(s) sent to the printer.", nullptr, int(made->size()))
                      : tr("The printer could not start."));
    } catch (const platform::Failure& failure) {
        emit said(failure.message());
    }
}

} // namespace teacher
