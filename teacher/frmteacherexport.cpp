// The teacher's view, the export on the Settings tab: the class's answers as a CSV file, with the
// separator the teacher's spreadsheet reads (the language's until she chooses, then hers).
#include "clock/settingkeys.h"
#include "platform/settings.h"
#include "platform/translations.h"
#include "teacher/classexport.h"
#include "teacher/frmteacher.h"
#include "teacher/teacherwidgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

using platform::settings;
using Separator = teacher::CsvSeparator;

namespace {

const QLatin1String kComma("comma"), kSemicolon("semicolon");

Separator keptSeparator() {
    const QString kept = settings().text(settingkeys::kExportSeparator, QString());
    if (kept == kComma) return Separator::Comma;
    if (kept == kSemicolon) return Separator::Semicolon;
    return teacher::ClassExport::separatorFor(platform::programLanguage());
}

} // namespace

QHBoxLayout* frmTeacher::makeExportRow(QWidget* page) {
    auto* row = new QHBoxLayout;
    cmdExport = teacher::widgets::button(page, "cmdExport", tr("Export Answers (CSV)..."));
    cboSeparator = new QComboBox(page);
    cboSeparator->setObjectName(QStringLiteral("cboSeparator"));
    // In the order of the Separator values.
    cboSeparator->addItem(tr("Comma (numbers like 2.5)"));
    cboSeparator->addItem(tr("Semicolon (numbers like 2,5)"));
    cboSeparator->setCurrentIndex(int(keptSeparator()));
    auto* label = new QLabel(tr("Separator:"), page);
    label->setBuddy(cboSeparator);
    row->addWidget(label);
    row->addWidget(cboSeparator);
    row->addWidget(cmdExport);
    row->addStretch();
    connect(cmdExport, &QPushButton::clicked, this, &frmTeacher::exportClass);
    // Kept only once chosen: untouched, it follows the program's language.
    connect(cboSeparator, &QComboBox::activated, this, [](int index) {
        settings().setText(settingkeys::kExportSeparator,
                           Separator(index) == Separator::Semicolon ? kSemicolon : kComma);
    });
    return row;
}

void frmTeacher::exportClass() {
    const QString path = chooseExportPath(this);
    if (path.isEmpty()) return;
    teacher::CsvStyle style;
    style.separator = Separator(cboSeparator->currentIndex());
    const platform::StoreStatus status =
        teacher::ClassExport::write(platform::resultsStore(), path, style);
    say(status.ok() ? tr("Exported to %1.").arg(path) : status.error);
}
